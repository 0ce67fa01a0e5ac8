// Lane-bus message catalogue: value, name and picture messages, builders and names.
#include "foundation/bahnzustand.h"
#include "lanes/bus/bahnbotschaften.h"
#include "lanes/bus/bahnbus.h"
#include "lanes/bus/bahneinstellungen.h"
#include "support/lanes/bahntest.h"

#include <gtest/gtest.h>
#include <ostream>

namespace {

// Checks the bytes that the senders and builders produce for the lane bus, and the values and
// names read back out of frames. The send tests build a TBahnUmgebung for one control variant,
// call a sender, drain the queues with SendenBisLeer and compare what Abholen returns. Most
// builder and decoder checks work on a frame directly and need no queue. Lane state and settings
// are globals, written only after the environment has been built.
struct TWertFall {
    int steuerung;
    std::uint8_t code;
    const char *text;
    std::vector<int> erwartet;   // empty: nothing is queued
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to show the case when it
// fails. The code is cast to int because a std::uint8_t would be streamed as a character.
void PrintTo(const TWertFall &f, std::ostream *os)
{
    *os << "Steuerung " << f.steuerung << ", Code " << int(f.code) << ", \"" << f.text << "\"";
}

class WertSendenTest : public ::testing::TestWithParam<TWertFall> {};

TEST_P(WertSendenTest, QueuesTheValueInTheFormOfTheControlVariant)
{
    const TWertFall f = GetParam();
    TBahnUmgebung u(f.steuerung);
    BahnWertSenden(3, f.code, QString::fromLatin1(f.text));
    // A sender only queues its frame; the frame reaches the adapter on a send tick, so the queue
    // is drained before anything is fetched.
    u.SendenBisLeer();
    const auto gesendet = u.Abholen();
    if (f.erwartet.empty()) {
        EXPECT_TRUE(gesendet.empty());
        return;
    }
    // ASSERT and not EXPECT: with an empty result the test must end here, before gesendet[0] is
    // read.
    ASSERT_EQ(gesendet.size(), 1u);
    // Lane 3 seen from unit 1: 0x608 + 8 * (3 - 1) = 0x618.
    EXPECT_EQ(gesendet[0].Kennung, 0x618);
    EXPECT_EQ(Bytes(gesendet[0]), f.erwartet);
}

// Variants 1 and 2 use codes 64 below those of variant 0: 227 becomes 163, 238 becomes 174. Values
// go out as digits 0 to 9 ("0417" gives 0, 4, 1, 7), date and time as characters. "05.09.2025"
// loses its dots and the century and leaves 050925. The cases for variants 3 and 4 and for code
// 200 queue nothing.
INSTANTIATE_TEST_SUITE_P(
    Werte, WertSendenTest,
    ::testing::Values(TWertFall{0, 227, "0417", {35, 227, 0, 4, 1, 7}}, TWertFall{1, 227, "0417", {35, 163, 0, 4, 1, 7}},
                      TWertFall{3, 227, "0417", {}}, TWertFall{4, 225, "012", {}},
                      TWertFall{0, 238, "05.09.2025", {238, '0', '5', '0', '9', '2', '5'}},
                      TWertFall{2, 238, "05.09.2025", {174, '0', '5', '0', '9', '2', '5'}},
                      TWertFall{0, 239, "09:05:30", {239, '0', '9', '0', '5', '3', '0'}},
                      TWertFall{0, 231, "4.5", {35, 231, 4, 5}}, TWertFall{1, 231, "4.5", {35, 167, 4, 5}},
                      TWertFall{0, 225, "012", {35, 225, 0, 1, 2}}, TWertFall{1, 229, "003", {35, 165, 0, 0, 3}},
                      TWertFall{1, 232, "100", {35, 168, 1, 0, 0}}, TWertFall{0, 200, "123", {}}));

// The field is cut into blocks of six bytes behind the codes 234 to 237 and the position. The zero
// after the name does not end the transfer: in the second frame 'R' follows it directly.
TEST(BahnbotschaftenTest, PlayerNameGoesOutInFourFramesWithTheRestOfTheField)
{
    TBahnUmgebung u(0);
    // Lane 2 gets slot 1 and player 5, the same pair that keys the player list below.
    u.SlotBinden(2, 1, WettkArtEinzel, 5);
    Bahnen[2].Spielerindex = 0x105;   // only the low byte is the position
    TBahnSpielerDaten &sp = u.Wettkaempfe.Spielerliste[{1, 5}];
    const char feld[] = "Anna Maier\0Rest-aus-Feld";   // 10 characters, zero, then older bytes
    // The copy includes the literal's own end zero, 10 + 1 + 13 + 1 = 25 characters, and checks no
    // bounds, so Anzeigename must hold at least that many. The first 24 fill the four frames
    // exactly.
    std::copy(std::begin(feld), std::end(feld), sp.Anzeigename.begin());
    SpielernameSenden(2);
    u.SendenBisLeer();
    const auto g = u.Abholen();
    ASSERT_EQ(g.size(), 4u);
    EXPECT_EQ(Bytes(g[0]), (std::vector<int>{234, 5, 'A', 'n', 'n', 'a', ' ', 'M'}));
    EXPECT_EQ(Bytes(g[1]), (std::vector<int>{235, 5, 'a', 'i', 'e', 'r', 0, 'R'}));
    EXPECT_EQ(Bytes(g[2]), (std::vector<int>{236, 5, 'e', 's', 't', '-', 'a', 'u'}));
    EXPECT_EQ(Bytes(g[3]), (std::vector<int>{237, 5, 's', '-', 'F', 'e', 'l', 'd'}));
}

TEST(BahnbotschaftenTest, VariantOneSendsTheNameToTheFirstLaneOfTheBlock)
{
    TBahnUmgebung u(1);
    TBahnSpielDaten &d = u.SlotBinden(4, 2, WettkArtMannschaft, 3);
    // The name is requested for lane 4, but its frames must carry the identifier of this lane.
    d.ErsteBahn = 3;
    SpielernameSenden(4);
    u.SendenBisLeer();
    const auto g = u.Abholen();
    ASSERT_EQ(g.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(g[static_cast<std::size_t>(i)].Kennung, KennungZuBahn(3, 1));
        EXPECT_EQ(g[static_cast<std::size_t>(i)].Daten[0], 170 + i);
    }
}

TEST(BahnbotschaftenTest, NameOfALaneWithoutPlayerOrInVariantsThreeAndFourSendsNothing)
{
    TBahnUmgebung u(0);
    SpielernameSenden(2);
    // The two calls are stopped by different conditions: the first finds no slot on the lane, the
    // second has a bound lane but runs under variant 3.
    BahnEinst.Steuerung = 3;
    u.SlotBinden(2, 1, WettkArtEinzel);
    SpielernameSenden(2);
    EXPECT_EQ(Bahnbus.BahnSendeMaske, 0);
}

TEST(BahnbotschaftenTest, BuildersGiveTheCatalogueBytes)
{
    EXPECT_EQ(Bytes(Botschaft::Befehl(BefehlProbeZeit, {5, 1})), (std::vector<int>{34, 92, 5, 1}));
    EXPECT_EQ(Bytes(Botschaft::Befehl(BefehlProbeWuerfe, {10, 2})), (std::vector<int>{34, 91, 10, 2}));
    EXPECT_EQ(Bytes(Botschaft::Befehl(BefehlAufbau, {25, 25, 20, 1})), (std::vector<int>{34, 97, 25, 25, 20, 1}));
    // 0x1FF is all nine pins. This message sends the low byte first (255, 1), the one with code 65
    // sends the high byte first (1, 255).
    EXPECT_EQ(Bytes(Botschaft::Kegelbild(0x1FF)), (std::vector<int>{13, 176, 255, 1}));
    EXPECT_EQ(Bytes(Botschaft::Kegelbild65(0x1FF)), (std::vector<int>{65, 1, 255}));
    // Only six characters fit behind the two leading bytes, so "gh" is cut off.
    EXPECT_EQ(Bytes(Botschaft::Spielerinfo("Abcdefgh")), (std::vector<int>{6, 6, 'A', 'b', 'c', 'd', 'e', 'f'}));
    EXPECT_EQ(Bytes(Botschaft::MannschaftTotal(false, 0x0203)), (std::vector<int>{212, 2, 3}));
    // The second byte holds the unit times 16 and the offset plus one: 2 * 16 | (3 + 1) = 36.
    EXPECT_EQ(Bytes(Anzeigebotschaft::Text(2, 3, "ABCDEF")), (std::vector<int>{234, 36, 'A', 'B', 'C', 'D', 'E', 'F'}));
    // The unit and the position are OR-ed, not added: unit 3, offset 18 gives 48 | 19.
    EXPECT_EQ(Bytes(Anzeigebotschaft::Text(3, 18, "ABCDEF"))[1], 51);
    EXPECT_EQ(Bytes(Meldung::Wurf(7, 0, 0, 0x0102)), (std::vector<int>{1, 7, 0, 0, 1, 2}));
    // The variant decides the code of the correction, name, date and time messages.
    EXPECT_EQ(Bytes(Botschaft::Korrektur(0, 12, 5, 0)), (std::vector<int>{35, 233, 12, 5, 0}));
    EXPECT_EQ(Bytes(Botschaft::Korrektur(2, 12, 0, 9)), (std::vector<int>{35, 169, 12, 0, 9}));
    EXPECT_EQ(Bytes(Botschaft::Korrektur(4, 1, 2, 3)), (std::vector<int>{35, 233, 1, 2, 3}));
    // The part number is added to the base code of the variant, 170 + 3 = 173, and a short name is
    // filled up with zeros to six bytes.
    EXPECT_EQ(Bytes(Botschaft::Spielername(1, 3, 7, "Meier")), (std::vector<int>{173, 7, 'M', 'e', 'i', 'e', 'r', 0}));
    EXPECT_EQ(Bytes(Botschaft::Datum(0, "050925")), (std::vector<int>{238, '0', '5', '0', '9', '2', '5'}));
    EXPECT_EQ(Bytes(Botschaft::Uhrzeit(1, "093000")), (std::vector<int>{175, '0', '9', '3', '0', '0', '0'}));
    // The team display at the lane control is told from the name messages by its length.
    EXPECT_EQ(Botschaft::MannschaftsanzeigeEin(1, 2, 3, 4).Laenge, 5);
    // Code 237 also opens the last name frame in variant 0, so here too the length makes the
    // difference.
    EXPECT_EQ(Bytes(Botschaft::MannschaftsanzeigeAus()), (std::vector<int>{237}));

    TBahnUmgebung u;
    BahnVollesBildStellen(1);
    u.SendenBisLeer();
    EXPECT_EQ(Bytes(u.Abholen().at(0)), (std::vector<int>{13, 176, 255, 1}));
}

// Bit 0x4000 is set in each result. Variant 0 takes the first byte as pins 1 to 8 and the second
// as the ninth. Variants 1 and 2 have seven pins in the first byte and shift the second by seven:
// 0x7F | 0x03 << 7 = 0x1FF.
TEST(BahnbotschaftenTest, PinWordOfAThrowDependsOnTheVariant)
{
    EXPECT_EQ(WurfbildAusBytes(0, 0x07, 0x00), 0x4007);
    EXPECT_EQ(WurfbildAusBytes(1, 0x7F, 0x01), 0x40FF);
    EXPECT_EQ(WurfbildAusBytes(2, 0x7F, 0x03), 0x41FF);
    EXPECT_EQ(WurfbildAusBytes(0, 0xFF, 0x01), 0x41FF);
}

TEST(BahnbotschaftenTest, LaneFramesAreTakenApartInTheirVariant)
{
    TBahnMeldungWerte w = BahnMeldungZerlegen(Meldung::Wurf(0x7F, 0x01, 0x03, 0x0123), 1);
    EXPECT_EQ(w.Kegelbild, 0x40FF);
    EXPECT_EQ(w.Wurfflags, 0x03);
    EXPECT_EQ(w.Wurfzeit, 0x0123);
    EXPECT_EQ(BahnMeldungZerlegen(Meldung::Wurf(0x07, 0x00, 0x00), 0).Wurfzeit, -1);   // short frame: no time
    // Keyed values arrive as decimal digits, highest first: 0, 4, 1, 7 gives 417.
    EXPECT_EQ(BahnMeldungZerlegen(Meldung::Wert(227, 0, 4, 1, 7), 0).Wert, 417);
    EXPECT_EQ(BahnMeldungZerlegen(Meldung::Wert(225, 1, 2, 3), 0).Wert, 123);
    EXPECT_EQ(BahnMeldungZerlegen(BahnRahmen({35, 230, 4, 2}), 0).Wert, 42);
    // This form carries binary numbers instead of digits: the throw count 12 as it is, then two
    // pairs with the high byte first, 1 * 256 + 44 = 300 and 0x1234.
    w = BahnMeldungZerlegen(Meldung::Wert(12, 1, 44, 0x12, 0x34), 1);
    EXPECT_EQ(w.Wert, 12);
    EXPECT_EQ(w.Gesamt, 300);
    EXPECT_EQ(w.Total, 0x1234);
    w = BahnMeldungZerlegen(Meldung::Taste(TasteWurfzeit, 0x01, 0x02), 0);
    EXPECT_EQ(w.Untercode, 'H');
    EXPECT_EQ(w.Wurfzeit, 258);
    w = BahnMeldungZerlegen(Meldung::Version(3, "KO-2.1"), 0);
    EXPECT_EQ(w.Untercode, 3);
    EXPECT_EQ(w.Zeichen, QByteArray("KO-2.1"));
    EXPECT_EQ(BahnMeldungZerlegen(Meldung::Spielkennung(0x21), 0).Wert, 0x21);
    EXPECT_EQ(BahnMeldungZerlegen(Meldung::Status(1, 2, 3, 4), 0).Status[3], 4);
}

TEST(BahnbotschaftenTest, DecoderNamesFramesOfBothDirections)
{
    EXPECT_EQ(BahnNachrichtBezeichnung(Meldung::Wurf(1, 0, 0), true), QStringLiteral("Wurf"));
    EXPECT_EQ(BahnNachrichtBezeichnung(Meldung::Einstellanfrage(), true), QStringLiteral("Spielvorgabe angefordert"));
    EXPECT_EQ(BahnNachrichtBezeichnung(Meldung::Taste(TasteProbeEnde), true), QStringLiteral("Probe beendet"));
    EXPECT_EQ(BahnNachrichtBezeichnung(Botschaft::Einschalten(), false), QStringLiteral("Bahn einschalten"));
    EXPECT_EQ(BahnNachrichtBezeichnung(BahnRahmen({234, 1, 0, 0, 0, 0, 0, 0}), false), QStringLiteral("Spielername"));
    // Code 236 is also a name code; with five bytes instead of eight the frame is named as the
    // team display.
    EXPECT_EQ(BahnNachrichtBezeichnung(BahnRahmen({236, 1, 2, 3, 4}), false), QStringLiteral("Mannschaftsanzeige"));
    EXPECT_EQ(BahnNachrichtBezeichnung(BahnRahmen({250}), true), QStringLiteral("unbekannt"));
}

} // namespace
