// Start-up of the main program to a usable main window: the program runs offscreen with an
// empty global and club database and its settings file, and ends after the first paint of the
// main window. Measured is the whole process, from its start to its end, in pairs with a bare
// Qt Widgets program (a main window with a menu bar and a table, ended at its first paint):
// the counters give both medians and their ratio.
#include "support/db/tempdatenbank.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <vector>

namespace {

QString programm(const char *variable, const char *vorgabe)
{
    const QString wert = qEnvironmentVariable(variable);
    return wert.isEmpty() ? QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(vorgabe)) : wert;
}

// Milliseconds from the start of the process to its end; negative when it failed.
double laufzeit(const QString &pfad, const QProcessEnvironment &env)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer uhr;
    uhr.start();
    p.start(pfad, {});
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        p.kill();
        p.waitForFinished(1000);
        return -1;
    }
    return static_cast<double>(uhr.nsecsElapsed()) / 1e6;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void BM_StartBisZumErstenBild(benchmark::State &state)
{
    TTempDatenbanken dbs;   // empty Club.gdb and Club001/Clubdaten.gdb with every table
    const QString wurzel = dbs.ProgrammwurzelAnlegen();
    if (wurzel.isEmpty()) {
        state.SkipWithError("settings file not written");
        return;
    }

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("VARNIX_DATA_ROOT"), wurzel);
    env.insert(QStringLiteral("VARNIX_BEENDEN_NACH_ZEICHNEN"), QStringLiteral("1"));
    const QString varnix = programm("VARNIX_PROGRAMM", "../bin/Varnix");
    const QString leer = programm("VARNIX_LEERFENSTER", "bench_leerfenster");
    std::vector<double> zeitenVarnix, zeitenLeer;
    for (auto _ : state) {
        const double v = laufzeit(varnix, env);
        const double l = laufzeit(leer, env);
        if (v < 0 || l < 0) {
            state.SkipWithError(v < 0 ? "the program did not end after its first paint"
                                      : "the bare window program did not end after its first paint");
            return;
        }
        state.SetIterationTime(v / 1000);
        zeitenVarnix.push_back(v);
        zeitenLeer.push_back(l);
    }
    const double mv = median(zeitenVarnix), ml = median(zeitenLeer);
    state.counters["Varnix_ms"] = mv;
    state.counters["Leerfenster_ms"] = ml;
    state.counters["Verhaeltnis"] = ml > 0 ? mv / ml : 0;
}
BENCHMARK(BM_StartBisZumErstenBild)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(21);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
