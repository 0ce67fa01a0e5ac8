/*
 * Translates calls from the display port and the lane view into operations on the team and name
 * displays. Both classes hold no state of their own: they reach the display objects through
 * Mannschaftsanzeige and Namenanzeige, and most of the direct accesses first check that the object
 * exists. BahnanzeigenAnmelden has to create the displays and register the view before calls can
 * take effect.
 */
#include "displays/bahnanzeigen.h"

#include "displays/mannschaftsanzeige.h"
#include "displays/namensanzeige.h"
#include "foundation/records.h"
#include "foundation/state.h"
#include "data/settings/einstellungen.h"

namespace {
TBahnanzeigeAnsicht &ansicht()
{
    static TBahnanzeigeAnsicht a;
    return a;
}
} // namespace

// Accepts a block within lanes 1 to 16 whose first lane is not above the last; anything else is
// ignored. An owner of 0 marks a display as free.
void TBahnanzeigePort::MannschaftsanzeigenLoeschen(int ersteBahn, int letzteBahn)
{
    TMannschaftsanzeige *m = Mannschaftsanzeige();
    if (!m || ersteBahn < 1 || letzteBahn > 16 || ersteBahn > letzteBahn)
        return;
    m->AnzeigenLeeren(ersteBahn, letzteBahn);
    // the displays of the block are free again
    for (int d : m->Anzeigen(ersteBahn, letzteBahn))
        m->Besitzer[d] = 0;
}

void TBahnanzeigePort::NamensanzeigeLoeschen(int bahn)
{
    if (TNamenanzeige *n = Namenanzeige())
        n->BahnLeeren(bahn);
}

// Takes the match off every lane that shows it in the name display, then releases its team
// displays. Lanes assigned to other matches keep their entry.
void TBahnanzeigePort::SlotAbmelden(int slot)
{
    if (TNamenanzeige *n = Namenanzeige())
        for (int b = 1; b <= 16; ++b)
            if (n->Wettk[b] == slot)
                n->Wettk[b] = 0;
    MannschaftsanzeigeFreigebenFuer(slot);
}

void TBahnanzeigePort::MannschaftsanzeigenAktualisieren(int slot) { MannschaftsanzeigeAktualisieren(slot); }

void TBahnanzeigePort::AnzeigenFreigeben()
{
    // Only the active flag is cleared; the display objects stay in place.
    if (TMannschaftsanzeige *m = Mannschaftsanzeige())
        m->Aktiv = false;
    if (TNamenanzeige *n = Namenanzeige())
        n->Aktiv = false;
}

// The leading :: selects the free function. Without it the method would call itself without end.
void TBahnanzeigePort::MannschaftsanzeigeBahnAktualisieren(int bahn) { ::MannschaftsanzeigeBahnAktualisieren(bahn); }

void TBahnanzeigePort::MannschaftsanzeigeEinschalten(int slot) { MannschaftsanzeigeSpielbeginn(slot); }

void TBahnanzeigePort::NamenanzeigeEinschalten(int slot)
{
    TWettkDef *w = Bahnanzeige::Slot(slot);
    if (!NamenAnzeige || !w)
        return;
    // The update mark is set before switching on, so it is already in place when
    // NamenanzeigeSchalten runs for this slot.
    w->NamenanzAktualisieren = 1;
    NamenanzeigeSchalten(slot);
}

void TBahnanzeigeAnsicht::NamenanzeigeAktualisieren(int bahn) { NamenanzeigeBahnAktualisieren(bahn); }

void TBahnanzeigeAnsicht::NamenanzeigeZuordnen(int bahn, int slot)
{
    if (TNamenanzeige *n = Namenanzeige(); n && bahn >= 1 && bahn <= 16)
        n->Wettk[bahn] = slot;
}

// Rebuilds the team display in order: empty it, send the names, then refresh two lanes, the
// match's first and the one after it. With ErsteBahn = 3 these are lanes 3 and 4.
void TBahnanzeigeAnsicht::MannschaftsanzeigenNachProbe(int slot)
{
    const TWettkDef *w = Bahnanzeige::Slot(slot);
    if (!w)
        return;
    const int erste = w->ErsteBahn;
    MannschaftsanzeigeLeeren(slot);
    MannschaftsanzeigeNamenSenden(slot);
    MannschaftsanzeigeBahnAktualisieren(erste);
    MannschaftsanzeigeBahnAktualisieren(erste + 1);
}

void TBahnanzeigeAnsicht::AnzeigenEinschalten(bool mannschaft, bool namen)
{
    if (mannschaft)
        MannschaftsanzeigeSchalten();
    if (namen)
        NamenanzeigeSchalten();
}

TBahnanzeigePort &Bahnanzeigeport()
{
    static TBahnanzeigePort p;
    return p;
}

void BahnanzeigenAnmelden()
{
    MannschaftsanzeigeErstellen();
    NamenanzeigeErstellen();
    BahnAnsichtAnmelden(&ansicht());
}

// The view is taken off first, so no lane call arrives through it while the two displays are being
// released.
void BahnanzeigenAbmelden()
{
    BahnAnsichtAbmelden(&ansicht());
    MannschaftsanzeigeFreigeben();
    NamenanzeigeFreigeben();
}
