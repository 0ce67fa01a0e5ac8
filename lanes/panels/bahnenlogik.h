#pragma once
// The lanes window without its widgets: which lanes the 4- and 6-lane views show, how the
// scroll buttons move them, and what a lane panel shows (texts, colours, visibility).
#include <QColor>
#include <QString>
#include <array>

// The lane last clicked in the lanes window; the correction and the keypad menu work on it.
inline int AktBahn = 0;
struct TWettkDef;
// The open slot bound to a lane, or nullptr.
TWettkDef *BahnSlot(int bahn);

// "Korrektur Bahn " and the lane number as written digits.
QString KorrekturTitel(int bahn);

struct TBahnenSicht {
    int Layout = 1;          // 1 four lanes, 2 six lanes
    int ErsteBahn = 1;
    bool Links = false;      // scroll buttons shown
    bool Rechts = false;
    int Breite() const { return Layout == 2 ? 6 : 4; }
};

// The view chosen for a layout: the current slot's first lane (lane 1 without one), lane 1 when
// the installation has no more lanes than panels; never beyond the installation's last lane.
TBahnenSicht BahnenSichtWaehlen(int layout, int bahnenAnzahl, int slotErsteBahn);
void BahnenSichtLinks(TBahnenSicht &s, int bahnenAnzahl);
void BahnenSichtRechts(TBahnenSicht &s, int bahnenAnzahl);

// Mouse wheel over the lanes window: the shift of the scroll box, 8 pixels down for a negative
// delta and up for a positive one, while the pointer lies less than 40 pixels below the top of
// the main window's list splitter (both in the same coordinates); 0 otherwise.
int BahnenRadSchritt(int zeigerY, int splitterOben, int radDelta);

struct TBahnPanelInhalt {
    QString Titel;                     // "Bahn n"
    QColor Farbe;                      // invalid: unchanged
    bool Sichtbar = false;             // group box, name and memo
    bool Gefuellt = false;             // the lane has a slot and is active in it
    QString Name;
    std::array<QString, 3> Info;
    QString Status;
    QColor StatusFarbe;                // invalid: unchanged
    std::array<QString, 6> Wuerfe;     // part-1 rows, then part-2 rows
    std::array<QString, 3> Zeilensummen;
    QString Wurf, Gesamt, Fehler, VolleTitel, Volle, AbrTitel, Abr, Total, Verwarnung, Punkte;
    bool PunkteSichtbar = false;
    QString Mannschaft, SpielTotal, SpielPlus;
    bool MannschaftSichtbar = true;
    bool MannschaftGesetzt = false;    // team labels are written
    bool KorrekturMoeglich = false;    // the lane has a slot and a player
};
TBahnPanelInhalt BahnPanelBerechnen(int bahn);
