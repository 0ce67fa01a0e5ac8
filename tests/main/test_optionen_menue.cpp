// The options dialog reached from the main window: the menu entry and the date label, with the
// club database connected.
#include "main_fixture.h"

#include "app/main/startverbindungen.h"
#include "app/options/optionen.h"
#include "comms/mail/emailadressen.h"
#include "foundation/ui/uiumgebung.h"
#include "foundation/ui/befehlsnamen.h"
#include "support/db/tempdatenbank.h"
#include "support/scripted_dialogs.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

namespace {

// Runs the options dialog without a user. SetUp installs a handler that gets the dialog in place
// of a modal run, copies what it shows into the members and cancels it. A test sets the globals,
// opens the dialog through the main window and then reads those members.
class OptionenMenueTest : public HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        UntersystemeVerbinden();
        m_dbs = std::make_unique<TTempDatenbanken>();
        // The global only borrows the database; m_dbs owns it and must outlive this pointer.
        Datenbank = &m_dbs->Db();
        m_host = FtpHost;
        m_zeitHost = TimeHost;
        // The dialog as shown: activated, looked at, closed with "Abbrechen".
        DialogAusfuehrenSetzen([this](QDialog *d) {
            // A dialog of another type is left alone and answered with 0, the value of
            // QDialog::Rejected.
            auto *o = dynamic_cast<TOptionen *>(d);
            if (!o)
                return 0;
            // Called by hand, as the dialog is not really shown here; page and fields are read
            // after it.
            o->FormActivate();
            seite = o->AktuelleSeite();
            ftpHost = o->EFtpHost->text();
            zeitHost = o->ETimeHost->text();
            internetGesperrt = o->KnotenGesperrt(11);
            allgemeinGesperrt = o->KnotenGesperrt(1);
            o->BtnAbbrechen->click();
            return o->result();
        });
    }
    void TearDown() override
    {
        // The handler captures this fixture, so it has to go before the fixture does.
        DialogAusfuehrenSetzen({});
        // Cleared before m_dbs is destroyed, so that the global does not point to a dead database
        // in between.
        Datenbank = nullptr;
        m_dbs.reset();
        FtpHost = m_host;
        TimeHost = m_zeitHost;
        HauptfensterTest::TearDown();
    }

    ScriptedDialogs dialoge;
    // Starts at 0, a page neither test that reads it expects, so a correct page number also proves
    // that the handler ran.
    int seite = 0;
    QString ftpHost, zeitHost;
    bool internetGesperrt = true, allgemeinGesperrt = false;

    std::unique_ptr<TTempDatenbanken> m_dbs;

private:
    QString m_host, m_zeitHost;
};

}  // namespace

TEST_F(OptionenMenueTest, ProgrammoptionenAusDemMenueMitDenGespeichertenWerten)
{
    AngemeldeterBenutzer = {QStringLiteral("Administrator"), true};
    FtpHost = QStringLiteral("ftp.verein.example");
    Main->HauptfensterAktualisieren();
    ASSERT_TRUE(Main->Aktionen.at(QString::fromLatin1(Befehl::MOptionen))->isEnabled());
    // The handler runs inside trigger(), so the members are filled when it returns.
    Main->Aktionen.at(QString::fromLatin1(Befehl::MOptionen))->trigger();
    EXPECT_EQ(seite, 1);
    EXPECT_EQ(ftpHost, QStringLiteral("ftp.verein.example"));
    EXPECT_FALSE(allgemeinGesperrt);
}

TEST_F(OptionenMenueTest, DatumOeffnetDieZeitseiteAndereSeitenGesperrt)
{
    AngemeldeterBenutzer = {QStringLiteral("kassierer"), true};
    TimeHost = QStringLiteral("zeit.example");
    Main->LDatumClick();
    EXPECT_EQ(seite, 12);
    EXPECT_EQ(zeitHost, QStringLiteral("zeit.example"));
    // This user is logged in as well, yet both recorded nodes are locked; the date label still
    // leads to page 12.
    EXPECT_TRUE(allgemeinGesperrt);
    EXPECT_TRUE(internetGesperrt);
}

// "eMail" page: the preset recipient's drop-down is the mail address book, which gives the
// name of the entry taken over.
TEST_F(OptionenMenueTest, EmailseiteNimmtDenNamenAusDemAdressbuch)
{
    // Must be in the table before the address book opens; the handler below takes row 0 for this
    // entry.
    m_dbs->Sql(TDbArt::Club, QStringLiteral("INSERT INTO MAILADRESSE (NAME, ADRESSE) VALUES ('Vorstand', 'vorstand@example.org')"));
    AngemeldeterBenutzer = {QStringLiteral("Administrator"), true};
    Main->HauptfensterAktualisieren();
    QString name;
    bool popup = false;
    // The address book opens from within the options dialog and comes through the second hook, so
    // both handlers are active at once, this one nested in the other.
    ModalAusfuehrenSetzen([&](QDialog *d) {
        auto *b = qobject_cast<TEmailAdressen *>(d);
        EXPECT_NE(b, nullptr);
        if (!b)
            return 0;
        popup = b->Popupmodus();
        // The row has to be current before UebernehmenClick, which takes over the selected entry.
        b->Liste->setCurrentIndex(b->Modell->index(0, 0));
        b->UebernehmenClick();
        return 0;
    });
    // Replaces the handler from SetUp, so seite, ftpHost and the other members are not filled in
    // this test.
    DialogAusfuehrenSetzen([&](QDialog *d) {
        auto *o = dynamic_cast<TOptionen *>(d);
        if (!o)
            return 0;
        o->FormActivate();
        o->SeiteZeigen(13);
        // Emptied first, so that the text read below can only come from the address book.
        o->EEmailAn->clear();
        EXPECT_EQ(o->EEmailAn->actions().size(), 1);
        for (QAction *a : o->EEmailAn->actions())
            a->trigger();
        name = o->EEmailAn->text();
        o->BtnAbbrechen->click();
        return o->result();
    });
    Main->Aktionen.at(QString::fromLatin1(Befehl::MOptionen))->trigger();
    ModalAusfuehrenSetzen(nullptr);
    // Deleted while the test's database still exists; TearDown destroys that database afterwards.
    delete &EmailAdressen();
    EXPECT_TRUE(popup);
    EXPECT_EQ(name, QStringLiteral("Vorstand"));
}
