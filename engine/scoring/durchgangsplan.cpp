/*
 * Plans which starter plays on which lane in which round, and checks that plan.
 * DurchgangsbelegungBerechnen numbers the ready starters, derives each one's first round and
 * enters the lanes of his Startfolge in the lane by round table. The check functions only read
 * that table and Durchgaenge, so the plan has to be calculated first and again after each change
 * of starters or lanes.
 */
#include "engine/scoring/durchgangsplan.h"

#include "engine/scoring/startfolge.h"
#include "data/settings/einstellungen.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
// Both ends count: lanes 3 to 8 give 6. A reversed range gives a value below 1, which the caller
// rejects.
int bahnanzahl(const TWettkDef &w) { return static_cast<int>(w.LetzteBahnPlan) - static_cast<int>(w.ErsteBahnPlan) + 1; }
bool blockArt(const TWettkDef &w) { return w.Startart == StartartZirkulaer4 || w.Startart == StartartReihe; }
} // namespace

// The start time is a day count, so the minutes are divided by the 1440 of a day: 90 minutes add
// 0.0625.
double StartzeitBerechnen(const TWettkDef &w, int d)
{
    TStartzeitVorgaben v;
    v.wurfzeit = w.Wurfzeit;
    v.saetze = w.SaetzeProWechsel;
    v.probeWuerfe = w.ProbeWert1;
    v.probeMinuten = w.ProbeWert2;
    v.pause = w.Wechselpause;
    const int minuten = StartminutenBerechnen(v, d);
    return w.Startzeit + minuten / 1440.0;
}

void DurchgangsbelegungBerechnen(TWettkDef &w, int erster, int letzter)
{
    if (w.LetzteBahnPlan == 0)
        return;
    const int c = bahnanzahl(w);
    if (c < 1)
        return;   // an empty lane range plans nothing
    // In 64 bits: the sets per change come from a file or a stored list.
    const qint64 s = w.SaetzeProWechsel;
    // Whole blocks only: 10 lanes make 2 blocks, fewer than 4 lanes make none.
    const int bloecke = c / 4;
    const int starter = std::max(w.StarterAnzahl, 0);
    auto int32 = [](qint64 v) {
        return static_cast<qint32>(std::clamp<qint64>(v, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
    };

    // Without a block the divisions by bloecke would be divisions by zero, so this case comes
    // first.
    if (blockArt(w) && bloecke == 0)
        w.Durchgaenge = 0;
    else if (w.Startart == StartartZirkulaer4)
        w.Durchgaenge = (starter - 1) / bloecke + 4;
    else
        w.Durchgaenge = int32((starter / c) * s + ((starter % c) != 0 ? s : 0));

    // A SpielerMax of 0 or less counts as 100 rounds. The cells have to be emptied before
    // planning, since a 0 is what marks a free cell further down.
    const int runden = std::clamp(SpielerMax > 0 ? SpielerMax : 100, 1, MaxDurchgaenge);
    for (int b = std::max<int>(w.ErsteBahnPlan, 1); b <= std::min<int>(w.LetzteBahnPlan, MaxBahnen); ++b)
        for (int d = 1; d <= runden; ++d)
            w.Bahnbelegung[b][d] = 0;
    if (blockArt(w) && bloecke == 0)
        return;   // kinds by blocks of four need four lanes

    erster = std::max(erster, 1);
    letzter = std::min(letzter, MaxStarter);
    // Counts the ready starters met so far. One who is not ready gets no number of his own and is
    // calculated with that of the starter before him.
    int m = 0;
    for (int l = erster; l <= letzter; ++l) {
        const int index = w.Spielerliste[l];
        if (index < 1 || index > MaxStarter)
            continue;
        TSpielerDef &sp = w.Spieler[index];
        if (sp.Startbereit)
            ++m;
        // Outside StartartReihe the starters go in groups of c lanes, each group s rounds after
        // the last. With 8 lanes and 4 sets per change, starter 10 gives 10 - 1 - 1 * 4 = 5, the
        // first round of the second group.
        const int d = w.Startart == StartartReihe ? (m - 1) / bloecke + 1
                                                  : int32(m - ((m - 1) % c) - qint64((m - 1) / c) * (c - s));
        if (m == w.StarterVon)
            w.StartDurchgang = d;
        // A start time marked as changed is kept, and a starter without a first lane gets none.
        if (sp.Startfolge[1] != 0 && !sp.StartzeitGeaendert)
            sp.Startzeit = StartzeitBerechnen(w, d);
        for (int k = 1; k <= 4; ++k) {
            const int bahn = sp.Startfolge[k];
            // The four lanes of the Startfolge are played in consecutive rounds: beginning in
            // round 5, the third lane falls in round 7.
            const int runde = d + k - 1;
            if (bahn < 1 || bahn > MaxBahnen || runde < 1 || runde > MaxDurchgaenge)
                continue;
            qint32 &zelle = w.Bahnbelegung[bahn][runde];
            // The first starter leaves his list position; a second turns the cell into -1, and it
            // stays -1 for any further one. DurchgangsbelegungFehler looks for this mark.
            zelle = zelle == 0 ? l : -1;
        }
    }
}

// Looks for starters without a lane first, since they leave no trace in the table, and then for
// cells marked -1.
QString DurchgangsbelegungFehler(const TWettkDef &w, int erster, int letzter)
{
    erster = std::max(erster, 1);
    letzter = std::min(letzter, MaxStarter);
    for (int l = erster; l <= letzter; ++l) {
        const int index = w.Spielerliste[l];
        if (index < 1 || index > MaxStarter)
            continue;
        const TSpielerDef &sp = w.Spieler[index];
        if (!sp.Startbereit)
            continue;
        bool bahn = false;
        for (int k = 1; k <= 4; ++k)
            bahn = bahn || sp.Startfolge[k] != 0;
        if (!bahn) {
            const QString name = sp.Spielername.text().trimmed();
            return QStringLiteral("Startnummer %1 (%2) hat keine Bahn in der Startfolge.")
                .arg(l)
                .arg(name.isEmpty() ? sp.Name : name);
        }
    }
    // Durchgaenge can exceed the table, so it is limited before it serves as an index.
    const int runden = std::clamp(w.Durchgaenge, 0, MaxDurchgaenge);
    for (int b = std::max<int>(w.ErsteBahnPlan, 1); b <= std::min<int>(w.LetzteBahnPlan, MaxBahnen); ++b)
        for (int d = 1; d <= runden; ++d)
            if (w.Bahnbelegung[b][d] == -1)
                return QStringLiteral("Bahn %1 ist im Durchgang %2 mehrfach belegt.").arg(b).arg(d);
    return {};
}

// The ready check has to come before the plan check: that one skips starters who are not ready and
// would find nothing wrong with a list of them.
QString BahnbelegungHinweis(const TWettkDef &w, int erster, int letzter)
{
    if (w.ErsteBahnPlan < 1 || w.LetzteBahnPlan < w.ErsteBahnPlan)
        return QStringLiteral("Keine Bahnen gewählt.");
    bool bereit = false;
    for (int l = std::max(erster, 1); l <= std::min(letzter, MaxStarter) && !bereit; ++l) {
        const int index = w.Spielerliste[l];
        bereit = index >= 1 && index <= MaxStarter && w.Spieler[index].Startbereit;
    }
    if (!bereit)
        return QStringLiteral("Kein Spieler ist startbereit.");
    return DurchgangsbelegungFehler(w, erster, letzter);
}

bool DurchgangsbelegungPruefen(const TWettkDef &w, int erster, int letzter)
{
    return DurchgangsbelegungFehler(w, erster, letzter).isEmpty();
}
