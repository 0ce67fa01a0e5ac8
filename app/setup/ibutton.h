#pragma once
// The presence test of an iButton adapter. On Linux a 1-Wire bus master of the kernel's w1
// subsystem (a folder "w1_bus_master…" below /sys/bus/w1/devices) is the adapter.
#include <QString>
#include <memory>

class TIButtonSonde {
public:
    virtual ~TIButtonSonde() = default;
    // True when a default adapter port is found; `typ` and `nummer` receive it.
    virtual bool StandardPortLesen(qint16 &typ, qint16 &nummer) = 0;
};

// Looks below `ordner` (default /sys/bus/w1/devices) for bus masters; the first one by name
// is the default port (type 1, number = the master's number).
class TW1Sonde : public TIButtonSonde {
public:
    explicit TW1Sonde(QString ordner = QStringLiteral("/sys/bus/w1/devices")) : m_ordner(std::move(ordner)) {}
    bool StandardPortLesen(qint16 &typ, qint16 &nummer) override;

private:
    QString m_ordner;
};

// The probe in use (not owned; nullptr: the w1 probe of this system). Returns the previous one.
TIButtonSonde *IButtonSondeSetzen(TIButtonSonde *sonde);

// Port type and number of the last probe; stored, read by nobody else.
inline qint16 iButtonPortTyp = 0;
inline qint16 iButtonPortNummer = 0;

// iButtonAdapterPruefen: true when the probe reports a default adapter port.
bool iButtonAdapterPruefen();
