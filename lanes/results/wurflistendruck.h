#pragma once
// Throw list of one player and throw statistics of one team, drawn straight onto a printer page
// in units of the page width.
#include <QString>
#include <functional>

class QPainter;
class QPrinter;
struct TSpielerDef;
struct TWettkDef;

// The letters of the set event bits: F N Ü V A K W Z for bits 0-7.
QString WurfEreignisText(quint8 ereignis);

// The print dialog of the printouts: copies 1, true when confirmed. Tests install their own
// (for instance one that sets a PDF file as output); empty = the system's print dialog.
using DruckdialogFunktion = std::function<bool(QPrinter &drucker)>;
void DruckdialogSetzen(DruckdialogFunktion f);

// Drawing onto a page `breite` pixels wide.
void WurflisteZeichnen(QPainter &p, int breite, const TWettkDef &w, const TSpielerDef &s);
// Statistics of players `von`..`bis` (home 1-8, guest 11-18); with `mehrsatz` four sets and four
// players per page. `neueSeite` begins the next page.
void WurfstatistikZeichnen(QPainter &p, int breite, const TWettkDef &w, bool heim, bool mehrsatz,
                           const std::function<void()> &neueSeite);

// The printouts of the current slot (AktWettk) and player; false when nothing was printed.
bool WurflisteDrucken(const TSpielerDef &spieler);
bool WurfstatistikDrucken(bool heim);
bool WurfstatistikMehrsatzDrucken(bool heim);
