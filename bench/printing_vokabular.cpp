// The whole export vocabulary of a team game filled into a workbook of four sheets: the
// template is unpacked, every placeholder replaced on the sheets that hold it, the workbook
// written anew. The template is written once by the system interpreter's openpyxl.
#include "foundation/records.h"
#include "foundation/state.h"
#include "printing/exportvokabeln.h"
#include "printing/vorlagenfuellen.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Resets the record before filling it, so the vocabulary is built from these values on a freshly
// reset competition. Teams and players are entered from index 1 on.
void mannschaftsspiel(TWettkDef &w)
{
    Zuruecksetzen(w);
    w.Art = TWettkArt::Mannschaftsspiel;
    w.SpielerJeMannschaft = 6;
    w.MannschaftAnzahl = 2;
    w.Mannschaftsliste[1] = 1;
    w.Mannschaftsliste[2] = 2;
    w.Mannschaften[1].Name = QStringLiteral("KSV Musterstadt");
    w.Mannschaften[2].Name = QStringLiteral("SG Beispielheim");
    for (int i = 1; i <= 20; ++i) {
        w.Spieler[i].Vorname = QStringLiteral("Vorname%1").arg(i);
        w.Spieler[i].Name = QStringLiteral("Name%1").arg(i);
        w.Spieler[i].Eingewechselt = 1;
        // Each player gets a different total, from 501 for player 1 to 520 for player 20.
        w.Spieler[i].Ergebnis1.TotalText.setText(QString::number(500 + i));
    }
}

// Every placeholder once, spread over four sheets; false when the workbook was not written.
bool vorlageSchreiben(const QString &datei, const QList<TPlatzhalterWert> &alle)
{
    QStringList namen;
    for (const TPlatzhalterWert &p : alle)
        namen << p.Platzhalter;
    QProcess p;
    // The script reads the names from standard input and deals them out in turn: name i goes to
    // sheet i % 4, row i // 4 + 1. Name 5, for example, lands on the second sheet in row 2.
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"), QStringLiteral("import openpyxl, sys\n"
                                                  "wb = openpyxl.Workbook()\n"
                                                  "blaetter = [wb.active] + [wb.create_sheet() for _ in range(3)]\n"
                                                  "for i, n in enumerate(sys.stdin.read().split('\\n')):\n"
                                                  "    blaetter[i % 4].cell(i // 4 + 1, 1, n)\n"
                                                  "wb.save(sys.argv[1])\n"),
             datei});
    p.write(namen.join(QLatin1Char('\n')).toUtf8());
    // The script reads until end of input, so without this close it would wait until the timeout
    // below.
    p.closeWriteChannel();
    // A missing interpreter, a run longer than 60 seconds and a script that ends with an error,
    // such as a failed import of openpyxl, all give false.
    return p.waitForFinished(60000) && p.exitCode() == 0;
}

void BM_VokabularInVierBlaetter(benchmark::State &state)
{
    // A reference, not a copy: the setup changes the shared competition record, which is why it is
    // reset after the last iteration.
    TWettkDef &w = WettkDaten(1);
    mannschaftsspiel(w);
    const QList<TPlatzhalterWert> alle = ExportVokabeln(w);
    QTemporaryDir ordner;
    const QString vorlage = ordner.filePath(QStringLiteral("vorlage.xlsx"));
    if (!vorlageSchreiben(vorlage, alle)) {
        state.SkipWithError("template not written (python3-openpyxl)");
        return;
    }
    const QString ziel = ordner.filePath(QStringLiteral("gefuellt.xlsx"));
    // Template and target stay the same in each round, so unpacking, replacing and writing are all
    // part of the measured time.
    for (auto _ : state)
        if (!VorlageFuellen(w, vorlage, ziel)) {
            state.SkipWithError("workbook not filled");
            return;
        }
    state.counters["Platzhalter"] = static_cast<double>(alle.size());
    Zuruecksetzen(w);
}
BENCHMARK(BM_VokabularInVierBlaetter)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

} // namespace

int main(int argc, char **argv)
{
    // Created before the benchmarks run, because they use QProcess.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
