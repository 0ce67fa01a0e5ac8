#pragma once
// A serial-line CAN adapter (the ASCII "slcan" protocol) on a serial
// device: a USB adapter's /dev/ttyACM0 or /dev/ttyUSB0, or a Bluetooth serial link bound to
// /dev/rfcommN. The register pair goes to the adapter in its own command ("sBBBB"); an adapter
// that refuses it gets the standard rate of the pair ("S0".."S8").
#include "platform/can/canadapter.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <memory>

class QSerialPort;

class TSlcanAdapter : public ICanAdapter {
public:
    explicit TSlcanAdapter(QString geraet);
    ~TSlcanAdapter() override;

    // Whether an interface name is a serial device rather than a network interface.
    static bool IstSeriell(const QString &schnittstelle);
    // The standard rate command for a bit rate ("S4" for 125000); empty when there is none.
    static QByteArray RatenBefehl(std::uint32_t bitrate);

    bool Oeffnen(const TCanOeffnung &timing) override;
    bool Schreiben(const TBahnNachricht &rahmen) override;
    bool Lesen(TBahnNachricht &rahmen) override;
    TCanBusLage Lage() const override;
    void Schliessen() override;
    bool Offen() const override;
    QString Kartenname() const override;
    QString Fehlertext() const override { return m_fehler; }

    static constexpr int AntwortMs = 1000;

private:
    // Sends a command and waits for its answer: true on CR, false on BEL or silence.
    bool befehl(const QByteArray &text);
    void empfangen();
    // Drops what the adapter sent until it is silent for 100 ms.
    void leeren();

    QString m_geraet;
    std::unique_ptr<QSerialPort> m_port;
    QByteArray m_eingang;
    QList<TBahnNachricht> m_rahmen;
    int m_antworten = 0;   // CR / BEL answers not yet taken
    int m_fehlerAntworten = 0;
    bool m_offen = false;
    QString m_fehler;
};
