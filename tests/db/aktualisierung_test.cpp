// Schema upgrade to level 302.
#include "support/db/tempdatenbank.h"

#include <QMap>
#include <QSqlQuery>

namespace {

// Runs DatenbankAktualisieren on databases that were first put back into an older shape, then
// checks columns, tables, row contents and the stored level. A typical test changes the schema by
// raw SQL, stores a level with stufeSchreiben(), runs the upgrade and reads the level back with
// stufe(). The fake settings stand for what belongs to the installation and not to one club
// database: the lane-control kind and whether it has been converted. They also count the write
// attempts, so a test can tell one conversion from two.
class FakeEinstellungen : public TAktualisierungEinstellungen {
public:
    bool SteuerungUmgestellt() const override { return umgestellt; }
    int Steuerung() const override { return steuerung; }
    // The attempt is counted before the refusal, so refused writes show up in the counter as well.
    // On refusal both the kind and the converted mark keep their old values.
    bool SteuerungSchreiben(int wert) override
    {
        ++schreibvorgaenge;
        if (!schreibbar)
            return false;
        steuerung = wert;
        umgestellt = true;
        return true;
    }
    // Starts as an installation that has not been converted yet; only a successful write sets
    // this.
    bool umgestellt = false;
    int steuerung = 1;
    bool schreibbar = true;
    int schreibvorgaenge = 0;
};

class AktualisierungTest : public DatenbankTest {
protected:
    // Edits the "Update" row if there is one and adds it otherwise, so repeated calls in one test
    // leave a single level row. The level is passed as text because some tests store values that
    // are not numbers.
    void stufeSchreiben(const QString &wert)
    {
        TDatenmenge &s = db().DataSetSetup();
        s.Oeffnen();
        if (s.Suchen(QStringLiteral("NAME"), QStringLiteral("Update")))
            s.Bearbeiten();
        else
            s.Anfuegen();
        s.FeldSetzen(QStringLiteral("NAME"), QStringLiteral("Update"));
        s.FeldSetzen(QStringLiteral("WERT"), wert);
        s.Speichern();
        s.Schliessen();
    }
    // Opens and closes the query on each call, so the value comes from the table as it is now. An
    // invalid QVariant means there is no "Update" row.
    QVariant stufe()
    {
        TAbfrage &q = db().QuerySetup();
        q.Oeffnen();
        const QVariant w = q.Suchen(QStringLiteral("NAME"), QStringLiteral("Update")) ? q.Feld(QStringLiteral("WERT"))
                                                                                      : QVariant();
        q.Schliessen();
        return w;
    }
    // Turns the fresh databases into those of an old version.
    void alteSpalten()
    {
        // These columns belong to the club database; the next list goes to the global one. Each
        // column can be dropped only once, so a second call needs databases that have the columns
        // again.
        for (const char *s : {"ALTER TABLE SPIELER DROP INFO", "ALTER TABLE SPIELER DROP PHOTO",
                              "ALTER TABLE ADRESSEN DROP INFO", "ALTER TABLE ADRESSEN DROP TRAININGVORW",
                              "ALTER TABLE ADRESSEN DROP PHOTO", "ALTER TABLE WURFVORW DROP WURFABR1",
                              "ALTER TABLE WURFVORW DROP WURFABR2"})
            dbs().Sql(TDbArt::Club, QString::fromLatin1(s));
        // The login table is rebuilt with a password column of 20 characters, and a global SETUP
        // table is added that the upgrade is expected to remove.
        for (const char *s : {"ALTER TABLE CLUB DROP VERBAND", "ALTER TABLE INTERNATIONAL DROP AKTIV",
                              "DROP TABLE MONITORADRESSE", "DROP TABLE ANMELDEDATEN",
                              "CREATE TABLE ANMELDEDATEN (NAME VARCHAR(30) NOT NULL, PASSWORT VARCHAR(20))",
                              "CREATE TABLE SETUP (NAME VARCHAR(30) NOT NULL, WERT VARCHAR(20))"})
            dbs().Sql(TDbArt::Global, QString::fromLatin1(s));
        dbs().Sql(TDbArt::Club, QStringLiteral("DROP TABLE KONFIG"));
    }
    QString spalten(const char *tabelle) { return db().Spaltenliste(QString::fromLatin1(tabelle)).join(QLatin1Char(',')); }
    // Returns the last n columns in table order, so a test can check where a column was inserted
    // and not just that it exists.
    QString hinten(const char *tabelle, int n)
    {
        return db().Spaltenliste(QString::fromLatin1(tabelle)).mid(db().Spaltenliste(QString::fromLatin1(tabelle)).size() - n).join(QLatin1Char(','));
    }
    // Asks Firebird's system table over the global connection. The club database has a SETUP table
    // too, so a lookup by name alone would not say which of the two was found.
    bool globalesSetup()
    {
        QSqlQuery q(db().DBClub.Db());
        q.exec(QStringLiteral("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'SETUP'"));
        return q.next();
    }
    // GoogleTest builds a new fixture object for each test, so the converted mark and the write
    // counter start afresh.
    FakeEinstellungen einst;
};

TEST_F(AktualisierungTest, Level249GetsEveryColumnInItsPlace)
{
    // The column order of a fresh database is noted before anything is dropped; the upgraded table
    // must end up identical to it.
    const QString frisch = spalten("ADRESSEN");
    alteSpalten();
    stufeSchreiben(QStringLiteral("249"));
    // Makes sure the columns are really gone, since otherwise the checks after the upgrade would
    // prove nothing.
    ASSERT_EQ(hinten("SPIELER", 3), QStringLiteral("LETZTSPIEL,LETZTPLATZ,ERGEBNISSE"));

    EXPECT_EQ(db().DatenbankAktualisieren(einst), TAktualisierungErgebnis::Fertig);
    // INFO has to land before ERGEBNISSE while PHOTO goes to the end, so simply appending both
    // columns would fail here.
    EXPECT_EQ(hinten("SPIELER", 4), QStringLiteral("LETZTPLATZ,INFO,ERGEBNISSE,PHOTO"));
    EXPECT_EQ(spalten("ADRESSEN"), frisch);
    EXPECT_EQ(hinten("ADRESSEN", 4), QStringLiteral("KEYNR,INFO,TRAININGVORW,PHOTO"));
    const QStringList club = db().Spaltenliste(QStringLiteral("CLUB"));
    EXPECT_EQ(club.indexOf(QStringLiteral("VERBAND")), club.indexOf(QStringLiteral("BUNDESLAND")) + 1);
    EXPECT_TRUE(spalten("WURFVORW").startsWith(
        QStringLiteral("BEZEICHNUNG,WURFWAHL1,WURF1,WURFABR1,WURFWAHL2,WURF2,WURFABR2,WURFZEIT,SAETZE")));
    EXPECT_TRUE(db().Spaltenliste(QStringLiteral("INTERNATIONAL")).contains(QStringLiteral("AKTIV")));
    EXPECT_TRUE(db().TabelleVorhanden(QStringLiteral("MONITORADRESSE")));
    EXPECT_TRUE(db().TabelleVorhanden(QStringLiteral("KONFIG")));
    EXPECT_FALSE(globalesSetup());
    EXPECT_EQ(stufe().toString(), QStringLiteral("302"));
    // The fake starts with kind 1, which the conversion turns into 0.
    EXPECT_EQ(einst.steuerung, 0);
    // The login-password column is wide enough for a hash.
    EXPECT_NO_THROW(dbs().Sql(TDbArt::Global, QStringLiteral("INSERT INTO ANMELDEDATEN (NAME, PASSWORT) VALUES ('X', '")
                                                  + QString(KennwortSpaltenbreite, QLatin1Char('h')) + QStringLiteral("')")));

    // A second login changes nothing more.
    const QString vorher = spalten("SPIELER");
    EXPECT_EQ(db().DatenbankAktualisieren(einst), TAktualisierungErgebnis::Fertig);
    EXPECT_EQ(spalten("SPIELER"), vorher);
}

// A text column narrower than the schema makes it (a display PC's address of an older database)
// is widened at the login, also at the current level.
TEST_F(AktualisierungTest, SchmaleTextspaltenWerdenVerbreitert)
{
    dbs().Sql(TDbArt::Global, QStringLiteral("DROP TABLE MONITORADRESSE"));
    dbs().Sql(TDbArt::Global, QStringLiteral("CREATE TABLE MONITORADRESSE (ANZEIGEART SMALLINT NOT NULL, MONITOR SMALLINT NOT NULL,"
                                             " VERZEICHNIS VARCHAR(150), ADRESSE VARCHAR(20), PORT VARCHAR(5))"));
    // The current level rules out the numbered steps, so the widening has to happen independently
    // of them.
    stufeSchreiben(QStringLiteral("302"));
    EXPECT_EQ(db().DatenbankAktualisieren(einst), TAktualisierungErgebnis::Fertig);
    // Firebird refuses 30 characters in a VARCHAR(20), so this insert only succeeds once the
    // column has been widened.
    EXPECT_NO_THROW(dbs().Sql(TDbArt::Global, QStringLiteral("INSERT INTO MONITORADRESSE (ANZEIGEART, MONITOR, ADRESSE) VALUES (1, 1, '")
                                                  + QString(30, QLatin1Char('a')) + QStringLiteral("')")));
}

TEST_F(AktualisierungTest, Level290RunsOnlyTheLaterSteps)
{
    alteSpalten();
    stufeSchreiben(QStringLiteral("290"));
    EXPECT_EQ(db().DatenbankAktualisieren(einst), TAktualisierungErgebnis::Fertig);
    // Still missing although the level ends at 302: the stored level decides which steps run, not
    // a look at what the schema lacks. The same holds for the next two checks.
    EXPECT_FALSE(db().Spaltenliste(QStringLiteral("CLUB")).contains(QStringLiteral("VERBAND")));
    EXPECT_FALSE(db().Spaltenliste(QStringLiteral("SPIELER")).contains(QStringLiteral("INFO")));
    EXPECT_FALSE(db().TabelleVorhanden(QStringLiteral("MONITORADRESSE")));
    // From here on come the effects of the steps that still apply to level 290: the throw columns,
    // the removal of the global SETUP table and the converted lane-control kind.
    EXPECT_TRUE(db().Spaltenliste(QStringLiteral("WURFVORW")).contains(QStringLiteral("WURFABR2")));
    EXPECT_FALSE(globalesSetup());
    EXPECT_EQ(einst.steuerung, 0);
    EXPECT_EQ(stufe().toString(), QStringLiteral("302"));
}

TEST_F(AktualisierungTest, LevelsFrom302RunNoStepAndAreRewrittenAs302)
{
    for (const char *wert : {"302", "1234"}) {
        SCOPED_TRACE(wert);
        alteSpalten();
        stufeSchreiben(QString::fromLatin1(wert));
        EXPECT_EQ(db().DatenbankAktualisieren(einst), TAktualisierungErgebnis::Fertig);
        // The columns were dropped above and stay dropped, which shows that no step ran. The
        // global SETUP table survives for the same reason.
        EXPECT_FALSE(db().Spaltenliste(QStringLiteral("WURFVORW")).contains(QStringLiteral("WURFABR1")));
        EXPECT_TRUE(globalesSetup());
        EXPECT_EQ(einst.schreibvorgaenge, 0);
        // Matters for "1234": a level above the current one is set back to 302.
        EXPECT_EQ(stufe().toString(), QStringLiteral("302"));
        // The second pass drops the same columns again and therefore needs databases that still
        // have them. The fake settings are not renewed, so the write counter covers both passes.
        SetUp();
    }
}

TEST_F(AktualisierungTest, MissingSetupIsCreatedAndFilled)
{
    dbs().Sql(TDbArt::Club, QStringLiteral("DROP TABLE SETUP"));
    // The table was dropped by SQL that did not go through db(), so its remembered catalogue of
    // the club database has to be discarded before the upgrade looks for SETUP.
    db().KatalogVergessen(TDbArt::Club);
    EXPECT_EQ(db().DatenbankAktualisieren(einst), TAktualisierungErgebnis::Fertig);
    EXPECT_EQ(stufe().toString(), QStringLiteral("302"));
}

TEST_F(AktualisierungTest, ALevelThatIsNoNumberStopsBeforeAnyStep)
{
    // Once is enough for both passes, because an upgrade that stops before its first step restores
    // nothing.
    alteSpalten();
    for (const char *wert : {"abc", ""}) {
        stufeSchreiben(QString::fromLatin1(wert));
        EXPECT_EQ(db().DatenbankAktualisieren(einst), TAktualisierungErgebnis::StufeUngueltig);
        // The unreadable level must stay as it was; overwriting it with 302 would skip the pending
        // steps at the next login.
        EXPECT_EQ(stufe().toString(), QString::fromLatin1(wert));
        EXPECT_FALSE(db().TabelleVorhanden(QStringLiteral("KONFIG")));
    }
}

TEST_F(AktualisierungTest, AFailedStepKeepsTheLevelAndIsRetriedAtTheNextLogin)
{
    alteSpalten();
    stufeSchreiben(QStringLiteral("249"));
    // Only the global connection is cut, so steps on the global database fail while those on the
    // club database can still succeed.
    db().DBClub.Trennen();
    EXPECT_EQ(db().DatenbankAktualisieren(einst), TAktualisierungErgebnis::Fehlgeschlagen);
    EXPECT_EQ(stufe().toString(), QStringLiteral("249"));
    EXPECT_FALSE(db().TabelleVorhanden(QStringLiteral("KONFIG")));   // step 1 ended at its first failure
    // A later step ran in spite of the failure before it. The retry therefore meets a partly
    // upgraded schema and has to cope with columns that already exist.
    EXPECT_TRUE(db().Spaltenliste(QStringLiteral("WURFVORW")).contains(QStringLiteral("WURFABR1")));

    // Restores the global connection that was cut above, so the retry can complete the steps that
    // failed.
    db().DatenbankVerbinden(QString());
    ASSERT_TRUE(db().DBClub.Verbunden());
    EXPECT_EQ(db().DatenbankAktualisieren(einst), TAktualisierungErgebnis::Fertig);
    EXPECT_EQ(stufe().toString(), QStringLiteral("302"));
    EXPECT_TRUE(db().TabelleVorhanden(QStringLiteral("KONFIG")));
    EXPECT_EQ(hinten("SPIELER", 2), QStringLiteral("ERGEBNISSE,PHOTO"));
    EXPECT_TRUE(db().Spaltenliste(QStringLiteral("CLUB")).contains(QStringLiteral("VERBAND")));
    // The lane-control kind was converted once, not once per attempt.
    EXPECT_EQ(einst.schreibvorgaenge, 1);
}

TEST_F(AktualisierungTest, LaneControlKindIsConvertedOncePerInstallation)
{
    struct Fall { int vorher; int nachher; };
    // Kind 1 becomes 0, while 0 and 3 both become 1.
    for (const Fall f : {Fall{1, 0}, Fall{0, 1}, Fall{3, 1}}) {
        FakeEinstellungen e;
        e.steuerung = f.vorher;
        // Level 300 is still below 302, so the conversion is due.
        stufeSchreiben(QStringLiteral("300"));
        db().DatenbankAktualisieren(e);
        EXPECT_EQ(e.steuerung, f.nachher) << f.vorher;
        // A second club database at an old level leaves it alone.
        stufeSchreiben(QStringLiteral("100"));
        // The level alone would ask for the conversion again, and kind 1, already turned into 0,
        // would flip back to 1. The converted mark in the settings prevents this.
        db().DatenbankAktualisieren(e);
        EXPECT_EQ(e.steuerung, f.nachher);
        EXPECT_EQ(e.schreibvorgaenge, 1);
    }
}

TEST_F(AktualisierungTest, UnwritableSettingsEndTheUpgradeWithoutWritingTheLevel)
{
    stufeSchreiben(QStringLiteral("295"));
    einst.schreibbar = false;
    // The level is held back when the settings can't be written. Storing 302 here would mean that
    // the conversion is not tried again.
    EXPECT_EQ(db().DatenbankAktualisieren(einst), TAktualisierungErgebnis::EinstellungFehler);
    EXPECT_EQ(stufe().toString(), QStringLiteral("295"));
}

TEST_F(AktualisierungTest, DisconnectedClubDatabaseChangesNothing)
{
    db().DBClubdaten.Trennen();
    EXPECT_EQ(db().DatenbankAktualisieren(einst), TAktualisierungErgebnis::NichtVerbunden);
    // The settings lie outside the club database and could be written even without it, so the
    // counter has to confirm that they were left alone.
    EXPECT_EQ(einst.schreibvorgaenge, 0);
}

} // namespace

TEST_F(AktualisierungTest, MailArchivBekommtBinaereBlobs)
{
    dbs().Sql(TDbArt::Club, QStringLiteral("DROP TABLE MAIL"));
    // Both blobs are declared with sub type 1, Firebird's text type, and the column UEBERGEBEN is
    // absent.
    dbs().Sql(TDbArt::Club, QStringLiteral(
        "CREATE TABLE MAIL (AN VARCHAR(200) NOT NULL, CC VARCHAR(200), BCC VARCHAR(200), BETREFF VARCHAR(100),"
        " GESENDET TIMESTAMP NOT NULL, ANHANGNAME VARCHAR(100), ANHANG BLOB SUB_TYPE 1, TEXT BLOB SUB_TYPE 1,"
        " CONSTRAINT IXMAILGESENDET PRIMARY KEY (GESENDET))"));
    dbs().Sql(TDbArt::Club, QStringLiteral("INSERT INTO MAIL (AN, GESENDET, ANHANG, TEXT) VALUES "
                                           "('a@x', '2024-05-01 10:00:00', 'Anhang', '<p>Hallo</p>')"));
    // Noted before the upgrade so that the comparison covers the order too: the existing columns
    // keep their places and the new one comes last.
    const QString vorher = spalten("MAIL");
    EXPECT_EQ(db().DatenbankAktualisieren(einst), TAktualisierungErgebnis::Fertig);
    // the mark of a mail handed to the mail program is added
    EXPECT_EQ(spalten("MAIL"), vorher + QStringLiteral(",UEBERGEBEN"));
    QSqlQuery q(db().DBClubdaten.Db());
    // Firebird keeps the sub type with the field definition in RDB$FIELDS, not with the table's
    // column, hence the join over RDB$FIELD_SOURCE. Sub type 0 is binary.
    ASSERT_TRUE(q.exec(QStringLiteral(
        "SELECT F.RDB$FIELD_SUB_TYPE FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = "
        "RF.RDB$FIELD_SOURCE WHERE RF.RDB$RELATION_NAME = 'MAIL' AND RF.RDB$FIELD_NAME IN ('ANHANG', 'TEXT')")));
    int n = 0;
    while (q.next()) {
        EXPECT_EQ(q.value(0).toInt(), 0);
        ++n;
    }
    // Guards the loop above: if the query returned no rows, nothing would have been compared.
    EXPECT_EQ(n, 2);
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT ANHANG, TEXT FROM MAIL")));
    ASSERT_TRUE(q.next());
    // The contents have to survive the change of type byte for byte.
    EXPECT_EQ(q.value(0).toByteArray(), QByteArray("Anhang"));
    EXPECT_EQ(q.value(1).toByteArray(), QByteArray("<p>Hallo</p>"));
}

namespace {

TEST_F(AktualisierungTest, AppointmentsOfAnOldTableAreNumberedAndTheGeneratorGoesOn)
{
    dbs().Sql(TDbArt::Club, QStringLiteral("DROP TABLE TERMIN"));
    // The old table has no ID column and no primary key.
    dbs().Sql(TDbArt::Club, QStringLiteral("CREATE TABLE TERMIN (GRUPPE VARCHAR(20) NOT NULL, DATUM DATE NOT NULL, "
                                           "ZEIT TIME, BESCHREIBUNG VARCHAR(50) NOT NULL, TEXT VARCHAR(1000), "
                                           "AUFGABE BOOLEAN, ERINNERUNG BOOLEAN, ERINNERT BOOLEAN, SOUND BOOLEAN, "
                                           "ERLEDIGT BOOLEAN)"));
    // Two identical rows: no column tells them apart, so each must get a number of its own.
    for (int i = 0; i < 2; ++i)
        dbs().Sql(TDbArt::Club, QStringLiteral("INSERT INTO TERMIN (GRUPPE, DATUM, BESCHREIBUNG) "
                                               "VALUES ('Sport', '2026-03-01', 'Training')"));
    db().KatalogVergessen(TDbArt::Club);
    EXPECT_EQ(db().DatenbankAktualisieren(einst), TAktualisierungErgebnis::Fertig);
    // Inserted without an ID, this row depends on the generator. It has to continue after the two
    // numbered rows and deliver 3, not start again at 1.
    dbs().Sql(TDbArt::Club, QStringLiteral("INSERT INTO TERMIN (GRUPPE, DATUM, BESCHREIBUNG) "
                                           "VALUES ('Sport', '2026-03-02', 'Neu')"));
    QSqlQuery q(db().DBClubdaten.Db());
    // Sorting by date first puts the two old rows ahead of the new one, so the list shows 1 and 2
    // for them and 3 for the insert.
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT ID FROM TERMIN ORDER BY DATUM, ID")));
    QList<int> ids;
    while (q.next())
        ids << q.value(0).toInt();
    EXPECT_EQ(ids, (QList<int>{1, 2, 3}));
    // A second run leaves the numbers alone.
    EXPECT_EQ(db().DatenbankAktualisieren(einst), TAktualisierungErgebnis::Fertig);
    // Handing out new numbers to the existing rows would push the maximum above 3.
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT MAX(ID), COUNT(*) FROM TERMIN")) && q.next());
    EXPECT_EQ(q.value(0).toInt(), 3);
}

TEST_F(AktualisierungTest, ACopyLeftByABrokenRunIsPutBack)
{
    dbs().Sql(TDbArt::Club, QStringLiteral("DROP TABLE TERMIN"));
    // Recreates the state after an interruption: TERMIN is gone and the rows exist only in
    // TERMIN_ALT.
    dbs().Sql(TDbArt::Club, QStringLiteral("CREATE TABLE TERMIN_ALT (GRUPPE VARCHAR(20), DATUM DATE, ZEIT TIME, "
                                           "BESCHREIBUNG VARCHAR(50), TEXT VARCHAR(1000), AUFGABE BOOLEAN, "
                                           "ERINNERUNG BOOLEAN, ERINNERT BOOLEAN, SOUND BOOLEAN, ERLEDIGT BOOLEAN)"));
    dbs().Sql(TDbArt::Club, QStringLiteral("INSERT INTO TERMIN_ALT (GRUPPE, DATUM, BESCHREIBUNG, TEXT) "
                                           "VALUES ('Sport', '2026-03-01', 'Training', 'Halle 2')"));
    db().KatalogVergessen(TDbArt::Club);
    EXPECT_EQ(db().DatenbankAktualisieren(einst), TAktualisierungErgebnis::Fertig);
    QSqlQuery q(db().DBClubdaten.Db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT ID, TEXT FROM TERMIN")) && q.next());
    // The row put back also receives its number, as the copy had no ID column.
    EXPECT_EQ(q.value(0).toInt(), 1);
    EXPECT_EQ(q.value(1).toString(), QStringLiteral("Halle 2"));
    EXPECT_FALSE(q.next());
    // The copy must be gone after the rows were moved, so that a later login finds nothing to put
    // back.
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'TERMIN_ALT'")) && q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);
}

TEST_F(AktualisierungTest, TeamPositionsMoveFromTheTeamNameToItsShortName)
{
    // "Jugend" appears twice on purpose, as the name of team ALT and as the short name of the team
    // "Senioren".
    for (const char *s : {"INSERT INTO MANNSCHAFT (KURZNAME, NAME) VALUES ('KSV1', 'KSV Herren')",
                          "INSERT INTO MANNSCHAFT (KURZNAME, NAME) VALUES ('D1', 'Damen')",
                          "INSERT INTO MANNSCHAFT (KURZNAME, NAME) VALUES ('D2', 'Damen')",
                          "INSERT INTO MANNSCHAFT (KURZNAME, NAME) VALUES ('NEU', 'Neue')",
                          "INSERT INTO MANNSCHAFT (KURZNAME, NAME) VALUES ('ALT', 'Jugend')",
                          "INSERT INTO MANNSCHAFT (KURZNAME, NAME) VALUES ('Jugend', 'Senioren')"})
        dbs().Sql(TDbArt::Club, QString::fromLatin1(s));
    // value of the rows, number of rows
    const std::pair<const char *, int> zeilen[] = {{"KSV Herren", 10}, {"Damen", 10}, {"Neue", 10}, {"NEU", 10},
                                                   {"Jugend", 10}, {"Unbekannt", 3}};
    // Numbers the players from 1 within each team value; "Unbekannt" matches neither a name nor a
    // short name.
    for (const auto &[wert, anzahl] : zeilen)
        for (int n = 1; n <= anzahl; ++n)
            dbs().Sql(TDbArt::Club, QStringLiteral("INSERT INTO MANNSCHSPIELER (MANNSCHAFT, NUMMER, NAME) VALUES ('%1', %2, 'S%2')")
                                        .arg(QString::fromLatin1(wert)).arg(n));
    // Counts the rows per stored team value, so both a rename and a merge become visible. If
    // "Neue" were moved to its short name, "NEU" would show 20 rows instead of 10.
    const auto zaehlen = [this] {
        QSqlQuery q(db().DBClubdaten.Db());
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT MANNSCHAFT, COUNT(*) FROM MANNSCHSPIELER GROUP BY MANNSCHAFT")));
        QMap<QString, int> m;
        while (q.next())
            m[q.value(0).toString()] = q.value(1).toInt();
        return m;
    };
    // Only the rows of "KSV Herren" are unambiguous: two teams are called "Damen", "Neue" has
    // rows under its short name already, "Jugend" is the short name of another team.
    const QMap<QString, int> erwartet{{"KSV1", 10}, {"Damen", 10}, {"Neue", 10}, {"NEU", 10}, {"Jugend", 10},
                                      {"Unbekannt", 3}};
    EXPECT_EQ(db().DatenbankAktualisieren(einst), TAktualisierungErgebnis::Fertig);
    EXPECT_EQ(zaehlen(), erwartet);
    // The moved rows now carry the short name KSV1, and a second run must leave them there.
    EXPECT_EQ(db().DatenbankAktualisieren(einst), TAktualisierungErgebnis::Fertig);
    EXPECT_EQ(zaehlen(), erwartet);
}

} // namespace
