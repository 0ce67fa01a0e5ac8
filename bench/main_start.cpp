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
    const QString wurzel = dbs.Ordner() + QStringLiteral("/daten");
    QDir().mkpath(wurzel + QStringLiteral("/Varnix"));
    QFile inf(wurzel + QStringLiteral("/Varnix/Varnix.inf"));
    if (!inf.open(QIODevice::WriteOnly)) {
        state.SkipWithError("settings file not written");
        return;
    }
    inf.write(QStringLiteral("[Server]\r\nProtokoll=Local\r\nDatenbankpfad=%1\r\n[Club]\r\nClub=001\r\n")
                  .arg(dbs.Ordner())
                  .toUtf8());
    inf.close();
    dbs.Db().DBClub.Trennen();
    dbs.Db().DBClubdaten.Trennen();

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
