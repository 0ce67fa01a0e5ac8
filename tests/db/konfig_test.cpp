// Per-club settings rows of KONFIG.
#include "support/db/tempdatenbank.h"

#include "foundation/helpers.h"
#include "foundation/state.h"
#include "data/db/clubeinstellungen.h"
#include "data/settings/einstellungen.h"

#include <QDir>
#include <QSqlQuery>

namespace {

class KonfigTest : public DatenbankTest {
protected:
    // Counts the rows for one section and name directly in the table, because KonfigLesen returns
    // a single value and would hide duplicates. A failed query gives -1.
    int zeilen(const QString &art, const QString &name)
    {
        QSqlQuery q(db().DBClubdaten.Db());
        q.prepare(QStringLiteral("SELECT COUNT(*) FROM KONFIG WHERE ART = ? AND NAME = ?"));
        q.addBindValue(art);
        q.addBindValue(name);
        q.exec();
        return q.next() ? q.value(0).toInt() : -1;
    }
};

// KONFIG has no unique key, so keeping one row per section and name is up to KonfigSchreiben,
// which must replace an existing value.
TEST_F(KonfigTest, WritingTwiceKeepsOneRowWithTheLaterValue)
{
    db().KonfigSchreiben(QStringLiteral("email"), QStringLiteral("VorwEmailAn"), QStringLiteral("a@b.de"));
    db().KonfigSchreiben(QStringLiteral("email"), QStringLiteral("VorwEmailAn"), QStringLiteral("c@d.de"));
    EXPECT_EQ(zeilen(QStringLiteral("email"), QStringLiteral("VorwEmailAn")), 1);
    EXPECT_EQ(db().KonfigLesen(QStringLiteral("email"), QStringLiteral("VorwEmailAn"), QString()), QStringLiteral("c@d.de"));
    // Names are compared exactly; the section matters.
    EXPECT_EQ(db().KonfigLesen(QStringLiteral("email"), QStringLiteral("vorwemailan"), QStringLiteral("-")), QStringLiteral("-"));
    EXPECT_EQ(db().KonfigLesen(QStringLiteral("Internet"), QStringLiteral("VorwEmailAn"), QStringLiteral("-")), QStringLiteral("-"));
    // A null value reads as the empty text, not as the default.
    dbs().Sql(TDbArt::Club, QStringLiteral("INSERT INTO KONFIG (ART, NAME) VALUES ('email', 'VorwEmailVon')"));
    // The default stands in only for a missing row. This row exists with WERT unset, so the result
    // is empty and not "-".
    EXPECT_EQ(db().KonfigLesen(QStringLiteral("email"), QStringLiteral("VorwEmailVon"), QStringLiteral("-")), QString());
}

TEST_F(KonfigTest, BooleansNumbersAndScrambledValuesAreConverted)
{
    // Only "True" and "true" count as true; the comparison is not a general case-insensitive one,
    // and "1" is false as well.
    const struct {
        const char *Text;
        bool Wahr;
    } bools[] = {{"True", true}, {"true", true}, {"TRUE", false}, {"1", false}, {"", false}};
    for (const auto &b : bools) {
        db().KonfigSchreiben(QStringLiteral("Vorwahl"), QStringLiteral("Punktespiel"), QString::fromLatin1(b.Text));
        // Loading copies the rows into global variables, so it must run again after each write
        // before the variable is checked.
        ClubEinstellungenLaden(db());
        EXPECT_EQ(Punktespiel, b.Wahr) << b.Text;
    }
    // Text that is no number falls back to the default, here 100, while the valid "8" is taken
    // over.
    db().KonfigSchreiben(QStringLiteral("Vorwahl"), QStringLiteral("SpielerMax"), QStringLiteral("abc"));
    db().KonfigSchreiben(QStringLiteral("Vorwahl"), QStringLiteral("MannschaftSpieler"), QStringLiteral("8"));
    // The password is stored scrambled, and loading turns it back into plain text.
    db().KonfigSchreiben(QStringLiteral("Internet"), QStringLiteral("FtpPasswort"), KennwortVerschleiern(QStringLiteral("geheim")));
    ClubEinstellungenLaden(db());
    EXPECT_EQ(SpielerMax, 100);
    EXPECT_EQ(MannschaftSpieler, 8);
    EXPECT_EQ(FtpPasswort, QStringLiteral("geheim"));
    // No row was written for these three, so they show the defaults.
    EXPECT_EQ(FtpPort, 21);
    EXPECT_EQ(VorwProbe, QStringLiteral("5 min."));
    EXPECT_EQ(FormularartEinzel, QStringLiteral("Ergebnisliste Summe"));
}

TEST_F(KonfigTest, AClubWithoutAFolderKeepsThePreviousClubsFolder)
{
    const QString daten = dbs().Ordner() + QStringLiteral("/Daten1");
    const QString temp = dbs().Ordner() + QStringLiteral("/Temp1");
    db().KonfigSchreiben(QStringLiteral("Allgemein"), QStringLiteral("DatenDir"), daten);
    db().KonfigSchreiben(QStringLiteral("Allgemein"), QStringLiteral("TempDir"), temp);
    ClubEinstellungenLaden(db());
    EXPECT_EQ(DatenDir, daten);
    EXPECT_EQ(WettkampfdateiOrdner, daten);
    // The test never creates this folder itself; loading the settings does.
    EXPECT_TRUE(QDir(temp).exists());

    // The next club: its row is written in lower case, so it is not found.
    dbs().Sql(TDbArt::Club, QStringLiteral("DELETE FROM KONFIG"));
    db().KonfigSchreiben(QStringLiteral("Allgemein"), QStringLiteral("datendir"), QStringLiteral("/anders"));
    ClubEinstellungenLaden(db());
    // The globals outlive the change of club: with no matching row, DatenDir is left as it was
    // instead of being cleared.
    EXPECT_EQ(DatenDir, daten);
}

TEST_F(KonfigTest, WithoutTheTableEveryKeyHasItsDefaultAndWritesDoNothing)
{
    ASSERT_TRUE(db().TableKonfig().Entfernen());
    // These start values differ from the defaults, so a load that skipped them would be noticed.
    SpielerMax = 7;
    MannschaftSort = 0;
    WebspielArt = 0;
    Wordapp = true;
    FtpBenutzer = QStringLiteral("bleibt");
    EXPECT_NO_THROW(db().KonfigSchreiben(QStringLiteral("Vorwahl"), QStringLiteral("SpielerMax"), QStringLiteral("50")));
    EXPECT_NO_THROW(ClubEinstellungenLaden(db()));
    EXPECT_EQ(SpielerMax, 100);
    EXPECT_EQ(MannschaftSort, 1);
    EXPECT_EQ(WebspielArt, 1);
    EXPECT_FALSE(Wordapp);
    // Not every setting is reset: the FTP user has no default of its own and keeps its current
    // value.
    EXPECT_EQ(FtpBenutzer, QStringLiteral("bleibt"));
    EXPECT_EQ(db().KonfigLesen(QStringLiteral("Vorwahl"), QStringLiteral("SpielerMax"), QStringLiteral("x")), QStringLiteral("x"));
}

TEST_F(KonfigTest, DisconnectedClubDatabaseGivesTheDefault)
{
    TDatenbank &d = db();
    // Puts a positive answer into play before the connection goes; a remembered "exists" must not
    // lead to a query on a closed database.
    ASSERT_TRUE(d.TabelleVorhanden(QStringLiteral("KONFIG")));   // known to exist
    d.DBClubdaten.Trennen();
    // Not connected: the table counts as missing, so the defaults come back silently.
    EXPECT_EQ(d.KonfigLesen(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")), QStringLiteral("c"));
}

} // namespace
