#pragma once
// Team displays on the lane bus: up to eight displays, display d made of unit 2d - 1 (upper
// line, home team) and unit 2d (lower line, guest team), all on the team-display identifier.
// Team displays without text (width 0) are fed through the competition's first lane instead.
#include "foundation/array1.h"

#include <QByteArray>
#include <QTimer>
#include <vector>

struct TWettkDef;
struct TMannschaftDef;

constexpr int MannschaftsanzeigenMax = 8;

// The result text of a team on the display (not padded): see the table of the team view.
QByteArray MannschaftsanzeigeErgebnistext(const TWettkDef &w, const TMannschaftDef &m, bool wechselPunkte);

class TMannschaftsanzeige {
public:
    TMannschaftsanzeige();
    TMannschaftsanzeige(const TMannschaftsanzeige &) = delete;
    TMannschaftsanzeige &operator=(const TMannschaftsanzeige &) = delete;

    // Display 1..8 that shows the competition on lane n; 0 none.
    Array1<int, 16> JeBahn{};
    // The team displays were switched on with [236] and a competition still uses them.
    bool Aktiv = false;
    // Slot bound to display d; 0 free. A display shows at most one slot.
    Array1<int, MannschaftsanzeigenMax> Besitzer{};
    bool WechselPunkte = false;   // the alternating line shows points
    int WechselZeit = 0;          // ms
    QTimer TimerWechsel;          // 5000 ms

    void AnzeigenZuordnen(int erste, int letzte);
    // Displays serving a lane range, in ascending order.
    std::vector<int> Anzeigen(int erste, int letzte) const;
    void AnzeigenLeeren(int erste, int letzte);
    void KennungenSenden(int erste, int letzte);
    void ProbeZeigen(int bahn);
    void ErgebnisZeigen(int bahn);
    void TimerWechselGo();

private:
    // Both lines of every display of the range, chunk by chunk, upper before lower.
    void zeilenSenden(int erste, int letzte, const QByteArray &oben, const QByteArray &unten);
};

// Width of the team display lines after the switch rule: 0 when no display is installed
// (then MannschAnzeigeAnz becomes 0 as well).
int MannschaftsanzeigeBreite();

bool MannschaftsanzeigeErstellen();
void MannschaftsanzeigeFreigeben();
TMannschaftsanzeige *Mannschaftsanzeige();

void MannschaftsanzeigeLeeren(int slot);
void MannschaftsanzeigeNamenSenden(int slot);
void MannschaftsanzeigeBahnAktualisieren(int bahn);
void MannschaftsanzeigeAktualisieren(int slot);
// Switches the team displays for the slot (0: the current competition).
void MannschaftsanzeigeSchalten(int slot = 0);
// A team game begins: its displays are assigned and bound to it when free, and switched on;
// when another slot holds them, the slot's team display is switched off.
void MannschaftsanzeigeSpielbeginn(int slot);
// The slot owning the team display of a lane; 0 none.
int MannschaftsanzeigeBesitzer(int bahn);
void MannschaftsanzeigeBesitzerSetzen(int bahn, int slot);
// A closed slot gives its displays free.
void MannschaftsanzeigeFreigebenFuer(int slot);
