#pragma once
// The data list's row marks and column sorting, window-free: clicks in the check column
// (with Shift a range from the last clicked row), the header clicks and the sort cycle.
#include <QList>

enum class TSortierung { Keine, Aufsteigend, Absteigend };

struct TDatenlisteMarken {
    QList<bool> Marken;        // one per row
    int LetzteZeile = -1;      // last clicked row of the check column

    // A click in the check column on `zeile` (the focused row).
    void CheckKlick(int zeile, bool shift);
    void AlleLoeschen();
};

// The next order of a column after a header click: unsorted → ascending → descending → unsorted.
TSortierung NaechsteSortierung(TSortierung gemerkt);
