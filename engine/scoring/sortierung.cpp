/*
 * Turns ranking keys into places: the negated keys are sorted ascending by the shared quicksort,
 * which carries the entry numbers along, and the places are written back by entry number. The two
 * place functions differ in how a tie is settled, by the last place of the run or by the first.
 * Vectors are 1-based, with element 0 left out of the sort.
 */
#include "engine/scoring/sortierung.h"

namespace {
// Entry numbers 1..n in descending key order (ascending by the negated key), with the sorted
// negated keys.
std::vector<int> absteigendeReihe(const std::vector<TRangschluessel> &schluessel, std::vector<TRangschluessel> &k)
{
    const int n = static_cast<int>(schluessel.size()) - 1;
    k.assign(schluessel.size(), TRangschluessel{});
    std::vector<int> index(schluessel.size(), 0);
    for (int i = 1; i <= n; ++i) {
        k[static_cast<std::size_t>(i)] = -schluessel[static_cast<std::size_t>(i)];
        index[static_cast<std::size_t>(i)] = i;
    }
    AufsteigendSortieren(k, index, 1, n);
    return index;
}
} // namespace

std::vector<int> PlaetzeHoechsterGleicher(const std::vector<TRangschluessel> &schluessel,
                                          const std::vector<bool> &mitglied)
{
    const int n = static_cast<int>(schluessel.size()) - 1;
    std::vector<int> platz(schluessel.size(), 0);
    if (n < 1)
        return platz;
    std::vector<TRangschluessel> k;
    const std::vector<int> index = absteigendeReihe(schluessel, k);

    std::vector<int> reihe;   // members in sorted order
    for (int p = 1; p <= n; ++p) {
        const int s = index[static_cast<std::size_t>(p)];
        // Non-members drop out before places are counted, so they neither use up a place nor split
        // a run of equal keys.
        if (mitglied[static_cast<std::size_t>(s)])
            reihe.push_back(s);
    }
    std::size_t a = 0;
    while (a < reihe.size()) {
        // Member keys 9, 7, 7, 5 give places 1, 3, 3, 4: the run at indexes 1 and 2 takes e + 1 =
        // 3.
        std::size_t e = a;
        while (e + 1 < reihe.size()
               && schluessel[static_cast<std::size_t>(reihe[e + 1])] == schluessel[static_cast<std::size_t>(reihe[a])])
            ++e;
        for (std::size_t x = a; x <= e; ++x)
            platz[static_cast<std::size_t>(reihe[x])] = static_cast<int>(e) + 1;
        a = e + 1;
    }
    return platz;
}

std::vector<int> PlaetzeErsterGleicher(const std::vector<TRangschluessel> &schluessel)
{
    const int n = static_cast<int>(schluessel.size()) - 1;
    std::vector<int> platz(schluessel.size(), 0);
    if (n < 1)
        return platz;
    std::vector<TRangschluessel> k;
    const std::vector<int> index = absteigendeReihe(schluessel, k);
    for (int p = 1; p <= n; ++p)
        platz[static_cast<std::size_t>(index[static_cast<std::size_t>(p)])] = p;
    // Going upwards, the predecessor's place is already settled, so a long run inherits its first
    // place: keys 9, 7, 7, 7, 5 give 1, 2, 2, 2, 5.
    for (int p = 2; p <= n; ++p)
        if (k[static_cast<std::size_t>(p)] == k[static_cast<std::size_t>(p - 1)])
            platz[static_cast<std::size_t>(index[static_cast<std::size_t>(p)])] =
                platz[static_cast<std::size_t>(index[static_cast<std::size_t>(p - 1)])];
    return platz;
}

void ZahlenSortieren(int low, int high, std::vector<int> &zahlen)
{
    if (low < 0 || high >= static_cast<int>(zahlen.size()) || low >= high)
        return;
    // The quicksort swaps a payload alongside the keys, so this dummy has to match the numbers in
    // size.
    std::vector<char> leer(zahlen.size(), 0);
    AufsteigendSortieren(zahlen, leer, low, high);
}
