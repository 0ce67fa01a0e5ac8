/*
 * Declares a port that is itself made up of ports: callers see a single TAnzeigePort, while the
 * overrides repeat each call for the registered ones through alle.
 */
#pragma once
// The engine's one display port, handing every call on to the display feeds in the order
// they were added.
#include "engine/ports.h"

#include <vector>

class TAnzeigeVerteiler : public TAnzeigePort {
public:
    void Hinzufuegen(TAnzeigePort *port);
    void Entfernen(TAnzeigePort *port);
    // Gives a view of the live list, not a copy, so adding or removing a port can invalidate
    // iterators taken from it.
    const std::vector<TAnzeigePort *> &Ports() const { return m_ports; }

    void MannschaftsanzeigenLoeschen(int ersteBahn, int letzteBahn) override;
    void NamensanzeigeLoeschen(int bahn) override;
    void SlotAbmelden(int slot) override;
    void MannschaftsanzeigenAktualisieren(int slot) override;
    void AnzeigenFreigeben() override;
    void MonitorAktualisieren(int bahn) override;
    void MannschaftsanzeigeBahnAktualisieren(int bahn) override;
    void MannschaftsanzeigeEinschalten(int slot) override;
    void NamenanzeigeEinschalten(int slot) override;
    void MonitoranzeigeEinschalten(int slot) override;
    void MonitorErgebnisSenden(int bahn) override;
    void MonitorSpielerinfoSenden(int bahn, bool mitFoto) override;
    void MonitoranzeigeSpielSenden(int slot) override;
    void MonitoranzeigeErgebnisseSenden(int slot) override;
    void InfoanzeigeEinschalten(int slot) override;
    void InfoanzeigeSpielSenden(int slot, bool mitKopf) override;
    void InfoanzeigeBahnSenden(int bahn) override;
    void InfoanzeigeSpielerSenden(int slot, int spieler) override;
    void SatzAnzeigen(int bahn, bool fortsetzung) override;
    void GrossanzeigeEinschalten(int slot) override;
    void GrossanzeigeAktualisieren(int slot) override;
    void GrossanzeigeZeileAktualisieren(int slot, int spieler) override;
    void GrossanzeigeRanglisteAktualisieren(int slot, int spieler) override;
    void GrossanzeigeStarterAktualisieren(int slot, int spieler) override;

private:
    template <typename F>
    void alle(F f)
    {
        // The loop runs over a copy, so a port may add or remove ports during its own call. One
        // added then is first reached by the next call; one removed may still be called in this
        // round and must live until it ends.
        const std::vector<TAnzeigePort *> kopie = m_ports;
        for (TAnzeigePort *p : kopie)
            f(*p);
    }
    // The pointers are not owned; whoever adds a port keeps it alive until it is removed.
    std::vector<TAnzeigePort *> m_ports;
};

TAnzeigeVerteiler &AnzeigeVerteiler();
