#pragma once
// The lane monitors: monitor n belongs to lane n and is target n of the relay. TMonitoranz
// sends the command texts; the plain routines decide which monitors are usable, bind them to
// a competition, switch them and feed them after lane events. They also start the relay
// program when it does not answer, shared with the info displays.
#include "foundation/array1.h"

#include <QString>
#include <cstdint>
#include <functional>

struct TWettkDef;

// Program-wide monitor state.
inline Array1<bool, 16> MonitorBereitJeBahn{};   // passed MonitorBereit, may be fed
inline std::uint16_t MonitorAktiv = 0;           // bit n-1: monitor n switched on
inline Array1<int, 16> MonitorWettk{};           // slot whose data monitor n shows; 0 none
inline bool RelaisStartLaeuft = false;           // the relay was started here and is awaited

// Request bits of a switch-on waiting for the relay.
constexpr int RelaisauftragMonitore = 30;
constexpr int RelaisauftragInfoanzeigen = 31;

// What the relay start does outside: start the program, show or hide the wait notice, copy a
// newer program to a display PC (kind 1 display, 2 monitor). Tests replace them.
struct TAnzeigeUmgebung {
    std::function<bool(const QString &programm)> ProgrammStarten;
    std::function<void(bool sichtbar)> Wartehinweis;
    std::function<void(int art, int nummer)> ProgrammKopieren;
    std::function<void(int auftragsbit)> WarteTimerStarten;
};
TAnzeigeUmgebung &AnzeigeUmgebung();
// The relay program in the program folder.
QString RelaisProgramm();

class TMonitoranz {
public:
    void InitSenden(int n);
    // Mode codes 0-7, 10, 11.
    void ModusSenden(int n, int code);
    // Lane events as Monitorbefehl::Bahnstatus.
    void StatusSenden(int n, int ereignis);
    // Only while the lane's slot is the monitor's. With the photo the player's picture is
    // written as "Spieler/Photo.jpg" into the monitor's folder first; false (nothing sent)
    // when that fails.
    bool SpielerinfoSenden(int n, bool mitFoto);
    void MannschaftszeileSenden(int n);
    void WettkampfzeileSenden(int n);
    void WerbungSenden(int n, bool ein);
    // Only while the lane has a slot.
    void WurfartenSenden(int n);
    void WurfbildSenden(int n);
};
TMonitoranz &Monitoranz();

// Relay start with a request bit; nothing when the relay program is missing.
void RelaisStarten(int auftragsbit);
// The relay answers now: a switch-on found it.
void RelaisGefunden();
// "Ende" to the relay when no monitor and no info display is switched on any more.
void RelaisBeendenWennFrei();

bool MonitorBereit(int n);
// slot 0: no competition.
void MonitoranzeigeEinschalten(int slot);
void MonitoranzeigeAusschalten(int slot);
void MonitorEinschalten(int n);
void MonitorAusschalten(int n);
void MonitoranzeigeSpielSenden(int slot);
void MonitoranzeigeErgebnisseSenden(int slot);
void MonitorErgebnisSenden(int bahn);
void MonitorSpielerinfoSenden(int bahn, bool mitFoto);
void MonitorWurfbildSenden(int bahn);
// The lane state code by the table of lane states; 0 when nothing is to be sent.
int MonitorBahnereignis(int bahn);
void MonitorBahnstatusSenden(int bahn);
// The lanes of a slot: the running range once its play has begun, else the configured one.
void SlotBahnbereich(const TWettkDef &w, int &erste, int &letzte);
// Forgets bindings and readiness (tests, program end).
void MonitorZustandZuruecksetzen();
