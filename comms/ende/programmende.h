#pragma once
// The orderly end of the main program: after "Programm wirklich beenden ?" the user is logged
// out, the monitors and info displays are switched off through the relay, every lane gets the
// end message [37, PC unit], the team and name displays [237, PC unit], the throw and receive
// timers stop, and a 200 ms wait lets the lane bus send what is still queued.
#include "foundation/port.h"

#include <QObject>
#include <QTimer>

// What the end needs from the main program.
class IProgrammendeHaken {
public:
    virtual ~IProgrammendeHaken() = default;
    virtual void Abmelden() = 0;       // log the user out
    virtual bool NochOffen() = 0;      // a team game, competition or training is still open
    virtual void Beenden() = 0;        // terminate the application
};
// Without the main program: nothing to log out or keep open; the event loop ends.
class TProgrammendeHakenFehlt : public IProgrammendeHaken {
public:
    void Abmelden() override {}
    bool NochOffen() override { return false; }
    void Beenden() override;
};
inline TPort<IProgrammendeHaken, TProgrammendeHakenFehlt> ProgrammendeHaken{"ProgrammendeHaken"};

class TProgende : public QObject {
public:
    explicit TProgende(QObject *parent = nullptr);

    // "Programm wirklich beenden ?"; true for "Ja".
    static bool Fragen();
    // The end routine; false when a slot still open after the logout keeps the program running.
    bool ProgrammBeenden();
    // The waiting step of TimerEnde.
    void TimerEndeGo();
    // Output is still pending on the lane bus and every last transmission was accepted.
    static bool AusgabeAnstehend();

    // The end routine ran and waits for the lane bus: another "Ja" does nothing.
    bool Laeuft() const { return TimerEnde.isActive(); }

    QTimer TimerEnde;   // 200 ms, off until the end routine ran
};
