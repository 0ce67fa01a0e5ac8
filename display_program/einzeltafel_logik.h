#pragma once
// Contents of the single board's three grids for a block: starter grid by lane, player ranking
// of the finished players, team ranking; paging of the ranking grids.
#include "display_program/anzeigedaten.h"
#include "display_program/einstellungen.h"

#include <QString>
#include <QStringList>
#include <QVector>

struct TGridInhalt {
    QStringList Kopf;                 // captions; the last column is hidden (a number)
    QVector<QStringList> Zeilen;      // rows of cells, each as long as Kopf
    QVector<bool> Sichtbar;           // per column
    QVector<int> Breite;              // per column
    bool Gezeigt = true;

    int spalten() const { return static_cast<int>(Kopf.size()); }
    int sichtbareBreite() const;
    void zeilenSetzen(int anzahl);    // rows of empty cells
    QString zelle(int zeile, int spalte) const { return Zeilen.at(zeile).at(spalte); }
    // Every cell but the first column empty; the rows stay.
    void leeren();
};

TGridInhalt StarterGridLeer();
TGridInhalt SpielerGridLeer();
TGridInhalt MannschaftGridLeer();

struct TEinzeltafelInhalt {
    QString Titel;
    TGridInhalt Starter, Spieler, Mannschaft;
};

// Fills the three grids of the block (ranking rows are given out anew in the block).
void EinzeltafelBerechnen(TAnzeigeDaten &b, const TAnzeigeEinstellungen &e, TEinzeltafelInhalt &inhalt);

// Paging step: the new first row of a grid with n rows and p rows per page.
int NaechsteErsteZeile(int aktuelleErsteZeile, int n, int p);
