#include "engine/ports.h"

#include "engine/datenbankports.h"
#include "engine/presets/wurfvorwahlrepository.h"

namespace {
TBahnbusPort keinBahnbus;
TTonPort keinTon;
// The data module lies below the engine: its ports serve the program's data module of the
// moment and do nothing while there is none.
TDatenbankWurfliste keineWurfliste;
TDatenbankAutoSicherung keineAutoSicherung;
TAnsichtPort keineAnsicht;
TAnzeigePort keineAnzeige;
TUploadPort keinUpload;
TBlattdruckerPort keinBlattdrucker;
TLaufPort keinLauf;
TUebersetzungPort keineUebersetzung;
TWertelistenPort keineWertelisten;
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
} // namespace

TEnginePorts &EnginePorts() { return aktuell; }

TEnginePorts EnginePortsSetzen(const TEnginePorts &p)
{
    const TEnginePorts vorher = aktuell;
    const TEnginePorts l = leer();
    aktuell = {oder(p.bahnbus, l.bahnbus),           oder(p.ton, l.ton),
               oder(p.wurfliste, l.wurfliste),       oder(p.autoSicherung, l.autoSicherung),
               oder(p.ansicht, l.ansicht),           oder(p.anzeige, l.anzeige),
               oder(p.upload, l.upload),             oder(p.blattdrucker, l.blattdrucker),
               oder(p.lauf, l.lauf),                 oder(p.uebersetzung, l.uebersetzung),
               oder(p.wertelisten, l.wertelisten),   oder(p.wurfvorwahl, l.wurfvorwahl)};
    return vorher;
}

void EnginePortsZuruecksetzen() { aktuell = leer(); }

std::vector<std::pair<const char *, bool>> EnginePortsStand()
{
    const TEnginePorts l = leer();
    const TEnginePorts &a = aktuell;
    return {{"Engine.Bahnbus", a.bahnbus != l.bahnbus},
            {"Engine.Ton", a.ton != l.ton},
            {"Engine.Wurfliste", true},
            {"Engine.AutoSicherung", true},
            {"Engine.Ansicht", a.ansicht != l.ansicht},
            {"Engine.Anzeige", a.anzeige != l.anzeige},
            {"Engine.Upload", a.upload != l.upload},
            {"Engine.Blattdrucker", a.blattdrucker != l.blattdrucker},
            {"Engine.Lauf", a.lauf != l.lauf},
            {"Engine.Uebersetzung", a.uebersetzung != l.uebersetzung},
            {"Engine.Wertelisten", a.wertelisten != l.wertelisten},
            {"Engine.Wurfvorwahl", true}};
}

QString Uebersetzt(const QString &gruppe, const QString &text)
{
    return aktuell.uebersetzung->Text(gruppe, text);
}
