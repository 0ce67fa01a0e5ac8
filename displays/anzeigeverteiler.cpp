/*
 * Passes each display call on to a list of registered ports. Every forwarding method wraps its own
 * call with its arguments in a lambda and gives it to alle, which runs it on one port after
 * another. Hinzufuegen and Entfernen maintain the list, and AnzeigeVerteiler supplies the one
 * shared instance. Ports have to be added before a call is made in order to receive it; with an
 * empty list a call does nothing.
 */
#include "displays/anzeigeverteiler.h"

#include <algorithm>

// Null is refused because alle dereferences each entry. The distributor itself is refused because
// forwarding to itself would never end, and a port already in the list is refused because it would
// receive each call twice.
void TAnzeigeVerteiler::Hinzufuegen(TAnzeigePort *port)
{
    if (port && port != this && std::find(m_ports.begin(), m_ports.end(), port) == m_ports.end())
        m_ports.push_back(port);
}

// The remaining ports keep their order, and a port that is not in the list changes nothing. The
// port object itself is not deleted.
void TAnzeigeVerteiler::Entfernen(TAnzeigePort *port)
{
    m_ports.erase(std::remove(m_ports.begin(), m_ports.end(), port), m_ports.end());
}

void TAnzeigeVerteiler::MannschaftsanzeigenLoeschen(int ersteBahn, int letzteBahn)
{
    // Capturing the arguments by reference is enough here and in the methods below, because alle
    // has finished with the lambda before the method returns.
    alle([&](TAnzeigePort &p) { p.MannschaftsanzeigenLoeschen(ersteBahn, letzteBahn); });
}
void TAnzeigeVerteiler::NamensanzeigeLoeschen(int bahn) { alle([&](TAnzeigePort &p) { p.NamensanzeigeLoeschen(bahn); }); }
void TAnzeigeVerteiler::SlotAbmelden(int slot) { alle([&](TAnzeigePort &p) { p.SlotAbmelden(slot); }); }
void TAnzeigeVerteiler::MannschaftsanzeigenAktualisieren(int slot)
{
    alle([&](TAnzeigePort &p) { p.MannschaftsanzeigenAktualisieren(slot); });
}
void TAnzeigeVerteiler::AnzeigenFreigeben() { alle([](TAnzeigePort &p) { p.AnzeigenFreigeben(); }); }
void TAnzeigeVerteiler::MonitorAktualisieren(int bahn) { alle([&](TAnzeigePort &p) { p.MonitorAktualisieren(bahn); }); }
void TAnzeigeVerteiler::MannschaftsanzeigeBahnAktualisieren(int bahn)
{
    alle([&](TAnzeigePort &p) { p.MannschaftsanzeigeBahnAktualisieren(bahn); });
}
void TAnzeigeVerteiler::MannschaftsanzeigeEinschalten(int slot)
{
    alle([&](TAnzeigePort &p) { p.MannschaftsanzeigeEinschalten(slot); });
}
void TAnzeigeVerteiler::NamenanzeigeEinschalten(int slot) { alle([&](TAnzeigePort &p) { p.NamenanzeigeEinschalten(slot); }); }
void TAnzeigeVerteiler::MonitoranzeigeEinschalten(int slot)
{
    alle([&](TAnzeigePort &p) { p.MonitoranzeigeEinschalten(slot); });
}
void TAnzeigeVerteiler::MonitorErgebnisSenden(int bahn) { alle([&](TAnzeigePort &p) { p.MonitorErgebnisSenden(bahn); }); }
void TAnzeigeVerteiler::MonitorSpielerinfoSenden(int bahn, bool mitFoto)
{
    alle([&](TAnzeigePort &p) { p.MonitorSpielerinfoSenden(bahn, mitFoto); });
}
void TAnzeigeVerteiler::MonitoranzeigeSpielSenden(int slot)
{
    alle([&](TAnzeigePort &p) { p.MonitoranzeigeSpielSenden(slot); });
}
void TAnzeigeVerteiler::MonitoranzeigeErgebnisseSenden(int slot)
{
    alle([&](TAnzeigePort &p) { p.MonitoranzeigeErgebnisseSenden(slot); });
}
void TAnzeigeVerteiler::InfoanzeigeEinschalten(int slot) { alle([&](TAnzeigePort &p) { p.InfoanzeigeEinschalten(slot); }); }
void TAnzeigeVerteiler::InfoanzeigeSpielSenden(int slot, bool mitKopf)
{
    alle([&](TAnzeigePort &p) { p.InfoanzeigeSpielSenden(slot, mitKopf); });
}
void TAnzeigeVerteiler::InfoanzeigeBahnSenden(int bahn) { alle([&](TAnzeigePort &p) { p.InfoanzeigeBahnSenden(bahn); }); }
void TAnzeigeVerteiler::InfoanzeigeSpielerSenden(int slot, int spieler)
{
    alle([&](TAnzeigePort &p) { p.InfoanzeigeSpielerSenden(slot, spieler); });
}
void TAnzeigeVerteiler::SatzAnzeigen(int bahn, bool fortsetzung)
{
    alle([&](TAnzeigePort &p) { p.SatzAnzeigen(bahn, fortsetzung); });
}
void TAnzeigeVerteiler::GrossanzeigeEinschalten(int slot) { alle([&](TAnzeigePort &p) { p.GrossanzeigeEinschalten(slot); }); }
void TAnzeigeVerteiler::GrossanzeigeAktualisieren(int slot) { alle([&](TAnzeigePort &p) { p.GrossanzeigeAktualisieren(slot); }); }
void TAnzeigeVerteiler::GrossanzeigeZeileAktualisieren(int slot, int spieler)
{
    alle([&](TAnzeigePort &p) { p.GrossanzeigeZeileAktualisieren(slot, spieler); });
}
void TAnzeigeVerteiler::GrossanzeigeRanglisteAktualisieren(int slot, int spieler)
{
    alle([&](TAnzeigePort &p) { p.GrossanzeigeRanglisteAktualisieren(slot, spieler); });
}
void TAnzeigeVerteiler::GrossanzeigeStarterAktualisieren(int slot, int spieler)
{
    alle([&](TAnzeigePort &p) { p.GrossanzeigeStarterAktualisieren(slot, spieler); });
}

// The instance is created on the first call and shared by all callers, so ports added through one
// call are seen through the next.
TAnzeigeVerteiler &AnzeigeVerteiler()
{
    static TAnzeigeVerteiler v;
    return v;
}
