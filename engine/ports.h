#pragma once
// Everything the competition engine calls outward goes through these ports. The higher
// subsystems (lanes, displays, windows, printing, web) install their implementations at
// start-up; until then every port does nothing and every question gets its safe answer, except
// the throw log, the removal of auto-saved copies and the throw presets, which the data module
// below serves (engine/datenbankports.h) as soon as the program's data module exists.
// Prompts and "now" go through the foundation's dialog hook and clock.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <utility>
#include <vector>

enum class TWettkArt : quint8;

// The lane bus (lanes subsystem).
class TBahnbusPort {
public:
    virtual ~TBahnbusPort() = default;
    // Appends a message of 1-8 bytes to the lane's send queue.
    virtual void BahnSenden(int bahn, const QByteArray &nachricht) { (void)bahn; (void)nachricht; }
    // A message to the team displays (mannschaft) or the name displays of this PC unit.
    virtual void AnzeigeSenden(bool mannschaft, const QByteArray &nachricht) { (void)mannschaft; (void)nachricht; }
    // A display value [35, code, ...] through the lane-bus value sender.
    virtual void WertSenden(int bahn, int code, const QString &text) { (void)bahn; (void)code; (void)text; }
    // Switches the lane on again and registers it for the lane start sequence.
    virtual void BahnStarten(int bahn) { (void)bahn; }
};

// Sound output.
class TTonPort {
public:
    virtual ~TTonPort() = default;
    virtual void Abspielen(const QString &datei) { (void)datei; }
};

// One row of the throw log.
struct TWurflisteZeile {
    int wurfnr = 0;
    std::uint16_t wurfbild = 0;
    std::uint16_t wurfstatus = 0;
    int satz = 0;   // the set key of the row (WurflisteSatzschluessel); 0 = not kept by the log
};

// The set key of a logged throw: the set 1-4, or during a team game's Sudden Victory n its
// number and the lane player's index 1-20 as 100 x n + player, so that its throws never go
// into a set.
constexpr int WurflisteSuddenVictory = 100;
constexpr int WurflisteSatzschluessel(int suddenVictory, int spieler) { return WurflisteSuddenVictory * suddenVictory + spieler; }

// The throw log table of the global database (data module).
class TWurflistePort {
public:
    virtual ~TWurflistePort() = default;
    virtual bool Vorhanden() { return false; }
    virtual void Speichern(int bahn, int wurfnr, int status, std::uint16_t wurfbild)
    {
        (void)bahn; (void)wurfnr; (void)status; (void)wurfbild;
    }
    virtual void EintragLoeschen(int bahn, int wurfnr) { (void)bahn; (void)wurfnr; }
    virtual void BahnLoeschen(int bahn) { (void)bahn; }
    // The rows of one game (the slot's short name) on a lane, by set key and throw number; the
    // restore of an auto-saved game reads them while the lane is bound to no slot.
    virtual std::vector<TWurflisteZeile> Lesen(int bahn, const QString &kurzname)
    {
        (void)bahn; (void)kurzname;
        return {};
    }
};

// The auto-saved games (competition administration and data module).
class TAutoSicherungPort {
public:
    virtual ~TAutoSicherungPort() = default;
    // Deletes the stored copy named `name` ("…_Temp") of a team game or of a competition/training.
    virtual void TempLoeschen(TWettkArt art, const QString &name) { (void)art; (void)name; }
    // Saves the slot automatically (set begins, warnings, substitutions).
    virtual void Sichern(int slot) { (void)slot; }
};

// The windows: main window, control centre, the slots' windows.
class TAnsichtPort {
public:
    virtual ~TAnsichtPort() = default;
    virtual void HauptfensterAktualisieren() {}
    // Status texts and commands of the slot's window (by kind).
    virtual void StatusAnzeigen(int slot) { (void)slot; }
    // Menu entry, panel and control-centre button of a slot: shown with the caption / removed.
    virtual void EintragZeigen(int slot, const QString &bezeichnung, int offeneSlots)
    {
        (void)slot; (void)bezeichnung; (void)offeneSlots;
    }
    virtual void EintragEntfernen(int slot, int offeneSlots) { (void)slot; (void)offeneSlots; }
    // Checks the slot's menu entry and refreshes its panel.
    virtual void EintragMarkieren(int slot) { (void)slot; }
    virtual void PanelAktualisieren(int slot) { (void)slot; }
    // Child-window command 10 to the active child window: save the slot, then close it.
    virtual void SpeichernUndSchliessen() {}
    // Closes the result and report windows of a kind, and its own window when `letzter`.
    virtual void FensterSchliessen(TWettkArt art, bool letzter) { (void)art; (void)letzter; }
    // Shows the window of the kind with its current page.
    virtual void FensterZeigen(TWettkArt art) { (void)art; }
    virtual void BahnenfensterSchliessen() {}
    // Empties the main window's status bar and labels.
    virtual void StatusLeeren() {}
    // True while the yes/no box is already on the screen.
    virtual bool FrageOffen() { return false; }
};

// Score displays (name, team, large, monitor and info displays).
class TAnzeigePort {
public:
    virtual ~TAnzeigePort() = default;
    virtual void MannschaftsanzeigenLoeschen(int ersteBahn, int letzteBahn) { (void)ersteBahn; (void)letzteBahn; }
    virtual void NamensanzeigeLoeschen(int bahn) { (void)bahn; }
    // Clears the per-lane monitor and name-display bindings of the slot and switches the
    // large display, lane monitors and info displays off for it.
    virtual void SlotAbmelden(int slot) { (void)slot; }
    virtual void MannschaftsanzeigenAktualisieren(int slot) { (void)slot; }
    // No slot is open any more: the team and name displays are no longer in use.
    virtual void AnzeigenFreigeben() {}
    // The lane's state to its monitor.
    virtual void MonitorAktualisieren(int bahn) { (void)bahn; }
    // The team display of one lane after its player or result changed.
    virtual void MannschaftsanzeigeBahnAktualisieren(int bahn) { (void)bahn; }
    // Play of the slot begins: its team displays (team games) and name displays are bound
    // to it and switched on when the settings have them.
    virtual void MannschaftsanzeigeEinschalten(int slot) { (void)slot; }
    virtual void NamenanzeigeEinschalten(int slot) { (void)slot; }
    // Lane monitors: switched on for the slot when the settings and the slot have them; the
    // lane's result row, the player info (with the photo on the player's first set); the
    // whole state and the result rows of every lane of the slot.
    virtual void MonitoranzeigeEinschalten(int slot) { (void)slot; }
    virtual void MonitorErgebnisSenden(int bahn) { (void)bahn; }
    virtual void MonitorSpielerinfoSenden(int bahn, bool mitFoto) { (void)bahn; (void)mitFoto; }
    virtual void MonitoranzeigeSpielSenden(int slot) { (void)slot; }
    virtual void MonitoranzeigeErgebnisseSenden(int slot) { (void)slot; }
    // Info displays: bound to the slot when the settings and the slot have them; the whole
    // slot (with its header), one lane's player and team, one player's results.
    virtual void InfoanzeigeEinschalten(int slot) { (void)slot; }
    virtual void InfoanzeigeSpielSenden(int slot, bool mitKopf) { (void)slot; (void)mitKopf; }
    virtual void InfoanzeigeBahnSenden(int bahn) { (void)bahn; }
    virtual void InfoanzeigeSpielerSenden(int slot, int spieler) { (void)slot; (void)spieler; }
    // A set began (or was continued) on the lane: its monitor, large display row and, once
    // every lane of the slot plays, the info displays and boards.
    virtual void SatzAnzeigen(int bahn, bool fortsetzung) { (void)bahn; (void)fortsetzung; }
    // Large display boards: bound to the slot; all its rows; one player's, ranking or starter row.
    virtual void GrossanzeigeEinschalten(int slot) { (void)slot; }
    virtual void GrossanzeigeAktualisieren(int slot) { (void)slot; }
    virtual void GrossanzeigeZeileAktualisieren(int slot, int spieler) { (void)slot; (void)spieler; }
    virtual void GrossanzeigeRanglisteAktualisieren(int slot, int spieler) { (void)slot; (void)spieler; }
    virtual void GrossanzeigeStarterAktualisieren(int slot, int spieler) { (void)slot; (void)spieler; }
};

// Web and league uploads and the mail address book (communication subsystem).
class TUploadPort {
public:
    virtual ~TUploadPort() = default;
    virtual void Hochladen(int slot) { (void)slot; }
    // The slot to the live website in update mode `art` (1 JavaScript, 2 MySQL, 3 HTML): the
    // whole game (`voll`) or the update after a set or a timer tick. False when nothing went out;
    // `fehler` (when given) tells whether an upload failed with an error, not just was skipped.
    virtual bool WebSenden(int slot, bool voll, qint32 art, bool *fehler = nullptr)
    {
        (void)slot; (void)voll; (void)art;
        if (fehler)
            *fehler = false;
        return false;
    }
    // The game or competition to the live ticker, whole (`voll`) or as an update.
    virtual bool LivetickerSenden(int slot, bool voll) { (void)slot; (void)voll; return false; }
    // The per-player results of a team game to the league-results system.
    virtual bool LigawebSenden(int slot) { (void)slot; return false; }
    // Address(es) and subject of an address-book entry; false when there is none.
    virtual bool AdressbuchEintrag(const QString &name, QString &adressen, QString &betreff)
    {
        (void)name; (void)adressen; (void)betreff;
        return false;
    }
};

// Throw-sheet printers at the lanes.
class TBlattdruckerPort {
public:
    virtual ~TBlattdruckerPort() = default;
    virtual void DruckerEinschalten(int bahn) { (void)bahn; }
    // Deactivates the 16 lane-printer ports.
    virtual void PortsAus() {}
};

// The run of a slot on the lanes: the engines of the kinds and the timer module.
class TLaufPort {
public:
    virtual ~TLaufPort() = default;
    virtual void Starten(int slot) { (void)slot; }
    virtual void Stoppen(int slot) { (void)slot; }
    virtual void Fortsetzen(int slot) { (void)slot; }
    // Competition and training: the round change after a pause.
    virtual void DurchgangWechseln(int slot) { (void)slot; }
    virtual void BahnwechselTimerStarten() {}
    virtual void EndeTimerStarten() {}
};

// Translation table: forward and reverse lookup.
class TUebersetzungPort {
public:
    virtual ~TUebersetzungPort() = default;
    virtual QString Text(const QString &gruppe, const QString &text) { (void)gruppe; return text; }
    virtual QString Zurueck(const QString &gruppe, const QString &text) { (void)gruppe; return text; }
};

// Pick lists (table WERTE).
class TWertelistenPort {
public:
    virtual ~TWertelistenPort() = default;
    virtual QStringList Liste(const QString &art) { (void)art; return {}; }
};

class TWurfvorwahlRepository;

// The installed ports. Members are never null: a port not installed is a do-nothing one.
struct TEnginePorts {
    TBahnbusPort *bahnbus;
    TTonPort *ton;
    TWurflistePort *wurfliste;
    TAutoSicherungPort *autoSicherung;
    TAnsichtPort *ansicht;
    TAnzeigePort *anzeige;
    TUploadPort *upload;
    TBlattdruckerPort *blattdrucker;
    TLaufPort *lauf;
    TUebersetzungPort *uebersetzung;
    TWertelistenPort *wertelisten;
    TWurfvorwahlRepository *wurfvorwahl;
};

TEnginePorts &EnginePorts();
// Installs ports; a null member falls back to the do-nothing port. Returns the previous set.
TEnginePorts EnginePortsSetzen(const TEnginePorts &ports);
// All ports back to do-nothing.
void EnginePortsZuruecksetzen();
// The names of the engine's ports and whether each has an implementation other than its
// do-nothing one (the throw log, auto-save removal and throw presets are served by the data
// module from the start).
std::vector<std::pair<const char *, bool>> EnginePortsStand();

// Translation shortcut of the engine texts.
QString Uebersetzt(const QString &gruppe, const QString &text);
