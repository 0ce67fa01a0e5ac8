#pragma once
// The measures of a large display board that do not need its window: the team boxes and
// their column widths, and the paging of the competition grids.
#include <array>

struct TAnzeigeDef;

// Column widths of a team board for a window `fensterbreite` wide. Set view: Name, Bahn,
// Satz1-Satz4, Total, SaP, MaP; result view: Name, Bahn, Volle, Abr, Fehler, Total. A width
// of 0 hides the column.
struct TTeamSpalten {
    int Box = 0;                  // width of each of the four team boxes
    std::array<int, 9> Satz{};
    std::array<int, 6> Ergebnis{};
};
TTeamSpalten TeamSpaltenBerechnen(int fensterbreite, const TAnzeigeDef &layout);

// Paging of a grid with `zeilen` rows of which `passend` fit, the first shown being `erste`:
// the first row to show next (unchanged when everything fits).
int NaechsteErsteZeile(int erste, int zeilen, int passend);

// Rows that fit in a grid of that height: (height - header) / (row height + 1 pixel line).
int PassendeZeilen(int hoehe, int kopfhoehe, int zeilenhoehe);
