/*
 * Decides which competition occupies and shows which extra screen, and passes drawing on to the
 * boards. Each board has two places, where 0 means free, and Zeigt names the competition now on
 * it; this shared state steers every redraw. Switching on fills a place and draws, switching off
 * empties it and frees boards nobody uses. Full redraws also reach hidden boards, while row
 * updates go to visible ones only.
 */
#include "displays/grossanzeigeschaltung.h"

#include "displays/monitorbefehle.h"
#include "engine/ports.h"
#include "foundation/records.h"
#include "foundation/state.h"

#include <QGuiApplication>
#include <QScreen>

bool ZusatzbildschirmPruefen(int i)
{
    const QList<QScreen *> schirme = QGuiApplication::screens();
    return i >= 0 && i < schirme.size() && schirme[i] != QGuiApplication::primaryScreen();
}

namespace {

bool gueltig(int slot)
{
    return slot >= 1 && slot <= AnzahlSlots;
}

} // namespace

void TGrossanzeigeSchaltung::Einschalten(int slot)
{
    if (!gueltig(slot))
        return;
    TWettkDef &w = WettkDaten(slot);
    for (int i = 0; i < AnzahlTafeln; ++i) {
        // Bit i of Art selects board i, counted from 0, while AufTafel is indexed from 1: Art 6
        // selects boards 1 and 2, recorded in AufTafel[2] and AufTafel[3].
        if (!(w.Grossanzeige.Art & (1u << i)) || !ZusatzbildschirmPruefen(i))
            continue;
        TTafelbelegung &b = GrossanzeigeBelegung[static_cast<size_t>(i)];
        if (b.Platz1 == 0)
            b.Platz1 = slot;
        else if (b.Platz2 == 0)
            b.Platz2 = slot;
        else
            continue;   // both places taken
        b.Belegt = true;
        w.Grossanzeige.AufTafel[i + 1] = 1;
        w.GrossanzAktiv = 1;
        b.Zeigt = slot;
        if (!m_tafeln.Vorhanden(i))
            m_tafeln.Erstellen(i);
        // Aktualisieren skips a competition that is not active, a board showing another one and a
        // board without a window, so all three are settled above. Drawing before Zeigen means the
        // window appears with its content.
        Aktualisieren(slot);
        m_tafeln.Zeigen(i);
    }
    EnginePorts().ansicht->HauptfensterAktualisieren();
}

void TGrossanzeigeSchaltung::Ausschalten(int slot)
{
    if (gueltig(slot)) {
        TWettkDef &w = WettkDaten(slot);
        w.GrossanzAktiv = 0;
        for (int i = 0; i < AnzahlTafeln; ++i) {
            if (!w.Grossanzeige.AufTafel[i + 1])
                continue;
            TTafelbelegung &b = GrossanzeigeBelegung[static_cast<size_t>(i)];
            if (b.Platz1 == slot) {
                b.Platz1 = 0;
                // The other competition takes over the board: with places 3 and 5, switching off 3
                // leaves Zeigt at 5. If the other place is empty, Zeigt becomes 0.
                b.Zeigt = b.Platz2;
            }
            if (b.Platz2 == slot) {
                b.Platz2 = 0;
                b.Zeigt = b.Platz1;
            }
            w.Grossanzeige.AufTafel[i + 1] = 0;
        }
        // A board is freed only when both places are empty, so one still used by another
        // competition keeps its window.
        for (int i = 0; i < AnzahlTafeln; ++i) {
            TTafelbelegung &b = GrossanzeigeBelegung[static_cast<size_t>(i)];
            if (b.Platz1 != 0 || b.Platz2 != 0)
                continue;
            b.Belegt = false;
            b.Zeigt = 0;
            if (m_tafeln.Vorhanden(i))
                m_tafeln.Freigeben(i);
        }
    }
    EnginePorts().ansicht->HauptfensterAktualisieren();
}

void TGrossanzeigeSchaltung::Aktualisieren(int slot)
{
    if (!gueltig(slot) || !WettkDaten(slot).GrossanzAktiv)
        return;
    for (int i = 0; i < AnzahlTafeln; ++i) {
        if (GrossanzeigeBelegung[static_cast<size_t>(i)].Zeigt != slot || !m_tafeln.Vorhanden(i))
            continue;
        // Adverts start before the drawing because Zeichnen puts the advert behind the board. The
        // callback may be unset, hence the second test.
        if (WettkDaten(slot).Grossanzeige.Werbung && WerbungStarten)
            WerbungStarten(slot);
        m_tafeln.Zeichnen(i, slot);
    }
}

// `f` is called once for each matching board, so it is not forwarded into the call.
template <class F>
void TGrossanzeigeSchaltung::aufSichtbaren(int slot, F &&f)
{
    if (!gueltig(slot))
        return;
    for (int i = 0; i < AnzahlTafeln; ++i)
        if (GrossanzeigeBelegung[static_cast<size_t>(i)].Zeigt == slot && m_tafeln.Vorhanden(i) && m_tafeln.Sichtbar(i))
            f(i);
}

void TGrossanzeigeSchaltung::ZeileAktualisieren(int slot, int starter)
{
    aufSichtbaren(slot, [&](int i) { m_tafeln.SpielerzeileAktualisieren(i, starter); });
}

void TGrossanzeigeSchaltung::starterzeile(int slot, int index, void (IAnzeigetafeln::*zeile)(int, int))
{
    // Callers count starters from 0, the boards from 1: index 0 is starter 1, and MaxStarter - 1
    // is the last one accepted.
    const int nr = index + 1;
    if (nr < 1 || nr > MaxStarter)
        return;
    aufSichtbaren(slot, [&](int i) {
        (m_tafeln.*zeile)(i, nr);
        const TSpielerDef *s = ListenSpielerVon(WettkDaten(slot), nr);
        // A missing player or team number 0 means there is no team row to refresh.
        if (const int t = s ? s->Mannschaft : 0; t > 0)
            m_tafeln.MannschaftszeileAktualisieren(i, t);
    });
}

void TGrossanzeigeSchaltung::StarterAktualisieren(int slot, int index)
{
    starterzeile(slot, index, &IAnzeigetafeln::StarterzeileAktualisieren);
}

void TGrossanzeigeSchaltung::RanglisteAktualisieren(int slot, int index)
{
    starterzeile(slot, index, &IAnzeigetafeln::RanglistenzeileAktualisieren);
}

// Unlike Ausschalten, this keeps the places, Zeigt and the competition's flags. Later redraws skip
// the board because its window is gone.
void TGrossanzeigeSchaltung::AnzeigetafelSchliessen(int tafel)
{
    if (tafel < 0 || tafel >= AnzahlTafeln || !m_tafeln.Vorhanden(tafel))
        return;
    m_tafeln.Freigeben(tafel);
    GrossanzeigeBelegung[static_cast<size_t>(tafel)].Belegt = false;
}
