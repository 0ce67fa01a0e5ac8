// The large display's advert cycle and competition switching, ticked without windows, and the
// media preview window.
#include "displays/medienvorschau.h"
#include "displays/werbeseiten.h"
#include "displays/werbezyklus.h"
#include "foundation/records.h"
#include "foundation/state.h"
#include "foundation/ui/uiumgebung.h"
#include "platform/medien/medienmodul.h"
#include "foundation/modul.h"
#include "support/scripted_dialogs.h"
#include "support/testdateien.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Drives the advert cycle by calling its timer methods directly, so no test waits for real time;
// the helper counts each tick as two seconds. The cycle reads its rows from a fake source and
// shows them on fake boards, which record the calls made to them. Its state lies in the global
// competition record and in GrossanzeigeBelegung, so the fixture resets both before and after each
// test. The preview tests work on the real window with small files from a temporary folder.
class FakeTafeln : public ITafelWerbung {
public:
    bool TafelVorhanden(int) override { return true; }
    bool VideoLaeuft(int t) override { return t == videoTafel; }
    void WerbungVorne(int t, bool vorne) override { this->vorne[t] = vorne; }
    void WerbungZeigen(int t, const QString &datei) override { gezeigt.push_back({t, datei}); }
    std::array<bool, AnzahlTafeln> vorne{};
    std::vector<std::pair<int, QString>> gezeigt;
    int videoTafel = -1;
};

// Hands out its rows for the exact name "Liste" and nothing for another name, so a name treated as
// a pattern would show up as an empty list. With fehler set, loading throws before the name is
// recorded.
class FakeQuelle : public IWerbequelle {
public:
    bool Vorhanden() override { return true; }
    QList<TWerbezeile> Laden(const QString &name) override
    {
        if (fehler)
            throw std::runtime_error("weg");
        geladen.push_back(name);
        return name == QStringLiteral("Liste") ? zeilen : QList<TWerbezeile>{};
    }
    QList<TWerbezeile> zeilen;
    QStringList geladen;
    bool fehler = false;
};

class WerbezyklusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The capital extension of the second file makes the cycle prove that upper and lower case
        // are treated alike.
        for (const char *n : {"a.jpg", "b.JPG"}) {
            QImage bild(8, 8, QImage::Format_RGB32);
            bild.fill(Qt::red);
            ASSERT_TRUE(bild.save(dir.filePath(QString::fromLatin1(n)), "JPG"));
        }
        GrossanzeigeBelegung = {};
        // w points into the global record, so what a test changes through it is what the cycle
        // sees.
        w = &WettkDaten(1);
        *w = TWettkDef{};
        w->GrossanzAktiv = 1;
        w->Phase = WettkPhase::Start;
        w->Grossanzeige.Werbung = 1;
        w->Grossanzeige.Werbetext = QStringLiteral("Liste");
        // Both rows show for 20 s after a pause of 30 s. Their mode 16 lets them appear in the
        // phase Start, which is set above.
        quelle.zeilen = {{dir.filePath("a.jpg"), "20", "30", 16}, {dir.filePath("b.JPG"), "20", "30", 16}};
        // Gives board 1 to competition 1; tests that need another layout overwrite this entry or
        // add slot 3.
        GrossanzeigeBelegung[1] = {true, 1, 0, 1};
    }
    void TearDown() override { GrossanzeigeBelegung = {}; *w = TWettkDef{}; }

    // Ticks until something is shown or taken away; returns the seconds passed.
    int tickenBisAenderung(int maxTicks = 100)
    {
        // Two signs are watched, because showing adds to the record of shown files while taking
        // away only changes WerbungZeigt.
        const auto gezeigt = tafeln.gezeigt.size();
        const quint8 zeigt = w->Grossanzeige.WerbungZeigt;
        for (int t = 1; t <= maxTicks; ++t) {
            zyklus.TimerWerbungGo();
            if (tafeln.gezeigt.size() != gezeigt || w->Grossanzeige.WerbungZeigt != zeigt)
                return 2 * t;
        }
        // No change within maxTicks; -1 cannot be mistaken for a time.
        return -1;
    }

    QTemporaryDir dir;
    FakeTafeln tafeln;
    FakeQuelle quelle;
    TWerbezyklus zyklus{tafeln, quelle};
    TWettkDef *w = nullptr;
};

TEST_F(WerbezyklusTest, EntriesComeAfterThePauseAndGoAfterTheShowTime)
{
    zyklus.WerbungStarten(1);
    EXPECT_TRUE(zyklus.WerbungTimerAn);
    EXPECT_EQ(w->Grossanzeige.Eintraganzahl, 2);
    // The pause comes before the first entry: 30 s are 15 ticks. The show time of 20 s then takes
    // 10 more.
    EXPECT_EQ(tickenBisAenderung(), 30);
    ASSERT_EQ(tafeln.gezeigt.size(), 1u);
    EXPECT_EQ(tafeln.gezeigt[0], std::make_pair(1, dir.filePath("a.jpg")));
    EXPECT_TRUE(tafeln.vorne[1]);
    EXPECT_EQ(tickenBisAenderung(), 20);   // gone at 50 s
    EXPECT_FALSE(tafeln.vorne[1]);
    EXPECT_EQ(tickenBisAenderung(), 30);   // entry 1 at 80 s
    EXPECT_EQ(tafeln.gezeigt.back().second, dir.filePath("b.JPG"));
    // Runs until b.JPG is taken away, so that the next change is the start of the second round.
    tickenBisAenderung();
    EXPECT_EQ(tickenBisAenderung(), 30);   // then entry 0 again
    EXPECT_EQ(tafeln.gezeigt.back().second, dir.filePath("a.jpg"));
    EXPECT_TRUE(zyklus.WerbungTimerAn);
}

TEST_F(WerbezyklusTest, AWrongPhaseHoldsTheEntryUntilItsPhaseComes)
{
    w->Phase = WettkPhase::Vorbereitung;
    zyklus.WerbungStarten(1);
    // 30 ticks are 60 s, twice the pause, so only the phase can be holding the entry back. Once
    // the phase fits, a single tick shows it; the pause does not start again.
    for (int t = 0; t < 30; ++t)
        zyklus.TimerWerbungGo();
    EXPECT_TRUE(tafeln.gezeigt.empty());
    w->Phase = WettkPhase::Start;
    zyklus.TimerWerbungGo();
    EXPECT_EQ(tafeln.gezeigt.size(), 1u);
}

TEST_F(WerbezyklusTest, EmptyTimesGiveTheDefaults)
{
    // A show time of "0" and an empty pause are both replaced, by 20 and 30 s.
    quelle.zeilen = {{dir.filePath("a.jpg"), "0", "", 16}};
    zyklus.WerbungStarten(1);
    EXPECT_EQ(tickenBisAenderung(), 30);
    EXPECT_EQ(w->Grossanzeige.Eintrag.Anzeigedauer, 20);
    EXPECT_EQ(w->Grossanzeige.Eintrag.Pausendauer, 30);
    EXPECT_EQ(tickenBisAenderung(), 20);
}

TEST_F(WerbezyklusTest, TwoBoardsShowOnTheFirstOnlyAndRunTwiceAsFast)
{
    GrossanzeigeBelegung[3] = {true, 1, 0, 1};
    zyklus.WerbungStarten(1);
    // Each tick makes one step for each board of the competition. The 15 steps of the pause thus
    // need 7.5 ticks, rounded up to 8, which the helper reports as 16 s.
    EXPECT_EQ(tickenBisAenderung(), 16);   // 15 steps in 8 ticks
    for (const auto &g : tafeln.gezeigt)
        EXPECT_EQ(g.first, 1);
    EXPECT_FALSE(tafeln.vorne[3]);
}

TEST_F(WerbezyklusTest, AVideoStaysUntilItHasEnded)
{
    zyklus.WerbungStarten(1);
    tickenBisAenderung();
    tafeln.videoTafel = 1;
    // 40 ticks are 80 s, four times the show time. The fake alone says that a video is running, so
    // the jpg entry serves for this; when it reports the end, one tick takes the advert away.
    for (int t = 0; t < 40; ++t)
        zyklus.TimerWerbungGo();
    EXPECT_EQ(w->Grossanzeige.WerbungZeigt, 1);
    tafeln.videoTafel = -1;
    zyklus.TimerWerbungGo();
    EXPECT_EQ(w->Grossanzeige.WerbungZeigt, 0);
}

TEST_F(WerbezyklusTest, NoRowsOrNoBoardDoNotStartTheCycle)
{
    w->Grossanzeige.Werbetext = QStringLiteral("%");   // an exact name, no pattern
    zyklus.WerbungStarten(1);
    EXPECT_FALSE(zyklus.WerbungTimerAn);
    w->Grossanzeige.Werbetext = QStringLiteral("Liste");
    // The list is valid again, but no board belongs to the competition now.
    GrossanzeigeBelegung[1] = {};
    zyklus.WerbungStarten(1);
    EXPECT_FALSE(zyklus.WerbungTimerAn);
}

TEST_F(WerbezyklusTest, MissingOrUnknownFilesAreNotShown)
{
    // The temporary QFile creates an empty file and closes it at once. These two files exist but
    // have extensions that are not shown, while fehlt.jpg has a good extension and no file.
    QFile(dir.filePath("c.png")).open(QIODevice::WriteOnly);
    QFile(dir.filePath("d.wmv")).open(QIODevice::WriteOnly);
    quelle.zeilen = {{dir.filePath("fehlt.jpg"), "2", "2", 16}, {dir.filePath("c.png"), "2", "2", 16},
                     {dir.filePath("d.wmv"), "2", "2", 16}};
    zyklus.WerbungStarten(1);
    // 12 ticks are 24 s; with 2 s of pause and 2 s of showing, a round of three rows takes 12 s at
    // most, so each row has had its turn.
    for (int t = 0; t < 12; ++t)
        zyklus.TimerWerbungGo();
    EXPECT_TRUE(tafeln.gezeigt.empty());
    EXPECT_FALSE(tafeln.vorne[1]);
}

TEST_F(WerbezyklusTest, AFailureEndsTheTickWithItsNotice)
{
    ScriptedDialogs dialoge;
    zyklus.WerbungStarten(1);
    // The failure is switched on after a good start, so it strikes when the tick loads the list
    // again. The exception must not leave the tick: the timer goes off and one notice appears.
    quelle.fehler = true;
    zyklus.TimerWerbungGo();
    EXPECT_FALSE(zyklus.WerbungTimerAn);
    ASSERT_EQ(dialoge.anfragen().size(), 1u);
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Fehler in der Großanzeige !"));
}

TEST_F(WerbezyklusTest, BoardsSwitchOnlyWithTwoOpenSlots)
{
    // Slot 1 holds competitions 1 and 2 and shows 2. With one open slot it stays so; with two,
    // each tick changes over, first to 1 and then back to 2.
    GrossanzeigeBelegung[1] = {true, 1, 2, 2};
    std::vector<int> neu;
    zyklus.Aktualisieren = [&](int s) { neu.push_back(s); };
    // AnzahlSpiele is global, so its value is kept and put back at the end.
    const int vorher = AnzahlSpiele;
    AnzahlSpiele = 1;
    zyklus.TimerWechselGo();
    EXPECT_EQ(GrossanzeigeBelegung[1].Zeigt, 2);
    AnzahlSpiele = 2;
    zyklus.TimerWechselGo();
    EXPECT_EQ(GrossanzeigeBelegung[1].Zeigt, 1);
    zyklus.TimerWechselGo();
    EXPECT_EQ(GrossanzeigeBelegung[1].Zeigt, 2);
    // Aktualisieren is called for real changes only, hence two calls for three ticks.
    EXPECT_EQ(neu, (std::vector<int>{1, 2}));
    AnzahlSpiele = vorher;
}

TEST(Medienvorschau, KindByExtensionAndExistence)
{
    QTemporaryDir dir;
    // The files are empty: the kind follows from extension and existence, not from the content.
    // fehlt.jpg is not created and so counts as Keine.
    for (const char *n : {"a.JPG", "b.jpeg", "c.bmp", "d.AVI", "e.mpg", "f.png", "g.wmv"})
        QFile(dir.filePath(QString::fromLatin1(n))).open(QIODevice::WriteOnly);
    const std::vector<std::pair<const char *, TMedienart>> faelle{
        {"a.JPG", TMedienart::Bild},  {"b.jpeg", TMedienart::Bild}, {"c.bmp", TMedienart::Bild},
        {"d.AVI", TMedienart::Video}, {"e.mpg", TMedienart::Video}, {"f.png", TMedienart::Keine},
        {"g.wmv", TMedienart::Keine}, {"fehlt.jpg", TMedienart::Keine}};
    for (const auto &[n, art] : faelle)
        EXPECT_EQ(MedienartVon(dir.filePath(QString::fromLatin1(n))), art) << n;
}

TEST(Medienvorschau, PictureShownOtherFilesEmptyAndAClickCloses)
{
    QTemporaryDir dir;
    QImage bild(8, 8, QImage::Format_RGB32);
    bild.fill(Qt::blue);
    ASSERT_TRUE(bild.save(dir.filePath("a.JPG"), "JPG"));
    QFile(dir.filePath("b.png")).open(QIODevice::WriteOnly);

    TVorschau f;
    f.DateiZeigen(dir.filePath("a.JPG"));
    EXPECT_EQ(f.Art, TMedienart::Bild);
    EXPECT_FALSE(f.Bild->isHidden());
    EXPECT_FALSE(f.Bild->pixmap().isNull());
    EXPECT_EQ(f.size(), QSize(800, 600));
    EXPECT_TRUE(f.windowFlags() & Qt::FramelessWindowHint);
    f.show();
    f.FormClick();
    EXPECT_FALSE(f.isVisible());

    for (const char *n : {"b.png", "fehlt.jpg"}) {
        TVorschau g;
        g.DateiZeigen(dir.filePath(QString::fromLatin1(n)));
        EXPECT_EQ(g.Art, TMedienart::Keine);
        EXPECT_TRUE(g.Bild->isHidden());
        EXPECT_TRUE(g.Panel->isHidden());
        // Without a usable file no player is made and the timer stays off.
        EXPECT_EQ(g.Video, nullptr);
        EXPECT_FALSE(g.Timer->isActive());
    }
}

TEST(Medienvorschau, AVideoPlaysOnTheModulesSurfaceAndAClickOnItCloses)
{
    QTemporaryDir dir;
    const QString video = dir.filePath(QStringLiteral("e.mpg"));
    ASSERT_TRUE(DateiSchreiben(video, "kein Video"));

    TVorschau f;
    f.DateiZeigen(video);
    EXPECT_EQ(f.Art, TMedienart::Video);
    ASSERT_NE(f.Video, nullptr);
    // The video surface has to lie inside the preview's panel. The content is no real video, so
    // playing itself is not checked.
    EXPECT_EQ(f.Video->Flaeche()->parentWidget(), f.Panel);
    EXPECT_TRUE(f.Timer->isActive());
    f.show();
    QMouseEvent klick(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // The click goes to the video surface, not to the preview, which must still notice it and
    // close. sendEvent delivers at once, so the result can be checked on the next line.
    QCoreApplication::sendEvent(f.Video->Flaeche(), &klick);
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(f.Timer->isActive());
}

TEST(Medienvorschau, AVideoWithoutTheMediaModuleGivesItsNoticeAndTheCheckCloses)
{
    QTemporaryDir dir, leer;
    const QString video = dir.filePath(QStringLiteral("e.avi"));
    ASSERT_TRUE(DateiSchreiben(video, "kein Video"));

    ScriptedDialogs dialoge;
    // An empty module folder makes loading the media library fail. The setting outlives this test,
    // so it is reset as soon as the file has been tried.
    ModulordnerSetzen(leer.path());
    TVorschau f;
    f.DateiZeigen(video);
    ModulordnerSetzen(QString());
    ASSERT_EQ(dialoge.anfragen().size(), 1u);
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Das Video kann nicht abgespielt werden !"));
    EXPECT_TRUE(dialoge.letzte().zeile2.startsWith(QStringLiteral("Die Bibliothek libvarnix_medien lässt sich nicht laden: ")))
        << dialoge.letzte().zeile2.toStdString();
    EXPECT_EQ(f.Video, nullptr);
    f.show();
    // The timer's check finds no player and closes the window, so the preview does not stay open
    // empty.
    f.TimerGo();
    EXPECT_FALSE(f.isVisible());
}

TEST(Medienvorschau, ThePortOpensThePreviewModallyAtTheTopLeft)
{
    QTemporaryDir dir;
    QImage bild(8, 8, QImage::Format_RGB32);
    ASSERT_TRUE(bild.save(dir.filePath("a.jpg"), "JPG"));
    MedienvorschauAnmelden();
    TVorschau *gesehen = nullptr;
    QPoint ort;
    // Replaces the modal run, so no event loop waits for a user. The position is copied inside,
    // while the dialog surely exists; afterwards the pointer is only compared with null.
    ModalAusfuehrenSetzen([&](QDialog *d) {
        gesehen = dynamic_cast<TVorschau *>(d);
        ort = d->pos();
        return gesehen ? static_cast<int>(gesehen->Art) : -1;
    });
    Medienvorschau->Zeigen(dir.filePath("a.jpg"));
    // The function refers to local variables of this test and must not stay set beyond it.
    ModalAusfuehrenSetzen(nullptr);
    ASSERT_NE(gesehen, nullptr);
    EXPECT_EQ(ort, QPoint(0, 0));
}

} // namespace
