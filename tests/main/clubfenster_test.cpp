// "Verwalten" ▸ "mein Club" in the main window: a new club 007 with its own database holding a
// copy of the standard club's data (read back with isql-fb), "Standard" with the login
// cancelled, deleting clubs in the data list with their databases, and the club card printed
// with the fields as they stand.
#include "main_fixture.h"

#include "app/main/datenlistekommandos.h"
#include "app/main/hauptfensterbefehle.h"
#include "app/main/programmablauf.h"
#include "app/main/startverbindungen.h"
#include "club/clubdaten.h"
#include "club/feldbau.h"
#include "competitions/common/datenlistebindung.h"
#include "foundation/inifile.h"
#include "platform/report/berichtdruck.h"
#include "report/pdfhilfe.h"
#include "support/db/firebirdserver.h"
#include "support/db/tempdatenbank.h"
#include "support/scripted_dialogs.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QSqlQuery>
#include <QItemSelectionModel>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTest>

namespace {

// Sets up a logged-in administrator on standard club 001 "KSV", with temporary databases and a
// settings file in the same folder. The tests change global state such as Datenbank, AktClub, Club
// and Einstellungsdatei, so SetUp keeps the old values and TearDown puts them back.
class ClubfensterHauptTest : public HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        m_alt = Datenbank;
        m_aktClub = AktClub;
        m_club = Club;
        m_datei = Einstellungsdatei;
        m_dbs = std::make_unique<TTempDatenbanken>();
        Datenbank = &m_dbs->Db();
        // Points the settings at the temporary folder before anything is written, so the tests
        // read and write their own file.
        Einstellungsdatei = QDir(m_dbs->Ordner()).filePath(QStringLiteral("Varnix.inf"));
        IniFile ini(Einstellungsdatei);
        // The same short name stands in this file, in the CLUB row and in the globals AktClub and
        // Club below; the first test expects "Standard" to be ticked for it.
        ini.writeString(QStringLiteral("Club"), QStringLiteral("Club"), QStringLiteral("KSV"));
        ASSERT_TRUE(ini.save());
        BefehleRegistrieren();
        UntersystemeVerbinden();
        // Clubs are rows of the global database, while addresses lie in the database of each club.
        // The two addresses below are the data that the copy for club 007 must contain.
        m_dbs->Sql(TDbArt::Global, QStringLiteral("INSERT INTO CLUB (NUMMER, KURZNAME, NAME1) VALUES ('001', 'KSV', 'Kegelsportverein')"));
        m_dbs->Sql(TDbArt::Club, QStringLiteral("INSERT INTO ADRESSEN (NUMMER, KURZNAME, NAME) VALUES ('001', 'Maier', 'Maier')"));
        m_dbs->Sql(TDbArt::Club, QStringLiteral("INSERT INTO ADRESSEN (NUMMER, KURZNAME, NAME) VALUES ('002', 'Roth', 'Roth')"));
        AktClub = {};
        AktClub.Nummer = QStringLiteral("001");
        AktClub.Kurzname = QStringLiteral("KSV");
        Club = QStringLiteral("KSV");
        AngemeldeterBenutzer = {QStringLiteral("Administrator"), true};
        Main->NavigationAktivieren(true);
    }
    void TearDown() override
    {
        // The window and the data list go while the databases still exist; m_dbs is released last.
        // Deleting a null pointer does nothing, so a test that never opened the window is fine
        // here.
        delete Clubfenster();
        DatenlisteLoesen();
        HauptfensterTest::TearDown();
        Datenbank = m_alt;
        AktClub = m_aktClub;
        Club = m_club;
        Einstellungsdatei = m_datei;
        m_dbs.reset();
    }
    // Each club has a folder of its own: "007" gives Club007/Clubdaten.gdb below the temporary
    // folder.
    QString datei(const char *nummer) { return QDir(m_dbs->Ordner()).filePath(QStringLiteral("Club%1/Clubdaten.gdb").arg(QLatin1String(nummer))); }
    // All club numbers in one string, for example "001,007". With no clubs left LIST yields NULL,
    // which becomes an empty string.
    QString clubs()
    {
        QSqlQuery q(m_dbs->Db().DBClub.Db());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT LIST(NUMMER, ',') FROM (SELECT NUMMER FROM CLUB ORDER BY NUMMER)")));
        return q.next() ? q.value(0).toString() : QString();
    }
    // Looks for the club by choosing one row after the other, because Gewaehlt() reports the
    // chosen row only. On a hit the grid selection is reduced to that row before "MMarkieren"
    // runs, so no row chosen on the way is marked as well. Without a data view, or without a
    // match, the test is reported as failed.
    void zeileMarkieren(const QString &nummer)
    {
        QAbstractItemModel *sicht = Datenliste->Sicht();
        for (int r = 0; sicht && r < sicht->rowCount(); ++r) {
            Datenliste->Waehlen(r);
            if (Datenliste->Gewaehlt().value(QStringLiteral("NUMMER")).toString() == nummer) {
                Main->Grid->clearSelection();
                Main->Grid->selectionModel()->select(Main->GridSicht->index(r, 0),
                                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
                Main->Ausfuehren(QStringLiteral("MMarkieren"));
                return;
            }
        }
        ADD_FAILURE() << "keine Zeile " << nummer.toStdString();
    }

    std::unique_ptr<TTempDatenbanken> m_dbs;
    TDatenbank *m_alt = nullptr;
    TClubDef m_aktClub;
    QString m_club, m_datei;
};

TEST_F(ClubfensterHauptTest, MeinClubLegtClub007MitKopieAnUndLoeschtIhnWieder)
{
    if (TFirebirdServer::IsqlProgramm().isEmpty())
        GTEST_SKIP() << "isql-fb fehlt";
    ScriptedDialogs dialoge;
    Main->KategorieMarkieren(QStringLiteral("Verwalten"), QString());
    const QList<QListWidgetItem *> eintrag = Main->ListViewButton->findItems(QStringLiteral("mein Club"), Qt::MatchExactly);
    ASSERT_EQ(eintrag.size(), 1);
    // Emits the list's own signal in place of a mouse click, so the entry takes the path a user's
    // click would take.
    emit Main->ListViewButton->itemClicked(eintrag.front());
    TClubdaten *f = Clubfenster();
    ASSERT_TRUE(f);
    EXPECT_EQ(AktivesFenster, faClubdaten);
    EXPECT_EQ(AktiveSeite, 128);
    EXPECT_EQ(Datenliste->Tabelle(), QStringLiteral("CLUB"));
    EXPECT_EQ(f->EKurzname->text(), QStringLiteral("KSV"));
    EXPECT_TRUE(f->CBStandard->isChecked());
    EXPECT_TRUE(dialoge.anfragen().empty());

    KindBefehlSenden(cbNeuerDatensatz);
    QTest::keyClicks(f->EAdressnr, QStringLiteral("7"));
    // Typing alone does not finish the edit, since neither Enter nor a change of focus follows.
    // The signal is sent by hand, and the handling behind it pads "7" to "007".
    emit f->EAdressnr->editingFinished();
    EXPECT_EQ(f->EAdressnr->text(), QStringLiteral("007"));
    f->EKurzname->setText(QStringLiteral("Sieben"));
    f->EName1->setText(QStringLiteral("Club Sieben"));
    // The answers are queued before the save, as the questions come up during it: the first yes
    // creates the database, the second copies the standard club's data.
    dialoge.antworten(mrJa).antworten(mrJa);
    KindBefehlSenden(cbDatensatzSpeichern);
    // Has to stop the test on a mismatch, because the next lines index into the recorded
    // questions.
    ASSERT_EQ(dialoge.anfragen().size(), 2u);
    EXPECT_EQ(dialoge.anfragen()[0].zeile1, QStringLiteral("Datenbank erstellen ?"));
    EXPECT_EQ(dialoge.anfragen()[1].zeile1, QStringLiteral("Daten vom Standardclub übernehmen ?"));
    EXPECT_EQ(clubs(), QStringLiteral("001,007"));
    // the program stays on the standard club's database
    EXPECT_EQ(m_dbs->Db().DBClubdaten.Name(), datei("001"));
    EXPECT_TRUE(m_dbs->Db().DBClubdaten.Verbunden());
    // Reads the new file directly with isql, as the program's own connection stays on club 001.
    const QString kopie = TFirebirdServer::IsqlDatei(datei("007"), QStringLiteral("SELECT LIST(TRIM(NAME), ',') AS X FROM ADRESSEN"));
    EXPECT_TRUE(kopie.contains(QStringLiteral("X: Maier,Roth"))) << kopie.toStdString();

    // "Standard" with the login cancelled: unticked, the settings file keeps the club
    dialoge.leeren();
    dialoge.antworten(mrAbbrechen);
    f->CBStandard->click();
    EXPECT_FALSE(f->CBStandard->isChecked());
    // A fresh IniFile reads the file from disk, so this checks what was stored and not a value
    // held in memory.
    EXPECT_EQ(IniFile(Einstellungsdatei).readString(QStringLiteral("Club"), QStringLiteral("Club")), QStringLiteral("KSV"));
    EXPECT_EQ(AktClub.Nummer, QStringLiteral("001"));

    // deleting 007 with yes drops its database
    dialoge.leeren();
    // zeileMarkieren searches only the rows that are loaded, so the list is read again now that
    // 007 has been added.
    DatenlisteNeuLaden();
    zeileMarkieren(QStringLiteral("007"));
    dialoge.antworten(mrJa).antworten(mrJa);
    Main->Ausfuehren(QStringLiteral("MListeLoeschen"));
    ASSERT_EQ(dialoge.anzahl(DialogAnfrage::FrageJaNein), 2);
    EXPECT_EQ(dialoge.anfragen()[1].zeile1, QStringLiteral("Datenbank für diesen Club ebenfalls löschen ?"));
    EXPECT_EQ(clubs(), QStringLiteral("001"));
    // Checks the folder Club007 and not just the file in it: the whole directory has to be gone.
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(datei("007")).path()));

    // the club logged in: its row goes, its database is refused and stays readable
    dialoge.leeren();
    zeileMarkieren(QStringLiteral("001"));
    dialoge.antworten(mrJa).antworten(mrJa);
    Main->Ausfuehren(QStringLiteral("MListeLoeschen"));
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Die Datenbank des angemeldeten Clubs kann nicht gelöscht werden !"));
    // Empty because 001 was the last row, so LIST had nothing to join.
    EXPECT_EQ(clubs(), QString());
    // Unlike 007 above, this is the file the program itself is connected to, so the connection is
    // closed before isql opens it.
    m_dbs->Db().DBClubdaten.Trennen();
    const QString standard = TFirebirdServer::IsqlDatei(datei("001"), QStringLiteral("SELECT COUNT(*) AS X FROM ADRESSEN"));
    // The count at the end of the output is the two addresses from SetUp, so the refused database
    // has lost nothing.
    EXPECT_TRUE(standard.endsWith(QStringLiteral("2"))) << standard.toStdString();
}

// A stored logo the program cannot decode: the page says so, and saving the club keeps the
// bytes as they were instead of writing NULL.
TEST_F(ClubfensterHauptTest, UnlesbaresLogoBleibtBeimSpeichernErhalten)
{
    const QByteArray kaputt("kein Bild, nur Bytes \x01\x02");
    {
        // Written by SQL with a bound value, so the bytes reach the column without passing through
        // the window's picture handling.
        QSqlQuery q(m_dbs->Db().DBClub.Db());
        ASSERT_TRUE(q.prepare(QStringLiteral("UPDATE CLUB SET LOGO = ? WHERE NUMMER = '001'")));
        q.addBindValue(kaputt);
        ASSERT_TRUE(q.exec());
    }
    ScriptedDialogs dialoge;
    NavigationAusfuehren(QStringLiteral("Verwalten"), QStringLiteral("mein Club"));
    TClubdaten *f = Clubfenster();
    ASSERT_TRUE(f);
    ASSERT_EQ(f->EKurzname->text(), QStringLiteral("KSV"));
    EXPECT_EQ(f->ImageClub->text(), feldbau::FotoNichtLesbar());
    // Changes a different field. Finding the new ORT afterwards proves that the row was really
    // written; without that, an unchanged logo would prove nothing.
    f->EOrt->setText(QStringLiteral("Uferstadt"));
    dialoge.antworten(mrJa);   // overwrite the row
    KindBefehlSenden(cbDatensatzSpeichern);
    QSqlQuery q(m_dbs->Db().DBClub.Db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT LOGO, ORT FROM CLUB WHERE NUMMER = '001'")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("Uferstadt"));
    // Compares byte for byte, so a logo that was emptied or encoded anew would fail here.
    EXPECT_EQ(q.value(0).toByteArray(), kaputt);
}

TEST_F(ClubfensterHauptTest, ClubkarteDrucktDieFelderDesFensters)
{
    if (!PdfWerkzeugeDa())
        GTEST_SKIP() << "pdftotext fehlt";
    const QString formulare = FormularDir;
    FormularDir = QStringLiteral(VARNIX_FORMULARE);
    const QString pdf = QDir(m_dbs->Ordner()).filePath(QStringLiteral("club.pdf"));
    // Sends the print job to a PDF file in the temporary folder instead of a printer. The path is
    // captured by value, so the hook does not depend on the local variable.
    BerichtAusgabeSetzen([pdf](QPrinter &p, bool) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        return true;
    });
    ScriptedDialogs dialoge;
    NavigationAusfuehren(QStringLiteral("Verwalten"), QStringLiteral("mein Club"));
    TClubdaten *f = Clubfenster();
    ASSERT_TRUE(f);
    // not saved: the card shows what the window shows
    f->EName1->setText(QStringLiteral("Kegelfreunde Seeblick"));
    f->EOrt->setText(QStringLiteral("Uferstadt"));
    // Guards the front() below, which must not be called on an empty list.
    ASSERT_FALSE(f->PopupDruck->actions().isEmpty());
    f->PopupDruck->actions().front()->trigger();
    const QString text = PdfText(pdf);
    // The stored row has "Kegelsportverein" as NAME1 and no ORT, so both texts can only come from
    // the window's fields.
    EXPECT_TRUE(text.contains(QStringLiteral("Kegelfreunde Seeblick"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Uferstadt"))) << text.toStdString();
    // Printing with unsaved changes must not ask anything, neither to save nor to confirm.
    EXPECT_TRUE(dialoge.anfragen().empty());
    // Unsets the hook and then restores FormularDir, since both are global and would otherwise
    // carry over into later tests.
    BerichtAusgabeSetzen(nullptr);
    FormularDir = formulare;
}

} // namespace
