#pragma once
// What the lane subsystem needs of the slots, the engines and the views. The engine registers
// the slot access and one engine per slot kind; windows and displays register as views.
// Until they do, the dispatcher treats every lane as having no game and refreshes nothing.
#include "foundation/array1.h"
#include "foundation/port.h"

#include <QString>
#include <array>
#include <cstdint>

inline constexpr int WettkArtMannschaft = 1;
inline constexpr int WettkArtEinzel = 2;
inline constexpr int WettkArtTraining = 4;
inline constexpr int WettkSlotsMax = 6;

// A slot as the lane code reads it.
struct TBahnSpielDaten {
    int Art = 0;
    bool Laeuft = false;
    bool Beendet = false;
    std::uint8_t Spielkennung = 0;
    int Status = 0;
    int ProbeWuerfe = 0;
    int ProbeMinuten = 0;
    Array1<int, 2> Wurf{};
    Array1<int, 2> Wurfwahl{};
    int Wurfzeit = 0;                  // minutes
    bool Uebertritt = false;
    bool Durchlaeufer = false;
    bool WurffehlerBahnwechsel = false;
    bool DrOn = false;
    bool DrWurfblatt = false;
    bool DrZweiBahnen = false;
    bool DrZentral = false;
    bool NamenAnzeige = false;
    int ErsteBahn = 0;
    int LetzteBahn = 0;
    std::uint16_t BahnAktiv = 0;       // mask of the slot's active lanes
    std::uint16_t BahnSpielerMaske = 0; // lanes with a player in the current round
    int BahnwechselLaeuft = 0;
    bool AutomBahnwechsel = false;
    int EndeAnstehend = 0;
    std::array<int, 4> Ersatz{};       // home Ersatz1, Ersatz2, guest Ersatz1, Ersatz2
};

// A player of a slot as the lane code reads it; "Satz" values are those of his current set.
struct TBahnSpielerDaten {
    bool Heimspieler = false;
    int Verwarnungen = 0;
    bool Eingewechselt = false;
    bool Startbereit = false;
    int SatzVolle = 0;
    int SatzAbr = 0;
    int SatzFehler = 0;
    int SatzGesamt = 0;
    int SatzWuerfe = 0;
    int FehlerMitErsetzten = 0;        // misses of the set plus those of the players he replaced
    std::uint16_t StehendeKegel = 0;   // 9-bit mask of the pins still standing
    std::array<char, 51> Anzeigename{};
    bool HatMannschaft = false;
    std::array<int, 10> Mitglieder{};  // team members' player indexes, 0 = empty place
};

class IBahnWettkaempfe {
public:
    virtual ~IBahnWettkaempfe() = default;
    virtual bool Spiel(int slot, TBahnSpielDaten &daten) const = 0;
    virtual bool Spieler(int slot, int spieler, TBahnSpielerDaten &daten) const = 0;
    virtual void PhaseSetzen(int slot, int phase) = 0;
    virtual void StatusSetzen(int slot, int status) = 0;
    virtual void BahnwechselLaeuftSetzen(int slot, int wert) = 0;
    virtual void EndeAnstehendSetzen(int slot, int wert) = 0;
    virtual int LaufWettk() const = 0;                 // slot of a taken-over game, 0 none
    virtual void UebernommenesSpielLaeuft(int durchgang) = 0;   // [3, r]
    virtual void SpielUebernehmen() = 0;               // [41]: opens a slot while fewer than six are open
    virtual void PanelAktualisieren(int slot) = 0;     // control-centre panel of the slot
    // The throw time keyed at the lane, into the player's current set.
    virtual void SpielerWurfzeitSetzen(int slot, int spieler, int zehntel) = 0;
    // No lane of the slot was switched on: the start is taken back (a new game is new again,
    // a continued one waits again).
    virtual void StartZuruecknehmen(int slot) = 0;
};

// Until the engine is installed no lane is bound to a slot.
class TBahnWettkaempfeFehlt : public IBahnWettkaempfe {
public:
    bool Spiel(int, TBahnSpielDaten &) const override { return false; }
    bool Spieler(int, int, TBahnSpielerDaten &) const override { return false; }
    void PhaseSetzen(int, int) override {}
    void StatusSetzen(int, int) override {}
    void BahnwechselLaeuftSetzen(int, int) override {}
    void EndeAnstehendSetzen(int, int) override {}
    int LaufWettk() const override { return 0; }
    void UebernommenesSpielLaeuft(int) override {}
    void SpielUebernehmen() override {}
    void PanelAktualisieren(int) override {}
    void SpielerWurfzeitSetzen(int, int, int) override {}
    void StartZuruecknehmen(int) override {}
};

// The slots as the engine keeps them.
inline TPort<IBahnWettkaempfe, TBahnWettkaempfeFehlt> BahnWettkaempfe{"BahnWettkaempfe"};

// The routines of the engine of one slot kind, named as in the team game.
class IBahnSpiel {
public:
    virtual ~IBahnSpiel() = default;
    virtual void WurfErfassen(int bahn) = 0;
    virtual void WurfAlsFehler(int bahn, int art) = 0;
    virtual void WurfWiederherstellen(int bahn) = 0;
    virtual void WurfLoeschen(int bahn) = 0;
    // Kind 2 decides itself between the Sudden Victory warning and the normal one.
    virtual void VerwarnungSpieler(int bahn, bool mitText) = 0;
    virtual void VerwarnungZuruecknehmen(int bahn) = 0;
    virtual void AuswechslungSpieler(int bahn, int spieler) = 0;
    virtual void BahnWiederherstellen(int bahn) = 0;
    virtual void BahnSatzFortsetzen(int bahn, bool neu) = 0;
    virtual void SatzendeBahn(int bahn) = 0;
    virtual void SatzbeginnBahn(int bahn) = 0;
    virtual void BahnBereit(int bahn) = 0;
    virtual void WurfzahlUebernehmen(int bahn, int wert) = 0;
    virtual void GesamtUebernehmen(int bahn, int wert) = 0;
    virtual void TotalUebernehmen(int bahn, int wert) = 0;
    virtual void FehlerUebernehmen(int bahn, int wert) = 0;
    virtual void KegelbildSenden(int bahn) = 0;                 // training: the programmed picture
    virtual void TrainingswurfartSenden(int bahn, int wurfart) = 0;
    virtual void WettkEnde(int slot) = 0;
    virtual void Nachricht230Ignorieren(int a, int b, int c, int d) = 0;
};

// The engine of a slot kind until the real one is installed: a throw is discarded, every other
// routine does nothing.
class TBahnSpielLeer : public IBahnSpiel {
public:
    void WurfErfassen(int bahn) override;
    void WurfAlsFehler(int, int) override {}
    void WurfWiederherstellen(int) override {}
    void WurfLoeschen(int) override {}
    void VerwarnungSpieler(int, bool) override {}
    void VerwarnungZuruecknehmen(int) override {}
    void AuswechslungSpieler(int, int) override {}
    void BahnWiederherstellen(int) override {}
    void BahnSatzFortsetzen(int, bool) override {}
    void SatzendeBahn(int) override {}
    void SatzbeginnBahn(int) override {}
    void BahnBereit(int) override {}
    void WurfzahlUebernehmen(int, int) override {}
    void GesamtUebernehmen(int, int) override {}
    void TotalUebernehmen(int, int) override {}
    void FehlerUebernehmen(int, int) override {}
    void KegelbildSenden(int) override {}
    void TrainingswurfartSenden(int, int) override {}
    void WettkEnde(int) override {}
    void Nachricht230Ignorieren(int, int, int, int) override {}
};

// Windows and displays that follow the lanes; every method defaults to nothing.
class IBahnAnsicht {
public:
    virtual ~IBahnAnsicht() = default;
    virtual void BahnAktualisieren(int bahn) {}          // lanes window, when the lane asks for it
    virtual void BahnNachrichtVerarbeitet(int bahn) {}   // keypads, correction, player data on this lane
    virtual void StatusAnzeigen() {}                     // info window
    virtual void NamenanzeigeAktualisieren(int bahn) {}
    virtual void NamenanzeigeZuordnen(int bahn, int slot) {}   // slot 0 clears
    virtual void MonitorStatusSenden(int bahn) {}
    virtual void MonitorWurfSenden(int bahn) {}
    virtual void MannschaftsanzeigenNachProbe(int slot) {}
    virtual void AnzeigenEinschalten(bool mannschaft, bool namen) {}
    virtual void WurfzeitEingabe(int zehntel) {}
    virtual void StartHinweis(bool sichtbar) {}          // "Starte Bahnen !" notice
    virtual void HinweisSchliessen() {}                  // an open lane-change notice
    virtual void Uhrzeit(const QString &text) {}         // main window's date label
    virtual void MonitorStart(int auftrag) {}            // a pending display switch-on
    virtual bool RelaisLaeuft() const { return false; }  // the relay program answers
};

// The engines of slot kinds 1, 2 and 4; other kinds have none (nullptr).
inline TPort<IBahnSpiel, TBahnSpielLeer> MannschaftsspielBahn{"MannschaftsspielBahn"};
inline TPort<IBahnSpiel, TBahnSpielLeer> EinzelwettbewerbBahn{"EinzelwettbewerbBahn"};
inline TPort<IBahnSpiel, TBahnSpielLeer> TrainingBahn{"TrainingBahn"};
TPort<IBahnSpiel, TBahnSpielLeer> *BahnSpielPort(int art);
IBahnSpiel *BahnSpielVonArt(int art);
void BahnAnsichtAnmelden(IBahnAnsicht *a);
void BahnAnsichtAbmelden(IBahnAnsicht *a);

// Calls `f` on every registered view.
template <typename F>
void BahnAnsichten(F &&f);

// Slot data of a lane's bound slot; false for a free lane or when no slot access is registered.
bool BahnSpielDaten(int bahn, TBahnSpielDaten &daten);
bool BahnSpielerDaten(int bahn, TBahnSpielerDaten &daten);
// The lane is bound and its current player is known to the slot access.
bool BahnHatSpieler(int bahn);
// The engine of the lane's slot kind, or nullptr.
IBahnSpiel *BahnSpielVonBahn(int bahn);

#include <vector>
std::vector<IBahnAnsicht *> &BahnAnsichtListe();
template <typename F>
void BahnAnsichten(F &&f)
{
    const std::vector<IBahnAnsicht *> kopie = BahnAnsichtListe();
    for (IBahnAnsicht *a : kopie)
        f(*a);
}
