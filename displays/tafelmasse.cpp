/*
 * Calculates board measures purely from the arguments, keeping no state between calls.
 */
#include "displays/tafelmasse.h"

#include "foundation/records_anzeige.h"

#include <algorithm>

namespace {

int breite(const TGridAnzeigeDef &g, int spalte)
{
    return g.Sichtbar[spalte] ? g.Breite[spalte] : 0;
}

} // namespace

TTeamSpalten TeamSpaltenBerechnen(int fensterbreite, const TAnzeigeDef &layout)
{
    TTeamSpalten s;
    s.Box = fensterbreite / 2 - 20;
    if (layout.Manuell) {
        // Grid column 0 is skipped: Satz[0] comes from column 1.
        for (int i = 0; i < 9; ++i)
            s.Satz[static_cast<size_t>(i)] = breite(layout.Satztafel, i + 1);
        for (int i = 0; i < 6; ++i)
            s.Ergebnis[static_cast<size_t>(i)] = breite(layout.Ergebnistafel, i + 1);
        return s;
    }
    s.Satz = {s.Box - 452, 50, 55, 55, 55, 55, 70, 50, 50};
    // The two views choose their narrow widths separately: a window of 1200 gives Box 580, so 580
    // - 452 = 128 takes the narrow set here, while 580 - 364 = 216 keeps the wide result columns.
    if (s.Satz[0] < 150)
        s.Satz = {150, 42, 49, 49, 49, 49, 55, 38, 0};
    s.Ergebnis = {s.Box - 364, 64, 68, 68, 68, 70};
    if (s.Ergebnis[0] < 190)
        s.Ergebnis = {190, 42, 60, 60, 60, 65};
    return s;
}

int NaechsteErsteZeile(int erste, int zeilen, int passend)
{
    // With 25 rows of which 10 fit, the first row runs 0, 10, 15, 0.
    if (zeilen <= passend)
        return erste;
    // Until the last page is shown (a first row of zeilen - passend - 1 still hides the last row).
    if (erste < zeilen - passend)
        return std::min(erste + passend, zeilen - passend);
    return 0;
}

int PassendeZeilen(int hoehe, int kopfhoehe, int zeilenhoehe)
{
    if (zeilenhoehe < 0 || hoehe <= kopfhoehe)
        return 0;
    return (hoehe - kopfhoehe) / (zeilenhoehe + 1);
}
