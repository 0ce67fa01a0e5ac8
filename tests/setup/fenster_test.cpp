// The set-up windows driven headless through their handlers; questions through the dialog hook.
#include "setup_fixture.h"

#include "foundation/helpers.h"
#include "foundation/inifile.h"
#include "foundation/ui/fensterdispatch.h"
#include "foundation/ui/hinweise_programm.h"
#include "foundation/ui/uiumgebung.h"
#include "app/setup/anmeldedaten.h"
#include "app/options/druckereinrichtung.h"
#include "app/setup/assistent.h"
#include "foundation/ui/fensterstand.h"
#include "data/settings/canraten.h"
#include "data/settings/einstellungen.h"
#include "lanes/adapters/canstart.h"
#include "app/setup/backup.h"
#include "app/setup/datenbankinfo.h"
#include "app/setup/kalenderoptionen.h"
#include "app/setup/kennwortabfrage.h"
#include "app/setup/kennwortabfragelogik.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTimeEdit>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTreeWidget>

namespace {

// The windows are created without a data module, so the fixture points the global Datenbank to its
// own for the length of each test.
class FensterTest : public SetupTest {
protected:
    // The base comes first, because db() belongs to it.
    void SetUp() override
    {
        SetupTest::SetUp();
        Datenbank = &db();
    }
    // Goes back in reverse: the global pointer and the window state are cleared before the base
    // takes down what they refer to.
    void TearDown() override
    {
        Datenbank = nullptr;
        FensterZustandZuruecksetzen();
        SetupTest::TearDown();
    }
    // For tests that need databases but not the wizard: first the files, then the tables in them.
    // CLUB stays empty, so a test that needs a club inserts it.
    void datenbankenAnlegen()
    {
        m_dbs->DateienAnlegen();
        m_dbs->TabellenAnlegen();
    }
};

// ---- wizard ------------------------------------------------------------------------------------

TEST_F(FensterTest, AssistentBisAusfuehrenLegtDieInstallationAn)
{
    Programmversion = QStringLiteral("41.05.0304");
    // Set before the wizard is created, because the proposed path is built from it: the folder
    // Datenbank below this one.
    Datenordner = m_daten.path();
    TAssistent a;
    a.FormActivate();
    EXPECT_EQ(a.Seite(), TAssistentSeite::Installation);
    EXPECT_FALSE(a.BtnZurueck->isEnabled());
    EXPECT_FALSE(a.BtnAusfuehren->isEnabled());
    EXPECT_TRUE(a.BtnWeiter->isDefault());   // Return goes forward
    EXPECT_EQ(a.EDatenbankpfad->text(), m_daten.filePath(QStringLiteral("Datenbank")));

    a.BtnWeiterClick();
    ASSERT_EQ(a.Seite(), TAssistentSeite::Datenbank);
    EXPECT_FALSE(a.CBDatenbank->isChecked());
    EXPECT_FALSE(a.CBTabellen->isEnabled());
    // click() acts like the user and emits clicked; setChecked would change the box without that
    // signal. One click here also picks the local database.
    a.CBDatenbank->click();
    EXPECT_TRUE(a.CBLokaleDatenbank->isChecked());
    // server chosen, then "Tabellen erzeugen": local again
    a.CBServerDatenbank->click();
    EXPECT_FALSE(a.CBLokaleDatenbank->isChecked());
    EXPECT_TRUE(a.EServer->isEnabled());
    a.CBTabellen->click();
    EXPECT_TRUE(a.CBLokaleDatenbank->isChecked());
    EXPECT_FALSE(a.CBServerDatenbank->isChecked());

    ScriptedDialogs dialoge;
    // Two obstacles, one after the other: first matching passwords without a folder, then a folder
    // with passwords that differ. Either one keeps the wizard on the page.
    a.EDatenbankpfad->clear();
    a.EAdminKennwort->setText(QStringLiteral("neues1"));
    a.EAdminWiederholen->setText(QStringLiteral("neues1"));
    a.BtnWeiterClick();
    EXPECT_EQ(a.Seite(), TAssistentSeite::Datenbank);   // no folder: stays
    a.EDatenbankpfad->setText(D());
    a.EAdminWiederholen->setText(QStringLiteral("anders"));
    a.BtnWeiterClick();
    EXPECT_EQ(a.Seite(), TAssistentSeite::Datenbank);
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Passwörter stimmen nicht überein !"));
    a.EAdminWiederholen->setText(QStringLiteral("neues1"));

    // through the pages: without CAN over the TCP page, whose entry reaches the lane settings
    while (a.Seite() != TAssistentSeite::Tcp)
        a.BtnWeiterClick();
    // The box counts from 0 and the lanes from 1: index 2 is lane 3, found again as TcpBahnen[3]
    // and as key TcpBahnAdresse3.
    a.CBahn->setCurrentIndex(2);
    a.EAdresse->setText(QStringLiteral("10.0.0.3"));
    // setText does not emit textEdited, which Qt keeps for typing, so the test sends the signal
    // itself.
    emit a.EAdresse->textEdited(a.EAdresse->text());
    a.BtnWeiterClick();
    EXPECT_EQ(a.Seite(), TAssistentSeite::Drucker);
    // Back from the printer page must lead to the page that was really passed, here Tcp, since CAN
    // was not chosen.
    a.BtnZurueckClick();
    EXPECT_EQ(a.Seite(), TAssistentSeite::Tcp);
    while (a.Seite() != TAssistentSeite::Vorwahl)
        a.BtnWeiterClick();
    // On the last page "Ausführen" takes over both the work and the Return key from "Weiter";
    // Return must not fall to "Zurück".
    EXPECT_TRUE(a.BtnAusfuehren->isEnabled());
    EXPECT_FALSE(a.BtnWeiter->isEnabled());
    EXPECT_TRUE(a.BtnAusfuehren->isDefault());
    EXPECT_FALSE(a.BtnZurueck->isDefault());
    EXPECT_TRUE(a.CBWurfvorw->isEnabled());
    a.CBWurfvorw->setChecked(true);
    a.BtnAusfuehrenClick();
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Die Programmeinrichtung ist abgeschlossen !"));

    EXPECT_TRUE(QFileInfo(QDir(D()).filePath(QStringLiteral("Club.gdb"))).isFile());
    EXPECT_TRUE(QFileInfo(QDir(D()).filePath(QStringLiteral("Club001/Clubdaten.gdb"))).isFile());
    EXPECT_EQ(TcpBahnen[3].Adresse, QStringLiteral("10.0.0.3"));
    const IniFile ini(Einstellungsdatei);
    EXPECT_EQ(ini.readString(QStringLiteral("Server"), QStringLiteral("Protokoll")), QStringLiteral("Local"));
    EXPECT_EQ(ini.readString(QStringLiteral("Server"), QStringLiteral("Datenbankpfad")), D());
    EXPECT_EQ(ini.readString(QStringLiteral("Lan"), QStringLiteral("TcpBahnAdresse3")), QStringLiteral("10.0.0.3"));
    EXPECT_EQ(AdminPasswort, QStringLiteral("neues1"));
}

// The timing page shows the two register bytes as separate fields. BTR0 0x03 gives divider index
// 3; BTR1 0x2B gives 0xB from the low four bits and 2 from the three bits above them.
TEST_F(FensterTest, AssistentTimingSeiteSpeichertDieRegister)
{
    TAssistent a;
    a.FormActivate();
    a.CCanBusKarte->setCurrentIndex(1);
    a.CCanBusTakt->setCurrentIndex(5);
    // The handler is called directly, so that the register pair belongs to rate 5 before the
    // timing page takes it apart.
    a.CCanBusTaktChange();
    a.BtnTimingClick();
    EXPECT_EQ(a.CTeiler->currentIndex(), 3);     // BTR0 0x03
    EXPECT_EQ(a.CTiming1->currentIndex(), 0xB);  // BTR1 0x2B
    EXPECT_EQ(a.CTiming2->currentIndex(), 2);
    // The sampling choice is the top bit of BTR1: 0x2B with 0x80 added gives the 0xAB expected
    // below.
    a.CSamples->setCurrentIndex(1);
    a.BtnWeiterClick();
    EXPECT_EQ(a.Seite(), TAssistentSeite::Drucker);
    EXPECT_EQ(a.EingabenLesen().CanBusTakt1, 0xAB);
    // "Suchen" with "keine Karte" leaves the status label as it is
    a.CCanBusKarte->setCurrentIndex(0);
    a.BtnSuchenClick();
    EXPECT_EQ(a.LCanBusState->text(), QStringLiteral("Karte nicht gefunden !"));
}

// "Druckerport" on the printer page edits the wizard's own printer values: the settings file
// stays untouched until "Ausführen", which keeps the queue name and port set there.
TEST_F(FensterTest, AssistentDruckerportSchreibtErstMitAusfuehren)
{
    TFensterFabrikStand stand;
    DruckereinrichtungRegistrieren();
    TAssistent a;
    a.FormActivate();
    const QString warteschlange = QStringLiteral("Wurfblattdrucker_Kegelbahn_Erdgeschoss_links");
    QString geoeffnet;
    // Takes the place of the modal loop: the dialog is filled in, closed with OK and its result
    // handed to the wizard. A dialog of another type gives 0, the same as a cancelled one.
    DialogAusfuehrenSetzen([&](QDialog *d) {
        geoeffnet = d->objectName();
        auto *e = dynamic_cast<TDruckereinrichtung *>(d);
        if (!e)
            return 0;
        // The dialog is never really shown, so its show handler has to be called by hand.
        e->FormShow();
        auto feld = [&](const char *muster) {
            // The fields are found by their key pattern, where %1 stands for the printer number.
            // Page 0 is printer 1, so "Schnittstelle%1" ends up as Schnittstelle1 in the file.
            return qobject_cast<QComboBox *>(e->Druckerseiten[0]->Felder.at(QString::fromLatin1(muster)));
        };
        // Chosen by the value stored with the entry, not by its row, so the test does not depend
        // on the order of the list.
        feld("Schnittstelle%1")->setCurrentIndex(feld("Schnittstelle%1")->findData(6));
        feld("DruckerName%1")->setCurrentText(warteschlange);
        feld("ComParity%1")->setCurrentIndex(feld("ComParity%1")->findData(2));
        e->BtnOkClick();
        return e->result();
    });
    a.BtnDruckerportClick();
    // The hook refers to local variables of this test and must be gone before they are.
    DialogAusfuehrenSetzen({});
    EXPECT_EQ(geoeffnet, QStringLiteral("TDruckereinrichtung"));
    EXPECT_FALSE(QFile::exists(Einstellungsdatei));
    EXPECT_EQ(a.CSchnittstelle->currentIndex(), 6);   // the page follows the port just set

    // The window's inputs, including the printer values just set, go straight to
    // AssistentAusfuehren, so the working folders can be set for the test before anything is
    // written.
    TAssistentEingaben e = a.EingabenLesen();
    e.DrWurfblatt = true;
    e.AnzahlDruckerIndex = 0;
    ArbeitsordnerSetzen(e, m_daten);
    ScriptedDialogs dialoge;
    ASSERT_TRUE(AssistentAusfuehren(db(), e));
    const IniFile ini(Einstellungsdatei);
    EXPECT_EQ(ini.readString(QStringLiteral("Drucker"), QStringLiteral("DruckerName1")), warteschlange);
    EXPECT_EQ(ini.readInt(QStringLiteral("Drucker"), QStringLiteral("Schnittstelle1")), 6);
    EXPECT_EQ(ini.readInt(QStringLiteral("Drucker"), QStringLiteral("ComParity1")), 2);
    // DruckerDaten counts from 1 like the keys in the file, while the dialog's pages count from 0.
    EXPECT_EQ(DruckerDaten[1].Druckername, warteschlange);
}

TEST_F(FensterTest, AssistentOhneTaktwechselUndSucheOhneKarte)
{
    TAssistent a;
    a.FormActivate();
    // the rate stored (the first when none was chosen) goes with its register pair, also when
    // it was never changed on the page
    for (int takt : {-1, 3}) {
        SCOPED_TRACE(takt);
        // -1 is a box without a choice and counts as rate 0, while 3 stays 3. The expected
        // registers come from CanRateTiming, so no register values are repeated here.
        a.CCanBusTakt->setCurrentIndex(takt);
        std::uint8_t t0 = 0, t1 = 0;
        ASSERT_TRUE(CanRateTiming(std::max(takt, 0), t0, t1));
        const TAssistentEingaben e = a.EingabenLesen();
        EXPECT_EQ(e.CanBusTakt, std::max(takt, 0));
        EXPECT_EQ(e.CanBusTakt0, t0);
        EXPECT_EQ(e.CanBusTakt1, t1);
        // Two untouched zeros would also pass a comparison with a pair of zeros; this makes sure a
        // real pair was compared.
        EXPECT_NE(t0 | t1, 0);
    }
    // "Suchen" for an adapter this PC does not have says that it was not found
    ScriptedDialogs dialoge;
    a.CCanBusKarte->setCurrentIndex(2);
    a.BtnSuchenClick();
    EXPECT_TRUE(a.LCanBusState->text().contains(QStringLiteral("nicht gefunden"))) << a.LCanBusState->text().toStdString();
    // Closes whatever the search may have opened, so that the next test starts without it.
    CanTreiberSchliessen();
}

// ---- backup and restore ----------------------------------------------------------------------

TEST_F(FensterTest, WiederherstellungNachFrageUndGesperrtBeiOffenemFenster)
{
    datenbankenAnlegen();
    // The club's row leads to its database: number 001 belongs to the folder Club001.
    m_dbs->Sql(TDbArt::Global, QStringLiteral("INSERT INTO CLUB (NUMMER, KURZNAME) VALUES ('001', 'Mein Club')"));
    // This single value is followed through the test: saved, deleted, still missing after "Nein"
    // and back after "Ja".
    m_dbs->Sql(TDbArt::Club, QStringLiteral("INSERT INTO WERTE (ART, ZEILE, WERT) VALUES ('Probe', 1, '5 Wurf')"));
    QTemporaryDir ziel;
    TKeinArbeitsstand nichts;

    TBackup b;
    b.ArbeitsstandSetzen(&nichts);
    // One window serves both directions, 1 for backup and 2 for restore. FormActivate has to
    // follow a change of mode, as the title shows.
    b.ModusSetzen(1);
    b.FormActivate();
    EXPECT_EQ(b.windowTitle(), QStringLiteral("Backup"));
    b.TreeDatenbank->topLevelItem(2)->setSelected(true);
    b.EZielverzeichnis->setText(ziel.path());
    {
        ScriptedDialogs dialoge;
        b.BtnOkClick();
        EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Sicherung beendet !"));
    }
    // The backup keeps the folder of the database and changes only the ending, from gdb to fbk.
    EXPECT_TRUE(QFileInfo(QDir(ziel.path()).filePath(QStringLiteral("Club001/Clubdaten.fbk"))).isFile());
    m_dbs->Sql(TDbArt::Club, QStringLiteral("DELETE FROM WERTE"));

    b.ModusSetzen(2);
    b.FormActivate();
    EXPECT_EQ(b.windowTitle(), QStringLiteral("Wiederherstellung"));
    {
        ScriptedDialogs dialoge;
        dialoge.antworten(mrNein);
        b.BtnOkClick();   // "Nein": nothing restored
    }
    QSqlQuery q(db().DBClubdaten.Db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM WERTE")) && q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);
    // The restore replaces the database this query reads from, so its statement is released first.
    q.clear();
    {
        ScriptedDialogs dialoge;
        dialoge.antworten(mrJa);
        b.BtnOkClick();
        EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Wiederherstellung beendet !"));
    }
    // A new query, because the old one belongs to the time before the restore.
    QSqlQuery q2(db().DBClubdaten.Db());
    ASSERT_TRUE(q2.exec(QStringLiteral("SELECT WERT FROM WERTE")) && q2.next());
    EXPECT_EQ(q2.value(0).toString(), QStringLiteral("5 Wurf"));
    q2.clear();

    // a child window open: refused with a notice, the dialog stays
    b.ArbeitsstandSetzen(nullptr);
    OffeneFenster = faAdressen;
    // The earlier backup and restore may have left a result in the dialog. Only after setting it
    // to 0 does a 0 below prove that the refused click did not close it.
    b.setResult(0);
    ScriptedDialogs dialoge;
    b.BtnOkClick();
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Bitte zuerst alle Wettkämpfe und Fenster schließen !"));
    EXPECT_EQ(b.result(), 0);
}

// "Wettkampfdaten" with no club in table CLUB: no database to save, and the notice says so
// instead of reporting a finished backup.
TEST_F(FensterTest, BackupOhneDatenbankDerAuswahlSagtEs)
{
    datenbankenAnlegen();
    QTemporaryDir ziel;
    TKeinArbeitsstand nichts;
    TBackup b;
    b.ArbeitsstandSetzen(&nichts);
    b.ModusSetzen(1);
    b.FormActivate();
    b.TreeDatenbank->topLevelItem(2)->setSelected(true);
    b.EZielverzeichnis->setText(ziel.path());
    ScriptedDialogs dialoge;
    b.BtnOkClick();
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Die Auswahl enthält keine Datenbank, es wurde nichts gesichert !"));
    // Nothing at all may be created in the target, not even an empty club folder.
    EXPECT_TRUE(QDir(ziel.path()).isEmpty());
}

TEST_F(FensterTest, BandsicherungSchreibtAufDasBandgeraetDerEinstellungen)
{
    datenbankenAnlegen();
    m_dbs->Sql(TDbArt::Global, QStringLiteral("INSERT INTO CLUB (NUMMER, KURZNAME) VALUES ('001', 'Mein Club')"));
    QTemporaryDir ordner;
    TKeinArbeitsstand nichts;
    // The tape device is a global setting, so its old value is kept and put back at the end.
    const QString alt = Bandgeraet;
    TBackup b;
    b.ArbeitsstandSetzen(&nichts);
    b.ModusSetzen(1);

    // no tape drive: said, and the dialog closes as after every backup
    Bandgeraet = ordner.filePath(QStringLiteral("fehlt"));
    b.FormActivate();
    b.CBBandsicherung->setChecked(true);
    // Tape and file backup are chosen separately. With the file backup off, the failed tape must
    // give exactly one notice.
    b.CBDateisicherung->setChecked(false);
    {
        ScriptedDialogs dialoge;
        b.BtnOkClick();
        ASSERT_EQ(dialoge.anfragen().size(), 1u);
        EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Die Bandsicherung ist fehlgeschlagen !"));
        EXPECT_EQ(dialoge.letzte().zeile2, QStringLiteral("Kein Bandlaufwerk unter \"%1\" !").arg(Bandgeraet));
    }

    // a drive (a file stands in for the device node): the global database goes onto it, then
    // the file backup of the same click follows
    Bandgeraet = ordner.filePath(QStringLiteral("nst0"));
    {
        // The file must exist, or the run would end like the one before. It starts empty, so any
        // size above 0 was written by the backup.
        QFile band(Bandgeraet);
        ASSERT_TRUE(band.open(QIODevice::WriteOnly));
    }
    // Activating again starts the choices afresh: the file backup switched off above is not ticked
    // again here, yet it runs after the tape.
    b.FormActivate();
    b.CBBandsicherung->setChecked(true);
    b.TreeDatenbank->topLevelItem(2)->setSelected(true);
    b.EZielverzeichnis->setText(ordner.filePath(QStringLiteral("ziel")));
    {
        ScriptedDialogs dialoge;
        b.BtnOkClick();
        ASSERT_EQ(dialoge.anfragen().size(), 2u);
        EXPECT_EQ(dialoge.anfragen().front().zeile1, QStringLiteral("Bandsicherung beendet !"));
        EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Sicherung beendet !"));
    }
    EXPECT_GT(QFileInfo(Bandgeraet).size(), 0);
    EXPECT_TRUE(QFileInfo(ordner.filePath(QStringLiteral("ziel/Club001/Clubdaten.fbk"))).isFile());
    Bandgeraet = alt;
}

// ---- user logins -----------------------------------------------------------------------------

TEST_F(FensterTest, AnmeldedatenNeuAendernLoeschen)
{
    datenbankenAnlegen();
    TAnmeldedatenSpeicher s(db());
    // Stored directly, past the window. The list comes in this order, so row 1 is Bernd both in
    // the grid and in ListeLaden.
    for (const char *n : {"Anna", "Bernd", "Carl"})
        s.LoginSpeichern({QString::fromLatin1(n), QStringLiteral("Club A"), {}, true}, QStringLiteral("pw"));
    TAnmeldedaten f;
    f.FormActivate();
    ASSERT_EQ(f.Modell->rowCount(), 3);

    // a name of another letter case is refused; the search button clears it
    f.BtnNeuClick();
    f.EAnmeldename->setText(QStringLiteral("ANNA"));
    f.EPasswort->setText(QStringLiteral("x1"));
    f.EWiederholen->setText(QStringLiteral("x1"));
    f.BtnOkClick();
    // The refused entry stays open for correction, so the window is still waiting and nothing has
    // been stored.
    EXPECT_TRUE(f.Wartend());
    f.EAnmeldenameButtonClick();
    EXPECT_TRUE(f.EAnmeldename->text().isEmpty());
    f.BtnAbbrechenClick();
    EXPECT_EQ(f.Modell->rowCount(), 3);

    // a change needs the password again
    f.GridView->setCurrentIndex(f.Modell->index(1, 0));
    f.BtnAendernClick();
    // Only the club is changed and the password fields stay empty, so OK must leave the panel open
    // and the stored row as it was.
    f.CClub->setEditText(QStringLiteral("Club B"));
    f.BtnOkClick();
    EXPECT_TRUE(f.PanelOffen());
    EXPECT_EQ(s.ListeLaden()[1].Club, QStringLiteral("Club A"));
    f.EPasswort->setText(QStringLiteral("neu"));
    f.EWiederholen->setText(QStringLiteral("neu"));
    f.BtnOkClick();
    EXPECT_FALSE(f.PanelOffen());
    EXPECT_EQ(s.ListeLaden()[1].Club, QStringLiteral("Club B"));

    // three rows selected: "Nein", "Ja", "Abbrechen" deletes only the second-last
    f.GridView->selectAll();
    ScriptedDialogs dialoge;
    // The rows are asked about from the bottom up, which keeps the numbers of the rows still to
    // come valid. Carl gets "Nein" and stays, Bernd gets "Ja" and goes, and "Abbrechen" at Anna
    // ends the deletion.
    dialoge.antworten(mrNein).antworten(mrJa).antworten(mrAbbruch);
    f.BtnLoeschenClick();
    EXPECT_EQ(dialoge.anfragen().front().zeile1, QStringLiteral("Name Carl wirklich löschen ?"));
    QStringList namen;
    for (const TLoginZeile &z : s.ListeLaden())
        namen << z.Name;
    EXPECT_EQ(namen, (QStringList{QStringLiteral("Anna"), QStringLiteral("Carl")}));
    EXPECT_EQ(f.Modell->rowCount(), 2);
}

// ---- password recovery -----------------------------------------------------------------------

TEST_F(FensterTest, KennwortabfrageOeffnetNachRichtigerAntwort)
{
    // The lock for wrong answers lives outside the window and so outlasts it. It is reset at both
    // ends, so that the wrong answer given here does not count in another test.
    AntwortSperre().Zuruecksetzen();
    {
        IniFile ini(Einstellungsdatei);
        ini.writeString(QStringLiteral("Sicherheit"), QStringLiteral("Frage"), QStringLiteral("Name des Hundes"));
        // Stored in two steps, first the storage form of the answer and then the password
        // encoding; the window can only recognise an answer written in that same form.
        ini.writeString(QStringLiteral("Sicherheit"), QStringLiteral("Antwort"), KennwortVerschleiern(AntwortSpeicherform(QStringLiteral("Bello"))));
        ASSERT_TRUE(ini.save());
    }
    TKennwortabfrage k;
    k.FormActivate();
    EXPECT_EQ(k.EGedaechtnisfrage->text(), QStringLiteral("Name des Hundes"));
    // isHidden tells what the window decided about the button. isVisible would be false here in
    // any case, because the window itself is never shown.
    EXPECT_TRUE(k.BtnKennwortSetzen->isHidden());
    // Upper and lower case count in the answer: "bello" is refused where "Bello" is stored.
    k.EAntwort->setText(QStringLiteral("bello"));
    k.BtnKennwortLesenClick();
    EXPECT_TRUE(k.BtnKennwortSetzen->isHidden());
    k.EAntwort->setText(QStringLiteral("Bello"));
    k.BtnKennwortLesenClick();
    EXPECT_FALSE(k.BtnKennwortSetzen->isHidden());

    ScriptedDialogs dialoge;
    k.ENeuesKennwort->setText(QStringLiteral("abc12"));
    k.ENeuesKennwortWiederholen->setText(QStringLiteral("abc13"));
    k.BtnKennwortSetzenClick();
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Passwörter stimmen nicht überein !"));
    k.ENeuesKennwortWiederholen->setText(QStringLiteral("abc12"));
    k.BtnKennwortSetzenClick();
    EXPECT_EQ(AdminPasswort, QStringLiteral("abc12"));
    // The new password has to reach the data module's settings as well as the global, or the two
    // would disagree until the next start.
    EXPECT_EQ(db().Einstellungen().Kennwort, QStringLiteral("abc12"));
    // Once the password is set the button goes away again, so a further change needs the answer
    // once more.
    EXPECT_TRUE(k.BtnKennwortSetzen->isHidden());
    AntwortSperre().Zuruecksetzen();
}

// ---- calendar options ------------------------------------------------------------------------

TEST_F(FensterTest, KalenderoptionenRelaisDerBahnUndLoeschknoepfe)
{
    AktivesFenster = 0;
    TRelaisports relais;
    // Puts the recording object in place of the real relay ports. It is declared after relais and
    // so ends first, which means the replaced pointer never outlives its target.
    TPortErsatz ersatz(Bahnschaltung, &relais);
    TKalenderoptionen k;
    k.FormActivate();
    k.SeiteZeigen(3);
    EXPECT_EQ(k.Seite(), 3);
    EXPECT_FALSE(k.LBtnTerminErledigt->isEnabled());
    EXPECT_FALSE(k.LBtnTerminVerstrichen->isEnabled());

    k.CBahn->setCurrentIndex(2);
    // Changing the lane first keeps the fields of the lane being left and then loads those of the
    // new one. Index 2 is lane 3, so interface 2 and relay 5 entered next end up as ComPort3 and
    // Relais3.
    ASSERT_TRUE(k.CBahnChange());
    k.CSchnittstelle->setCurrentIndex(2);
    EXPECT_TRUE(k.CBaud->isEnabled());
    k.ERelais->setText(QStringLiteral("5"));
    k.CBahn->setCurrentIndex(3);
    ASSERT_TRUE(k.CBahnChange());
    // Lane 4 shows its own values, not those just entered for lane 3; without an interface the
    // baud rate is locked.
    EXPECT_EQ(k.CSchnittstelle->currentIndex(), 0);
    EXPECT_FALSE(k.CBaud->isEnabled());

    // an empty relay field keeps the lane
    k.ERelais->clear();
    k.CBahn->setCurrentIndex(4);
    {
        ScriptedDialogs dialoge;
        EXPECT_FALSE(k.CBahnChange());
        EXPECT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 1);
    }
    // The refused change sets the box back to index 3, so that the lane shown and the fields below
    // it still belong together.
    EXPECT_EQ(k.CBahn->currentIndex(), 3);
    k.ERelais->setText(QStringLiteral("0"));

    k.BtnOkClick();
    const IniFile ini(Einstellungsdatei);
    EXPECT_EQ(ini.readString(QStringLiteral("Schalter"), QStringLiteral("ComPort3")), QStringLiteral("2"));
    EXPECT_EQ(ini.readString(QStringLiteral("Schalter"), QStringLiteral("Relais3")), QStringLiteral("5"));
    // Only the port of lane 3 is opened, and only once; a lane with interface 0 has no port to
    // open.
    EXPECT_EQ(relais.ports, QList<int>{2});
}

// ---- database server -------------------------------------------------------------------------

TEST_F(FensterTest, DatenbankinfoErstellenOhneOrdnerTutNichts)
{
    TDatenbankinfo d;
    d.FormActivate();
    d.EDatenbankpfad->clear();
    ScriptedDialogs dialoge;
    d.LDBErstellenClick();
    EXPECT_TRUE(dialoge.anfragen().empty());
    EXPECT_TRUE(d.LVersionInfo->text().startsWith(QStringLiteral("Version: ")));
    d.CProtokoll->setCurrentText(QStringLiteral("Local"));
    // Entered with a closing slash, but expected without one after OK, so that the stored path has
    // a single spelling.
    d.EDatenbankpfad->setText(D() + QStringLiteral("/"));
    d.LDBErstellenClick();
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Datenbank erstellt !"));
    d.BtnOkClick();
    EXPECT_EQ(Datenbankpfad, D());
    EXPECT_TRUE(db().DBClub.Verbunden());
}

TEST_F(FensterTest, HilfeDerDatenbankinfoKommtAusDerMitgeliefertenHtmlDatei)
{
    QTemporaryDir hilfe;
    // The help folder starts empty, so the first click cannot find its file. It also decides where
    // Hilfedatei points and must be set before the copy below.
    Hilfeordner = hilfe.path();
    TDatenbankinfo d;
    QString gezeigt;
    // Takes the text from the help window instead of showing it and returns 1 as if it had been
    // closed normally. The hook is removed before the variable it fills goes out of scope.
    ModalAusfuehrenSetzen([&](QDialog *dlg) {
        if (auto *h = qobject_cast<THilfe *>(dlg))
            gezeigt = h->Text->toPlainText();
        return 1;
    });
    {
        // no file in the help folder: nothing shown, a notice names the file
        ScriptedDialogs dialoge;
        d.BtnHelpClick();
        EXPECT_TRUE(gezeigt.isEmpty());
        ASSERT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 1);
        EXPECT_TRUE(dialoge.letzte().zeile1.contains(QStringLiteral("Hilfe_Datenbank.html")));
    }
    // The help file from the source folder is used, not a made-up one, so the check at the end
    // also covers what it says.
    ASSERT_TRUE(QFile::copy(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../app/setup/hilfe/Hilfe_Datenbank.html"),
                            TDatenbankinfo::Hilfedatei()));
    d.BtnHelpClick();
    ModalAusfuehrenSetzen({});
    EXPECT_TRUE(gezeigt.contains(QStringLiteral("Datenbankpfad"))) << gezeigt.toStdString();
}

} // namespace
