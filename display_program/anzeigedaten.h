#pragma once
// The two competition blocks of the display program, filled by the data codes and drawn by the
// boards. Much smaller than the main program's competition records, with a layout of their own.
#include "foundation/array1.h"

#include <QString>

// One set of a player.
struct TBahnErgebnisDef {
    QString Total;
    float Punkte = 0.0f;          // 1.0 = set won
};

struct TAnzeigeErgebnis {
    QString Wurf, Volle, Abr, Fehler, Total;
    Array1<TBahnErgebnisDef, 4> Saetze;
    float SaP = 0.0f;             // set points
    float Wert2 = 0.0f;           // second points value (not shown)
    qint32 Platz = 0;
};

struct TAnzeigeSpieler {
    QString Mannschaft;
    qint32 Spielernummer = 0;
    quint16 Startnummer = 0;      // no code sets it
    QString Anzeigename;
    QString Gruppe;
    QString Text1, Text2;         // code 4 fields 6 and 7, not shown
    QString Nation;
    TAnzeigeErgebnis Ergebnis;
    QString Text3;                // code 4 field 13, not shown
    quint8 Satz = 0;              // current set
    quint8 Bahn = 0;
    bool Gestartet = false;
    bool Fertig = false;
    qint32 Ersetzt = 0;           // index of the player this substitute replaced
    quint16 Rangzeile = 0;        // 1-based row of the player ranking grid
};

struct TAnzeigeMannschaft {
    QString Name, Gruppe, Nation;
    quint16 Platz = 0;
    QString Wurf;
    QString Volle, Abr, Fehler, Total, Plus;
    float Wert1 = 0.0f, Wert2 = 0.0f, Wert3 = 0.0f;   // not shown
    float Punkte = 0.0f;
    qint32 Ersatz7 = 0;           // player index shown in substitute row 7
    qint32 Ersatz8 = 0;           // ... in row 8
    QString Mannschaftsfuehrer;
    qint32 Rangzeile = 0;         // 1-based row of the team ranking grid
};

struct TAnzeigeDaten {
    bool Aktiv = false;
    bool Gezeigt = false;
    bool Einzel = false;
    bool Punkte = false;
    bool AchtZeilen = false;
    qint32 Wettkampfmodus = 1;
    QString Titel;
    QString Gruppenfilter;
    qint32 SpielerProMannschaft = 6;
    Array1<TAnzeigeSpieler, 300> Spieler;
    Array1<qint32, 16> Bahnen{};  // player index per lane, 0 = empty
    qint32 Spielerzahl = 0;
    Array1<TAnzeigeMannschaft, 50> Mannschaften;
    qint32 Mannschaftszahl = 0;
    bool Satzansicht = false;
    bool PunkteSichtbar = false;
    bool Gestartet = false;
    bool Flag2 = false;           // code 2 field 8, not read
    quint8 ErsteBahn = 0;
    quint8 LetzteBahn = 0;

    bool spielerGueltig(int i) const { return i >= 1 && i <= 300; }
    // The player of an index, or nullptr outside 1..300.
    const TAnzeigeSpieler *spieler(int i) const { return spielerGueltig(i) ? &Spieler[i] : nullptr; }
};

// Empties the lane table and the players' and teams' contents (code 2).
void AnzeigeDatenZuruecksetzen(TAnzeigeDaten &block);
