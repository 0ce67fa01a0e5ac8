#include "competitions/teamgame/mannschaftsseite.h"
#include "support/competitions/datenliste_ersatz.h"
#include "competitions/teamgame/schiedsrichter.h"
#include "competitions/teamgame/spieldatenfenster.h"
#include "competitions/teamgame/spielerzeilen.h"
#include "competitions/teamgame/spielspeicher.h"
#include "engine/ports.h"
#include "engine/presets/wurfvorwahlrepository.h"
#include "engine/windows/kleinedialoge.h"
#include "engine/windows/wettkampfdateidialoge.h"
#include "data/settings/einstellungen.h"
#include "foundation/state.h"
#include "foundation/clock.h"
#include "foundation/ui/uiumgebung.h"
#include "foundation/ui/befehle.h"
#include "support/lanes/bahntest.h"
#include "support/db/tempdatenbank.h"
#include "support/scripted_dialogs.h"

#include <memory>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QLineEdit>
#include <QFile>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <tuple>

namespace {

// Provides a database and an empty team game in slot 1 for each test. Players 1-10 belong to the
// home side and 11-20 to the guests, so guest player i is row 10 + i.
class SpieldatenFensterTest : public DatenbankTest {
protected:
    void SetUp() override
    {
        // The base class sets up the database first; TearDown runs in the opposite order and calls
        // the base class last.
        DatenbankTest::SetUp();
        TWettkDef &w = WettkDaten(1);
        Zuruecksetzen(w);
        w.Art = TWettkArt::Mannschaftsspiel;
        w.Mannschaftsliste[1] = 1;
        w.Mannschaftsliste[2] = 2;
        // Rows 1-20 show players 1-20, as in a slot the engine opens.
        for (int zeile = 1; zeile <= 20; ++zeile)
            w.Spielerliste[zeile] = zeile;
        AktWettkNr = 1;
    }
    void TearDown() override
    {
        // A window deleted here skips the close that the program goes through: the dispatch
        // state it leaves (the active kind) must not reach the next test.
        FensterZustandZuruecksetzen();
        AktWettkNr = 0;
        Zuruecksetzen(WettkDaten(1));
        DatenbankTest::TearDown();
    }
    // Types into the edit of player row `zeile` (1-20) on the team page.
    static void eintragen(TSpieldaten &f, int zeile, TSpielerFeld feld, const QString &text)
    {
        // Key events rather than setText, so the length limit and the signals for user edits act
        // as they do for a person typing. Text already in the edit is not cleared first.
        QTest::keyClicks(f.Mannschaftsseite->Feld(zeile, feld), text);
    }
};

TEST_F(SpieldatenFensterTest, ZweiMannschaftenEingebenUndSpeichern)
{
    TSpieldaten f(&db());
    // The constructor alone makes the window known to the dispatch as the one of its kind.
    EXPECT_EQ(KindFenster(faSpieldaten), &f);
    f.EKurzname->setText("Liga1");
    f.EHeim->setText("KSC Heim");
    f.EGast->setText("SV Gast");
    // The third entry stands for six players a team, as the slot check below confirms.
    f.CSpieler->setCurrentIndex(2);
    for (int i = 1; i <= 6; ++i) {
        eintragen(f, i, TSpielerFeld::Name, QStringLiteral("Heim%1").arg(i));
        eintragen(f, i, TSpielerFeld::Vorname, QStringLiteral("Vorname%1").arg(i));
        eintragen(f, 10 + i, TSpielerFeld::Name, QStringLiteral("Gast%1").arg(i));
    }
    eintragen(f, 11, TSpielerFeld::Passnr, QString(15, '9'));   // pass number: the column holds 10
    TWettkDef &w = WettkDaten(1);
    EXPECT_EQ(w.Kurzname, "Liga1");
    EXPECT_EQ(w.Mannschaften[2].Name, "SV Gast");
    EXPECT_EQ(w.SpielerJeMannschaft, 6);
    EXPECT_EQ(w.Spieler[6].Name, "Heim6");
    EXPECT_EQ(w.Spieler[11].Name, "Gast1");
    EXPECT_EQ(w.Spieler[11].Passnr.size(), 10);
    // Typing alone marks the slot as changed; nothing has been saved yet.
    EXPECT_EQ(w.Geaendert, 1);
    // Edit limits follow the columns saved to.
    EXPECT_EQ(f.ESpielnr->maxLength(), 10);
    EXPECT_EQ(f.EKurzname->maxLength(), 30);

    ScriptedDialogs dialoge;
    // Queued before the command, because the question is asked and answered inside the call.
    dialoge.antworten(6);
    f.ChildBefehl(cbDatensatzSpeichern, 0);
    QSqlQuery q(db().DBClubdaten.Db());
    ASSERT_TRUE(q.exec("SELECT COUNT(*) FROM SPIELER WHERE WETTKNAME = 'Liga1'"));
    ASSERT_TRUE(q.next());
    // All twenty player rows are stored, although only twelve players were given a name.
    EXPECT_EQ(q.value(0).toInt(), 20);
    EXPECT_FALSE(f.Geaendert);

    f.AnsichtZeigen(2);
    f.PScroll()->resize(900, 720);
    f.PScroll()->show();
    const QImage bild = f.PScroll()->grab().toImage();
    EXPECT_FALSE(bild.isNull());
    // Screenshot for the documentation: VARNIX_BILDER=<folder>.
    const QString ordner = qEnvironmentVariable("VARNIX_BILDER");
    // An unset variable reads as an empty string, so an ordinary run writes no picture.
    if (!ordner.isEmpty()) {
        EXPECT_TRUE(bild.save(QDir(ordner).filePath("mannschaftsspiel.png")));
    }
}

TEST_F(SpieldatenFensterTest, NeuesSpielLeertFensterUndSlot)
{
    TSpieldaten f(&db());
    f.EKurzname->setText("Liga2");
    f.EHeim->setText("A");
    f.EGast->setText("B");
    f.CBWurfzeit->setChecked(true);
    eintragen(f, 1, TSpielerFeld::Name, "Heim1");
    ScriptedDialogs dialoge;
    dialoge.antworten(mrAbbruch);
    f.ChildBefehl(cbNeuerDatensatz, 0);            // cancelled: nothing changes
    EXPECT_EQ(dialoge.letzte().zeile1, "Wettkampf A - B speichern ?");   // the title
    EXPECT_EQ(WettkDaten(1).Kurzname, "Liga2");
    // No goes on without saving, so from here the slot and the widgets must both be empty and
    // neither may count as changed.
    dialoge.antworten(mrNein);
    f.ChildBefehl(cbNeuerDatensatz, 0);
    const TWettkDef &w = WettkDaten(1);
    EXPECT_EQ(w.Kurzname, "");
    EXPECT_EQ(w.MitWurfzeit, 0);
    EXPECT_EQ(w.Spieler[1].Name, "");
    EXPECT_EQ(f.Mannschaftsseite->Feld(1, TSpielerFeld::Name)->text(), "");
    EXPECT_EQ(w.Geaendert, 0);
    EXPECT_FALSE(f.Geaendert);
}

TEST_F(SpieldatenFensterTest, RegistrierungGibtDieMannschaftsspielBefehleFrei)
{
    // The bit is cleared first, so finding it set afterwards proves that the registration did it.
    GebauteKindarten() &= ~quint16(faSpieldaten);
    SpieldatenRegistrieren(&db());
    EXPECT_TRUE(GebauteKindarten() & faSpieldaten);
    FensterZeigen(faSpieldaten, 1);
    TKindFenster *k = KindFenster(faSpieldaten);
    ASSERT_NE(k, nullptr);
    // The dispatch hands out the base type, so the pointer is cast back to the window before the
    // delete. A failed cast would delete nothing, and the next check would still find the window.
    delete dynamic_cast<TSpieldaten *>(k);
    EXPECT_EQ(KindFenster(faSpieldaten), nullptr);
}

// Records the slot numbers passed to Starten instead of starting a run.
class TLaufProtokoll : public TLaufFehlt {
public:
    void Starten(int slot) override { gestartet.push_back(slot); }
    std::vector<int> gestartet;
};

// Gives the first column of the first row, or -1 when the query fails or finds no row, so a broken
// query cannot be taken for a count of 0.
int zahl(TDatenbank &db, const QString &sql)
{
    QSqlQuery q(db.DBClubdaten.Db());
    return q.exec(sql) && q.next() ? q.value(0).toInt() : -1;
}

// Reads a game as the list would deliver it. An unknown short name or a failed query gives an
// empty record.
QSqlRecord spielZeile(TDatenbank &db, const QString &kurzname)
{
    QSqlQuery q(db.DBClubdaten.Db());
    q.prepare("SELECT * FROM SPIEL WHERE KURZNAME = :k");
    q.bindValue(":k", kurzname);
    return q.exec() && q.next() ? q.record() : QSqlRecord();
}

TEST_F(SpieldatenFensterTest, LaufzustandBestimmtMenueUndTexte)
{
    TSpieldaten f(&db());
    // Until the first refresh the run commands stay off.
    EXPECT_FALSE(f.MWettkStart->isEnabled());
    EXPECT_FALSE(f.MWettkSchliessen->isEnabled());
    // The trailing blanks belong to the menu title and are compared with it.
    const QString start = QStringLiteral("Wettkampf Start      ");
    struct Fall {
        TWettkStatus status;
        bool startAn;
        QString titel;   // empty: unchanged from the state before
        bool exportAn, abbrechenAn, schliessenAn;
        QString text;
    };
    const Fall faelle[] = {
        {TWettkStatus::Neu, true, start, true, false, true, ""},
        {TWettkStatus::Gestartet, true, "Wettkampf Stop      ", true, false, false, "gestartet"},
        {TWettkStatus::Starten, false, "", false, false, false, "starten"},
        {TWettkStatus::Gestoppt, true, start, true, true, false, "gestoppt"},
        {TWettkStatus::Angehalten, true, "Wettkampf fortsetzen", true, false, false, "angehalten"},
        {TWettkStatus::Fortsetzen, false, "", false, false, false, "fortsetzen"},
        {TWettkStatus::Beenden, false, "", false, false, false, "beenden"},
        {TWettkStatus::Fertig, false, start, true, false, true, "fertig"},
    };
    for (const Fall &c : faelle) {
        SCOPED_TRACE(static_cast<int>(c.status));
        // Taken before the refresh for the states that leave the title alone: Starten keeps the
        // Stop title that Gestartet set, and Fortsetzen keeps "Wettkampf fortsetzen".
        const QString vorher = f.MWettkStart->text();
        WettkDaten(1).Status = c.status;
        f.ChildBefehl(cbStatusAktualisieren, 0);
        EXPECT_EQ(f.MWettkStart->isEnabled(), c.startAn);
        EXPECT_EQ(f.MWettkStart->text(), c.titel.isEmpty() ? vorher : c.titel);
        EXPECT_EQ(f.MWettkExport->isEnabled(), c.exportAn);
        EXPECT_EQ(f.MWettkAbbrechen->isEnabled(), c.abbrechenAn);
        EXPECT_EQ(f.MWettkSchliessen->isEnabled(), c.schliessenAn);
        EXPECT_EQ(f.LWettkStatus1->text(), c.text);
        EXPECT_EQ(f.LWettkStatus2->text(), c.text);
    }
}

TEST_F(SpieldatenFensterTest, StartGehtAnDenLaufUndAbbrechenFordertDasEnde)
{
    TLaufProtokoll lauf;
    TEnginePorts ports{};
    ports.lauf = &lauf;
    // Returns the ports in force until now, which are set again at the end of the test.
    const TEnginePorts vorher = EnginePortsSetzen(ports);
    const u8 bahnenVorher = BahnenAnzahl;
    // Makes room for the planned lanes 1 and 2, whatever count an earlier test left.
    BahnenAnzahl = 4;
    TFakeWettkaempfe wettkaempfe;
    IBahnWettkaempfe *wettkaempfeVorher = BahnWettkaempfe.Setzen(&wettkaempfe);
    {
        // The window lives in this inner block, so it is gone before the ports and the lane
        // competitions it may use are put back.
        TSpieldaten f(&db());
        f.EKurzname->setText("Liga1");
        TWettkDef &w = WettkDaten(1);
        w.ErsteBahnPlan = 1;
        w.LetzteBahnPlan = 2;
        ScriptedDialogs dialoge;
        dialoge.antworten(mrJa);
        // The run commands are off in a new window, so a refresh has to switch them on before the
        // trigger.
        f.StatusAktualisieren();
        f.MWettkStart->trigger();
        // Exactly one start, for slot 1.
        EXPECT_EQ(lauf.gestartet, std::vector<int>{1});

        // Only a stopped competition offers the abort command, so the state is set and the menu
        // refreshed first.
        w.Status = TWettkStatus::Gestoppt;
        f.StatusAktualisieren();
        dialoge.antworten(mrNein);
        f.MWettkAbbrechen->trigger();               // no: nothing happens
        EXPECT_EQ(w.Status, TWettkStatus::Gestoppt);
        dialoge.antworten(mrJa);
        f.MWettkAbbrechen->trigger();
        EXPECT_EQ(dialoge.letzte().zeile1, "Wettkampf beenden ?");
        EXPECT_EQ(w.Status, TWettkStatus::Beenden);
        // The end is requested for this slot alone; its neighbour keeps 0.
        EXPECT_EQ(wettkaempfe.Slots[1].EndeAnstehend, 1);
        EXPECT_EQ(wettkaempfe.Slots[2].EndeAnstehend, 0);
    }
    BahnWettkaempfe.Setzen(wettkaempfeVorher);
    BahnenAnzahl = bahnenVorher;
    EnginePortsSetzen(vorher);
}

TEST_F(SpieldatenFensterTest, SchliessenOhneKurznameBleibtOffen)
{
    TSpieldaten f(&db());
    f.EHeim->setText("A");
    ScriptedDialogs dialoge;
    // Only the home name has been typed. Without a short name nothing is stored, and the slot
    // keeps both its game and its changed flag.
    f.ChildBefehl(cbSpeichernSchliessen, 0);
    EXPECT_EQ(dialoge.letzte().zeile1, "Kurzname fehlt !");
    EXPECT_EQ(WettkDaten(1).Art, TWettkArt::Mannschaftsspiel);
    EXPECT_EQ(WettkDaten(1).Geaendert, 1);
    EXPECT_EQ(zahl(db(), "SELECT COUNT(*) FROM SPIEL"), 0);
}

TEST_F(SpieldatenFensterTest, ListeUebernehmenUndLoeschenDerSpieler)
{
    TSpieldaten f(&db());
    f.EKurzname->setText("Liga1");
    f.EHeim->setText("KSC");
    eintragen(f, 1, TSpielerFeld::Name, "Heim1");
    ScriptedDialogs dialoge;
    dialoge.antworten(mrJa);
    ASSERT_TRUE(f.SpielSpeichern());
    // Drops what the save left in the dialog script before the steps that follow.
    dialoge.leeren();

    int bestaetigt = 0;
    auto &dd = WettkampfDateiDialoge();
    // The hooks are one shared object, so the old one is kept and put back at the end of the test.
    const auto ladenVorher = dd.LadenBestaetigen;
    dd.LadenBestaetigen = [&](THinweisLaden &h) {
        ++bestaetigt;
        EXPECT_FALSE(h.CBEndstart->isEnabled());
        return true;
    };
    TDatenlisteErsatz l;
    l.tabelle = [] { return QStringLiteral("SPIEL"); };
    // Queries anew on each call, so the window gets the row as it is stored at that moment.
    l.gewaehlt = [this] { return spielZeile(db(), "Liga1"); };
    l.zeile = [this](int) { return spielZeile(db(), "Liga1"); };

    f.ChildBefehl(cbNeuerDatensatz, 0);   // changed flag clear after the save: no question
    ASSERT_EQ(WettkDaten(1).Kurzname, "");
    f.AnsichtZeigen(2);
    f.ChildBefehl(cbDatensatzLaden, 0);   // page 2: a game row is not taken over
    EXPECT_EQ(bestaetigt, 0);
    f.AnsichtZeigen(1);
    WettkDaten(1).Status = TWettkStatus::Gestartet;
    f.ChildBefehl(cbDatensatzLaden, 0);   // running: neither
    EXPECT_EQ(bestaetigt, 0);
    // Now both conditions hold, page 1 and a state that is not running, so the load asks once and
    // fills slot and widgets.
    WettkDaten(1).Status = TWettkStatus::Neu;
    f.ChildBefehl(cbDatensatzLaden, 0);
    EXPECT_EQ(bestaetigt, 1);
    EXPECT_EQ(WettkDaten(1).Kurzname, "Liga1");
    EXPECT_EQ(WettkDaten(1).Spieler[1].Name, "Heim1");
    EXPECT_EQ(f.EHeim->text(), "KSC");
    // Filling the edits from the loaded row must not count as a change by the user.
    EXPECT_EQ(WettkDaten(1).Geaendert, 0);

    // The list deletes the game: its players go with it.
    EXPECT_EQ(zahl(db(), "SELECT COUNT(*) FROM SPIELER WHERE WETTKNAME = 'Liga1'"), 20);
    // The command removes the player rows that belong to the game, so the count falls from 20 to
    // 0.
    f.ChildBefehl(cbDatensatzEntfernt, 0);
    EXPECT_EQ(zahl(db(), "SELECT COUNT(*) FROM SPIELER WHERE WETTKNAME = 'Liga1'"), 0);
    dd.LadenBestaetigen = ladenVorher;
}

TEST_F(SpieldatenFensterTest, LadenMitErgebnissenRechnetDiePunkteNeu)
{
    TSpieldaten f(&db());
    TWettkDef &w = WettkDaten(1);
    f.EKurzname->setText("Punkte");
    f.EHeim->setText("KSC");
    f.EGast->setText("SV");
    f.CSpieler->setCurrentIndex(2);   // six players a team
    f.CBPunktespiel->setChecked(true);
    w.SaetzeProWechsel = 4;
    // Pair 1 played its first set: home 150, guest 120.
    for (const auto &[nr, total, bahn] : {std::tuple{1, 150, 1}, std::tuple{11, 120, 2}}) {
        eintragen(f, nr, TSpielerFeld::Name, QStringLiteral("S%1").arg(nr));
        TErgebnisDef &e = w.Spieler[nr].AktiverBlock();
        e.Satz[1].VolleText.setText(QString::number(total));
        e.Satz[1].Bahn = static_cast<quint8>(bahn);
        e.VolleText.setText(QString::number(total));
    }
    // Captured by reference in the hook below: each case sets it before loading, and the hook
    // ticks the results box to match.
    bool mitErgebnissen = false;
    auto &dd = WettkampfDateiDialoge();
    const auto ladenVorher = dd.LadenBestaetigen;
    dd.LadenBestaetigen = [&](THinweisLaden &h) {
        h.CBErgebnisse->setChecked(mitErgebnissen);
        return true;
    };
    TDatenlisteErsatz l;
    l.tabelle = [] { return QStringLiteral("SPIEL"); };
    l.gewaehlt = [this] { return spielZeile(db(), "Punkte"); };
    // Only a points play loaded with its results has its points recomputed; 7 marks a
    // value left alone.
    struct Fall {
        bool punktespiel, mit, neu;
    };
    // One case for each condition: points play without results, both together, and results without
    // points play. Only the second recomputes.
    for (const Fall &c : {Fall{true, false, false}, Fall{true, true, true}, Fall{false, true, false}}) {
        f.CBPunktespiel->setChecked(c.punktespiel);
        ScriptedDialogs dialoge;
        dialoge.antworten(mrJa);
        // Saved before the marks are set, so the 7 exists only in memory and never in the stored
        // row.
        ASSERT_TRUE(f.SpielSpeichern());
        mitErgebnissen = c.mit;
        for (int nr : {1, 11})
            w.Spieler[nr].AktiverBlock().Satz[1].SaP = 7;
        // The teams are reached through pointers, so they are checked before the next line writes
        // through them.
        ASSERT_TRUE(w.Heim() && w.Gast());
        w.Heim()->TaP = w.Gast()->TaP = 7;
        f.ChildBefehl(cbDatensatzLaden, 0);
        ASSERT_EQ(w.Kurzname, "Punkte");
        ASSERT_EQ(w.Satzpunkte, c.punktespiel);
        const TErgebnisDef &h = w.Spieler[1].AktiverBlock();
        const TErgebnisDef &g = w.Spieler[11].AktiverBlock();
        // Without the results box the set comes back empty, with it as 150.
        EXPECT_EQ(h.Satz[1].Total, c.mit ? 150 : 0) << c.punktespiel << c.mit;
        if (c.neu) {
            EXPECT_EQ(h.Satz[1].SaP, 1.0f);   // the set went to home, 150 against 120
            EXPECT_EQ(g.Satz[1].SaP, 0.0f);
            // Only the sum is checked: the two table points of a match may be split in any way
            // between the teams.
            EXPECT_EQ(w.Heim()->TaP + w.Gast()->TaP, 2.0f);   // the table points of one match
        } else {
            // (a result list loaded brings its stored set points)
            if (!c.mit) {
                EXPECT_EQ(h.Satz[1].SaP, 7.0f);
            }
            EXPECT_EQ(w.Heim()->TaP, 7.0f) << c.punktespiel << c.mit;
            EXPECT_EQ(w.Gast()->TaP, 7.0f) << c.punktespiel << c.mit;
        }
        EXPECT_EQ(w.Geaendert, 0);
    }
    dd.LadenBestaetigen = ladenVorher;
}

TEST_F(SpieldatenFensterTest, WettkampfdateiSpeichernFragtVorDemUeberschreiben)
{
    QTemporaryDir ordner;
    TSpieldaten f(&db());
    f.EKurzname->setText("Liga1");
    auto &dd = WettkampfDateiDialoge();
    const auto vorher = dd.SpeichernWaehlen;
    QString titel, vorschlag;
    // Answers in place of the file dialog and keeps the title and the suggested name it was given.
    // The path has no extension; the save adds .wkf to it.
    dd.SpeichernWaehlen = [&](const QString &t, const QString &, const QString &, const QString &v) {
        titel = t;
        vorschlag = v;
        return ordner.filePath("liga");
    };
    ScriptedDialogs dialoge;
    EXPECT_TRUE(f.DateiSpeichernClick());
    EXPECT_EQ(titel, "Spiel speichern");
    EXPECT_EQ(vorschlag, "Liga1.wkf");
    const QString datei = ordner.filePath("liga.wkf");
    ASSERT_TRUE(QFile::exists(datei));
    const qint64 groesse = QFileInfo(datei).size();
    // Cutting the file to one byte marks it: after No it must still be one byte long, after Yes it
    // must have its full size again.
    QFile(datei).resize(1);
    dialoge.antworten(mrNein);
    EXPECT_FALSE(f.DateiSpeichernClick());      // no: the file stays as it is
    EXPECT_EQ(dialoge.letzte().zeile1, "Datei überschreiben ?");
    EXPECT_EQ(QFileInfo(datei).size(), 1);
    dialoge.antworten(mrJa);
    EXPECT_TRUE(f.DateiSpeichernClick());
    EXPECT_EQ(QFileInfo(datei).size(), groesse);
    dd.SpeichernWaehlen = vorher;
}

// A preset store in memory that knows just "120 Wurf"; any other name finds no preset and no lane
// ranges.
class TVorwahlen : public TWurfvorwahlRepository {
public:
    bool WurfvorwahlTabelleVorhanden() override { return true; }
    bool BahnvorwahlTabelleVorhanden() override { return true; }
    std::optional<TWurfvorwahlZeile> Suchen(const QString &name) override
    {
        if (name != "120 Wurf")
            return std::nullopt;
        TWurfvorwahlZeile z;
        z.Bezeichnung = name;
        z.Wurf1 = 30;
        return z;
    }
    QStringList Namen() override { return {"120 Wurf"}; }
    QStringList Bahnliste(const QString &name) override
    {
        // "Bahn 3 bis 6" comes first on purpose of the checks: falling back to the first range is
        // then distinct from keeping the stored "Bahn 1 und 2".
        return name == "120 Wurf" ? QStringList{"Bahn 3 bis 6", "Bahn 1 und 2"} : QStringList{};
    }
    bool BahnlisteErsetzen(const QString &, const QStringList &, QString *) override { return true; }
};

TEST_F(SpieldatenFensterTest, WurfvorwahlFuelltDieBahnbereiche)
{
    TVorwahlen vorwahlen;
    TEnginePorts ports{};
    ports.wurfvorwahl = &vorwahlen;
    const TEnginePorts vorher = EnginePortsSetzen(ports);
    {
        TWettkDef &w = WettkDaten(1);
        w.Bahnen = "Bahn 1 und 2";
        TSpieldaten f(&db());
        ScriptedDialogs dialoge;
        // A combo box reports only a change of its index, so it is set to none first; otherwise
        // choosing the entry already shown would do nothing.
        f.CWurf->setCurrentIndex(-1);
        f.CWurf->setCurrentText("120 Wurf");            // the stored range is offered: kept
        EXPECT_EQ(w.Wurfvorwahl, "120 Wurf");
        EXPECT_EQ(f.CBahnen->count(), 2);
        EXPECT_EQ(w.Bahnen, "Bahn 1 und 2");
        EXPECT_EQ(w.ErsteBahnPlan, 1);
        EXPECT_EQ(w.LetzteBahnPlan, 2);
        // Picking a range updates both the text and the planned lanes: "Bahn 3 bis 6" makes 6 the
        // last one.
        f.CBahnen->setCurrentIndex(0);
        EXPECT_EQ(w.Bahnen, "Bahn 3 bis 6");
        EXPECT_EQ(w.LetzteBahnPlan, 6);

        w.Bahnen = "Bahn 9 bis 12";                    // not offered: the first range
        f.CWurf->setCurrentIndex(-1);
        f.CWurf->setCurrentIndex(0);
        EXPECT_EQ(w.Bahnen, "Bahn 3 bis 6");
        // Neither keeping the range nor falling back to the first one may ask or report anything.
        EXPECT_EQ(dialoge.anfragen().size(), 0u);

        f.CWurf->addItem("Gibt es nicht");
        f.CWurf->setCurrentText("Gibt es nicht");
        EXPECT_EQ(dialoge.letzte().zeile1, "Keine Wurfvorwahl vorhanden !");
        EXPECT_EQ(f.CBahnen->count(), 0);               // refilled all the same
    }
    EnginePortsSetzen(vorher);
}

TEST_F(SpieldatenFensterTest, DrucktextUndSchiedsrichterliste)
{
    TSpieldaten f(&db());
    // The print text holds two lines; the third is dropped from the widget too, not just from the
    // slot.
    f.MemoText->setPlainText("Zeile 1\nZeile 2\nZeile 3");
    EXPECT_EQ(f.MemoText->toPlainText(), "Zeile 1\nZeile 2");
    EXPECT_EQ(WettkDaten(1).Text2.text(), "Zeile 2");

    int gezeigt = 0;
    // Runs in place of the modal loop, with the dialog already built, and its return value serves
    // as the dialog result.
    ModalAusfuehrenSetzen([&](QDialog *dlg) {
        ++gezeigt;
        auto *d = dynamic_cast<TSchiedsrichter *>(dlg);
        EXPECT_NE(d, nullptr);
        // An ASSERT cannot be used here because it returns without a value and this lambda returns
        // an int, hence the explicit way out.
        if (!d)
            return 0;
        EXPECT_FALSE(d->BtnUebernehmen->isHidden());
        d->NeuClick();
        d->Felder[0]->setText("7");
        d->Felder[2]->setText("Eva");
        d->Felder[3]->setText("Roth");
        d->Felder[7]->setText("BKV");
        // Stores the new referee. The list is read again and the row selected before taking over,
        // since that step works on the selected row.
        d->OkClick();
        d->ListeLaden();
        d->Liste->setCurrentIndex(d->Liste->model()->index(0, 0));
        d->UebernehmenClick();
        return 1;
    });
    f.MSchiedsrichter->trigger();
    // Removes the replacement before the checks, as it refers to local variables of this test.
    ModalAusfuehrenSetzen(nullptr);
    EXPECT_EQ(gezeigt, 1);
    EXPECT_EQ(f.ESchiedsrName->text(), "Eva Roth");
    EXPECT_EQ(WettkDaten(1).Schiedsrichter.VornameName, "Eva Roth");
    EXPECT_EQ(WettkDaten(1).Schiedsrichter.Landesverband, "BKV");
}

TEST_F(SpieldatenFensterTest, KurznameVorschlagUndListenfilter)
{
    TSpieldaten f(&db());
    f.EHeim->setText("A");
    f.EGast->setText("B");
    ScriptedDialogs dialoge;
    // With A-B and A-B1 both stored, the next free suggestion for the teams A and B is A-B2.
    for (const char *name : {"A-B", "A-B1"}) {
        f.EKurzname->setText(name);
        dialoge.antworten(mrJa);
        ASSERT_TRUE(f.SpielSpeichern());
    }
    EXPECT_EQ(f.KurznameVorschlagen(), "A-B2");
    // The suggestion is also entered in the slot, which is why the filter below contains it.
    EXPECT_EQ(WettkDaten(1).Kurzname, "A-B2");

    f.CKlasse->setCurrentText("Kreisliga");
    // Covers two conversions in one value: the quote is doubled for the SQL text and the star
    // becomes the wildcard %.
    f.EGast->setText("O'Brien*");
    EXPECT_EQ(f.ListeFiltern(), "(KURZNAME LIKE 'A-B2') and (KLASSE LIKE 'Kreisliga') and (HEIM LIKE 'A') and "
                                "(GAST LIKE 'O''Brien%')");
}

// Keeps each message with its lane number, in sending order, instead of passing it to a bus.
class TBusProtokoll : public TBahnbusFehlt {
public:
    void BahnSenden(int bahn, const QByteArray &n) override { gesendet.emplace_back(bahn, n); }
    std::vector<std::pair<int, QByteArray>> gesendet;
};

TEST_F(SpieldatenFensterTest, SpielerinfoGehtAnDieBahnDesSpielers)
{
    QTemporaryDir ordner;
    const QString ordnerVorher = Datenordner;
    // The player info is written to the data folder, so a temporary one takes its place for this
    // test.
    Datenordner = ordner.path();
    TBusProtokoll bus;
    TEnginePorts ports{};
    ports.bahnbus = &bus;
    const TEnginePorts vorher = EnginePortsSetzen(ports);
    {
        TSpielerDef &s = WettkDaten(1).Spieler[2];
        s.Vorname = "Eva";
        s.Name = "Roth";
        s.Bahn = 3;
        TSpieldaten f(&db());
        // Entering row 2 makes that player the one the menu command refers to.
        f.Mannschaftsseite->ESpielerEnter(2);
        QString titel;
        ModalAusfuehrenSetzen([&](QDialog *d) {
            titel = d->windowTitle();
            d->findChild<QTextEdit *>()->setPlainText("Gut 1234\n\nx");
            return 1;
        });
        f.MSpielerinfo->trigger();              // not in play: stored, not sent
        EXPECT_EQ(titel, "Spielerinfo am Ergebnisdrucker für Spieler Eva Roth");
        EXPECT_TRUE(bus.gesendet.empty());
        // The stored text keeps the blank line, while nothing is sent for it below.
        EXPECT_EQ(SpielerinfoLaden(), (QStringList{"Gut 1234", "", "x"}));
        s.Eingewechselt = 1;
        f.MSpielerinfo->trigger();
        ModalAusfuehrenSetzen(nullptr);
        // The second byte is the number of characters that follow, six at most: "Gut 1234" has
        // eight and is split into 6 and 2. The literals are written in two parts because a hex
        // escape would otherwise take in following digits, as with "34".
        const std::vector<std::pair<int, QByteArray>> erwartet{
            {3, QByteArray("\x06\x06" "Gut 12")}, {3, QByteArray("\x06\x02" "34")}, {3, QByteArray("\x06\x01" "x")}};
        EXPECT_EQ(bus.gesendet, erwartet);
    }
    EnginePortsSetzen(vorher);
    Datenordner = ordnerVorher;
}

TEST(Gebdatum, MusterSonstUmgewandeltSonstHeute)
{
    // Today is passed in, so the fallback gives the same text on whatever day the test runs.
    const QDate heute(2026, 12, 19);
    const std::pair<const char *, const char *> faelle[] = {
        {"1.2.85", "1.2.85"},              // the pattern keeps what was typed
        {"31.12.1985", "31.12.1985"},
        {"30.01.2001", "30.01.2001"},
        {"32.1.85", "19.12.2026"},        // neither pattern nor date
        {"1.13.1985", "19.12.2026"},
        {"1985-03-04", "04.03.1985"},     // no pattern, but a date
        {"abc", "19.12.2026"},
    };
    for (const auto &[ein, aus] : faelle)
        EXPECT_EQ(GebdatumAusEingabe(ein, heute), aus) << ein;
}

TEST_F(SpieldatenFensterTest, SpielerzeileSetztGebdatumUndAnzeigenamen)
{
    TSpieldaten f(&db());
    eintragen(f, 2, TSpielerFeld::Name, "Roth");
    eintragen(f, 2, TSpielerFeld::Vorname, "Eva");
    QLineEdit *geb = f.Mannschaftsseite->Feld(2, TSpielerFeld::Gebdatum);
    eintragen(f, 2, TSpielerFeld::Gebdatum, "1.13.1985");
    // Return finishes the edit. Month 13 fits neither the pattern nor a date, so the field falls
    // back to today.
    QTest::keyClick(geb, Qt::Key_Return);   // the typed date is checked when it is finished
    const TSpielerDef &s = WettkDaten(1).Spieler[2];
    EXPECT_FALSE(s.Spielername.text().isEmpty());
    EXPECT_TRUE(s.Spielername.text().contains("Roth"));
    EXPECT_EQ(s.Gebdatum, Uhr::heute().toString("dd.MM.yyyy"));
    EXPECT_EQ(geb->text(), s.Gebdatum);   // the row shows what is kept
}

TEST(SpielTitel, HeimGastOderSlotnummer)
{
    const auto wSpeicher = std::make_unique<TWettkDef>();
    TWettkDef &w = *wSpeicher;
    w.Mannschaftsliste[1] = 1;
    w.Mannschaftsliste[2] = 2;
    // The slot number is used only while the team names and the short name are all empty. A short
    // name alone already gives the form with the dash, here with both sides blank.
    EXPECT_EQ(SpielTitel(w, 3), "Spiel 3");
    w.Mannschaften[1].Name = "A";
    EXPECT_EQ(SpielTitel(w, 3), "A - ");
    w.Mannschaften[1].Name.clear();
    w.Kurzname = "K";
    EXPECT_EQ(SpielTitel(w, 3), " - ");
    TSpielleiterDef s;
    // Called on the class, so no window is needed; a game leader without names gives an empty text
    // instead of the bare phrase.
    EXPECT_EQ(TSpieldaten::SpielleiterText(s), "");
    s.Vorname = "Eva";
    s.Name = "Roth";
    EXPECT_EQ(TSpieldaten::SpielleiterText(s), "Spielleiter ist Eva Roth");
}

} // namespace

TEST_F(SpieldatenFensterTest, InfoblockOeffnetMittigAufDemBildschirm)
{
    TSpieldaten f(&db());
    QRect lage;
    int gezeigt = 0;
    ModalAusfuehrenSetzen([&](QDialog *d) {
        if (dynamic_cast<TInfoblock *>(d)) {
            ++gezeigt;
            // Taken while the dialog still exists; only its position and size are needed
            // afterwards.
            lage = QRect(d->pos(), d->size());
        }
        return 0;
    });
    f.BtnInfoblock->click();
    ModalAusfuehrenSetzen({});
    // Stops here if the dialog was never seen, as the rectangle would still be empty and its
    // centre meaningless.
    ASSERT_EQ(gezeigt, 1);
    const QPoint mitte = QGuiApplication::primaryScreen()->availableGeometry().center();
    // Centres are whole pixels, so even sizes round. The sum of both offsets may be 2, for example
    // one pixel on each axis.
    EXPECT_LE((lage.center() - mitte).manhattanLength(), 2) << lage.x() << "," << lage.y();
}

TEST_F(SpieldatenFensterTest, GespeichertesSpielErscheintInDerLeerenListe)
{
    TSpieldaten f(&db());
    f.EKurzname->setText("Liga1");
    f.EHeim->setText("KSC");
    TDatenlisteErsatz l;
    QString tabelle;
    QStringList positioniert;
    int gelesen = 0;
    l.tabelle = [&] { return tabelle; };
    l.zeigen = [&](const TDatenlistenInhalt &i) { tabelle = i.Tabelle; };
    l.positionieren = [&](const QString &feld, const QString &wert) {
        positioniert << feld + QLatin1Char('=') + wert;
        return true;
    };
    l.aktualisieren = [&] { ++gelesen; };
    ScriptedDialogs dialoge;
    dialoge.antworten(mrJa);
    ASSERT_TRUE(f.SpielSpeichern());
    EXPECT_EQ(tabelle, QStringLiteral("SPIEL"));
    // The first save shows the table and moves to the new row by its short name.
    EXPECT_EQ(positioniert, QStringList{QStringLiteral("KURZNAME=Liga1")});
    dialoge.antworten(mrJa);           // "Überschreiben ?"
    ASSERT_TRUE(f.SpielSpeichern());   // shown already: read again
    // One refresh in all: the first save fills the list by showing the table, and only the second
    // one reads it again.
    EXPECT_EQ(gelesen, 1);
}
