// Translation lookups: every window passes its captions through TextUebersetzen when it is
// created, so a lookup must cost far less than a database query. Measured on a table of 3,000
// rows in memory: a lookup that hits, one that misses, and the first lookup of a language
// (which reads and indexes the rows).
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/uiumgebung.h"

#include <benchmark/benchmark.h>

namespace {

class TSpeicherQuelle : public TUebersetzungQuelle {
public:
    explicit TSpeicherQuelle(int n)
    {
        const char *gruppen[] = {"Allgemein", "Hinweis", "Laufzeit", "Tabelle", "Menue", "Main"};
        for (int i = 0; i < n; ++i)
            m_zeilen.append({QString::fromLatin1(gruppen[i % 6]), QStringLiteral("Text Nummer %1").arg(i),
                             QStringLiteral("Text number %1").arg(i), true});
    }
    bool TabelleVorhanden() override { return true; }
    QStringList Sprachen() override { return {QStringLiteral("English")}; }
    QList<TUebersetzungZeile> Zeilen(const QString &) override { return m_zeilen; }
    void Schreiben(const QString &, const TUebersetzungZeile &) override {}
    void Aendern(const QString &, const TUebersetzungZeile &, const TUebersetzungZeile &) override {}
    void Loeschen(const QString &, const QString &, const QString &) override {}
    void AlleLoeschen(const QString &) override {}
    void AktivAlleSetzen(const QString &, bool) override {}
    void InaktiveLoeschen(const QString &) override {}
    void SubstAlleGruppen(const QString &, const QString &, const QString &) override {}

private:
    QList<TUebersetzungZeile> m_zeilen;
};

struct Umgebung {
    TSpeicherQuelle quelle{3000};
    Umgebung()
    {
        UiUmgebung().International = true;
        UiUmgebung().Sprache = QStringLiteral("English");
        Uebersetzung().QuelleSetzen(&quelle);
    }
    ~Umgebung() { Uebersetzung().QuelleSetzen(nullptr); }
};

void Nachschlagen(benchmark::State &state, const char *gruppe, const char *text)
{
    Umgebung u;
    const QString g = QString::fromLatin1(gruppe), t = QString::fromLatin1(text);
    for (auto _ : state)
        benchmark::DoNotOptimize(TextUebersetzen(g, t));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_CAPTURE(Nachschlagen, Treffer, "Hinweis", "Text Nummer 1501");
BENCHMARK_CAPTURE(Nachschlagen, Fehlgriff, "Allgemein", "Kein solcher Text");
BENCHMARK_CAPTURE(Nachschlagen, GruppeMitPlatzhalter, "Hin%", "Text Nummer 1501");

void ErsterAufrufJeSprache(benchmark::State &state)
{
    Umgebung u;
    const QString gruppe = QStringLiteral("Hinweis"), text = QStringLiteral("Text Nummer 1501");
    for (auto _ : state) {
        Uebersetzung().CacheLeeren();
        benchmark::DoNotOptimize(TextUebersetzen(gruppe, text));
    }
}
BENCHMARK(ErsterAufrufJeSprache)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
