/*
 * Passes the engine's display calls on to the functions that feed the lane monitors and info
 * displays and to the switching of the large boards. The switch-on calls check the program-wide
 * switch and the competition's option before they forward; the plain send calls forward
 * unconditionally. The lane view at the end does the same for the lane dispatcher and replays
 * switch-ons by order number. It has to be registered once through MonitoreAnmelden.
 */
#include "displays/monitorport.h"

#include "displays/grossanzeige.h"
#include "displays/infoanzeige.h"
#include "displays/monitoranzeige.h"
#include "displays/monitorbefehle.h"
#include "foundation/bahnzustand.h"
#include "foundation/state.h"
#include "engine/live/lanehilfe.h"
#include "data/settings/einstellungen.h"

namespace {

// The dispatcher is given this object's address, so it needs static storage and must outlive the
// registration.
TMonitorAnsicht ansicht;
bool angemeldet = false;

} // namespace

void TMonitorInfoPort::SlotAbmelden(int slot)
{
    ::MonitoranzeigeAusschalten(slot);
    ::InfoanzeigeAusschalten(slot);
    // Slot may return null, hence the test before GrossanzAktiv is read; the board is switched off
    // only when it is active.
    if (const TWettkDef *w = Live::Slot(slot); w && w->GrossanzAktiv)
        GrossanzeigeLauf().Schaltung.Ausschalten(slot);
    // Lanes still assigned to this competition go back to 0; those of other competitions keep
    // their entry.
    for (int n = 1; n <= 16; ++n)
        if (MonitorWettk[n] == slot)
            MonitorWettk[n] = 0;
}

void TMonitorInfoPort::MonitorAktualisieren(int bahn) { MonitorBahnstatusSenden(bahn); }

void TMonitorInfoPort::MonitoranzeigeEinschalten(int slot)
{
    const TWettkDef *w = Live::Slot(slot);
    if (w && MonitorAnzeige && w->MonitorOption)
        ::MonitoranzeigeEinschalten(slot);
}

// The leading :: is essential here and in the similar methods below: without it the method would
// call itself without end.
void TMonitorInfoPort::MonitorErgebnisSenden(int bahn) { ::MonitorErgebnisSenden(bahn); }

void TMonitorInfoPort::MonitorSpielerinfoSenden(int bahn, bool mitFoto) { ::MonitorSpielerinfoSenden(bahn, mitFoto); }

void TMonitorInfoPort::MonitoranzeigeSpielSenden(int slot) { ::MonitoranzeigeSpielSenden(slot); }

void TMonitorInfoPort::MonitoranzeigeErgebnisseSenden(int slot) { ::MonitoranzeigeErgebnisseSenden(slot); }

void TMonitorInfoPort::InfoanzeigeEinschalten(int slot)
{
    const TWettkDef *w = Live::Slot(slot);
    if (w && InfoAnzeige && w->InfoanzOption && !w->InfoanzAktiv)
        ::InfoanzeigeEinschalten(slot);
}

void TMonitorInfoPort::InfoanzeigeSpielSenden(int slot, bool mitKopf) { ::InfoanzeigeSpielSenden(slot, mitKopf); }

void TMonitorInfoPort::InfoanzeigeBahnSenden(int bahn) { ::InfoanzeigeBahnSenden(bahn); }

void TMonitorInfoPort::InfoanzeigeSpielerSenden(int slot, int spieler) { ::InfoanzeigeSpielerSenden(slot, spieler); }

void TMonitorInfoPort::SatzAnzeigen(int bahn, bool fortsetzung)
{
    const TWettkDef *w = Live::SlotVonBahn(bahn);
    if (!w)
        return;
    // Set only after the null test on w: a lane without a competition shows nothing.
    const int slot = Bahnen[bahn].Wettk;
    const bool alle = Live::AlleAktivenSpielen(*w);
    if (w->Art == TWettkArt::Einzelwettbewerb && fortsetzung) {
        // a continued competition feeds its monitors and info displays once every lane plays
        if (!alle)
            return;
        // The unqualified call is the member above, so the switch and option tests still apply
        // when the monitors are not yet active.
        if (w->MonitorAktiv)
            ::MonitoranzeigeSpielSenden(slot);
        else
            MonitoranzeigeEinschalten(slot);
        ::InfoanzeigeSpielSenden(slot, false);
        return;
    }
    // The photo goes along only in the starter's first set; without a starter the flag is false.
    const TSpielerDef *s = ListenSpielerVon(*w, Bahnen[bahn].Spieler);
    ::MonitorSpielerinfoSenden(bahn, s && s->AktSatzNr == 1);
    ::MonitorErgebnisSenden(bahn);
    if (alle)
        ::InfoanzeigeSpielSenden(slot, false);
}

void TMonitorInfoPort::GrossanzeigeEinschalten(int slot)
{
    const TWettkDef *w = Live::Slot(slot);
    if (w && GrossAnzeige && w->GrossanzOption && !w->GrossanzAktiv)
        GrossanzeigeLauf().Schaltung.Einschalten(slot);
}

void TMonitorInfoPort::GrossanzeigeAktualisieren(int slot) { GrossanzeigeLauf().Schaltung.Aktualisieren(slot); }

void TMonitorInfoPort::GrossanzeigeZeileAktualisieren(int slot, int spieler)
{
    GrossanzeigeLauf().Schaltung.ZeileAktualisieren(slot, spieler);
}

// The engine passes the starter's position in the starter table (1-based).
void TMonitorInfoPort::GrossanzeigeRanglisteAktualisieren(int slot, int spieler)
{
    // Position 1 becomes row 0. GrossanzeigeZeileAktualisieren above passes its number on
    // unchanged.
    GrossanzeigeLauf().Schaltung.RanglisteAktualisieren(slot, spieler - 1);
}

void TMonitorInfoPort::GrossanzeigeStarterAktualisieren(int slot, int spieler)
{
    GrossanzeigeLauf().Schaltung.StarterAktualisieren(slot, spieler - 1);
}

void TMonitorAnsicht::MonitorStatusSenden(int bahn) { MonitorBahnstatusSenden(bahn); }

void TMonitorAnsicht::MonitorWurfSenden(int bahn) { MonitorWurfbildSenden(bahn); }

void TMonitorAnsicht::MonitorStart(int auftrag)
{
    // The two named orders act on the competition current at replay time. Otherwise 0 to 15 mean
    // monitors 1 to 16, so order 0 switches on monitor 1; other numbers are ignored.
    if (auftrag == RelaisauftragMonitore)
        ::MonitoranzeigeEinschalten(AktWettkNr);
    else if (auftrag == RelaisauftragInfoanzeigen)
        ::InfoanzeigeEinschalten(AktWettkNr);
    else if (auftrag >= 0 && auftrag < 16)
        MonitorEinschalten(auftrag + 1);
}

TMonitorInfoPort &MonitorInfoPort()
{
    static TMonitorInfoPort p;
    return p;
}

void MonitoreAnmelden()
{
    // Keeps a second call from registering the same view twice.
    if (angemeldet)
        return;
    BahnAnsichtAnmelden(&ansicht);
    angemeldet = true;
}

void MonitoreAbmelden()
{
    if (!angemeldet)
        return;
    BahnAnsichtAbmelden(&ansicht);
    angemeldet = false;
}
