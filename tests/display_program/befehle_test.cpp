// Command execution on the competition blocks, with the window's side recorded.
#include "display_program/befehle.h"

#include <gtest/gtest.h>

namespace {

// Stands in for the window: an action appends a short text to log instead of doing anything, so
// comparing log checks the order of the calls as well as their arguments. LaufschriftDateiLaden
// and TeamtafelSichtbar log nothing and only answer from the fields.
class Aufzeichnung : public TAnzeigeAktionen {
public:
    QStringList log;
    bool laufschriftDatei = true;
    bool teamtafelSichtbar = true;
    bool systemAntwort = false;
    QStringList laufschriftZeilen{QStringLiteral("Zeile 1")};

    void VideoBeenden() override { log << "VideoBeenden"; }
    void BildschirmTimerStoppen() override { log << "BildschirmStop"; }
    void BildschirmTimerStarten() override { log << "BildschirmStart"; }
    void BildschirmTimerNeustarten() override { log << "BildschirmNeu"; }
    void TeamtafelNachVorne() override { log << "Teamtafel"; }
    void EinzeltafelNachVorne() override { log << "Einzeltafel"; }
    void EinzeltafelLeeren() override { log << "EinzelLeeren"; }
    void AnzeigeAus() override { log << "AnzeigeAus"; }
    // The bool is written as a number, so switching on with 12000 ms reads "Wechsel 1 12000" and
    // switching off "Wechsel 0 12000".
    void WechselTimerSetzen(bool an, int ms) override { log << QStringLiteral("Wechsel %1 %2").arg(an).arg(ms); }
    void AnzeigeEinstellungenLaden() override { log << "Laden"; }
    void EinzelergebnisAnzeigen() override { log << "EinzelZeichnen"; }
    void ErgebnistafelAnzeigen() override { log << "TafelZeichnen"; }
    void SpielerzeileAnzeigen(int s) override { log << QStringLiteral("Zeile %1").arg(s); }
    void WerbungEin() override { log << "WerbungEin"; }
    void WerbungAus() override { log << "WerbungAus"; }
    void BildwerbungBefehl(int s) override { log << QStringLiteral("Bild %1").arg(s); }
    void TextwerbungBefehl(int s) override { log << QStringLiteral("Text %1").arg(s); }
    void WebwerbungBefehl(int a, int s) override { log << QStringLiteral("Web %1 %2").arg(a).arg(s); }
    bool LaufschriftDateiLaden(QStringList &z) override
    {
        // The lines are handed over even when the answer is false, so a test with laufschriftDatei
        // = false shows that the return value decides and not an empty list.
        z = laufschriftZeilen;
        return laufschriftDatei;
    }
    bool TeamtafelSichtbar() const override { return teamtafelSichtbar; }
    void LaufschriftEin(const QStringList &z, const QString &f, int g, qint32 farbe, bool fett, bool kursiv,
                        qint32 hg) override
    {
        // The arg with two strings fills %1 and %2 in one pass, so a "%2" inside the ticker text
        // is not replaced by the font name. Each later arg fills the lowest place number left.
        log << QStringLiteral("LaufschriftEin %1 %2 %3 %4 %5 %6 %7").arg(z.join('/'), f).arg(g).arg(farbe).arg(fett).arg(kursiv).arg(hg);
    }
    void LaufschriftAus() override { log << "LaufschriftAus"; }
    bool SystemAusschalten(bool neustart) override
    {
        log << (neustart ? "Neustart" : "Ausschalten");
        return systemAntwort;
    }
    void ProgrammBeenden() override { log << "Ende"; }
    void FernwartungStarten() override { log << "FernEin"; }
    void FernwartungBeenden() override { log << "FernAus"; }
    void TestAnzeigen() override { log << "Test"; }
};

// Each test gets a fresh fixture. The order of the members matters: b is built from z and a, so
// both must be declared before it.
class Befehle : public ::testing::Test {
protected:
    TAnzeigeZustand z;
    Aufzeichnung a;
    TBefehlsausfuehrung b{z, a};
    // Returns a reference, so a test can preset the block before a command and read afterwards
    // what the command left in it.
    TAnzeigeDaten &block1() { return z.block(1); }
};

} // namespace

TEST_F(Befehle, UnbekannteUndUngueltigeZeilenAendernNichts)
{
    // Besides empty, unknown and cut lines, the list has numbers just out of range (block 3,
    // player 301, team 51) and near misses in spelling: "Shutdown" is refused where "ShutDown" is
    // accepted further down.
    for (const char *zeile : {"", "x|1", "8|1", "12", "19|Adresse|1.2.3.4", "22", "-1", "2|3|True|X",
                              "4|1|301|Name", "4|3|5|Name", "6|1|51|Team", "16|Shutdown|Down", "18|Fern|Ein",
                              "10|Unbekannt"}) {
        // Names the line in the failure message; without it a failure in the loop would not tell
        // which one was accepted.
        SCOPED_TRACE(zeile);
        EXPECT_FALSE(b.Ausfuehren(QLatin1String(zeile)));
    }
    EXPECT_TRUE(a.log.isEmpty()) << a.log.join(',').toStdString();
}

TEST_F(Befehle, Anzeigemodus)
{
    // In all the cases here the video and the idle timer are stopped first; only the calls after
    // that depend on the mode.
    b.Ausfuehren(QStringLiteral("1|3"));
    EXPECT_EQ(a.log, (QStringList{"VideoBeenden", "BildschirmStop", "Einzeltafel", "EinzelLeeren"}));
    EXPECT_TRUE(z.Ergebnismodus);
    a.log.clear();
    b.Ausfuehren(QStringLiteral("1|x"));   // keeps mode 3, stops the idle timer
    EXPECT_EQ(z.Anzeigemodus, 3);
    EXPECT_EQ(a.log, (QStringList{"VideoBeenden", "BildschirmStop", "Einzeltafel", "EinzelLeeren"}));
    a.log.clear();
    // Set by hand so that the check below shows mode 0 clearing it.
    block1().Aktiv = true;
    b.Ausfuehren(QStringLiteral("1|0"));
    EXPECT_EQ(a.log, (QStringList{"VideoBeenden", "BildschirmStop", "AnzeigeAus", "BildschirmStart"}));
    EXPECT_FALSE(z.Ergebnismodus);
    EXPECT_FALSE(block1().Aktiv);
    a.log.clear();
    // A mode without a board of its own is still stored: 9 ends up in Anzeigemodus, but nothing
    // follows the two common calls.
    b.Ausfuehren(QStringLiteral("1|9"));
    EXPECT_EQ(a.log, (QStringList{"VideoBeenden", "BildschirmStop"}));
    EXPECT_EQ(z.Anzeigemodus, 9);
}

TEST_F(Befehle, BlockkopfSetztZurueckUndSteuertWechsel)
{
    // Leftovers for the header to meet: the player's name must go, the team's place and substitute
    // must stay, and the interval must come back in the timer call.
    z.Wechsel = true;
    z.Intervall = 12000;
    block1().Spieler[7].Anzeigename = QStringLiteral("alt");
    block1().Mannschaften[3].Platz = 4;
    block1().Mannschaften[3].Ersatz7 = 9;
    // Counted from 0, field 4 is "x" and falls back to 6, the empty field 5 gives 0 players and
    // field 6 gives 3 teams. Fields 11 to 13 are mode 5 and lanes 2 to 9.
    ASSERT_TRUE(b.Ausfuehren(QStringLiteral("2|1|True|Titel|x||3|True|False|True|False|5|2|9")));
    const TAnzeigeDaten &d = block1();
    EXPECT_TRUE(d.Aktiv);
    EXPECT_EQ(d.Titel, QStringLiteral("Titel"));
    EXPECT_EQ(d.SpielerProMannschaft, 6);   // not a number: default
    EXPECT_EQ(d.Spielerzahl, 0);
    EXPECT_EQ(d.Mannschaftszahl, 3);
    EXPECT_TRUE(d.Gestartet);
    EXPECT_TRUE(d.Punkte);
    EXPECT_FALSE(d.Einzel);
    EXPECT_EQ(d.Wettkampfmodus, 5);
    EXPECT_EQ(d.ErsteBahn, 2);
    EXPECT_EQ(d.LetzteBahn, 9);
    EXPECT_TRUE(d.Spieler[7].Anzeigename.isEmpty());
    EXPECT_EQ(d.Mannschaften[1].Total, QStringLiteral("0000"));
    EXPECT_EQ(d.Mannschaften[3].Platz, 4);     // place and substitute rows survive the reset
    EXPECT_EQ(d.Mannschaften[3].Ersatz7, 9);
    EXPECT_EQ(a.log.last(), QStringLiteral("Wechsel 0 12000"));   // block 2 not active
    // Lower-case "true" counts as well, and the missing fields do not stop the command. With both
    // blocks active the switching timer goes on.
    b.Ausfuehren(QStringLiteral("2|2|true"));
    EXPECT_EQ(a.log.last(), QStringLiteral("Wechsel 1 12000"));
    EXPECT_EQ(b.WechselBlockWaehlen(), 2);
    // Block 0 addresses both blocks: this one line deactivates them and turns the switching off.
    b.Ausfuehren(QStringLiteral("2|0"));
    EXPECT_FALSE(z.block(1).Aktiv || z.block(2).Aktiv);
    EXPECT_EQ(a.log.last(), QStringLiteral("Wechsel 0 12000"));
    b.Ausfuehren(QStringLiteral("2|1|False"));
    EXPECT_FALSE(block1().Aktiv);
}

TEST_F(Befehle, SpielerdatenUndBahntabelle)
{
    b.Ausfuehren(QStringLiteral("2|1|True|T|6|10|0|True|False|False|True|3|1|8"));
    // Field 9 is the lane, field 11 tells whether the player has finished, field 14 is the set and
    // field 16 the player number. This line ends at field 15, so the number falls back to the
    // player's row, 5.
    ASSERT_TRUE(b.Ausfuehren(QStringLiteral("4|1|5|Spieler5|A||||GER|3|True|False|0||1|0")));
    const TAnzeigeSpieler &s = block1().Spieler[5];
    EXPECT_EQ(s.Anzeigename, QStringLiteral("Spieler5"));
    EXPECT_EQ(s.Nation, QStringLiteral("GER"));
    EXPECT_EQ(s.Spielernummer, 5);   // field 16 missing
    EXPECT_EQ(s.Satz, 1);
    EXPECT_EQ(block1().Bahnen[3], 5);
    b.Ausfuehren(QStringLiteral("4|1|6|Zweiter||||||3|True|False|0||1|0|77"));
    EXPECT_EQ(block1().Bahnen[3], 6);   // the later one takes the lane
    EXPECT_EQ(block1().Spieler[6].Spielernummer, 77);
    b.Ausfuehren(QStringLiteral("4|1|7|Fertig||||||3|True|True"));
    EXPECT_EQ(block1().Bahnen[3], 6);   // finished: does not enter, earlier entry stays
    // 259 is 256 + 3, so a lane number cut down to one byte would come out as 3.
    b.Ausfuehren(QStringLiteral("4|1|8|Weit||||||259|True|False"));
    for (int l = 1; l <= 16; ++l)
        EXPECT_NE(block1().Bahnen[l], 8) << l;   // lane 259 is not lane 3
    EXPECT_EQ(z.AktBlock, 1);
}

TEST_F(Befehle, ErgebnisseMitPunktOderKommaUndAbbruch)
{
    // Field 7 is the total and field 8 the set points. Each set then takes two fields, total and
    // points, with set n at 8 + 2n and 9 + 2n: set 4 is read from fields 16 and 17, "34" and
    // "0.5".
    ASSERT_TRUE(b.Ausfuehren(QStringLiteral("5|1|5|30|100|40|2|140|2.5|0.0|35|1.0|35|0,0|36|1.0|34|0.5")));
    const TAnzeigeErgebnis &e = block1().Spieler[5].Ergebnis;
    EXPECT_EQ(e.Total, QStringLiteral("140"));
    EXPECT_FLOAT_EQ(e.SaP, 2.5f);
    EXPECT_EQ(e.Saetze[4].Total, QStringLiteral("34"));
    EXPECT_FLOAT_EQ(e.Saetze[2].Punkte, 0.0f);
    EXPECT_FLOAT_EQ(e.Saetze[4].Punkte, 0.5f);
    // cut after the set points: the texts and the set points stay, the rest stops
    EXPECT_FALSE(b.Ausfuehren(QStringLiteral("5|1|6|31|101|41|3|142|1,5")));
    const TAnzeigeErgebnis &k = block1().Spieler[6].Ergebnis;
    EXPECT_EQ(k.Total, QStringLiteral("142"));
    // The comma works as a decimal sign here, just as the point in 2.5 does above.
    EXPECT_FLOAT_EQ(k.SaP, 1.5f);
    EXPECT_TRUE(k.Saetze[1].Total.isEmpty());
}

TEST_F(Befehle, MannschaftUndRefresh)
{
    b.Ausfuehren(QStringLiteral("6|1|2|Gast|GER|A|3|17|18|Kapitän"));
    // A reference into the block, so the points that command 7 writes later are visible through m
    // without fetching the row again.
    const TAnzeigeMannschaft &m = block1().Mannschaften[2];
    EXPECT_EQ(m.Name, QStringLiteral("Gast"));
    EXPECT_EQ(m.Ersatz8, 18);
    EXPECT_EQ(m.Mannschaftsfuehrer, QStringLiteral("Kapitän"));
    ASSERT_TRUE(b.Ausfuehren(QStringLiteral("7|1|2|120|500|200|5|700|12|0|0|0|12.5")));
    EXPECT_FLOAT_EQ(m.Punkte, 12.5f);
    a.log.clear();
    EXPECT_FALSE(b.Ausfuehren(QStringLiteral("9|1|16|False|True|False|alle Spieler")));   // no row: stops
    EXPECT_TRUE(a.log.isEmpty());
    EXPECT_TRUE(block1().PunkteSichtbar);   // the flags are stored all the same
    b.Ausfuehren(QStringLiteral("9|1|32|True|True|True|A|0"));
    // A row above 0 redraws just that row, while the row 0 sent before draws the whole board.
    b.Ausfuehren(QStringLiteral("9|1|||||A|9"));
    EXPECT_EQ(a.log, (QStringList{"TafelZeichnen", "Zeile 9"}));
    // The last command left field 2 empty, which counts as 16 and does not keep the 32 sent before
    // it.
    EXPECT_EQ(z.Werbemaske, 16);
    // With Einzel set the same command draws the single results, and it does so without a row,
    // which the team board above could not do.
    block1().Einzel = true;
    b.Ausfuehren(QStringLiteral("9|1|32"));
    EXPECT_EQ(a.log.last(), QStringLiteral("EinzelZeichnen"));
    EXPECT_EQ(z.Werbemaske, 32);
}

TEST_F(Befehle, WerbungLaufschriftSystem)
{
    b.Ausfuehren(QStringLiteral("10|Ein"));
    b.Ausfuehren(QStringLiteral("10|Bildwerbung|5"));
    // A missing number becomes 20. Webwerbung below takes two numbers: its 2 is the first, and the
    // second is filled with 20.
    b.Ausfuehren(QStringLiteral("10|Textwerbung"));
    b.Ausfuehren(QStringLiteral("10|Webwerbung|2"));
    b.Ausfuehren(QStringLiteral("10|Aus"));
    EXPECT_EQ(a.log, (QStringList{"WerbungEin", "Bild 5", "Text 20", "Web 2 20", "WerbungAus"}));
    a.log.clear();

    // "Bold Italic" is one field that sets both flags, hence the "1 1" in the log; the text itself
    // comes from LaufschriftDateiLaden and not from the command.
    b.Ausfuehren(QStringLiteral("11|Ein|Arial|30|255|Bold Italic|0"));
    EXPECT_EQ(a.log.last(), QStringLiteral("LaufschriftEin Zeile 1 Arial 30 255 1 1 0"));
    EXPECT_FALSE(b.Ausfuehren(QStringLiteral("11|Ein|Arial|30|rot|Bold|0")));   // colour: strict number
    a.laufschriftDatei = false;
    a.log.clear();
    EXPECT_FALSE(b.Ausfuehren(QStringLiteral("11|Ein|Arial|30|255")));
    EXPECT_TRUE(a.log.isEmpty());
    b.Ausfuehren(QStringLiteral("11|Aus"));
    EXPECT_EQ(a.log.last(), QStringLiteral("LaufschriftAus"));

    a.log.clear();
    b.Ausfuehren(QStringLiteral("16|ShutDown|Down"));        // refused: the display stays
    EXPECT_EQ(a.log, (QStringList{"VideoBeenden", "Ausschalten"}));
    a.systemAntwort = true;
    a.log.clear();
    // "Ende" follows only when the system call answers true; the refused shutdown above left it
    // out. Restart takes the same path with neustart set.
    b.Ausfuehren(QStringLiteral("16|ShutDown|Restart"));
    EXPECT_EQ(a.log, (QStringList{"VideoBeenden", "Neustart", "Ende"}));
    a.log.clear();
    // Ends the program alone: the system is not asked, so neither "Ausschalten" nor "Neustart"
    // appears.
    b.Ausfuehren(QStringLiteral("16|ShutDown|Beenden"));
    EXPECT_EQ(a.log, (QStringList{"VideoBeenden", "Ende"}));

    a.log.clear();
    b.Ausfuehren(QStringLiteral("18|TeamViewer|Ein"));
    b.Ausfuehren(QStringLiteral("18|TeamViewer|Aus"));
    b.Ausfuehren(QStringLiteral("20|Test"));
    b.Ausfuehren(QStringLiteral("21|Ground"));
    b.Ausfuehren(QStringLiteral("3|Reload"));
    EXPECT_EQ(a.log, (QStringList{"FernEin", "FernAus", "Test", "BildschirmNeu", "Laden"}));
}

TEST(Befehlsfelder, EinundzwanzigFelderUndFehlendeLeer)
{
    QString zeile = QStringLiteral("4");
    // Makes 30 fields, "4" and f1 to f29, which is more than are kept. Field 20 must then be "f20"
    // alone, without the rest of the line attached to it.
    for (int i = 1; i < 30; ++i)
        zeile += QStringLiteral("|f%1").arg(i);
    const auto f = BefehlsfelderTeilen(zeile);
    EXPECT_EQ(f[20], QStringLiteral("f20"));
    // Only three fields are present, yet index 20 can be read and is empty, so code using the
    // result can look at a late field without checking the length of the line first.
    const auto k = BefehlsfelderTeilen(QStringLiteral("9|1|"));
    EXPECT_EQ(k[1], QStringLiteral("1"));
    EXPECT_TRUE(k[2].isEmpty());
    EXPECT_TRUE(k[20].isEmpty());
}
