/*
 * Tests the repository of throw presets against a test database. The fixture inserts one row with
 * plain SQL and then builds the repository on that database. One test looks the row up by name,
 * the other replaces the lane list stored under that name and reads it back.
 */
#include "engine/presets/wurfvorwahlrepository.h"
#include "support/db/tempdatenbank.h"

#include <gtest/gtest.h>

namespace {

class WurfvorwahlTabelle : public DatenbankTest {
protected:
    std::unique_ptr<TDatenbankWurfvorwahlRepository> repo;
    void SetUp() override
    {
        DatenbankTest::SetUp();
        // The doubled quote stores a single one. Only STARTFOLGE1 is given, so the next start
        // sequence stays NULL.
        dbs().Sql(TDbArt::Club,
                  QStringLiteral("INSERT INTO WURFVORW (BEZEICHNUNG, WURFWAHL1, WURF1, WURFABR1, WURFWAHL2, WURF2, "
                                 "WURFABR2, WURFZEIT, SAETZE, STARTFOLGE1, BAHNWAHL) "
                                 "VALUES ('Test''s 100', 0, 25, 0, 3, 25, 2, 20, '2', '1,11;', 'Bahn 1 bis 4')"));
        repo = std::make_unique<TDatenbankWurfvorwahlRepository>(&db());
    }
    void TearDown() override
    {
        // The repository was built on db(), so it goes before the base class takes the database
        // down.
        repo.reset();
        DatenbankTest::TearDown();
    }
};

TEST_F(WurfvorwahlTabelle, SuchenNachGenauemNamen)
{
    ASSERT_TRUE(repo->WurfvorwahlTabelleVorhanden());
    const auto z = repo->Suchen(QStringLiteral("Test's 100"));
    ASSERT_TRUE(z.has_value());
    EXPECT_EQ(z->Wurf2, 25);
    EXPECT_EQ(z->WurfAbr2, 2);
    EXPECT_EQ(z->Saetze, QStringLiteral("2"));
    EXPECT_EQ(z->Startfolge[0], QStringLiteral("1,11;"));
    EXPECT_TRUE(z->Startfolge[1].isEmpty());   // NULL reads as empty
    EXPECT_EQ(z->Bahnwahl, QStringLiteral("Bahn 1 bis 4"));
    // The name must match in case too, and a text with quotes in it is compared as a plain name.
    EXPECT_FALSE(repo->Suchen(QStringLiteral("test's 100")).has_value());
    EXPECT_FALSE(repo->Suchen(QStringLiteral("' OR ''='")).has_value());
    EXPECT_FALSE(repo->Suchen(QString()).has_value());
    EXPECT_EQ(repo->Namen(), QStringList{QStringLiteral("Test's 100")});
}

TEST_F(WurfvorwahlTabelle, BahnlisteWirdGanzErsetzt)
{
    const QString name = QStringLiteral("Test's 100");
    ASSERT_TRUE(repo->BahnlisteErsetzen(name, {QStringLiteral("Bahn 1 bis 4"), QStringLiteral("Bahn 1 und 2")}));
    EXPECT_EQ(repo->Bahnliste(name), (QStringList{QStringLiteral("Bahn 1 bis 4"), QStringLiteral("Bahn 1 und 2")}));
    ASSERT_TRUE(repo->BahnlisteErsetzen(name, {QStringLiteral("Bahn 3 und 4")}));
    EXPECT_EQ(repo->Bahnliste(name), QStringList{QStringLiteral("Bahn 3 und 4")});

    // A refused row (the lane text is required) keeps the old list.
    QString fehler;
    // The second entry has 31 characters and is refused. As the old list must survive, removing it
    // and inserting the new rows have to succeed or fail together.
    EXPECT_FALSE(repo->BahnlisteErsetzen(name, {QStringLiteral("Bahn 1 bis 2"), QString(31, QLatin1Char('x'))}, &fehler));
    EXPECT_FALSE(fehler.isEmpty());
    EXPECT_EQ(repo->Bahnliste(name), QStringList{QStringLiteral("Bahn 3 und 4")});

    // An empty list is valid and clears the stored one.
    ASSERT_TRUE(repo->BahnlisteErsetzen(name, {}));
    EXPECT_TRUE(repo->Bahnliste(name).isEmpty());
}

} // namespace
