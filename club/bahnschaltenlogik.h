#pragma once
// The lanes' switching state, shared by the hand switching window and the main window's minute
// timer: the relay pattern of a board, the run-down countdown and the step of the up/down
// buttons on a run-down text.
#include <QString>
#include <array>
#include <vector>

struct TBahnSchaltungDef {
    bool Ein = false;          // the lane's power is on
    double Auslauf = 0;        // run-down time left (day fraction); 0 = none
    int Relais = 0;            // relay number on its board, 1..14; 0 = no relay
    int Port = 0;              // relay port 0 none, 1..4
};
using TBahnSchaltungen = std::array<TBahnSchaltungDef, 16>;

// The 14 characters for the board on `port`: "1" for each relay of a lane that is on. Relays
// outside 1..14 are left out. `benutzt`: some lane is wired to the port.
QString Relaismuster(const TBahnSchaltungen &bahnen, int port, bool *benutzt = nullptr);

// One minute off every running run-down time. Lanes whose time runs out are switched off.
struct TAuslaufMinute {
    std::vector<int> Aus;      // lanes switched off (1..16)
    std::vector<int> Ports;    // their relay ports 1..4, ascending, each once
    bool Laeuft = false;       // some countdown is still running
};
TAuslaufMinute AuslaufMinute(TBahnSchaltungen &bahnen);
bool AuslaufLaeuft(const TBahnSchaltungen &bahnen);

// A run-down text "hh:mm" read as a day fraction; -1 when it is no time of day.
double AuslaufLesen(const QString &text);
QString AuslaufText(double auslauf);

// The up (+1) or down (-1) button on a run-down text with the caret at `cursor`: from
// position 3 on the minutes change, before it the hours. Empty when nothing changes (the value
// would leave 0..23 or 0..59, or the text is no time).
QString AuslaufSchritt(const QString &text, int cursor, int richtung);
