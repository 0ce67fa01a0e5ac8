#pragma once
// One fuzz target per file of tests/fuzz: FUZZ_ZIEL(name) { ... } takes one input (`daten`,
// `groesse`) and returns 0. Built with VARNIX_FUZZ (clang, scripts/fuzz) it is the libFuzzer
// entry of the program fuzz_<name>; in the normal build it is registered, and the program
// tests_fuzz_<name> replays its seed corpus (korpus/<name>/) and its regression inputs
// (regression/<name>/) as ordinary tests. A broken invariant is reported with FUZZ_PRUEFEN,
// which aborts, so that libFuzzer keeps the input and the replay test fails.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using TFuzzFunktion = int (*)(const std::uint8_t *daten, std::size_t groesse);
// Writes the target's seed inputs into the folder (KORPUS_SCHREIBEN=1 tests_fuzz_<name>
// regenerates korpus/<name>/ from the test fixtures).
using TSaatFunktion = void (*)(const QString &ordner);

bool FuzzZielEintragen(TFuzzFunktion ziel);
bool FuzzSaatEintragen(TSaatFunktion saat);

#define FUZZ_VERBINDEN2(a, b) a##b
#define FUZZ_VERBINDEN(a, b) FUZZ_VERBINDEN2(a, b)

#ifdef VARNIX_LIBFUZZER
#define FUZZ_ZIEL(name) extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *daten, std::size_t groesse)
#else
#define FUZZ_ZIEL(name)                                                                              \
    static int FUZZ_VERBINDEN(fuzzZiel_, name)(const std::uint8_t *, std::size_t);                  \
    [[maybe_unused]] static const bool FUZZ_VERBINDEN(fuzzZielEingetragen_, name) =                  \
        FuzzZielEintragen(FUZZ_VERBINDEN(fuzzZiel_, name));                                          \
    static int FUZZ_VERBINDEN(fuzzZiel_, name)(const std::uint8_t *daten, std::size_t groesse)
#endif

// The seed writer of a target (both builds compile it; only the replay program runs it).
#define FUZZ_SAAT(name)                                                                              \
    static void FUZZ_VERBINDEN(fuzzSaat_, name)(const QString &);                                    \
    [[maybe_unused]] static const bool FUZZ_VERBINDEN(fuzzSaatEingetragen_, name) =                  \
        FuzzSaatEintragen(FUZZ_VERBINDEN(fuzzSaat_, name));                                          \
    static void FUZZ_VERBINDEN(fuzzSaat_, name)(const QString &ordner)

#define FUZZ_PRUEFEN(bedingung)                                                                      \
    do {                                                                                             \
        if (!(bedingung)) {                                                                          \
            std::fprintf(stderr, "%s:%d: Bedingung verletzt: %s\n", __FILE__, __LINE__, #bedingung);    \
            std::abort();                                                                            \
        }                                                                                            \
    } while (false)

// Helpers of the targets: a seed file, a scratch folder for the run.
void SaatSchreiben(const QString &ordner, const QString &name, const QByteArray &inhalt);
QString FuzzOrdner();
