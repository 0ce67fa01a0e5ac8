// Saving and loading an individual competition as a .wkf file for 30, 100 and 300 starters (a
// slot holds at most 300) with 16 teams, every starter with four sets: saving is the lines of
// the slot written to the file, loading is the file read, checked completely and read into a
// fresh slot, with the results.
#include "engine/files/wettkampfdatei.h"
#include "engine/slot_hilfe.h"
#include "foundation/state.h"
#include "support/engine/einzelwettbewerb.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int Mannschaften = 16;

TWettkDef &wettkampf(int starter)
{
    ZustandZuruecksetzen();
    TWettkDef &w = WettkDaten(1);
    w.Art = TWettkArt::Einzelwettbewerb;
    EinzelwettbewerbFuellen(w, starter, Mannschaften);
    return w;
}

void BM_WettkampfSpeichern(benchmark::State &state)
{
    const int n = static_cast<int>(state.range(0));
    const TWettkDef &w = wettkampf(n);
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("wettkampf.wkf"));
    for (auto _ : state) {
        QString fehler;
        if (!wkf::ZeilenSchreiben(datei, wkf::EinzelwettbewerbZeilen(w), &fehler)) {
            state.SkipWithError("file not written");
            break;
        }
    }
    state.SetComplexityN(n);
    ZustandZuruecksetzen();
}
BENCHMARK(BM_WettkampfSpeichern)->Unit(benchmark::kMicrosecond)->Arg(30)->Arg(100)->Arg(300)->Complexity(benchmark::oN);

void BM_WettkampfLaden(benchmark::State &state)
{
    const int n = static_cast<int>(state.range(0));
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("wettkampf.wkf"));
    if (!wkf::ZeilenSchreiben(datei, wkf::EinzelwettbewerbZeilen(wettkampf(n)))) {
        state.SkipWithError("file not written");
        return;
    }
    ZustandZuruecksetzen();
    const wkf::TLadeoptionen mitErgebnissen{true, false};
    for (auto _ : state) {
        QStringList zeilen;
        if (!wkf::ZeilenLesen(datei, zeilen) || !wkf::EinzelwettbewerbPruefen(zeilen, mitErgebnissen, MaxStarter).isEmpty()) {
            state.SkipWithError("file not accepted");
            break;
        }
        auto w = LeererSlot();
        wkf::EinzelwettbewerbLesen(*w, zeilen, mitErgebnissen);
        if (w->StarterAnzahl != n || w->ListenSpieler(n)->Ergebnis1.Total == 0) {
            state.SkipWithError("starters not read");
            break;
        }
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_WettkampfLaden)->Unit(benchmark::kMicrosecond)->Arg(30)->Arg(100)->Arg(300)->Complexity(benchmark::oN);

} // namespace

BENCHMARK_MAIN();
