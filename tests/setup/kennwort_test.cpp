/*
 * Checks how a security answer is stored, compared and locked after repeated misses, and how a new
 * administrator password reaches the server, the settings file and the login. The lock tests feed
 * guesses through one shared lock object while a fixed clock is moved by hand. The password tests
 * pass a lambda in place of the server, so they can see what it was given or make it fail.
 * Settings are read back from the file, where the password is stored in a reversible form and the
 * answer as a hash.
 */
#include "setup_fixture.h"

#include "foundation/helpers.h"
#include "foundation/inifile.h"
#include "data/db/kennworthash.h"
#include "data/anmeldung.h"
#include "app/setup/kennwortabfragelogik.h"
#include "support/fixed_clock.h"

namespace {

// The lock returned by AntwortSperre() outlives a single test, so it is reset on both sides;
// otherwise misses counted in one test would shorten the way to a lock in the next.
class KennwortTest : public SetupTest {
protected:
    void SetUp() override
    {
        SetupTest::SetUp();
        AntwortSperre().Zuruecksetzen();
    }
    void TearDown() override
    {
        AntwortSperre().Zuruecksetzen();
        SetupTest::TearDown();
    }
};

TEST_F(KennwortTest, AntwortGenauUndAlsHash)
{
    const QString hash = AntwortSpeicherform(QStringLiteral("Bello"));
    EXPECT_TRUE(IstKennwortHash(hash));
    EXPECT_TRUE(AntwortPasst(QStringLiteral("Bello"), hash));
    EXPECT_FALSE(AntwortPasst(QStringLiteral("bello"), hash));   // letter case counts
    // An answer stored as plain text still matches, so settings written before hashing stay
    // usable; letter case counts there too.
    EXPECT_TRUE(AntwortPasst(QStringLiteral("Bello"), QStringLiteral("Bello")));   // stored before hashing
    EXPECT_FALSE(AntwortPasst(QStringLiteral("BELLO"), QStringLiteral("Bello")));
    EXPECT_FALSE(AntwortPasst(QString(), QString()));             // no question stored
}

TEST_F(KennwortTest, WiederholteFalscheAntwortenWerdenVerzoegert)
{
    FixedClock uhr(QDateTime(QDate(2026, 5, 1), QTime(12, 0)));
    const QString hash = AntwortSpeicherform(QStringLiteral("Bello"));
    TAntwortSperre &s = AntwortSperre();
    EXPECT_EQ(s.Pruefen(QStringLiteral("a"), hash), TAntwortSperre::Falsch);
    EXPECT_EQ(s.Pruefen(QStringLiteral("b"), hash), TAntwortSperre::Falsch);
    // Two misses cost no waiting time; the third one starts the first lock of 30000 ms.
    EXPECT_EQ(s.RestMs(), 0);
    EXPECT_EQ(s.Pruefen(QStringLiteral("c"), hash), TAntwortSperre::Falsch);
    EXPECT_EQ(s.RestMs(), 30000);
    // while locked even the right answer is refused
    EXPECT_EQ(s.Pruefen(QStringLiteral("Bello"), hash), TAntwortSperre::Gesperrt);
    uhr.vorstellen(30000);
    // An expired lock does not clear the miss count: this single fourth miss locks again at once,
    // now for 60000 ms.
    EXPECT_EQ(s.Pruefen(QStringLiteral("d"), hash), TAntwortSperre::Falsch);
    EXPECT_EQ(s.RestMs(), 60000);   // doubles
    uhr.vorstellen(60000);
    EXPECT_EQ(s.Pruefen(QStringLiteral("Bello"), hash), TAntwortSperre::Richtig);
    // Only the right answer given outside a lock brings the count back to 0 here.
    EXPECT_EQ(s.Fehlversuche(), 0);
}

TEST_F(KennwortTest, NeuesKennwortGiltFuerDieAnmeldungUndStehtVerschleiertInDerDatei)
{
    Protokoll = QStringLiteral("TCP");
    SicherheitAntwort = QStringLiteral("Bello");   // stored before hashing
    QString anServer;
    auto server = [&](const QString &neu) { anServer = neu; };
    EXPECT_EQ(AdminKennwortSetzen(QStringLiteral("neu12"), QStringLiteral("neu13"), server),
              QStringLiteral("Passwörter stimmen nicht überein !"));
    EXPECT_EQ(AdminKennwortSetzen(QString(), QString(), server), QStringLiteral("Passwort ist leer !"));
    EXPECT_EQ(AdminKennwortSetzen(QStringLiteral("a b"), QStringLiteral("a b"), server),
              QStringLiteral("Passwort hat Leerzeichen !"));
    // Each of the three rejected inputs returned its message before the server callback ran.
    EXPECT_TRUE(anServer.isEmpty());

    // An empty return string means success.
    ASSERT_EQ(AdminKennwortSetzen(QStringLiteral("neu12"), QStringLiteral("neu12"), server), QString());
    EXPECT_EQ(anServer, QStringLiteral("neu12"));
    const IniFile ini(Einstellungsdatei);
    EXPECT_EQ(KennwortEntschleiern(ini.readString(QStringLiteral("Sicherheit"), QStringLiteral("AdminPasswort"))),
              QStringLiteral("neu12"));
    EXPECT_TRUE(IstKennwortHash(KennwortEntschleiern(ini.readString(QStringLiteral("Sicherheit"), QStringLiteral("Antwort")))));

    // A login source without databases, clubs or logins, so the result depends on the password
    // handed in as the last argument.
    struct Leer : TAnmeldeQuelle {
        bool GlobaleDatenbank() override { return false; }
        bool TabelleVorhanden(const QString &) override { return false; }
        QStringList Clubs() override { return {}; }
        QList<TAnmeldeZeile> Logins(const QString &) override { return {}; }
        bool ClubLesen(const QString &, TClubDef &, QByteArray &) override { return false; }
    } q;
    EXPECT_TRUE(AnmeldungPruefen(q, QStringLiteral("Administrator"), QStringLiteral("neu12"), {}, DatenbankPasswort));
    EXPECT_FALSE(AnmeldungPruefen(q, QStringLiteral("Administrator"), QStringLiteral("test"), {}, DatenbankPasswort));
}

TEST_F(KennwortTest, AbgelehnteAenderungDesServersLaesstAllesUnveraendert)
{
    Protokoll = QStringLiteral("TCP");
    AdminPasswort = DatenbankPasswort = QStringLiteral("alt12");
    auto server = [](const QString &) { throw TDatenbankFehler(QStringLiteral("Server nicht erreichbar")); };
    // The callback's exception passes through to the caller, and neither the password in memory
    // nor the settings file has been touched by then.
    EXPECT_THROW(AdminKennwortSetzen(QStringLiteral("neu12"), QStringLiteral("neu12"), server), TDatenbankFehler);
    EXPECT_EQ(DatenbankPasswort, QStringLiteral("alt12"));
    EXPECT_FALSE(QFileInfo::exists(Einstellungsdatei));
}

} // namespace
