// The league link against a stand-in library built beside the tests: loading, the results
// upload with its substitutes, the test page and the unloading at the end.
#include "comms/ligaweb/ligaw.h"
#include "engine/live/liveupload.h"
#include "comms/ligaweb/ligaweblink.h"
#include "data/settings/einstellungen.h"
#include "foundation/records_wettk.h"
#include "foundation/state.h"
#include "support/scripted_dialogs.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Tests the league link by having it load a real shared library that writes its calls to a text
// log. TBibliothek opens the same library a second time to read that log, empty it and choose the
// host name. LigawebTest points the global folder and client key at the library and prepares one
// match record; the tests then call the link or its dialog and compare the logged calls, messages
// and settings. Folder, key, match slots and the link itself are shared by the whole program, so
// the tests put back what they change.
const QString Ordner = QStringLiteral(LIGAWEB_TESTORDNER);

// The test's own handle on the stand-in: its state lives while the link loads and unloads it.
class TBibliothek {
public:
    // dlopen counts its users: while this handle is open, an unload by the link merely lowers the
    // count, and the log and host name inside the library keep their values.
    TBibliothek() : m_h(dlopen(QFile::encodeName(Ordner + QStringLiteral("/libInterface.so")).constData(), RTLD_NOW)) {}
    ~TBibliothek()
    {
        if (m_h)
            dlclose(m_h);
    }
    bool da() const { return m_h != nullptr; }
    // Log lines end with a newline, so the empty part after the last one is dropped. The text is
    // decoded as Latin-1 because the library works with 8-bit text.
    QStringList aufrufe() const
    {
        auto f = reinterpret_cast<const char *(*)()>(dlsym(m_h, "Test_Protokoll"));
        return QString::fromLatin1(f()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    void leeren() const { reinterpret_cast<void (*)()>(dlsym(m_h, "Test_Leeren"))(); }
    void host(const char *h) const { reinterpret_cast<void (*)(const char *)>(dlsym(m_h, "Test_HostSetzen"))(h); }

private:
    void *m_h;
};

class LigawebTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The helpers look up functions through this handle, so a failed load has to stop here;
        // after a fatal failure in SetUp GoogleTest skips the test body.
        ASSERT_TRUE(bib.da()) << dlerror();
        m_ordner = LigawebVerzeichnis;
        LigawebVerzeichnis = Ordner;
        LigawebClient = QStringLiteral("0123456789abcdef0123456789ABCDEF");
        bib.host("liga.example.org");
        bib.leeren();
        w = std::make_unique<TWettkDef>();
    }
    void TearDown() override
    {
        // The link outlives the test. Left loaded, it would answer the next Laden() without a
        // call, and a test that expects the calls of a first load would fail.
        LigawebLink().Freigeben(false);
        LigawebVerzeichnis = m_ordner;
        LigawebClient.clear();
    }
    TBibliothek bib;
    std::unique_ptr<TWettkDef> w;

private:
    QString m_ordner;
};

} // namespace

// The steps build on each other: first load, repeated load, unload with the key taken back,
// refusal for an empty host, refusal for a wrong folder. Moving one changes the module state the
// next one starts from.
TEST_F(LigawebTest, LadenFragtDenHostNurEinmalUndEntlaedtOhneHost)
{
    TLigawebLink &l = LigawebLink();
    ASSERT_TRUE(l.Laden());
    // The order is part of the check: the key is handed over before the host is asked.
    EXPECT_EQ(bib.aufrufe(), (QStringList{QStringLiteral("SetClient 0123456789abcdef0123456789ABCDEF"), QStringLiteral("GetHost")}));
    EXPECT_TRUE(l.ClientGesetzt);
    // loaded: ready without a call
    bib.leeren();
    EXPECT_TRUE(l.Laden());
    EXPECT_TRUE(bib.aufrufe().isEmpty());
    // at the end the empty key goes first
    l.Freigeben(true);
    // The log writes the function name, a blank and the key, so an empty key leaves the trailing
    // blank.
    EXPECT_EQ(bib.aufrufe(), QStringList{QStringLiteral("SetClient ")});
    EXPECT_FALSE(l.Modul.Geladen());

    // an empty host: not ready, nothing loaded; the next use tries again
    bib.host("");
    EXPECT_FALSE(l.Laden());
    EXPECT_FALSE(l.Modul.Geladen());
    bib.host("liga.example.org");
    EXPECT_TRUE(l.Laden());

    // a folder without the library
    l.Freigeben(false);
    QTemporaryDir leer;
    LigawebVerzeichnis = leer.path();
    EXPECT_FALSE(l.Laden());
    LigawebVerzeichnis.clear();
    EXPECT_FALSE(l.Laden());
}

TEST_F(LigawebTest, ErgebnisseJePositionMitZweiErsatzstufen)
{
    w->SpielerJeMannschaft = 6;
    // The numbers tell their origin: Volle is 100 + k for home record k and 200 + k for guest
    // record 10 + k, and Abr in home set s is 10 * k + s, so record 2 has 23 in set 3.
    for (int k = 1; k <= 6; ++k) {
        w->Spieler[k].Ergebnis1.Volle = static_cast<quint16>(100 + k);
        w->Spieler[10 + k].Ergebnis1.Volle = static_cast<quint16>(200 + k);
        for (int s = 1; s <= 4; ++s)
            w->Spieler[k].Ergebnis1.Satz[s].Abr = static_cast<quint16>(10 * k + s);
    }
    // home position 2: substituted by record 7, who was substituted by 8, who was by 9
    w->Spieler[2].Ersatz = 7;
    w->Spieler[7].Ersatz = 8;
    w->Spieler[8].Ersatz = 9;
    // Home position 2 adds up to 102 + 50 + 5 = 157. If the chain were followed to record 9, the
    // sum would be 1157.
    w->Spieler[7].Ergebnis1.Volle = 50;
    w->Spieler[8].Ergebnis1.Volle = 5;
    w->Spieler[9].Ergebnis1.Volle = 1000;   // a third level is not added
    w->Spieler[8].Ergebnis1.Satz[3].Abr = 7;

    struct Fall {
        bool punkte;
        int aufrufe;
        const char *zeile;   // one call expected among them
    };
    // Positions and sets count from 0 in the calls, so position 2, set 3 is logged as "1 2".
    // Without set points there are 6 positions x 2 teams x 3 values = 36 calls; with them these
    // are sent for 4 sets, giving 144.
    const Fall faelle[] = {
        {false, 36, "SetVolleGG 1 0 157"},
        {true, 144, "SetAbrGG 1 2 30"},   // 23 of record 2 and 7 of record 8
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.punkte);
        w->Satzpunkte = f.punkte;
        bib.leeren();
        ASSERT_TRUE(LigawebLink().ErgebnisseSenden(*w));
        QStringList a = bib.aufrufe();
        // In the first round the link still has to load, so key and host calls stand among the
        // results. They are taken out so that the count covers the result calls alone.
        a.removeAll(QStringLiteral("GetHost"));
        a.removeIf([](const QString &z) { return z.startsWith(QStringLiteral("SetClient")); });
        EXPECT_EQ(a.size(), f.aufrufe);
        EXPECT_TRUE(a.contains(QString::fromLatin1(f.zeile))) << a.join(QLatin1Char('\n')).toStdString();
        if (!f.punkte) {
            // The third word is the set; totals go out under set 0.
            for (const QString &z : a)
                EXPECT_EQ(z.section(QLatin1Char(' '), 2, 2), QStringLiteral("0")) << z.toStdString();
            // home before guest, volle, abr, fehler
            EXPECT_EQ(a.mid(0, 6), (QStringList{"SetVolleGG 0 0 101", "SetAbrGG 0 0 0", "SetFehlerGG 0 0 0", "SetVolleG 0 0 201",
                                                 "SetAbrG 0 0 0", "SetFehlerG 0 0 0"}));
        } else {
            // With set points the values come from the sets. Volle was filled only as a total, so
            // 0 is sent here and not 101. Three values for four sets take the places 0 to 11,
            // which puts the first guest call at 12.
            EXPECT_EQ(a[0], QStringLiteral("SetVolleGG 0 0 0"));
            EXPECT_EQ(a[12], QStringLiteral("SetVolleG 0 0 0"));   // the four home sets first
        }
    }
    // no players: nothing sent
    w->SpielerJeMannschaft = 0;
    bib.leeren();
    // No players is a success without a single call, not even for the host.
    EXPECT_TRUE(LigawebLink().ErgebnisseSenden(*w));
    EXPECT_TRUE(bib.aufrufe().isEmpty());
}

TEST_F(LigawebTest, NichtBereitMeldetUndSchaltetDenUploadAb)
{
    QTemporaryDir leer;
    LigawebVerzeichnis = leer.path();
    // Starts with a mode other than 0, so the switch-off by the failed upload can be seen at the
    // end.
    w->LigawebUpdateMode = 30;
    ScriptedDialogs dialoge;
    EXPECT_FALSE(LigawebLink().ErgebnisseSenden(*w));
    ASSERT_EQ(dialoge.anfragen().size(), 1u);
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Ligaweb ist nicht bereit !"));
    EXPECT_EQ(dialoge.letzte().zeile2, QStringLiteral("Bitte manuell übertragen !"));
    EXPECT_EQ(w->LigawebUpdateMode, 0);
}

TEST_F(LigawebTest, TestseiteLaedtAusDemFeldOhneDieEinstellungZuAendern)
{
    QTemporaryDir leer;
    // The stored folder is empty on purpose: a successful load can then come only from the folder
    // passed as argument.
    LigawebVerzeichnis = leer.path();
    TLigawebLink &l = LigawebLink();
    const QStringList z = l.SchnittstelleTesten(Ordner);
    // Lengths count characters after decoding: "SG Süd" has 6, although it would take 7 bytes in
    // UTF-8. Player 1 is index 0 in the library, hence Heim0, Nord0 and H100. The key appears as
    // asterisks.
    const QStringList erwartet{
        "libInterface.so gesucht in " + Ordner,
        "libInterface.so geladen",
        "Interface_GetHost liefert liga.example.org",
        "Interface_SetClient erhält ********************************",
        "Spielnummer liefert 4711",
        "Spieltag liefert 7",
        "Anzahl Spieler liefert 6",
        "Heimmannschaft liefert KSV Nord mit 8 Zeichen",
        QString::fromUtf8("Gastmannschaft liefert SG Süd mit 6 Zeichen"),
        "Heimspieler1.Vorname liefert Heim0 mit 5 Zeichen",
        "Heimspieler1.Name liefert Nord0 mit 5 Zeichen",
        "Heimspieler1.Passnr liefert H100 mit 4 Zeichen",
    };
    EXPECT_EQ(z, erwartet);
    EXPECT_EQ(LigawebVerzeichnis, leer.path());
    // The flag stays false although the page reports handing over the key. Freigeben(true) further
    // down sends no empty key in this state.
    EXPECT_FALSE(l.ClientGesetzt);
    // loaded now: the stored folder is named
    EXPECT_EQ(l.SchnittstelleTesten(Ordner).first(), "libInterface.so geladen von " + leer.path());
    // only the test loaded it: the end sends no empty key
    bib.leeren();
    l.Freigeben(true);
    EXPECT_TRUE(bib.aufrufe().isEmpty());

    EXPECT_EQ(l.SchnittstelleTesten(leer.path()),
              (QStringList{"libInterface.so gesucht in " + leer.path(), "libInterface.so nicht gefunden !", "libInterface.so nicht geladen !"}));
    bib.host("");
    // mid(2) skips the "gesucht" and "geladen" lines. The library did load, but without a host
    // name it is removed again.
    EXPECT_EQ(l.SchnittstelleTesten(Ordner).mid(2),
              (QStringList{"Interface_GetHost fehlgeschlagen !", "libInterface.so entfernt"}));
    EXPECT_FALSE(l.Modul.Geladen());
}

TEST_F(LigawebTest, ImportDatenUndDialogAufDemSlot)
{
    TLigawebLink &l = LigawebLink();
    ASSERT_TRUE(l.Laden());
    EXPECT_EQ(l.SpielNr(), 4711);
    EXPECT_EQ(l.SpielCount(), 6);
    // The flag picks the side, true for home and false for guest; the player index is passed on
    // unchanged, counting from 0.
    EXPECT_EQ(l.Mannschaft(false), QString::fromUtf8("SG Süd"));
    EXPECT_EQ(l.Vorname(false, 2), QStringLiteral("Gast2"));
    EXPECT_EQ(l.Passnummer(true, 1), QStringLiteral("H101"));

    // the dialog on a slot while another running slot uploads: all off; OK unloads the library
    ScriptedDialogs dialoge;
    const bool verwenden = LigawebVerwenden;
    LigawebVerwenden = true;
    WettkBelegt[1] = WettkBelegt[2] = 1;
    WettkDaten(2).SpielLaeuft = 1;
    WettkDaten(2).LigawebUpdateMode = 30;
    WettkDaten(1).LigawebUpdateMode = 30;
    {
        TLigaw d;
        d.BereichSetzen(1);
        EXPECT_FALSE(d.CBVerwenden->isEnabled());
        EXPECT_FALSE(d.CBVerwenden->isChecked());
        EXPECT_FALSE(d.CBUpdate->isEnabled());
        // The dialog is not shown in this test, so isVisible() would be false in any case;
        // isVisibleTo() tells whether the button would appear with it.
        EXPECT_FALSE(d.BtnUpdateSenden->isVisibleTo(&d));
        d.BtnOkClick();
        EXPECT_FALSE(l.Modul.Geladen());
        EXPECT_EQ(WettkDaten(1).LigawebUpdateMode, 0);
    }
    // alone on the lanes: the box follows the slot, OK with it checked switches the timer on
    WettkDaten(2).SpielLaeuft = 0;
    WettkDaten(1).SpielLaeuft = 1;
    WettkDaten(1).LigawebUpdateMode = 30;
    {
        TLigaw d;
        QTimer &uhr = LiveUploads().TimerLigaweb;
        // Stopped beforehand, so an active timer afterwards can come only from the OK click.
        uhr.stop();
        d.BereichSetzen(1);
        EXPECT_TRUE(d.CBUpdate->isEnabled());
        EXPECT_TRUE(d.CBUpdate->isChecked());
        EXPECT_TRUE(d.BtnUpdateSenden->isVisibleTo(&d));
        d.BtnOkClick();
        EXPECT_TRUE(uhr.isActive());
        uhr.stop();
        EXPECT_EQ(WettkDaten(1).LigawebUpdateMode, 30);
    }
    // The slots are global; a fresh record and a cleared occupied mark keep the running upload out
    // of later tests.
    for (int s : {1, 2}) {
        WettkDaten(s) = *std::make_unique<TWettkDef>();
        WettkBelegt[s] = 0;
    }
    LigawebVerwenden = verwenden;
    EXPECT_TRUE(dialoge.anfragen().empty());
}

TEST_F(LigawebTest, UpdateSendenOhneSpielerMeldetImTestfenster)
{
    ScriptedDialogs dialoge;
    WettkBelegt[3] = 1;
    WettkDaten(3).SpielerJeMannschaft = 0;
    {
        TLigaw d;
        d.BereichSetzen(3);
        // The dialog must really be shown: the memo counts as visible only inside a visible
        // window, and the success line depends on that.
        d.show();
        d.BtnTestClick();
        ASSERT_TRUE(d.MemoTest->isVisible());
        bib.leeren();
        d.BtnUpdateSendenClick();
        QStringList a = bib.aufrufe();
        // Keeps the result calls alone: lines that begin with Set, except SetClient.
        a.removeIf([](const QString &z) { return !z.startsWith(QStringLiteral("Set")) || z.startsWith(QStringLiteral("SetClient")); });
        EXPECT_TRUE(a.isEmpty());
        EXPECT_TRUE(d.MemoTest->toPlainText().endsWith(QStringLiteral("Spielergebnisse wurden übertragen")));
        d.MemoTest->hide();
        d.BtnUpdateSendenClick();   // the line only while the memo shows
        EXPECT_EQ(d.MemoTest->toPlainText().count(QStringLiteral("Spielergebnisse")), 1);
    }
    WettkBelegt[3] = 0;
    EXPECT_TRUE(dialoge.anfragen().empty());
}
