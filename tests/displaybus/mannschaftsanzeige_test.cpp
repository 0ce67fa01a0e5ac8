/*
 * Checks what the team display feed sends, frame by frame, against the bytes the recording bus has
 * kept. The tests cover the assignment of lanes to displays, the choice of result text, switching
 * on and off, the timed change between points and throws, and the ownership of displays. The usual
 * step is to change a setting or a slot field, empty the recording, call the feed and compare.
 * Steps within a test build on the state left by the ones before, so their order matters, while
 * every test starts with a new environment.
 */
#include "anzeigetest.h"

#include "displays/bahnanzeigen.h"
#include "displays/mannschaftsanzeige.h"
#include "displays/namensanzeige.h"
#include "foundation/bahnzustand.h"
#include "foundation/state.h"
#include "data/settings/einstellungen.h"

#include <gtest/gtest.h>

namespace {

// The upper four bits of the position byte select the unit: 0x31 and 0x37 both belong to unit 3.
// The length is tested first, so shorter control frames are dropped before their bytes are read.
std::vector<TBytes> nurPosition(const std::vector<TBytes> &r, int einheit)
{
    std::vector<TBytes> aus;
    for (const TBytes &b : r)
        if (b.size() == 8 && b[0] == 234 && (b[1] >> 4) == einheit)
            aus.push_back(b);
    return aus;
}

TEST(Mannschaftsanzeigezuordnung, BahnenZuAnzeigen)
{
    // The environment has to exist before the next line, because its constructor creates the feed
    // that is dereferenced there.
    TAnzeigeUmgebung u;
    TMannschaftsanzeige &m = *Mannschaftsanzeige();
    // Eight lanes on two displays make four lanes per display, so lanes 5-8 fall to display 2.
    // With four displays it is two lanes each, and lanes 3-4 again give display 2. A game across
    // all eight lanes is expected on display 1 throughout.
    const struct {
        int lanes, anzeigen, erste, letzte;
        bool zusch;
        std::vector<int> je;   // display of lanes erste..letzte
    } faelle[] = {
        {8, 2, 5, 8, false, {2, 2, 2, 2}},
        {8, 2, 1, 4, false, {1, 1, 1, 1}},
        {8, 2, 1, 4, true, {1, 1, 1, 2}},   // the free display to the right shows it too
        {8, 2, 1, 8, false, {1, 1, 1, 1, 1, 1, 1, 1}},
        {8, 4, 3, 4, false, {2, 2}},
        {2, 4, 2, 2, false, {4}},           // more displays than lanes: one lane each
    };
    for (const auto &f : faelle) {
        BahnenAnzahl = static_cast<u8>(f.lanes);
        MannschAnzeigeAnz = static_cast<u8>(f.anzeigen);
        u.w.MannschZusch = f.zusch;
        // Cleared for each case, so that an assignment left by the previous one cannot satisfy the
        // comparison.
        m.JeBahn.fill(0);
        m.AnzeigenZuordnen(f.erste, f.letzte);
        std::vector<int> je;
        for (int b = f.erste; b <= f.letzte; ++b)
            je.push_back(m.JeBahn[b]);
        EXPECT_EQ(je, f.je) << f.lanes << "/" << f.anzeigen << " " << f.erste << "-" << f.letzte;
    }
    // without installed displays nothing is assigned
    MannschAnzeige = false;
    m.JeBahn.fill(0);
    m.AnzeigenZuordnen(1, 4);
    EXPECT_EQ(m.JeBahn[1], 0);
}

// The fixture has the same name as the global access function, which is why that function is
// called with a leading "::". The member u must stay declared before m: members are initialised in
// this order, and m refers to the feed that u creates.
class Mannschaftsanzeige : public ::testing::Test {
protected:
    TAnzeigeUmgebung u;
    TMannschaftsanzeige &m = *::Mannschaftsanzeige();
    void SetUp() override
    {
        u.w.MannschanzAktualisieren = 1;
        // Lanes 5-8 land on display 2, whose home line is unit 3 and guest line unit 4; the
        // position bytes expected below follow from this.
        m.AnzeigenZuordnen(5, 8);
        u.Spieler(5, 1);
        u.Spieler(6, 11);
        TMannschaftDef &heim = u.w.Mannschaften[1], &gast = u.w.Mannschaften[2];
        heim.WurfText.setText(QStringLiteral("120"));
        heim.TotalText.setText(QStringLiteral("1234"));
        gast.WurfText.setText(QStringLiteral("0118"));
        gast.TotalText.setText(QStringLiteral("0987"));
    }
};

TEST_F(Mannschaftsanzeige, HeimwurfAufBahnFuenf)
{
    MannschaftsanzeigeBahnAktualisieren(5);
    // At width 12 the text starts at position 3 (51 is 0x33) and has ten characters: "120 1234"
    // and two blanks. Six go into the first chunk and four into the second, whose last two bytes
    // stay 0.
    EXPECT_EQ(u.Bus.Mannschaft,
              (std::vector<TBytes>{{234, 51, '1', '2', '0', ' ', '1', '2'}, {234, 57, '3', '4', ' ', ' ', 0, 0}}));
    EXPECT_TRUE(u.Bus.Namen.empty());
    // a guest player writes only the lower line (unit 4)
    u.Bus.Leeren();
    MannschaftsanzeigeBahnAktualisieren(6);
    EXPECT_EQ(u.Bus.Mannschaft, (std::vector<TBytes>{Stueck(0x43, "0118 0"), Stueck(0x49, "987 ")}));
    // width 10: ten characters from position 1
    MannschAnzeigeDig = 10;
    u.Bus.Leeren();
    MannschaftsanzeigeBahnAktualisieren(5);
    EXPECT_EQ(u.Bus.Mannschaft, (std::vector<TBytes>{Stueck(0x31, "120 12"), Stueck(0x37, "34  ")}));
    // practice: both lines show the practice text, the result view nothing
    u.w.Phase = WettkPhase::Probe;
    u.Bus.Leeren();
    m.ErgebnisZeigen(5);
    EXPECT_TRUE(u.Bus.Mannschaft.empty());
    MannschaftsanzeigeBahnAktualisieren(5);
    // The two lines are sent interleaved, first chunk of both and then second chunk of both, and
    // the comparison depends on that order.
    EXPECT_EQ(u.Bus.Mannschaft, (std::vector<TBytes>{Stueck(0x31, "PROBE "), Stueck(0x41, "PROBE "),
                                                      Stueck(0x37, "    "), Stueck(0x47, "    ")}));
}

TEST_F(Mannschaftsanzeige, Ergebnistexte)
{
    TMannschaftDef &t = u.w.Mannschaften[1];
    t.MaP = 6.0f;
    t.Wert4Text.setText(QStringLiteral("0012"));
    // With the points display on, mapErg puts the points before the total, wechsel does so only
    // while wechselPunkte is set, and mapMannsch alone leaves just the points. The last row shows
    // that mapErg and mapMannsch have no effect once punkte is off. The expected texts carry no
    // padding.
    const struct {
        bool punkte, mapErg, wechsel, mapMannsch, differenz, wechselPunkte;
        const char *text;
    } faelle[] = {
        {true, true, false, false, false, false, "6.0 1234"},
        {true, false, true, false, false, true, "6.0 1234"},
        {true, false, true, false, false, false, "120 1234"},
        {true, false, false, true, false, false, "6.0"},
        {true, false, false, false, false, false, "120 1234"},
        {false, false, false, false, true, false, "0012 1234"},
        {false, true, false, true, false, false, "120 1234"},
    };
    for (const auto &f : faelle) {
        u.w.Punkteanzeige = f.punkte;
        u.w.MaPErg = f.mapErg;
        u.w.MaPErgWechsel = f.wechsel;
        u.w.MaPMannsch = f.mapMannsch;
        u.w.DifferenzErg = f.differenz;
        EXPECT_EQ(MannschaftsanzeigeErgebnistext(u.w, t, f.wechselPunkte), QByteArray(f.text)) << f.text;
    }
}

TEST_F(Mannschaftsanzeige, KennungenNurAbZehnZeichen)
{
    u.w.Phase = WettkPhase::BahnenBereit;
    MannschaftsanzeigeAktualisieren(1);
    // Twelve characters per line: the mark, then blanks, in two full chunks.
    EXPECT_EQ(u.Bus.Mannschaft, (std::vector<TBytes>{Stueck(0x31, "H     "), Stueck(0x41, "G     "),
                                                      Stueck(0x37, "      "), Stueck(0x47, "      ")}));
    MannschAnzeigeDig = 9;
    u.Bus.Leeren();
    MannschaftsanzeigeAktualisieren(1);
    EXPECT_TRUE(u.Bus.Mannschaft.empty());
    // in play the refresh writes the marks, then the first two lanes' teams
    u.w.Phase = WettkPhase::Start;
    MannschaftsanzeigeAktualisieren(1);
    // Filtering by unit checks each line on its own and leaves open how the frames of the two
    // lines are mixed. At width 9 the text starts at position 1 and gets one blank.
    EXPECT_EQ(nurPosition(u.Bus.Mannschaft, 3), (std::vector<TBytes>{Stueck(0x31, "120 12"), Stueck(0x37, "34 ")}));
    EXPECT_EQ(nurPosition(u.Bus.Mannschaft, 4), (std::vector<TBytes>{Stueck(0x41, "0118 0"), Stueck(0x47, "987")}));
}

TEST_F(Mannschaftsanzeige, SchaltenMitZweiWettkaempfen)
{
    MannschaftsanzeigeSchalten();
    ASSERT_GE(u.Bus.Mannschaft.size(), 3u);
    // The values come from the settings of the environment: 2 displays of 12 characters,
    // brightness 60, and for the name display 8 lanes of 11 characters.
    EXPECT_EQ(u.Bus.Mannschaft[0], (TBytes{238, 2, 12}));
    EXPECT_EQ(u.Bus.Mannschaft[1], (TBytes{239, 60}));
    EXPECT_EQ(u.Bus.Mannschaft[2], (TBytes{236, 1}));
    EXPECT_EQ(u.Bus.Namen, (std::vector<TBytes>{{238, 8, 11}}));
    EXPECT_TRUE(m.Aktiv);

    // slot 2 on lanes 1-4 still uses its display when slot 1 switches off
    WettkBelegt[2] = 1;
    TWettkDef &zwei = WettkDaten(2);
    zwei.ErsteBahn = 1;
    zwei.LetzteBahn = 4;
    zwei.MannschanzAktualisieren = 1;
    Bahnen[1].Wettk = 2;
    // Adds lanes 1-4 to the assignment; lanes 5-8 keep display 2 from SetUp.
    m.AnzeigenZuordnen(1, 4);
    u.w.MannschanzAktualisieren = 0;
    u.Bus.Leeren();
    MannschaftsanzeigeSchalten();
    EXPECT_EQ(nurPosition(u.Bus.Mannschaft, 3).size(), 2u);
    EXPECT_EQ(nurPosition(u.Bus.Mannschaft, 4).size(), 2u);
    EXPECT_EQ(nurPosition(u.Bus.Mannschaft, 1).size(), 0u);
    // Two lines of two chunks each for display 2 make four frames.
    EXPECT_EQ(u.Bus.Mannschaft.size(), 4u);   // blanks only, no [237]
    // the last user gone: [237]
    zwei.MannschanzAktualisieren = 0;
    u.Bus.Leeren();
    MannschaftsanzeigeSchalten();
    EXPECT_EQ(u.Bus.Mannschaft.back(), (TBytes{237, 1}));
    EXPECT_FALSE(m.Aktiv);
}

TEST_F(Mannschaftsanzeige, OhneTextUeberDieErsteBahn)
{
    // Width 0 selects the other route: the messages go out as lane messages to lane 5, the first
    // lane of the competition.
    MannschAnzeigeDig = 0;
    Bahnen[1].Spielerindex = 0x1203;   // lanes 1-4 lie outside the competition: 0
    // The totals travel as high byte, then low byte: 0x0102 becomes 1, 2 and 300 becomes 1, 44,
    // since 256 + 44 = 300. Home uses 211, guest 212.
    u.w.Mannschaften[1].Total = 0x0102;
    u.w.Mannschaften[2].Total = 300;
    MannschaftsanzeigeSchalten();
    EXPECT_EQ(u.Bus.Bahn, (std::vector<std::pair<int, TBytes>>{{5, {236, 0, 0, 0, 0}}}));
    u.Bus.Bahn.clear();
    MannschaftsanzeigeAktualisieren(1);
    EXPECT_EQ(u.Bus.Bahn, (std::vector<std::pair<int, TBytes>>{{5, {211, 1, 2}}, {5, {212, 1, 44}}}));
    u.w.MannschanzAktualisieren = 0;
    u.Bus.Bahn.clear();
    MannschaftsanzeigeSchalten();
    EXPECT_EQ(u.Bus.Bahn, (std::vector<std::pair<int, TBytes>>{{5, {237}}}));
}

TEST_F(Mannschaftsanzeige, PunkteUndErgebnisWechseln)
{
    u.w.Punkteanzeige = 1;
    u.w.MaPMannsch = 1;
    u.w.MaPErgWechsel = 1;
    u.w.Mannschaften[1].MaP = 4.0f;
    // A call of the timer routine counts as 5000 ms: at 30000 the text changes on the sixth call,
    // at 10000 on every second one.
    for (int intervall : {30000, 10000}) {
        MaWechselIntervall = intervall;
        // The elapsed time must restart for the second interval. WechselPunkte is carried over
        // instead, so the expected text is chosen by its current value.
        m.WechselZeit = 0;
        std::vector<int> wechsel;
        for (int tick = 1; tick <= 6; ++tick) {
            const bool vorher = m.WechselPunkte;
            u.Bus.Leeren();
            m.TimerWechselGo();
            EXPECT_TRUE(m.TimerWechsel.isActive());
            if (m.WechselPunkte != vorher) {
                wechsel.push_back(tick);
                EXPECT_EQ(nurPosition(u.Bus.Mannschaft, 3).front(),
                          Stueck(0x33, m.WechselPunkte ? "4.0 12" : "120 12"));
            } else {
                EXPECT_TRUE(u.Bus.Mannschaft.empty());
            }
        }
        const std::vector<int> erwartet = intervall == 30000 ? std::vector<int>{6} : std::vector<int>{2, 4, 6};
        EXPECT_EQ(wechsel, erwartet) << intervall;
    }
    // the game over: nothing qualifies, the timer stops
    u.w.Endstart2 = 1;
    m.TimerWechselGo();
    EXPECT_FALSE(m.TimerWechsel.isActive());
}

TEST_F(Mannschaftsanzeige, SpielbeginnBindetFreieAnzeige)
{
    u.w.MannschanzAktualisieren = 0;
    MannschaftsanzeigeSpielbeginn(1);
    EXPECT_EQ(u.w.MannschanzAktualisieren, 1);
    EXPECT_EQ(MannschaftsanzeigeBesitzer(5), 1);
    // a second team game on the same display is not shown there
    WettkBelegt[2] = 1;
    TWettkDef &zwei = WettkDaten(2);
    zwei.Art = TWettkArt::Mannschaftsspiel;
    // Lanes 7-8 share display 2 with slot 1, which still owns it, so slot 2 is turned away until
    // that ownership is released.
    zwei.ErsteBahn = 7;
    zwei.LetzteBahn = 8;
    u.Bus.Leeren();
    MannschaftsanzeigeSpielbeginn(2);
    EXPECT_EQ(zwei.MannschanzAktualisieren, 0);
    EXPECT_TRUE(u.Bus.Mannschaft.empty());
    MannschaftsanzeigeFreigebenFuer(1);
    MannschaftsanzeigeSpielbeginn(2);
    EXPECT_EQ(zwei.MannschanzAktualisieren, 1);
    EXPECT_EQ(MannschaftsanzeigeBesitzer(7), 2);
}

} // namespace

namespace {

TEST_F(Mannschaftsanzeige, SchliessenGibtAnzeigenUndBahnenFrei)
{
    MannschaftsanzeigeSpielbeginn(1);
    ASSERT_EQ(MannschaftsanzeigeBesitzer(5), 1);
    Namenanzeige()->Wettk[5] = 1;
    // Lane 3 belongs to slot 2 and serves as the counter-check that closing slot 1 clears only its
    // own lanes.
    Namenanzeige()->Wettk[3] = 2;
    // the game ends: its displays are blanked and free again
    u.Bus.Leeren();
    Bahnanzeigeport().MannschaftsanzeigenLoeschen(5, 8);
    EXPECT_EQ(u.Bus.Mannschaft.size(), 4u);
    EXPECT_EQ(MannschaftsanzeigeBesitzer(5), 0);
    // the slot closes: its name-display lanes are unbound, another slot's stay
    MannschaftsanzeigeBesitzerSetzen(5, 1);
    Bahnanzeigeport().SlotAbmelden(1);
    EXPECT_EQ(MannschaftsanzeigeBesitzer(5), 0);
    EXPECT_EQ(Namenanzeige()->Wettk[5], 0);
    EXPECT_EQ(Namenanzeige()->Wettk[3], 2);
}

} // namespace
