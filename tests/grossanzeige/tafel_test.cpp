// The board window of the large display on the second offscreen screen: its place, the team
// board's widths and rows, the competition grids and their paging, and the adverts.
#include "data/settings/einstellungen.h"
#include "displays/anzeigetafel.h"
#include "foundation/bahnzustand.h"
#include "foundation/colors.h"
#include "foundation/records.h"
#include "foundation/state.h"
#include "platform/medien/medienmodul.h"
#include "foundation/modul.h"
#include "support/testdateien.h"

#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Prepares slot 1 as a team game of six a side. Players 1 to 6 fill the home rows, and the names
// "Spieler 1" to "Spieler 20" make a label's text show which record it came from.
class TafelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        w = &WettkDaten(1);
        *w = TWettkDef{};
        w->Art = TWettkArt::Mannschaftsspiel;
        w->SpielerJeMannschaft = 6;
        w->Mannschaftsliste[1] = 1;
        w->Mannschaftsliste[2] = 2;
        w->Mannschaften[1].Name = QStringLiteral("KSV Heim");
        w->Mannschaften[2].Name = QStringLiteral("SG Gast");
        for (int i = 1; i <= 20; ++i)
            w->Spieler[i].Spielername.setText(QStringLiteral("Spieler %1").arg(i));
        // Five different values, so that the colour of a label proves which state was chosen for
        // it.
        ColorTSpielerSatz = 0x0000AA;
        ColorTSpielerGew = 0x00BB00;
        ColorTSpieler = 0x111111;
        ColorTGestartet = 0x222222;
        ColorTFertig = 0x333333;
    }
    void TearDown() override
    {
        *w = TWettkDef{};
        // The lanes are global and not part of the slot, so clearing the slot would leave a lane
        // pointing at a player of an earlier test.
        for (int n = 1; n <= BahnenMax; ++n)
            Bahnen[n] = TBahnZustand{};
    }
    static QColor textfarbe(const QLabel *l) { return l->palette().color(QPalette::WindowText); }
    TWettkDef *w = nullptr;
};

TEST_F(TafelTest, CoversTheWholeSecondScreenWithoutFrame)
{
    TAnzeige t(1);
    // The second screen starts where the first, 1280 wide, ends; the board has to take that offset
    // as well as the size.
    EXPECT_EQ(t.geometry(), QRect(1280, 0, 1366, 768));
    EXPECT_TRUE(t.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(t.windowTitle(), QStringLiteral("Anzeigetafel"));
}

TEST_F(TafelTest, TeamColumnWidthsFollowTheWindowWidth)
{
    // A window width with the widths expected from it, and whether the ninth set column is shown.
    struct Fall {
        int breite, box, satzName, ergebnisName;
        bool map;
    };
    // A box is half the window less 20: 1280 / 2 - 20 = 620 and 1024 / 2 - 20 = 492. The name
    // columns shrink too, and the narrow window drops the ninth column.
    for (const Fall &f : {Fall{1280, 620, 168, 256, true}, Fall{1024, 492, 150, 190, false}}) {
        TAnzeige t(1);
        t.Slot = 1;
        // Comes after the constructor, which takes the screen's size, and before
        // MannschaftstafelAnzeigen, which works out the columns from the current width.
        t.resize(f.breite, 768);
        t.MannschaftstafelAnzeigen();
        EXPECT_EQ(t.GSHeim.Box->width(), f.box) << f.breite;
        EXPECT_EQ(t.GSGast.Box->x(), f.breite / 2 + 5) << f.breite;
        EXPECT_EQ(t.GSHeim.Spalten[0].Panel->width(), f.satzName) << f.breite;
        EXPECT_EQ(t.GHeim.Spalten[0].Panel->width(), f.ergebnisName) << f.breite;
        // isHidden is asked because the window is never shown here: isVisible would be false for
        // each panel, hidden or not.
        EXPECT_EQ(!t.GSHeim.Spalten[8].Panel->isHidden(), f.map) << f.breite;
        EXPECT_EQ(t.PanelTotal->width(), f.breite - 28) << f.breite;
    }
}

TEST_F(TafelTest, ManualWidthsHideAColumnWhoseFlagIsOff)
{
    w->Grossanzeige.Manuell = 1;
    for (int i = 1; i <= 9; ++i) {
        w->Grossanzeige.Satztafel.Sichtbar[i] = 1;
        w->Grossanzeige.Satztafel.Breite[i] = 60;
    }
    // The flags count from 1 and Spalten from 0, so flag 5 is Spalten[4]. Its width stays at 60,
    // which means the 0 expected below can come from the flag alone.
    w->Grossanzeige.Satztafel.Sichtbar[5] = 0;   // Satz3
    TAnzeige t(1);
    t.Slot = 1;
    t.MannschaftstafelAnzeigen();
    EXPECT_EQ(t.GSHeim.Spalten[4].Panel->width(), 0);
    EXPECT_TRUE(t.GSHeim.Spalten[4].Panel->isHidden());
    EXPECT_EQ(t.GSHeim.Spalten[3].Panel->width(), 60);
}

TEST_F(TafelTest, SubstituteLeadAndSetColours)
{
    w->Satzergebnis = 1;   // set view
    w->Satzpunkte = 1;
    TMannschaftDef &heim = w->Mannschaften[1];
    // The substitute is entered twice: the team names player 7, and player 7 names player 3 as the
    // one replaced. The board shows the first in the row below the six starters and the second in
    // the label "für Spieler 3".
    heim.Ersatz1 = 7;
    heim.Wert4 = 0;
    w->Mannschaften[2].Wert4 = 12;
    TSpielerDef &ersatz = w->Spieler[7];
    ersatz.Ersetzt = 3;
    ersatz.Eingewechselt = 1;
    TSpielerDef &s1 = w->Spieler[1];
    s1.Eingewechselt = 1;
    s1.Bahn = 2;
    // Half a set point is to give the set colour and a whole one the winning colour; sets 1 and 2
    // stand in columns 2 and 3.
    s1.Ergebnis1.Satz[1].SaP = 0.5f;
    s1.Ergebnis1.Satz[2].SaP = 1.0f;
    // Started and finished at once, so the colour of row 1 shows that finished takes precedence.
    // Row 0 is started only, and row 2 is neither.
    w->Spieler[2].Eingewechselt = w->Spieler[2].Fertig = 1;

    TAnzeige t(1);
    t.Slot = 1;
    t.MannschaftstafelAnzeigen();
    ASSERT_TRUE(t.SatzansichtAktiv());
    EXPECT_EQ(t.GSHeim.Spalten[0].Zeile[6]->text(), QStringLiteral("Spieler 7"));
    EXPECT_EQ(t.GSHeim.Fuer[0]->text(), QStringLiteral("für Spieler 3"));
    // A lead of 0 hides the home label, while the guests' 12 is shown without padding.
    EXPECT_TRUE(t.LPlusHeim->isHidden());
    EXPECT_FALSE(t.LPlusGast->isHidden());
    EXPECT_EQ(t.LPlusGast->text(), QStringLiteral("12"));
    EXPECT_EQ(textfarbe(t.GSHeim.Spalten[2].Zeile[0]), colors::toQColor(ColorTSpielerSatz));
    EXPECT_EQ(textfarbe(t.GSHeim.Spalten[3].Zeile[0]), colors::toQColor(ColorTSpielerGew));
    EXPECT_EQ(t.GSHeim.Spalten[1].Zeile[0]->text(), QStringLiteral("2"));
    EXPECT_EQ(textfarbe(t.GSHeim.Spalten[0].Zeile[0]), colors::toQColor(ColorTGestartet));
    EXPECT_EQ(textfarbe(t.GSHeim.Spalten[0].Zeile[1]), colors::toQColor(ColorTFertig));
    EXPECT_EQ(t.GSHeim.Spalten[1].Zeile[1]->text(), QString());   // finished: no lane
    EXPECT_EQ(textfarbe(t.GSHeim.Spalten[0].Zeile[2]), colors::toQColor(ColorTSpieler));

    // a lead of the home team is written in four places; the board change flips the view
    heim.Wert4 = 7;
    // Updating one player's row also refreshes the lead, without building the board again: 7
    // becomes three spaces and the digit.
    t.SpielerzeileAktualisieren(1);
    EXPECT_EQ(t.LPlusHeim->text(), QStringLiteral("   7"));
    // Called directly instead of waiting for the timer. The flip is written to the slot's
    // Satzergebnis, so the view is a property of the competition and not of the window.
    t.TimerWechselGo();
    EXPECT_FALSE(t.SatzansichtAktiv());
    EXPECT_EQ(w->Satzergebnis, 0);
}

// Ten starters whose place equals their number: odd ones are Herren, even ones Damen. Starter 10
// is unfinished, which leaves nine finished players, four of them Damen (2, 4, 6 and 8).
class EinzelTafelTest : public TafelTest {
protected:
    void SetUp() override
    {
        // Must run first: it sets w and clears the slot that the lines below fill.
        TafelTest::SetUp();
        w->Art = TWettkArt::Einzelwettbewerb;
        w->Bezeichnung = QStringLiteral("Stadtmeisterschaft");
        w->Grossanzeige.Spielbahnen = 1;
        for (int n = 3; n <= 5; ++n) {   // looks of lanes, ranking and teams
            TGridAnzeigeDef &g = w->Grossanzeige.Tabelle(n);
            // Each column is visible and equally wide, so no cell is missing because of the slot's
            // settings.
            for (int i = 1; i <= 16; ++i) {
                g.Sichtbar[i] = 1;
                g.Breite[i] = 50;
            }
        }
        w->StarterAnzahl = 10;
        for (int i = 1; i <= 10; ++i) {
            w->Spielerliste[i] = i;
            w->Spieler[i].Gruppe = i % 2 ? QStringLiteral("Herren") : QStringLiteral("Damen");
            w->Spieler[i].Fertig = 1;
            w->Spieler[i].Ergebnis1.Platz = i;
        }
        w->Spieler[10].Fertig = 0;   // still playing
    }
    static QString zelle(QTableView *g, int zeile, int spalte)
    {
        // An index outside the model yields an empty string too. A test that expects an empty cell
        // should therefore also establish that the row exists.
        return g->model()->index(zeile, spalte).data().toString();
    }
};

TEST_F(EinzelTafelTest, BeforePlayOnlyFinishedPlayersAndTheGroupFilter)
{
    TAnzeige t(1);
    t.Slot = 1;
    t.WettkampftafelAnzeigen();
    EXPECT_TRUE(t.PanelErgebnis->isHidden());
    EXPECT_EQ(t.LWettkampf->text(), QStringLiteral("Stadtmeisterschaft"));
    // The lanes grid is switched on, but without SpielLaeuft it gets no rows.
    EXPECT_EQ(t.GridStarter->model()->rowCount(), 0);
    EXPECT_EQ(t.GridSpieler->model()->rowCount(), 9);
    EXPECT_EQ(zelle(t.GridSpieler, 0, 0), QStringLiteral("001"));
    EXPECT_TRUE(t.GridMannschaft->isHidden());   // single scoring

    w->Anzeigeauswahl = QStringLiteral("Damen");
    t.WettkampftafelAnzeigen();
    EXPECT_EQ(t.GridSpieler->model()->rowCount(), 4);
    for (int z = 0; z < 4; ++z)
        EXPECT_EQ(zelle(t.GridSpieler, z, 2), QStringLiteral("Damen"));

    // direkter Vergleich: places descending
    w->Anzeigeauswahl.clear();
    // The group filter is empty again, so all nine finished players return; reversed, the list
    // opens with place 9.
    w->Wertungsart = TWertungsart::DirekterVergleich;
    t.WettkampftafelAnzeigen();
    EXPECT_EQ(zelle(t.GridSpieler, 0, 0), QStringLiteral("009"));
}

TEST_F(EinzelTafelTest, LanesGridDuringPlayAndTeamRows)
{
    w->SpielLaeuft = 1;
    w->ErsteBahn = 1;
    w->LetzteBahn = 2;
    // A lane row needs both entries: the slot that plays on the lane and the player's number. Lane
    // 1 has neither and stays blank.
    Bahnen[2].Wettk = 1;
    Bahnen[2].Spieler = 10;
    TSpielerDef &s = w->Spieler[10];
    s.Bahn = 2;
    s.Spielername.setText(QStringLiteral("Anna"));
    s.Ergebnis1.Wurf = 30;
    s.Ergebnis1.Volle = 100;
    w->Wertungsart = TWertungsart::Mannschaft;
    w->MannschaftAnzahl = 2;
    w->Mannschaften[1].Platz = 1;
    w->Mannschaften[1].Wurf = 60;
    w->Mannschaften[1].Total = 400;
    // Without throws the team still gets its row and its place 002, but its throw and total cells
    // stay empty instead of showing 0.
    w->Mannschaften[2].Platz = 2;   // has not thrown

    TAnzeige t(1);
    t.Slot = 1;
    t.WettkampftafelAnzeigen();
    ASSERT_EQ(t.GridStarter->model()->rowCount(), 2);
    // Rows count from the first lane: lane 2 is row 1 because ErsteBahn is 1.
    EXPECT_EQ(zelle(t.GridStarter, 1, 0), QStringLiteral("02"));
    EXPECT_EQ(zelle(t.GridStarter, 1, 1), QStringLiteral("Anna"));
    EXPECT_EQ(zelle(t.GridStarter, 1, 5), QStringLiteral("30"));
    EXPECT_EQ(zelle(t.GridStarter, 1, 12), QString());   // Abr 0 is empty
    EXPECT_EQ(zelle(t.GridStarter, 1, 14), QString());   // no total yet
    EXPECT_EQ(zelle(t.GridStarter, 0, 1), QString());    // lane 1 plays nobody

    ASSERT_FALSE(t.GridMannschaft->isHidden());
    EXPECT_EQ(zelle(t.GridMannschaft, 0, 8), QStringLiteral("400"));
    EXPECT_EQ(zelle(t.GridMannschaft, 1, 0), QStringLiteral("002"));
    EXPECT_EQ(zelle(t.GridMannschaft, 1, 4), QString());
    EXPECT_EQ(zelle(t.GridMannschaft, 1, 8), QString());
    // the ranking grid keeps half of the room below the lanes grid
    EXPECT_EQ(t.GridSpieler->y(), t.GridStarter->geometry().bottom() + 1);
    EXPECT_EQ(t.GridMannschaft->y(), t.GridSpieler->geometry().bottom() + 1);

    // a throw: the starter's lane row follows
    s.Ergebnis1.Total = 150;
    s.Ergebnis1.Fehler = 2;
    w->Anzeigestand = QStringLiteral("aktuell");
    t.StarterzeileAktualisieren(10);
    EXPECT_EQ(zelle(t.GridStarter, 1, 13), QStringLiteral("2"));
    EXPECT_EQ(zelle(t.GridStarter, 1, 14), QStringLiteral("150"));
}

TEST_F(EinzelTafelTest, WithoutLanesGridTheRankingStartsAtTheTopAndPages)
{
    w->Grossanzeige.Spielbahnen = 0;
    w->Grossanzeige.ListeWechsel = 1;
    w->Spieler[10].Fertig = 1;   // ten finished players
    TAnzeige t(1);
    t.Slot = 1;
    t.WettkampftafelAnzeigen();
    EXPECT_TRUE(t.GridStarter->isHidden());
    EXPECT_EQ(t.GridSpieler->y(), 60);
    EXPECT_TRUE(t.TimerWechsel->isActive());
    ASSERT_EQ(t.GridSpieler->model()->rowCount(), 10);

    // four rows fit: rows 1-4, 5-8, 7-10, then 1-4 again
    const int kopf = t.GridSpieler->horizontalHeader()->height();
    const int zeile = t.GridSpieler->verticalHeader()->defaultSectionSize();
    // 60 is the top of the grid found above. The half row must not count as fitting, so four rows
    // make a page.
    t.resize(1366, 60 + kopf + 4 * zeile + zeile / 2 + 20);   // room for four and a half rows
    // Qt holds back the resize event of a hidden window until it is shown; the fitting rows are
    // worked out for the new height after that.
    t.show();
    ASSERT_EQ(t.SpielerPassend, 4);
    // Braces make a vector holding this one value; parentheses would take it as a length.
    std::vector<int> erste{t.SpielerErste};
    for (int i = 0; i < 3; ++i) {
        t.TimerWechselGo();
        erste.push_back(t.SpielerErste);
        EXPECT_EQ(t.GridSpieler->verticalScrollBar()->value(), t.SpielerErste);
    }
    // First rows counted from zero. After 0 and 4 the next page would start at 8, but ten rows
    // less four that fit allow 6 at most, so the last page is full and repeats two rows. Then it
    // begins again at 0.
    EXPECT_EQ(erste, (std::vector<int>{0, 4, 6, 0}));
}

TEST_F(TafelTest, AdvertFilesByExtension)
{
    QTemporaryDir dir;
    QImage bild(8, 8, QImage::Format_RGB32);
    bild.fill(Qt::red);
    ASSERT_TRUE(bild.save(dir.filePath(QStringLiteral("a.JPG")), "JPG"));
    // These exist but hold a single byte, while fehlt.jpg below is not there at all. None of the
    // three may leave a picture or start a video.
    for (const char *n : {"b.wmv", "c.png"}) {
        QFile f(dir.filePath(QString::fromLatin1(n)));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    for (const char *n : {"b.wmv", "c.png", "fehlt.jpg"}) {
        TAnzeige t(1);
        t.WerbungAnzeigen(dir.filePath(QString::fromLatin1(n)));
        EXPECT_TRUE(t.Image->pixmap().isNull()) << n;
        EXPECT_FALSE(t.VideoAn) << n;
    }
    TAnzeige t(1);
    // Text is put up first so that the picture has something to replace.
    t.TextAnzeigen(QStringLiteral("<b>Text</b>"));
    t.WerbungAnzeigen(dir.filePath(QStringLiteral("a.JPG")));
    EXPECT_FALSE(t.Image->pixmap().isNull());
    EXPECT_FALSE(t.Image->isHidden());
    EXPECT_TRUE(t.REText->isHidden());
    t.WerbungVorne(true);
    EXPECT_FALSE(t.PanelWerbung->isHidden());
    t.WerbungVorne(false);
    EXPECT_TRUE(t.PanelWerbung->isHidden());

    // a video (here one that cannot be played) hides the picture until the end check finds it over
    QFile v(dir.filePath(QStringLiteral("d.AVI")));
    ASSERT_TRUE(v.open(QIODevice::WriteOnly));
    v.write("kein Video");
    // Closing writes out what QFile still buffers, so the board finds the complete content.
    v.close();
    t.WerbungAnzeigen(v.fileName());
    // Set by starting the advert, not by a picture appearing; it stays set until the end check
    // clears it.
    EXPECT_TRUE(t.VideoAn);
    ASSERT_NE(t.Video, nullptr);   // made by the media module, on the video surface
    EXPECT_EQ(t.Video->Flaeche()->parentWidget(), t.VideoFlaeche);
    EXPECT_TRUE(t.Image->isHidden());
    EXPECT_TRUE(t.TimerMediaPlayer->isActive());
    EXPECT_EQ(t.TimerMediaPlayer->interval(), 5000);
    // Runs the check at once instead of waiting five seconds. It must also stop the timer, or the
    // check would go on for an advert that is over.
    t.TimerMediaPlayerGo();
    EXPECT_FALSE(t.VideoAn);
    EXPECT_FALSE(t.TimerMediaPlayer->isActive());
}

TEST_F(TafelTest, WithoutTheMediaModuleAVideoEndsAtItsFirstCheck)
{
    QTemporaryDir dir, leer;
    const QString video = dir.filePath(QStringLiteral("d.mpg"));
    ASSERT_TRUE(DateiSchreiben(video, "kein Video"));
    // An empty folder, so the media module cannot be found and Video stays null. The advert must
    // still count as running with its timer active, since the timer's check is what ends it.
    ModulordnerSetzen(leer.path());
    TAnzeige t(1);
    t.WerbungAnzeigen(video);
    // The setting outlives this test, so it is put back before the checks.
    ModulordnerSetzen(QString());
    EXPECT_TRUE(t.VideoAn);
    EXPECT_EQ(t.Video, nullptr);
    EXPECT_TRUE(t.TimerMediaPlayer->isActive());
    t.TimerMediaPlayerGo();
    EXPECT_FALSE(t.VideoAn);
    EXPECT_FALSE(t.TimerMediaPlayer->isActive());
}

} // namespace
