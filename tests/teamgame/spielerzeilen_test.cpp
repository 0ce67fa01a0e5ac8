/*
 * Checks the commands that change the player rows of a team game, and the player info text with
 * its split into pieces. The fixture names rows 1 to 20 S1 to S20, home in 1 to 10 and guest in 11
 * to 20, so a shifted row shows by its name. The commands change the game passed in but share the
 * clipboard and the undo code as globals, so the steps within a test build on each other.
 */
#include "competitions/teamgame/spielerzeilen.h"
#include "foundation/state.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

class SpielerzeilenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        w = std::make_unique<TWettkDef>();
        w->Mannschaftsliste[1] = 1;
        w->Mannschaftsliste[2] = 2;
        for (int k = 1; k <= 20; ++k)
            w->Spieler[k].Name = QStringLiteral("S%1").arg(k);
        // These are globals and not part of the game, so a new TWettkDef alone would leave values
        // from the previous test behind.
        AblagePosition = 0;
        Rueckgaengigcode = 0;
    }
    QStringList namen(int von, int bis)
    {
        QStringList n;
        for (int k = von; k <= bis; ++k)
            n << w->Spieler[k].Name;
        return n;
    }
    std::unique_ptr<TWettkDef> w;
};

TEST_F(SpielerzeilenTest, JederBefehlWirdAusDerRueckgaengigKopieZurueckgenommen)
{
    const QStringList heim = namen(1, 10);
    // Remove and undo.
    ASSERT_TRUE(SpielerZeileLoeschen(*w, 3));
    EXPECT_EQ(namen(1, 4), (QStringList{"S1", "S2", "S4", "S5"}));
    // Rows 4 to 10 each move up one, which leaves row 10 without a name. It keeps its number and
    // does not take in the guest from row 11.
    EXPECT_EQ(w->Spieler[10].Name, "");
    EXPECT_EQ(w->Spieler[10].Nummer, 10);
    EXPECT_EQ(Rueckgaengigcode, 1003);
    ASSERT_TRUE(SpielerRueckgaengig(*w));
    EXPECT_EQ(namen(1, 10), heim);
    EXPECT_EQ(Rueckgaengigcode, 0);

    // Cut, paste elsewhere in the guest team, undo the paste.
    ASSERT_TRUE(SpielerKopieren(*w, 2));
    ASSERT_TRUE(SpielerEinfuegen(*w, 12));
    EXPECT_EQ(namen(11, 14), (QStringList{"S11", "S2", "S12", "S13"}));
    // The copy came from home row 2, so side and team number have to come from the target row, not
    // from the clipboard.
    EXPECT_EQ(w->Spieler[12].Heimspieler, 0);
    EXPECT_EQ(w->Spieler[12].Mannschaft, 2);
    ASSERT_TRUE(SpielerRueckgaengig(*w));
    EXPECT_EQ(namen(11, 20), (QStringList{"S11", "S12", "S13", "S14", "S15", "S16", "S17", "S18", "S19", "S20"}));

    // Overwrite and clear come back from the undo copy, not from the clipboard.
    ASSERT_TRUE(SpielerdatenEinfuegen(*w, 5));
    EXPECT_EQ(w->Spieler[5].Name, "S2");
    ASSERT_TRUE(SpielerRueckgaengig(*w));
    EXPECT_EQ(w->Spieler[5].Name, "S5");
    ASSERT_TRUE(SpielerdatenLoeschen(*w, 5));
    EXPECT_EQ(w->Spieler[5].Name, "");
    ASSERT_TRUE(SpielerRueckgaengig(*w));
    EXPECT_EQ(w->Spieler[5].Name, "S5");
    EXPECT_FALSE(SpielerRueckgaengig(*w));   // nothing left to undo
}

TEST_F(SpielerzeilenTest, GestarteteZeileIstGesperrt)
{
    w->Spieler[4].Eingewechselt = 1;
    // Fills the clipboard first, so that the refused insert is down to the started row and not to
    // an empty clipboard.
    SpielerKopieren(*w, 1);
    EXPECT_FALSE(SpielerZeileLoeschen(*w, 4));
    EXPECT_FALSE(SpielerEinfuegen(*w, 4));
    EXPECT_FALSE(SpielerdatenLoeschen(*w, 4));
    EXPECT_EQ(w->Spieler[4].Name, "S4");
    EXPECT_FALSE(SpielerEinfuegen(*w, 0));
}

} // namespace

TEST(Spielerinfo, DateiImDatenordnerUndStueckeFuerDieBahn)
{
    QTemporaryDir ordner;
    const QString vorher = Datenordner;
    Datenordner = ordner.path();
    EXPECT_EQ(SpielerinfoDatei(), ordner.filePath("Spielerinfo.dat"));
    EXPECT_TRUE(SpielerinfoLaden().isEmpty());   // missing file: empty editor
    const QStringList zeilen{"Glückwunsch", "", "Weiter so"};
    ASSERT_TRUE(SpielerinfoSpeichern(zeilen));
    EXPECT_EQ(SpielerinfoLaden(), zeilen);
    Datenordner = vorher;

    const std::vector<QByteArray> stuecke = SpielerinfoStuecke({"123456", "1234567", "", "abcdefghijklmn"});
    // Each piece is a length byte and at most six characters: 14 letters give 6, 6 and 2, and the
    // empty line gives no piece. The literals are split because a hex escape would otherwise
    // swallow the digits after it.
    const std::vector<QByteArray> erwartet{
        QByteArray("\x06" "123456"), QByteArray("\x06" "123456"), QByteArray("\x01" "7"),
        QByteArray("\x06" "abcdef"), QByteArray("\x06" "ghijkl"), QByteArray("\x02" "mn")};
    EXPECT_EQ(stuecke, erwartet);
}

namespace {
TEST_F(SpielerzeilenTest, ZiehenVerschiebtDenSpieler)
{
    ASSERT_TRUE(SpielerVerschieben(*w, 3, 1));
    EXPECT_EQ(namen(1, 4), (QStringList{"S3", "S1", "S2", "S4"}));
    // S3 leaves and re-enters the same team, so the rows below its old place end up as they were.
    EXPECT_EQ(w->Spieler[10].Name, "S10");
    EXPECT_EQ(Rueckgaengigcode, 0);
    EXPECT_EQ(SpielerAblage[1].Name, "S3");   // the clipboard holds the moved player
    ASSERT_TRUE(SpielerVerschieben(*w, 12, 2));   // guest to home
    EXPECT_EQ(w->Spieler[2].Name, "S12");
    EXPECT_EQ(w->Spieler[11].Name, "S11");
    EXPECT_EQ(w->Spieler[12].Name, "S13");
    const QStringList vorher = namen(1, 20);
    w->Spieler[5].Eingewechselt = 1;           // a started row takes no drop and gives none
    EXPECT_FALSE(SpielerVerschieben(*w, 1, 5));
    EXPECT_FALSE(SpielerVerschieben(*w, 5, 1));
    EXPECT_FALSE(SpielerVerschieben(*w, 4, 4));
    EXPECT_EQ(namen(1, 20), vorher);
}
} // namespace
