#include "comms/web/livedateien.h"

#include "foundation/records_wettk.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

TWettkDef teamspiel()
{
    TWettkDef w;
    w.Art = TWettkArt::Mannschaftsspiel;
    w.Club = QStringLiteral("KSC");
    w.Mannschaftsliste[1] = 1;
    w.Mannschaftsliste[2] = 2;
    w.Mannschaften[1].Name = QStringLiteral("Heim");
    w.Mannschaften[2].Name = QStringLiteral("Gast");
    w.Mannschaften[1].WurfText.setText(QStringLiteral("120"));
    w.Mannschaften[2].TotalMaP = 2.5F;
    // three home players and one guest; the other places stay empty
    for (int n : {1, 2, 3, 11}) {
        w.Spielerliste[n] = n;
        w.Spieler[n].Spielername.setText(QStringLiteral("Spieler %1").arg(n));
        w.Spieler[n].Ergebnis1.Satz[2].TotalText.setText(QStringLiteral("%1").arg(100 + n));
    }
    w.Spieler[2].Spielername.setText(QStringLiteral("Karl \"Kalle\" B\\a"));
    return w;
}

} // namespace

TEST(Livedateien, UpdateSpielCarriesTenPlayersPerSideWithEscapedValues)
{
    const TWettkDef w = teamspiel();
    const QString text = QString::fromUtf8(Livedateien::UpdateSpiel(w));
    ASSERT_TRUE(text.endsWith(QStringLiteral("//-->\r\n")));
    const QStringList zeilen = text.chopped(2).split(QStringLiteral("\r\n"));
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
    EXPECT_EQ(zeilen.first(), QStringLiteral("<!--"));
    EXPECT_EQ(zeilen.at(1), QStringLiteral("function UpdateSpiel() {"));
    EXPECT_EQ(zeilen.at(2), QStringLiteral("this.Club.innerText = \"KSC\";"));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("this.Heimspieler2Name.innerText = \"Karl \\\"Kalle\\\" B\\\\a\";")));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("this.Heimspieler3Satz2.innerText = \"103\";")));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("this.Gastspieler1Name.innerText = \"Spieler 11\";")));
    EXPECT_TRUE(zeilen.contains(QStringLiteral("this.HeimWurf.innerText = \"120 Wurf\";")));
    EXPECT_EQ(zeilen.at(zeilen.size() - 3), QStringLiteral("this.InputUpdate = \"2.5\";"));

    // per side and part: 10 name lines; SaP and MaP in the points part for players 1-6 only
    EXPECT_EQ(zeilen.filter(QRegularExpression(QStringLiteral("^this\\.Heimspieler\\d+Name"))).size(), 20);
    EXPECT_EQ(zeilen.filter(QRegularExpression(QStringLiteral("^this\\.Gastspieler10Total"))).size(), 2);
    EXPECT_TRUE(zeilen.contains(QStringLiteral("this.Heimspieler10Name.innerText = \"\";")));
    EXPECT_EQ(zeilen.filter(QRegularExpression(QStringLiteral("^this\\.Gastspieler\\d+SaP"))).size(), 6);
    EXPECT_TRUE(zeilen.filter(QStringLiteral("Heimspieler7MaP")).isEmpty());
    // ends of the two functions
    EXPECT_EQ(zeilen.count(QStringLiteral("}")), 2);
    EXPECT_TRUE(zeilen.contains(QStringLiteral("function UpdatePunktespiel() {")));
}
