#include "engine/live/einzelwettbewerb.h"
#include "engine/live/mannschaftsspiel.h"
#include "foundation/dialoghook.h"
#include "lanes/bus/bahnspiel.h"
#include "lanes/panels/korrektur.h"
#include "livespiel.h"

#include <gtest/gtest.h>
#include <map>

namespace {

// Counts the monitor result lines per lane.
class TMonitorZaehler : public IBahnAnsicht {
public:
    std::map<int, int> Wurf;
    void MonitorWurfSenden(int bahn) override { ++Wurf[bahn]; }
};

class Einzelansichten : public ::testing::Test {
protected:
    TLiveSpiel s;
    TWettkDef &w = s.w;
    TMonitorZaehler zaehler;

    void starten(TWertungsart art)
    {
        s.EinzelwettbewerbAnlegen();
        w.Wertungsart = art;
        s.Umgebung.Dialoge.Antworten = {mrJa};
        EinzelwettbewerbStarten(1);
        s.Takt();
        ASSERT_TRUE(Bahnen[1].Spielt && Bahnen[2].Spielt);
        BahnAnsichtAnmelden(&zaehler);
    }
    void TearDown() override { BahnAnsichtAbmelden(&zaehler); }
};

// A throw refreshes the monitor line of the lane, of its partner in duels and pairs, of
// every active lane in team scoring; set begin and set end send no throw lines.
TEST_F(Einzelansichten, MonitorzeilenJeWertungsart)
{
    struct Fall {
        TWertungsart art;
        std::map<int, int> erwartet;
    };
    const Fall faelle[] = {
        {TWertungsart::Einzel, {{1, 1}}},
        {TWertungsart::DirekterVergleich, {{1, 1}, {2, 1}}},
        {TWertungsart::Paarkegeln, {{1, 1}, {2, 1}}},
        {TWertungsart::Mannschaft, {{1, 1}, {2, 1}}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(static_cast<int>(f.art));
        w.Wertungsart = f.art;
        if (!w.SpielLaeuft)
            starten(f.art);
        zaehler.Wurf.clear();
        s.Wurf(1, 0x0003);
        EXPECT_EQ(zaehler.Wurf, f.erwartet);
        MannschaftWurfLoeschen(1);
    }
    // Team scoring with lane 2 out of the round: only the active lane.
    w.BahnAktiv[2] = 0;
    zaehler.Wurf.clear();
    s.Wurf(1, 0x0003);
    EXPECT_EQ(zaehler.Wurf, (std::map<int, int>{{1, 1}}));
    zaehler.Wurf.clear();
    w.BahnAktiv[2] = 1;
    EinzelBahnAnsichtenAktualisieren(1, AnsichtSatzende);
    EinzelBahnAnsichtenAktualisieren(1, AnsichtSatzbeginn);
    EXPECT_TRUE(zaehler.Wurf.empty());
}

// Report lines of warnings only with team scoring; the number is the starter's index.
TEST_F(Einzelansichten, VerwarnungImBerichtNurBeiMannschaftswertung)
{
    starten(TWertungsart::Mannschaft);
    w.Autotext = 1;
    w.Spieler[1].Mannschaft = 1;
    w.Spieler[2].Mannschaft = 1;
    s.Wurf(1, 0x0003);
    MannschaftVerwarnungSpieler(1, true);
    s.Wurf(2, 0x0003);
    s.Wurf(2, 0x0003);
    MannschaftVerwarnungSpieler(2, true);
    const QStringList &t = w.Mannschaften[1].Texte;
    ASSERT_GE(t.size(), 1);
    EXPECT_EQ(t[0], QStringLiteral("Verwarnung Spieler 1 Wurf 1, 2 Wurf 2"));
    EXPECT_EQ(w.Mannschaften[1].Verwarnungen, 0);   // no team warning count in a competition
    EXPECT_EQ(w.Spieler[2].StartfolgeNr, 1);

    w.Wertungsart = TWertungsart::DirekterVergleich;
    w.Spieler[3].Mannschaft = 2;
    w.Mannschaften[2].Texte.clear();
    w.Spieler[1].Mannschaft = 2;
    MannschaftVerwarnungSpieler(1, true);
    EXPECT_TRUE(w.Mannschaften[2].Texte.join(QString()).isEmpty());
}

// The set end closes an open correction window.
TEST_F(Einzelansichten, SatzendeSchliesstKorrektur)
{
    starten(TWertungsart::DirekterVergleich);
    KorrekturAnlegen(nullptr);
    ASSERT_NE(Korrektur(), nullptr);
    Korrektur()->BahnAnzeigen(1);
    Korrektur()->show();
    ASSERT_TRUE(Korrektur()->isVisible());
    s.Wurf(1, 0x0003);
    s.Satzende(1);
    EXPECT_FALSE(Korrektur()->isVisible());
    KorrekturFreigeben();
}

} // namespace
