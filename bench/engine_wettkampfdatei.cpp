// Saving and loading an individual competition as a .wkf file for 30, 100 and 300 starters (a
// slot holds at most 300) with 16 teams, every starter with four sets: saving is the lines of
// the slot written to the file, loading is the file read, checked completely and read into a
// fresh slot, with the results.
#include "engine/files/wettkampfdatei.h"
#include "engine/slot_hilfe.h"
#include "foundation/delphitime.h"
#include "foundation/state.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int Mannschaften = 16;

// The values of a result as the file carries them: the texts, the numbers beside them.
void werteSetzen(TErgebniswerte &e, int volle, int abr, int fehler)
{
    e.Volle = static_cast<quint16>(volle);
    e.Abr = static_cast<quint16>(abr);
    e.Fehler = static_cast<quint16>(fehler);
    e.Total = static_cast<quint16>(volle + abr);
    e.Wurf = 25;
    e.VolleText.setText(QString::number(volle));
    e.AbrText.setText(QString::number(abr));
    e.FehlerText.setText(QString::number(fehler));
    e.TotalText.setText(QString::number(e.Total).rightJustified(4, QLatin1Char(' ')));
    e.WurfText.setText(QString::number(e.Wurf));
}

TWettkDef &wettkampf(int starter)
{
    ZustandZuruecksetzen();
    TWettkDef &w = WettkDaten(1);
    w.Art = TWettkArt::Einzelwettbewerb;
    w.Kurzname = QStringLiteral("Kreismeisterschaft");
    w.Spielart.setText(QStringLiteral("Einzel"));
    w.StarterAnzahl = starter;
    w.MannschaftAnzahl = Mannschaften;
    for (int j = 1; j <= Mannschaften; ++j) {
        w.Mannschaftsliste[j] = j;
        w.Mannschaften[j].Name = QStringLiteral("KSV Musterstadt %1").arg(j);
    }
    for (int i = 1; i <= starter; ++i) {
        w.Spielerliste[i] = i;
        TSpielerDef &s = w.Spieler[i];
        s.Vorname = QStringLiteral("Jürgen");
        s.Name = QStringLiteral("Mustermann %1").arg(i);
        s.MannschaftName = w.Mannschaften[1 + i % Mannschaften].Name;
        s.Startfolge[1] = static_cast<quint8>(1 + i % 4);
        s.Startbereit = 1;
        s.Startzeit = delphitime::fromTime(QTime(10, 0, 0));
        s.Fertig = 1;
        s.AktErgebnis = 1;
        int volle = 0, abr = 0;
        for (int satz = 1; satz <= 4; ++satz) {
            const int v = 70 + (i * 7 + satz) % 40, a = 30 + (i * 3 + satz) % 30;
            TSatzDef &t = s.Ergebnis1.Satz[satz];
            t.Bahn = static_cast<quint8>(satz);
            werteSetzen(t, v, a, satz % 2);
            volle += v;
            abr += a;
        }
        werteSetzen(s.Ergebnis1, volle, abr, 2);
    }
    w.ListeVerein = QStringList{QStringLiteral("KSV"), QStringLiteral("SKC")};
    return w;
}

void BM_WettkampfSpeichern(benchmark::State &state)
{
    const int n = static_cast<int>(state.range(0));
    const TWettkDef &w = wettkampf(n);
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("wettkampf.wkf"));
    for (auto _ : state) {
        QString fehler;
        if (!wkf::ZeilenSchreiben(datei, wkf::EinzelwettbewerbZeilen(w), &fehler)) {
            state.SkipWithError("file not written");
            break;
        }
    }
    state.SetComplexityN(n);
    ZustandZuruecksetzen();
}
BENCHMARK(BM_WettkampfSpeichern)->Unit(benchmark::kMicrosecond)->Arg(30)->Arg(100)->Arg(300)->Complexity(benchmark::oN);

void BM_WettkampfLaden(benchmark::State &state)
{
    const int n = static_cast<int>(state.range(0));
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("wettkampf.wkf"));
    if (!wkf::ZeilenSchreiben(datei, wkf::EinzelwettbewerbZeilen(wettkampf(n)))) {
        state.SkipWithError("file not written");
        return;
    }
    ZustandZuruecksetzen();
    const wkf::TLadeoptionen mitErgebnissen{true, false};
    for (auto _ : state) {
        QStringList zeilen;
        if (!wkf::ZeilenLesen(datei, zeilen) || !wkf::EinzelwettbewerbPruefen(zeilen, mitErgebnissen, MaxStarter).isEmpty()) {
            state.SkipWithError("file not accepted");
            break;
        }
        auto w = LeererSlot();
        wkf::EinzelwettbewerbLesen(*w, zeilen, mitErgebnissen);
        if (w->StarterAnzahl != n || w->ListenSpieler(n)->Ergebnis1.Total == 0) {
            state.SkipWithError("starters not read");
            break;
        }
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_WettkampfLaden)->Unit(benchmark::kMicrosecond)->Arg(30)->Arg(100)->Arg(300)->Complexity(benchmark::oN);

} // namespace

BENCHMARK_MAIN();
