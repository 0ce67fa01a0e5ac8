/*
 * Keeps the check marks of a list's rows and steps a column's sort order through its cycle.
 */
#include "foundation/ui/datenliste.h"

#include <algorithm>

void TDatenlisteMarken::CheckKlick(int zeile, bool shift)
{
    if (zeile < 0 || zeile >= Marken.size())
        return;
    // A Shift range sets marks and clears none, in either direction: last row 5, click on 2 marks
    // 2 to 5.
    if (shift && LetzteZeile >= 0 && LetzteZeile < Marken.size()) {
        for (int i = std::min(LetzteZeile, zeile); i <= std::max(LetzteZeile, zeile); ++i)
            Marken[i] = true;
    } else {
        Marken[zeile] = !Marken[zeile];
    }
    LetzteZeile = zeile;
}

void TDatenlisteMarken::AlleLoeschen()
{
    std::fill(Marken.begin(), Marken.end(), false);
}

TSortierung NaechsteSortierung(TSortierung gemerkt)
{
    switch (gemerkt) {
    case TSortierung::Keine: return TSortierung::Aufsteigend;
    case TSortierung::Aufsteigend: return TSortierung::Absteigend;
    case TSortierung::Absteigend: return TSortierung::Keine;
    }
    return TSortierung::Keine;
}
