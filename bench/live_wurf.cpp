// One throw's full path on a busy installation: six team games on sixteen lanes, a frame from
// the lane through receive, dispatch and the engine (throw record, lane mirror, team sums,
// lead, set points of the pair) to the drained send queues. Compare with the 50 ms poll.
#include "engine/live/live.h"
#include "engine/live/mannschaftsspiel.h"
#include "foundation/bahnzustand.h"
#include "foundation/state.h"
#include "lanes/bus/bahneinstellungen.h"
#include "lanes/bus/timermodul.h"
#include "support/lanes/bahntest.h"

#include <benchmark/benchmark.h>

namespace {

struct TBlock {
    int slot, erste, letzte, spieler;
};
// Two games on four lanes (plan I) and four on two lanes (plan A).
constexpr TBlock Bloecke[] = {{1, 1, 4, 4}, {2, 5, 8, 4}, {3, 9, 10, 4}, {4, 11, 12, 4}, {5, 13, 14, 4}, {6, 15, 16, 4}};

void slotAnlegen(const TBlock &b)
{
    TWettkDef &w = WettkDaten(b.slot);
    WettkBelegt[b.slot] = 1;
    w.Art = TWettkArt::Mannschaftsspiel;
    w.Kurzname = QStringLiteral("B%1").arg(b.slot);
    w.ErsteBahnPlan = static_cast<quint8>(b.erste);
    w.LetzteBahnPlan = static_cast<quint8>(b.letzte);
    w.Saetze = 1;
    w.SaetzeProWechsel = 1;
    w.SpielerJeMannschaft = b.spieler;
    w.Satzpunkte = 1;
    w.Wurf1 = 50;
    w.Wurf2 = 50;
    w.WurfAbr2 = 3;
    w.Wurfzeit = 20;
    w.Spielkennung = static_cast<quint8>(0x10 + b.slot);
    for (int i = 1; i <= 20; ++i) {
        w.Spielerliste[i] = i;
        w.Spieler[i].Nummer = i;
        w.Spieler[i].Heimspieler = i <= 10;
        w.Spieler[i].Spielername.setText(QStringLiteral("Spieler %1").arg(i));
    }
    w.Mannschaftsliste[1] = 1;
    w.Mannschaftsliste[2] = 2;
    w.MannschaftAnzahl = 2;
}

void takt(TBahnUmgebung &u, int n)
{
    for (int i = 0; i < n; ++i) {
        u.SendenBisLeer();
        u.Timer->Timer3Go();
        u.Timer->Timer2Go();
        u.Timer->Timer9Go();
    }
    u.SendenBisLeer();
}

void BM_WurfVollerWeg(benchmark::State &state)
{
    ZustandZuruecksetzen();
    TBahnUmgebung u(0, 1);
    BahnEinst.BahnenAnzahl = 16;
    LiveSpieleRegistrieren();
    BahnWettkaempfe.Setzen(&LiveWettkaempfe());
    MannschaftsspielBahn.Setzen(&LiveMannschaftsspiel());
    EinzelwettbewerbBahn.Setzen(&LiveEinzelwettbewerb());
    for (const TBlock &b : Bloecke) {
        slotAnlegen(b);
        MannschaftsspielStarten(b.slot);
    }
    takt(u, 40);
    for (int n = 1; n <= 16; ++n)
        if (!Bahnen[n].Spielt)
            state.SkipWithError("nicht alle Bahnen spielen");
    int bahn = 0;
    const std::uint16_t bilder[] = {0x01FF, 0x0013, 0x0000, 0x0007, 0x00F0};
    int k = 0;
    for (auto _ : state) {
        bahn = bahn % 16 + 1;
        if (Bahnen[bahn].Wurfnummer >= 99) {
            state.PauseTiming();
            MannschaftWurfzahlUebernehmen(bahn, 0);
            u.SendenBisLeer();
            state.ResumeTiming();
        }
        u.Simulator->Wurf(bahn, bilder[k++ % 5]);
        u.Timer->Timer3Go();
        u.Timer->Timer2Go();
        u.SendenBisLeer();
    }
    // Throws standing in the team sums at the end (each lane's set is emptied every 99
    // throws): the frames reached the engine and were not discarded.
    int erfasst = 0;
    for (const TBlock &b : Bloecke)
        erfasst += WettkDaten(b.slot).Mannschaften[1].Wurf + WettkDaten(b.slot).Mannschaften[2].Wurf;
    state.counters["Bahnen"] = 16;
    state.counters["in_Summen"] = erfasst;
    LiveSpieleAbmelden();
    ZustandZuruecksetzen();
}
BENCHMARK(BM_WurfVollerWeg)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
