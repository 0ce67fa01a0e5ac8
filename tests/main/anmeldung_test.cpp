// Login and logout against the login table of a fresh global database.
#include "support/db/tempdatenbank.h"
#include "data/db/kennworthash.h"
#include "app/main/loginfenster.h"
#include "app/setup/assistent.h"
#include "club/kindausgabe.h"
#include "data/db/clubsatz.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/uiumgebung.h"
#include "main_fixture.h"
#include "support/scripted_dialogs.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>

namespace {

// Logs in and out through the real login window on a temporary set of databases. SetUp first fills
// the global database with two clubs and three logins, then points the settings file and the
// database path into the temporary folder, and last creates the window, whose FormActivate reads
// the clubs. Tests go through anmelden(), which fills the fields and presses the button. They then
// read the result in AngemeldeterBenutzer, AktClub, the main window and the recorded dialogs.
// TearDown frees the window before the databases it works on.
class Anmeldung : public HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        m_dbs = std::make_unique<TTempDatenbanken>();
        auto sql = [this](const QString &s) { m_dbs->Sql(TDbArt::Global, s); };
        sql(QStringLiteral("INSERT INTO CLUB (NUMMER, KURZNAME, NAME1) VALUES ('001', 'Mein Club', 'Mein Club e.V.')"));
        sql(QStringLiteral("INSERT INTO CLUB (NUMMER, KURZNAME) VALUES ('002', 'Anderer')"));
        // The table holds the hash of the password, so the tests type the plain text and the login
        // has to compare it with this value.
        sql(QStringLiteral("INSERT INTO ANMELDEDATEN (NAME, CLUB, PASSWORT, NEEDPASSW) VALUES ('Hans', 'Mein Club', '%1', TRUE)")
                .arg(KennwortHashBilden(QStringLiteral("geheim"))));
        // A login without a password: the column is NULL and NEEDPASSW is FALSE, so an empty input
        // has to be enough.
        sql(QStringLiteral("INSERT INTO ANMELDEDATEN (NAME, CLUB, PASSWORT, NEEDPASSW) VALUES ('Gast', 'Mein Club', NULL, FALSE)"));
        // Belongs to the second club. With its correct password it still must not get into "Mein
        // Club".
        sql(QStringLiteral("INSERT INTO ANMELDEDATEN (NAME, CLUB, PASSWORT) VALUES ('Fremd', 'Anderer', '%1')")
                .arg(KennwortHashBilden(QStringLiteral("x"))));
        m_vorherDatei = Einstellungsdatei;
        m_vorherPfad = Datenbankpfad;
        m_vorherKennwort = DatenbankPasswort;
        Einstellungsdatei = m_dbs->Ordner() + QStringLiteral("/Varnix.inf");
        QFile f(Einstellungsdatei);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The settings file must exist before a login: without it an administrator's login starts
        // the setup wizard, as one of the tests below shows. A bare section is enough.
        f.write("[Allgemein]\r\n");
        f.close();
        Datenbankpfad = m_dbs->Ordner();
        DatenbankPasswort = QStringLiteral("masterkey");
        Datenbank = &m_dbs->Db();
        m_login = std::make_unique<TLogin>(Main);
        Login = m_login.get();
        m_login->FormActivate();
    }
    void TearDown() override
    {
        // The window goes first, while the database it was filled from still exists. The global
        // pointer is cleared before the databases themselves are deleted.
        m_login.reset();
        Datenbank = nullptr;
        m_dbs.reset();
        Einstellungsdatei = m_vorherDatei;
        Datenbankpfad = m_vorherPfad;
        DatenbankPasswort = m_vorherKennwort;
        // A successful login fills this global with the club's record, and the next test has to
        // start without it.
        AktClub = {};
        HauptfensterTest::TearDown();
    }
    // Returns what the login button reports, true for a successful login. The window is reused, so
    // several calls in one test follow each other as repeated attempts by a user.
    bool anmelden(const QString &club, const QString &name, const QString &kennwort)
    {
        // findText gives -1 for a club that is not in the list, which leaves no club chosen. A
        // test with a new club name therefore has to get it into the list first.
        m_login->CClubname->setCurrentIndex(m_login->CClubname->findText(club));
        // Written as text rather than chosen from the list, so names can be tried that the list
        // does not offer, such as "HANS" or a login of the other club.
        m_login->CAnmeldename->setEditText(name);
        m_login->EPasswort->setText(kennwort);
        return m_login->BtnLoginClick();
    }
    std::unique_ptr<TTempDatenbanken> m_dbs;
    std::unique_ptr<TLogin> m_login;
    QString m_vorherDatei, m_vorherPfad, m_vorherKennwort;
};

} // namespace

TEST_F(Anmeldung, ClubsUndBenutzerDesGewaehltenClubs)
{
    EXPECT_EQ(m_login->CClubname->count(), 2);
    EXPECT_EQ(m_login->CClubname->itemText(0), QStringLiteral("Mein Club"));
    m_login->CClubname->setCurrentIndex(0);
    QStringList namen;
    for (int i = 0; i < m_login->CAnmeldename->count(); ++i)
        namen << m_login->CAnmeldename->itemText(i);
    // "Administrator" is offered although the table has no such row. "Fremd" is missing because it
    // belongs to the other club, and "Gast" comes before "Hans" although it was inserted after it.
    EXPECT_EQ(namen, (QStringList{"Administrator", "Gast", "Hans"}));
    EXPECT_EQ(m_login->EPasswort->maxLength(), 20);
    EXPECT_EQ(m_login->EPasswort->echoMode(), QLineEdit::Password);
}

TEST_F(Anmeldung, NameOhneGrossKleinschreibungKennwortGenau)
{
    // The stored name is "Hans". The name is found regardless of case, but the panel and
    // AngemeldeterBenutzer keep the spelling that was typed.
    ASSERT_TRUE(anmelden(QStringLiteral("Mein Club"), QStringLiteral("HANS"), QStringLiteral("geheim")));
    EXPECT_EQ(Main->PanelAnmeldename->text(), QStringLiteral("Mein Club / HANS"));
    EXPECT_TRUE(AngemeldeterBenutzer.Angemeldet);
    EXPECT_EQ(AngemeldeterBenutzer.Name, QStringLiteral("HANS"));
    EXPECT_TRUE(Main->CatStandard->isEnabled());
    // The login also opens the club's own database and loads its record: the long name comes from
    // NAME1 of the club row, not from the short name in the list.
    EXPECT_TRUE(m_dbs->Db().DBClubdaten.Verbunden());
    EXPECT_EQ(AktClub.Name1, QStringLiteral("Mein Club e.V."));
    EXPECT_EQ(m_login->result(), QDialog::Accepted);
}

TEST_F(Anmeldung, FalscheAnmeldungSagtEsUndBehaeltDenNamen)
{
    struct Fall {
        const char *club, *name, *kennwort;
    };
    // wrong case or a trailing blank of the password, no password, a login of another club,
    // a wrong administrator password
    const Fall faelle[] = {{"Mein Club", "Hans", "Geheim"}, {"Mein Club", "Hans", "geheim "}, {"Mein Club", "Hans", ""},
                           {"Mein Club", "Fremd", "x"},      {"Mein Club", "Administrator", "falsch"}};
    for (const Fall &f : faelle) {
        // A new recorder for each case, so the count of one notice refers to this attempt alone.
        ScriptedDialogs dialoge;
        // Reset so that the check below shows that a failed login leaves the window's result
        // untouched and the window open.
        m_login->setResult(0);
        EXPECT_FALSE(anmelden(QString::fromUtf8(f.club), QString::fromUtf8(f.name), QString::fromUtf8(f.kennwort))) << f.name;
        ASSERT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 1) << f.name << "/" << f.kennwort;
        EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Anmeldung fehlgeschlagen !"));
        EXPECT_EQ(m_login->CAnmeldename->currentText(), QString::fromUtf8(f.name));
        // The whole password is selected, so the next typing replaces it. For the case with an
        // empty password both sides are empty.
        EXPECT_EQ(m_login->EPasswort->selectedText(), m_login->EPasswort->text());
        EXPECT_EQ(m_login->result(), 0);
        EXPECT_FALSE(AngemeldeterBenutzer.Angemeldet);
    }
}

TEST_F(Anmeldung, OhneKennwortpflichtAuchMitLeeremKennwort)
{
    // The lower-case name also shows that the search regardless of case holds for a login without
    // a password.
    EXPECT_TRUE(anmelden(QStringLiteral("Mein Club"), QStringLiteral("gast"), QString()));
    EXPECT_EQ(Main->PanelAnmeldename->text(), QStringLiteral("Mein Club / gast"));
}

TEST_F(Anmeldung, AndererClubUndMusterzeichenWerdenAbgewiesen)
{
    // Takes the notices of the refused attempts. The test itself looks only at the return values.
    ScriptedDialogs dialoge;
    EXPECT_FALSE(anmelden(QStringLiteral("Mein Club"), QStringLiteral("Fremd"), QStringLiteral("x")));
    // the club is matched with "=": "_" is no wildcard for the blank of "Mein Club"
    m_login->CClubname->addItem(QStringLiteral("Mein_Club"));
    // Name and password are right for "Mein Club", so the club name is the one thing left that can
    // cause the refusal.
    EXPECT_FALSE(anmelden(QStringLiteral("Mein_Club"), QStringLiteral("Hans"), QStringLiteral("geheim")));
    // An empty name has to be refused too, although the club is valid.
    EXPECT_FALSE(anmelden(QStringLiteral("Mein Club"), QString(), QString()));
}

TEST_F(Anmeldung, AdministratorMitDemServerkennwortUndAbmelden)
{
    ScriptedDialogs dialoge;
    EXPECT_FALSE(anmelden(QStringLiteral("Mein Club"), QStringLiteral("Administrator"), QStringLiteral("falsch")));
    // The administrator has no row in the login table and is checked against DatenbankPasswort,
    // which SetUp has set. The club is still needed, as its database is opened.
    ASSERT_TRUE(anmelden(QStringLiteral("Mein Club"), QStringLiteral("administrator"), QStringLiteral("masterkey")));
    // Unlike an ordinary login, the typed "administrator" is replaced by the fixed spelling. Code
    // that compares the name with "Administrator" relies on that.
    EXPECT_EQ(AngemeldeterBenutzer.Name, QStringLiteral("Administrator"));
    EXPECT_EQ(Main->Kategorien.size(), 9u);

    // Logging out has to undo what the login enabled: the user is cleared, the standard category
    // is disabled and the button list is emptied.
    EXPECT_TRUE(m_login->Abmelden());
    EXPECT_FALSE(AngemeldeterBenutzer.Angemeldet);
    EXPECT_TRUE(AngemeldeterBenutzer.Name.isEmpty());
    EXPECT_FALSE(Main->CatStandard->isEnabled());
    EXPECT_EQ(Main->ListViewButton->count(), 0);
}

TEST_F(Anmeldung, ErsterStartOhneEinstellungsdateiStartetDenAssistenten)
{
    // Takes away the file written in SetUp, which is the condition for the wizard.
    QFile::remove(Einstellungsdatei);
    ScriptedDialogs dialoge;
    int assistent = 0;
    ModalAusfuehrenSetzen([&assistent](QDialog *d) {
        // Adds one only when the dialog is the wizard, so another modal window would not be
        // counted. Rejected stands for a user who leaves it at once.
        assistent += qobject_cast<TAssistent *>(d) != nullptr;
        return int(QDialog::Rejected);
    });
    // The login itself succeeds although the wizard was left.
    ASSERT_TRUE(anmelden(QStringLiteral("Mein Club"), QStringLiteral("Administrator"), QStringLiteral("masterkey")));
    ModalAusfuehrenSetzen(nullptr);
    EXPECT_EQ(assistent, 1);
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 0);
    EXPECT_FALSE(QFile::exists(Einstellungsdatei)) << "the wizard left without running writes no settings";
}

TEST_F(Anmeldung, SpracheOhneUebersetzteTexteWirdNichtGewaehlt)
{
    // Reads the translations through the connection of the global club database. It lives on the
    // stack, so the translator has to let go of it before the test ends.
    TUebersetzungSql quelle(m_dbs->Db().DBClub.Db().connectionName());
    Uebersetzung().QuelleSetzen(&quelle);
    // Drops texts that an earlier source may have left, so the first login really finds the table
    // without English.
    Uebersetzung().CacheLeeren();
    Sprache = QStringLiteral("Standard");
    International = false;
    {
        ScriptedDialogs dialoge;
        m_login->CSprache->setCurrentIndex(m_login->CSprache->findText(QStringLiteral("English")));
        // A missing language does not stop the login. It gives a notice, and Sprache and
        // International keep their values.
        ASSERT_TRUE(anmelden(QStringLiteral("Mein Club"), QStringLiteral("Gast"), QString()));
        ASSERT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 1);
        EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Die Sprache English ist nicht installiert !"));
        EXPECT_EQ(Sprache, QStringLiteral("Standard"));
        EXPECT_FALSE(International);
    }
    // with translated texts in the table the language is taken
    m_dbs->Sql(TDbArt::Global, QStringLiteral("INSERT INTO INTERNATIONAL (SPRACHE, GRUPPE, BEZEICHNUNG, SUBST, AKTIV)"
                                              " VALUES ('English', 'Allgemein', 'Anmelden', 'Login', TRUE)"));
    // The translator may have remembered that English had no texts. Without clearing, the row just
    // inserted could go unnoticed.
    Uebersetzung().CacheLeeren();
    {
        ScriptedDialogs dialoge;
        m_login->CSprache->setCurrentIndex(m_login->CSprache->findText(QStringLiteral("English")));
        ASSERT_TRUE(anmelden(QStringLiteral("Mein Club"), QStringLiteral("Gast"), QString()));
        EXPECT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 0);
        EXPECT_EQ(Sprache, QStringLiteral("English"));
        EXPECT_TRUE(International);
    }
    // Detaches quelle before it goes out of scope.
    Uebersetzung().QuelleSetzen(nullptr);
    Uebersetzung().CacheLeeren();
    Sprache = QStringLiteral("Standard");
    International = false;
    // The window library keeps its own copies of the language and the flag, so resetting the two
    // globals is not enough.
    UiUmgebung().Sprache = Sprache;
    UiUmgebung().International = false;
}

// The login reads the club's fax recipient and makes its cover sheet the current one; a
// recipient without a stored entry leaves none.
TEST_F(Anmeldung, DeckblattDesFaxempfaengersDesClubs)
{
    m_dbs->Sql(TDbArt::Club, QStringLiteral("INSERT INTO FAXADRESSE (ADRESSE, FAXNR, DECKBLATT) VALUES ('Kreisverband', '0711 1', 'kreis.rvf')"));
    struct Fall {
        const char *faxAn, *deckblatt;
    };
    // "Kreisverband" has a row with a cover sheet. "Bezirk" has none, and the login has to succeed
    // all the same.
    for (const Fall &f : {Fall{"Kreisverband", "kreis.rvf"}, Fall{"Bezirk", ""}}) {
        Datenbank->KonfigSchreiben(QStringLiteral("Formulare"), QStringLiteral("FaxAn"), QString::fromUtf8(f.faxAn));
        // A value left by another club. In the second case it has to be emptied by the login, as
        // otherwise a fax would go out with the wrong cover sheet.
        Deckblattdatei = QStringLiteral("vom vorigen Club.rvf");
        ASSERT_TRUE(anmelden(QStringLiteral("Mein Club"), QStringLiteral("Gast"), QString()));
        EXPECT_EQ(FaxAn, QString::fromUtf8(f.faxAn));
        EXPECT_EQ(Deckblattdatei, QString::fromUtf8(f.deckblatt)) << f.faxAn;
    }
    Deckblattdatei.clear();
    FaxAn.clear();
}

// A club database made empty for a new club is filled by the upgrade of the first login as
// that club: its tables exist afterwards, and a second login finds them as they are.
TEST_F(Anmeldung, ErsteAnmeldungFuelltDieNeueClubdatenbank)
{
    ScriptedDialogs dialoge;
    m_dbs->Sql(TDbArt::Global, QStringLiteral("INSERT INTO CLUB (NUMMER, KURZNAME, NAME1) VALUES ('003', 'Neu', 'Neuer Club')"));
    ClubdatenbankAnlegen(*Datenbank, QStringLiteral("003"), QStringLiteral("001"));
    const QString datei = m_dbs->Ordner() + QStringLiteral("/Club003/Clubdaten.gdb");
    ASSERT_TRUE(QFile::exists(datei));
    // The club was inserted after SetUp had filled the list. Without reading it again, "Neu" would
    // not be found and no club would be chosen.
    m_login->FormActivate();
    // The driver may return names padded or in another case, so they are trimmed and put in
    // capitals before the comparison.
    const auto tabellen = [this] {
        QStringList t = m_dbs->Db().DBClubdaten.Db().tables();
        for (QString &n : t)
            n = n.trimmed().toUpper();
        return t;
    };
    // The first round has to create the tables, the second has to cope with tables that already
    // exist.
    for (int anmeldung = 1; anmeldung <= 2; ++anmeldung) {
        ASSERT_TRUE(anmelden(QStringLiteral("Neu"), QStringLiteral("Administrator"), QStringLiteral("masterkey")));
        ASSERT_TRUE(m_dbs->Db().DBClubdaten.Verbunden());
        // Makes sure that the tables listed below belong to the new club and not to a connection
        // left open to another club.
        EXPECT_TRUE(m_dbs->Db().DBClubdaten.Db().databaseName().endsWith(QStringLiteral("Club003/Clubdaten.gdb")))
            << m_dbs->Db().DBClubdaten.Db().databaseName().toStdString();
        const QStringList t = tabellen();
        for (const char *n : {"ADRESSEN", "KONFIG", "MANNSCHAFT", "MANNSCHSPIELER", "FAXADRESSE", "TERMIN", "TRAININGSPROG"})
            EXPECT_TRUE(t.contains(QString::fromLatin1(n))) << n << " after login " << anmeldung;
        EXPECT_EQ(AktClub.Name1, QStringLiteral("Neuer Club"));
    }
    // Neither round may ask or report anything: filling the database happens silently.
    EXPECT_TRUE(dialoge.anfragen().empty());
}
