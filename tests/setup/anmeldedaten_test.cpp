/*
 * Checks the store of logins against a temporary database and, separately, the validation of a
 * login before it is saved. The store tests write with LoginSpeichern and look at the rows that
 * ListeLaden returns. LoginPruefen needs no database: it gets all facts as arguments, including
 * whether the name exists.
 */
#include "support/db/tempdatenbank.h"

#include "data/db/kennworthash.h"
#include "app/setup/anmeldedatenlogik.h"

namespace {

class AnmeldedatenTest : public DatenbankTest {};

TEST_F(AnmeldedatenTest, SpeichernAlsHashUndNamenOhneGrossKleinschreibungEindeutig)
{
    TAnmeldedatenSpeicher s(db());
    ASSERT_TRUE(s.Vorhanden());
    s.LoginSpeichern({QStringLiteral("Meier"), QStringLiteral("Club A"), QString(), true}, QStringLiteral("kegel9"));
    EXPECT_TRUE(s.NameVorhanden(QStringLiteral("MEIER")));
    EXPECT_TRUE(s.NameVorhanden(QStringLiteral("meier")));
    // The comparison ignores case but covers the whole name, so a mere beginning does not match.
    EXPECT_FALSE(s.NameVorhanden(QStringLiteral("Meie")));

    const QList<TLoginZeile> l = s.ListeLaden();
    ASSERT_EQ(l.size(), 1);
    EXPECT_TRUE(IstKennwortHash(l[0].Passwort));
    EXPECT_TRUE(KennwortHashPruefen(QStringLiteral("kegel9"), l[0].Passwort));
    EXPECT_FALSE(l[0].Passwort.contains(QStringLiteral("kegel9")));

    // change of the club with a new password, then delete
    s.LoginSpeichern({QStringLiteral("Meier"), QStringLiteral("Club B"), QString(), false}, QString());
    const QList<TLoginZeile> l2 = s.ListeLaden();
    ASSERT_EQ(l2.size(), 1);
    EXPECT_EQ(l2[0].Club, QStringLiteral("Club B"));
    EXPECT_FALSE(l2[0].NeedPassw);
    EXPECT_TRUE(l2[0].Passwort.isEmpty());
    s.LoginLoeschen(QStringLiteral("Meier"));
    EXPECT_TRUE(s.ListeLaden().isEmpty());
}

TEST_F(AnmeldedatenTest, FehlendeTabelleTutNichts)
{
    dbs().Sql(TDbArt::Global, QStringLiteral("DROP TABLE ANMELDEDATEN"));
    // The catalogue has to be forgotten after the drop, or the store could still count on the
    // table.
    db().KatalogVergessen(TDbArt::Global);
    TAnmeldedatenSpeicher s(db());
    EXPECT_FALSE(s.NameVorhanden(QStringLiteral("x")));
    EXPECT_NO_THROW(s.LoginSpeichern({QStringLiteral("x"), {}, {}, true}, QStringLiteral("y")));
    EXPECT_TRUE(s.ListeLaden().isEmpty());
}

TEST(LoginPruefung, ReihenfolgeDerPruefungen)
{
    using F = TLoginFehler;
    struct Fall {
        bool neu;
        const char *name;
        bool vorhanden, need;
        const char *kw, *wh;
        F erwartet;
    };
    // No row breaks more than one rule. An existing name is an error only for a new login, and an
    // empty password only where one is needed.
    const Fall faelle[] = {
        {true, "", false, true, "abc", "abc", F::NameLeer},
        {true, "Otto", true, true, "abc", "abc", F::NameVorhanden},
        {false, "Otto", true, true, "abc", "abc", F::Keiner},          // an existing login keeps its name
        {true, "Otto", false, true, "", "", F::KennwortLeer},
        {true, "Otto", false, false, "", "", F::Keiner},               // no password needed
        {false, "Otto", true, true, "abc", "", F::WiederholungFalsch}, // change needs the password again
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(LoginPruefen(f.neu, QString::fromLatin1(f.name), f.vorhanden, f.need, QString::fromLatin1(f.kw),
                               QString::fromLatin1(f.wh)),
                  f.erwartet)
            << f.name << "/" << f.kw << "/" << f.wh;
}

} // namespace
