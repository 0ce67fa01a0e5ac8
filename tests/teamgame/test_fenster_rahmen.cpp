// The team game window with the main window around it: status fields, slot captions, the
// header's player count, lane coordination and points play, the services of other parts, the
// list filter, the team fields and the commands on the club's team and address lists.
#include "competitions/common/datenlistebindung.h"
#include "support/competitions/datenliste_ersatz.h"
#include "engine/ports.h"
#include "competitions/teamgame/mannschaftsseite.h"
#include "competitions/teamgame/spielallgemein.h"
#include "competitions/teamgame/spieldatenfenster.h"
#include "competitions/teamgame/spielmannschaft.h"
#include "engine/slots/vorgaben.h"
#include "engine/windows/kleinedialoge.h"
#include "engine/windows/kopfanzeige.h"
#include "engine/windows/starterzeilen.h"
#include "foundation/state.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/uiumgebung.h"
#include "data/settings/einstellungen.h"
#include "kartenhilfe.h"
#include "lanes/cards/chipkarte.h"
#include "foundation_ui/kindrahmen.h"
#include "support/db/tempdatenbank.h"
#include "support/scripted_dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QEnterEvent>
#include <QGroupBox>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTest>
#include <memory>

namespace {

// The main window as the child window sees it: records what it is told.
class TAufzeichnenderRahmen : public TTestRahmen {
public:
    // Each call overwrites the last text, an empty one included, so the tests read the current
    // state of both status fields and not a history of calls.
    QString Status1, Status2, Zentrale, Menue;
    void StatusTextSetzen(const QString &text) override { Status1 = text; }
    // Points into the child window's menus without owning them. Of the five menus handed over only
    // the edit menu is kept, and the pointer stays null until a window hooks its menus in.
    QMenu *Bearbeiten = nullptr;
    void MenuesEinhaengen(QMenu *, QMenu *, QMenu *, QMenu *bearbeiten, QMenu *) override { Bearbeiten = bearbeiten; }
    void ZustandstextSetzen(const QString &text) override { Status2 = text; }
    void SlotBeschriftungSetzen(int slot, const QString &zentrale, const QString &menue) override
    {
        EXPECT_EQ(slot, 1);
        // An empty text leaves the recorded caption as it was. A call that carries only one of the
        // two captions therefore does not wipe the other, and both can be checked after any later
        // call.
        if (!zentrale.isEmpty())
            Zentrale = zentrale;
        if (!menue.isEmpty())
            Menue = menue;
    }
};

// The fixture puts a new team game into slot 1, makes it the current competition and registers the
// recording frame. TearDown undoes this in global state, since slots, frame, modal hook and
// current number outlive a single test.
class FensterRahmenTest : public DatenbankTest {
protected:
    void SetUp() override
    {
        DatenbankTest::SetUp();
        FensterZustandZuruecksetzen();
        // Slot 1 holds a new team game with its home and guest team.
        Zuruecksetzen(WettkDaten(1));
        w().Art = TWettkArt::Mannschaftsspiel;
        // The list gives the index of each team's data, so team 1 uses entry 1 and team 2 entry 2.
        // The tests read the names back through SpielMannschaft, which takes the team number.
        for (int team : {1, 2})
            w().Mannschaftsliste[team] = team;
        AktWettkNr = 1;
        // The frame is a member of the fixture and must be registered before a test builds its
        // window, which reports captions and status to it.
        KindRahmenSetzen(&rahmen);
    }
    void TearDown() override
    {
        // The registered pointer is withdrawn while the member still exists. Left in place it
        // would dangle as soon as the fixture object is destroyed.
        KindRahmenSetzen(nullptr);
        FensterZustandZuruecksetzen();
        // The modal hook set by a test captures that test's local variables by reference, so it
        // must not survive into the next test.
        ModalAusfuehrenSetzen(nullptr);
        AktWettkNr = 0;
        Zuruecksetzen(WettkDaten(1));
        DatenbankTest::TearDown();
    }
    static TWettkDef &w() { return WettkDaten(1); }
    // Looks a team up by name through a bound value and returns the first hit as a record of its
    // own, which stays valid after the local query is gone. A failed query and a name without a
    // row both give an empty record.
    QSqlRecord mannschaftZeile(const QString &name)
    {
        QSqlQuery q(db().DBClubdaten.Db());
        q.prepare("SELECT * FROM MANNSCHAFT WHERE NAME = :n");
        q.bindValue(":n", name);
        return q.exec() && q.next() ? q.record() : QSqlRecord();
    }
    // Runs a counting query and returns its first value. A query that fails gives -1, so broken
    // SQL cannot pass for a count of 0.
    int anzahl(const QString &sql)
    {
        QSqlQuery q(db().DBClubdaten.Db());
        return q.exec(sql) && q.next() ? q.value(0).toInt() : -1;
    }
    TAufzeichnenderRahmen rahmen;
};

// Follows one name change through the window: header field, team page field, slot, title labels
// and frame captions have to agree, whichever of the two name fields was set.
TEST_F(FensterRahmenTest, StatusfelderUndSlotBeschriftungenFolgenDemSpiel)
{
    {
        // The inner block ends the window's life before the last check, which expects the header
        // view registered by the constructor to be gone again.
        TSpieldaten f(&db());
        EXPECT_NE(KopfAnsichten().spiel, nullptr);
        f.EHeim->setText("KSC");
        EXPECT_EQ(rahmen.Zentrale, "KSC - ");   // no short name yet: the title
        EXPECT_EQ(rahmen.Menue, "KSC - ");
        EXPECT_EQ(rahmen.Status1, "KSC - ");
        EXPECT_EQ(f.EHeimMannschBez->text(), "KSC");
        // The team page's name field names the guest team as well.
        f.EGastMannschBez->setText("SV");
        EXPECT_EQ(SpielMannschaft(w(), 2).Name, "SV");
        EXPECT_EQ(f.EGast->text(), "SV");
        EXPECT_EQ(f.LSpielBez->text(), "KSC - SV");
        EXPECT_EQ(f.LMannschaftBez->text(), "KSC - SV");
        // From here the two captions part: the control centre shows the short name, while the menu
        // goes on showing the title built from both team names.
        f.EKurzname->setText("Liga1");
        EXPECT_EQ(rahmen.Zentrale, "Liga1");
        f.EGast->setText("SV 2");
        EXPECT_EQ(rahmen.Zentrale, "Liga1");   // the short name keeps the control centre's caption
        EXPECT_EQ(rahmen.Menue, "KSC - SV 2");
        EXPECT_EQ(f.EGastMannschBez->text(), "SV 2");

        // Writing the slot directly tells the window nothing, so the refresh has to be called
        // before the frame can show the new state.
        w().Status = TWettkStatus::Gestartet;
        f.StatusAktualisieren();
        EXPECT_EQ(rahmen.Status2, "gestartet");
        EXPECT_EQ(rahmen.Status1, "KSC - SV 2");
        // The title is longer than the status field takes: 60 characters go into the slot and
        // exactly 50 arrive at the frame. The new state is shown as an empty text, which must
        // replace "gestartet".
        w().Bezeichnung = QString(60, 'x');
        w().Status = TWettkStatus::Neu;
        SpieldatenStatusAnzeigen();   // the engine's refresh reaches the open window
        EXPECT_EQ(rahmen.Status1, QString(50, 'x'));
        EXPECT_EQ(rahmen.Status2, "");
    }
    EXPECT_EQ(KopfAnsichten().spiel, nullptr);
}

TEST_F(FensterRahmenTest, SpielerzahlBahnwahlUndPunktespiel)
{
    TSpieldaten f(&db());
    EXPECT_EQ(f.CSpieler->itemText(0), "4 Spieler");
    // The box starts at four players, so the index plus four is the team size: index 1 stores 5 in
    // the slot and index 2 stores 6.
    f.CSpieler->setCurrentIndex(1);
    EXPECT_EQ(w().SpielerJeMannschaft, 5);
    // Asks for isHidden and not isVisible, because the window is never shown here and a child of
    // an unshown window counts as not visible even when nobody has hidden it. Rows 11 to 20 belong
    // to the guest, so row 16 is the guest's sixth player and disappears together with row 6.
    const auto versteckt = [&f](int zeile) { return f.Mannschaftsseite->Feld(zeile, TSpielerFeld::Name)->isHidden(); };
    EXPECT_FALSE(versteckt(5));
    EXPECT_TRUE(versteckt(6));
    EXPECT_TRUE(versteckt(16));
    EXPECT_FALSE(versteckt(17));   // substitutes stay
    // The entries of the lane box are compared with what the engine lists for the slot as it
    // stands now, with five players, so the test carries no second copy of the texts.
    QStringList eintraege;
    for (int i = 0; i < f.CBahnwahl->count(); ++i)
        eintraege << f.CBahnwahl->itemText(i);
    EXPECT_EQ(eintraege, BahnkoordinationEintraege(w()).eintraege);
    f.CSpieler->setCurrentIndex(2);
    EXPECT_EQ(w().SpielerJeMannschaft, 6);
    EXPECT_FALSE(versteckt(6));

    // Stands in for the team displays and counts the refreshes. The base class supplies the
    // remaining methods of the port.
    struct TAnzeigen : TAnzeigeFehlt {
        int anzahl = 0;
        void MannschaftsanzeigenAktualisieren(int slot) override
        {
            EXPECT_EQ(slot, 1);
            ++anzahl;
        }
    } anzeigePort;
    TEnginePorts ports = EnginePorts();
    ports.anzeige = &anzeigePort;
    const TEnginePorts vorher = EnginePortsSetzen(ports);
    const int &anzeigen = anzeigePort.anzahl;
    // One tick sets three flags of the slot together but refreshes the displays once. Clearing it
    // later takes all three flags back.
    f.CBPunktespiel->setChecked(true);
    EXPECT_TRUE(w().Satzpunkte && w().Punkteanzeige && w().Satzergebnis);
    EXPECT_EQ(anzeigen, 1);
    // Redisplaying the header changes neither the flags nor the changed flag.
    w().Geaendert = 0;
    f.AnsichtZeigen(1);
    EXPECT_EQ(anzeigen, 1);
    EXPECT_EQ(w().Geaendert, 0);
    EXPECT_TRUE(w().Satzpunkte);
    EXPECT_TRUE(f.CBPunktespiel->isChecked());
    f.CBPunktespiel->setChecked(false);
    EXPECT_FALSE(w().Satzpunkte || w().Punkteanzeige || w().Satzergebnis);
    EnginePortsSetzen(vorher);
}

TEST_F(FensterRahmenTest, FehlendeDiensteMeldenSichDeutsch)
{
    EXPECT_FALSE(TSpieldaten(&db()).MImportLigaweb->isVisible());
    // The flag is on only while the window is being constructed. The entry is still visible after
    // the flag has been switched off again, so its visibility is settled in the constructor and
    // not asked for later.
    LigawebVerwenden = true;
    TSpieldaten f(&db());
    LigawebVerwenden = false;
    EXPECT_TRUE(f.MImportLigaweb->isVisible());
    // The selected row is what the player data service receives further down, where the log shows
    // "spielerdaten 3".
    f.ZeileWaehlen(3);
    const std::pair<QAction *, const char *> faelle[] = {
        {f.MWettkExport, "Wettkampf exportieren"}, {f.MSpielerdaten, "Spielerdaten"},
        {f.MSpielerDatenbank, "Spieler in Datenbank"}, {f.MWettkoptionen, "Wettkampfoptionen"},
        {f.MFiltern, "Filterdialog"}, {f.MMannschaften, "Mannschaften"}, {f.MImportLigaweb, "Import Ligaverwaltung"},
    };
    for (const auto &[eintrag, name] : faelle) {
        // A new script for each entry starts its list of requests empty, so a count of one proves
        // that this very entry reported, and reported once.
        ScriptedDialogs dialoge;
        eintrag->trigger();
        // This must be an ASSERT: with no request recorded there would be no last one for the next
        // line to read.
        ASSERT_EQ(dialoge.anfragen().size(), 1u) << name;
        EXPECT_EQ(dialoge.letzte().zeile1, QString::fromUtf8(name) + ": in dieser Version nicht verfügbar");
    }
    {
        // the spreadsheet import without its workbook port
        ScriptedDialogs dialoge;
        f.MImportExcel->trigger();
        ASSERT_EQ(dialoge.anfragen().size(), 1u);
        EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Der Import aus Excel"));
    }

    // One object implements all four services and writes into one log, so the order of calls
    // across the services can be checked in a single comparison.
    struct TDienste : IWettkampfExport, ISpielerdatenFormular, ISpielerSpeichern, ILigawebImport {
        QStringList gerufen;
        void Exportieren() override { gerufen << "export"; }
        bool Zeigen(int zeile) override
        {
            gerufen << QStringLiteral("spielerdaten %1").arg(zeile);
            return true;
        }
        // Opening from a drop-down is logged like the normal call, so the log does not tell the
        // two ways apart.
        bool Aufklappen(int zeile, QWidget *) override { return Zeigen(zeile); }
        void Speichern(int slot) override { gerufen << QStringLiteral("datenbank %1").arg(slot); }
        bool Importieren() override
        {
            gerufen << "liga";
            return true;
        }
    } d;
    // The replacements are declared after the object they point to. Locals are destroyed in
    // reverse order, so the replacements go first and never outlast the services.
    TPortErsatz<decltype(WettkampfExport), IWettkampfExport> export_(WettkampfExport, &d);
    TPortErsatz<decltype(SpielerdatenFormular), ISpielerdatenFormular> formular(SpielerdatenFormular, &d);
    TPortErsatz<decltype(SpielerSpeichern), ISpielerSpeichern> speichern(SpielerSpeichern, &d);
    TPortErsatz<decltype(LigawebImport), ILigawebImport> liga(LigawebImport, &d);
    const QStringList &gerufen = d.gerufen;
    ScriptedDialogs dialoge;
    for (QAction *a : {f.MWettkExport, f.MSpielerdaten, f.MSpielerDatenbank, f.MImportLigaweb})
        a->trigger();
    EXPECT_EQ(gerufen, (QStringList{"export", "spielerdaten 3", "datenbank 1", "liga"}));
    // With the services in place none of the four entries may fall back to the message seen above.
    EXPECT_TRUE(dialoge.anfragen().empty());
}

// Checks three cases of one menu entry: no print service gives a single two-line message, a
// service receives the slot number, and a slot that holds another kind of competition gives
// neither call nor message.
TEST_F(FensterRahmenTest, AlleWurflistenDruckenGehtAnDenDruck)
{
    TSpieldaten f(&db());
    {
        ScriptedDialogs dialoge;
        f.MAlleWurflisten->trigger();
        ASSERT_EQ(dialoge.anfragen().size(), 1u);
        EXPECT_EQ(dialoge.letzte().zeile1, "alle Wurflisten drucken");
        EXPECT_EQ(dialoge.letzte().zeile2, "ist in dieser Version nicht verfügbar !");
    }
    struct TDruck : IAlleWurflisten {
        QList<int> gerufen;
        void Drucken(int slot) override { gerufen << slot; }
    } druck;
    TPortErsatz<decltype(AlleWurflisten), IAlleWurflisten> ersatz(AlleWurflisten, &druck);
    ScriptedDialogs dialoge;
    f.MAlleWurflisten->trigger();
    w().Art = TWettkArt::Einzelwettbewerb;   // no team game current: nothing
    f.MAlleWurflisten->trigger();
    // Two triggers but one entry: the second came after the slot had been turned into an
    // individual competition and was dropped without a message.
    EXPECT_EQ(druck.gerufen, QList<int>{1});
    EXPECT_TRUE(dialoge.anfragen().empty());
}

TEST_F(FensterRahmenTest, ListenfilterUmschaltenSetztDenFilterDerListe)
{
    TSpieldaten f(&db());
    QStringList filter;
    TDatenlisteErsatz liste;
    // Records the text when the filter is switched on and "aus" when it is switched off, so one
    // list shows both the condition built and the order of the calls.
    liste.filterSetzen = [&](const QString &text, bool an) {
        filter << (an ? text : QStringLiteral("aus"));
    };
    // The header fields serve as the search mask. The star typed by the user becomes the SQL
    // wildcard, so "K*" in the home field arrives at the list as (HEIM LIKE 'K%').
    f.EHeim->setText("K*");
    ASSERT_EQ(w().Geaendert, 1);
    f.FilterAnwenden->trigger();
    EXPECT_FALSE(f.FilterAnwenden->isVisible());
    EXPECT_EQ(f.EFilter->toolTip(), "Filter aufheben");
    // Typing the pattern had marked the slot as changed. Applying the filter clears that mark, as
    // the input was a search and not an edit of the game.
    EXPECT_EQ(w().Geaendert, 0);
    f.FilterLoeschen->trigger();
    EXPECT_TRUE(f.FilterAnwenden->isVisible());
    EXPECT_EQ(filter, (QStringList{"(HEIM LIKE 'K%')", "aus"}));
}

// Walks through saving and loading with the club lists. Two things decide what a command does: the
// table the main list currently shows and the team whose field was clicked last.
TEST_F(FensterRahmenTest, MannschaftsfelderWaehlenDieMannschaftUndDieListeLaedtSie)
{
    TSpieldaten f(&db());
    f.show();
    f.EHeim->setText("KSC");
    f.EHeimMannschaftsf->setText("Otto");
    QTest::mouseClick(f.EHeimVereinsnr, Qt::LeftButton);
    ASSERT_EQ(f.AktMannschaft(), 1);

    // Code 7 onto the team list: the form decides between game and team.
    TDatenlisteErsatz l;
    QString tabelle = QStringLiteral("MANNSCHAFT");
    l.tabelle = [&] { return tabelle; };
    int formulare = 0;
    bool spiel = false;
    // Replaces running a modal dialog: the function gets the dialog, presses the choice on it and
    // returns the result. Another kind of dialog is a failure and returns 0, so the test goes on
    // instead of reading a null pointer.
    ModalAusfuehrenSetzen([&](QDialog *d) {
        auto *h = dynamic_cast<THinweisSpeichern *>(d);
        EXPECT_NE(h, nullptr);
        if (!h)
            return 0;
        ++formulare;
        if (spiel) {
            h->SpielWaehlen();
        } else {
            h->MannschaftWaehlen();
            h->EKurzname->setText("Team1");
        }
        // The first two forms are accepted and the third is cancelled. The counter was raised
        // before this line, so the value 3 means the third save command.
        return formulare == 3 ? 0 : 1;
    });
    f.ChildBefehl(cbDatensatzSpeichern, 0);
    EXPECT_EQ(anzahl("SELECT COUNT(*) FROM MANNSCHAFT WHERE NAME = 'KSC'"), 1);
    spiel = true;
    f.EKurzname->setText("Liga1");
    ScriptedDialogs dialoge;
    // The answer is queued before the command, because the question comes up inside it and has to
    // find its reply waiting.
    dialoge.antworten(mrJa);   // "Wettkampf in die Datenbank speichern !"
    f.ChildBefehl(cbDatensatzSpeichern, 0);
    EXPECT_EQ(anzahl("SELECT COUNT(*) FROM SPIEL WHERE KURZNAME = 'Liga1'"), 1);
    f.ChildBefehl(cbDatensatzSpeichern, 0);   // cancelled form: nothing
    EXPECT_EQ(formulare, 3);
    // The one queued yes was used up by saving the game, so no answer may be left over at this
    // point.
    EXPECT_EQ(dialoge.offeneAntworten(), 0);

    // Code 4 from the team list: the guest only asks yes/no, the home team yes/no/cancel.
    l.gewaehlt = [this] { return mannschaftZeile(QStringLiteral("KSC")); };
    // The home fields are emptied first. Otherwise "KSC" would already stand there and the later
    // checks could not tell a loaded team from the typed one.
    f.EHeim->setText(QString());
    f.EHeimMannschaftsf->setText(QString());
    QTest::mouseClick(f.EGastVereinsnr, Qt::LeftButton);
    ASSERT_EQ(f.AktMannschaft(), 2);
    // Drops the requests of the saving part, so what is read as the last request below belongs to
    // loading.
    dialoge.leeren();
    dialoge.antworten(mrJa);
    f.ChildBefehl(cbDatensatzLaden, 0);
    EXPECT_EQ(dialoge.letzte().art, DialogAnfrage::FrageJaNein);
    EXPECT_EQ(dialoge.letzte().zeile1, "Mannschaft laden ?");
    EXPECT_EQ(SpielMannschaft(w(), 2).Name, "KSC");
    EXPECT_EQ(f.EGast->text(), "KSC");
    // A click on the home name in the header selects team 1 just as a click on a field of the team
    // page does.
    QTest::mouseClick(f.EHeim, Qt::LeftButton);
    ASSERT_EQ(f.AktMannschaft(), 1);
    // Cancel leaves the team untouched, so its name is still empty afterwards.
    dialoge.antworten(mrAbbruch);
    f.ChildBefehl(cbDatensatzLaden, 0);
    EXPECT_EQ(dialoge.letzte().zeile1, "Mannschaft mit Spieleinstellungen laden ?");
    EXPECT_EQ(SpielMannschaft(w(), 1).Name, "");
    // No answers the question about the match settings and not the loading itself: the team
    // arrives all the same. As both sides now hold the same club, the title becomes "KSC - KSC".
    dialoge.antworten(mrNein);
    f.ChildBefehl(cbDatensatzLaden, 0);
    EXPECT_EQ(SpielMannschaft(w(), 1).Name, "KSC");
    EXPECT_EQ(f.EHeimMannschBez->text(), "KSC");
    EXPECT_EQ(w().Bezeichnung, "KSC - KSC");

    // Code 7 onto the address list stores the players through the address service.
    tabelle = QStringLiteral("ADRESSEN");
    // Adds up the slot numbers instead of counting calls. A sum of 1 therefore covers both at
    // once, one call and the right slot; a repeated call for slot 1 would give 2.
    struct TSpeichern : ISpielerSpeichern {
        int gespeichert = 0;
        void Speichern(int slot) override { gespeichert += slot; }
    } speichern;
    TPortErsatz<decltype(SpielerSpeichern), ISpielerSpeichern> ersatz(SpielerSpeichern, &speichern);
    f.ChildBefehl(cbDatensatzSpeichern, 0);
    EXPECT_EQ(speichern.gespeichert, 1);
}

// A team from the team list and an address from the player list bring their players with the
// display name that typing them gives.
TEST_F(FensterRahmenTest, GeladeneSpielerTragenIhrenAnzeigenamen)
{
    // Each of the twenty rows gets the player entry with its own number, so Spieler[12] further
    // down is the player in row 12.
    for (int zeile = 1; zeile <= 20; ++zeile)
        w().Spielerliste[zeile] = zeile;
    {
        // The team is saved from a definition of its own. Slot 1 stays without these names, so
        // "Anna Berg" can only come out of the database.
        auto t = std::make_unique<TWettkDef>();
        t->Mannschaftsliste[1] = 1;
        t->Mannschaften[1].Name = "KSC";
        t->Spieler[1].Vorname = "Anna";
        t->Spieler[1].Name = "Berg";
        MannschaftSpeichern(db(), *t, 1, "KSC1");
    }
    dbs().Sql(TDbArt::Club, "INSERT INTO ADRESSEN (NUMMER, VORNAME, NAME) VALUES ('1', 'Paul', 'Roth')");
    TSpieldaten f(&db());
    f.show();
    TDatenlisteErsatz l;
    QString tabelle = QStringLiteral("MANNSCHAFT");
    l.tabelle = [&] { return tabelle; };
    l.gewaehlt = [this] { return mannschaftZeile(QStringLiteral("KSC")); };
    QTest::mouseClick(f.EHeimVereinsnr, Qt::LeftButton);
    ScriptedDialogs dialoge;
    dialoge.antworten(mrJa);   // "Mannschaft mit Spieleinstellungen laden ?"
    f.ChildBefehl(cbDatensatzLaden, 0);
    EXPECT_EQ(w().Spieler[1].Spielername.text(), "Anna Berg");

    tabelle = QStringLiteral("ADRESSEN");
    // The list now offers the address row. The same load command then fills the selected player
    // row and not a whole team, because the table name has changed with it.
    l.gewaehlt = [this] {
        QSqlQuery q(db().DBClubdaten.Db());
        return q.exec("SELECT * FROM ADRESSEN") && q.next() ? q.record() : QSqlRecord();
    };
    f.AnsichtZeigen(2);
    // Row 12 is the guest's second player. An address brings no row of its own, so one must be
    // selected before loading.
    f.ZeileWaehlen(12);
    f.ChildBefehl(cbDatensatzLaden, 0);
    EXPECT_EQ(w().Spieler[12].Spielername.text(), "Paul Roth");
}

// Translations are looked up while the window is built, so source, cache and language have to be
// set before the constructor runs and are taken back after the window is gone.
TEST_F(FensterRahmenTest, BeschriftungenHinweiseUndMenuesUebersetzt)
{
    TUebersetzungSql quelle(db().DBClub.Db().connectionName());
    // Each row stands for another group of texts: window labels, hints, menu entries and texts put
    // together at run time. For the last, the number is joined with the translated word, which
    // turns entry 2 of the player box into "6 players".
    const TUebersetzungZeile zeilen[] = {{"Fenster", "Heim:", "Home:", true},
                                         {"Hinweis", "Bahnvorwahl", "Lane preset", true},
                                         {"Menue", "Spielerinfo...", "Player info...", true},
                                         {"Laufzeit", "Spieler", "players", true}};
    for (const TUebersetzungZeile &z : zeilen)
        quelle.Schreiben(QStringLiteral("English"), z);
    Uebersetzung().QuelleSetzen(&quelle);
    Uebersetzung().CacheLeeren();
    UiUmgebung().International = true;
    UiUmgebung().Sprache = QStringLiteral("English");
    {
        TSpieldaten f(&db());
        QStringList beschriftungen;
        // Collects the texts of all labels, so the check does not depend on which label carries
        // the caption.
        for (const QLabel *l : f.findChildren<QLabel *>())
            beschriftungen << l->text();
        EXPECT_TRUE(beschriftungen.contains("Home:"));
        EXPECT_EQ(f.EBahnen->toolTip(), "Lane preset");
        EXPECT_EQ(f.MSpielerinfo->text(), "Player info...");
        EXPECT_EQ(f.CSpieler->itemText(2), "6 players");
    }
    UiUmgebung().International = false;
    UiUmgebung().Sprache = QStringLiteral("Standard");
    // The source is a local object, so its pointer must be withdrawn here. The cache is emptied as
    // well, or English texts could turn up in a later test.
    Uebersetzung().QuelleSetzen(nullptr);
    Uebersetzung().CacheLeeren();
}

// The window with its pages in the main window's child area: the team page's row edits serve
// the window and the engine, and the main list follows the pages.
TEST_F(FensterRahmenTest, SpielerzeilenImHauptfensterFuerFensterUndEngine)
{
    for (int zeile = 1; zeile <= 20; ++zeile)
        w().Spielerliste[zeile] = zeile;
    w().SpielerJeMannschaft = 6;
    QStringList liste;
    TDatenlisteErsatz s;
    QString tabelle;
    s.tabelle = [&] { return tabelle; };
    s.zeigen = [&](const TDatenlistenInhalt &i) {
        tabelle = i.Tabelle;
        liste << i.Tabelle + '/' + i.Layout;
    };
    // Positioning is logged as field and value in the same list as the table switches, so their
    // order can be checked too.
    s.positionieren = [&](const QString &feld, const QString &wert) {
        liste << feld + '=' + wert;
        return true;
    };
    struct TFormular : TSpielerdatenFormularFehlt {
        QStringList daten;
        bool Zeigen(int zeile) override
        {
            daten << QString::number(zeile);
            return true;
        }
    } formular;
    TPortErsatz<decltype(SpielerdatenFormular), ISpielerdatenFormular> ersatz(SpielerdatenFormular, &formular);
    QStringList &daten = formular.daten;

    AktivesFenster = faSpieldaten;
    TSpieldaten f(&db());
    f.EKurzname->setText("Liga1");
    f.AnsichtZeigen(2);
    ASSERT_EQ(f.PScroll()->parentWidget(), &rahmen.Bereich);
    // Filling in the short name may have marked the window as changed. The mark is cleared so that
    // the typed first name alone has to set it again.
    f.Geaendert = false;
    // Looks the edits up by object name below the frame's area and not through the window. Finding
    // them there proves that the page has really moved into the main window.
    const auto feld = [this](const char *name) { return rahmen.Bereich.findChild<QLineEdit *>(QString::fromLatin1(name)); };
    ASSERT_NE(feld("EHeimName1"), nullptr);
    ASSERT_NE(feld("EGastGebdatum10"), nullptr);
    EXPECT_EQ(f.Mannschaftsseite->Feld(1, TSpielerFeld::Name), feld("EHeimName1"));
    EXPECT_EQ(feld("EHeimName1")->window(), rahmen.Bereich.window());

    // Typed rows reach the slot; the engine's row fill reaches the edits through the window's view.
    Q_EMIT f.Mannschaftsseite->Feld(13, TSpielerFeld::Vorname)->textEdited("Erna");
    EXPECT_EQ(w().Spieler[13].Vorname, "Erna");
    EXPECT_TRUE(f.Geaendert);   // closing asks to save the typed player
    // The slot is written behind the window's back, and the engine's call has to bring the name to
    // the edit. The next pair does the same through the window's own method.
    w().Spieler[3].Name = "Roth";
    SpieldatenSpielerAnzeigen(3);
    EXPECT_EQ(feld("EHeimName3")->text(), "Roth");
    w().Spieler[4].Name = "Lang";
    f.SpielerAnzeigen(4);
    EXPECT_EQ(feld("EHeimName4")->text(), "Lang");

    // Entering a row selects it for the window's menu; page 2 shows the player addresses.
    EXPECT_EQ(liste, (QStringList{"ADRESSEN/Spielerdaten"}));
    // The focus event is sent directly to the widget, so this part works where the platform gives
    // no keyboard focus. The same event object serves again for the team name field.
    QFocusEvent rein(QEvent::FocusIn);
    QApplication::sendEvent(f.Mannschaftsseite->Feld(13, TSpielerFeld::Name), &rein);
    EXPECT_EQ(f.GewaehlteZeile(), 13);
    EXPECT_EQ(f.AktMannschaft(), 2);
    EXPECT_TRUE(f.MSpielerdaten->isEnabled());
    f.MSpielerdaten->trigger();
    // The name field's drop-down opens the player data of its own row.
    for (QAction *a : f.Mannschaftsseite->Feld(2, TSpielerFeld::Name)->actions())
        if (a->toolTip() == QLatin1String("Spielerdaten"))
            a->trigger();
    // The log holds 13 from the menu, which uses the selected row, and 2 from the drop-down, which
    // uses its own row and makes that one the selection.
    EXPECT_EQ(daten, (QStringList{"13", "2"}));
    EXPECT_EQ(f.GewaehlteZeile(), 2);

    // A team name field shows the club's teams at that team; page 1 the games at its short name.
    f.EGastMannschBez->setText("SV");
    QApplication::sendEvent(f.EGastMannschBez, &rein);
    f.AnsichtZeigen(1);
    // Traces the whole list: page 2 showed the addresses, entering the guest name switched to the
    // teams and looked for "SV", and page 1 switched to the games and looked for the short name.
    EXPECT_EQ(liste, (QStringList{"ADRESSEN/Spielerdaten", "MANNSCHAFT/Mannschaften", "NAME=SV", "SPIEL/Spieldaten",
                                  "KURZNAME=Liga1"}));

    // A chip card goes into the row whose name edit has the focus, through the same view.
    f.AnsichtZeigen(2);
    ASSERT_NE(SpielerkarteEinlegen("Kranz", "Erna", "123456", "01021980"), nullptr);
    rahmen.Bereich.show();
    rahmen.Bereich.activateWindow();
    QApplication::setActiveWindow(&rahmen.Bereich);
    // (the pointer entering the shown page on activation gives the page the focus once)
    QCoreApplication::processEvents();
    feld("EGastName2")->setFocus();
    if (!feld("EGastName2")->hasFocus()) {
        // The card has to be closed before the skip, because the skip leaves the test at once and
        // the inserted card would stay for the tests that follow.
        ChipkarteSchliessen();
        GTEST_SKIP() << "no keyboard focus on this platform";
    }
    EXPECT_TRUE(SpielerkarteUebernehmen());
    EXPECT_EQ(w().Spieler[12].Name, "Kranz");
    EXPECT_EQ(feld("EGastName2")->text(), "Kranz");
    EXPECT_EQ(feld("EGastPassnr2")->text(), "123456");
    // After a card has been taken over, the focus moves to the name in the next row, so the
    // following card can go in without a click.
    EXPECT_TRUE(feld("EGastName3")->hasFocus());
    ChipkarteSchliessen();
}

// The window shown in the main window's child area, that window active; false where the
// platform gives no keyboard focus.
bool aktivZeigen(TSpieldaten &f, QWidget &bereich, int seite)
{
    AktivesFenster = faSpieldaten;
    f.AnsichtZeigen(seite);
    // The area is kept low on purpose: the header page is taller than 160 pixels, which gives the
    // wheel test a scroll range to work with.
    bereich.resize(640, 160);
    bereich.show();
    bereich.activateWindow();
    QApplication::setActiveWindow(&bereich);
    // Activation arrives as an event, so the queue is worked off before the result is read.
    QCoreApplication::processEvents();
    return bereich.isActiveWindow();
}

TEST_F(FensterRahmenTest, BearbeitenMenueWirktAufDasFeldMitDemFokus)
{
    TSpieldaten f(&db());
    // Header fields, team fields and the print text show the window's edit menu.
    for (QWidget *feld : std::initializer_list<QWidget *>{f.EKurzname, f.EHeim, f.ESchiedsrName, f.CKlasse->lineEdit(),
                                                         f.EGastMannschBez, f.EHeimMannschaftsf, f.MemoText})
        EXPECT_EQ(feld->contextMenuPolicy(), Qt::CustomContextMenu) << feld->objectName().toStdString();
    // Separators carry no text worth comparing and are skipped, which leaves the entries in menu
    // order.
    QStringList eintraege;
    for (QAction *a : f.PopupBearbeiten->actions())
        if (!a->isSeparator())
            eintraege << a->text();
    EXPECT_EQ(eintraege, (QStringList{"Rückgängig", "Ausschneiden", "Kopieren", "Einfügen", "Löschen", "Alles markieren"}));
    if (!aktivZeigen(f, rahmen.Bereich, 1))
        GTEST_SKIP() << "no active window on this platform";
    EXPECT_EQ(rahmen.Bearbeiten, f.PopupBearbeiten);   // hung on "Bearbeiten" while active
    // As from the menu: its state is refreshed on opening, then the entry runs.
    const auto befehl = [&f](QAction *a) {
        // The enabled state is worked out when the menu opens, and a disabled action ignores its
        // trigger. Without this call an entry could still carry the state of an earlier field or
        // selection.
        f.PopupBearbeitenPopup();
        a->trigger();
    };

    f.EKurzname->setText("Liga1");
    f.EKurzname->setFocus();
    // Makes sure nothing is selected, as copy and cut have to be off in exactly that case.
    f.EKurzname->deselect();
    f.PopupBearbeitenPopup();
    EXPECT_FALSE(f.MKopieren->isEnabled());   // nothing selected
    EXPECT_FALSE(f.MAusschneiden->isEnabled());
    befehl(f.MAllesMarkieren);
    f.PopupBearbeitenPopup();
    EXPECT_TRUE(f.MKopieren->isEnabled());
    EXPECT_TRUE(f.MAusschneiden->isEnabled());
    // The cut text goes to the clipboard and is what the paste into the home field brings back a
    // few steps later.
    befehl(f.MAusschneiden);
    EXPECT_EQ(f.EKurzname->text(), "");
    EXPECT_EQ(w().Kurzname, "");   // the cut passes into the slot like typing
    f.PopupBearbeitenPopup();
    EXPECT_TRUE(f.MEinfuegen->isEnabled());
    f.EHeim->setFocus();
    befehl(f.MEinfuegen);
    EXPECT_EQ(f.EHeim->text(), "Liga1");
    EXPECT_EQ(SpielMannschaft(w(), 1).Name, "Liga1");
    // Undo works on the field with the focus, so the home name returns to the empty text it had
    // before the paste.
    befehl(f.MRueckgaengig);
    EXPECT_EQ(f.EHeim->text(), "");

    // The print text: select all and delete.
    f.MemoText->setPlainText("Zeile");
    f.MemoText->setFocus();
    // The menu acts on whichever widget has the focus. If the print text did not get it, the next
    // commands would change another field, so the test stops here.
    ASSERT_EQ(QApplication::focusWidget(), f.MemoText);
    befehl(f.MAllesMarkieren);
    ASSERT_TRUE(f.MemoText->textCursor().hasSelection());
    befehl(f.MLoeschen);
    EXPECT_EQ(f.MemoText->toPlainText(), "");
    EXPECT_EQ(w().Text1.text(), "");
    // A read-only field can be copied, not changed.
    f.EFilter->setText("x");
    f.EFilter->setFocus();
    // With a selection present, copy is possible; the other three stay off because of the
    // read-only field and not for want of a selection.
    f.EFilter->selectAll();
    f.PopupBearbeitenPopup();
    EXPECT_TRUE(f.MKopieren->isEnabled());
    EXPECT_FALSE(f.MAusschneiden->isEnabled() || f.MEinfuegen->isEnabled() || f.MLoeschen->isEnabled());
}

TEST_F(FensterRahmenTest, MausradRolltDieSeiteNurBisUnterDenSplitter)
{
    TSpieldaten f(&db());
    if (!aktivZeigen(f, rahmen.Bereich, 1))
        GTEST_SKIP() << "no active window on this platform";
    QScrollBar *leiste = f.ScrollSpiel->verticalScrollBar();
    // The table below scrolls to 24 at most, so a range above 40 keeps the end of the bar from
    // cutting off a step.
    ASSERT_GT(leiste->maximum(), 40);   // the header is taller than the child area
    // The lower edge of the child area in screen coordinates, which is the measure for the pointer
    // positions in the table.
    const int oben = rahmen.Bereich.mapToGlobal(QPoint(0, rahmen.Bereich.height())).y();
    struct Fall {
        int y, delta, wert;
        bool genommen;
    };
    // The bar keeps its value from case to case: from 0 a turn of -120 gives 8, the next 16, +120
    // goes back to 8 and -240 adds two steps to reach 24. A pointer 39 pixels below the edge still
    // counts, one at 40 is refused, and a turn of zero is refused too.
    const Fall faelle[] = {
        {oben - 100, -120, 8, true}, {oben + 39, -120, 16, true}, {oben, 120, 8, true},
        {oben, -240, 24, true},      {oben + 40, -120, 24, false}, {oben, 0, 24, false},
    };
    leiste->setValue(0);
    for (const Fall &c : faelle) {
        EXPECT_EQ(f.MouseWheel(c.y, c.delta), c.genommen) << c.y - oben << ' ' << c.delta;
        EXPECT_EQ(leiste->value(), c.wert) << c.y - oben << ' ' << c.delta;
    }
    // A real wheel event over the page goes the same way.
    const QPoint lokal(20, 20);
    // The bar stands at 24 after the table, and one turn of +120 takes it back one step to 16.
    QWheelEvent rad(lokal, f.ScrollSpiel->viewport()->mapToGlobal(lokal), QPoint(), QPoint(0, 120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(f.ScrollSpiel->viewport(), &rad);
    EXPECT_EQ(leiste->value(), 16);
}

TEST_F(FensterRahmenTest, MauseintrittGibtDerSeiteEinmalDenFokusUndDemMenueDieMannschaft)
{
    TSpieldaten f(&db());
    // Builds the enter event by hand and sends it to the widget, so the test does not depend on
    // where the real pointer is.
    const auto eintreten = [](QWidget *w) {
        QEnterEvent e(QPointF(5, 5), QPointF(5, 5), w->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(w, &e);
    };
    AktivesFenster = faSpieldaten;
    f.AnsichtZeigen(2);
    // The main window is not the active form: the team changes, the focus does not.
    eintreten(f.GBGast);
    EXPECT_EQ(f.PopupMannschaftTeam(), 2);
    EXPECT_FALSE(ArbeitsseiteFokussiert);
    if (!aktivZeigen(f, rahmen.Bereich, 2))
        GTEST_SKIP() << "no active window on this platform";
    f.AnsichtZeigen(2);   // the activation focused a field; the page switch clears the flag
    EXPECT_FALSE(ArbeitsseiteFokussiert);
    eintreten(f.GBHeim);
    EXPECT_EQ(f.PopupMannschaftTeam(), 1);
    EXPECT_TRUE(ArbeitsseiteFokussiert);
    EXPECT_TRUE(f.ScrollMannschaft->hasFocus());
    // Once only: a field entered afterwards keeps the focus.
    f.EGastMannschBez->setFocus();
    // Neither the page nor a group takes the focus a second time while the flag is set, yet the
    // menu's team still follows the pointer to the guest group.
    eintreten(f.ScrollMannschaft);
    eintreten(f.GBGast);
    EXPECT_EQ(f.PopupMannschaftTeam(), 2);
    EXPECT_TRUE(f.EGastMannschBez->hasFocus());
    // A page switch clears the flag: page 1 takes the focus on the next entry.
    f.AnsichtZeigen(1);
    EXPECT_FALSE(ArbeitsseiteFokussiert);
    eintreten(f.ScrollSpiel);
    EXPECT_TRUE(f.ScrollSpiel->hasFocus());
    EXPECT_TRUE(ArbeitsseiteFokussiert);
    // Page 1 was entered through its scroll area and not through a team group, so the menu keeps
    // the team it had.
    EXPECT_EQ(f.PopupMannschaftTeam(), 2);
}

} // namespace
