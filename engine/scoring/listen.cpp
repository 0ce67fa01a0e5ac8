/*
 * Builds the print lists of starters and teams. Both functions collect the record indexes of one
 * group from the slot's list, sort them by a key taken from the records, and write them to the
 * slot's ranking list. The records themselves do not move. Places serve as keys for the result
 * orders: those of starters must have been calculated beforehand, those of teams are calculated
 * here.
 */
#include "engine/scoring/listen.h"

#include "engine/scoring/rang.h"
#include "engine/scoring/sortierung.h"
#include "foundation/cp1252.h"
#include "data/db/wartecursor.h"

#include <QByteArray>

namespace {
std::size_t u(int i) { return static_cast<std::size_t>(i); }

// Texts compare by their Windows-1252 bytes, case-sensitive.
template <typename Holen>
void nachText(std::vector<int> &index, int n, Holen text)
{
    // The keys are encoded once before sorting instead of at each comparison. Entry 0 is unused,
    // so key and index share the positions 1 to n.
    std::vector<QByteArray> key(u(n + 1));
    for (int p = 1; p <= n; ++p)
        key[u(p)] = cp1252::encode(text(index[u(p)]));
    // Bytes are compared unsigned. As signed char, letters above 127 would be negative and come
    // before "A"; this way "Ä" (196) follows "Z" (90).
    Schnellsortieren(key, index, 1, n, [](const QByteArray &a, const QByteArray &b) {
        return std::lexicographical_compare(reinterpret_cast<const unsigned char *>(a.constData()),
                                            reinterpret_cast<const unsigned char *>(a.constData()) + a.size(),
                                            reinterpret_cast<const unsigned char *>(b.constData()),
                                            reinterpret_cast<const unsigned char *>(b.constData()) + b.size());
    });
}

// Smallest number first, which suits start numbers and places alike. The 64-bit key takes each of
// the number fields used.
template <typename Holen>
void nachZahl(std::vector<int> &index, int n, Holen zahl)
{
    std::vector<std::int64_t> key(u(n + 1), 0);
    for (int p = 1; p <= n; ++p)
        key[u(p)] = zahl(index[u(p)]);
    AufsteigendSortieren(key, index, 1, n);
}
} // namespace

// An order that is none of the known names leaves the starters in list order and still fills the
// ranking list.
int StarterlisteSortieren(TWettkDef &w, const QString &ordnung, const QString &gruppe, int erster, int letzter)
{
    TWarteCursor cursor;
    erster = std::max(erster, 1);
    letzter = std::min(letzter, MaxStarter);
    // Starts with a dummy at 0, so the count further down is the size less 1.
    std::vector<int> index(1, 0);
    for (int l = erster; l <= letzter; ++l) {
        const int i = w.Spielerliste[l];
        // Empty or invalid list positions are skipped and leave no gap in the result.
        if (i < 1 || i > MaxStarter)
            continue;
        if (gruppe == AlleSpieler || w.Spieler[i].Gruppe == gruppe)
            index.push_back(i);
    }
    const int n = static_cast<int>(index.size()) - 1;
    if (n == 0)
        return 0;
    auto sp = [&](int i) -> const TSpielerDef & { return w.Spieler[i]; };
    if (ordnung == QStringLiteral("Startnummer"))
        nachZahl(index, n, [&](int i) { return static_cast<std::int64_t>(sp(i).Startnr); });
    else if (ordnung == QStringLiteral("Name"))
        nachText(index, n, [&](int i) { return sp(i).Name; });
    else if (ordnung == QStringLiteral("Mannschaft"))
        nachText(index, n, [&](int i) { return sp(i).MannschaftName; });
    else if (ordnung == QStringLiteral("Ergebnisliste Vorstart"))
        nachZahl(index, n, [&](int i) { return static_cast<std::int64_t>(sp(i).Ergebnis1.Platz); });
    else if (ordnung == QStringLiteral("Ergebnisliste Endstart"))
        nachZahl(index, n, [&](int i) { return static_cast<std::int64_t>(sp(i).Ergebnis2.Platz); });
    else if (ordnung == QStringLiteral("Ergebnisliste Summe"))
        nachZahl(index, n, [&](int i) { return static_cast<std::int64_t>(sp(i).Platz); });
    // Emptied as a whole, so no entries of a longer earlier list remain behind position n.
    w.Rangliste.fill(0);
    for (int p = 1; p <= n; ++p)
        w.Rangliste[p] = index[u(p)];
    return n;
}

// Works like StarterlisteSortieren, with the same rule for an unknown order and for an empty
// group.
int MannschaftslisteSortieren(TWettkDef &w, const QString &ordnung, const QString &gruppe, int erster, int letzter)
{
    erster = std::max(erster, 1);
    letzter = std::min(letzter, MaxMannschaften);
    std::vector<int> index(1, 0);
    for (int l = erster; l <= letzter; ++l) {
        const int i = w.Mannschaftsliste[l];
        if (i < 1 || i > MaxMannschaften)
            continue;
        if (gruppe == QStringLiteral("alle Gruppen") || w.Mannschaften[i].Gruppe == gruppe)
            index.push_back(i);
    }
    const int n = static_cast<int>(index.size()) - 1;
    if (n == 0)
        return 0;
    if (ordnung == QStringLiteral("Name")) {
        nachText(index, n, [&](int i) { return w.Mannschaften[i].Name; });
    } else if (ordnung == QStringLiteral("Ergebnis")) {
        // Ranks all teams of the slot, not just the group. Only the order of the places matters
        // afterwards: teams of the group placed 2 and 5 become entries 1 and 2.
        MannschaftsrangBerechnen(w);
        nachZahl(index, n, [&](int i) { return static_cast<std::int64_t>(w.Mannschaften[i].Platz); });
    }
    w.Mannschaftsrangliste.fill(0);
    for (int p = 1; p <= n; ++p)
        w.Mannschaftsrangliste[p] = index[u(p)];
    return n;
}
