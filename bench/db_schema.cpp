// Creating both databases with all their tables, and reading 1,000, 10,000 and 100,000 addresses
// into a list model beside the floor under it: the same select through the Firebird client, read
// to the end with nothing kept.
#include "support/db/tempdatenbank.h"
#include "data/db/datenmodell.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <ibase.h>
#include <memory>
#include <vector>

// Creating and removing the temporary databases both fall inside the measured time, as the object
// lives for one pass of the loop.
static void BM_DatenbankenAnlegen(benchmark::State &state)
{
    for (auto _ : state) {
        TTempDatenbanken dbs(false);
        dbs.DateienAnlegen();
        dbs.TabellenAnlegen();
        benchmark::DoNotOptimize(dbs.Db().TabelleVorhanden(QStringLiteral("TRAININGSPROG")));
    }
}
// The count is fixed at 5, so the library does not look for a number of passes by itself.
BENCHMARK(BM_DatenbankenAnlegen)->Unit(benchmark::kMillisecond)->Iterations(5);

// The 47 tables alone, in files that exist already.
static void BM_TabellenAnlegen(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        // Held by pointer so that the clean-up can be placed in the paused part below instead of
        // at the end of the scope.
        auto dbs = std::make_unique<TTempDatenbanken>(false);
        dbs->DateienAnlegen();
        state.ResumeTiming();
        dbs->TabellenAnlegen();
        // Stops the clock before the files are removed; only TabellenAnlegen is measured.
        state.PauseTiming();
        dbs.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TabellenAnlegen)->Unit(benchmark::kMillisecond)->Iterations(5);

namespace {

// The select through the client API: attach, prepare, execute, fetch every row into the
// statement's buffers (text blobs read to their end), detach. Returns the rows read, -1 on error.
class TRohabruf {
public:
    // The parameter block is a version byte followed by entries of tag, length and value: the user
    // name is its tag, the byte 6 and "SYSDBA". The length has one byte, so a value can have at
    // most 255.
    TRohabruf(const QString &datei, const QString &sql) : m_sql(sql.toUtf8())
    {
        QByteArray dpb;
        dpb.append(static_cast<char>(isc_dpb_version1));
        for (const auto &[tag, wert] : {std::pair<char, QByteArray>{isc_dpb_user_name, "SYSDBA"},
                                        std::pair<char, QByteArray>{isc_dpb_lc_ctype, "UTF8"}}) {
            dpb.append(tag);
            dpb.append(static_cast<char>(wert.size()));
            dpb.append(wert);
        }
        const QByteArray pfad = datei.toUtf8();
        // A nonzero return means failure. The handle is then kept at 0, which makes Lesen return
        // -1 and the destructor skip the detach.
        if (isc_attach_database(m_status, static_cast<short>(pfad.size()), pfad.constData(), &m_db,
                                static_cast<short>(dpb.size()), dpb.constData()))
            m_db = 0;
    }
    ~TRohabruf()
    {
        if (m_db)
            isc_detach_database(m_status, &m_db);
    }

    // Each call opens its own transaction and statement, so it can be repeated on the one
    // attachment. The fetch loop ends alike at the last row and on an error; the caller notices a
    // short read by comparing the count.
    long long Lesen()
    {
        if (!m_db)
            return -1;
        isc_tr_handle tr = 0;
        if (isc_start_transaction(m_status, &tr, 1, &m_db, 0, nullptr))
            return -1;
        isc_stmt_handle st = 0;
        // Stays -1 until the execute has succeeded, which keeps a failure apart from a result
        // without rows.
        long long zeilen = -1;
        // First a descriptor with room for one column, just to learn the number: for 11 columns
        // the prepare sets sqld to 11 although sqln is 1.
        std::vector<char> da(XSQLDA_LENGTH(1));
        auto *aus = reinterpret_cast<XSQLDA *>(da.data());
        aus->version = SQLDA_VERSION1;
        aus->sqln = 1;
        if (!isc_dsql_allocate_statement(m_status, &m_db, &st) &&
            !isc_dsql_prepare(m_status, &tr, &st, 0, m_sql.constData(), SQL_DIALECT_V6, aus)) {
            const int n = aus->sqld;
            // Now sized for all columns. The storage may move, so the pointer is taken again, and
            // describe fills in the types and lengths the first descriptor had no room for.
            da.assign(XSQLDA_LENGTH(n), 0);
            aus = reinterpret_cast<XSQLDA *>(da.data());
            aus->version = SQLDA_VERSION1;
            aus->sqln = static_cast<short>(n);
            isc_dsql_describe(m_status, &st, SQL_DIALECT_V6, aus);
            std::vector<std::vector<char>> puffer(n);
            std::vector<short> nulls(n);
            for (int i = 0; i < n; ++i) {
                XSQLVAR &v = aus->sqlvar[i];
                // The lowest bit of sqltype only says that the column may be null; it is masked
                // out before types are compared.
                const int typ = v.sqltype & ~1;
                // A varying text carries a two-byte length in front: sqllen 80 gives 80 + 2 + 8 =
                // 90 bytes, the last 8 being spare room.
                puffer[i].resize(v.sqllen + (typ == SQL_VARYING ? 2 : 0) + 8);
                v.sqldata = puffer[i].data();
                // The client writes a negative value here for null. Neither vector is resized
                // later, so the addresses stay valid for every fetch.
                v.sqlind = &nulls[i];
            }
            if (!isc_dsql_execute(m_status, &tr, &st, SQL_DIALECT_V6, nullptr)) {
                zeilen = 0;
                char segment[4096];
                while (isc_dsql_fetch(m_status, &st, SQL_DIALECT_V6, aus) == 0) {
                    ++zeilen;
                    for (int i = 0; i < n; ++i) {
                        const XSQLVAR &v = aus->sqlvar[i];
                        // Other columns are already complete in their buffers, and a null blob has
                        // no content to open.
                        if ((v.sqltype & ~1) != SQL_BLOB || nulls[i] < 0)
                            continue;
                        isc_blob_handle b = 0;
                        // For a blob the row holds just its identifier; the text has to be fetched
                        // separately.
                        auto *id = reinterpret_cast<ISC_QUAD *>(v.sqldata);
                        if (isc_open_blob2(m_status, &m_db, &tr, &b, id, 0, nullptr))
                            continue;
                        unsigned short gelesen = 0;
                        // isc_segment means that the buffer was too small and the rest of the
                        // segment follows, so it counts as going on. A segment of 10000 bytes
                        // takes three calls: 4096, 4096 and 1808.
                        while (isc_get_segment(m_status, &b, &gelesen, sizeof segment, segment) == 0 ||
                               m_status[1] == isc_segment)
                            benchmark::DoNotOptimize(segment[0]);
                        isc_close_blob(m_status, &b);
                    }
                }
            }
            isc_dsql_free_statement(m_status, &st, DSQL_drop);
        }
        isc_commit_transaction(m_status, &tr);
        return zeilen;
    }

private:
    QByteArray m_sql;
    ISC_STATUS_ARRAY m_status{};
    isc_db_handle m_db = 0;
};

// Sorts its own copy, so the caller's list keeps its order. Nine values give index 4, the fifth;
// an even count gives the upper of the two middle ones, an empty list 0.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

// Fills the address table once per size, then times the model and the plain client read in turn on
// the same select.
static void BM_AdressenInModell(benchmark::State &state)
{
    const int anzahl = static_cast<int>(state.range(0));
    TTempDatenbanken dbs;
    TDatenbank &db = dbs.Db();
    db.TransClubdaten.Starten();
    QSqlQuery q(db.DBClubdaten.Db());
    q.prepare(QStringLiteral("INSERT INTO ADRESSEN (NUMMER, KURZNAME, ADRESSART, VORNAME, NAME, STRASSE, PLZ, ORT, "
                             "TEL, EMAIL, BEMERKUNG) VALUES (?, ?, 'Mitglied', ?, ?, 'Hauptstraße 12', '12345', "
                             "'Musterstadt', '01234 56789', 'post@example.org', 'Bemerkung')"));
    for (int i = 1; i <= anzahl; ++i) {
        // Padded to six digits, 1 becomes "000001", so sorting as text agrees with sorting by
        // number up to the largest size, 100000.
        q.bindValue(0, QString::number(i).rightJustified(6, QLatin1Char('0')));
        q.bindValue(1, QStringLiteral("Name%1 Vorname").arg(i));
        q.bindValue(2, QStringLiteral("Vorname"));
        q.bindValue(3, QStringLiteral("Name%1").arg(i));
        q.exec();
    }
    // Releases the prepared insert before its transaction is committed.
    q.clear();
    db.TransClubdaten.Commit();

    TDatenModell modell;
    TDatenmenge &a = db.DataSetAdresse();
    // Opened once outside the timing, so the very first read of the data is not counted.
    a.Oeffnen();
    // Attaches here, before the loop: the client time covers the transaction, the statement and
    // the fetches, but not the attach.
    TRohabruf roh(dbs.Ordner() + QStringLiteral("/Club001/Clubdaten.gdb"), a.Sql());
    std::vector<double> zeitenModell, zeitenRoh;
    QElapsedTimer uhr;
    for (auto _ : state) {
        uhr.start();
        a.Oeffnen();
        modell.DatenSetzen(&a);
        // Asks for a cell of the last row, index 999 for 1000 addresses, so the time includes
        // reaching the end of the data.
        benchmark::DoNotOptimize(modell.data(modell.index(anzahl - 1, 8)));
        const double m = static_cast<double>(uhr.nsecsElapsed()) / 1e6;
        if (modell.rowCount() != anzahl)
            state.SkipWithError("Zeilenzahl falsch");
        // paired: the floor right after, on the same warm cache
        uhr.start();
        const long long n = roh.Lesen();
        const double r = static_cast<double>(uhr.nsecsElapsed()) / 1e6;
        // Also catches the -1 of a failed read.
        if (n != anzahl) {
            state.SkipWithError("plain fetch failed");
            return;
        }
        // Takes seconds while m is in milliseconds: 5 ms is passed as 0.005. Only the model's time
        // becomes the benchmark's result; the client's appears as a counter.
        state.SetIterationTime(m / 1000);
        zeitenModell.push_back(m);
        zeitenRoh.push_back(r);
    }
    state.SetItemsProcessed(state.iterations() * anzahl);
    state.SetComplexityN(state.range(0));
    const double mm = median(zeitenModell), mr = median(zeitenRoh);
    state.counters["Modell_ms"] = mm;
    state.counters["Client_ms"] = mr;
    // How many times longer the model takes than the plain read: 30 ms against 10 ms gives 3. A
    // client median of 0 gives 0 instead of a division by zero.
    state.counters["Verhaeltnis"] = mr > 0 ? mm / mr : 0;
}
// Manual time makes the library use the value set in the loop, which leaves out the paired client
// read. Nine passes give the median a true middle value.
BENCHMARK(BM_AdressenInModell)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(9)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Complexity(benchmark::oN);

int main(int argc, char **argv)
{
    // Has to exist before the benchmarks run, since Qt loads its SQL drivers as plugins through
    // the application object.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
