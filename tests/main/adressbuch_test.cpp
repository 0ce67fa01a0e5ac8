// The address window reached through the main window: "Adressen" ▸ "Spieler" opens it over the
// filtered list, a new player address is saved and read back with isql-fb, saving again asks
// before it overwrites; the field filter, the BCC mail and the required fields.
#include "main_fixture.h"

#include "app/main/datenlistebefehle.h"
#include "app/main/datenlistekommandos.h"
#include "app/main/hauptfensterbefehle.h"
#include "app/main/programmablauf.h"
#include "app/main/startverbindungen.h"
#include "app/main/telefonverdrahtung.h"
#include "club/adressbuch.h"
#include "club/feldbau.h"
#include "club/spielerdaten.h"
#include "club/spielerspeichern.h"
#include "competitions/teamgame/spieldatenfenster.h"
#include "comms/mail/emailauftrag.h"
#include "comms/mail/emailsenden.h"
#include "comms/telefon/anruf.h"
#include "comms/telefon/tapi.h"
#include "competitions/common/datenlistebindung.h"
#include "data/settings/einstellungen.h"
#include "foundation/state.h"
#include "foundation/ui/befehlsnamen.h"
#include "foundation/ui/uiumgebung.h"
#include "foundation/ui/werte.h"
#include "lanes/cards/spielerkarte.h"
#include "engine/windows/trainingsprogramme.h"
#include "platform/report/berichtdruck.h"
#include "printing/lldrucken.h"
#include "printing/richtext.h"
#include "report/pdfhilfe.h"
#include "support/db/firebirdserver.h"
#include "support/db/tempdatenbank.h"
#include "support/mailprogramm.h"
#include "support/scripted_dialogs.h"
#include "support/db/werteprobe.h"
#include "support/comms/testmodem.h"
#include "support/warten.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QPrintDialog>
#include <QMainWindow>
#include <QMenuBar>
#include <QTextCursor>
#include <QTextEdit>
#include <QImage>
#include <QMenu>
#include <QSqlQuery>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <tuple>

namespace {

// Drives the address page through the real main window while the global Datenbank points to
// temporary databases made for the one test. A test puts rows in with SQL, opens the page by its
// menu entry, fills fields or clicks buttons, and then checks the page, the data list and the
// stored rows. Questions the program asks are answered by the script in dialoge, modal dialogs by
// a handler the test can replace. Much of the state is global (settings, club, folders, the
// current list), so SetUp and TearDown swap the common part and a test that changes more puts it
// back itself. Page and list must be gone before their database is.
class AdressbuchTest : public HauptfensterTest {
protected:
    void SetUp() override
    {
        // The base fixture comes first, so m_alt holds the pointer it left behind, and TearDown
        // can return to exactly that state.
        HauptfensterTest::SetUp();
        m_alt = Datenbank;
        m_dbs = std::make_unique<TTempDatenbanken>();
        Datenbank = &m_dbs->Db();
        BefehleRegistrieren();
        UntersystemeVerbinden();
        // A modal dialog is answered with Accepted at once, so a test cannot hang waiting for a
        // user. Tests that need to read or fill a dialog install their own handler over this one.
        ModalAusfuehrenSetzen([](QDialog *) { return int(QDialog::Accepted); });
        m_stellen = StellenAdressnr;
        m_auto = AutoKurzname;
        // Three digits give the form "001" that the tests expect for the first proposed number and
        // use for the rows they insert.
        StellenAdressnr = 3;
        // Switched off so that a missing short name is reported; the test of the automatic short
        // name turns it on itself.
        AutoKurzname = false;
        // Group 002 of the kind "Spieler" is the one the tests type into EAdressgruppe; the labels
        // "Aktive" and "Spieler" they expect come from this row.
        sql(QStringLiteral("INSERT INTO ADRESSGRUPPE (NUMMER, BEZEICHNUNG, ADRESSART) VALUES ('002', 'Aktive', 'Spieler')"));
    }
    void TearDown() override
    {
        // Handlers set by the tests capture locals of the test body by reference. Those are gone
        // by now, so the handler has to be removed before anything here could open a dialog.
        ModalAusfuehrenSetzen(nullptr);
        // The page goes before the list is released and long before the database is freed. If the
        // test never opened it the pointer is null, and delete does nothing.
        delete Adressfenster();
        DatenlisteLoesen();
        StellenAdressnr = m_stellen;
        AutoKurzname = m_auto;
        HauptfensterTest::TearDown();
        Datenbank = m_alt;
        // Freed last, after Datenbank points back to m_alt; in the other order the global would
        // for a moment point to a destroyed object.
        m_dbs.reset();
    }
    void sql(const QString &s) { m_dbs->Sql(TDbArt::Club, s); }
    // Returns the first column of the first row. A failed query or an empty result gives -1, so
    // neither can pass for a count of 0.
    int zaehlen(const QString &s)
    {
        QSqlQuery q(m_dbs->Db().DBClubdaten.Db());
        EXPECT_TRUE(q.exec(s)) << s.toStdString();
        return q.next() ? q.value(0).toInt() : -1;
    }
    // One statement through isql-fb on the club database file, the connection closed first.
    QString isql(const QString &s)
    {
        const QString datei = m_dbs->Db().DBClubdaten.Name();
        // isql-fb opens the file as a program of its own and sees committed data only, so what it
        // prints was really stored and not just held in the program's own connection.
        m_dbs->Db().DBClubdaten.Trennen();
        return TFirebirdServer::IsqlDatei(datei, s);
    }
    // Goes through the menu command, so the page opens with the filter that command sets. A
    // function with a return value cannot use ASSERT, hence the callers check the pointer with
    // ASSERT_TRUE before they use it.
    TAdressen *spieler()
    {
        EXPECT_TRUE(EintragAusfuehren(QString::fromLatin1(Befehl::MAdressenSpieler)));
        TAdressen *f = Adressfenster();
        EXPECT_NE(f, nullptr);
        return f;
    }
    // Inserts a row behind the program's back, with the short name also used as name. The texts go
    // between quotes as they are, so they must not contain an apostrophe. No address group is
    // stored: a test that saves such a row later has to fill EAdressgruppe first, or the save is
    // refused.
    void adresse(const char *nummer, const char *name, const char *email, bool favorit)
    {
        sql(QStringLiteral("INSERT INTO ADRESSEN (NUMMER, KURZNAME, NAME, ADRESSART, EMAIL, FAVORITEN) "
                           "VALUES ('%1', '%2', '%2', 'Spieler', '%3', %4)")
                .arg(QLatin1String(nummer), QLatin1String(name), QLatin1String(email),
                     favorit ? QStringLiteral("TRUE") : QStringLiteral("FALSE")));
    }
    // Reads the numbers in list order by selecting one row after the other. This leaves the
    // selection on the last row, so a caller that needs a certain row has to select it afterwards.
    // Without a view the result is empty.
    QStringList sichtbareNummern()
    {
        QStringList n;
        QAbstractItemModel *m = Datenliste->Sicht();
        for (int r = 0; m && r < m->rowCount(); ++r) {
            Datenliste->Waehlen(r);
            n << Datenliste->Gewaehlt().value(QStringLiteral("NUMMER")).toString();
        }
        return n;
    }

    // Addresses 001 to 003, all listed, 002 shown in the page; nullptr when that failed.
    TAdressen *dreiAdressenZweiteGeladen()
    {
        adresse("001", "Alt", "a@x.de", false);
        adresse("002", "Bau", "b@x.de", false);
        adresse("003", "Cel", "c@x.de", false);
        TAdressen *f = spieler();
        if (!f)
            return nullptr;
        f->AdressartFiltern(QString());
        if (sichtbareNummern() != QStringList{"001", "002", "003"})
            return nullptr;
        // Rows count from 0, so 1 is address 002. The choice is needed here because the check
        // before left the selection on 003.
        Datenliste->Waehlen(1);
        // Selecting a row and loading it are two steps: the page takes over the selected row with
        // this call.
        f->DatensatzLaden();
        return f->Adressnummer() == QLatin1String("002") ? f : nullptr;
    }

    // Owns the databases; Datenbank points into this object from SetUp until TearDown.
    std::unique_ptr<TTempDatenbanken> m_dbs;
    // The pointer that was set before the test, kept to be put back and not owned here.
    TDatenbank *m_alt = nullptr;
    // This and m_auto keep the settings StellenAdressnr and AutoKurzname as they were before the
    // test.
    int m_stellen = 0;
    bool m_auto = false;
    // Being a member, it exists before SetUp and until after TearDown, so questions asked in
    // either are caught too. Answers are queued with antworten before the call that asks, and
    // anfragen lists what was asked.
    ScriptedDialogs dialoge;
};

TEST_F(AdressbuchTest, NewPlayerIsSavedWithTwelvePresetLinesAndSavingAgainAsksBeforeOverwriting)
{
    // The stored row is read with isql-fb, so without that program there is nothing to compare and
    // the test is skipped.
    if (TFirebirdServer::IsqlProgramm().isEmpty())
        GTEST_SKIP() << "isql-fb fehlt";
    TAdressen *f = spieler();
    ASSERT_TRUE(f);
    EXPECT_EQ(AktivesFenster, faAdressen);
    EXPECT_EQ(AktiveSeite, 32);
    EXPECT_EQ(Datenliste->Tabelle(), QStringLiteral("ADRESSEN"));
    // The kind is matched with LIKE and a wildcard on both sides, so an address whose ADRESSART
    // names further kinds beside "Spieler" is listed as well.
    EXPECT_EQ(f->EFilter->text(), QStringLiteral("(ADRESSART LIKE '%Spieler%')"));

    f->AdresseNeu();
    EXPECT_EQ(f->EAdressnr->text(), QStringLiteral("001"));
    // Setting the text alone is enough: the two labels are checked right after it, so the lookup
    // of the group hangs on the change of the field.
    f->EAdressgruppe->setText(QStringLiteral("002"));
    EXPECT_EQ(f->LAdressart->text(), QStringLiteral("Spieler"));
    EXPECT_EQ(f->LGruppenname->text(), QStringLiteral("Aktive"));
    f->EKurzname->setText(QStringLiteral("Maier Eva"));
    f->EName->setText(QStringLiteral("Maier"));
    f->EVorname->setText(QStringLiteral("Eva"));
    // The entry is chosen before its text is set. This single one is filled, yet the stored
    // TRAININGVORW is expected to hold twelve line feeds, so the entries left empty are written as
    // lines too.
    f->SatzWaehlen(2);
    f->CTrainingvorw->setEditText(QStringLiteral("Abräumen 30"));
    // The first save goes through the command, the second calls DatensatzSpeichern directly, so
    // both ways in are covered. A new number overwrites nothing, hence no question yet.
    KindBefehlSenden(cbDatensatzSpeichern);
    EXPECT_EQ(dialoge.anfragen().size(), 0u);
    EXPECT_EQ(f->Adressnummer(), QStringLiteral("001"));

    // saving the loaded address again: no keeps the row
    f->EName->setText(QStringLiteral("Anders"));
    // Queued beforehand because the question comes up inside the call. With "no" the save returns
    // false and "Anders" must not reach the table, which the name "Maier" read below confirms.
    dialoge.antworten(mrNein);
    EXPECT_FALSE(f->DatensatzSpeichern());
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("vorhandenen Datensatz überschreiben ?"));

    // The line feeds are counted as the length of the text minus its length without them: with
    // twelve of them the difference is 12. The query has no WHERE and relies on the table holding
    // this one row. isql prints a heading above the value, so the comparison looks at the end of
    // the output.
    const QString aus = isql(QStringLiteral(
        "SELECT TRIM(NAME) || '|' || TRIM(ADRESSART) || '|' || (CHAR_LENGTH(TRAININGVORW) - CHAR_LENGTH(REPLACE(TRAININGVORW, "
        "ASCII_CHAR(10), ''))) || '|' || IIF(PHOTO IS NULL, 'null', 'foto') AS X FROM ADRESSEN"));
    EXPECT_TRUE(aus.endsWith(QStringLiteral("Maier|Spieler|12|null"))) << aus.toStdString();
}

// "Formular löschen" empties the group's name and kind with the group number: a new address
// does not carry the kind of the one shown before.
TEST_F(AdressbuchTest, ClearingTheFormClearsTheGroupLabels)
{
    TAdressen *f = spieler();
    ASSERT_TRUE(f);
    f->EAdressgruppe->setText(QStringLiteral("002"));
    // Makes sure the labels were filled at all; otherwise the empty labels below would prove
    // nothing about the button.
    ASSERT_EQ(f->LGruppenname->text(), QStringLiteral("Aktive"));
    Main->Knoepfe[QStringLiteral("BtnNeu")]->click();   // "Formular löschen"
    EXPECT_TRUE(f->EAdressgruppe->text().isEmpty());
    EXPECT_TRUE(f->LGruppenname->text().isEmpty());
    EXPECT_TRUE(f->LAdressart->text().isEmpty());
}

TEST_F(AdressbuchTest, NavigationAndTheAddressButtonOpenTheViews)
{
    // The two entries are told apart by AktiveSeite: 64 after "Spielerdaten" and 32 after
    // "Anschrift", the value the menu entry "Spieler" leaves as well.
    NavigationAusfuehren(QStringLiteral("Adressen"), QStringLiteral("Spielerdaten"));
    ASSERT_TRUE(Adressfenster());
    EXPECT_EQ(AktiveSeite, 64);
    NavigationAusfuehren(QStringLiteral("Adressen"), QStringLiteral("Anschrift"));
    EXPECT_EQ(AktiveSeite, 32);
    // the address button while the window is active: a new address
    Adressfenster()->EName->setText(QStringLiteral("Alt"));
    EXPECT_TRUE(EintragAusfuehren(QString::fromLatin1(Befehl::BtnAdressen)));
    EXPECT_TRUE(Adressfenster()->EName->text().isEmpty());
    // The name typed before was never saved, so the table is still empty and the proposal is 001
    // again.
    EXPECT_EQ(Adressfenster()->EAdressnr->text(), QStringLiteral("001"));
}

TEST_F(AdressbuchTest, SaveWithoutShortNameProposesTheNumberAndReportsOnlyTheShortName)
{
    TAdressen *f = spieler();
    ASSERT_TRUE(f);
    f->AdressfelderLeeren();
    f->EAdressgruppe->setText(QStringLiteral("002"));
    // The save is refused, but the free number has been filled in by then, so the number is
    // proposed before the required fields are checked.
    EXPECT_FALSE(f->DatensatzSpeichern());
    EXPECT_EQ(f->EAdressnr->text(), QStringLiteral("001"));
    // The name is empty too, yet there is one notice: the check stops at the first missing field,
    // and the short name comes before the name.
    ASSERT_EQ(dialoge.anfragen().size(), 1u);
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Kurzname fehlt !"));
    EXPECT_EQ(zaehlen(QStringLiteral("SELECT COUNT(*) FROM ADRESSEN")), 0);

    // with AutoKurzname the short name is built, then name and group still count
    AutoKurzname = true;
    f->EAdressnr->clear();
    // The first name is the sole part there is to build from, so the short name becomes "Eva".
    // With a name as well it would put the name in front, as in "Maier Eva" further down.
    f->EVorname->setText(QStringLiteral("Eva"));
    EXPECT_FALSE(f->DatensatzSpeichern());
    EXPECT_EQ(f->EKurzname->text(), QStringLiteral("Eva"));
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Name fehlt !"));
}

// A first address without a group: the notice says where groups are made, and that place
// is there (the field's button, the master-data menu entry).
TEST_F(AdressbuchTest, FehlendeAdressgruppeSagtWoGruppenAngelegtWerden)
{
    // Takes away the group SetUp inserted, leaving the state of a database in which no group was
    // ever made.
    sql(QStringLiteral("DELETE FROM ADRESSGRUPPE"));
    TAdressen *f = spieler();
    ASSERT_TRUE(f);
    f->AdressfelderLeeren();
    // Short name and name are filled so that the group is the one thing missing and its notice is
    // the one that appears.
    f->EKurzname->setText(QStringLiteral("Erste"));
    f->EName->setText(QStringLiteral("Erste"));
    EXPECT_FALSE(f->DatensatzSpeichern());
    ASSERT_EQ(dialoge.anfragen().size(), 1u);
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Adressgruppe fehlt !"));
    const QString wo = dialoge.letzte().zeile2;
    // The notice is compared with the button's own tool tip and, below, with the caption of the
    // menu entry. If one of them is renamed without the text of the notice, the test fails.
    EXPECT_TRUE(wo.contains(f->BtnAdressgruppe->toolTip())) << wo.toStdString();
    EXPECT_TRUE(wo.contains(QStringLiteral("Stammdaten \u25B8 ") + Main->Aktionen.at(QStringLiteral("MAdressgruppen"))->text()))
        << wo.toStdString();
    EXPECT_EQ(zaehlen(QStringLiteral("SELECT COUNT(*) FROM ADRESSEN")), 0);
}

TEST_F(AdressbuchTest, FieldFilterTakesFavouritesOnlyWhenTickedAndBccGoesToTheTickedRows)
{
    adresse("001", "Alt", "a@x.de", true);
    adresse("002", "Bau", "b@x.de", false);
    adresse("003", "Cem", "c@x.de", true);
    TAdressen *f = spieler();
    ASSERT_TRUE(f);
    DatenlisteNeuLaden();
    f->AdressartFiltern(QString());
    ASSERT_EQ(sichtbareNummern().size(), 3);

    f->AdressfelderLeeren();
    f->FilterKlick();   // nothing filled, "Favoriten" unticked: every row
    EXPECT_EQ(sichtbareNummern(), (QStringList{QStringLiteral("001"), QStringLiteral("002"), QStringLiteral("003")}));
    f->FilterKlick();
    f->CBFavoriten->setChecked(true);
    f->FilterKlick();
    EXPECT_EQ(sichtbareNummern(), (QStringList{QStringLiteral("001"), QStringLiteral("003")}));
    f->FilterKlick();
    f->CBFavoriten->setChecked(false);

    // Takes the place of the mail port and keeps the orders instead of sending them.
    struct TMail : IAdressMail {
        QList<TAdressMail> Auftraege;
        void Senden(const TAdressMail &m) override { Auftraege << m; }
    } mail;
    // Declared after mail and therefore destroyed before it, so the replacement ends while the
    // object it points to still exists.
    TPortErsatz<decltype(AdressMail), IAdressMail> ersatz(AdressMail, &mail);
    AktClub.Email = QStringLiteral("club@x.de");
    QAbstractItemModel *m = Datenliste->Sicht();
    ASSERT_TRUE(m);
    // The check mark sits in column 0 of the view and is set through the model, the way a click in
    // the list would do it.
    for (int r = 0; r < m->rowCount(); ++r)
        m->setData(m->index(r, 0), Qt::Checked, Qt::CheckStateRole);
    f->EmailMitBcc();
    ASSERT_EQ(mail.Auftraege.size(), 1);
    // The mail is addressed to the club itself and the ticked addresses stand in BCC, where the
    // receivers do not see one another. A semicolon follows each address, the last one included.
    EXPECT_EQ(mail.Auftraege[0].An, QStringLiteral("club@x.de"));
    EXPECT_EQ(mail.Auftraege[0].Bcc, QStringLiteral("a@x.de;b@x.de;c@x.de;"));
    AktClub = {};
}

TEST_F(AdressbuchTest, SaveAndNextOnTheLastTickedRowSavesItAndUnchecksTheEntry)
{
    adresse("001", "Alt", "a@x.de", false);
    adresse("002", "Bau", "b@x.de", false);
    TAdressen *f = spieler();
    ASSERT_TRUE(f);
    DatenlisteNeuLaden();
    f->AdressartFiltern(QString());
    QAbstractItemModel *m = Datenliste->Sicht();
    ASSERT_TRUE(m && m->rowCount() == 2);
    // Row 1 is the last of the two and the single ticked one, so there is no next address to move
    // on to after the save.
    m->setData(m->index(1, 0), Qt::Checked, Qt::CheckStateRole);
    Datenliste->Waehlen(1);
    f->DatensatzLaden();
    ASSERT_EQ(f->Adressnummer(), QStringLiteral("002"));
    // The inserted row has no group, and without one the save would stop at the required fields
    // before it asks about overwriting.
    f->EAdressgruppe->setText(QStringLiteral("002"));
    f->EOrt->setText(QStringLiteral("Ulm"));
    AdressbuchRahmen->SpeichernWeiterSetzen(true);
    dialoge.antworten(mrJa);   // overwrite
    EXPECT_TRUE(f->DatensatzSpeichern());
    // With no ticked row left, the save switches the mode off by itself. When another ticked row
    // follows it stays on, as SpeichernLaesstDieAdresslisteStehen shows.
    EXPECT_FALSE(SpeichernWeiter);
    EXPECT_EQ(zaehlen(QStringLiteral("SELECT COUNT(*) FROM ADRESSEN WHERE NUMMER = '002' AND ORT = 'Ulm'")), 1);
}

TEST_F(AdressbuchTest, ABitmapChosenAsPhotoIsHeldAsJpegAndAMissingFileChangesNothing)
{
    TAdressen *f = spieler();
    ASSERT_TRUE(f);
    QTemporaryDir ordner;
    const QString bmp = ordner.filePath(QStringLiteral("foto.bmp"));
    QImage bild(8, 8, QImage::Format_RGB32);
    bild.fill(Qt::red);
    ASSERT_TRUE(bild.save(bmp, "BMP"));
    QString datei = ordner.filePath(QStringLiteral("fehlt.jpg"));
    // The lambda holds datei by reference, so assigning another path below changes what the next
    // choice returns.
    f->FotoDateiWaehlen = [&](const QString &, const QString &, QString &) { return datei; };
    f->MFoto->trigger();
    EXPECT_TRUE(f->Foto().isEmpty());
    datei = bmp;
    f->MFoto->trigger();
    // FF D8 are the bytes a JPEG file begins with, while a BMP begins with "BM". Finding them
    // shows that the picture was converted and not stored as it was read.
    EXPECT_TRUE(f->Foto().startsWith("\xFF\xD8"));
    EXPECT_TRUE(f->Geaendert);
}

// Rows of the data list dropped on the number field, the group labels or the captions of phone,
// mobile, fax and e-mail load that address; other drags are refused. A left click on the photo
// opens the picture dialog as "Spielerfoto..." does.
TEST_F(AdressbuchTest, RowsDroppedOnTheNumberOrTheLabelsLoadAndAClickOnThePhotoChoosesOne)
{
    // Hides the fixture's member of the same name, so the check for no questions after the loop
    // looks at this one.
    ScriptedDialogs dialoge;
    adresse("101", "Adler", "a@x.de", false);
    adresse("102", "Berg", "b@x.de", false);
    TAdressen *f = spieler();
    ASSERT_TRUE(f);
    ASSERT_EQ(Datenliste->Tabelle(), QStringLiteral("ADRESSEN"));
    // A drag with plain text must be refused by a caption that accepts list rows, and must leave
    // the page empty.
    EXPECT_FALSE(Fallenlassen(f->LTel, "text/plain"));
    EXPECT_TRUE(f->EName->text().isEmpty());
    int n = 0;
    for (QWidget *ziel : std::initializer_list<QWidget *>{f->EAdressnr, f->LAdressgruppe, f->LGruppenname, f->LAdressart,
                                                           f->LTel, f->LMobil, f->LFax, f->LEmail}) {
        // The address changes with each target, so a drop that does nothing leaves the previous
        // one standing and fails. With n = 0 the number is 102, and after the increment n = 1
        // selects "Berg", its name; the next round takes 101 and, with n = 2, "Adler".
        const char *nummer = n % 2 ? "101" : "102";
        ++n;
        // The drop brings the current row of the list, so the list has to stand on the wanted
        // address first.
        ASSERT_TRUE(DatenlistePositionieren(QStringLiteral("NUMMER"), QString::fromLatin1(nummer)));
        EXPECT_TRUE(Fallenlassen(ziel, DatenlisteMime)) << ziel->objectName().toStdString() << n;
        EXPECT_EQ(f->Adressnummer(), QString::fromLatin1(nummer)) << n;
        EXPECT_EQ(f->EName->text(), QString::fromLatin1(n % 2 ? "Berg" : "Adler")) << n;
    }
    EXPECT_TRUE(dialoge.anfragen().empty());

    AdressenFensterZeigen(2);
    QTemporaryDir ordner;
    const QString jpg = ordner.filePath(QStringLiteral("foto.jpg"));
    QImage bild(8, 8, QImage::Format_RGB32);
    bild.fill(Qt::blue);
    ASSERT_TRUE(bild.save(jpg, "JPG"));
    int gefragt = 0;
    // Counts the calls as well as answering them, because one click must ask for a file exactly
    // once.
    f->FotoDateiWaehlen = [&](const QString &, const QString &, QString &) {
        ++gefragt;
        return jpg;
    };
    QTest::mouseClick(f->ImageSpieler, Qt::LeftButton);
    EXPECT_EQ(gefragt, 1);
    EXPECT_TRUE(f->Foto().startsWith("\xFF\xD8"));
}

// A stored photo the program cannot decode: the page says so, and saving the address keeps the
// bytes as they were instead of writing NULL.
TEST_F(AdressbuchTest, UnlesbaresFotoBleibtBeimSpeichernErhalten)
{
    adresse("001", "Alt", "a@x.de", false);
    // Begins like a JPEG but has no picture behind it, so the column is not empty and decoding
    // still fails.
    const QByteArray kaputt("\xFF\xD8 abgeschnitten");
    {
        QSqlQuery q(m_dbs->Db().DBClubdaten.Db());
        ASSERT_TRUE(q.prepare(QStringLiteral("UPDATE ADRESSEN SET PHOTO = ? WHERE NUMMER = '001'")));
        // Bound as a parameter, since the raw bytes could not be written as text inside the
        // statement.
        q.addBindValue(kaputt);
        ASSERT_TRUE(q.exec());
    }
    TAdressen *f = spieler();
    ASSERT_TRUE(f);
    f->AdressartFiltern(QString());
    Datenliste->Waehlen(0);
    f->DatensatzLaden();
    ASSERT_EQ(f->Adressnummer(), QStringLiteral("001"));
    EXPECT_EQ(f->ImageSpieler->text(), feldbau::FotoNichtLesbar());
    f->EAdressgruppe->setText(QStringLiteral("002"));
    f->EOrt->setText(QStringLiteral("Ulm"));
    dialoge.antworten(mrJa);
    EXPECT_TRUE(f->DatensatzSpeichern());
    QSqlQuery q(m_dbs->Db().DBClubdaten.Db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT PHOTO, ORT FROM ADRESSEN WHERE NUMMER = '001'")));
    ASSERT_TRUE(q.next());
    // The new town proves that the row was really written. Without this check the unchanged photo
    // could also come from a save that never happened.
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("Ulm"));
    EXPECT_EQ(q.value(0).toByteArray(), kaputt);
}

TEST_F(AdressbuchTest, PickListAndPlayerCardButtonsOpenTheirDialogs)
{
    TAdressen *f = spieler();
    ASSERT_TRUE(f);
    {
        // Records which pick list is asked for and for which field, as "list|field". It lives in a
        // block of its own and is gone before the card dialog is tested.
        TWerteProbe werte;
        f->BtnAnrede->click();
        f->BtnKlasse->click();
        EXPECT_EQ(werte.Gezeigt, (QStringList{QStringLiteral("Anrede|CAnrede"), QStringLiteral("Klasse|CKlasse")}));
    }

    // "Spielerkarte": the card form with the shown player
    f->EName->setText(QStringLiteral("Maier"));
    f->EPassnr->setText(QStringLiteral("P7"));
    QString karte;
    // The card's fields are read while the dialog is being run, since they are what the page
    // handed over. Rejected keeps the page from taking anything back.
    ModalAusfuehrenSetzen([&](QDialog *d) {
        if (auto *k = qobject_cast<TSpielerkarte *>(d))
            karte = k->EName->text() + QLatin1Char('|') + k->EPassnr->text();
        return int(QDialog::Rejected);
    });
    f->BtnSpielerkarte->click();
    EXPECT_EQ(karte, QStringLiteral("Maier|P7"));
}

// The card print hands the shown address to the report binding under its print kind.
TEST_F(AdressbuchTest, CardPrintTakesTheShownAddress)
{
    TAdressen *f = spieler();
    ASSERT_TRUE(f);
    QTemporaryDir formulare;
    const QString vorher = FormularDir;
    // The folder is empty, so the print ends with a notice instead of producing paper. Print kind
    // and field access are already set at that point and can be checked.
    FormularDir = formulare.path();
    f->EName->setText(QStringLiteral("Maier"));
    QAction *drucker = f->PopupDruck->actions().value(0);
    ASSERT_TRUE(drucker);
    EXPECT_EQ(drucker->text(), QStringLiteral("Drucker..."));
    drucker->trigger();
    // Put back before the checks, so a failing ASSERT below cannot leave the setting changed for
    // later tests.
    FormularDir = vorher;
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Das Formular ist nicht vorhanden !"));
    EXPECT_EQ(dialoge.letzte().zeile2, QStringLiteral("Adresse.crd"));
    TLLDrucken &ll = LLDrucken();
    EXPECT_EQ(ll.Formularart, QStringLiteral("Adresse"));
    ASSERT_TRUE(ll.Adressfenster);
    // The binding hands out a function that returns the text for a field name; asked for NAME it
    // gives what stands in EName, although the address was never saved.
    EXPECT_EQ(ll.Adressfenster(QStringLiteral("NAME")), QStringLiteral("Maier"));
    // The print object outlives this test, the page does not: the function has to be dropped
    // before TearDown deletes the page it reads from.
    ll.Adressfenster = {};
}

// The team game window's "Spielerdaten..." and "Spieler in Datenbank" reach the popup and the
// store dialog through the ports the start-up installed.
TEST_F(AdressbuchTest, TeamGamePlayerDataAndStoringReachTheirDialogs)
{
    TWettkDef &w = SlotBelegen(1, TWettkArt::Mannschaftsspiel);
    AktWettkNr = 1;
    TSpielerDef &s = w.Spieler[1];
    s.Vorname = QStringLiteral("Eva");
    s.Name = QStringLiteral("Maier");
    s.Heimspieler = 1;
    // One handler serves both dialogs and tells them apart by type. It presses the dialog's own OK
    // button and passes on the result the dialog set, so a refused entry would come back as such.
    ModalAusfuehrenSetzen([](QDialog *d) {
        if (auto *p = qobject_cast<TSpielerdaten *>(d)) {
            p->EOrt->setText(QStringLiteral("Ulm"));
            p->BtnOkClick();
        } else if (auto *sp = qobject_cast<TSpielerSpeichern *>(d)) {
            sp->EAdressgruppe->setText(QStringLiteral("002"));
            sp->BtnOkClick();
        }
        return d->result();
    });
    EXPECT_TRUE(SpielerdatenFormular->Zeigen(1));
    EXPECT_EQ(s.Ort, QStringLiteral("Ulm"));
    // Changing the player's data through the popup also has to mark the competition as changed.
    EXPECT_EQ(w.Geaendert, 1);

    // the short name is proposed, also without the automatic short name of the address options
    SpielerSpeichern->Speichern(1);
    EXPECT_EQ(dialoge.anfragen().size(), 0u);
    // The town typed into the first dialog travels through the player record s into the new
    // address. The short name is name and first name, "Maier Eva", although SetUp switched
    // AutoKurzname off.
    EXPECT_EQ(zaehlen(QStringLiteral("SELECT COUNT(*) FROM ADRESSEN WHERE KURZNAME = 'Maier Eva' AND ORT = 'Ulm'")), 1);
}

// The print menu: cover sheet and mail text beside the mail; its mail has the club as sender
// without the presets and the current mail text as body; the serial menu ends with the letter
// dialog, the form menu's with the serial letter template.
TEST_F(AdressbuchTest, PrintMenuMailTakesTheMailTextAndTheSerialLetterEntriesFollow)
{
    TAdressen *f = spieler();
    ASSERT_TRUE(f);
    // Lists the captions of a menu in order, with those that open a submenu in brackets, so one
    // comparison covers texts, order and nesting.
    const auto texte = [](QMenu *m) {
        QStringList t;
        for (QAction *a : m->actions())
            t << (a->menu() ? QStringLiteral("[") + a->text() + QStringLiteral("]") : a->text());
        return t;
    };
    EXPECT_EQ(texte(f->PopupDruck),
              (QStringList{"Drucker...", "Fax...", "eMail...", "Deckblatt...", "Mailtext...", "[Seriendruck]"}));
    QMenu *serie = f->PopupDruck->actions().last()->menu();
    ASSERT_TRUE(serie);
    EXPECT_EQ(texte(serie), (QStringList{"Drucker...", "Fax...", "eMail...", "eMail mit BCC", "Label...", "Brief..."}));
    QMenu *formularSerie = f->PopupFormular->actions().last()->menu();
    ASSERT_TRUE(formularSerie);
    EXPECT_EQ(texte(formularSerie), (QStringList{"Drucker...", "Fax...", "Label...", "Brief..."}));
    EXPECT_EQ(Main->Knoepfe.at(QStringLiteral("MBtnBearbeiten"))->menu(), f->PopupBearbeiten);

    QTemporaryDir ordner;
    const QString daten = DatenDir;
    // The mail text is named without a folder and looked up under DatenDir, which therefore points
    // to the temporary folder with gruss.txt.
    DatenDir = ordner.path();
    {
        QFile m(ordner.filePath(QStringLiteral("gruss.txt")));
        ASSERT_TRUE(m.open(QIODevice::WriteOnly));
        m.write("Hallo\nbis Sonntag");
    }
    const TClubDef club = AktClub;
    // Club name and preset are set up so that the source of the sender's name can be seen: an
    // empty name means the club's, "Vorgabe" means the preset. The print menu must give the first,
    // the mail button the second.
    AktClub.Kurzname.clear();
    AktClub.Email = QStringLiteral("info@ksv.example");
    VorwEmailVon = QStringLiteral("Vorgabe");
    EmailStandard = 0;
    EmailAuftragDaten().Mailtextdatei = QStringLiteral("gruss.txt");
    f->EEmail->setText(QStringLiteral("eva@example.org"));
    ModalAusfuehrenSetzen([](QDialog *) { return int(QDialog::Rejected); });
    f->MEmail->trigger();
    // A reference to the one shared mail order, not a copy. It has to be checked before the next
    // click, which fills the same order anew.
    const TEmailAuftrag &a = EmailAuftragDaten();
    EXPECT_TRUE(a.Absendername.isEmpty());   // no preset from the print menu
    EXPECT_EQ(a.An, QStringLiteral("eva@example.org"));
    EXPECT_EQ(a.Nachricht, (QStringList{QStringLiteral("Hallo"), QStringLiteral("bis Sonntag")}));
    // the mail button keeps the presets and an empty body
    f->BtnEmail->click();
    EXPECT_EQ(EmailAuftragDaten().Absendername, QStringLiteral("Vorgabe"));
    EXPECT_TRUE(EmailAuftragDaten().Nachricht.isEmpty());
    // Form and order are shared by the whole program; both are cleared so that a later test does
    // not find this one's recipient or text.
    delete &EmailSenden();
    EmailAuftragLeeren();
    VorwEmailVon.clear();
    AktClub = club;
    DatenDir = daten;
}

// The programme button opens the programme editor on the presets box; the member card button
// does nothing. The player data popup's start receipt prints the shipped project for its player.
TEST_F(AdressbuchTest, ProgrammeEditorAndStartReceiptReachTheirDialogAndPrint)
{
    TAdressen *f = spieler();
    ASSERT_TRUE(f);
    QStringList gezeigt;
    ModalAusfuehrenSetzen([&](QDialog *d) {
        // Another dialog is recorded under its class name, so if the wrong one opens, the failure
        // message says which.
        gezeigt << (dynamic_cast<TTrainingAuswahl *>(d) ? QStringLiteral("Trainingsprogramme")
                                                         : QString::fromLatin1(d->metaObject()->className()));
        return int(QDialog::Rejected);
    });
    f->BtnTrainingvorw->click();
    f->BtnMitgliederkarte->click();
    // Two buttons were clicked but one entry is expected: the member card button must not open a
    // dialog.
    EXPECT_EQ(gezeigt, QStringList{QStringLiteral("Trainingsprogramme")});

    TWettkDef &w = SlotBelegen(1, TWettkArt::Einzelwettbewerb);
    AktWettkNr = 1;
    w.StarterAnzahl = 1;
    w.Spieler[1].Vorname = QStringLiteral("Eva");
    w.Spieler[1].Name = QStringLiteral("Maierhofer");
    TSpielerdaten *d = SpielerdatenDialog(Datenbank);
    ASSERT_TRUE(d->FormActivate(1, 1));
    QTemporaryDir ordner;
    const QString formulare = FormularDir;
    FormularDir = QStringLiteral(VARNIX_FORMULARE);
    const QString pdf = ordner.filePath(QStringLiteral("startbeleg.pdf"));
    // Takes the place of the choice of a printer and sends the print to a PDF file instead. The
    // path is captured by value, so the function does not depend on the local variable.
    BerichtAusgabeSetzen([pdf](QPrinter &p, bool) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        return true;
    });
    ScriptedDialogs dialoge;
    d->MFormulardruck->trigger();
    BerichtAusgabeSetzen(nullptr);
    FormularDir = formulare;
    EXPECT_TRUE(dialoge.anfragen().empty()) << dialoge.letzte().zeile1.toStdString();
    EXPECT_EQ(LLDrucken().Formularart, QStringLiteral("Startbeleg"));
    EXPECT_EQ(LLDrucken().Spieler, nullptr);   // not kept after the print
    ASSERT_TRUE(QFileInfo::exists(pdf));
    // The file must exist in any case; its text is compared only where the tools to read a PDF are
    // installed.
    if (PdfWerkzeugeDa())
        EXPECT_TRUE(PdfText(pdf).contains(QStringLiteral("Maierhofer"))) << PdfText(pdf).toStdString();
}

// The number field starts a drag of its number once the pointer has left the field by 10 px
// or more with the left button held; inside the field, closer than that, or without the
// button, it stays a text field.
TEST_F(AdressbuchTest, TheNumberFieldDragsItsNumberFromTenPixelsOutside)
{
    TAdressen *f = spieler();
    ASSERT_TRUE(f);
    QLineEdit *nr = f->EAdressnr;
    nr->setText(QStringLiteral("007"));
    // the press on the field's lower edge; moves relative to it
    struct TFall {
        const char *Wohin;
        QPoint Weg;
        Qt::MouseButtons Tasten;
        bool Zieht;
    };
    const int breite = nr->width();
    const TFall faelle[] = {
        {"inside the field, far from the press", {breite - 6, 0}, Qt::LeftButton, false},
        {"below, 8 px", {0, 8}, Qt::LeftButton, false},
        {"below, 9 px", {0, 9}, Qt::LeftButton, false},
        {"below, 10 px", {0, 10}, Qt::LeftButton, true},
        {"left of the field", {-20, 0}, Qt::LeftButton, true},
        {"the button let go meanwhile", {0, 40}, Qt::NoButton, false},
    };
    for (const TFall &fall : faelle) {
        SCOPED_TRACE(fall.Wohin);
        // The last pixel row of the field, so a move down by 10 px ends 10 px below the lower
        // edge. That makes 9 and 10 the two sides of the limit.
        const QPointF druckPunkt(3, nr->height() - 1);
        const QPointF nach = druckPunkt + QPointF(fall.Weg);
        QByteArray gezogen;
        bool gestartet = false;
        // Looks for the drag object under the field, takes the number from its data and cancels
        // the drag, which otherwise would wait for a real mouse.
        const auto abfangen = [&] {
            if (QDrag *d = nr->findChild<QDrag *>()) {
                gestartet = true;
                gezogen = d->mimeData()->data(QString::fromLatin1(KurznameMime));
                QDrag::cancel();
            }
        };
        QMouseEvent druck(QEvent::MouseButtonPress, druckPunkt, nr->mapToGlobal(druckPunkt), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(nr, &druck);
        // Set up before the move is sent, because starting a drag can keep control inside its own
        // event loop and the timer is then what ends it. The direct call after the move covers a
        // drag that returned at once.
        QTimer::singleShot(0, nr, abfangen);
        QMouseEvent zug(QEvent::MouseMove, nach, nr->mapToGlobal(nach), Qt::NoButton, fall.Tasten, Qt::NoModifier);
        QCoreApplication::sendEvent(nr, &zug);
        abfangen();
        // Lets the timer run within this round if it has not fired yet. Its function refers to
        // locals of the loop body, which are gone once the round ends.
        QCoreApplication::processEvents();
        EXPECT_EQ(gestartet, fall.Zieht);
        if (fall.Zieht)
            EXPECT_EQ(gezogen, QByteArray("007"));
        // Removes what is left of the drag, or the next case would find the old object and count
        // it as its own.
        qDeleteAll(nr->findChildren<QDrag *>());
        QMouseEvent los(QEvent::MouseButtonRelease, nach, nr->mapToGlobal(nach), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
        QCoreApplication::sendEvent(nr, &los);
    }
}

// The serial "Brief..." of the print menu opens the serial letter run, the one of the form
// menu the serial letter template in the editor (the letter template when none is set).
TEST_F(AdressbuchTest, SerialLetterEntriesOpenTheRunAndTheTemplate)
{
    TAdressen *f = spieler();
    ASSERT_TRUE(f);
    QString titel;
    ModalAusfuehrenSetzen([&](QDialog *d) {
        titel = d->windowTitle();
        return int(mrAbbrechen);
    });
    f->MSerienbrief->trigger();
    EXPECT_EQ(titel, QStringLiteral("Seriendruck"));

    QTemporaryDir ordner;
    const QString daten = DatenDir, serienbrief = Serienbrief, briefvorlage = Briefvorlage;
    const bool word = Wordapp;
    DatenDir = ordner.path();
    // Without Word the templates open in the program's own editor, where their text can be read.
    Wordapp = false;
    // Each template contains its own file name, so the text in the editor tells which of the two
    // was opened.
    for (const char *name : {"serie.rvf", "brief.rvf"}) {
        QFile d(ordner.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(d.open(QIODevice::WriteOnly));
        d.write(QByteArray("<p>Vorlage ") + name + "</p>");
    }
    struct TFall {
        const char *Serienbrief, *Briefvorlage, *Text;
    };
    // The second case has no serial letter template set, so the ordinary letter template has to
    // step in.
    for (const TFall &fall : {TFall{"serie.rvf", "brief.rvf", "Vorlage serie.rvf"}, TFall{"", "brief.rvf", "Vorlage brief.rvf"}}) {
        SCOPED_TRACE(fall.Text);
        Serienbrief = QString::fromLatin1(fall.Serienbrief);
        Briefvorlage = QString::fromLatin1(fall.Briefvorlage);
        f->MSerienbriefVorlage->trigger();
        TRichtext &r = Richtext();
        EXPECT_TRUE(r.isVisible());
        EXPECT_EQ(r.Editor->toPlainText(), QString::fromLatin1(fall.Text));
        EXPECT_EQ(r.Schliessen, TRichtext::TSchliessen::Serienbrief);
        // Reset before the window closes: the next round then sees Serienbrief only if the menu
        // entry sets it again.
        r.Schliessen = TRichtext::TSchliessen::Keine;
        r.close();
    }
    Serienbrief = serienbrief;
    Briefvorlage = briefvorlage;
    Wordapp = word;
    DatenDir = daten;
}

// The print menu's "eMail..." with the default mail program (EmailStandard 2) hands the mail
// straight to it, with the address as recipient and the mail text as body; below 2 the mail
// form opens instead.
TEST_F(AdressbuchTest, PrintMenuMailGoesToTheDefaultMailProgramWithEmailStandardTwo)
{
    TAdressen *f = spieler();
    ASSERT_TRUE(f);
    // Stands in for the default mail program and records whether and with which arguments it was
    // called.
    TMailprogrammErsatz mailer;
    QTemporaryDir ordner;
    {
        QFile t(ordner.filePath(QStringLiteral("gruss.txt")));
        ASSERT_TRUE(t.open(QIODevice::WriteOnly));
        t.write("Hallo");
    }
    const QString daten = DatenDir;
    DatenDir = ordner.path();
    const int standard = EmailStandard;
    const TClubDef club = AktClub;
    AktClub.Kurzname = QStringLiteral("KSV");
    AktClub.Email = QStringLiteral("info@ksv.example");
    f->EEmail->setText(QStringLiteral("eva@example.org"));
    for (int wert : {0, 1, 2}) {
        SCOPED_TRACE(wert);
        // The record of the previous round is dropped, so Aufgerufen speaks for the current
        // setting alone.
        mailer.Vergessen();
        EmailStandard = wert;
        EmailAuftragDaten().Mailtextdatei = QStringLiteral("gruss.txt");
        bool formular = false;
        ModalAusfuehrenSetzen([&](QDialog *d) {
            formular = formular || qobject_cast<TEmailSenden *>(d) != nullptr;
            return int(QDialog::Rejected);
        });
        f->MEmail->trigger();
        EXPECT_EQ(formular, wert < 2);
        EXPECT_EQ(mailer.Aufgerufen(), wert == 2);
        if (wert == 2) {
            const QStringList argumente = mailer.Argumente();
            // The body is the argument that follows "--body". If that option were missing, indexOf
            // would give -1 and the very first argument would be compared, which fails as well.
            // The recipient comes last.
            EXPECT_EQ(argumente.value(argumente.indexOf(QStringLiteral("--body")) + 1), QStringLiteral("Hallo"));
            EXPECT_EQ(argumente.value(argumente.size() - 1), QStringLiteral("eva@example.org"));
        }
        // Holds for the three settings alike: the sender is the club, whether the form opens or
        // the mail program is called.
        EXPECT_EQ(EmailAuftragDaten().Absendername, QStringLiteral("KSV"));
        EXPECT_EQ(EmailAuftragDaten().Absenderadresse, QStringLiteral("info@ksv.example"));
    }
    EXPECT_TRUE(dialoge.anfragen().empty()) << dialoge.letzte().zeile1.toStdString();
    delete &EmailSenden();
    EmailAuftragLeeren();
    AktClub = club;
    EmailStandard = standard;
    DatenDir = daten;
}

} // namespace

// Saving an address reopens the data set the data list shows: the list keeps its rows after a
// plain save and after "Speichern und weiter", which moves on to the next ticked row.
TEST_F(AdressbuchTest, SpeichernLaesstDieAdresslisteStehen)
{
    TAdressen *f = dreiAdressenZweiteGeladen();
    ASSERT_TRUE(f);
    const QStringList alle{"001", "002", "003"};
    f->EAdressgruppe->setText(QStringLiteral("002"));
    f->EOrt->setText(QStringLiteral("Ulm"));
    dialoge.antworten(mrJa);   // overwrite
    EXPECT_TRUE(f->DatensatzSpeichern());
    // The list is still on the saved address and already shows the new town, so it was read again
    // and put back on its row. This has to be checked before sichtbareNummern, which moves the
    // selection.
    EXPECT_EQ(Datenliste->Gewaehlt().value(QStringLiteral("NUMMER")).toString(), QStringLiteral("002"));
    EXPECT_EQ(Datenliste->Gewaehlt().value(QStringLiteral("ORT")).toString(), QStringLiteral("Ulm"));
    EXPECT_EQ(sichtbareNummern(), alle);

    // Marks belong to rows: 001 and 003 are ticked, 002 between them is not.
    Main->Markierung.Marken = {true, false, true};
    ASSERT_TRUE(DatenlistePositionieren(QStringLiteral("NUMMER"), QStringLiteral("001")));
    f->DatensatzLaden();
    ASSERT_EQ(f->Adressnummer(), QStringLiteral("001"));
    f->EAdressgruppe->setText(QStringLiteral("002"));
    f->EOrt->setText(QStringLiteral("Ulm"));
    AdressbuchRahmen->SpeichernWeiterSetzen(true);
    dialoge.antworten(mrJa);
    EXPECT_TRUE(f->DatensatzSpeichern());
    // After saving 001 the page holds 003: the unticked 002 was passed over.
    EXPECT_EQ(f->Adressnummer(), QStringLiteral("003"));
    EXPECT_TRUE(SpeichernWeiter);
    EXPECT_EQ(sichtbareNummern(), alle);
    // The two are 002 from the plain save and 001 from the second one; 003 was loaded but not
    // saved.
    EXPECT_EQ(zaehlen(QStringLiteral("SELECT COUNT(*) FROM ADRESSEN WHERE ORT = 'Ulm'")), 2);
    AdressbuchRahmen->SpeichernWeiterSetzen(false);
}

// The phone button of the shown address dials its number, converted by the dialling rule, on
// the modem line of the settings; the hang-up button ends the call.
TEST_F(AdressbuchTest, TelefonknopfWaehltDieGezeigteNummerAmModem)
{
    TTestmodem modem;
    ASSERT_TRUE(modem.Bereit());
    // Copies of the settings, put back at the end with std::tie in the same order.
    const auto alt = std::make_tuple(TapiVerwenden, TapiPort, TelefonModem, TelLand, TelAmt, CallByCall);
    TelefonModem = modem.Geraet();
    TapiVerwenden = true;
    TapiPort = 0;
    TelLand = QStringLiteral("49");
    TelAmt = QStringLiteral("0");
    CallByCall.clear();
    // Ports and settings have to be in place before Tapi is created, as it is to work with the
    // test modem named above.
    TelefonPortsInstallieren();
    Tapi().Erzeugen();
    sql(QStringLiteral("INSERT INTO ADRESSEN (NUMMER, KURZNAME, NAME, ADRESSART, TEL) "
                       "VALUES ('001', 'Maier', 'Maier', 'Spieler', '+49 30 1234-56')"));
    TAdressen *f = spieler();
    ASSERT_TRUE(f);
    DatenlisteNeuLaden();
    Datenliste->Waehlen(0);
    f->DatensatzLaden();
    ASSERT_EQ(f->ETel->text(), QStringLiteral("+49 30 1234-56"));

    // With no number in the field nothing may be dialled and the button stays; the modem's record
    // below accordingly holds a single dial command.
    f->BtnWaehlen[2]->click();   // the mobile field is empty
    EXPECT_FALSE(f->BtnWaehlen[2]->isHidden());
    f->BtnWaehlen[1]->click();
    // isHidden reports whether the button itself was hidden, whatever the state of the windows
    // around it, so the swap of the two buttons can be tested on its own.
    EXPECT_TRUE(f->BtnWaehlen[1]->isHidden());
    EXPECT_FALSE(f->BtnAuflegen[1]->isHidden());
    EXPECT_TRUE(WartenBis([] { return Tapi().Verbunden(); }));
    f->BtnAuflegen[1]->click();
    EXPECT_FALSE(f->BtnWaehlen[1]->isHidden());
    // Hanging up takes effect later than the click. Waiting for the end of the call makes sure the
    // modem has received the last command before its record is compared.
    EXPECT_TRUE(WartenBis([] { return !Tapi().AnrufVorhanden(); }));
    // The number +49 30 1234-56 loses its own country code 49, spaces and hyphen and gets a 0 in
    // front: 030123456. The 0 of TelAmt for the outside line goes before that, giving 0030123456.
    EXPECT_EQ(modem.Zeilen(), (QStringList{"ATE0", "AT+FCLASS=?", "ATD0030123456;", "ATH"}));
    EXPECT_TRUE(dialoge.anfragen().empty());

    Tapi().Beenden();
    std::tie(TapiVerwenden, TapiPort, TelefonModem, TelLand, TelAmt, CallByCall) = alt;
}

// A ring with the caller's number opens "Anruf" with "0" + the number and the name of the address
// that has it; "Aufrufen" shows that address. Without "AnrufMelden" a call opens nothing.
TEST_F(AdressbuchTest, AnrufMitNummerZeigtDenAnruferUndRuftSeineAdresseAuf)
{
    TTestmodem modem;
    ASSERT_TRUE(modem.Bereit());
    const auto alt = std::make_tuple(TapiVerwenden, TapiPort, TelefonModem, AnrufMelden);
    TelefonModem = modem.Geraet();
    TapiVerwenden = true;
    TapiPort = 0;
    TelefonPortsInstallieren();
    Tapi().Erzeugen();
    adresse("001", "Alt", "a@x.de", false);
    // The number is stored in MOBIL and there is no other phone number in the table, so finding
    // the caller shows that the mobile column is searched.
    sql(QStringLiteral("INSERT INTO ADRESSEN (NUMMER, KURZNAME, VORNAME, NAME, ADRESSART, MOBIL) "
                       "VALUES ('002', 'Berg', 'Eva', 'Berg', 'Spieler', '0301234567')"));
    QStringList gezeigt;
    // Accepted stands for "Aufrufen" here. Caption, number and name are noted first, in the form
    // "Anruf|number|name".
    ModalAusfuehrenSetzen([&gezeigt](QDialog *d) {
        if (auto *a = qobject_cast<TAnruf *>(d))
            gezeigt << a->windowTitle() + QLatin1Char('|') + a->ENummer->text() + QLatin1Char('|') + a->EName->text();
        return int(QDialog::Accepted);
    });

    AnrufMelden = false;
    modem.Senden({QStringLiteral("RING"), QStringLiteral("NMBR = 301234567")});
    // The condition never becomes true, so this simply lets events run for the full time. A window
    // that opened wrongly would have had its chance by then.
    WartenBis([] { return false; }, 300);
    EXPECT_TRUE(gezeigt.isEmpty());

    AnrufMelden = true;
    modem.Senden({QStringLiteral("RING"), QStringLiteral("NMBR = 301234567")});
    ASSERT_TRUE(WartenBis([&] { return !gezeigt.isEmpty(); }));
    // The modem reports 301234567 without the leading zero. With the 0 put in front it equals the
    // stored 0301234567, and the name is made of first name and name.
    EXPECT_EQ(gezeigt, QStringList{QStringLiteral("Anruf|0301234567|Eva Berg")});
    // The test never opened the page itself, so it is the call that opened it and loaded address
    // 002.
    ASSERT_TRUE(Adressfenster());
    EXPECT_EQ(Adressfenster()->Adressnummer(), QStringLiteral("002"));

    Tapi().Beenden();
    std::tie(TapiVerwenden, TapiPort, TelefonModem, AnrufMelden) = alt;
}

// Deleting marked rows while one of them is shown: the page starts a new address, and a save
// afterwards cannot bring the deleted one back.
TEST_F(AdressbuchTest, GeloeschteAdresseVerlaesstDieSeite)
{
    TAdressen *f = dreiAdressenZweiteGeladen();
    ASSERT_TRUE(f);

    // Marks rows 1 and 2, the addresses 002 and 003. The page is showing 002, and of the three
    // only 001 remains.
    Main->Markierung.Marken = {false, true, true};
    dialoge.antworten(mrJa);   // "markierte Datensätze löschen ?"
    MListeLoeschenClick();
    EXPECT_EQ(zaehlen(QStringLiteral("SELECT COUNT(*) FROM ADRESSEN")), 1);
    EXPECT_TRUE(f->Adressnummer().isEmpty());
    EXPECT_TRUE(f->EName->text().isEmpty());
    EXPECT_NE(f->EAdressnr->text(), QStringLiteral("002"));
    // The emptied page counts as unchanged, as nothing on it was typed by the user.
    EXPECT_FALSE(f->Geaendert);

    // The return value does not matter; what counts is that no row 002 exists afterwards.
    f->DatensatzSpeichern();
    EXPECT_EQ(zaehlen(QStringLiteral("SELECT COUNT(*) FROM ADRESSEN WHERE NUMMER = '002'")), 0);
}

namespace {

// A menu of the window's menu bar, then its submenus, by caption ("&" ignored).
QMenu *Untermenue(QMainWindow *w, const QStringList &pfad)
{
    QList<QAction *> eintraege = w->menuBar()->actions();
    QMenu *m = nullptr;
    for (const QString &teil : pfad) {
        // Reset for each step, so a caption that is not found ends in nullptr and not in the menu
        // of the step before. An empty path gives nullptr too.
        m = nullptr;
        for (QAction *a : eintraege)
            if (a->menu() && a->text().remove(QLatin1Char('&')) == teil)
                m = a->menu();
        if (!m)
            return nullptr;
        eintraege = m->actions();
    }
    return m;
}

} // namespace

// "Brief schreiben" on an address without a letter template: the letter starts with the
// address; fields put in afterwards ("Einfügen" ▸ "Anschriftsfeld") each insert their own
// placeholder and are all filled on paper; an untouched letter closes without a question.
TEST_F(AdressbuchTest, BriefAnDieAdresseTraegtSieBisAufsPapier)
{
    if (!PdfWerkzeugeDa())
        GTEST_SKIP() << "pdftotext fehlt";
    const QString vorlage = Briefvorlage;
    const bool word = Wordapp;
    // With no template set, the address block is the whole text the letter starts with.
    Briefvorlage.clear();
    Wordapp = false;
    TAdressen *f = dreiAdressenZweiteGeladen();
    ASSERT_TRUE(f);
    // These fields are typed in and not saved, so the letter has to take the address from the page
    // and not from the table.
    f->EVorname->setText(QStringLiteral("Berta"));
    f->EStrasse->setText(QStringLiteral("Hauptstr. 5"));
    f->EPlz->setText(QStringLiteral("71634"));
    f->EOrt->setText(QStringLiteral("Ludwigsburg"));
    f->BtnBrief->click();
    TRichtext &r = Richtext();
    ASSERT_TRUE(r.isVisible());
    EXPECT_EQ(r.Editor->toPlainText(), QStringLiteral("Berta Bau\nHauptstr. 5\n71634 Ludwigsburg\n\n"));

    QMenu *anschrift = Untermenue(&r, {QStringLiteral("Einfügen"), QStringLiteral("Anschriftsfeld")});
    ASSERT_TRUE(anschrift);
    r.Editor->moveCursor(QTextCursor::End);
    // "Name1" stands for the first name and "Name2" for the name. The bar after each field keeps
    // neighbouring values apart, so a missing or doubled one shows up in the text on paper.
    for (const char *eintrag : {"Name1", "Name2", "Straße", "Ort"}) {
        MenueAusfuehren(anschrift, {QString::fromUtf8(eintrag)});
        r.Editor->textCursor().insertText(QStringLiteral("|"));
    }
    EXPECT_TRUE(r.Editor->toPlainText().endsWith(
        QStringLiteral("<Adresse.Vorname>|<Adresse.Name>|<Adresse.Strasse>|<Adresse.Ort>|")))
        << r.Editor->toPlainText().toStdString();

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("brief.pdf"));
    // Only the print dialog is changed, to write a PDF file; other dialogs are simply accepted.
    ModalAusfuehrenSetzen([&pdf](QDialog *d) {
        if (auto *p = qobject_cast<QPrintDialog *>(d)) {
            p->printer()->setOutputFormat(QPrinter::PdfFormat);
            p->printer()->setOutputFileName(pdf);
        }
        return int(QDialog::Accepted);
    });
    MenueAusfuehren(Untermenue(&r, {QStringLiteral("Datei")}), {QStringLiteral("Drucken...")});
    const QString text = PdfText(pdf);
    EXPECT_TRUE(text.contains(QStringLiteral("Berta|Bau|Hauptstr. 5|Ludwigsburg|"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("<Adresse"))) << text.toStdString();
    // the editor keeps its placeholders
    EXPECT_TRUE(r.Editor->toPlainText().contains(QStringLiteral("<Adresse.Strasse>")));

    // written into: the close asks; untouched: it does not
    dialoge.antworten(mrNein);
    r.close();
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Vorlage übernehmen ?"));
    // Taken after the first close, so the comparison at the end shows that the second one added no
    // question. The address block the program itself puts in must not count as a change.
    const size_t fragen = dialoge.anfragen().size();
    f->BtnBrief->click();
    ASSERT_TRUE(r.isVisible());
    r.close();
    EXPECT_FALSE(r.isVisible());
    EXPECT_EQ(dialoge.anfragen().size(), fragen);

    Briefvorlage = vorlage;
    Wordapp = word;
}
