/*
 * Builds the month sheet, turns a cell back into its date and steps times by quarter hours, all by
 * calculation without stored state. KalenderTag needs the month and year the sheet was built with.
 */
#include "club/terminlogik.h"

#include "foundation/helpers.h"

TMonatsblatt MonatAufbauen(int monat, int jahr)
{
    TMonatsblatt b;
    const QDate erster(jahr, monat, 1);
    if (!erster.isValid())
        return b;
    const int w = WochentagNummer(erster);
    const QDate vorher = erster.addMonths(-1);
    int zelle = 0;
    // A month starting on Wednesday has w = 3; after a 31-day month, cells 0 and 1 get 30 and 31.
    // With w = 1 the loop does not run.
    for (int tag = vorher.daysInMonth() - (w - 2); zelle < w - 1; ++tag, ++zelle) {
        b.Tag[zelle] = tag;
        b.Art[zelle] = 1;
    }
    for (int tag = 1; tag <= erster.daysInMonth(); ++tag, ++zelle) {
        b.Tag[zelle] = tag;
        b.Art[zelle] = 2;
    }
    for (int tag = 1; zelle < TMonatsblatt::Zellen; ++tag, ++zelle) {
        b.Tag[zelle] = tag;
        b.Art[zelle] = 3;
    }
    return b;
}

QDate KalenderTag(const TMonatsblatt &blatt, int monat, int jahr, int zelle)
{
    if (zelle < 0 || zelle >= TMonatsblatt::Zellen || blatt.Tag[zelle] == 0)
        return {};
    const QDate erster(jahr, monat, 1);
    const int versatz = blatt.Art[zelle] == 1 ? -1 : blatt.Art[zelle] == 3 ? 1 : 0;
    const QDate m = erster.addMonths(versatz);
    return QDate(m.year(), m.month(), blatt.Tag[zelle]);
}

QTime ZeitSchritt(const QTime &zeit, bool hoch)
{
    const QTime t = zeit.isValid() ? zeit : QTime(0, 0);
    const int minute = t.hour() * 60 + t.minute();
    int ziel;
    if (minute % 15 == 0)
        ziel = minute + (hoch ? 15 : -15);
    else
        ziel = (minute / 15 + (hoch ? 1 : 0)) * 15;
    // The remainder keeps its sign: 0:00 back gives -15, then 1425, which is 23:45.
    ziel = ((ziel % 1440) + 1440) % 1440;
    return QTime(ziel / 60, ziel % 60);
}
