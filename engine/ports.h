#pragma once
// Everything the competition engine calls outward goes through these ports. The higher
// subsystems (lanes, displays, windows, printing, web) install their implementations at
// start-up. Every method is pure virtual; until the installation each port is served by its
// inert class (T...Fehlt), which drops the notification and gives the safe answer, except the
// throw log, the removal of auto-saved copies and the throw presets, which the data module below
// serves (engine/datenbankports.h) as soon as the program's data module exists.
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
    virtual void BahnSenden(int bahn, const QByteArray &nachricht) = 0;
    // A message to the team displays (mannschaft) or the name displays of this PC unit.
    virtual void AnzeigeSenden(bool mannschaft, const QByteArray &nachricht) = 0;
    // A display value [35, code, ...] through the lane-bus value sender.
    virtual void WertSenden(int bahn, int code, const QString &text) = 0;
    // Switches the lane on again and registers it for the lane start sequence.
    virtual void BahnStarten(int bahn) = 0;
};
class TBahnbusFehlt : public TBahnbusPort {
public:
    void BahnSenden(int, const QByteArray &) override {}
    void AnzeigeSenden(bool, const QByteArray &) override {}
    void WertSenden(int, int, const QString &) override {}
    void BahnStarten(int) override {}
};

// Sound output.
class TTonPort {
public:
    virtual ~TTonPort() = default;
    virtual void Abspielen(const QString &datei) = 0;
};
class TTonFehlt : public TTonPort {
public:
    void Abspielen(const QString &) override {}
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
    virtual bool Vorhanden() = 0;
    virtual void Speichern(int bahn, int wurfnr, int status, std::uint16_t wurfbild) = 0;
    virtual void EintragLoeschen(int bahn, int wurfnr) = 0;
    virtual void BahnLoeschen(int bahn) = 0;
    // The rows of one game (the slot's short name) on a lane, by set key and throw number; the
    // restore of an auto-saved game reads them while the lane is bound to no slot.
    virtual std::vector<TWurflisteZeile> Lesen(int bahn, const QString &kurzname) = 0;
};
class TWurflisteFehlt : public TWurflistePort {
public:
    bool Vorhanden() override { return false; }
    void Speichern(int, int, int, std::uint16_t) override {}
    void EintragLoeschen(int, int) override {}
    void BahnLoeschen(int) override {}
    std::vector<TWurflisteZeile> Lesen(int, const QString &) override { return {}; }
};

// The auto-saved games (competition administration and data module).
class TAutoSicherungPort {
public:
    virtual ~TAutoSicherungPort() = default;
    // Deletes the stored copy named `name` ("…_Temp") of a team game or of a competition/training.
    virtual void TempLoeschen(TWettkArt art, const QString &name) = 0;
    // Saves the slot automatically (set begins, warnings, substitutions).
    virtual void Sichern(int slot) = 0;
};
class TAutoSicherungFehlt : public TAutoSicherungPort {
public:
    void TempLoeschen(TWettkArt, const QString &) override {}
    void Sichern(int) override {}
};

// The windows: main window, control centre, the slots' windows.
class TAnsichtPort {
public:
    virtual ~TAnsichtPort() = default;
    virtual void HauptfensterAktualisieren() = 0;
    // Status texts and commands of the slot's window (by kind).
    virtual void StatusAnzeigen(int slot) = 0;
    // Menu entry, panel and control-centre button of a slot: shown with the caption / removed.
    virtual void EintragZeigen(int slot, const QString &bezeichnung, int offeneSlots) = 0;
    virtual void EintragEntfernen(int slot, int offeneSlots) = 0;
    // Checks the slot's menu entry and refreshes its panel.
    virtual void EintragMarkieren(int slot) = 0;
    virtual void PanelAktualisieren(int slot) = 0;
    // Child-window command 10 to the active child window: save the slot, then close it.
    virtual void SpeichernUndSchliessen() = 0;
    // Closes the result and report windows of a kind, and its own window when `letzter`.
    virtual void FensterSchliessen(TWettkArt art, bool letzter) = 0;
    // Shows the window of the kind with its current page.
    virtual void FensterZeigen(TWettkArt art) = 0;
    virtual void BahnenfensterSchliessen() = 0;
    // Empties the main window's status bar and labels.
    virtual void StatusLeeren() = 0;
    // True while the yes/no box is already on the screen.
    virtual bool FrageOffen() = 0;
};
class TAnsichtFehlt : public TAnsichtPort {
public:
    void HauptfensterAktualisieren() override {}
    void StatusAnzeigen(int) override {}
    void EintragZeigen(int, const QString &, int) override {}
    void EintragEntfernen(int, int) override {}
    void EintragMarkieren(int) override {}
    void PanelAktualisieren(int) override {}
    void SpeichernUndSchliessen() override {}
    void FensterSchliessen(TWettkArt, bool) override {}
    void FensterZeigen(TWettkArt) override {}
    void BahnenfensterSchliessen() override {}
    void StatusLeeren() override {}
    bool FrageOffen() override { return false; }
};

// Score displays (name, team, large, monitor and info displays).
class TAnzeigePort {
public:
    virtual ~TAnzeigePort() = default;
    virtual void MannschaftsanzeigenLoeschen(int ersteBahn, int letzteBahn) = 0;
    virtual void NamensanzeigeLoeschen(int bahn) = 0;
    // Clears the per-lane monitor and name-display bindings of the slot and switches the
    // large display, lane monitors and info displays off for it.
    virtual void SlotAbmelden(int slot) = 0;
    virtual void MannschaftsanzeigenAktualisieren(int slot) = 0;
    // No slot is open any more: the team and name displays are no longer in use.
    virtual void AnzeigenFreigeben() = 0;
    // The lane's state to its monitor.
    virtual void MonitorAktualisieren(int bahn) = 0;
    // The team display of one lane after its player or result changed.
    virtual void MannschaftsanzeigeBahnAktualisieren(int bahn) = 0;
    // Play of the slot begins: its team displays (team games) and name displays are bound
    // to it and switched on when the settings have them.
    virtual void MannschaftsanzeigeEinschalten(int slot) = 0;
    virtual void NamenanzeigeEinschalten(int slot) = 0;
    // Lane monitors: switched on for the slot when the settings and the slot have them; the
    // lane's result row, the player info (with the photo on the player's first set); the
    // whole state and the result rows of every lane of the slot.
    virtual void MonitoranzeigeEinschalten(int slot) = 0;
    virtual void MonitorErgebnisSenden(int bahn) = 0;
    virtual void MonitorSpielerinfoSenden(int bahn, bool mitFoto) = 0;
    virtual void MonitoranzeigeSpielSenden(int slot) = 0;
    virtual void MonitoranzeigeErgebnisseSenden(int slot) = 0;
    // Info displays: bound to the slot when the settings and the slot have them; the whole
    // slot (with its header), one lane's player and team, one player's results.
    virtual void InfoanzeigeEinschalten(int slot) = 0;
    virtual void InfoanzeigeSpielSenden(int slot, bool mitKopf) = 0;
    virtual void InfoanzeigeBahnSenden(int bahn) = 0;
    virtual void InfoanzeigeSpielerSenden(int slot, int spieler) = 0;
    // A set began (or was continued) on the lane: its monitor, large display row and, once
    // every lane of the slot plays, the info displays and boards.
    virtual void SatzAnzeigen(int bahn, bool fortsetzung) = 0;
    // Large display boards: bound to the slot; all its rows; one player's, ranking or starter row.
    virtual void GrossanzeigeEinschalten(int slot) = 0;
    virtual void GrossanzeigeAktualisieren(int slot) = 0;
    virtual void GrossanzeigeZeileAktualisieren(int slot, int spieler) = 0;
    virtual void GrossanzeigeRanglisteAktualisieren(int slot, int spieler) = 0;
    virtual void GrossanzeigeStarterAktualisieren(int slot, int spieler) = 0;
};
class TAnzeigeFehlt : public TAnzeigePort {
public:
    void MannschaftsanzeigenLoeschen(int, int) override {}
    void NamensanzeigeLoeschen(int) override {}
    void SlotAbmelden(int) override {}
    void MannschaftsanzeigenAktualisieren(int) override {}
    void AnzeigenFreigeben() override {}
    void MonitorAktualisieren(int) override {}
    void MannschaftsanzeigeBahnAktualisieren(int) override {}
    void MannschaftsanzeigeEinschalten(int) override {}
    void NamenanzeigeEinschalten(int) override {}
    void MonitoranzeigeEinschalten(int) override {}
    void MonitorErgebnisSenden(int) override {}
    void MonitorSpielerinfoSenden(int, bool) override {}
    void MonitoranzeigeSpielSenden(int) override {}
    void MonitoranzeigeErgebnisseSenden(int) override {}
    void InfoanzeigeEinschalten(int) override {}
    void InfoanzeigeSpielSenden(int, bool) override {}
    void InfoanzeigeBahnSenden(int) override {}
    void InfoanzeigeSpielerSenden(int, int) override {}
    void SatzAnzeigen(int, bool) override {}
    void GrossanzeigeEinschalten(int) override {}
    void GrossanzeigeAktualisieren(int) override {}
    void GrossanzeigeZeileAktualisieren(int, int) override {}
    void GrossanzeigeRanglisteAktualisieren(int, int) override {}
    void GrossanzeigeStarterAktualisieren(int, int) override {}
};

// Web and league uploads and the mail address book (communication subsystem).
class TUploadPort {
public:
    virtual ~TUploadPort() = default;
    // The slot to the live website in update mode `art` (1 JavaScript, 2 MySQL, 3 HTML): the
    // whole game (`voll`) or the update after a set or a timer tick. False when nothing went out;
    // `fehler` (when given) tells whether an upload failed with an error, not just was skipped.
    virtual bool WebSenden(int slot, bool voll, qint32 art, bool *fehler = nullptr) = 0;
    // The game or competition to the live ticker, whole (`voll`) or as an update.
    virtual bool LivetickerSenden(int slot, bool voll) = 0;
    // The per-player results of a team game to the league-results system.
    virtual bool LigawebSenden(int slot) = 0;
    // Address(es) and subject of an address-book entry; false when there is none.
    virtual bool AdressbuchEintrag(const QString &name, QString &adressen, QString &betreff) = 0;
};
class TUploadFehlt : public TUploadPort {
public:
    bool WebSenden(int, bool, qint32, bool *fehler) override
    {
        if (fehler)
            *fehler = false;
        return false;
    }
    bool LivetickerSenden(int, bool) override { return false; }
    bool LigawebSenden(int) override { return false; }
    bool AdressbuchEintrag(const QString &, QString &, QString &) override { return false; }
};

// Throw-sheet printers at the lanes.
class TBlattdruckerPort {
public:
    virtual ~TBlattdruckerPort() = default;
    virtual void DruckerEinschalten(int bahn) = 0;
    // Deactivates the 16 lane-printer ports.
    virtual void PortsAus() = 0;
};
class TBlattdruckerFehlt : public TBlattdruckerPort {
public:
    void DruckerEinschalten(int) override {}
    void PortsAus() override {}
};

// The run of a slot on the lanes: the engines of the kinds and the timer module.
class TLaufPort {
public:
    virtual ~TLaufPort() = default;
    virtual void Starten(int slot) = 0;
    virtual void Stoppen(int slot) = 0;
    virtual void Fortsetzen(int slot) = 0;
    // Competition and training: the round change after a pause.
    virtual void DurchgangWechseln(int slot) = 0;
    virtual void BahnwechselTimerStarten() = 0;
    virtual void EndeTimerStarten() = 0;
};
class TLaufFehlt : public TLaufPort {
public:
    void Starten(int) override {}
    void Stoppen(int) override {}
    void Fortsetzen(int) override {}
    void DurchgangWechseln(int) override {}
    void BahnwechselTimerStarten() override {}
    void EndeTimerStarten() override {}
};

// Translation table: forward and reverse lookup.
class TUebersetzungPort {
public:
    virtual ~TUebersetzungPort() = default;
    virtual QString Text(const QString &gruppe, const QString &text) = 0;
    virtual QString Zurueck(const QString &gruppe, const QString &text) = 0;
};
class TUebersetzungFehlt : public TUebersetzungPort {
public:
    QString Text(const QString &, const QString &text) override { return text; }
    QString Zurueck(const QString &, const QString &text) override { return text; }
};

// Pick lists (table WERTE).
class TWertelistenPort {
public:
    virtual ~TWertelistenPort() = default;
    virtual QStringList Liste(const QString &art) = 0;
};
class TWertelistenFehlt : public TWertelistenPort {
public:
    QStringList Liste(const QString &) override { return {}; }
};

class TWurfvorwahlRepository;

// The installed ports. Members are never null: a port not installed is its inert class.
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
// Installs ports; a null member falls back to its inert port. Returns the previous set.
TEnginePorts EnginePortsSetzen(const TEnginePorts &ports);
// All ports back to their inert ports.
void EnginePortsZuruecksetzen();
// The names of the engine's ports and whether each has an implementation other than its
// inert one (the throw log, auto-save removal and throw presets are served by the data
// module from the start).
std::vector<std::pair<const char *, bool>> EnginePortsStand();

// Translation shortcut of the engine texts.
QString Uebersetzt(const QString &gruppe, const QString &text);
