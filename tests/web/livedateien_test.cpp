/*
 * Checks the script texts that Livedateien builds from a competition record for web pages. Each
 * test fills a TWettkDef by hand, calls a builder, decodes the bytes as UTF-8 and splits them at
 * CR LF, so that single script lines can be compared. A team match covers the two update functions
 * for the players of both sides. An individual competition covers the starter, table and document
 * files, whose entries depend on lanes and finished players.
 */
#include "comms/web/livedateien.h"

#include "foundation/records_wettk.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// A match with gaps on purpose: the empty places must still produce lines, with empty values.
TWettkDef teamspiel()
{
    TWettkDef w;
    w.Art = TWettkArt::Mannschaftsspiel;
    w.Club = QStringLiteral("KSC");
    // The list position is the side, 1 for home and 2 for guest; the value is the index into
    // Mannschaften.
    w.Mannschaftsliste[1] = 1;
    w.Mannschaftsliste[2] = 2;
    w.Mannschaften[1].Name = QStringLiteral("Heim");
    w.Mannschaften[2].Name = QStringLiteral("Gast");
    w.Mannschaften[1].WurfText.setText(QStringLiteral("120"));
    w.Mannschaften[2].TotalMaP = 2.5F;
    // three home players and one guest; the other places stay empty
    for (int n : {1, 2, 3, 11}) {
        // Places 1 to 10 belong to the home side and the guests follow from 11, so entry 11 comes
        // out as Gastspieler1.
        w.Spielerliste[n] = n;
        w.Spieler[n].Spielername.setText(QStringLiteral("Spieler %1").arg(n));
        // The value carries the player's number, for example 103 for player 3, so a mix-up of
        // players would show.
        w.Spieler[n].Ergebnis1.Satz[2].TotalText.setText(QStringLiteral("%1").arg(100 + n));
    }
    // Quotes and backslashes would end or change a script string unless the builder escapes them.
    w.Spieler[2].Spielername.setText(QStringLiteral("Karl \"Kalle\" B\\a"));
    return w;
}

} // namespace

TEST(Livedateien, UpdateSpielCarriesTenPlayersPerSideWithEscapedValues)
{
    const TWettkDef w = teamspiel();
    const QString text = QString::fromUtf8(Livedateien::UpdateSpiel(w));
    ASSERT_TRUE(text.endsWith(QStringLiteral("//-->\r\n")));
    // Takes off the final CR LF, which would otherwise add an empty last entry and shift the
    // positions counted from the end.
    const QStringList zeilen = text.chopped(2).split(QStringLiteral("\r\n"));
    // Finds a line feed without a carriage return before it.
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
    EXPECT_EQ(zeilen.first(), QStringLiteral("<!--"));
    EXPECT_EQ(zeilen.at(1), QStringLiteral("function UpdateSpiel() {"));
    EXPECT_EQ(zeilen.at(2), QStringLiteral("this.Club.innerText = \"KSC\";"));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("this.Heimspieler2Name.innerText = \"Karl \\\"Kalle\\\" B\\\\a\";")));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("this.Heimspieler3Satz2.innerText = \"103\";")));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("this.Gastspieler1Name.innerText = \"Spieler 11\";")));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("this.HeimWurf.innerText = \"120 Wurf\";")));
    // The value is the 2.5 set as the guest team's TotalMaP, written with a point and not a
    // decimal comma.
    EXPECT_EQ(zeilen.at(zeilen.size() - 3), QStringLiteral("this.InputUpdate = \"2.5\";"));

    // per side and part: 10 name lines; SaP and MaP in the points part for players 1-6 only
    EXPECT_EQ(zeilen.filter(QRegularExpression(QStringLiteral("^this\\.Heimspieler\\d+Name"))).size(), 20);
    // One player's total appears once in each of the two functions, hence 2, just as ten names
    // give 20 above.
    EXPECT_EQ(zeilen.filter(QRegularExpression(QStringLiteral("^this\\.Gastspieler10Total"))).size(), 2);
    EXPECT_TRUE(zeilen.contains(QStringLiteral("this.Heimspieler10Name.innerText = \"\";")));
    // Six and not twelve, because the set points stand in one of the two functions only.
    EXPECT_EQ(zeilen.filter(QRegularExpression(QStringLiteral("^this\\.Gastspieler\\d+SaP"))).size(), 6);
    EXPECT_TRUE(zeilen.filter(QStringLiteral("Heimspieler7MaP")).isEmpty());
    // ends of the two functions
    EXPECT_EQ(zeilen.count(QStringLiteral("}")), 2);
    EXPECT_TRUE(zeilen.contains(QStringLiteral("function UpdatePunktespiel() {")));
}

// A competition on two lanes: one starter block per lane; the table and its cells list the
// finished players by entry number.
TEST(Livedateien, CompetitionFilesPerLaneAndFinishedPlayer)
{
    TWettkDef w;
    w.Art = TWettkArt::Einzelwettbewerb;
    w.ErsteBahn = 3;
    w.LetzteBahn = 4;
    w.StarterAnzahl = 3;
    w.Bezeichnung = QStringLiteral("Pokal");
    for (int n = 1; n <= 3; ++n) {
        w.Spielerliste[n] = n;
        w.Spieler[n].Vorname = QStringLiteral("V%1").arg(n);
        w.Spieler[n].Name = QStringLiteral("N%1").arg(n);
        // Puts the players on lanes 3, 4 and 5. The third lies outside the range 3 to 4 and gets
        // no starter block.
        w.Spieler[n].Bahn = static_cast<quint8>(n + 2);
    }
    w.Spieler[1].Fertig = 1;
    w.Spieler[3].Fertig = 1;
    w.Spieler[3].Platz = 2;

    const QStringList starter = QString::fromUtf8(Livedateien::UpdateStarter(w)).split(QStringLiteral("\r\n"));
    EXPECT_EQ(starter.filter(QStringLiteral("this.StarterName")).size(), 2);
    // The number in the name counts lanes from the first one: lane 4 is the second, so its player
    // stands under 2.
    EXPECT_TRUE(starter.contains(QStringLiteral("this.StarterName2.innerText = \"V2 N2\";")));
    EXPECT_TRUE(starter.contains(QStringLiteral("this.StarterBahn2.innerText = \"4\";")));

    const QStringList tabelle = QString::fromUtf8(Livedateien::UpdateTabelle(w)).split(QStringLiteral("\r\n"));
    EXPECT_EQ(tabelle.at(2), QStringLiteral("this.Wettkname.innerText = \"Pokal\";"));
    // Here the number is the entry number, 3, while the value is the place, 2. Player 2 has not
    // finished and leaves a gap in the numbering.
    EXPECT_TRUE(tabelle.contains(QStringLiteral("this.Rang3.innerText = \"2\";")));
    EXPECT_TRUE(tabelle.filter(QStringLiteral("Name2")).isEmpty());

    const QStringList dok = QString::fromUtf8(Livedateien::WriteDocument(w)).split(QStringLiteral("\r\n"));
    // Eight cells for each of the two lanes plus eight for each of the two finished players, 32 in
    // all.
    EXPECT_EQ(dok.filter(QStringLiteral("document.write(")).size(), 2 * 8 + 2 * 8);
    // The whole cell is compared. Its attributes use single quotes, since the markup sits inside a
    // double-quoted script string.
    EXPECT_EQ(dok.at(2), QStringLiteral(
        "document.write(\"<TD Style='padding: 1px; width: 200; background-color: rgb(65,75,114);'><P Style='text-align: "
        "left; margin-top: 0px; margin-bottom: 0px; overflow: hidden; max-height: 16px; display: block;'><SPAN "
        "ID='StarterName1' Style='color: rgb(255,255,255);'></SPAN></P></TD>\");"));
    // The filter is case-sensitive: table cells write STYLE in capitals, starter cells write
    // Style.
    EXPECT_TRUE(dok.filter(QStringLiteral("ID='Rang3' STYLE=")).size() == 1);
    EXPECT_TRUE(dok.filter(QStringLiteral("ID='StarterBahn2' Style=")).first().contains(QStringLiteral("text-align: right")));
}
