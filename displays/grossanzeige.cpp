/*
 * Owns the board windows and drives them for the switching and the advert cycle, which know them
 * only by board number. Calls for a board without a window do nothing or return false, so callers
 * need not check first. The run object joins both sides: the switching starts adverts through it,
 * the cycle asks the switching for redraws, and its two timers step the cycle.
 */
#include "displays/grossanzeige.h"

#include "displays/anzeigetafel.h"
#include "foundation/records.h"
#include "foundation/state.h"

namespace {

bool gueltig(int tafel)
{
    return tafel >= 0 && tafel < AnzahlTafeln;
}

} // namespace

// Defined here because the header only declares TAnzeige, and unique_ptr needs the complete type
// to delete it.
TAnzeigetafeln::~TAnzeigetafeln() = default;

// The pointer is not owned by the caller and becomes invalid once Freigeben has run for the board.
TAnzeige *TAnzeigetafeln::Tafel(int tafel) const
{
    return gueltig(tafel) ? m_fenster[static_cast<size_t>(tafel)].get() : nullptr;
}

bool TAnzeigetafeln::Vorhanden(int tafel)
{
    return Tafel(tafel) != nullptr;
}

bool TAnzeigetafeln::Sichtbar(int tafel)
{
    TAnzeige *t = Tafel(tafel);
    return t && t->isVisible();
}

void TAnzeigetafeln::Erstellen(int tafel)
{
    // An existing window is kept, so a repeated call loses no state.
    if (gueltig(tafel) && !m_fenster[static_cast<size_t>(tafel)])
        m_fenster[static_cast<size_t>(tafel)] = std::make_unique<TAnzeige>(tafel);
}

void TAnzeigetafeln::Zeigen(int tafel)
{
    if (TAnzeige *t = Tafel(tafel))
        t->show();
}

void TAnzeigetafeln::Freigeben(int tafel)
{
    if (TAnzeige *t = Tafel(tafel)) {
        t->hide();
        m_fenster[static_cast<size_t>(tafel)].reset();
    }
}

void TAnzeigetafeln::Zeichnen(int tafel, int slot)
{
    TAnzeige *t = Tafel(tafel);
    if (!t || slot < 1 || slot > AnzahlSlots)
        return;
    // The slot is stored first because the drawing calls below take no argument for it.
    t->Slot = slot;
    if (WettkDaten(slot).Art == TWettkArt::Einzelwettbewerb)
        t->WettkampftafelAnzeigen();
    else
        t->MannschaftstafelAnzeigen();
    if (t->VideoAn)
        t->VideoBeenden();
    // A full redraw ends with the board in front: a running video is stopped and the advert goes
    // behind.
    t->WerbungVorne(false);
    t->FarbenSetzen();
}

void TAnzeigetafeln::SpielerzeileAktualisieren(int tafel, int starter)
{
    if (TAnzeige *t = Tafel(tafel))
        t->SpielerzeileAktualisieren(starter);
}

void TAnzeigetafeln::StarterzeileAktualisieren(int tafel, int starter)
{
    if (TAnzeige *t = Tafel(tafel))
        t->StarterzeileAktualisieren(starter);
}

void TAnzeigetafeln::RanglistenzeileAktualisieren(int tafel, int starter)
{
    if (TAnzeige *t = Tafel(tafel))
        t->RanglistenzeileAktualisieren(starter);
}

void TAnzeigetafeln::MannschaftszeileAktualisieren(int tafel, int mannschaft)
{
    if (TAnzeige *t = Tafel(tafel))
        t->MannschaftszeileAktualisieren(mannschaft);
}

bool TAnzeigetafeln::VideoLaeuft(int tafel)
{
    TAnzeige *t = Tafel(tafel);
    return t && t->VideoAn;
}

void TAnzeigetafeln::WerbungVorne(int tafel, bool vorne)
{
    if (TAnzeige *t = Tafel(tafel))
        t->WerbungVorne(vorne);
}

void TAnzeigetafeln::WerbungZeigen(int tafel, const QString &datei)
{
    if (TAnzeige *t = Tafel(tafel))
        t->WerbungAnzeigen(datei);
}

TGrossanzeigeLauf::TGrossanzeigeLauf()
{
    TimerWerbung.setInterval(2000);
    connect(&TimerWerbung, &QTimer::timeout, this, &TGrossanzeigeLauf::TimerWerbungGo);
    TimerWechsel.setInterval(30000);
    connect(&TimerWechsel, &QTimer::timeout, this, [this] { Zyklus.TimerWechselGo(); });
    // Routed through the method of this class rather than directly to the cycle, so that the timer
    // is matched after each start. A redraw requested by the cycle can come back this way when the
    // competition shows adverts.
    Schaltung.WerbungStarten = [this](int slot) { WerbungStarten(slot); };
    Zyklus.Aktualisieren = [this](int slot) { Schaltung.Aktualisieren(slot); };
}

void TGrossanzeigeLauf::timerAbgleichen()
{
    // Starting an active QTimer restarts its interval. Without the isActive test, a call 1500 ms
    // into the 2000 ms would delay the tick to 3500 ms.
    if (Zyklus.WerbungTimerAn && !TimerWerbung.isActive())
        TimerWerbung.start();
    else if (!Zyklus.WerbungTimerAn)
        TimerWerbung.stop();
}

void TGrossanzeigeLauf::WerbungStarten(int slot)
{
    Zyklus.WerbungStarten(slot);
    timerAbgleichen();
}

void TGrossanzeigeLauf::TimerWerbungGo()
{
    Zyklus.TimerWerbungGo();
    timerAbgleichen();
}

void TGrossanzeigeLauf::WechselSetzen(bool an, int intervallMs)
{
    // Zero or a negative interval becomes 30 s; a QTimer at 0 would fire on every pass of the
    // event loop.
    TimerWechsel.setInterval(intervallMs > 0 ? intervallMs : 30000);
    if (an)
        TimerWechsel.start();
    else
        TimerWechsel.stop();
}

void TGrossanzeigeLauf::AlleSchliessen()
{
    for (int i = 0; i < AnzahlTafeln; ++i)
        Schaltung.AnzeigetafelSchliessen(i);
    TimerWerbung.stop();
    TimerWechsel.stop();
}

TGrossanzeigeLauf &GrossanzeigeLauf()
{
    // The first call creates the timers, so it must come from the GUI thread.
    static TGrossanzeigeLauf *lauf = new TGrossanzeigeLauf;   // lives to the end; boards freed by AlleSchliessen
    return *lauf;
}
