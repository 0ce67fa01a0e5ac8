// Cost of the rankings after one throw: 300 starters with 64 teams of a competition, the
// starters' places alone for 100, 1,000 and 10,000 starters (a slot holds 300; the larger lists
// are given to the same routine as records outside a slot), and a team game with its places,
// place points and set points. Must stay far below one lane poll interval (50 ms).
#include "engine/run/punkte.h"
#include "engine/scoring/rang.h"
#include "engine/slots/mannschaften.h"
#include "foundation/state.h"

#include <benchmark/benchmark.h>
#include <random>

namespace {

// The three values are drawn in a fixed order from the caller's generator, so a fixed seed repeats
// the same list on each run of one build. The ranges keep Abr (at most 250) below Total (at least
// 300).
void ergebnisWuerfeln(std::mt19937 &zufall, TErgebnisDef &e)
{
    std::uniform_int_distribution<int> holz(300, 650), abr(80, 250), fehler(0, 25);
    e.Total = static_cast<quint16>(holz(zufall));
    e.Abr = static_cast<quint16>(abr(zufall));
    e.Fehler = static_cast<quint16>(fehler(zufall));
}

// Fills slot 1 of the global state and returns a reference into it, not a copy. What the caller
// changes stays there until the next ZustandZuruecksetzen.
TWettkDef &wettkampfMit300Startern()
{
    ZustandZuruecksetzen();
    TWettkDef &w = WettkDaten(1);
    w.Art = TWettkArt::Einzelwettbewerb;
    w.StarterAnzahl = MaxStarter;
    w.MannschaftAnzahl = MaxMannschaften;
    w.MannschaftSpieler = 4;
    std::mt19937 zufall(42);
    for (int j = 1; j <= MaxMannschaften; ++j) {
        w.Mannschaftsliste[j] = j;
        w.Mannschaften[j].Name = QStringLiteral("Mannschaft %1").arg(j);
    }
    for (int i = 1; i <= MaxStarter; ++i) {
        w.Spielerliste[i] = i;
        TSpielerDef &s = w.Spieler[i];
        s.Fertig = 1;
        s.Wertung = 1;
        // Deals the starters out in turn: starter 64 goes to team 64, starter 65 to team 1 again.
        // With 300 starters and 64 teams, teams 1 to 44 get five starters and the others four, so
        // each team reaches MannschaftSpieler.
        s.Mannschaft = (i - 1) % MaxMannschaften + 1;
        s.Gruppe = i % 3 ? QStringLiteral("Herren") : QStringLiteral("Damen");
        ergebnisWuerfeln(zufall, s.Ergebnis1);
    }
    return w;
}

void BM_Wettkampf300Starter64Mannschaften(benchmark::State &state)
{
    TWettkDef &w = wettkampfMit300Startern();
    int wurf = 0;
    for (auto _ : state) {
        // One throw of one starter changes his result; then everything is ranked again.
        TSpielerDef &s = w.Spieler[wurf % MaxStarter + 1];
        // wurf goes through the starters in turn, from 1 to MaxStarter and back to 1, so the
        // changed result is a different one each time. The cast keeps the sum in 16 bits, where it
        // wraps round past 65535.
        s.Ergebnis1.Total = static_cast<quint16>(s.Ergebnis1.Total + 9);
        ++wurf;
        WettkampfRangBerechnen(w, 1, w.StarterAnzahl, AlleSpieler);
        MannschaftssummenBerechnen(w);
        MannschaftsrangBerechnen(w);
        // Reading a place through DoNotOptimize keeps the compiler from treating the ranking's
        // result as unused.
        benchmark::DoNotOptimize(w.Spieler[1].Ergebnis1.Platz);
    }
    ZustandZuruecksetzen();
}
BENCHMARK(BM_Wettkampf300Starter64Mannschaften)->Unit(benchmark::kMicrosecond);

// n starters in start order, the first tenth still without a result, ranked all together.
void BM_StarterplaetzeNachWurf(benchmark::State &state)
{
    const int n = static_cast<int>(state.range(0));
    // The vector gets its full size here and must not grow later: liste holds pointers to its
    // elements, which a reallocation would leave dangling.
    std::vector<TSpielerDef> spieler(static_cast<std::size_t>(n));
    std::vector<TSpielerDef *> liste;
    std::mt19937 zufall(42);
    for (int i = 0; i < n; ++i) {
        TSpielerDef &s = spieler[static_cast<std::size_t>(i)];
        s.Wertung = 1;
        s.Gruppe = i % 3 ? QStringLiteral("Herren") : QStringLiteral("Damen");
        // For n = 100, indices 0 to 9 stay unfinished with an untouched Ergebnis1, and 10 to 99
        // get a drawn result.
        s.Fertig = i >= n / 10;
        if (s.Fertig)
            ergebnisWuerfeln(zufall, s.Ergebnis1);
        liste.push_back(&s);
    }
    int wurf = 0;
    for (auto _ : state) {
        // Picks finished starters only: for n = 100 the index is 10 + wurf % 90, so it runs from
        // 10 to 99 and starts again at 10.
        TSpielerDef &s = spieler[static_cast<std::size_t>(n / 10 + wurf % (n - n / 10))];
        s.Ergebnis1.Total = static_cast<quint16>(s.Ergebnis1.Total + 9);
        ++wurf;
        StarterPlaetzeBerechnen(liste, AlleSpieler);
        benchmark::DoNotOptimize(spieler.front().Platz);
    }
    state.SetComplexityN(n);
}
// The three sizes are the points through which the library fits the n log n curve, using the n
// given to SetComplexityN.
BENCHMARK(BM_StarterplaetzeNachWurf)
    ->Unit(benchmark::kMicrosecond)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Complexity(benchmark::oNLogN);

void BM_MannschaftsspielNachWurf(benchmark::State &state)
{
    // Slot 1 also serves the competition benchmark, so the game starts from a reset state
    // whichever ran before.
    ZustandZuruecksetzen();
    TWettkDef &w = WettkDaten(1);
    w.Art = TWettkArt::Mannschaftsspiel;
    w.Satzpunkte = 1;
    w.SpielerJeMannschaft = 6;
    w.SaetzeProWechsel = 4;
    w.MannschaftAnzahl = 2;
    w.Mannschaftsliste[1] = 1;
    w.Mannschaftsliste[2] = 2;
    for (int k = 1; k <= 20; ++k) {
        w.Spielerliste[k] = k;
        TSpielerDef &s = w.Spieler[k];
        s.Wertung = 1;
        s.Eingewechselt = 1;
        // Totals run from 407 to 540 in steps of 7, so no two players start level.
        s.Ergebnis1.Total = static_cast<quint16>(400 + 7 * k);
        for (int satz = 1; satz <= 4; ++satz) {
            s.Ergebnis1.Satz[satz].Total = static_cast<quint16>(100 + k + satz);
            s.Ergebnis1.Satz[satz].Bahn = 1;
        }
    }
    for (int i = 1; i <= 10; ++i) {
        // Players 1 to 10 belong to team 1, players 11 to 20 to team 2.
        w.Mannschaften[1].Mitglieder[i] = i;
        w.Mannschaften[2].Mitglieder[i] = 10 + i;
    }
    int wurf = 0;
    for (auto _ : state) {
        TSpielerDef &s = w.Spieler[wurf % 12 + 1];
        s.Ergebnis1.Total = static_cast<quint16>(s.Ergebnis1.Total + 5);
        ++wurf;
        MannschaftsspielRangBerechnen(w);
        MannschaftsdifferenzBerechnen(w);
        PlatzpunkteBerechnen(w);
        SatzpunkteBerechnen(w);
        TabellenpunkteBerechnen(w);
        benchmark::DoNotOptimize(w.Mannschaften[1].TaP);
    }
    ZustandZuruecksetzen();
}
BENCHMARK(BM_MannschaftsspielNachWurf)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
