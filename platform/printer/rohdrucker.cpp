/*
 * Sends raw bytes to printers over four routes behind IRohdrucker: a serial port, a parallel port,
 * a USB device file and a CUPS print queue. The functions at the end create the matching class;
 * the device itself is touched only by Oeffnen, Status or Schreiben. Schreiben returns how many
 * bytes were taken, which can be fewer than given, so callers have to compare. Status is 0 when
 * nothing stands in the way, but the other values differ from class to class. The USB route finds
 * its device by vendor and product id in sysfs at each opening.
 */
#include "platform/printer/rohdrucker.h"
#include "foundation/bibliothek.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSerialPort>

#include <cups/cups.h>
#include <fcntl.h>
#include <linux/parport.h>
#include <linux/ppdev.h>
#include <sys/ioctl.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <mutex>

namespace {

// libcups, loaded at the first job to a print queue; only its header is used at build time.
struct TCups {
    // Taking the types from the header lets the compiler check the calls, although the functions
    // are bound only at run time.
    decltype(&cupsCreateJob) CreateJob = nullptr;
    decltype(&cupsStartDocument) StartDocument = nullptr;
    decltype(&cupsWriteRequestData) WriteRequestData = nullptr;
    decltype(&cupsFinishDocument) FinishDocument = nullptr;
    decltype(&cupsCancelJob2) CancelJob2 = nullptr;
    decltype(&cupsLastErrorString) LastErrorString = nullptr;
};

// Returns the shared table, or null with the reason in `fehler`. The mutex covers the loading;
// afterwards the table does not change, so callers use it without the lock.
const TCups *cupsLaden(QString &fehler)
{
    static std::mutex sperre;
    static TCups cups;
    static bool geladen = false;
    std::lock_guard<std::mutex> s(sperre);
    if (!geladen) {
        // Bound into a local copy first, so that a failure halfway leaves no partly filled table
        // behind.
        TCups c;
        if (!BibliothekLaden("libcups.so.2", "libcups",
                             {{"cupsCreateJob", c.CreateJob}, {"cupsStartDocument", c.StartDocument},
                              {"cupsWriteRequestData", c.WriteRequestData}, {"cupsFinishDocument", c.FinishDocument},
                              {"cupsCancelJob2", c.CancelJob2}, {"cupsLastErrorString", c.LastErrorString}},
                             &fehler))
            return nullptr;   // tried again at the next job
        cups = c;
        geladen = true;
    }
    return &cups;
}

// Serial printer. Status and Schreiben open the port themselves when it is closed, so a caller may
// start with either.
class TSeriell final : public IRohdrucker {
public:
    explicit TSeriell(const TSerielleEinstellung &e) : m_e(e) {}
    bool Oeffnen() override
    {
        // Opening again starts afresh, since an open QSerialPort cannot be opened a second time.
        m_port.close();
        m_port.setPortName(m_e.Geraet);
        if (!m_port.open(QIODevice::ReadWrite)) {
            m_fehler = QStringLiteral("Die Schnittstelle %1 lässt sich nicht öffnen: %2").arg(m_e.Geraet, m_port.errorString());
            return false;
        }
        m_port.setBaudRate(m_e.Baud);
        // The enum values of QSerialPort are the bit counts themselves, so the cast holds for 5 to
        // 8. Other settings are skipped and leave the port's value as it is.
        if (m_e.Datenbits >= 5 && m_e.Datenbits <= 8)
            m_port.setDataBits(static_cast<QSerialPort::DataBits>(m_e.Datenbits));
        if (m_e.Stopbits == 1)
            m_port.setStopBits(QSerialPort::OneStop);
        else if (m_e.Stopbits == 2)
            m_port.setStopBits(QSerialPort::TwoStop);
        // A table because the setting counts from 0 to 4 without gaps while Qt's enum does not:
        // setting 1 is even parity, which has the value 2 there.
        static const QSerialPort::Parity paritaet[] = {QSerialPort::NoParity, QSerialPort::EvenParity,
                                                       QSerialPort::OddParity, QSerialPort::MarkParity,
                                                       QSerialPort::SpaceParity};
        if (m_e.Paritaet >= 0 && m_e.Paritaet <= 4)
            m_port.setParity(paritaet[m_e.Paritaet]);
        if (m_e.Handshake == 0)
            m_port.setFlowControl(QSerialPort::NoFlowControl);
        else if (m_e.Handshake <= 2)
            m_port.setFlowControl(QSerialPort::HardwareControl);
        return true;
    }
    bool Offen() const override { return m_port.isOpen(); }
    void Schliessen() override { m_port.close(); }
    // A bit mask: 1 for a missing CTS signal, 2 for a missing DSR signal. CTS counts with any
    // handshake, DSR only with handshake 2. The 3 for a port that cannot be opened therefore looks
    // the same as both signals missing.
    int Status() override
    {
        if (!m_port.isOpen() && !Oeffnen())
            return 3;
        const QSerialPort::PinoutSignals s = m_port.pinoutSignals();
        int r = 0;
        if (m_e.Handshake != 0 && !(s & QSerialPort::ClearToSendSignal))
            r |= 1;
        if (m_e.Handshake == 2 && !(s & QSerialPort::DataSetReadySignal))
            r |= 2;
        return r;
    }
    qint64 Schreiben(const QByteArray &daten) override
    {
        if (!m_port.isOpen() && !Oeffnen())
            return 0;
        const bool hardware = m_port.flowControl() == QSerialPort::HardwareControl;
        qint64 n = 0;
        // CTS is asked before each byte, so the loop ends as soon as the printer drops the signal,
        // and `n` tells the caller where to go on. Without hardware handshake the pins are not
        // looked at.
        while (n < daten.size() && (!hardware || (m_port.pinoutSignals() & QSerialPort::ClearToSendSignal))) {
            if (m_port.write(daten.constData() + n, 1) != 1)
                break;
            ++n;
        }
        // The bytes so far went into the port's write buffer; this passes on as many as the system
        // takes without waiting.
        m_port.flush();
        return n;
    }

private:
    TSerielleEinstellung m_e;
    QSerialPort m_port;
};

// Parallel printer through the ppdev device. With m_direkt the paper-out line is watched; without
// it the printer's state is not asked for.
class TParallel final : public IRohdrucker {
public:
    TParallel(const QString &geraet, bool direkt) : m_geraet(geraet), m_direkt(direkt) {}
    // The virtual call is resolved within this class, as the class is final, and gives the port
    // back when the object goes.
    ~TParallel() override { Schliessen(); }
    bool Oeffnen() override
    {
        Schliessen();
        const QByteArray pfad = QFile::encodeName(m_geraet);
        m_fd = ::open(pfad.constData(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        if (m_fd < 0) {
            m_fehler = QStringLiteral("Der Parallelport %1 lässt sich nicht öffnen: %2").arg(m_geraet, QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
        // ppdev allows transfers only after the port has been claimed, which fails while another
        // driver holds it.
        if (::ioctl(m_fd, PPCLAIM) != 0) {
            // The text is built before Schliessen, because the calls in there can change errno.
            m_fehler = QStringLiteral("Der Parallelport %1 ist belegt: %2").arg(m_geraet, QString::fromLocal8Bit(std::strerror(errno)));
            Schliessen();
            return false;
        }
        return true;
    }
    bool Offen() const override { return m_fd >= 0; }
    void Schliessen() override
    {
        if (m_fd >= 0) {
            ::ioctl(m_fd, PPRELEASE);
            ::close(m_fd);
        }
        // -1 marks the port as closed for Offen, Status and Schreiben, and makes a second
        // Schliessen harmless.
        m_fd = -1;
    }
    int Status() override
    {
        if (m_fd < 0 && !Oeffnen())
            return 2;
        // 2 stands for paper out and, above, also for a port that cannot be opened.
        return m_direkt && papierEnde() ? 2 : 0;
    }
    qint64 Schreiben(const QByteArray &daten) override
    {
        if (m_fd < 0 && !Oeffnen())
            return 0;
        qint64 n = 0;
        // One byte at a time, so that the paper state is checked before each and the count is
        // exact when the paper runs out. A write that does not take its byte also ends the loop,
        // and the rest is left to the caller.
        while (n < daten.size() && !(m_direkt && papierEnde())) {
            const ssize_t k = ::write(m_fd, daten.constData() + n, 1);
            if (k != 1)
                break;
            ++n;
        }
        return n;
    }

private:
    bool papierEnde() const
    {
        unsigned char s = 0;
        // A status that cannot be read counts as paper out, so nothing is sent to a port that no
        // longer answers.
        if (::ioctl(m_fd, PPRSTATUS, &s) != 0)
            return true;
        return (s & PARPORT_STATUS_PAPEROUT) != 0;
    }
    QString m_geraet;
    bool m_direkt;
    int m_fd = -1;
};

// USB printer through the usblp device file. Unlike the serial and parallel classes, Status and
// Schreiben do not open it: the caller has to call Oeffnen first, and again after the device was
// lost.
class TUsb final : public IRohdrucker {
public:
    TUsb(quint16 v, quint16 p, QString sysfs, QString dev) : m_v(v), m_p(p), m_sysfs(std::move(sysfs)), m_dev(std::move(dev)) {}
    ~TUsb() override { Schliessen(); }
    bool Oeffnen() override
    {
        Schliessen();
        // Looked up anew each time because the number in lp0, lp1 and so on can change when the
        // printer is plugged in again.
        const QString pfad = UsbDruckerSuchen(m_v, m_p, m_sysfs, m_dev);
        if (pfad.isEmpty()) {
            m_fehler = QStringLiteral("Kein USB-Drucker mit der Kennung %1:%2 angeschlossen.")
                           .arg(m_v, 4, 16, QLatin1Char('0')).arg(m_p, 4, 16, QLatin1Char('0'));
            return false;
        }
        // Nonblocking, so a printer that takes no more data gives EAGAIN in Schreiben instead of
        // holding up the caller.
        m_fd = ::open(QFile::encodeName(pfad).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (m_fd < 0) {
            m_fehler = QStringLiteral("Der USB-Drucker %1 lässt sich nicht öffnen: %2").arg(pfad, QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
        return true;
    }
    bool Offen() const override { return m_fd >= 0; }
    void Schliessen() override
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }
    int Status() override { return m_fd >= 0 ? 0 : 1; }
    qint64 Schreiben(const QByteArray &daten) override
    {
        if (m_fd < 0)
            return 0;
        qint64 n = 0;
        while (n < daten.size()) {
            const ssize_t k = ::write(m_fd, daten.constData() + n, static_cast<size_t>(daten.size() - n));
            // EAGAIN means a full printer and EINTR a signal: the file stays open and the caller
            // can send the rest later. If 8192 of 10000 bytes were taken before that, the result
            // is 8192.
            if (k <= 0) {
                if (k < 0 && errno != EAGAIN && errno != EINTR)
                    Schliessen();   // unplugged: the next open looks for it again
                break;
            }
            n += k;
        }
        return n;
    }

private:
    quint16 m_v, m_p;
    QString m_sysfs, m_dev;
    int m_fd = -1;
};

// Print queue through CUPS. There is no lasting connection, so Oeffnen and Status look only at the
// name; whether the queue exists shows in Schreiben.
class TWarteschlange final : public IRohdrucker {
public:
    TWarteschlange(QString name, QString dokument) : m_name(std::move(name)), m_dokument(std::move(dokument)) {}
    bool Oeffnen() override { return !m_name.isEmpty(); }
    bool Offen() const override { return !m_name.isEmpty(); }
    void Schliessen() override {}
    int Status() override { return m_name.isEmpty() ? 1 : 0; }
    // Each call makes a print job of its own, so data that belongs together must come in one call.
    // The result is all or nothing: the full size, or 0 with the reason in m_fehler.
    qint64 Schreiben(const QByteArray &daten) override
    {
        if (m_name.isEmpty() || daten.isEmpty())
            return 0;
        const TCups *cups = cupsLaden(m_fehler);
        if (!cups)
            return 0;
        const QByteArray name = m_name.toUtf8();
        const QByteArray titel = m_dokument.toUtf8();
        // CUPS returns 0 as job number when it could not create one.
        const int job = cups->CreateJob(CUPS_HTTP_DEFAULT, name.constData(), titel.constData(), 0, nullptr);
        if (job <= 0) {
            m_fehler = QStringLiteral("Der Drucker %1 nimmt keinen Auftrag an: %2").arg(m_name, QString::fromUtf8(cups->LastErrorString()));
            return 0;
        }
        // The raw format makes CUPS pass the bytes on without converting them, as printer commands
        // need. The final 1 marks this as the last document of the job. CONTINUE is the answer
        // that allows more data to be sent; the || skips the writing when the start failed.
        if (cups->StartDocument(CUPS_HTTP_DEFAULT, name.constData(), job, titel.constData(), CUPS_FORMAT_RAW, 1) != HTTP_STATUS_CONTINUE
            || cups->WriteRequestData(CUPS_HTTP_DEFAULT, daten.constData(), static_cast<size_t>(daten.size())) != HTTP_STATUS_CONTINUE) {
            // The error text is fetched before the clean-up calls, which would replace it with
            // their own result.
            m_fehler = QStringLiteral("Der Auftrag an %1 ist fehlgeschlagen: %2").arg(m_name, QString::fromUtf8(cups->LastErrorString()));
            cups->FinishDocument(CUPS_HTTP_DEFAULT, name.constData());
            cups->CancelJob2(CUPS_HTTP_DEFAULT, name.constData(), job, 0);
            return 0;
        }
        // The server's verdict on the document comes only here, after the last byte. A refused job
        // is cancelled so that it does not stay in the queue.
        if (cups->FinishDocument(CUPS_HTTP_DEFAULT, name.constData()) != IPP_STATUS_OK) {
            m_fehler = QStringLiteral("Der Auftrag an %1 ist fehlgeschlagen: %2").arg(m_name, QString::fromUtf8(cups->LastErrorString()));
            cups->CancelJob2(CUPS_HTTP_DEFAULT, name.constData(), job, 0);
            return 0;
        }
        return daten.size();
    }

private:
    QString m_name, m_dokument;
};

// Reads an id as sysfs writes it, four hex digits and a line end: "04b8\n" becomes 0x04B8. A file
// that cannot be read or is not a number gives 0.
quint16 hexDatei(const QString &pfad)
{
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    bool ok = false;
    const uint v = QString::fromLatin1(f.readAll().trimmed()).toUInt(&ok, 16);
    return ok ? static_cast<quint16>(v) : 0;
}

} // namespace

// Lists the printers of the usblp driver in order of name. Both roots are parameters; with "/dev"
// as `dev` the entry lp0 gives "/dev/usb/lp0".
QList<TUsbDruckerInfo> UsbDruckerListe(const QString &sysfs, const QString &dev)
{
    QList<TUsbDruckerInfo> liste;
    const QDir klasse(sysfs + QStringLiteral("/class/usbmisc"));
    const QStringList eintraege = klasse.entryList({QStringLiteral("lp*")}, QDir::Dirs | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &lp : eintraege) {
        // device -> the USB interface; its parent folder is the USB device with the ids.
        const QString schnitt = QFileInfo(klasse.filePath(lp) + QStringLiteral("/device")).canonicalFilePath();
        // The path is empty when the link leads nowhere, for instance because the printer was
        // unplugged after the folder was listed.
        if (schnitt.isEmpty())
            continue;
        // Cuts off the last folder: from ".../1-2/1-2:1.0", the interface, to ".../1-2", the
        // device with idVendor and idProduct.
        const QString geraet = QFileInfo(schnitt).path();
        liste.push_back({dev + QStringLiteral("/usb/") + lp, hexDatei(geraet + QStringLiteral("/idVendor")),
                         hexDatei(geraet + QStringLiteral("/idProduct"))});
    }
    return liste;
}

QStringList ParallelportListe(const QString &dev)
{
    QStringList liste;
    // Device files are not regular files to QDir, so they appear only with the System filter.
    for (const QString &n : QDir(dev).entryList({QStringLiteral("parport*")}, QDir::System | QDir::Files, QDir::Name))
        liste << dev + QLatin1Char('/') + n;
    return liste;
}

// With two printers of the same ids the first by name is taken. An empty result means that none is
// plugged in.
QString UsbDruckerSuchen(quint16 vendor, quint16 produkt, const QString &sysfs, const QString &dev)
{
    for (const TUsbDruckerInfo &d : UsbDruckerListe(sysfs, dev))
        if (d.Vendor == vendor && d.Produkt == produkt)
            return d.Geraet;
    return {};
}

std::unique_ptr<IRohdrucker> SeriellerDrucker(const TSerielleEinstellung &e) { return std::make_unique<TSeriell>(e); }
std::unique_ptr<IRohdrucker> ParallelDrucker(const QString &geraet, bool direkt) { return std::make_unique<TParallel>(geraet, direkt); }
std::unique_ptr<IRohdrucker> UsbDrucker(quint16 vendor, quint16 produkt, const QString &sysfs, const QString &dev)
{
    return std::make_unique<TUsb>(vendor, produkt, sysfs, dev);
}
std::unique_ptr<IRohdrucker> WarteschlangenDrucker(const QString &name, const QString &dokument)
{
    return std::make_unique<TWarteschlange>(name, dokument);
}
