#pragma once
// Display settings "Anzeige.inf": switches, fonts, column lists and colours, each with its default,
// and the board geometry worked out from the window width.
#include "foundation/records_anzeige.h"

#include <QFont>
#include <QString>
#include <array>

struct TSchrift {
    QString Name = QStringLiteral("Arial");
    int Groesse = 10;
};

struct TAnzeigeEinstellungen {
    // [Anzeige] switches
    bool Spielbahnen = true;
    bool Manuell = false;
    bool ListeWechsel = true;
    int ListeIntervall = 20000;
    int Sortierung = 0;
    bool Wechsel = false;
    int Intervall = 30000;
    // fonts by tag
    TSchrift Header{QStringLiteral("Arial"), 32};     // tag 9
    TSchrift Spalte{QStringLiteral("Arial"), 12};     // tag 1
    TSchrift Spieler{QStringLiteral("Arial"), 14};    // tag 2
    TSchrift Ergebnis{QStringLiteral("Arial"), 18};   // tag 3
    TSchrift Total{QStringLiteral("Arial"), 28};      // tag 4
    TSchrift TabHeader{QStringLiteral("Arial"), 10};  // read, not applied
    TSchrift Tab{QStringLiteral("Arial"), 10};        // the single board's grids
    // column lists
    TGridAnzeigeDef Ergtafel, Satztafel, Starter, SpielerTab, Mannschaft;
    // [Color], Windows colour values 0x00BBGGRR
    qint32 ColorTafel = 10451556;
    qint32 ColorTHeim = 16777215;
    qint32 ColorTGast = 16777215;
    qint32 ColorTHeaderHeim = 6569265;
    qint32 ColorTHeaderGast = 6569265;
    qint32 ColorTWettkampf = 6569265;
    qint32 ColorTErgebnisse = 16777215;
    qint32 ColorTTotalHeim = 0, ColorTTotalGast = 0;
    qint32 ColorTWurfHeim = 0, ColorTWurfGast = 0;
    qint32 ColorTPlusHeim = 0, ColorTPlusGast = 0;
    qint32 ColorTPunkteHeim = 0, ColorTPunkteGast = 0;
    qint32 ColorTSpieler = 0;
    qint32 ColorTGestartet = 5980732;
    qint32 ColorTFertig = 16711680;
    qint32 ColorTSpielerErg = 0;
    qint32 ColorTSpielerSatz = 0;
    qint32 ColorTSpielerGew = 0;
    qint32 ColorTLaufschrift = 10451556;

    TAnzeigeEinstellungen();   // all defaults, column lists included
    // Paging interval in ms; 0 counts as 20000.
    int listeIntervallMs() const { return ListeIntervall == 0 ? 20000 : ListeIntervall; }
};

// Reads the file; a missing file or key gives the default, a value that is no number too.
TAnzeigeEinstellungen AnzeigeEinstellungenLesen(const QString &pfad);

// Column widths and positions of the team board for a window width.
struct TTafelGeometrie {
    int Boxbreite = 0;                    // width of each of the four team boxes
    int GastLinks = 0;                    // left of the guest boxes, LGast, guest "Mannschaftsführer:"
    int Streifenbreite = 0;               // totals and ticker strip
    // set view: Name, Bahn, Satz 1..4, Total, SaP, MaP
    std::array<int, 9> Satzspalten{};
    // classic view: Name, Bahn, Volle, Abr, Fehler, Total
    std::array<int, 6> Klassikspalten{};
};
TTafelGeometrie TafelGeometrieBerechnen(int fensterbreite, const TAnzeigeEinstellungen &e);

// A font by name with a pixel-independent point size; Arial and Tahoma fall back to the
// system's metric-compatible or sans-serif families when they are not installed.
QFont AnzeigeSchrift(const QString &name, int punktgroesse);
