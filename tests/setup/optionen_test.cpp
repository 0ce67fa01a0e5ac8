/*
 * Checks the set-up pages through their logic functions: the iButton adapter probe, the calendar
 * options and the database server settings. Each test fills a value structure or a temporary
 * folder, calls the function that applies it, and then looks at the globals, the timers and the
 * settings file. Program-wide pointers such as the probe and Main are aimed at local objects for a
 * test and put back before it ends. The server tests work on the empty database folder of the
 * fixture.
 */
#include "setup_fixture.h"

#include "foundation/inifile.h"
#include "app/setup/datenbankinfologik.h"
#include "app/setup/ibutton.h"
#include "app/setup/kalenderoptionenlogik.h"
#include "app/main/hauptfenster.h"
#include "app/main/zeitgeber.h"
#include "support/fixed_clock.h"

#include <QDir>
#include <QSqlQuery>

namespace {

// ---- iButton ---------------------------------------------------------------------------------

TEST(IButton, BusMasterUnterW1IstDerAdapter)
{
    // A temporary folder stands for the 1-Wire device directory, so the probe can be tested
    // without hardware.
    QTemporaryDir sys;
    TW1Sonde sonde(sys.path());
    qint16 typ = 0, nummer = 0;
    EXPECT_FALSE(sonde.StandardPortLesen(typ, nummer));
    QDir(sys.path()).mkdir(QStringLiteral("28-00000a1b2c3d"));   // a key, no master
    EXPECT_FALSE(sonde.StandardPortLesen(typ, nummer));
    QDir(sys.path()).mkdir(QStringLiteral("w1_bus_master2"));
    EXPECT_TRUE(sonde.StandardPortLesen(typ, nummer));
    // The port number is taken from the end of the folder name: w1_bus_master2 gives 2.
    EXPECT_EQ(nummer, 2);

    // The setter returns the previous probe, which has to be put back at the end because sonde and
    // leer are local objects.
    TIButtonSonde *vorher = IButtonSondeSetzen(&sonde);
    EXPECT_TRUE(iButtonAdapterPruefen());
    EXPECT_EQ(iButtonPortNummer, 2);
    TW1Sonde leer(sys.path() + QStringLiteral("/fehlt"));
    IButtonSondeSetzen(&leer);
    EXPECT_FALSE(iButtonAdapterPruefen());
    IButtonSondeSetzen(vorher);
}

// ---- calendar options ------------------------------------------------------------------------

class KalenderTest : public SetupTest {};

TEST_F(KalenderTest, ZeitschrittBleibtZwischenViertelUndVollerStunde)
{
    // Time spans are fractions of a day, so a minute is 1/1440 and 30 minutes are about 0.0208.
    const double minute = 1.0 / (24 * 60);
    struct {
        // Direction 1 steps up and 2 steps down by 15 minutes, held within 15 to 60: 30 up gives
        // 45, 60 up stays 60, and 120 down lands on 60 rather than 105.
        int von, richtung, nach;
    } faelle[] = {{60, 1, 60}, {15, 2, 15}, {30, 1, 45}, {45, 2, 30}, {120, 2, 60}, {0, 1, 15}};
    for (const auto &f : faelle)
        EXPECT_NEAR(ZeitspanneSchritt(f.von * minute, f.richtung), f.nach * minute, 1e-9) << f.von << "/" << f.richtung;
}

TEST_F(KalenderTest, OkNimmtWerteUndSchreibtDieSektionen)
{
    // The clock is fixed because the schedule's day is compared with 1 May 2026 below.
    FixedClock uhr(QDateTime(QDate(2026, 5, 1), QTime(14, 0)));
    TerminVor = 30;
    TerminNach = 0;
    TerminLoeschen = 7;
    TKalenderWerte w = KalenderWerteLesen();
    EXPECT_TRUE(w.TerminVorAn);
    EXPECT_EQ(w.TerminVor, QStringLiteral("30"));
    EXPECT_FALSE(w.TerminNachAn);
    EXPECT_TRUE(w.TerminNach.isEmpty());

    w.TerminLoeschenAn = false;            // unticked: 0
    // Lane 3 gets port 2 and relay 5, which come back as ComPort3 and Relais3 in the file.
    w.Bahnen[3] = {2, 5};
    w.Stellen = QStringLiteral("x");       // no number: 3
    w.AutoSchalten = true;
    TMain hauptfenster;
    Main = &hauptfenster;
    TRelaisports relais;
    // Declared after relais, so it is destroyed before the port object it points to.
    TPortErsatz ersatz(Bahnschaltung, &relais);
    // Emptied first, so that a valid day afterwards shows that applying the values filled it.
    Schaltplan() = {};
    ASSERT_TRUE(KalenderWerteUebernehmen(w));
    EXPECT_EQ(TerminLoeschen, 0);
    EXPECT_EQ(TerminVor, 30);
    EXPECT_TRUE(hauptfenster.TimerErinnerung.isActive());
    // The list records every call, so this also shows that port 2 was set up exactly once.
    EXPECT_EQ(relais.ports, QList<int>{2});
    EXPECT_EQ(Schaltplan().Tag, QDate(2026, 5, 1));   // today's schedule for the switching timer
    EXPECT_TRUE(hauptfenster.TimerAutoSchalten.isActive());
    EXPECT_EQ(StellenBelegungsnr, 3);

    const IniFile ini(Einstellungsdatei);
    EXPECT_EQ(ini.readString(QStringLiteral("Schalter"), QStringLiteral("ComPort3")), QStringLiteral("2"));
    EXPECT_EQ(ini.readString(QStringLiteral("Schalter"), QStringLiteral("Relais3")), QStringLiteral("5"));
    EXPECT_EQ(ini.readString(QStringLiteral("Kalender"), QStringLiteral("TerminLoeschen")), QStringLiteral("0"));
    EXPECT_TRUE(ini.hasKey(QStringLiteral("Bahnbelegung"), QStringLiteral("ZeitspanneBelegung")));

    // switching off stops the timer only
    w.AutoSchalten = false;
    // Emptied again: the day staying invalid shows that no schedule is loaded while automatic
    // switching is off.
    Schaltplan() = {};
    ASSERT_TRUE(KalenderWerteUebernehmen(w));
    EXPECT_FALSE(hauptfenster.TimerAutoSchalten.isActive());
    EXPECT_FALSE(Schaltplan().Tag.isValid());
    // Main points to a local object and must not keep its address after the test.
    Main = nullptr;
}

// ---- database server -------------------------------------------------------------------------

class ServerTest : public SetupTest {};

TEST_F(ServerTest, OrdnerVerliertEinenTrenner)
{
    EXPECT_EQ(OrdnerOhneTrenner(QStringLiteral("/daten/")), QStringLiteral("/daten"));
    // Without the C++ escapes the input ends in two backslashes and the result in one; a lone "/"
    // is kept, since removing it would leave no path.
    EXPECT_EQ(OrdnerOhneTrenner(QStringLiteral("C:\\Daten\\\\")), QStringLiteral("C:\\Daten\\"));
    EXPECT_EQ(OrdnerOhneTrenner(QStringLiteral("/")), QStringLiteral("/"));
}

TEST_F(ServerTest, VersionDerEingebettetenMaschine)
{
    const TServerVersion v = ServerVersionLesen(QString(), QStringLiteral("Local"));
    EXPECT_TRUE(v.Version.startsWith(QStringLiteral("Version: "))) << v.Version.toStdString();
    // "Version: " is 9 characters long, so a larger size means that text follows the prefix.
    EXPECT_GT(v.Version.size(), 9);
    EXPECT_THROW(ServerVersionLesen(QStringLiteral("pc"), QStringLiteral("SPX")), TDatenbankFehler);
}

TEST_F(ServerTest, DatenbankErstellenOhneAnmeldungLegtErstenClubAnUndOkSpeichert)
{
    TServerFelder f{QString(), QStringLiteral("Local"), QString(), QString()};
    EXPECT_FALSE(DatenbankErstellen(db(), f));   // empty folder: nothing
    // The trailing slash is deliberate: the saved path is compared with D(), which has none.
    f.Datenbankpfad = D() + QStringLiteral("/");
    ASSERT_TRUE(DatenbankErstellen(db(), f));
    ASSERT_TRUE(db().DBClub.Verbunden());
    ASSERT_TRUE(db().DBClubdaten.Verbunden());
    QSqlQuery q(db().DBClub.Db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT KURZNAME FROM CLUB WHERE NUMMER = '001'")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), QStringLiteral("Mein Club"));
    // The query stays in scope, so its statement is released before the settings are saved on the
    // same databases.
    q.clear();

    ServerEinstellungenSpeichern(db(), f);
    EXPECT_EQ(IniFile(Einstellungsdatei).readString(QStringLiteral("Server"), QStringLiteral("Datenbankpfad")), D());
    EXPECT_TRUE(db().DBClub.Verbunden());
}

} // namespace
