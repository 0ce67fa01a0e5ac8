#pragma once
// The throw-sheet printers at the lanes: binding of lanes to the four printer records, the
// output steps that drain their buffers to a port, the spooler or the lane bus, claiming
// printers for a lane pair or a lane block, and switching lane printers on and off.
#include "data/settings/ports.h"
#include "foundation/array1.h"
#include "platform/printer/rohdrucker.h"

#include <QByteArray>
#include <QList>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

struct TDruckerDef;

inline Array1<std::uint8_t, 16> BahnDrucker{};        // printer 1-4 serving the lane; 0 none
inline std::uint16_t CanDruckerMaske = 0;             // output pending to a lane unit's printer
inline std::uint16_t PortDruckerMaske = 0;            // output pending to a PC port or the spooler
inline Array1<std::uint8_t, 16> Belegtzaehler{};      // busy answers in a row
inline Array1<std::int32_t, 16> DruckerSendeStatus = [] {
    Array1<std::int32_t, 16> a;
    a.fill(1);
    return a;
}();
// Sections that did not fit into the printer's buffer, in order; appended as it drains.
inline Array1<QList<QByteArray>, 4> ZurueckgestellteAbschnitte{};

// The raw port of printer p (1-4) as its record asks; tests install their own.
using RohdruckerFabrik = std::function<std::unique_ptr<IRohdrucker>(int drucker, const TDruckerDef &def, bool spooler)>;
void RohdruckerFabrikSetzen(RohdruckerFabrik fabrik);   // empty: the real devices
// Device of a port number 1-4 from the settings ("LptGeraetN", "ComGeraetN"), else the default.
QString LptGeraetPfad(int nummer);
QString ComGeraetPfad(int nummer);
// Port names as the lists show them, with the device each stands for: "COM1 (/dev/ttyS0)".
QStringList SchnittstellenNamen(const QString &art, int von, int bis);   // art "LPT" or "COM"

// Port operations of printer p by its Schnittstelle.
bool DruckerPortOeffnen(int p);
int DruckerPortStatus(int p);     // 0 ready

void WurfblattAusgeben(int bahn);
void WurfblattdruckerSchreiben(int bahn);
void WurfblattCanSenden(int bahn);
void WurfblattSpalteSetzen(int bahn);
bool WurfblattdruckerZweiBahnenStarten(int bahn);
bool WurfblattdruckerZentralStarten(int bahn);
void BahndruckerEinschalten(int bahn);
void BahndruckerAusschalten(int bahn);

// Appends a sheet section to the buffer of the lane's printer. A section that does not fit
// (or that would overtake sections already waiting) is kept back and requests the printer
// prompt; it follows as soon as the buffer has drained.
void WurfblattAbschnittAnhaengen(int bahn, const QByteArray &abschnitt);
// The set-up sequence into Vorspann of printer p.
void WurfblattEinrichtenAnhaengen(int p);

// Back to the start-up state: no bindings, masks clear, ports closed.
void WurfblattdruckerZuruecksetzen();
// Closes the printers' ports (no slot is open any more); a printer's next start opens its port.
void WurfblattdruckerPortsSchliessen();
// Run-time state of the lane printers for lanes 1..count: off, nothing pending, counters clear.
void BahndruckerZustandZuruecksetzen(int bahnenAnzahl);
// Lanes with a printer driven by this PC: their printer is on.
void BahndruckerMarkieren(const Array1<bool, 16> &markiert);

// The settings read's view of the two routines above.
class TBahndruckerLaufzeitBahnen : public IBahndruckerLaufzeit {
public:
    void Zuruecksetzen(int bahnenAnzahl) override;
    void Markieren(const Array1<bool, 16> &markiert) override;
};

// Registers the printers with the lane bus and the timer module.
void WurfblattdruckerAnmelden();
