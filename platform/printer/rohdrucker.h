#pragma once
// Raw byte output to a printer: serial line, parallel port (ppdev), USB printer class device
// (/dev/usb/lpN) and a named print queue (raw CUPS job). Window-free.
#include <QByteArray>
#include <QList>
#include <QStringList>
#include <QString>
#include <memory>

class IRohdrucker {
public:
    virtual ~IRohdrucker() = default;
    virtual bool Oeffnen() = 0;
    virtual bool Offen() const = 0;
    virtual void Schliessen() = 0;
    // 0 = ready; otherwise the kind's busy bits (serial: 1 CTS low, 2 DSR low; parallel: 2 paper end;
    // USB and queue: 1 not present).
    virtual int Status() = 0;
    // Takes bytes from the start of `daten` up to its end; returns how many were taken (0 on a refusal).
    virtual qint64 Schreiben(const QByteArray &daten) = 0;
    virtual QString Fehlertext() const { return m_fehler; }

protected:
    QString m_fehler;
};

struct TSerielleEinstellung {
    QString Geraet;            // "/dev/ttyS0"
    int Baud = 9600;
    int Datenbits = 8;
    int Stopbits = 1;          // 1, 2; other values leave the port's setting
    int Paritaet = 0;          // 0 none, 1 even, 2 odd, 3 mark, 4 space
    int Handshake = 0;         // 0 none, 1 CTS, 2 CTS with DSR check; above 2 leaves the port's setting
};

std::unique_ptr<IRohdrucker> SeriellerDrucker(const TSerielleEinstellung &e);
// `direkt`: the paper-end line is checked before every byte.
std::unique_ptr<IRohdrucker> ParallelDrucker(const QString &geraet, bool direkt);
// The usbmisc device whose USB device has the ids; `sysfs` is the root of /sys (tests pass their own).
std::unique_ptr<IRohdrucker> UsbDrucker(quint16 vendor, quint16 produkt, const QString &sysfs = QStringLiteral("/sys"),
                                        const QString &dev = QStringLiteral("/dev"));
// The USB line printers attached now: device node and ids, by node name.
struct TUsbDruckerInfo {
    QString Geraet;          // "/dev/usb/lp0"
    quint16 Vendor = 0;
    quint16 Produkt = 0;
};
QList<TUsbDruckerInfo> UsbDruckerListe(const QString &sysfs = QStringLiteral("/sys"), const QString &dev = QStringLiteral("/dev"));
// The parallel ports of this PC ("/dev/parport0", …), by name.
QStringList ParallelportListe(const QString &dev = QStringLiteral("/dev"));
// Device node of the USB printer with the ids ("/dev/usb/lp0"), empty when none is attached.
QString UsbDruckerSuchen(quint16 vendor, quint16 produkt, const QString &sysfs = QStringLiteral("/sys"),
                         const QString &dev = QStringLiteral("/dev"));
// A raw job per call on the named queue; the document is named `dokument`.
std::unique_ptr<IRohdrucker> WarteschlangenDrucker(const QString &name, const QString &dokument);
