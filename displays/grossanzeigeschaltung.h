#pragma once
// The large display's switching without windows: binding competitions to the boards of their
// screen mask, unbinding them, redrawing and row refreshes, and closing the boards at the end.
// The board windows are reached through IAnzeigetafeln; the board records are
// GrossanzeigeBelegung.
#include "displays/werbezyklus.h"

#include <QList>
#include <QRect>
#include <functional>

// True when screen `i` exists and is not the primary screen.
bool ZusatzbildschirmPruefen(int i);

// What the switching does with the board windows (screen index 0-4).
class IAnzeigetafeln {
public:
    virtual ~IAnzeigetafeln() = default;
    virtual bool Vorhanden(int tafel) = 0;
    virtual bool Sichtbar(int tafel) = 0;
    virtual void Erstellen(int tafel) = 0;
    virtual void Zeigen(int tafel) = 0;
    // Hides the board and frees its window.
    virtual void Freigeben(int tafel) = 0;
    // Draws the slot's board: the competition grids or the team board, then a playing video
    // ended, the advert panel behind the results and the colours set.
    virtual void Zeichnen(int tafel, int slot) = 0;
    virtual void SpielerzeileAktualisieren(int tafel, int starter) = 0;
    virtual void StarterzeileAktualisieren(int tafel, int starter) = 0;
    virtual void RanglistenzeileAktualisieren(int tafel, int starter) = 0;
    virtual void MannschaftszeileAktualisieren(int tafel, int mannschaft) = 0;
};

class TGrossanzeigeSchaltung {
public:
    explicit TGrossanzeigeSchaltung(IAnzeigetafeln &tafeln) : m_tafeln(tafeln) {}

    void Einschalten(int slot);
    void Ausschalten(int slot);
    void Aktualisieren(int slot);
    // Starter 1-20 of a team game on every visible board that shows the slot.
    void ZeileAktualisieren(int slot, int starter);
    // Starter by index into the slot's starter table (0-based): his lane or ranking row, then
    // his team's row.
    void StarterAktualisieren(int slot, int index);
    void RanglisteAktualisieren(int slot, int index);
    // At program end: hides and frees the board; its places stay.
    void AnzeigetafelSchliessen(int tafel);

    // The advert cycle restart of a redraw (the configuration window's part).
    std::function<void(int slot)> WerbungStarten;

private:
    template <class F>
    void aufSichtbaren(int slot, F &&f);
    void starterzeile(int slot, int index, void (IAnzeigetafeln::*zeile)(int, int));
    IAnzeigetafeln &m_tafeln;
};
