#pragma once
// The large display's run-time cycles without a window: which competitions each board holds,
// the advert cycle of every competition (one step per 2-second tick, its state kept in the
// competition's large display layout) and the switching between a board's two competitions.
// The boards themselves are reached through ITafelWerbung.
#include "displays/medienvorschau.h"
#include "displays/werbelisten.h"

#include <QList>
#include <QString>
#include <array>
#include <functional>

// WERBUNG.ANZEIGEART of the large display's lists.
constexpr int WerbeartGross = 2;
constexpr int AnzahlTafeln = 5;

// One board (screen index 0-4): the two competitions bound to it and the one it shows
// (slot numbers 1-6, 0 = none).
struct TTafelbelegung {
    bool Belegt = false;
    int Platz1 = 0;
    int Platz2 = 0;
    int Zeigt = 0;
};
extern std::array<TTafelbelegung, AnzahlTafeln> GrossanzeigeBelegung;

// What the cycle needs of the board windows.
class ITafelWerbung {
public:
    virtual ~ITafelWerbung() = default;
    virtual bool TafelVorhanden(int tafel) = 0;
    virtual bool VideoLaeuft(int tafel) = 0;
    // The advert panel in front of the results (true) or behind them.
    virtual void WerbungVorne(int tafel, bool vorne) = 0;
    virtual void WerbungZeigen(int tafel, const QString &datei) = 0;
};

// The rows of a list by its exact name; Vorhanden is false without the table.
class IWerbequelle {
public:
    virtual ~IWerbequelle() = default;
    virtual bool Vorhanden() = 0;
    virtual QList<TWerbezeile> Laden(const QString &name) = 0;
};
// The club database's lists of kind 2.
IWerbequelle &DatenbankWerbequelle();

class TWerbezyklus {
public:
    TWerbezyklus(ITafelWerbung &tafeln, IWerbequelle &quelle) : m_tafeln(tafeln), m_quelle(quelle) {}

    // (Re)starts the cycle of the slot on its first board; the advert timer goes on when its
    // list has entries.
    void WerbungStarten(int slot);
    // Puts the slot's current advert on its first board or takes it away.
    void WerbungAnzeigen(int slot);
    // The advert tick (every 2000 ms). A failure shows its notice and leaves the timer off.
    void TimerWerbungGo();
    // The competition switching tick; `Aktualisieren` redraws the slot that a board now shows.
    void TimerWechselGo();

    // The advert timer's state (the window's QTimer follows it).
    bool WerbungTimerAn = false;
    std::function<void(int slot)> Aktualisieren;

private:
    int ersteTafel(int slot) const;
    void eintragLaden(int slot);
    void schritt(int slot);

    ITafelWerbung &m_tafeln;
    IWerbequelle &m_quelle;
};
