/*
 * Checks which command lines reach the info displays when competitions are switched on and off or
 * players and lanes are sent. The tests register displays, fill competition slots, call the
 * switching or sending functions and compare the recorded lines by destination: display n is 20 +
 * n, and 0 is the relay. A display has a first and a second competition, and the block number in a
 * line tells which one is meant. Recorded lines pile up in Gesendet, so a test clears it before a
 * step it wants to see alone.
 */
#include "anzeigefeed.h"
#include "displays/infobefehle.h"

namespace {

// Drops the command number and the block number: "4|2|5|Hans|" leaves "5|Hans|". What remains must
// be the same for each display showing the player.
QString nachBlock(const QString &text) { return text.section(QLatin1Char('|'), 2); }

} // namespace

TEST_F(AnzeigeFeedTest, InfoanzeigeBlockJeDisplay)
{
    Eintrag(AnzeigeartDisplay, 1);
    Eintrag(AnzeigeartDisplay, 3);
    // Bit n-1 of Art selects display n, so 0b100 is display 3. Competition 2 is switched on first
    // and takes block 1 there, which leaves block 2 for competition 1.
    TWettkDef &a = Slot(2);
    a.Infoanzeige.Art = 0b100;
    InfoanzeigeEinschalten(2);
    TWettkDef &w = Slot(1);
    w.Infoanzeige.Art = 0b101;
    w.Spieler[5].Spielername.setText(QStringLiteral("Hans"));
    InfoanzeigeEinschalten(1);
    EXPECT_EQ(InfoanzeigeBelegung[1].Wettkampf1, 1);
    EXPECT_EQ(InfoanzeigeBelegung[3].Wettkampf2, 1);
    EXPECT_EQ(InfoanzeigeAktiv, 0b101);

    Gesendet.clear();
    Infoanz().SpielerSenden(1, 5);
    ASSERT_EQ(Gesendet.size(), 2u);
    EXPECT_EQ(Gesendet[0].first, 21u);
    EXPECT_TRUE(Gesendet[0].second.startsWith(QStringLiteral("4|1|5|Hans|")));
    EXPECT_EQ(Gesendet[1].first, 23u);
    EXPECT_TRUE(Gesendet[1].second.startsWith(QStringLiteral("4|2|5|Hans|")));
    EXPECT_EQ(nachBlock(Gesendet[0].second), nachBlock(Gesendet[1].second));

    // a display that is not in use gets nothing, a team game sends 20 players
    Gesendet.clear();
    // The binding of display 3 to competition 1 stays; clearing Aktiv alone must stop the lines to
    // destination 23.
    InfoanzeigeBelegung[3].Aktiv = false;
    InfoanzeigeSpielSenden(1, true);
    EXPECT_TRUE(An(23).empty());
    EXPECT_EQ(Anzahl(21, QStringLiteral("4|1|")), 20);
    EXPECT_EQ(Anzahl(21, QStringLiteral("5|1|")), 20);
    EXPECT_EQ(An(21).front(), QStringLiteral("2|1|True||0|0|2|False|False|False|False|2|0|0"));
    EXPECT_EQ(An(21).back(), QStringLiteral("9|1|0|False|False|False||0"));
}

TEST_F(AnzeigeFeedTest, AusschaltenZeigtDenVerbliebenenWettkampfWieder)
{
    Eintrag(AnzeigeartDisplay, 1);
    TWettkDef &a = Slot(1);
    a.Infoanzeige.Art = 1;
    TWettkDef &b = Slot(2);
    b.Infoanzeige.Art = 1;
    b.Satzpunkte = 1;
    InfoanzeigeEinschalten(1);
    InfoanzeigeEinschalten(2);
    EXPECT_EQ(Anzahl(21, QStringLiteral("2|1|True")), 1);
    EXPECT_EQ(Anzahl(21, QStringLiteral("2|2|True")), 1);

    Gesendet.clear();
    InfoanzeigeAusschalten(1);
    const auto l = An(21);
    // Guards the indexed accesses below; the number of lines in between is left open.
    ASSERT_GE(l.size(), 4u);
    EXPECT_EQ(l[0], QStringLiteral("2|1|False"));
    EXPECT_EQ(l[1], QStringLiteral("1|0|Aus"));
    // the second competition comes back instead of a dark display
    EXPECT_EQ(l[2], QStringLiteral("1|1|Punktespiel"));
    // Competition 2 keeps block 2 although block 1 is now free, so Wettkampf1 stays 0 and the
    // display remains active.
    EXPECT_TRUE(l[3].startsWith(QStringLiteral("2|2|True|")));
    EXPECT_EQ(l.back(), QStringLiteral("9|2|0|False|False|False||0"));
    EXPECT_EQ(InfoanzeigeBelegung[1].AktuellerWettkampf, 2);
    EXPECT_EQ(InfoanzeigeBelegung[1].Wettkampf1, 0);
    EXPECT_TRUE(InfoanzeigeBelegung[1].Aktiv);
    EXPECT_EQ(a.Infoanzeige.AufTafel[1], 0);

    Gesendet.clear();
    InfoanzeigeAusschalten(2);
    EXPECT_EQ(An(21), (std::vector<QString>{"2|2|False", "1|0|Aus"}));
    EXPECT_FALSE(InfoanzeigeBelegung[1].Aktiv);
}

TEST_F(AnzeigeFeedTest, EndeAnDasRelaisNurWennNichtsMehrLaeuft)
{
    Eintrag(AnzeigeartDisplay, 2);
    InfoanzeigeEinschalten(0);
    EXPECT_EQ(An(22), std::vector<QString>{"Init"});
    // A lane monitor still in use needs the relay, so switching off the displays must not end it.
    MonitorAktiv = 1;
    InfoanzeigeAusschalten(0);
    EXPECT_TRUE(An(0).empty());
    MonitorAktiv = 0;
    InfoanzeigeEinschalten(0);
    InfoanzeigeAusschalten(0);
    // Gesendet was not cleared, so exactly one "Ende" also covers the first switch-off.
    EXPECT_EQ(An(0), std::vector<QString>{"Ende"});
    // a second switch-on through the menu finds the display again
    InfoanzeigeEinschalten(0);
    EXPECT_EQ(InfoanzeigeAktiv, 0b10);
}

TEST_F(AnzeigeFeedTest, InfoanzeigeNichtBereit)
{
    Eintrag(AnzeigeartDisplay, 1, false);
    InfoanzStatus = true;
    EXPECT_FALSE(InfoanzeigeBereit(1));
    ASSERT_EQ(Dialoge.anzahl(DialogAnfrage::Hinweis), 1);
    EXPECT_EQ(Dialoge.letzte().zeile1, QStringLiteral("Display 1 ist nicht bereit !"));
    EXPECT_FALSE(InfoanzeigeBereit(2));   // no entry: no notice
    EXPECT_EQ(Dialoge.anzahl(DialogAnfrage::Hinweis), 1);
    InfoanzStatus = false;
}

TEST_F(AnzeigeFeedTest, BahnSendenNachWertungsart)
{
    Eintrag(AnzeigeartDisplay, 1);
    TWettkDef &w = Slot(1, TWettkArt::Einzelwettbewerb);
    w.Infoanzeige.Art = 1;
    w.StarterAnzahl = 3;
    w.Wertungsart = TWertungsart::DirekterVergleich;
    InfoanzeigeEinschalten(1);
    EXPECT_EQ(Anzahl(21, QStringLiteral("1|4|direkter Vergleich")), 1);
    EXPECT_EQ(Anzahl(21, QStringLiteral("6|")), 0);
    // Lane 2 is given player 3 of competition 1, which is how the send by lane number finds the
    // display and block.
    Bahnen[2].Wettk = 1;
    Bahnen[2].Spieler = 3;
    Gesendet.clear();
    InfoanzeigeBahnSenden(2);
    ASSERT_EQ(An(21).size(), 2u);
    EXPECT_TRUE(An(21)[0].startsWith(QStringLiteral("5|1|3|")));
    EXPECT_TRUE(An(21)[1].endsWith(QStringLiteral("|1")));

    // team game: the player's own side, in points play the other side too
    TWettkDef &m = Slot(2);
    m.Infoanzeige.Art = 1;
    m.Satzpunkte = 1;
    InfoanzeigeEinschalten(2);
    Bahnen[4].Wettk = 2;
    Bahnen[4].Spieler = 12;
    Gesendet.clear();
    InfoanzeigeBahnSenden(4);
    const auto l = An(21);
    ASSERT_EQ(l.size(), 4u);
    // Player 12 belongs to side 2, so the lines "7|block|side|" come for side 2 first and then for
    // side 1.
    EXPECT_TRUE(l[1].startsWith(QStringLiteral("7|2|2|")));
    EXPECT_TRUE(l[2].startsWith(QStringLiteral("7|2|1|")));
    EXPECT_TRUE(l[3].endsWith(QStringLiteral("|0")));
}
