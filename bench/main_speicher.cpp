// Peak resident memory of the main program with six open slots: the benchmark starts this
// program again as the main program (its own process, offscreen, fresh databases); once the
// main window is up, three team games and three competitions are loaded from .wkf files through
// "Laden" of the main menu, the windows are given time to paint, and the process reports its
// peak resident set (VmHWM) before it ends.
#include "support/db/tempdatenbank.h"
#include "app/main/hauptfenster.h"
#include "app/main/programmablauf.h"
#include "app/main/wettkampfbefehle.h"
#include "engine/windows/wettkampfdateidialoge.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>

namespace {

QStringList g_dateien;   // the six files, in the program process

// Every question gets its default answer; texts go to the error channel.
class TStandardantworten : public DialogBackend {
public:
    int zeigen(const DialogAnfrage &a, QString &) override
    {
        std::fprintf(stderr, "Dialog: %s %s\n", qPrintable(a.zeile1), qPrintable(a.zeile2));
        return DialogStandardErgebnis(a.art);
    }
};

long spitzeKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QRegularExpression hwm(QStringLiteral("^VmHWM:\\s+(\\d+)\\s+kB"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = hwm.match(QString::fromLatin1(f.readAll()));
    return m.hasMatch() ? m.captured(1).toLong() : -1;
}

void sechsSlotsLaden()
{
    static TStandardantworten antworten;
    DialogBackendSetzen(&antworten);
    // the presets a new team game needs, as the set-up wizard leaves them (read at the login,
    // which the driver does not wait for)
    VorwWurf = QStringLiteral("120 Wurf");
    VorwProbe = QStringLiteral("5 min.");
    WettkampfDateiDialoge().LadenBestaetigen = [](THinweisLaden &h) {
        h.CBErgebnisse->setChecked(true);
        return true;
    };
    for (const QString &datei : g_dateien) {
        WettkampfDateiWaehlen = [datei](const QString &) { return datei; };
        Main->Ausfuehren(QStringLiteral("MLaden"));
        QCoreApplication::processEvents();
    }
    QElapsedTimer uhr;
    uhr.start();
    while (uhr.elapsed() < 1500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    std::printf("Spitze_kB=%ld Spiele=%d Wettkaempfe=%d\n", spitzeKb(), static_cast<int>(AnzahlSpiele),
                static_cast<int>(AnzahlWettkaempfe));
    std::fflush(stdout);
    QCoreApplication::exit(0);
}

// Runs in the program process when its application object is built: waits for the main window.
void treiberAnmelden()
{
    auto *warten = new QTimer(qApp);
    warten->setInterval(50);
    QObject::connect(warten, &QTimer::timeout, qApp, [warten] {
        if (!Main || !Main->isVisible())
            return;
        warten->stop();
        sechsSlotsLaden();
    });
    warten->start();
}

void BM_SpeicherMitSechsSlots(benchmark::State &state)
{
    const QString quelle = QStringLiteral(VARNIX_QUELLE);
    const QString spiel = quelle + QStringLiteral("/tests/wkf/daten/spiel.wkf");
    const QString wettkampf = quelle + QStringLiteral("/tests/fuzz/korpus/wkf/wettkampf.wkf");
    for (auto _ : state) {
        TTempDatenbanken dbs;
        const QString wurzel = dbs.ProgrammwurzelAnlegen();
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("VARNIX_DATA_ROOT"), wurzel);
        env.insert(QStringLiteral("TMPDIR"), dbs.Ordner());   // its own single-instance name
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--programm"), spiel, wettkampf, spiel, wettkampf, spiel, wettkampf});
        if (!p.waitForFinished(120000) || p.exitCode() != 0) {
            p.kill();
            state.SkipWithError("the program did not end");
            return;
        }
        const QString aus = QString::fromLatin1(p.readAllStandardOutput());
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("Spitze_kB=(\\d+) Spiele=(\\d+) Wettkaempfe=(\\d+)")).match(aus);
        if (!m.hasMatch() || m.captured(2).toInt() != 3 || m.captured(3).toInt() != 3) {
            state.SkipWithError(("six slots not loaded: " + aus.toStdString()).c_str());
            return;
        }
        state.counters["Spitze_MB"] = m.captured(1).toDouble() / 1024;
    }
}
BENCHMARK(BM_SpeicherMitSechsSlots)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--programm") == 0) {
        for (int i = 2; i < argc; ++i)
            g_dateien << QString::fromLocal8Bit(argv[i]);
        qAddPreRoutine(treiberAnmelden);
        char *programm[] = {argv[0], nullptr};
        return VarnixAusfuehren(1, programm);
    }
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
