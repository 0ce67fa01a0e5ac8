/*
 * Runs the set-up wizard's work without its window: a filled TAssistentEingaben goes into
 * AssistentAusfuehren, and the outcome is read back from the databases, the settings file and the
 * program's globals. Questions and notices land in a ScriptedDialogs object, which is created
 * before the run and hands out its prepared answers in order. The program's own connections are
 * closed before the console tool isql looks at the same database files. Page order and password
 * check are plain functions and are tested without a database. The last test goes on into the
 * options dialog and compares the stored settings before and after OK.
 */
#include "setup_fixture.h"

#include "foundation/inifile.h"
#include "app/setup/assistentlogik.h"
#include "app/main/programmablauf.h"
#include "app/options/optionen.h"
#include "data/db/clubeinstellungen.h"
#include "foundation/ui/werte.h"
#include "support/vollesdateisystem.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

// Adds to SetupTest a complete set of inputs and two readers for the results. A test changes only
// the fields it is about, so it starts from an installation that would succeed.
class AssistentTest : public SetupTest {
protected:
    // Name and Bahnanlage differ, so the expectations can tell them apart: KURZNAME and the Club
    // setting come from Name, NAME1 and VorgabeClub from Bahnanlage.
    TAssistentEingaben eingaben()
    {
        TAssistentEingaben e;
        e.Distributor = 0;
        e.DatenbankInstallieren = true;
        e.LokaleDatenbank = true;
        e.Datenbankpfad = D();
        e.TabellenErzeugen = true;
        e.AdminKennwort = QStringLiteral("neues1");
        e.Name = QStringLiteral("Kegelfreunde");
        e.Bahnanlage = QStringLiteral("Sporthalle Nord");
        e.Ort = QStringLiteral("Fulda");
        ArbeitsordnerSetzen(e, m_daten);
        // -1 is a selection box with nothing chosen; the settings file then gets PcEinheit 1.
        e.PcEinheitIndex = -1;
        e.Wurfvorwahl = e.Gruppen = e.Klassen = e.Spielarten = e.Probe = e.Formulare = true;
        return e;
    }
    // Gives the first column of each row as text. A statement that fails and one without rows both
    // give an empty list, so compare with the rows expected, not with an empty list.
    QStringList spalte(TDbArt art, const QString &sql)
    {
        // The query ends with this call, so no cursor stays open when a test later closes the
        // connections.
        QSqlQuery q(db().Verbindung(art).Db());
        QStringList r;
        if (q.exec(sql))
            while (q.next())
                r << q.value(0).toString();
        return r;
    }
    // A missing key comes back as "<fehlt>", which keeps it apart from a key stored with an empty
    // value.
    QString ini(const char *sektion, const char *schluessel)
    {
        return IniFile(Einstellungsdatei).readString(QString::fromLatin1(sektion), QString::fromLatin1(schluessel), QStringLiteral("<fehlt>"));
    }
};

// Checks one run in three stages: through the program's connections, through settings file and
// globals, and last through isql. If the tool is not installed the test counts as skipped, but a
// failure from the earlier stages still counts as a failure.
TEST_F(AssistentTest, FrischerOrdnerErgibtDatenbankenVorgabenUndEinstellungsdatei)
{
    Programmversion = QStringLiteral("41.05.0304");
    ScriptedDialogs dialoge;
    ASSERT_TRUE(AssistentAusfuehren(db(), eingaben()));

    const QString global = QDir(D()).filePath(QStringLiteral("Club.gdb"));
    const QString club = QDir(D()).filePath(QStringLiteral("Club001/Clubdaten.gdb"));
    ASSERT_TRUE(QFileInfo(global).isFile());
    ASSERT_TRUE(QFileInfo(club).isFile());
    ASSERT_TRUE(db().DBClubdaten.Verbunden());
    // The first club gets number 001, the same number that its folder Club001 carries.
    EXPECT_EQ(spalte(TDbArt::Global, QStringLiteral("SELECT NUMMER || '/' || KURZNAME || '/' || NAME1 FROM CLUB")),
              QStringList{QStringLiteral("001/Kegelfreunde/Sporthalle Nord")});
    EXPECT_EQ(spalte(TDbArt::Club, QStringLiteral("SELECT BEZEICHNUNG FROM WURFVORW ORDER BY BEZEICHNUNG")),
              (QStringList{QStringLiteral("100 Wurf"), QStringLiteral("120 Wurf"), QStringLiteral("200 Wurf")}));
    EXPECT_EQ(spalte(TDbArt::Club, QStringLiteral("SELECT WURF1 || '/' || WURFZEIT || '/' || SAETZE FROM WURFVORW WHERE BEZEICHNUNG = '120 Wurf'")),
              QStringList{QStringLiteral("15/12/3")});
    EXPECT_EQ(spalte(TDbArt::Club, QStringLiteral("SELECT COUNT(*) FROM BAHNVORW")), QStringList{QStringLiteral("5")});
    // Sorted by ZEILE, the order of the pick list. Sorted by WERT as text, "10 Wurf" would come
    // before "3 min." and "5 Wurf".
    EXPECT_EQ(spalte(TDbArt::Club, QStringLiteral("SELECT WERT FROM WERTE WHERE ART = 'Probe' ORDER BY ZEILE")),
              (QStringList{QStringLiteral("keine Probe"), QStringLiteral("5 Wurf"), QStringLiteral("10 Wurf"),
                           QStringLiteral("3 min."), QStringLiteral("5 min.")}));
    EXPECT_EQ(spalte(TDbArt::Club, QStringLiteral("SELECT COUNT(*) FROM FORMULAR")), QStringList{QStringLiteral("29")});
    EXPECT_EQ(spalte(TDbArt::Club, QStringLiteral("SELECT DATEI FROM FORMULAR WHERE FORMULARART = 'Wurfliste' AND AUSGABEART = 'Pdf'")),
              QStringList{QStringLiteral("Wurfliste.lst")});
    // the spreadsheet rows name a shipped workbook
    const QStringList tabellenformulare = spalte(TDbArt::Club, QStringLiteral("SELECT DATEI FROM FORMULAR WHERE AUSGABEART IN"
                                                                      " ('eMail mit xls', 'Excel Export')"));
    EXPECT_EQ(tabellenformulare, (QStringList{QStringLiteral("Spielbericht120Wurf.xlsx"), QStringLiteral("Spielbericht120Wurf.xlsx")}));
    // Looks in the folder of the shipped forms, so a renamed workbook is noticed here even though
    // the table still has its row.
    for (const QString &d : tabellenformulare)
        EXPECT_TRUE(QFileInfo::exists(QDir(QStringLiteral(VARNIX_FORMULARE)).filePath(d))) << d.toStdString();
    EXPECT_EQ(db().KonfigLesen(QStringLiteral("Vorwahl"), QStringLiteral("VorwWurf"), QString()), QStringLiteral("120 Wurf"));
    EXPECT_EQ(db().KonfigLesen(QStringLiteral("Allgemein"), QStringLiteral("VorgabeClub"), QString()), QStringLiteral("Sporthalle Nord"));

    // the settings file
    EXPECT_EQ(ini("Server", "Protokoll"), QStringLiteral("Local"));
    EXPECT_EQ(ini("Server", "Datenbankpfad"), D());
    // the club is known by the name the wizard asked for
    EXPECT_EQ(ini("Club", "Club"), QStringLiteral("Kegelfreunde"));
    // The running program must know the new club at once, without reading the settings file again.
    EXPECT_EQ(AktClub.Kurzname, QStringLiteral("Kegelfreunde"));
    EXPECT_EQ(ini("Club", "ClubAdressnr"), QStringLiteral("001"));
    EXPECT_EQ(ini("Bahnsteuerung", "PcEinheit"), QStringLiteral("1"));    // no unit chosen
    EXPECT_EQ(ini("Bahnsteuerung", "BahnenAnzahl"), QStringLiteral("4"));
    EXPECT_EQ(ini("Anpassen", "ClubSp0"), QStringLiteral("8901"));
    EXPECT_EQ(ini("Anpassen", "BahnbelegungSp9"), QStringLiteral("14807"));
    // the administrator password is the one chosen, never in clear
    EXPECT_NE(ini("Sicherheit", "AdminPasswort"), QStringLiteral("<fehlt>"));
    EXPECT_NE(ini("Sicherheit", "AdminPasswort"), QStringLiteral("neues1"));
    EXPECT_EQ(AdminPasswort, QStringLiteral("neues1"));
    for (const QString &o : {DatenDir, ExportDir, TempDir, FormularDir})
        EXPECT_TRUE(QFileInfo(o).isDir()) << o.toStdString();
    // the next start reads the chosen password back; the built-in default no longer applies
    RegisterVorgabenSetzen();
    // The defaults set just before replace what the run left in the globals, so the chosen
    // password can only come from the file now.
    RegisterLesen(IniFile(Einstellungsdatei));
    EXPECT_EQ(AdminPasswort, QStringLiteral("neues1"));
    EXPECT_NE(AdminPasswort, ServerStandardPasswort);
    EXPECT_EQ(Datenbankpfad, D());

    // the same through the database's own console tool
    if (isqlPfad().isEmpty()) {
        GTEST_SKIP() << "isql-fb nicht installiert (Paket firebird3.0-utils): Prüfung mit dem Konsolenprogramm übersprungen";
    }
    // isql opens the files in a process of its own, so the program lets go of both databases
    // first.
    db().DBClub.Trennen();
    db().DBClubdaten.Trennen();
    // Firebird marks its own tables with a non-zero flag; COALESCE counts a row without a flag as
    // a user table. Views also stand in RDB$RELATIONS and would be counted.
    const QString tabellen = QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0");
    // These totals change with the schema: a table added to either database needs its number
    // raised here.
    EXPECT_EQ(isql(global, tabellen), QStringLiteral("7"));
    EXPECT_EQ(isql(club, tabellen), QStringLiteral("40"));
    EXPECT_EQ(isql(global, QStringLiteral("SELECT NUMMER || '|' || KURZNAME FROM CLUB")), QStringLiteral("001|Kegelfreunde"));
    // The last part of the Programmversion set at the start, 41.05.0304, is what the new database
    // stores.
    EXPECT_EQ(isql(club, QStringLiteral("SELECT WERT FROM SETUP WHERE NAME = 'Update'")), QStringLiteral("0304"));
    EXPECT_EQ(isql(club, QStringLiteral("SELECT BEZEICHNUNG FROM WURFVORW ORDER BY BEZEICHNUNG")),
              QStringLiteral("100 Wurf 120 Wurf 200 Wurf"));
}

// The data is changed between two runs, so that kept, refilled and replaced tables can be told
// apart afterwards.
TEST_F(AssistentTest, ZweiterLaufFuelltNurLeereTabellenUndFragtVorDemErsetzen)
{
    {
        // This object ends with the first run, so its dialogs are not among the eight counted
        // below.
        ScriptedDialogs dialoge;
        ASSERT_TRUE(AssistentAusfuehren(db(), eingaben()));
    }
    // 9 marks the old rows. Had the table been replaced, "120 Wurf" would be back at 3 and
    // DISTINCT would no longer give the single value 9.
    db().DoSQL.Ausfuehren(QStringLiteral("UPDATE WURFVORW SET SAETZE = '9'"));
    db().DoSQL.Ausfuehren(QStringLiteral("DELETE FROM BAHNVORW"));

    ScriptedDialogs dialoge;
    // Wurfvorwahlen: keep; Bahnvorwahlen are empty and asked for by nobody; Gruppe: replace;
    // the other lists, forms and club settings: keep
    dialoge.antworten(mrNein).antworten(mrJa).antworten(mrNein).antworten(mrNein).antworten(mrNein)
        .antworten(mrNein).antworten(mrNein).antworten(mrNein);
    ASSERT_TRUE(AssistentAusfuehren(db(), eingaben()));
    // Answers are used up in order: one Nein, one Ja, six Nein. A question added or moved in the
    // wizard shifts the Ja to another list, so the answers must be changed with it.
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::FrageJaNein), 8);
    EXPECT_EQ(dialoge.anfragen().front().zeile1, QStringLiteral("Die vorhandenen Wurfvorwahlen ersetzen ?"));
    EXPECT_EQ(spalte(TDbArt::Club, QStringLiteral("SELECT DISTINCT SAETZE FROM WURFVORW")), QStringList{QStringLiteral("9")});
    EXPECT_EQ(spalte(TDbArt::Club, QStringLiteral("SELECT COUNT(*) FROM BAHNVORW")), QStringList{QStringLiteral("5")});
    // Still six after the Ja: the old rows went before the new ones came, otherwise there would be
    // twelve.
    EXPECT_EQ(spalte(TDbArt::Club, QStringLiteral("SELECT COUNT(*) FROM WERTE WHERE ART = 'Gruppe'")), QStringList{QStringLiteral("6")});
    // The second run finds club 001 again and must not enter it twice.
    EXPECT_EQ(spalte(TDbArt::Global, QStringLiteral("SELECT COUNT(*) FROM CLUB")), QStringList{QStringLiteral("1")});
}

TEST_F(AssistentTest, OhneDatenbankinstallationNurEinstellungsdatei)
{
    TAssistentEingaben e = eingaben();
    // The path, the tables and all presets stay requested in the inputs; with this switch off no
    // database file may appear all the same.
    e.DatenbankInstallieren = false;
    e.LokaleDatenbank = false;
    e.Datenbankpfad = D();
    ScriptedDialogs dialoge;
    ASSERT_TRUE(AssistentAusfuehren(db(), e));
    EXPECT_FALSE(QFileInfo::exists(QDir(D()).filePath(QStringLiteral("Club.gdb"))));
    EXPECT_TRUE(QFileInfo(Einstellungsdatei).isFile());
    EXPECT_EQ(ini("Server", "Protokoll"), QStringLiteral("Local"));
}

// Shipped forms that cannot be copied into the forms folder (a full disk) are said with the reason.
TEST_F(AssistentTest, VollerFormularordnerWirdGemeldet)
{
    TAssistentEingaben e = eingaben();
    e.DatenbankInstallieren = false;
    e.LokaleDatenbank = false;
    // Created beforehand, because it is handed over below as the place that has no room left.
    ASSERT_TRUE(QDir().mkpath(e.FormularDir));
    // a program folder with the shipped forms
    QTemporaryDir programm;
    // Linked, not copied: the forms are found under the program folder, and when the temporary
    // folder is removed only the link goes.
    ASSERT_TRUE(QFile::link(QStringLiteral(VARNIX_FORMULARE), programm.filePath(QStringLiteral("Formulare"))));
    // Programmordner is a global that later tests see as well, so the old value is kept and put
    // back after the run.
    const QString programmVorher = Programmordner;
    Programmordner = programm.path();
    ScriptedDialogs dialoge;
    const TVollBericht voll = AufVollemDatentraegerHier(e.FormularDir, [] {}, [&] {
        // The result is dropped, since this test asks only for the notice.
        AssistentAusfuehren(db(), e);
        return QString();
    });
    Programmordner = programmVorher;
    int gemeldet = 0;
    // Other dialogs may come in the same run, so the notice is picked by its first line. It must
    // come once for the whole copy, not once per form, and name both folder and reason.
    for (const DialogAnfrage &a : dialoge.anfragen())
        if (a.zeile1 == QStringLiteral("Die mitgelieferten Formulare konnten nicht kopiert werden !")) {
            ++gemeldet;
            EXPECT_TRUE(a.zeile2.contains(QStringLiteral("Formulare")) && a.zeile2.contains(voll.Grund())) << a.zeile2.toStdString();
        }
    EXPECT_EQ(gemeldet, 1);
}

// A database that cannot be created ends the run with one notice and false. No settings file may
// be left, so that the next start is a first start again.
TEST_F(AssistentTest, NichtAnlegbareDatenbankSchreibtKeineEinstellungsdatei)
{
    TAssistentEingaben e = eingaben();
    e.LokaleDatenbank = false;
    e.ServerDatenbank = true;
    e.Protokoll = QStringLiteral("SPX");
    e.Server = QStringLiteral("kegelpc");
    ScriptedDialogs dialoge;
    EXPECT_FALSE(AssistentAusfuehren(db(), e));
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 1);
    EXPECT_FALSE(QFileInfo::exists(Einstellungsdatei));
}

// With CanBus and DrWurfblatt off the way is Bahnverbindung, Tcp, Drucker, Anzeige; with both on
// it is Bahnverbindung, Canbus, Drucker, Wurfblatt, Anzeige. An empty result means there is no
// page to go to, either at the ends or because an input is still missing.
TEST(AssistentSeiten, WegUeberTcpOderCanUndDruckerseiten)
{
    using S = TAssistentSeite;
    TAssistentEingaben e;
    EXPECT_EQ(AssistentWeiter(S::Bahnverbindung, e), S::Tcp);
    EXPECT_EQ(AssistentZurueck(S::Drucker, e), S::Tcp);
    EXPECT_EQ(AssistentWeiter(S::Drucker, e), S::Anzeige);
    e.CanBus = true;
    e.DrWurfblatt = true;
    EXPECT_EQ(AssistentWeiter(S::Bahnverbindung, e), S::Canbus);
    EXPECT_EQ(AssistentZurueck(S::Drucker, e), S::Canbus);
    EXPECT_EQ(AssistentWeiter(S::Drucker, e), S::Wurfblatt);
    EXPECT_EQ(AssistentZurueck(S::Anzeige, e), S::Wurfblatt);
    EXPECT_EQ(AssistentWeiter(S::Vorwahl, e), std::nullopt);
    EXPECT_EQ(AssistentZurueck(S::Installation, e), std::nullopt);
    e.DatenbankInstallieren = true;
    EXPECT_EQ(AssistentWeiter(S::Datenbank, e), std::nullopt);   // no folder: stays
    e.Datenbankpfad = QStringLiteral("/daten");
    EXPECT_EQ(AssistentWeiter(S::Datenbank, e), S::Clubdaten);
}

// The check returns the message to show, and an empty string for a good password. Two empty
// entries agree with each other, so comparing them is not enough.
TEST(AssistentSeiten, NeuesKennwortPruefung)
{
    EXPECT_EQ(NeuesKennwortPruefen(QStringLiteral("abc12"), QStringLiteral("abc13")), QStringLiteral("Passwörter stimmen nicht überein !"));
    EXPECT_EQ(NeuesKennwortPruefen(QString(), QString()), QStringLiteral("Passwort ist leer !"));
    EXPECT_EQ(NeuesKennwortPruefen(QStringLiteral("ab c"), QStringLiteral("ab c")), QStringLiteral("Passwort hat Leerzeichen !"));
    EXPECT_EQ(NeuesKennwortPruefen(QStringLiteral("abc12"), QStringLiteral("abc12")), QString());
}

} // namespace

// After the wizard, the options opened and closed with OK leave every stored club setting as it
// was, read back with the database's console tool.
TEST_F(AssistentTest, ProgrammoptionenOkLaesstDieKonfigurationDesAssistentenWieSieWar)
{
    ScriptedDialogs dialoge;
    ASSERT_TRUE(AssistentAusfuehren(db(), eingaben()));
    if (isqlPfad().isEmpty()) {
        GTEST_SKIP() << "isql-fb nicht installiert (Paket firebird3.0-utils)";
    }
    // one line per row, so the console tool's output splits into rows; no value = empty
    const QString konfig = QStringLiteral("SELECT '|' || TRIM(ART) || '/' || TRIM(NAME) || '=' || COALESCE(WERT, '') FROM KONFIG "
                                          "ORDER BY ART, NAME");
    const QStringList vorher = spalte(TDbArt::Club, konfig);
    // Without a row in the list the loop at the end would check nothing, so one known setting must
    // be there first.
    ASSERT_TRUE(vorher.contains(QStringLiteral("|Vorwahl/VorwProbe=5 min."))) << vorher.join(' ').toStdString();

    // The options dialog takes no data module as a parameter and works on this global; it is
    // cleared again before the fixture goes.
    Datenbank = &db();
    ClubEinstellungenLaden(db());
    TWerte werte;
    Werte = &werte;
    WertelistenBinden();
    {
        // The dialog ends in this block, while Werte and Datenbank still point to living objects.
        TOptionen o;
        o.SeiteZeigen(3);
        o.FormActivate();
        o.BtnOkClick();
    }
    Werte = nullptr;
    Datenbank = nullptr;

    db().DBClub.Trennen();
    db().DBClubdaten.Trennen();
    const QString club = QDir(D()).filePath(QStringLiteral("Club001/Clubdaten.gdb"));
    QStringList nachher;
    // The console output comes as one string, so it is split at the bar that starts each row, and
    // the bar is put back: "|A/x=1 |B/y=2" gives "|A/x=1" and "|B/y=2". This holds as long as no
    // value contains a bar itself.
    for (const QString &zeile : isql(club, konfig).split(QLatin1Char('|'), Qt::SkipEmptyParts))
        nachher << QLatin1Char('|') + zeile.trimmed();
    // OK also stores the settings the wizard left unset; every stored one keeps its value
    for (const QString &zeile : vorher)
        EXPECT_TRUE(nachher.contains(zeile.simplified())) << zeile.toStdString() << "\n" << nachher.join('\n').toStdString();
    EXPECT_GE(nachher.size(), vorher.size());
}
