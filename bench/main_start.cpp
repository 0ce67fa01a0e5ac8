// Start-up of the main program to a usable main window: the program runs offscreen with an
// empty global and club database and its settings file, and ends after the first paint of the
// main window. Measured is the whole process, from its start to its end.
#include "support/db/tempdatenbank.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <benchmark/benchmark.h>

namespace {

QString programm()
{
    const QString vorgabe = qEnvironmentVariable("VARNIX_PROGRAMM");
    return vorgabe.isEmpty() ? QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("../bin/Varnix"))
                             : vorgabe;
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
    const QString pfad = programm();
    for (auto _ : state) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(pfad, {});
        if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            p.kill();
            state.SkipWithError("the program did not end after its first paint");
            return;
        }
    }
}
BENCHMARK(BM_StartBisZumErstenBild)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
