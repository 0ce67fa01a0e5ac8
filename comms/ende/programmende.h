#pragma once
// The orderly end of the main program: after "Programm wirklich beenden ?" the user is logged
// out, the monitors and info displays are switched off through the relay, every lane gets the
// end message [37, PC unit], the team and name displays [237, PC unit], the throw and receive
// timers stop, and a 200 ms wait lets the lane bus send what is still queued.
#include <QObject>
#include <QTimer>
#include <functional>

// What the end needs from the main program.
struct TProgrammendeHaken {
    std::function<void()> Abmelden;      // log the user out
    std::function<bool()> NochOffen;     // a team game, competition or training is still open
    std::function<void()> Beenden;       // terminate the application
};

class TProgende : public QObject {
public:
    explicit TProgende(TProgrammendeHaken haken, QObject *parent = nullptr);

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
    TProgrammendeHaken &Haken() { return m_haken; }

    QTimer TimerEnde;   // 200 ms, off until the end routine ran

private:
    TProgrammendeHaken m_haken;
};
