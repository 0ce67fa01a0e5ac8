// A result list of 300, 3,000 and 10,000 starters printed with the shipped list form into a PDF
// file: the form is read once, the rows are given as the list's fields, measured is the layout
// and the writing of every page.
#include "platform/report/berichtdruck.h"
#include "platform/report/berichtprojekt.h"
#include "printing/berichtexport.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

TBerichtWerte starter(const TBerichtProjekt &p, int anzahl)
{
    TBerichtWerte w;
    const QStringList spalten = BerichtSpalten(p);
    for (int i = 1; i <= anzahl; ++i) {
        TBerichtFelder z;
        for (const QString &s : spalten) {
            const QString n = s.toLower();
            if (n.contains(QLatin1String("name")))
                z.insert(s, QStringLiteral("Starter%1 Mustermann").arg(i));
            else if (n.contains(QLatin1String("verein")) || n.contains(QLatin1String("club")) ||
                     n.contains(QLatin1String("mannschaft")))
                z.insert(s, QStringLiteral("KSV Musterstadt %1").arg(i % 40));
            else if (n.contains(QLatin1String("platz")))
                z.insert(s, QString::number(i));
            else
                z.insert(s, QString::number(400 + (i * 37) % 500));
        }
        w.Zeilen.append(z);
    }
    w.Variablen.insert(QStringLiteral("Club.Name1"), QStringLiteral("KSV Musterstadt"));
    w.Variablen.insert(QStringLiteral("Wettkampf.Wettkampf"), QStringLiteral("Vereinsmeisterschaft"));
    return w;
}

void BM_ErgebnislisteAlsPdf(benchmark::State &state)
{
    TBerichtProjekt p;
    QString fehler;
    if (!BerichtLaden(QDir(QStringLiteral(VARNIX_FORMULARE)).filePath(QStringLiteral("Ergebnisliste Summe.lst")), p, fehler)) {
        state.SkipWithError("form not read");
        return;
    }
    const TBerichtWerte w = starter(p, static_cast<int>(state.range(0)));
    QTemporaryDir ordner;
    const QString pdf = ordner.filePath(QStringLiteral("ergebnisliste.pdf"));
    int seiten = 0;
    // once untimed: the fonts are found and loaded at the first page
    BerichtExportieren(p, w, QStringLiteral("PDF"), pdf);
    for (auto _ : state) {
        const TBerichtExport e = BerichtExportieren(p, w, QStringLiteral("PDF"), pdf);
        if (!e.Fehler.isEmpty() || e.Seiten < 1) {
            state.SkipWithError("no PDF written");
            return;
        }
        seiten = e.Seiten;
    }
    state.SetComplexityN(state.range(0));
    state.counters["Seiten"] = seiten;
    state.counters["Seiten_je_s"] = benchmark::Counter(static_cast<double>(seiten) * static_cast<double>(state.iterations()),
                                                       benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ErgebnislisteAlsPdf)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5)
    ->Arg(300)
    ->Arg(3000)
    ->Arg(10000)
    ->Complexity(benchmark::oN);

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);   // fonts and the paint engine of the PDF writer
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
