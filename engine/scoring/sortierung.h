#pragma once
// The one quicksort of all rankings and result lists. Not stable: equal keys end in the order
// this exact procedure gives them, and that order decides places of equal keys, so it must not
// be replaced by another sort.
#include <QString>
#include <compare>
#include <cstdint>
#include <utility>
#include <vector>

// Sorts key[low..high] (1-based positions; element 0 of the vectors is unused) ascending by
// `kleiner`, exchanging the parallel payload entries alongside.
template <typename Key, typename Payload, typename Less>
void Schnellsortieren(std::vector<Key> &key, std::vector<Payload> &nutzlast, int low, int high, Less kleiner)
{
    while (low < high) {
        const Key pivot = key[static_cast<std::size_t>((low + high) / 2)];
        int i = low;
        int j = high;
        do {
            while (kleiner(key[static_cast<std::size_t>(i)], pivot))
                ++i;
            while (kleiner(pivot, key[static_cast<std::size_t>(j)]))
                --j;
            if (i <= j) {
                std::swap(key[static_cast<std::size_t>(i)], key[static_cast<std::size_t>(j)]);
                std::swap(nutzlast[static_cast<std::size_t>(i)], nutzlast[static_cast<std::size_t>(j)]);
                ++i;
                --j;
            }
        } while (i <= j);
        // Same order of work as the two recursive calls: first low..j, then i..high.
        if (low < j)
            Schnellsortieren(key, nutzlast, low, j, kleiner);
        low = i;
    }
}

template <typename Key, typename Payload>
void AufsteigendSortieren(std::vector<Key> &key, std::vector<Payload> &nutzlast, int low, int high)
{
    Schnellsortieren(key, nutzlast, low, high, [](const Key &a, const Key &b) { return a < b; });
}

template <typename Key, typename Payload>
void AbsteigendSortieren(std::vector<Key> &key, std::vector<Payload> &nutzlast, int low, int high)
{
    Schnellsortieren(key, nutzlast, low, high, [](const Key &a, const Key &b) { return b < a; });
}

// Ranking key of results: compared as (Total, Abr, Rest) in this order, Rest being the miss
// offset minus the misses (200 - Fehler for starters, 1000 - Fehler for teams). Within the range
// of the packed form Total x 2^18 + Abr x 2^8 + Rest it orders the same, and outside it no
// field spills into another. The zero key is "no result".
struct TRangschluessel {
    std::int64_t Total = 0;
    std::int64_t Abr = 0;
    std::int64_t Rest = 0;

    auto operator<=>(const TRangschluessel &) const = default;
    bool istNull() const { return Total == 0 && Abr == 0 && Rest == 0; }
    TRangschluessel operator+(const TRangschluessel &o) const { return {Total + o.Total, Abr + o.Abr, Rest + o.Rest}; }
    TRangschluessel operator-() const { return {-Total, -Abr, -Rest}; }
};

inline TRangschluessel StarterSchluessel(int total, int abr, int fehler)
{
    return {total, abr, 200 - static_cast<std::int64_t>(fehler)};
}
inline TRangschluessel MannschaftSchluessel(int total, int abr, int fehler)
{
    return {total, abr, 1000 - static_cast<std::int64_t>(fehler)};
}
// The key of a player who threw nothing and missed nothing (packed value 200).
inline constexpr TRangschluessel LeererStarterSchluessel{0, 0, 200};

// Places of one ranking, for keys 1..n (element 0 unused; a null key is "not ranked").
// Input: keys and whether each entry takes part. Sorted by descending key with the quicksort,
// members take places 1, 2, ... in sorted order; a run of members with equal keys takes the
// highest place of the run. Non-members get place 0 in the result (callers keep theirs).
std::vector<int> PlaetzeHoechsterGleicher(const std::vector<TRangschluessel> &schluessel,
                                          const std::vector<bool> &mitglied);
// Places 1..n in descending key order; adjacent equal keys take the smaller (first) place.
std::vector<int> PlaetzeErsterGleicher(const std::vector<TRangschluessel> &schluessel);

// Sorts integers ascending in place (positions low..high, 1-based).
void ZahlenSortieren(int low, int high, std::vector<int> &zahlen);
