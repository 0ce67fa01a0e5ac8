#pragma once
// The hidden module of the lane timers: throw polling, bus receive and transmit, printers at
// the PC, chip-card polling, the lane start sequence, lane changes, competition ends, the wait
// for the relay program and the clock label. Handlers are public so tests can tick them.
#include <QObject>
#include <QString>
#include <QTimer>
#include <cstdint>

// Switches of the login step: Timer2 and Timer3 run when lane operation starts.
inline bool WurfabfrageEin = false;
inline bool CanEmpfangEin = false;
inline bool Bahnbetrieb = false;
inline bool &BahnbetriebLaeuft = Bahnbetrieb;
// Pending display switch-ons while the relay program starts: bit 30 monitor display of the
// current slot, bit 31 info displays, bits 0-15 monitor of lane 1-16.
inline std::uint32_t MonitorStartAuftraege = 0;

// The chip-card reader as the polling timer uses it.
class IBahnKartenleser {
public:
    virtual ~IBahnKartenleser() = default;
    virtual bool KarteLesen() = 0;                 // false: no card (or the read failed)
    virtual bool SpielerkarteUebernehmen() = 0;    // true when the card was taken
};

class TTimerModul : public QObject {
public:
    explicit TTimerModul(QObject *parent = nullptr);
    ~TTimerModul() override;

    QTimer Timer1;            // 60 s: clock label
    QTimer Timer2;            // 20 ms: hand arrived throws on
    QTimer Timer3;            // receive, [CanBus] CanEmpfangstimer
    QTimer Timer7;            // 500 ms: chip-card poll
    QTimer Timer71;           // 20 s: ends the chip-card poll
    QTimer Timer8;            // transmit, [CanBus] CanSendetimer
    QTimer Timer81;           // 20 ms: printers at the PC
    QTimer Timer9;            // 1 s: lane start sequence
    QTimer TimerBahnWechsel;  // 1 s: lane change
    QTimer TimerWettkEnde;    // 1 s: end of a competition
    QTimer TimerMonitorStart; // 2 s: wait for the relay program

    void BahnbetriebStarten();
    void BahnbetriebStoppen();
    void FormDestroy();

    void Timer1Go();
    void Timer2Go();
    void Timer3Go();
    void Timer7Go();
    void Timer71Go();
    void Timer8Go();
    void Timer81Go();
    void Timer9Go();
    void TimerBahnWechselGo();
    void TimerWettkEndeGo();
    void TimerMonitorStartGo();

    // The clock label's text for a moment: "dd.mm.yy   hh:nn".
    static QString UhrText(const class QDateTime &zeitpunkt);
    // The text of the lane prompt of a tag (1-16, 101-116, 801-816, 901-916).
    static QString PruefenText(int tag);
    // Shows the lane prompt (through the dialog functions); true for "Prüfen".
    bool PruefenZeigen(int tag);
    bool PruefenSichtbar() const { return m_dialogOffen; }

    void KartenleserSetzen(IBahnKartenleser *leser) { m_kartenleser = leser; }
    bool KarteWarten = false;

private:
    bool phaseEinschalten();
    bool phaseStart();
    bool phaseDruckerPruefen();
    bool phaseDruckerStatus();
    bool phaseSatzbeginn();
    bool phaseDruckerFehler();

    bool m_dialogOffen = false;
    IBahnKartenleser *m_kartenleser = nullptr;
};

// The module of the running program (created at start-up), or nullptr.
inline TTimerModul *TimerModul = nullptr;

// A slot's end was asked for: the lanes see the end pending, the game-end timer runs.
void WettkampfEndeAnfordern(int slot);
