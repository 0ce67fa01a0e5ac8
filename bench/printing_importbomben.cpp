// Peak memory of reading workbooks that unpack far beyond their size: each import runs in a
// child process of its own, whose peak resident memory is its counter.
#include "printing/datenimportlogik.h"
#include "support/importbomben.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void BM_Importbombe(benchmark::State &state, qint64 stilBytes, qint64 texte, qint64 zeichen)
{
    QTemporaryDir ordner;
    const QString datei = QDir(ordner.path()).filePath(QStringLiteral("bombe.xlsx"));
    if (!importbomben::mappeSchreiben(datei, stilBytes, texte, zeichen)) {
        state.SkipWithError("Arbeitsmappe nicht geschrieben");
        return;
    }
    for (auto _ : state) {
        const pid_t kind = fork();
        if (kind == 0) {
            TImportTabelle t;
            QString fehler;
            const bool gelesen = XlsxLesen(datei, t, fehler);
            _exit(gelesen ? 1 : 0);   // 0: refused, as it should be
        }
        int status = 0;
        rusage r{};
        wait4(kind, &status, 0, &r);
        state.counters["Spitze_MB"] = r.ru_maxrss / 1024.0;
        state.counters["Abgewiesen"] = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    state.counters["Datei_MB"] = QFileInfo(datei).size() / (1024.0 * 1024.0);
}

BENCHMARK_CAPTURE(BM_Importbombe, Stile_1GiB, 1LL << 30, 3, 10)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_CAPTURE(BM_Importbombe, Texte_20M, 1000, 20000000, 10)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK_CAPTURE(BM_Importbombe, Zelle_512MiB, 1000, 3, 512LL << 20)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

BENCHMARK_MAIN();
