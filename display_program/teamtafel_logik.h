#pragma once
// What the team board shows for a block: row placement of the players, row contents, totals.
#include "display_program/anzeigedaten.h"
#include "display_program/einstellungen.h"

#include <QString>
#include <array>
#include <vector>

// Rows (1 to 8) of one team that a player index occupies; team 0 home (1-10), 1 guest (11-20).
struct TZeilenOrt {
    int Team = -1;
    std::vector<int> Zeilen;
};
TZeilenOrt ZeilenDesSpielers(const TAnzeigeDaten &b, int spieler);
// The player index shown in a team's row (1 to 8); may lie outside 1..300 for substitute rows.
int SpielerDerZeile(const TAnzeigeDaten &b, int team, int zeile);

struct TZeileInhalt {
    bool Gestartet = false;
    bool Fertig = false;
    qint32 Namensfarbe = 0;
    QString Bahn;
    qint32 Bahnfarbe = 0;
    QString Volle, Abr, Fehler, Total;
    std::array<QString, 4> Satz;
    std::array<qint32, 4> Satzfarbe{};
    bool SapSichtbar = false;
    QString Sap;
};
// Contents of the row of a player index (drawn as not started when the index is invalid).
TZeileInhalt ZeileBerechnen(const TAnzeigeDaten &b, int spieler, int zeile, const TAnzeigeEinstellungen &e);

// Name of a row and, for rows 7 and 8, its "für" text.
QString ZeilenName(const TAnzeigeDaten &b, int team, int zeile);
QString FuerText(const TAnzeigeDaten &b, int team, int zeile);

struct TSummenInhalt {
    std::array<QString, 2> Wurf, Total, Plus, Punkte;
    std::array<bool, 2> PlusSichtbar{};
    bool PunkteGesetzt = false;      // the points labels get the teams' points
};
TSummenInhalt SummenBerechnen(const TAnzeigeDaten &b);
