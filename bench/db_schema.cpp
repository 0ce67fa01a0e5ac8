// Creating both databases with all their tables, and reading 10,000 addresses into a list model.
#include "support/db/tempdatenbank.h"
#include "data/db/datenmodell.h"

#include <QCoreApplication>
#include <QSqlQuery>
#include <benchmark/benchmark.h>
#include <memory>

static void BM_DatenbankenAnlegen(benchmark::State &state)
{
    for (auto _ : state) {
        TTempDatenbanken dbs(false);
        dbs.DateienAnlegen();
        dbs.TabellenAnlegen();
        benchmark::DoNotOptimize(dbs.Db().TabelleVorhanden(QStringLiteral("TRAININGSPROG")));
    }
}
BENCHMARK(BM_DatenbankenAnlegen)->Unit(benchmark::kMillisecond)->Iterations(5);

// The 47 tables alone, in files that exist already.
static void BM_TabellenAnlegen(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto dbs = std::make_unique<TTempDatenbanken>(false);
        dbs->DateienAnlegen();
        state.ResumeTiming();
        dbs->TabellenAnlegen();
        state.PauseTiming();
        dbs.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TabellenAnlegen)->Unit(benchmark::kMillisecond)->Iterations(5);

static void BM_AdressenInModell(benchmark::State &state)
{
    TTempDatenbanken dbs;
    TDatenbank &db = dbs.Db();
    db.TransClubdaten.Starten();
    QSqlQuery q(db.DBClubdaten.Db());
    q.prepare(QStringLiteral("INSERT INTO ADRESSEN (NUMMER, KURZNAME, ADRESSART, VORNAME, NAME, STRASSE, PLZ, ORT, "
                             "TEL, EMAIL, BEMERKUNG) VALUES (?, ?, 'Mitglied', ?, ?, 'Hauptstraße 12', '12345', "
                             "'Musterstadt', '01234 56789', 'post@example.org', 'Bemerkung')"));
    for (int i = 1; i <= 10000; ++i) {
        q.bindValue(0, QString::number(i).rightJustified(5, QLatin1Char('0')));
        q.bindValue(1, QStringLiteral("Name%1 Vorname").arg(i));
        q.bindValue(2, QStringLiteral("Vorname"));
        q.bindValue(3, QStringLiteral("Name%1").arg(i));
        q.exec();
    }
    q.clear();
    db.TransClubdaten.Commit();

    TDatenModell modell;
    for (auto _ : state) {
        TDatenmenge &a = db.DataSetAdresse();
        a.Oeffnen();
        modell.DatenSetzen(&a);
        benchmark::DoNotOptimize(modell.data(modell.index(9999, 8)));
        if (modell.rowCount() != 10000)
            state.SkipWithError("Zeilenzahl falsch");
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_AdressenInModell)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
