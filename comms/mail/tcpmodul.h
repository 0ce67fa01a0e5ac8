#pragma once
// The periodic clock update: TimerUpdate runs every "ZeitUpdateInterv" hours (at most 1,193,
// more than one QTimer interval holds, so a long period runs in steps) and synchronises the
// PC clock through the port below; the date label is refreshed after it.
#include "foundation/port.h"

#include <QDateTime>
#include <QObject>
#include <QTimer>

// The clock synchronisation with the time server and the main window's date label, which the
// update drives; nothing by default.
class IUhrabgleich {
public:
    virtual ~IUhrabgleich() = default;
    virtual void Abgleichen() = 0;
    virtual void DatumAnzeigen() = 0;
};
class TUhrabgleichFehlt : public IUhrabgleich {
public:
    void Abgleichen() override {}
    void DatumAnzeigen() override {}
};
inline TPort<IUhrabgleich, TUhrabgleichFehlt> Uhrabgleich{"Uhrabgleich"};

// The main window's date label: "dd.MM.yy   hh:mm".
QString DatumsanzeigeText(const QDateTime &jetzt);

// First delay of the periodic update at start in ms; `sofort` when it is overdue (then the
// delay is the full period). `letzter` is the day count of the last update started by hand.
qint64 ZeitUpdateErsterTakt(const QDateTime &jetzt, double letzter, int stunden, bool &sofort);

class TTcpModul : public QObject {
    Q_OBJECT
public:
    explicit TTcpModul(QObject *parent = nullptr);

    // At program start: the start rule of "ZeitUpdate" and "ZeitUpdateStart".
    void FormCreate();
    // Off, or on with a period in ms (the first tick after one period).
    void TimerSetzen(bool an, qint64 ms);
    // One tick: the full period again, then synchronise.
    void TimerUpdateGo();
    void ZeitAbgleichen();

    bool TimerAktiv() const { return TimerUpdate.isActive() || m_rest > 0; }
    qint64 NaechsterTakt() const { return m_naechster; }   // ms until the next tick when armed
    qint64 Periode() const { return m_periode; }

    QTimer TimerUpdate;

private:
    void starten(qint64 ms);
    void abgelaufen();

    qint64 m_periode = 0, m_rest = 0, m_naechster = 0;
};
