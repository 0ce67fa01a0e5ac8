// Receive path of the lane bus: frames read from the adapter and dispatched per second, for a
// throw (read, dispatch, hand to the engine on Timer2) and for a status frame. The lane bus
// itself carries about 8,000 frames/s at 1 Mbit/s; the counter "xBus" is the ratio to that.
#include "foundation/bahnzustand.h"
#include "lanes/bus/bahnbotschaften.h"
#include "lanes/bus/bahnempfang.h"
#include "lanes/bus/timermodul.h"
#include "support/lanes/bahntest.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

constexpr double BusRahmenProSekunde = 8000.0;

// An engine that takes each throw and does nothing else.
class TZaehlSpiel : public TFakeSpiel {
public:
    long Wuerfe = 0;
    void WurfErfassen(int bahn) override
    {
        ++Wuerfe;
        BahnWurfmeldungQuittieren(bahn);
    }
};

void rahmenMessen(benchmark::State &state, const TBahnNachricht &rahmen, bool wurf)
{
    TBahnUmgebung u;
    TZaehlSpiel spiel;
    MannschaftsspielBahn.Setzen(&spiel);
    u.SlotBinden(3, 1, WettkArtMannschaft);
    Bahnen[3].Spielt = Bahnen[3].SatzLaeuft = true;
    TBahnNachricht r = rahmen;
    r.Kennung = 0x218;
    for (auto _ : state) {
        u.Adapter->Einspeisen(r);
        CanEmpfangen();
        if (wurf)
            u.Timer->Timer2Go();
    }
    if (wurf && spiel.Wuerfe != static_cast<long>(state.iterations()))
        state.SkipWithError("not every throw reached the engine");
    state.SetItemsProcessed(state.iterations());
    state.counters["xBus"] =
        benchmark::Counter(static_cast<double>(state.iterations()) / BusRahmenProSekunde, benchmark::Counter::kIsRate);
    MannschaftsspielBahn.Setzen(&u.Mannschaft);
}

void BM_WurfrahmenBisZurEngine(benchmark::State &state)
{
    rahmenMessen(state, Meldung::Wurf(0x07, 0x00, 0x00, 0x0123), true);
}
BENCHMARK(BM_WurfrahmenBisZurEngine);

void BM_StatusrahmenVerteilen(benchmark::State &state)
{
    rahmenMessen(state, Meldung::Status(0x09, 0x10, 0x04, 0x01), false);
}
BENCHMARK(BM_StatusrahmenVerteilen);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
