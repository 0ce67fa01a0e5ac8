/*
 * Connects the app's ports for the large display boards and for the display state with the running
 * display objects. Board commands arrive with a slot object and are passed on with its number,
 * while Stand() collects a snapshot of flags from the current slot and the global display state.
 * GrossanzeigePortsInstallieren has to run before these ports answer.
 */
#include "app/main/grossanzeigeports.h"

#include "displays/grossanzeige.h"
#include "displays/infoanzeige.h"
#include "displays/monitoranzeige.h"
#include "displays/varlink.h"
#include "foundation/records.h"
#include "foundation/state.h"

namespace {

int slotVon(const TWettkDef *w)
{
    // The address is compared, not the content, so a copy of a slot or a null pointer yields 0.
    for (int n = 1; n <= AnzahlSlots; ++n)
        if (w == &WettkDaten(n))
            return n;
    return 0;
}

} // namespace

void TGrossanzeigeTafelPort::Schalten(TWettkDef *slot, bool ein)
{
    const int n = slotVon(slot);
    if (ein)
        GrossanzeigeLauf().Schaltung.Einschalten(n);
    else
        GrossanzeigeLauf().Schaltung.Ausschalten(n);
}

void TGrossanzeigeTafelPort::Aktualisieren(TWettkDef &slot)
{
    GrossanzeigeLauf().Schaltung.Aktualisieren(slotVon(&slot));
}

TAnzeigeStand TAnzeigestandLauf::Stand()
{
    TAnzeigeStand s;
    // Without an occupied current slot nr is 0, and the slot's part of the snapshot keeps its
    // initial values.
    const int nr = AktWettkNr >= 1 && AktWettkNr <= AnzahlSlots && WettkBelegt[AktWettkNr] ? AktWettkNr : 0;
    if (nr) {
        const TWettkDef &w = WettkDaten(nr);
        s.Mannschanz = w.MannschanzAktualisieren != 0;
        s.Namenanz = w.NamenanzAktualisieren != 0;
        s.GrossanzSchirme = (w.Grossanzeige.Art & 0x1F) != 0;
        s.Grossanz = w.GrossanzAktiv != 0;
        for (int i = 0; i < AnzahlTafeln; ++i) {
            const TTafelbelegung &b = GrossanzeigeBelegung[static_cast<size_t>(i)];
            // A place counts as taken only by another slot. For slot 2, places 2 and 0 leave the
            // board free, places 2 and 3 do not; one free board among those the slot selects is
            // enough.
            const bool fremd = (b.Platz1 != 0 && b.Platz1 != nr) || (b.Platz2 != 0 && b.Platz2 != nr);
            if ((w.Grossanzeige.Art & (1u << i)) && !fremd)
                s.GrossanzFrei = true;
        }
        s.Monitor = w.MonitorAktiv != 0;
        s.Info = w.InfoanzAktiv != 0;
    }
    // These two come from the global flags, not from the slot members of similar name, and are
    // filled in even when there is no slot.
    s.MonitorOhneSlot = ::MonitorAktiv != 0;
    s.InfoOhneSlot = ::InfoanzeigeAktiv != 0;
    s.VarlinkStartLaeuft = RelaisStartLaeuft;
    s.VarlinkFenster = VarlinkVorhanden();
    return s;
}

void GrossanzeigePortsInstallieren()
{
    // Static, because the ports are given its address and use it after this function has returned.
    static TGrossanzeigeTafelPort gross;
    Grossanzeige.Setzen(&gross);
    static TAnzeigestandLauf stand;
    Anzeigestand.Setzen(&stand);
}
