#pragma once
// Simulated lane units on a virtualcan bus: they answer the PC as the lane units do and, with
// pictures of a set, play the sets the PC sets up. Used by the program Bahnsimulator and by the
// lane helper of the tests.
#include "lanes/simulator/bahnsimulator.h"

#include <QCanBusDevice>
#include <QFile>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <array>
#include <cstdint>
#include <memory>

struct TBahnenAmBusOptionen {
    QString Bus;                          // virtualcan interface: "can0" or "tcp://host:port/canN"
    int Steuerung = 0;                    // control variant of the lane units
    int Bahnen = 16;                      // lanes 1 … Bahnen answer, the others stay silent
    QList<std::uint16_t> Satzbilder;      // with pictures the lanes play sets: the k-th throw shows the k-th
    int Takt = 120;                       // ms between two throws of a set
    QList<std::uint16_t> Wuerfe;          // thrown once a lane was switched on with [38]
    int Abstand = 0;                      // ms between those throws (0: all at once)
    int Werfer = 0;                       // only this lane throws them (0: every lane)
    QString Protokoll;                    // every frame of the PC to a lane, as "<lane>: <bytes>"
};

// Comma-separated pin masks ("0x1FF,0x007" or decimal); false when one is not a number.
bool BilderLesen(const QString &text, QList<std::uint16_t> &bilder);

class TBahnenAmBus : public QObject {
    Q_OBJECT
public:
    explicit TBahnenAmBus(TBahnenAmBusOptionen optionen, QObject *parent = nullptr);
    ~TBahnenAmBus() override;

    // Connects to the bus; false with the reason when it cannot.
    bool Verbinden(QString &fehler);
    void Trennen();

    TBahnSimulator &Simulator() { return m_sim; }

signals:
    void Bereit();          // the device is connected
    void Getrennt();        // the bus went away
    void Aus39();           // a lane got [39]

private:
    void senden(const TBahnNachricht &r);
    void empfangen();
    void wuerfeNachEinschalten(int bahn);

    TBahnenAmBusOptionen m_o;
    std::unique_ptr<QCanBusDevice> m_geraet;
    TBahnSimulator m_sim;
    QTimer m_takt;
    QFile m_protokoll;
    bool m_bereitGemeldet = false;
};
