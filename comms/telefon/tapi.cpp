#include "comms/telefon/tapi.h"

#include "data/settings/einstellungen.h"
#include "foundation/dialoghook.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSerialPort>
#include <QSerialPortInfo>

#include <algorithm>

namespace {

// Answers that end a call attempt or a call, with what the user is told.
struct TEndeAntwort {
    const char *Antwort;
    const char *Meldung;
};
constexpr TEndeAntwort EndeAntworten[] = {
    {"NO CARRIER", "Keine Verbindung (NO CARRIER)."},
    {"BUSY", "Die Nummer ist besetzt (BUSY)."},
    {"NO DIALTONE", "Kein Wählton (NO DIALTONE)."},
    {"NO ANSWER", "Der Anruf wurde nicht angenommen (NO ANSWER)."},
};

QString anzeigeName(const QString &geraet) { return QFileInfo(geraet).fileName(); }

} // namespace

TTapi::TTapi(QObject *eltern) : QObject(eltern), m_port(new QSerialPort(this))
{
    connect(m_port, &QSerialPort::readyRead, this, &TTapi::lesen);
    if (QCoreApplication::instance())
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &TTapi::Beenden);
}

TTapi::~TTapi() { freigeben(); }

QStringList TTapi::Leitungen()
{
    QStringList leitungen;
    if (!TelefonModem.trimmed().isEmpty())
        leitungen << TelefonModem.trimmed();
    QStringList system;
    for (const QSerialPortInfo &p : QSerialPortInfo::availablePorts())
        system << p.systemLocation();
    std::sort(system.begin(), system.end());
    for (const QString &s : system)
        if (!leitungen.contains(s))
            leitungen << s;
    return leitungen;
}

QString TTapi::Waehlziffern(const QString &nummer)
{
    QString ziffern;
    for (QChar c : nummer)
        if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || QStringLiteral("+*#,").contains(c))
            ziffern += c;
    return ziffern;
}

void TTapi::Erzeugen()
{
    if (TapiVerwenden)
        m_initialisiert = true;
    if (TapiPort >= 0 && TapiVerwenden)
        TapiVerwenden = binden(TapiPort, QStringLiteral("Das Telefonwählen ist ausgeschaltet.")) == 0;
    m_verbunden = false;
}

void TTapi::Beenden()
{
    freigeben();
    m_initialisiert = false;
}

QString TTapi::Leitung() const { return m_port->isOpen() ? m_geraet : QString(); }

void TTapi::freigeben()
{
    if (m_port->isOpen())
        m_port->close();
    m_puffer.clear();
    m_verbunden = false;
    m_anruf = false;
    m_offen.clear();
}

int TTapi::LeitungOeffnen(int index) { return binden(index, QString()); }

int TTapi::binden(int index, const QString &nachsatz)
{
    if (index == -1)
        return -1;
    freigeben();
    const QStringList leitungen = Leitungen();
    if (index < 0 || index >= leitungen.size()) {
        HinweisZeigen(QStringLiteral("Die Telefonleitung %1 ist nicht vorhanden.").arg(index), nachsatz);
        return -1;
    }
    const QString geraet = leitungen[index];
    m_geraet = geraet;
    m_port->setPortName(geraet);
    m_port->setBaudRate(QSerialPort::Baud115200);
    m_port->setDataBits(QSerialPort::Data8);
    m_port->setParity(QSerialPort::NoParity);
    m_port->setStopBits(QSerialPort::OneStop);
    m_port->setFlowControl(QSerialPort::NoFlowControl);
    if (!m_port->open(QIODevice::ReadWrite)) {
        const QString grund = m_port->error() == QSerialPort::DeviceNotFoundError
                                  ? QStringLiteral("Das Modem %1 ist nicht vorhanden.").arg(anzeigeName(geraet))
                                  : QStringLiteral("Das Modem %1 kann nicht geöffnet werden: %2")
                                        .arg(anzeigeName(geraet), m_port->errorString());
        HinweisZeigen(grund, nachsatz);
        return -1;
    }
    // answers without the echo of the command
    if (senden("ATE0"))
        m_offen.push_back(TWarten::Einrichten);
    return 0;
}

bool TTapi::senden(const QByteArray &befehl)
{
    if (!m_port->isOpen())
        return false;
    const QByteArray zeile = befehl + '\r';
    if (m_port->write(zeile) != zeile.size()) {
        HinweisZeigen(QStringLiteral("Der Befehl an das Modem %1 konnte nicht gesendet werden.").arg(anzeigeName(m_geraet)),
                      m_port->errorString());
        return false;
    }
    return true;
}

void TTapi::Waehlen(const QString &nummer)
{
    if (TapiPort == -1 || !TapiVerwenden || !m_port->isOpen())
        return;
    const QString ziffern = Waehlziffern(nummer);
    if (ziffern.isEmpty())
        return;
    if (!senden("ATD" + ziffern.toLatin1() + ';'))
        return;
    m_anruf = true;
    m_offen.push_back(TWarten::Waehlen);
}

void TTapi::Auflegen()
{
    if (!TapiVerwenden || !m_anruf)
        return;
    if (senden("ATH"))
        m_offen.push_back(TWarten::Auflegen);
}

void TTapi::lesen()
{
    m_puffer += m_port->readAll();
    m_puffer.replace('\r', '\n');
    qsizetype ende;
    // each line leaves the buffer before it is handled: a notice it opens may read on
    while ((ende = m_puffer.indexOf('\n')) >= 0) {
        const QByteArray zeile = m_puffer.left(ende).trimmed();
        m_puffer.remove(0, ende + 1);
        if (!zeile.isEmpty())
            antwort(zeile);
    }
}

void TTapi::antwort(const QByteArray &zeile)
{
    if (zeile.startsWith("AT"))
        return;   // echo of a modem that ignored ATE0
    if (zeile.startsWith("NMBR")) {
        const qsizetype gleich = zeile.indexOf('=');
        const QString nummer = QString::fromLatin1(zeile.mid(gleich + 1)).trimmed();
        if (AnrufMelden && gleich > 0 && !nummer.isEmpty())
            emit AnrufAngeboten(nummer);
        return;
    }
    const TEndeAntwort *ende = nullptr;
    for (const TEndeAntwort &e : EndeAntworten)
        if (zeile == e.Antwort)
            ende = &e;
    const bool abschluss = ende || zeile == "OK" || zeile == "ERROR" || zeile.startsWith("CONNECT");
    if (!abschluss)
        return;   // RING and the other caller-id lines change nothing
    TWarten warten = TWarten::Nichts;
    if (!m_offen.empty()) {
        warten = m_offen.front();
        m_offen.pop_front();
    }
    if (zeile == "OK") {
        if (warten == TWarten::Waehlen)
            m_verbunden = m_anruf;
        else if (warten == TWarten::Auflegen)
            m_verbunden = m_anruf = false;
    } else if (zeile.startsWith("CONNECT")) {
        m_verbunden = m_anruf;
    } else if (zeile == "ERROR") {
        if (warten == TWarten::Waehlen) {
            m_verbunden = m_anruf = false;
            HinweisZeigen(QStringLiteral("Die Nummer konnte nicht gewählt werden (ERROR)."));
        } else if (warten == TWarten::Auflegen) {
            HinweisZeigen(QStringLiteral("Die Verbindung konnte nicht beendet werden (ERROR)."));
        }
    } else {
        const bool gemeldet = m_anruf;
        m_verbunden = m_anruf = false;
        if (gemeldet)
            HinweisZeigen(QString::fromUtf8(ende->Meldung));
    }
}

QString TTapi::FaehigkeitenText() const { return QStringLiteral("Phone Capabilities: Not Supported "); }

int TTapi::TelefonstatusLesen(int)
{
    // a modem line has no phone device: no hook switch, no volume, no gain
    PhoneVolume = 0;
    PhoneGain = 0;
    return 0;
}

void TTapi::TelefonstatusSetzen(int, int) {}

TTapi &Tapi()
{
    static TTapi *t = new TTapi;
    return *t;
}
