// The team window on a club database: saving with the check and the overwrite question, loading
// from the data list, deleting the shown team, the player clipboard and the change flag, the
// game presets and their defaults, the address lookups, the mail fields and the print menus.
#include "club/mannschaftsfenster.h"
#include "club/spielerdaten.h"
#include "club/spielerspeichern.h"
#include "competitions/common/datenlistebindung.h"
#include "competitions/common/zeilenliste.h"
#include "competitions/teamgame/schiedsrichter.h"
#include "competitions/teamgame/spielallgemein.h"
#include "data/settings/einstellungen.h"
#include "engine/ports.h"
#include "engine/presets/wurfvorwahlrepository.h"
#include "foundation/helpers.h"
#include "foundation/port.h"
#include "foundation/state.h"
#include "foundation/ui/fensterdispatch.h"
#include "foundation/ui/uiumgebung.h"
#include "support/db/tempdatenbank.h"
#include "support/scripted_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTextCursor>
#include <QToolButton>

namespace {

// The data list on one table of the club database, its current row chosen by a test.
class TTestliste : public TDatenlisteFehlt {
public:
    // Keeps a reference only, so the database has to exist whenever Gewaehlt is called.
    explicit TTestliste(TDatenbank &db) : m_db(db) {}
    QString Tabelle() override { return tabelle; }
    // Of the content passed in, just the table name is kept. This is how the first test can see
    // that a new window puts "MANNSCHAFT" into the list.
    void Zeigen(const TDatenlistenInhalt &i) override { tabelle = i.Tabelle; }
    QSqlRecord Gewaehlt() override
    {
        QSqlQuery q(m_db.DBClubdaten.Db());
        // The row is looked up anew on each call, so the window gets the state of the table at
        // that moment. Table and column names cannot be bound in SQL and go into the text; the
        // value is bound.
        q.prepare(QStringLiteral("SELECT * FROM %1 WHERE %2 = :w").arg(tabelle, feld));
        q.bindValue(QStringLiteral(":w"), wert);
        // A failed query and one without a hit both end in an empty record, as if no row were
        // chosen.
        return q.exec() && q.next() ? q.record() : QSqlRecord();
    }
    // Counts the refreshes, so that a test can tell one from none or two.
    void Aktualisieren() override { ++aktualisiert; }
    void waehlen(const QString &t, const QString &f, const QString &w)
    {
        // Nothing is checked here. The three texts take effect when the window next asks for the
        // chosen row.
        tabelle = t;
        feld = f;
        wert = w;
    }
    QString tabelle, feld, wert;
    int aktualisiert = 0;

private:
    TDatenbank &m_db;
};

class MannschaftsfensterTest : public DatenbankTest {
protected:
    void SetUp() override
    {
        DatenbankTest::SetUp();
        // Clears the window state that tests share; TearDown does it again, so that neither an
        // earlier nor a later test is affected.
        FensterZustandZuruecksetzen();
        // The order counts: the list needs the database, the port needs the list, and the window
        // already shows its table in the list when it is opened, so it comes last.
        liste = std::make_unique<TTestliste>(db());
        ersatz = std::make_unique<TPortErsatz<decltype(Datenliste)>>(Datenliste, liste.get());
        f = std::make_unique<TMannschaft>(&db());
        f->AnsichtZeigen(1);
    }
    void TearDown() override
    {
        // Taken down in reverse. The window goes while the list is still in the port, then the
        // port is given back; the list object itself stays until the fixture is destroyed.
        f.reset();
        ersatz.reset();
        FensterZustandZuruecksetzen();
        DatenbankTest::TearDown();
    }
    // Gives the first column of the first row as text. A query without a row returns a marker,
    // which keeps it apart from an empty or NULL column, since both of those come back as an empty
    // text.
    QString wert(const QString &sql)
    {
        QSqlQuery q(db().DBClubdaten.Db());
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        return q.next() ? q.value(0).toString() : QStringLiteral("<keine Zeile>");
    }
    void eingeben(const QString &kurz, const QString &name, const QString &klasse, const QString &gruppe)
    {
        f->EKurzname->setText(kurz);
        f->EMannschaft->setText(name);
        // Typed as free text, so the class and group need not be in the drop-down lists.
        f->CKlasse->setEditText(klasse);
        f->CGruppe->setEditText(gruppe);
    }
    void spieler(int anzahl)
    {
        // Positions count from 1. Name and first name carry the same number, P3 with V3, so that
        // after a move the first name still tells which record a position holds.
        for (int p = 1; p <= anzahl; ++p) {
            f->EName[p]->setText(QStringLiteral("P%1").arg(p));
            f->EVorname[p]->setText(QStringLiteral("V%1").arg(p));
        }
    }
    // Puts the ten name fields into one line with a dash for an empty one, so that a shift shows
    // in a single comparison.
    QString namen()
    {
        QStringList l;
        for (int p = 1; p <= 10; ++p)
            l << (f->EName[p]->text().isEmpty() ? QStringLiteral("-") : f->EName[p]->text());
        return l.join(' ');
    }

    std::unique_ptr<TTestliste> liste;
    std::unique_ptr<TPortErsatz<decltype(Datenliste)>> ersatz;
    std::unique_ptr<TMannschaft> f;
};

// Takes one team through a refused save, a first save and an overwrite. After each step the dialog
// text and the stored rows are compared, because a wrong order of checking and writing would show
// only in the table.
TEST_F(MannschaftsfensterTest, SpeichernPrueftFragtUndSchreibtZeileUndZehnPositionen)
{
    ScriptedDialogs dialoge;
    EXPECT_FALSE(f->Geaendert);   // a new window counts as unchanged
    EXPECT_EQ(liste->tabelle, "MANNSCHAFT");
    eingeben("ERSTE", "KSV Herren", "", "Herren");
    EXPECT_FALSE(f->DatensatzSpeichern());
    EXPECT_EQ(dialoge.letzte().zeile1, "Klasse fehlt !");
    // The check has to come before any writing, so a refused save leaves the table empty.
    EXPECT_EQ(wert("SELECT COUNT(*) FROM MANNSCHAFT"), "0");
    EXPECT_EQ(f->EMannschaft->text(), "KSV Herren");   // the input stays

    f->CKlasse->setEditText("Kreisliga");
    spieler(4);
    EXPECT_TRUE(f->Geaendert);
    // Saves through the window's command this time and not by the direct call. The change flag,
    // the loaded short name and the data list must all have followed afterwards.
    f->ChildBefehl(cbDatensatzSpeichern, 0);
    EXPECT_FALSE(f->Geaendert);
    EXPECT_EQ(f->GeladenerKurzname, "ERSTE");
    EXPECT_EQ(liste->aktualisiert, 1);
    EXPECT_EQ(wert("SELECT NAME || '/' || KLASSE || '/' || GRUPPE FROM MANNSCHAFT WHERE KURZNAME = 'ERSTE'"),
              "KSV Herren/Kreisliga/Herren");
    // Four players were entered, yet ten rows are stored: empty positions get a row as well.
    EXPECT_EQ(wert("SELECT COUNT(*) FROM MANNSCHSPIELER WHERE MANNSCHAFT = 'ERSTE'"), "10");
    EXPECT_EQ(wert("SELECT VORNAME FROM MANNSCHSPIELER WHERE NUMMER = 4"), "V4");
    // The settings share one text column with one line for each. Tests further down address them
    // by line index, which works only with a fixed number of lines.
    EXPECT_EQ(zeilenliste::Teilen(wert("SELECT ALLGEMEIN FROM MANNSCHAFT")).size(), MannschaftAllgemeinZeilen);

    // the short name exists: no keeps the stored team, yes replaces it
    f->EMannschaftsf->setText("Neu");
    // Queued before the call, because the question comes up inside DatensatzSpeichern.
    dialoge.antworten(mrNein);
    EXPECT_FALSE(f->DatensatzSpeichern());
    EXPECT_EQ(dialoge.letzte().zeile1, "ERSTE ist schon vorhanden !");
    EXPECT_EQ(dialoge.letzte().zeile2, "Überschreiben ?");
    // After "Nein" the new text stands in the window only, and the stored field is still empty or
    // NULL.
    EXPECT_EQ(wert("SELECT COALESCE(MFUEHRER, '') FROM MANNSCHAFT"), "");
    dialoge.antworten(mrJa);
    f->EName[2]->setText("Anders");
    EXPECT_TRUE(f->DatensatzSpeichern());
    EXPECT_EQ(wert("SELECT MFUEHRER FROM MANNSCHAFT"), "Neu");
    EXPECT_EQ(wert("SELECT NAME FROM MANNSCHSPIELER WHERE NUMMER = 2"), "Anders");
    // Overwriting has to replace the ten rows; adding them to the old ones would give 20.
    EXPECT_EQ(wert("SELECT COUNT(*) FROM MANNSCHSPIELER"), "10");
}

TEST_F(MannschaftsfensterTest, LadenTraegtDieEinstellungenUnveraendertDurch)
{
    // a team stored with its settings list, as the team game writes it
    auto w = std::make_unique<TWettkDef>();
    // The three passwords share the ending "geheim", so one search for that word further down
    // would find each of them in clear text.
    w->FtpPasswort = "ftpgeheim";
    w->MySQLPasswort = "sqlgeheim";
    w->LivetickerPasswort = "tickergeheim";
    w->FaxAn = "Fax 1";
    w->SpielerJeMannschaft = 5;
    // Kept as the exact text that loading and saving again must reproduce.
    const QString liste1 = zeilenliste::Verbinden(MannschaftAllgemeinSchreiben(*w));
    QSqlQuery q(db().DBClubdaten.Db());
    ASSERT_TRUE(q.prepare("INSERT INTO MANNSCHAFT (KURZNAME, NAME, GRUPPE, KLASSE, ALLGEMEIN) VALUES ('ZWEI', 'KSV', 'Damen', 'Bezirk', :a)"));
    q.bindValue(":a", liste1);
    ASSERT_TRUE(q.exec());
    dbs().Sql(TDbArt::Club, "INSERT INTO MANNSCHSPIELER (MANNSCHAFT, NUMMER, NAME, PASSNR) VALUES ('ZWEI', 3, 'Drei', '333')");
    // "KSV" is the full name of the team loaded here, not its short name. The row would be loaded
    // or overwritten if players were matched by the wrong one of the two.
    dbs().Sql(TDbArt::Club, "INSERT INTO MANNSCHSPIELER (MANNSCHAFT, NUMMER, NAME) VALUES ('KSV', 1, 'fremd')");

    // This input marks the window as changed, which brings up the question before the load.
    f->EName[1]->setText("getippt");
    ScriptedDialogs dialoge;
    dialoge.antworten(mrNein);   // "geänderte Daten speichern ?"
    liste->waehlen("MANNSCHAFT", "KURZNAME", "ZWEI");
    f->ChildBefehl(cbDatensatzLaden, 0);
    EXPECT_EQ(f->EKurzname->text(), "ZWEI");
    EXPECT_EQ(f->CKlasse->currentText(), "Bezirk");
    EXPECT_EQ(f->EName[3]->text(), "Drei");
    EXPECT_EQ(f->EPassnr[3]->text(), "333");
    EXPECT_EQ(f->EName[1]->text(), "getippt");   // positions without a row keep what they hold
    EXPECT_FALSE(f->Geaendert);

    // Takes out the leftover input, which would otherwise be saved as a player of "ZWEI".
    f->EName[1]->clear();
    dialoge.antworten(mrJa);   // "ZWEI ist schon vorhanden !"
    f->EName[5]->setText("Fuenf");
    EXPECT_TRUE(f->DatensatzSpeichern());
    const QString gespeichert = wert("SELECT ALLGEMEIN FROM MANNSCHAFT WHERE KURZNAME = 'ZWEI'");
    // Only a player was changed, so the settings have to come back character for character, the
    // scrambled passwords included.
    EXPECT_EQ(gespeichert, liste1);
    const QStringList zeilen = zeilenliste::Teilen(gespeichert);
    ASSERT_EQ(zeilen.size(), MannschaftAllgemeinZeilen);
    for (int n : {24, 28, 43})
        EXPECT_FALSE(zeilen[n].contains("geheim")) << n;
    EXPECT_EQ(zeilen[18], "Fax 1");
    EXPECT_EQ(wert("SELECT NAME FROM MANNSCHSPIELER WHERE MANNSCHAFT = 'KSV'"), "fremd");
}

TEST_F(MannschaftsfensterTest, UebernommenerSpielleiterStehtInZeile54)
{
    ScriptedDialogs dialoge;
    eingeben("ERSTE", "KSV", "Kreisliga", "Herren");
    // The input above has set the flag. With it cleared, a change seen below can come only from
    // the service call.
    f->Geaendert = false;
    // The number enters through the service and not through a field of the window, but has to mark
    // the window as changed and be saved with the team.
    MannschaftSpielleiterDienst().Setzen("007");
    EXPECT_TRUE(f->Geaendert);
    ASSERT_TRUE(f->DatensatzSpeichern());
    const QStringList zeilen = zeilenliste::Teilen(wert("SELECT ALLGEMEIN FROM MANNSCHAFT"));
    ASSERT_EQ(zeilen.size(), MannschaftAllgemeinZeilen);
    // Stored as text: as a number it would lose its leading zeros.
    EXPECT_EQ(zeilen[54], "007");
    // a new team clears it
    f->ChildBefehl(cbNeuerDatensatz, 0);
    eingeben("ZWEITE", "KSV", "Kreisliga", "Herren");
    ASSERT_TRUE(f->DatensatzSpeichern());
    EXPECT_EQ(zeilenliste::Teilen(wert("SELECT ALLGEMEIN FROM MANNSCHAFT WHERE KURZNAME = 'ZWEITE'")).value(54), "");
}

TEST_F(MannschaftsfensterTest, EntfernenDerGezeigtenMannschaftLeertDasFenster)
{
    ScriptedDialogs dialoge;
    for (const char *kurz : {"A", "B"}) {
        // Empties the window before each team. "B" is saved last and is therefore the one shown
        // when the deletions begin.
        f->ChildBefehl(cbNeuerDatensatz, 0);
        eingeben(kurz, "KSV", "Kreisliga", "Herren");
        spieler(2);
        ASSERT_TRUE(f->DatensatzSpeichern());
    }
    liste->waehlen("MANNSCHAFT", "KURZNAME", "A");
    f->ChildBefehl(cbDatensatzEntfernt, 1);   // another team: the window keeps B
    // Players are tied to a team by its short name alone, so they have to be removed with it or
    // they would stay behind without a team.
    EXPECT_EQ(wert("SELECT COUNT(*) FROM MANNSCHSPIELER WHERE MANNSCHAFT = 'A'"), "0");
    EXPECT_EQ(f->EKurzname->text(), "B");
    // Now the chosen team is also the shown one, and the window has to drop its fields and the
    // loaded short name, though without asking.
    liste->waehlen("MANNSCHAFT", "KURZNAME", "B");
    f->ChildBefehl(cbDatensatzEntfernt, 1);
    EXPECT_EQ(wert("SELECT COUNT(*) FROM MANNSCHSPIELER"), "0");
    EXPECT_TRUE(f->EKurzname->text().isEmpty());
    EXPECT_TRUE(f->EName[1]->text().isEmpty());
    EXPECT_TRUE(f->GeladenerKurzname.isEmpty());
    EXPECT_TRUE(dialoge.anfragen().empty());
}

TEST_F(MannschaftsfensterTest, NeueMannschaftAusDemMenueZaehltAlsGeaendert)
{
    ScriptedDialogs dialoge;
    // The menu entry fills in presets, and these count as a change. The command cbNeuerDatensatz
    // further down leaves an empty window that counts as unchanged.
    f->MNeu->trigger();
    EXPECT_TRUE(f->Geaendert);
    // The window was still unchanged when the entry was triggered, so there was nothing to ask
    // about.
    EXPECT_TRUE(dialoge.anfragen().empty());
    dialoge.antworten(mrNein);
    f->EMannschaft->setText("x");
    f->ChildBefehl(cbNeuerDatensatz, 0);   // asks: the presets count as a change
    EXPECT_EQ(dialoge.letzte().zeile1, "Änderungen speichern ?");
    EXPECT_FALSE(f->Geaendert);
    EXPECT_TRUE(f->EMannschaft->text().isEmpty());
}

TEST_F(MannschaftsfensterTest, SpielerablageUeberDieFelder)
{
    spieler(10);
    f->Geaendert = false;
    f->SpielerAusschneiden();   // no position clicked yet: nothing
    EXPECT_EQ(namen(), "P1 P2 P3 P4 P5 P6 P7 P8 P9 P10");
    EXPECT_FALSE(f->Geaendert);

    f->PositionWaehlen(3);
    f->MSpAusschneiden->trigger();
    // Cutting closes the gap: P4 to P10 move up by one and position 10 becomes free.
    EXPECT_EQ(namen(), "P1 P2 P4 P5 P6 P7 P8 P9 P10 -");
    EXPECT_TRUE(f->EVorname[10]->text().isEmpty());
    f->PositionWaehlen(2);
    f->MSpEinfuegen->trigger();
    // Pasting at 2 pushes P2 and those after it down by one, which fills position 10 again.
    EXPECT_EQ(namen(), "P1 P3 P2 P4 P5 P6 P7 P8 P9 P10");
    // V3 shows that the whole record has moved and not just the visible name.
    EXPECT_EQ(f->EVorname[2]->text(), "V3");
    // Dragging from 2 to 5 takes P3 out, moves P2, P4 and P5 up by one and puts P3 in at position
    // 5.
    f->SpielerFallengelassen(2, 5);
    EXPECT_EQ(namen(), "P1 P2 P4 P5 P3 P6 P7 P8 P9 P10");
    f->PositionWaehlen(4);
    f->MInhaltLoeschen->trigger();
    // Clearing differs from cutting: P5 disappears from position 4, but the players after it stay
    // where they are.
    EXPECT_EQ(namen(), "P1 P2 P4 - P3 P6 P7 P8 P9 P10");
    EXPECT_TRUE(f->Geaendert);
    // typing after the moves writes into the record now at that position
    f->EName[5]->setText("Neu5");
    // The drop put P3's record at position 5, so the typed name has to join the first name V3
    // there.
    EXPECT_EQ(f->Spieler.Spieler(5).Name, "Neu5");
    EXPECT_EQ(f->Spieler.Spieler(5).Vorname, "V3");
}

// The mail drop-downs and the print menus reach their installed services.
TEST_F(MannschaftsfensterTest, MailfelderUndDruckmenues)
{
    class TMail : public IMannschaftMail {
    public:
        bool AdresseWaehlen(QLineEdit *ziel) override
        {
            ziel->setText("Staffelleiter");
            return true;
        }
        QString ListeWaehlen(QLineEdit *ziel) override
        {
            // Read before the field is overwritten, because the list already in the field is what
            // the window offers as preselection.
            vorgewaehlt = ziel->text();
            ziel->setText("Liste A");
            return "Liste A";
        }
        QString vorgewaehlt;
    } mail;
    class TDruck : public IMannschaftsdruck {
    public:
        void Ausgeben(TMannschaftAusgabe wie) override { auftraege.push_back(wie); }
        // Collects the print orders in sequence, so that their kind and their order can be
        // compared at once.
        std::vector<TMannschaftAusgabe> auftraege;
    } druck;
    // Both doubles are declared before their replacements and so outlive them.
    TPortErsatz mailErsatz(MannschaftMail, &mail);
    TPortErsatz druckErsatz(Mannschaftsdruck, &druck);

    // A single address has to empty the list field, so that field is filled first. Choosing a
    // list, in contrast, shows its name in both fields.
    f->EEmailListe->setText("alt");
    f->BtnEmail->click();
    EXPECT_EQ(f->EEmail->text(), "Staffelleiter");
    EXPECT_TRUE(f->EEmailListe->text().isEmpty());
    f->EEmailListe->setText("Liste B");
    f->BtnEmailListe->click();
    EXPECT_EQ(mail.vorgewaehlt, "Liste B");
    EXPECT_EQ(f->EEmailListe->text(), "Liste A");
    EXPECT_EQ(f->EEmail->text(), "Liste A");

    // Triggers the first entry of each menu. The order of this loop is the order in which the
    // three kinds of output are expected below.
    for (QMenu *m : {f->PopupDruck, f->PopupVorschau, f->PopupFormular}) {
        ASSERT_EQ(m->actions().size(), 2);
        EXPECT_EQ(m->actions()[1]->text(), "Label...");
        m->actions()[0]->trigger();
    }
    EXPECT_EQ(druck.auftraege, (std::vector<TMannschaftAusgabe>{TMannschaftAusgabe::Drucken, TMannschaftAusgabe::Vorschau,
                                                               TMannschaftAusgabe::Formular}));
}

// "Spielerdaten..." on a position: only the address page, OK writes the address into the
// record and shows it; the team's own fields stay; cancel changes nothing.
TEST_F(MannschaftsfensterTest, SpielerdatenBearbeitenNurDieAnschrift)
{
    // Takes the dialog hook out at the end of the test, also when a failed ASSERT leaves early.
    // Otherwise a later dialog would call a function whose captured locals no longer exist.
    struct TZuruecksetzen {
        ~TZuruecksetzen() { ModalAusfuehrenSetzen(nullptr); }
    } zuruecksetzen;
    f->EKurzname->setText("ERSTE");
    f->EFax->setText("Verband");
    f->EName[2]->setText("Roth");
    // Written to the record directly. It must still be there after the address has been edited.
    f->Spieler.Spieler(2).Passnr = "4711";
    f->PositionWaehlen(2);
    QFocusEvent hinein(QEvent::FocusIn, Qt::MouseFocusReason);
    // The event is sent by hand, so the test does not depend on real keyboard focus, which a test
    // run may not get.
    QCoreApplication::sendEvent(f->EName[2], &hinein);
    ASSERT_TRUE(f->MSpielerdaten->isEnabled());
    f->Geaendert = false;
    bool ok = true;
    std::vector<bool> seiten;
    // Runs in place of the modal loop and serves both rounds of this test: ok decides whether the
    // dialog is confirmed or cancelled. Being captured by reference, it can be switched between
    // the rounds.
    ModalAusfuehrenSetzen([&](QDialog *d) {
        auto *p = dynamic_cast<TSpielerdaten *>(d);
        EXPECT_NE(p, nullptr);
        // EXPECT does not stop the function, and ASSERT cannot be used where a value is returned,
        // so a null pointer has to be turned away here.
        if (!p)
            return 0;
        for (int i = 0; i < p->Seiten->count(); ++i)
            seiten.push_back(p->Seiten->isTabEnabled(i));
        // The second round starts from the name that the first one took over.
        EXPECT_EQ(p->EName->text(), ok ? "Roth" : "Roth-Berg");
        p->EName->setText(ok ? "Roth-Berg" : "verworfen");
        p->EOrt->setText("Ulm");
        p->EFax->setText("0731 1");
        // Cancels with the fields already filled in, so the window is shown to ignore them and not
        // merely to find nothing new.
        if (!ok)
            return int(mrAbbrechen);
        // Runs the dialog's own OK handler, so the result returned is the one it sets itself.
        p->BtnOkClick();
        return p->result();
    });
    f->MSpielerdaten->trigger();
    // Of the five pages only the first and the last can be used.
    EXPECT_EQ(seiten, (std::vector<bool>{true, false, false, false, true}));
    EXPECT_EQ(f->EName[2]->text(), "Roth-Berg");
    EXPECT_EQ(f->Spieler.Spieler(2).Ort, "Ulm");
    EXPECT_EQ(f->Spieler.Spieler(2).Fax, "0731 1");
    EXPECT_EQ(f->Spieler.Spieler(2).Passnr, "4711");
    EXPECT_EQ(f->EKurzname->text(), "ERSTE");
    // The player's fax number goes into the record, while the team's fax field keeps its own text.
    EXPECT_EQ(f->EFax->text(), "Verband");
    EXPECT_TRUE(f->Geaendert);

    // the name field's drop-down on another position, cancelled
    ok = false;
    f->Geaendert = false;
    // Position 5 is current, but the entry triggered next belongs to position 2. The entry's own
    // position has to win and become the current one.
    f->PositionWaehlen(5);
    f->Spielerdaten[2]->trigger();
    EXPECT_EQ(f->AktSpielerPos, 2);
    EXPECT_EQ(f->Spieler.Spieler(2).Ort, "Ulm");
    EXPECT_EQ(f->EName[2]->text(), "Roth-Berg");
    EXPECT_FALSE(f->Geaendert);
}

// Two throw presets: "120 Wurf" over three lane ranges, its own choice the four-lane one.
class TVorwahlen : public TWurfvorwahlRepository {
public:
    bool WurfvorwahlTabelleVorhanden() override { return true; }
    bool BahnvorwahlTabelleVorhanden() override { return true; }
    std::optional<TWurfvorwahlZeile> Suchen(const QString &name) override
    {
        // Just the names from Namen() are known; another name gives no preset at all.
        if (!Namen().contains(name))
            return std::nullopt;
        TWurfvorwahlZeile z;
        z.Bezeichnung = name;
        // The preset's own choice is the second of its three lane ranges, so it can be told from a
        // window that simply takes the first entry.
        z.Bahnwahl = name == "120 Wurf" ? "Bahn 1 bis 4" : "";
        return z;
    }
    QStringList Namen() override { return {"100 Wurf", "120 Wurf"}; }
    QStringList Bahnliste(const QString &name) override
    {
        return name == "120 Wurf" ? QStringList{"Bahn 1 und 2", "Bahn 1 bis 4", "Bahn 1 bis 6"} : QStringList{};
    }
    // Reports success without storing anything.
    bool BahnlisteErsetzen(const QString &, const QStringList &, QString *) override { return true; }
};

// The team window over the two presets, with the option values a test sets and restores.
class MannschaftVorwahlTest : public MannschaftsfensterTest {
protected:
    void SetUp() override
    {
        ports = EnginePorts();
        ports.wurfvorwahl = &vorwahlen;
        // The ports are exchanged before the base creates the window, so that the window finds the
        // presets from the start. The earlier ports are kept for TearDown.
        vorher = EnginePortsSetzen(ports);
        MannschaftsfensterTest::SetUp();
    }
    void TearDown() override
    {
        MannschaftsfensterTest::TearDown();
        // Given back only after the base has destroyed the window.
        EnginePortsSetzen(vorher);
        // These options are globals. Those set by a test go back to empty, false or 0, as they
        // would otherwise become defaults in later tests.
        VorwWurf = VorwProbe = Drucktext1 = Drucktext2 = ::FaxAn = VorwEmailAn = ::FtpPasswort = QString();
        Punktespiel = AutomBahnw = false;
        TimeoutBahnw = FtpPort = 0;
        Grossanzeigevorgabe.Werbetext.clear();
    }
    QStringList gespeichert(const QString &kurz)
    {
        return zeilenliste::Teilen(wert(QStringLiteral("SELECT ALLGEMEIN FROM MANNSCHAFT WHERE KURZNAME = '%1'").arg(kurz)));
    }
    TVorwahlen vorwahlen;
    TEnginePorts ports, vorher;
};

TEST_F(MannschaftVorwahlTest, NeueMannschaftBekommtDieVorgabenDerOptionen)
{
    ScriptedDialogs dialoge;
    // The window already exists at this point, so these options can reach it only when the menu
    // entry is triggered.
    VorwWurf = "120 Wurf";
    VorwProbe = "5 min.";
    Drucktext1 = "Zeile eins";
    Drucktext2 = "Zeile zwei";
    Punktespiel = true;
    AutomBahnw = true;
    TimeoutBahnw = 12;
    ::FaxAn = "Verband";
    VorwEmailAn = "Staffelleiter";
    ::FtpPasswort = "ftpgeheim";
    FtpPort = 21;
    Grossanzeigevorgabe.Werbetext = "Werbung A";
    f->Einstellungen().WebspielAdresse = "von vorher";
    f->Einstellungen().FtpHost = "alter Host";
    f->MNeu->trigger();

    EXPECT_EQ(f->CWurf->currentText(), "120 Wurf");
    EXPECT_EQ(f->CBahnen->currentText(), "Bahn 1 bis 4");   // the preset's own lane choice
    EXPECT_EQ(f->CSpieler->currentIndex(), 2);
    EXPECT_EQ(f->CProbe->currentText(), "5 min.");
    EXPECT_EQ(f->MemoText->toPlainText(), "Zeile eins\nZeile zwei");
    EXPECT_TRUE(f->CBWurfzeit->isChecked() && f->CBUebertritt->isChecked() && f->CBDurchl->isChecked());
    EXPECT_TRUE(f->CBPunktespiel->isChecked());
    EXPECT_TRUE(f->EAutomBahnw->isEnabled());
    EXPECT_EQ(f->EAutomBahnw->text(), "12");
    EXPECT_EQ(f->EFax->text(), "Verband");
    EXPECT_EQ(f->EEmail->text(), "Staffelleiter");
    EXPECT_FALSE(f->CBahnwahl->isEnabled());   // six players

    eingeben("ERSTE", "KSV", "Kreisliga", "Herren");
    ASSERT_TRUE(f->DatensatzSpeichern());
    const QStringList z = gespeichert("ERSTE");
    ASSERT_EQ(z.size(), MannschaftAllgemeinZeilen);
    // line: value
    const std::pair<int, const char *> zeilen[] = {
        {0, "Zeile eins"}, {1, "Zeile zwei"}, {2, "120 Wurf"}, {3, "6"},   {4, "5 min."},       {5, "Bahn 1 bis 4"},
        {6, "0"},          {7, "True"},       {10, "True"},    {12, "True"}, {13, "12"},
        {18, "Verband"},   {19, "Staffelleiter"}, {20, ""},    {21, ""},   {22, "21"},          {41, "von vorher"},
        {46, "Werbung A"}, {54, ""}};
    // Lines count from 0. Only those in the table are compared, and a mismatch prints its line
    // number.
    for (const auto &[n, text] : zeilen)
        EXPECT_EQ(z[n], QString::fromUtf8(text)) << n;
    EXPECT_EQ(z[17], KennwortMarkeText());   // the spare line marks the scrambled live-ticker password
    EXPECT_NE(z[24], "ftpgeheim");
    // No particular scrambled text is expected; it has to differ from the password and lead back
    // to it.
    EXPECT_EQ(KennwortEntschleiern(z[24]), "ftpgeheim");
}

TEST_F(MannschaftVorwahlTest, BahnwahlNurFuerFuenfSpielerAufVierBahnen)
{
    // The preset brings the lane ranges that the cases below choose from.
    f->CWurf->setCurrentText("120 Wurf");
    const struct {
        // The index in the drop-down and not the number of players: 0 is four, 1 is five, 2 is
        // six.
        int spieler;
        const char *bahnen;
        int eintraege;
    } faelle[] = {{1, "Bahn 1 bis 4", 4}, {2, "Bahn 1 bis 4", 0}, {0, "Bahn 1 bis 4", 0},
                  {1, "Bahn 1 und 2", 0}, {1, "Bahn 1 bis 6", 0}};
    for (const auto &c : faelle) {
        f->CSpieler->setCurrentIndex(c.spieler);
        f->CBahnen->setCurrentText(QString::fromUtf8(c.bahnen));
        // The first case fills the list with four entries, so the second also shows that they are
        // removed again when the player count changes.
        EXPECT_EQ(f->CBahnwahl->count(), c.eintraege) << c.spieler << c.bahnen;
        EXPECT_EQ(f->CBahnwahl->isEnabled(), c.eintraege > 0) << c.spieler << c.bahnen;
    }
    // The last case left five players set, so changing the lanes alone has to bring the four
    // entries back.
    f->CBahnen->setCurrentText("Bahn 1 bis 4");
    EXPECT_EQ(f->CBahnwahl->itemText(3), "2 Bahnen rechts bei Spielende");
}

TEST_F(MannschaftVorwahlTest, GespeichertUndGeladenZeigtDieselbenWerte)
{
    ScriptedDialogs dialoge;
    eingeben("FUENF", "KSV", "Kreisliga", "Herren");
    f->CWurf->setCurrentText("120 Wurf");
    f->CSpieler->setCurrentIndex(1);
    f->CBahnen->setCurrentText("Bahn 1 bis 4");
    // This has to follow the player count and the lanes: without five players on four lanes the
    // drop-down has no entries and the index could not be set.
    f->CBahnwahl->setCurrentIndex(2);
    f->CBWurfzeit->setChecked(false);
    f->CBSatzanzeige->setChecked(true);
    f->CBAutomBahnw->setChecked(true);
    f->EAutomBahnw->setText("7");
    f->MemoText->setPlainText("oben\nunten");
    f->EEmailListe->setText("Liste 1");
    ASSERT_TRUE(f->DatensatzSpeichern());
    const QStringList vorher = gespeichert("FUENF");

    // Empties the window first, so that matching values can only come from the database.
    f->ChildBefehl(cbNeuerDatensatz, 0);
    liste->waehlen("MANNSCHAFT", "KURZNAME", "FUENF");
    f->ChildBefehl(cbDatensatzLaden, 0);
    EXPECT_EQ(f->CSpieler->currentIndex(), 1);
    EXPECT_EQ(f->CBahnen->currentText(), "Bahn 1 bis 4");
    EXPECT_EQ(f->CBahnwahl->currentIndex(), 2);
    EXPECT_FALSE(f->CBWurfzeit->isChecked());
    EXPECT_TRUE(f->CBSatzanzeige->isChecked());
    EXPECT_EQ(f->EAutomBahnw->text(), "7");
    EXPECT_EQ(f->MemoText->toPlainText(), "oben\nunten");
    EXPECT_EQ(f->EEmailListe->text(), "Liste 1");
    EXPECT_FALSE(f->Geaendert);
    // Compares the whole list, which also covers settings not checked one by one above.
    EXPECT_EQ(f->AllgemeinListe(), vorher);

    // a stored list whose player count is no number 4-6 loads as six players
    for (const char *spieler : {"", "x", "9"}) {
        QStringList z = vorher;
        z[3] = QString::fromLatin1(spieler);
        QSqlQuery q(db().DBClubdaten.Db());
        ASSERT_TRUE(q.prepare("UPDATE MANNSCHAFT SET ALLGEMEIN = :a WHERE KURZNAME = 'FUENF'"));
        q.bindValue(":a", zeilenliste::Verbinden(z));
        ASSERT_TRUE(q.exec());
        // Starts from index 0, so the expected 2 cannot be left over from the load before.
        f->CSpieler->setCurrentIndex(0);
        // The line above may mark the window as changed, and the load would then ask about saving
        // first.
        f->Geaendert = false;
        f->ChildBefehl(cbDatensatzLaden, 0);
        EXPECT_EQ(f->CSpieler->currentIndex(), 2) << spieler;
    }
}

TEST_F(MannschaftVorwahlTest, EineDritteDruckzeileWirdSofortEntfernt)
{
    f->MemoText->setPlainText("eins\nzwei");
    f->Geaendert = false;
    // Inserts through a cursor, which edits the existing text as typing does, whereas setPlainText
    // would replace it as a whole.
    QTextCursor c(f->MemoText->document());
    c.movePosition(QTextCursor::End);
    c.insertText("\ndrei");
    EXPECT_EQ(f->MemoText->toPlainText(), "eins\nzwei");
    // The flag is set although the text ends up as it was before.
    EXPECT_TRUE(f->Geaendert);
}

// Three players in the address book.
class MannschaftAdressenTest : public MannschaftsfensterTest {
protected:
    void SetUp() override
    {
        MannschaftsfensterTest::SetUp();
        // All three share the surname and two of them the first name as well. The town differs in
        // each row and thereby tells which one a search has found.
        for (const char *z : {"'001', 'Roth', 'Eva', '4711', 'Köln'", "'002', 'Roth', 'Udo', '4712', 'Bonn'",
                              "'003', 'Roth', 'Eva', '', 'Aachen'"})
            dbs().Sql(TDbArt::Club, QStringLiteral("INSERT INTO ADRESSEN (NUMMER, NAME, VORNAME, PASSNR, ORT, ADRESSART) "
                                                   "VALUES (%1, 'Spieler')").arg(QString::fromUtf8(z)));
    }
};

TEST_F(MannschaftAdressenTest, PassnummerSuchtErstNachNummerDannNachNamen)
{
    const struct {
        const char *passnr, *name, *vorname, *ort;
    } faelle[] = {
        {"4712", "", "", "Bonn"},          // the number decides
        {"9999", "Roth", "Eva", ""},       // an unknown number does not fall back to the name
        {"", "Roth", "Udo", "Bonn"},       // name and first name
        {"", "Roth", "", "Köln"},          // the name alone: the first by NUMMER
        {"", "", "", ""},
    };
    for (const auto &c : faelle) {
        // Cleared so that the next command has nothing to ask; this test has no scripted answers
        // ready.
        f->Geaendert = false;
        f->ChildBefehl(cbNeuerDatensatz, 0);
        f->EName[4]->setText(QString::fromUtf8(c.name));
        f->EVorname[4]->setText(QString::fromUtf8(c.vorname));
        f->EPassnr[4]->setText(QString::fromUtf8(c.passnr));
        f->PassnrSuche[4]->trigger();
        // The position was emptied at the start of the case, so an empty town means that nothing
        // was found.
        EXPECT_EQ(f->Spieler.Spieler(4).Ort, QString::fromUtf8(c.ort)) << c.passnr << c.name << c.vorname;
        EXPECT_EQ(f->AktSpielerPos, 4);
    }
    // Only the number is entered here, so the name and first name checked below have to come from
    // the address book.
    f->EPassnr[2]->setText("4711");
    f->PassnrSuche[2]->trigger();
    EXPECT_EQ(f->EName[2]->text(), "Roth");
    EXPECT_EQ(f->EVorname[2]->text(), "Eva");
}

TEST_F(MannschaftAdressenTest, GespeicherterSpielerOeffnetKeinenDialog)
{
    ScriptedDialogs dialoge;
    // Keeps pointers, so the test can check that the dialog was given the window's own record and
    // not a copy with the same content.
    std::vector<TSpielerDef *> gezeigt;
    struct TZuruecksetzen {
        ~TZuruecksetzen() { ModalAusfuehrenSetzen(nullptr); }
    } zuruecksetzen;
    ModalAusfuehrenSetzen([&](QDialog *d) {
        auto *s = dynamic_cast<TSpielerSpeichern *>(d);
        EXPECT_NE(s, nullptr);
        if (s) {
            gezeigt.push_back(s->Spieler);
            EXPECT_EQ(s->Mannschaftstext, "KSV Herren");
            EXPECT_TRUE(s->Mannschaftsfenster);
        }
        // Cancels at the second dialog counted since the last clear. In the walk further down that
        // is position 4, so "Drei" at position 5 must not be offered any more.
        return gezeigt.size() == 2 ? mrAbbrechen : mrOk;
    });
    f->EMannschaft->setText("KSV Herren");
    // Position 1 is in the address book already, position 3 has no name, and the other three are
    // new.
    const std::pair<const char *, const char *> positionen[] = {
        {"Roth", "4711"}, {"Neu", "1"}, {"", ""}, {"Zwei", "2"}, {"Drei", "3"}};
    for (int p = 1; p <= 5; ++p) {
        f->EName[p]->setText(QString::fromUtf8(positionen[p - 1].first));
        // Position 3 gets a first name too, which shows that a missing surname is enough for it to
        // be skipped.
        f->EVorname[p]->setText("Eva");
        f->EPassnr[p]->setText(QString::fromUtf8(positionen[p - 1].second));
    }
    // With the address table in the data list, the save command applies to the player at the
    // current position and not to the team.
    liste->tabelle = "ADRESSEN";
    f->PositionWaehlen(1);
    f->ChildBefehl(cbDatensatzSpeichern, 0);
    EXPECT_EQ(dialoge.letzte().zeile1, "Eva Roth ist schon vorhanden !");
    EXPECT_TRUE(gezeigt.empty());
    f->PositionWaehlen(2);
    f->ChildBefehl(cbDatensatzSpeichern, 0);
    ASSERT_EQ(gezeigt.size(), 1u);
    EXPECT_EQ(gezeigt[0], &f->Spieler.Spieler(2));

    // all of 1-8, offered while a player field has the focus: the stored and the nameless are
    // skipped, a cancel ends the walk
    gezeigt.clear();
    EXPECT_FALSE(f->MSpielerInDatenbank->isEnabled());
    QFocusEvent hinein(QEvent::FocusIn, Qt::MouseFocusReason);
    // The focus goes to position 6, but the walk still has to begin at the first position.
    QCoreApplication::sendEvent(f->EName[6], &hinein);
    ASSERT_TRUE(f->MSpielerInDatenbank->isEnabled());
    f->MSpielerInDatenbank->trigger();
    ASSERT_EQ(gezeigt.size(), 2u);
    EXPECT_EQ(gezeigt[0], &f->Spieler.Spieler(2));
    EXPECT_EQ(gezeigt[1], &f->Spieler.Spieler(4));
    QFocusEvent hinaus(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(f->EName[6], &hinaus);
    // Leaving the player field has to switch the entry off again.
    EXPECT_FALSE(f->MSpielerInDatenbank->isEnabled());
}

} // namespace

