// A team game on simulated lanes 5-6 of eight with the real engine and lane bus: the frames
// the displays receive after a throw.
#include "displays/bahnanzeigen.h"
#include "displays/mannschaftsanzeige.h"
#include "displays/namensanzeige.h"
#include "engine/live/mannschaftsspiel.h"
#include "foundation/state.h"
#include "data/settings/einstellungen.h"
#include "lanes/bus/bahneinstellungen.h"
#include "livespiel.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::vector<int>> anKennung(const std::vector<TBahnNachricht> &r, std::size_t ab, int kennung)
{
    std::vector<std::vector<int>> aus;
    for (std::size_t i = ab; i < r.size(); ++i)
        if (r[i].Kennung == kennung)
            aus.push_back(Bytes(r[i]));
    return aus;
}

std::vector<std::vector<int>> alsBytes(const QList<QByteArray> &l)
{
    std::vector<std::vector<int>> aus;
    for (const QByteArray &n : l) {
        std::vector<int> v;
        for (char c : n)
            v.push_back(static_cast<quint8>(c));
        aus.push_back(v);
    }
    return aus;
}

class Spielanzeige : public ::testing::Test {
protected:
    TLiveSpiel s;
    TWettkDef &w = s.w;

    void SetUp() override
    {
        BahnenAnzahl = 8;
        BahnEinst.BahnenAnzahl = 8;
        MannschAnzeige = NamenAnzeige = true;
        MannschAnzeigeDig = 12;
        MannschAnzeigeAnz = 2;
        NamenAnzeigeDig = 11;
        AnzeigeHelligkeit = 60;
        MaWechselIntervall = NaWechselIntervall = 30000;
        BahnanzeigenAnmelden();
        TEnginePorts p = EnginePorts();
        p.anzeige = &Bahnanzeigeport();
        EnginePortsSetzen(p);
        s.MannschaftsspielAnlegen();
        w.ErsteBahnPlan = 5;
        w.LetzteBahnPlan = 6;
        w.NamenOn = 1;
        w.Spieler[1].Name = QStringLiteral("Müller");
        for (int i : {1, 11})
            w.Spieler[i].Vorname = QStringLiteral("Max");
    }
    void TearDown() override
    {
        TEnginePorts p = EnginePorts();
        p.anzeige = nullptr;
        EnginePortsSetzen(p);
        BahnanzeigenAbmelden();
        MannschAnzeige = NamenAnzeige = false;
        MannschAnzeigeDig = MannschAnzeigeAnz = NamenAnzeigeDig = AnzeigeHelligkeit = 0;
        MaWechselIntervall = NaWechselIntervall = 0;
    }
    const std::vector<TBahnNachricht> &sonstige() { return s.Umgebung.Simulator->Sonstige; }
};

TEST_F(Spielanzeige, WurfErreichtMannschaftsUndNamensanzeige)
{
    MannschaftsspielStarten(1);
    s.Takt();
    ASSERT_EQ(w.ErsteBahn, 5);
    ASSERT_EQ(w.Phase, WettkPhase::Start);
    // play began: both display kinds configured and switched on once
    const auto team = anKennung(sonstige(), 0, 776), namen = anKennung(sonstige(), 0, 784);
    EXPECT_TRUE(FolgeEnthalten(team, {{238, 2, 12}, {239, 60}, {236, 1}}));
    EXPECT_TRUE(FolgeEnthalten(namen, {{238, 8, 11}, {239, 60}, {236, 1}}));
    EXPECT_EQ(std::count(team.begin(), team.end(), std::vector<int>{236, 1}), 1);
    EXPECT_EQ(w.MannschanzAktualisieren, 1);
    EXPECT_EQ(Mannschaftsanzeige()->JeBahn[5], 2);

    const std::size_t ab = sonstige().size();
    s.Wurf(5, 0x01FF);
    const TMannschaftDef &heim = w.Mannschaften[1];
    ASSERT_EQ(heim.Total, 9);
    // the home line of display 2 (unit 3) from position 3, as the builders give it
    const QByteArray zeile = Bahnanzeige::Zeile(MannschaftsanzeigeErgebnistext(w, heim, false), 10);
    const auto ergebnis = alsBytes(Bahnanzeige::Textstuecke(3, zeile, 12, 3));
    ASSERT_EQ(ergebnis.size(), 2u);
    EXPECT_EQ(ergebnis[0][1], 51);
    EXPECT_EQ(ergebnis[1][1], 57);
    EXPECT_TRUE(FolgeEnthalten(anKennung(sonstige(), ab, 776), ergebnis));
    // lane 5's name display shows the player's name
    const auto name = alsBytes(Bahnanzeige::Textstuecke(5, Bahnanzeige::Zeile("Mueller", 11), 11));
    EXPECT_EQ(name[0], (std::vector<int>{234, 0x51, 'M', 'u', 'e', 'l', 'l', 'e'}));
    EXPECT_TRUE(FolgeEnthalten(anKennung(sonstige(), ab, 784), name));
}

} // namespace
