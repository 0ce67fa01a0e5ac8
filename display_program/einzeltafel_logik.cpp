/*
 * Turns a block of display data into the cell texts of the single board's three grids and works
 * out the paging, without drawing anything. The empty grids fix the captions and their order, the
 * settings decide which columns show and how wide, and EinzeltafelBerechnen fills the cells by
 * column number. Caption order and these numbers therefore have to change together. The places in
 * column 0 of the rankings also serve as sort keys, and the running numbers of players and teams
 * are written back into the block.
 */
#include "display_program/einzeltafel_logik.h"

#include "display_program/anzeigetexte.h"
#include "foundation/helpers.h"

#include <algorithm>

// Hidden columns do not count, whatever width they hold.
int TGridInhalt::sichtbareBreite() const
{
    int s = 0;
    for (int c = 0; c < spalten(); ++c)
        if (Sichtbar.at(c))
            s += Breite.at(c);
    return s;
}

// Kopf must be set first, as it fixes the length of the rows. A count of 0 or less leaves the grid
// without rows.
void TGridInhalt::zeilenSetzen(int anzahl)
{
    Zeilen.clear();
    QStringList leer;
    for (int c = 0; c < spalten(); ++c)
        leer.append(QString());
    for (int r = 0; r < anzahl; ++r)
        Zeilen.append(leer);
}

void TGridInhalt::leeren()
{
    for (QStringList &z : Zeilen)
        for (int c = 1; c < z.size(); ++c)
            z[c].clear();
}

namespace {

// Needs at least one caption. Columns start visible and 64 wide, except the last, which carries a
// number for the program and stays hidden with width 0.
TGridInhalt gridMit(const QStringList &kopf)
{
    TGridInhalt g;
    g.Kopf = kopf;
    g.Sichtbar = QVector<bool>(kopf.size(), true);
    g.Breite = QVector<int>(kopf.size(), 64);
    g.Sichtbar.last() = false;
    g.Breite.last() = 0;
    return g;
}

// Visibility and widths of the columns before the hidden last one.
void spaltenAnwenden(TGridInhalt &g, const TGridAnzeigeDef &d)
{
    // The settings count columns from 1 and the grid from 0, so grid column 0 takes entry 1. The
    // limit keeps the highest entry read at 21.
    for (int c = 0; c < g.spalten() - 1 && c < 21; ++c) {
        g.Sichtbar[c] = d.Sichtbar[c + 1] != 0;
        g.Breite[c] = g.Sichtbar[c] ? d.Breite[c + 1] : 0;
    }
}

// Leaves the cell empty where IstZahlUeberNull rejects the text.
QString wennUeberNull(const QString &t)
{
    return IstZahlUeberNull(t) ? t : QString();
}

} // namespace

// The order matches z[0] to z[16] in EinzeltafelBerechnen.
TGridInhalt StarterGridLeer()
{
    return gridMit({QStringLiteral("Bahn"), QStringLiteral("Name"), QStringLiteral("Gruppe"),
                    QStringLiteral("Mannschaft"), QStringLiteral("Nation"), QStringLiteral("Wurf"),
                    QStringLiteral("Satz"), QStringLiteral("Satz 1"), QStringLiteral("Satz 2"),
                    QStringLiteral("Satz 3"), QStringLiteral("Satz 4"), QStringLiteral("Volle"),
                    QStringLiteral("Abr"), QStringLiteral("Fehler"), QStringLiteral("Total"),
                    QStringLiteral("SaP"), QStringLiteral("Nr")});
}

// The order matches z[0] to z[15]; the group filter relies on the group being column 2.
TGridInhalt SpielerGridLeer()
{
    return gridMit({QStringLiteral("Rang"), QStringLiteral("Name"), QStringLiteral("Gruppe"),
                    QStringLiteral("Mannschaft"), QStringLiteral("Nation"), QStringLiteral("Startnr"),
                    QStringLiteral("Satz 1"), QStringLiteral("Satz 2"), QStringLiteral("Satz 3"),
                    QStringLiteral("Satz 4"), QStringLiteral("Volle"), QStringLiteral("Abr"),
                    QStringLiteral("Fehler"), QStringLiteral("Total"), QStringLiteral("SaP"),
                    QStringLiteral("Nr")});
}

TGridInhalt MannschaftGridLeer()
{
    return gridMit({QStringLiteral("Rang"), QStringLiteral("Mannschaft"), QStringLiteral("Gruppe"),
                    QStringLiteral("Nation"), QStringLiteral("Wurf"), QStringLiteral("Volle"),
                    QStringLiteral("Abr"), QStringLiteral("Fehler"), QStringLiteral("Total"),
                    QStringLiteral("Nr")});
}

// inhalt must come with the captions of the empty grids, since the column counts are taken from
// them. A grid that is not shown keeps its old rows.
void EinzeltafelBerechnen(TAnzeigeDaten &b, const TAnzeigeEinstellungen &e, TEinzeltafelInhalt &inhalt)
{
    inhalt.Titel = b.Titel;

    // starter grid: one row per lane from the first to the last lane
    TGridInhalt &st = inhalt.Starter;
    st.Gezeigt = e.Spielbahnen;
    if (st.Gezeigt) {
        spaltenAnwenden(st, e.Starter);
        // Lanes 3 to 6 give 4 rows; a last lane before the first gives none.
        const int zeilen = b.LetzteBahn >= b.ErsteBahn ? b.LetzteBahn - b.ErsteBahn + 1 : 0;
        st.zeilenSetzen(zeilen);
        for (int bahn = b.ErsteBahn; bahn <= b.LetzteBahn; ++bahn) {
            // Such a lane keeps its empty row, since the rows were counted over the whole range:
            // lanes 15 to 18 give 4 rows with the last two empty.
            if (bahn < 1 || bahn > 16)
                continue;
            const TAnzeigeSpieler *s = b.spieler(b.Bahnen[bahn]);
            if (!s)
                continue;
            // With first lane 3, lane 5 is row 2.
            QStringList &z = st.Zeilen[bahn - b.ErsteBahn];
            z[1] = s->Anzeigename;
            z[2] = s->Gruppe;
            z[3] = s->Mannschaft;
            z[4] = s->Nation;
            z[16] = QString::number(s->Spielernummer);
            // Before the start a row shows only who plays; even the lane number in column 0 waits
            // for it.
            if (!b.Gestartet)
                continue;
            const TAnzeigeErgebnis &r = s->Ergebnis;
            z[0] = ZahlZweistellig(s->Bahn);
            z[5] = wennUeberNull(r.Wurf);
            z[6] = s->Satz != 0 ? QString::number(s->Satz) : QString();
            for (int k = 1; k <= 4; ++k)
                z[6 + k] = wennUeberNull(r.Saetze[k].Total);
            z[11] = wennUeberNull(r.Volle);
            z[12] = wennUeberNull(r.Abr);
            // The errors depend on the total and not on themselves, so that a 0 still shows once
            // pins have counted.
            z[13] = IstZahlUeberNull(r.Total) ? r.Fehler : QString();
            z[14] = wennUeberNull(r.Total);
            z[15] = PunkteText(r.SaP);
        }
    }

    // player ranking: the finished players among 1 to player count
    TGridInhalt &sp = inhalt.Spieler;
    spaltenAnwenden(sp, e.SpielerTab);
    // This exact text stands for no filter.
    const bool filter = b.Gruppenfilter != QLatin1String("alle Spieler");
    // Players are numbered from 1; the limit keeps the index at 300 or below whatever count the
    // block carries.
    const int bis = std::clamp(b.Spielerzahl, 0, 300);
    QVector<QStringList> zeilen;
    for (int i = 1; i <= bis; ++i) {
        TAnzeigeSpieler &s = b.Spieler[i];
        if (!s.Fertig)
            continue;
        // Counted in player order before filter and sort: if players 2 and 5 are the first
        // finished ones, they get 1 and 2.
        s.Rangzeile = static_cast<quint16>(zeilen.size() + 1);
        QStringList z;
        for (int c = 0; c < sp.spalten(); ++c)
            z.append(QString());
        const TAnzeigeErgebnis &r = s.Ergebnis;
        z[0] = r.Platz > 0 ? ZahlDreistellig(r.Platz) : QString();
        z[1] = s.Anzeigename;
        z[2] = s.Gruppe;
        z[3] = s.Mannschaft;
        z[4] = s.Nation;
        z[5] = ZahlDreistellig(s.Startnummer);
        for (int k = 1; k <= 4; ++k)
            z[5 + k] = wennUeberNull(r.Saetze[k].Total);
        // Taken over as they are, unlike in the starter grid, so a finished player's zeros are
        // shown.
        z[10] = r.Volle;
        z[11] = r.Abr;
        z[12] = r.Fehler;
        z[13] = r.Total;
        z[14] = PunkteText(r.SaP);
        z[15] = QString::number(s.Spielernummer);
        zeilen.append(z);
    }
    if (filter)
        zeilen.erase(std::remove_if(zeilen.begin(), zeilen.end(),
                                    [&](const QStringList &z) { return z.at(2) != b.Gruppenfilter; }),
                     zeilen.end());
    // ascending by the three-digit place; rows without a place after the placed ones
    std::stable_sort(zeilen.begin(), zeilen.end(), [](const QStringList &x, const QStringList &y) {
        // With just one place missing, the row that has a place comes first.
        if (x.at(0).isEmpty() != y.at(0).isEmpty())
            return y.at(0).isEmpty();
        // This compares text, so it relies on ZahlDreistellig giving places of equal length;
        // unpadded, \"10\" would come before \"2\". Equal places keep their player order because
        // the sort is stable.
        return x.at(0) < y.at(0);
    });
    sp.Zeilen = zeilen;

    // team ranking, competition modes 5 and 6 only
    TGridInhalt &ma = inhalt.Mannschaft;
    ma.Gezeigt = b.Wettkampfmodus == 5 || b.Wettkampfmodus == 6;
    if (ma.Gezeigt) {
        spaltenAnwenden(ma, e.Mannschaft);
        // Teams are numbered from 1 as well, with 50 as the highest index read.
        const int anzahl = std::clamp(b.Mannschaftszahl, 0, 50);
        QVector<QStringList> mz;
        for (int i = 1; i <= anzahl; ++i) {
            TAnzeigeMannschaft &m = b.Mannschaften[i];
            m.Rangzeile = i;
            QStringList z;
            for (int c = 0; c < ma.spalten(); ++c)
                z.append(QString());
            z[0] = m.Platz != 0 ? ZahlDreistellig(m.Platz) : QString();
            z[1] = m.Name;
            z[2] = m.Gruppe;
            z[3] = m.Nation;
            // The five results appear together or not at all, depending on the throws alone.
            if (IstZahlUeberNull(m.Wurf)) {
                z[4] = m.Wurf;
                z[5] = m.Volle;
                z[6] = m.Abr;
                z[7] = m.Fehler;
                z[8] = m.Total;
            }
            z[9] = QString::number(i);
            mz.append(z);
        }
        std::stable_sort(mz.begin(), mz.end(), [](const QStringList &x, const QStringList &y) {
            if (x.at(0).isEmpty() != y.at(0).isEmpty())
                return y.at(0).isEmpty();
            return x.at(0) < y.at(0);
        });
        ma.Zeilen = mz;
    }
}

// Returns to the top after the last page and otherwise goes on by p rows, but no further than n -
// p, so that the last page is full. With 20 rows and 8 per page the first row runs 0, 8, 12, 0.
int NaechsteErsteZeile(int aktuell, int n, int p)
{
    // Everything fits on one page, or no page size is known yet: the position stays.
    if (p >= n || p <= 0)
        return aktuell;
    int neu = 0;
    if (aktuell < n - p - 1)
        neu = std::min(aktuell + p, n - p);
    return neu;
}
