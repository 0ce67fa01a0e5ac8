/*
 * Holds the one set of ports through which the engine calls outward, together with the default
 * objects that stand in until others are installed. Installing and resetting replace the whole set
 * and put a default wherever a port is null, so callers such as Uebersetzt use the pointers
 * unchecked.
 */
#include "engine/ports.h"

#include "engine/datenbankports.h"
#include "engine/presets/wurfvorwahlrepository.h"

namespace {
TBahnbusFehlt keinBahnbus;
TTonFehlt keinTon;
// The data module lies below the engine: its ports serve the program's data module of the
// moment and do nothing while there is none.
TDatenbankWurfliste keineWurfliste;
TDatenbankAutoSicherung keineAutoSicherung;
TAnsichtFehlt keineAnsicht;
TAnzeigeFehlt keineAnzeige;
TUploadFehlt keinUpload;
TBlattdruckerFehlt keinBlattdrucker;
TLaufFehlt keinLauf;
TUebersetzungFehlt keineUebersetzung;
TWertelistenFehlt keineWertelisten;
TDatenbankWurfvorwahlRepository keineWurfvorwahlen;

TEnginePorts leer()
{
    return {&keinBahnbus, &keinTon, &keineWurfliste, &keineAutoSicherung, &keineAnsicht, &keineAnzeige,
            &keinUpload, &keinBlattdrucker, &keinLauf, &keineUebersetzung, &keineWertelisten,
            &keineWurfvorwahlen};
}

TEnginePorts aktuell = leer();

template <typename T>
T *oder(T *p, T *ersatz) { return p ? p : ersatz; }

// Served by something other than its inert class.
template <typename Inert, typename T>
bool echt(T *p) { return p && !dynamic_cast<Inert *>(p); }
} // namespace

// The live set itself, not a copy: a null written through this reference bypasses the fallback in
// EnginePortsSetzen.
TEnginePorts &EnginePorts() { return aktuell; }

// Nothing is merged: a null member selects the default, not the port installed before. To change
// one port, pass a copy of the current set with that member altered; passing the returned set
// later restores the old state.
TEnginePorts EnginePortsSetzen(const TEnginePorts &p)
{
    const TEnginePorts vorher = aktuell;
    const TEnginePorts l = leer();
    // The new set is built completely before it is assigned, so p may refer to aktuell itself.
    aktuell = {oder(p.bahnbus, l.bahnbus),           oder(p.ton, l.ton),
               oder(p.wurfliste, l.wurfliste),       oder(p.autoSicherung, l.autoSicherung),
               oder(p.ansicht, l.ansicht),           oder(p.anzeige, l.anzeige),
               oder(p.upload, l.upload),             oder(p.blattdrucker, l.blattdrucker),
               oder(p.lauf, l.lauf),                 oder(p.uebersetzung, l.uebersetzung),
               oder(p.wertelisten, l.wertelisten),   oder(p.wurfvorwahl, l.wurfvorwahl)};
    return vorher;
}

// Only the pointers change; the ports installed before are not deleted and stay with their owner.
void EnginePortsZuruecksetzen() { aktuell = leer(); }

// The dynamic_cast in echt also matches subclasses, so a port derived from its inert class is
// reported as false.
std::vector<std::pair<const char *, bool>> EnginePortsStand()
{
    const TEnginePorts &a = aktuell;
    return {{"Engine.Bahnbus", echt<TBahnbusFehlt>(a.bahnbus)},
            {"Engine.Ton", echt<TTonFehlt>(a.ton)},
            {"Engine.Wurfliste", true},
            {"Engine.AutoSicherung", true},
            {"Engine.Ansicht", echt<TAnsichtFehlt>(a.ansicht)},
            {"Engine.Anzeige", echt<TAnzeigeFehlt>(a.anzeige)},
            {"Engine.Upload", echt<TUploadFehlt>(a.upload)},
            {"Engine.Blattdrucker", echt<TBlattdruckerFehlt>(a.blattdrucker)},
            {"Engine.Lauf", echt<TLaufFehlt>(a.lauf)},
            {"Engine.Uebersetzung", echt<TUebersetzungFehlt>(a.uebersetzung)},
            {"Engine.Wertelisten", echt<TWertelistenFehlt>(a.wertelisten)},
            {"Engine.Wurfvorwahl", true}};
}

QString Uebersetzt(const QString &gruppe, const QString &text)
{
    return aktuell.uebersetzung->Text(gruppe, text);
}
