/*
 * Drives a modem on a serial port with AT commands, for dialling, hanging up, reporting callers
 * and controlling its handset, headset and speaker. Commands leave through senden, and their
 * callers then add an entry to the queue m_offen; lesen cuts the incoming bytes into lines, and
 * antwort hands a final result to the entry at the front. abfragen builds a blocking query on that
 * same path. binden opens a line and has telefonErkennen fill m_telefon, on which the status and
 * level methods depend, so a line must be bound before they can do anything. freigeben resets all
 * of this together.
 */
#include "comms/telefon/tapi.h"

#include "data/settings/einstellungen.h"
#include "foundation/dialoghook.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFileInfo>
#include <QSerialPort>
#include <QSerialPortInfo>

#include <algorithm>

namespace {

// Answers that end a call attempt or a call, with what the user is told.
struct TEndeAntwort {
    // Compared with the whole trimmed line, so the text has to match the modem's answer exactly.
    const char *Antwort;
    // Contains umlauts and is therefore converted with fromUtf8 when shown.
    const char *Meldung;
};
constexpr TEndeAntwort EndeAntworten[] = {
    {"NO CARRIER", "Keine Verbindung (NO CARRIER)."},
    {"BUSY", "Die Nummer ist besetzt (BUSY)."},
    {"NO DIALTONE", "Kein Wählton (NO DIALTONE)."},
    {"NO ANSWER", "Der Anruf wurde nicht angenommen (NO ANSWER)."},
};

QString anzeigeName(const QString &geraet) { return QFileInfo(geraet).fileName(); }

// AT+VLS values by device (handset, headset, speaker) and state (off, microphone, speaker, both):
// the handset and the headset carry microphone and speaker together.
constexpr int VlsTabelle[3][4] = {{0, 2, 2, 2}, {0, 6, 6, 6}, {0, 8, 5, 7}};
// the hook-switch device bits of handset, headset and speaker
constexpr int GeraeteBit[3] = {1, 4, 2};

// The numbers of an answer such as "0,1,8", "(0-255)" or "(0,2,4-7)".
std::vector<int> zahlen(const QString &text)
{
    // Brackets are dropped and ranges written out, so "(0,2,4-7)" gives 0, 2, 4, 5, 6, 7. A part
    // that is no number or no complete range is skipped, and one range adds at most 1000 numbers,
    // which bounds the list when a reply is garbled.
    std::vector<int> z;
    QString t = text;
    t.remove(QLatin1Char('(')).remove(QLatin1Char(')'));
    for (const QString &teil : t.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList bis = teil.trimmed().split(QLatin1Char('-'));
        bool ok1 = false, ok2 = false;
        const int von = bis.value(0).toInt(&ok1);
        const int nach = bis.size() == 2 ? bis.value(1).toInt(&ok2) : von;
        if (ok1 && (bis.size() == 1 || ok2))
            for (int i = von; i <= nach && i - von < 1000; ++i)
                z.push_back(i);
    }
    return z;
}

bool enthaelt(const std::vector<int> &z, int wert) { return std::find(z.begin(), z.end(), wert) != z.end(); }

// A reply line without its "+XXX:" head and quotes.
QString wert(const QString &zeile)
{
    // "+VLS: 0" becomes "0"; a line without the plus sign and colon keeps its text apart from
    // quotes and outer blanks.
    QString w = zeile;
    if (w.startsWith(QLatin1Char('+')) && w.indexOf(QLatin1Char(':')) > 0)
        w = w.mid(w.indexOf(QLatin1Char(':')) + 1);
    return w.remove(QLatin1Char('"')).trimmed();
}

QString janein(bool b) { return b ? QStringLiteral("Ja") : QStringLiteral("Nein"); }

} // namespace

TTapi::TTapi(QObject *eltern) : QObject(eltern), m_port(new QSerialPort(this))
{
    connect(m_port, &QSerialPort::readyRead, this, &TTapi::lesen);
    // The object behind Tapi() is never deleted, so this connection is what closes its port at the
    // end of the program. It is made only if the application object already exists at this point.
    if (QCoreApplication::instance())
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &TTapi::Beenden);
}

TTapi::~TTapi() { freigeben(); }

// The position in this list is the line index that binden and TapiPort use. The configured modem
// comes first and the system's ports follow in text order without repeating it, so an index can
// mean another device once the configured modem or the set of ports changes.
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

// Keeps what belongs in a dial command: "089/12 34-5" becomes "08912345". Semicolons and line ends
// drop out too, so the number cannot end the command early.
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
    // A line that cannot be opened switches dialling off, and binden has then already told the
    // user. A result of 0 is enough here: the port is open, only without a usable handset, headset
    // or speaker.
    if (TapiPort >= 0 && TapiVerwenden)
        TapiVerwenden = binden(TapiPort, QStringLiteral("Das Telefonwählen ist ausgeschaltet.")) >= 0;
    m_verbunden = false;
}

void TTapi::Beenden()
{
    freigeben();
    m_initialisiert = false;
}

// m_geraet keeps its value after the port is closed, so the open port decides.
QString TTapi::Leitung() const { return m_port->isOpen() ? m_geraet : QString(); }

void TTapi::freigeben()
{
    if (m_port->isOpen())
        m_port->close();
    m_telefon = TTelefon();
    m_dialogleitung = false;
    m_puffer.clear();
    m_verbunden = false;
    m_anruf = false;
    // Entries left over from the old line would otherwise be matched with the answers of the next
    // one.
    m_offen.clear();
}

int TTapi::LeitungOeffnen(int index)
{
    const int ergebnis = binden(index, QString());
    // Must follow binden, which clears the flag through freigeben.
    m_dialogleitung = ergebnis >= 0;
    return ergebnis;
}

// Returns the device bits, which may be 0, or -1 when no line was opened. The index -1 stands for
// no line and returns before anything is released; with other values the old line is closed first,
// so a failure leaves none open.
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
    telefonErkennen();
    return m_telefon.Geraete;
}

// Waits inside waitForReadyRead, which triggers lesen and through it antwort; that fills
// m_abfrageZeilen and sets the two flags. Both waits share the one time limit ms. The result is
// true only for a final OK, and zeilen stays untouched when no final answer came.
bool TTapi::abfragen(const QByteArray &befehl, QStringList *zeilen, int ms)
{
    QDeadlineTimer frist(ms);
    // the answers still due come first
    while (!m_offen.empty() && !frist.hasExpired())
        if (!m_port->waitForReadyRead(static_cast<int>(frist.remainingTime())))
            break;
    // With an older command still unanswered the query is not sent at all, as the next final
    // result would belong to that command.
    if (!m_offen.empty())
        return false;
    m_abfrageZeilen.clear();
    m_abfrageFertig = m_abfrageOk = false;
    if (!senden(befehl))
        return false;
    m_offen.push_back(TWarten::Abfrage);
    while (!m_abfrageFertig && !frist.hasExpired())
        if (!m_port->waitForReadyRead(static_cast<int>(frist.remainingTime())))
            break;
    if (!m_abfrageFertig) {
        // no answer: the command is no longer waited for
        m_offen.clear();
        return false;
    }
    if (zeilen)
        *zeilen = m_abfrageZeilen;
    return m_abfrageOk;
}

// Works in stages, each needing the one before: voice class offered, voice class accepted, values
// of AT+VLS, devices. A stage that fails leaves its text in Grund and the device bits at 0, but
// the port stays open, so dialling remains possible.
void TTapi::telefonErkennen()
{
    m_telefon = TTelefon();
    QStringList z;
    bool stimme = false;
    if (abfragen("AT+FCLASS=?", &z))
        for (const QString &zeile : z)
            stimme = stimme || enthaelt(zahlen(wert(zeile).remove(QStringLiteral(".0"))), 8);
    if (!stimme) {
        m_telefon.Grund = QStringLiteral("Das Modem %1 kennt keine Sprachbefehle (AT+FCLASS=8).").arg(anzeigeName(m_geraet));
        return;
    }
    if (!abfragen("AT+FCLASS=8") || !abfragen("AT+VLS=?", &z)) {
        m_telefon.Grund = QStringLiteral("Das Modem %1 nimmt den Sprachbetrieb nicht an (AT+VLS).").arg(anzeigeName(m_geraet));
        return;
    }
    // one line per connection ("2,...") or one list "(0,2,5-8)"
    for (const QString &zeile : z) {
        const QString w = wert(zeile);
        const std::vector<int> teil = w.contains(QLatin1Char('"')) || z.size() > 1 ? zahlen(w.section(QLatin1Char(','), 0, 0)) : zahlen(w);
        // A single line "(0,2,5-8)" adds 0, 2, 5, 6, 7, 8; of several lines each adds only what
        // stands before its first comma.
        m_telefon.Vls.insert(m_telefon.Vls.end(), teil.begin(), teil.end());
    }
    // The state off is left out because its value 0 is the same for the three devices and proves
    // none of them. With the values 0, 5 and 6 the headset (6, bit 4) and the speaker (5, bit 2)
    // are found, together 6.
    for (int g = 0; g < 3; ++g)
        for (int st = 1; st < 4; ++st)
            if (enthaelt(m_telefon.Vls, VlsTabelle[g][st]))
                m_telefon.Geraete |= GeraeteBit[g];
    if (!m_telefon.Geraete) {
        m_telefon.Grund = QStringLiteral("Das Modem %1 hat weder Hörer noch Lautsprecher (AT+VLS).").arg(anzeigeName(m_geraet));
        return;
    }
    // Leaves min and max as they were if the modem gives no range; a negative maximum is what the
    // level methods take as not available. "(0-255)" gives 0 and 255.
    auto bereich = [this](const QByteArray &befehl, int &min, int &max) {
        QStringList b;
        if (!abfragen(befehl, &b) || b.isEmpty())
            return;
        const std::vector<int> w = zahlen(wert(b.first()));
        if (w.size() >= 2) {
            min = *std::min_element(w.begin(), w.end());
            max = *std::max_element(w.begin(), w.end());
        }
    };
    bereich("AT+VGR=?", m_telefon.VgrMin, m_telefon.VgrMax);
    bereich("AT+VGT=?", m_telefon.VgtMin, m_telefon.VgtMax);
    QStringList hersteller, modell;
    abfragen("AT+FMI?", &hersteller);
    abfragen("AT+FMM?", &modell);
    // Either part may be missing; trimming removes the leftover space, and with both missing the
    // device name steps in.
    m_telefon.Name = QStringList{wert(hersteller.value(0)), wert(modell.value(0))}.join(QLatin1Char(' ')).trimmed();
    if (m_telefon.Name.isEmpty())
        m_telefon.Name = anzeigeName(m_geraet);
}

int TTapi::VlsWert(int geraet, int status)
{
    if (geraet < 0 || geraet > 2 || status < 0 || status > 3)
        return -1;
    return VlsTabelle[geraet][status];
}

// Only writes the command. The caller adds the entry to m_offen, and only after success, so that
// the queue stays in step with the commands the modem received.
bool TTapi::senden(const QByteArray &befehl)
{
    if (!m_port->isOpen())
        return false;
    emit Protokoll(QString::fromLatin1(befehl));
    const QByteArray zeile = befehl + '\r';
    if (m_port->write(zeile) != zeile.size()) {
        HinweisZeigen(QStringLiteral("Der Befehl an das Modem %1 konnte nicht gesendet werden.").arg(anzeigeName(m_geraet)),
                      m_port->errorString());
        return false;
    }
    return true;
}

// A line opened through LeitungOeffnen may dial even when the telephone settings are off;
// otherwise a chosen port and TapiVerwenden are needed.
void TTapi::Waehlen(const QString &nummer)
{
    if (!m_port->isOpen() || (!m_dialogleitung && (TapiPort == -1 || !TapiVerwenden)))
        return;
    const QString ziffern = Waehlziffern(nummer);
    if (ziffern.isEmpty())
        return;
    // The closing semicolon makes a voice call: the modem answers OK and stays in command mode, so
    // ATH can be sent later.
    if (!senden("ATD" + ziffern.toLatin1() + ';'))
        return;
    m_anruf = true;
    m_offen.push_back(TWarten::Waehlen);
}

// The call flags stay set until the modem confirms with OK; after ERROR the call still counts as
// running.
void TTapi::Auflegen()
{
    if ((!TapiVerwenden && !m_dialogleitung) || !m_anruf)
        return;
    if (senden("ATH"))
        m_offen.push_back(TWarten::Auflegen);
}

void TTapi::lesen()
{
    m_puffer += m_port->readAll();
    // With both line ends made equal, "\r\nOK\r\n" yields empty lines around "OK", which are
    // skipped. A line that has arrived only in part stays in the buffer until its end is read.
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

// Sorts a line into caller number, intermediate line or final result. Only a final result takes an
// entry from m_offen; modem answers come in the order of the commands, so the front entry tells
// which command is meant.
void TTapi::antwort(const QByteArray &zeile)
{
    if (zeile.startsWith("AT"))
        return;   // echo of a modem that ignored ATE0
    emit Protokoll(QStringLiteral("< ") + QString::fromLatin1(zeile));
    if (zeile.startsWith("NMBR")) {
        // "NMBR = 891234" reports "891234". Without an equals sign gleich is -1 and mid would
        // return the whole line, hence the check for gleich > 0.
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
    const bool abfrage = !m_offen.empty() && m_offen.front() == TWarten::Abfrage;
    if (!abschluss) {
        // RING can arrive in the middle of a query and must not end up among its reply lines.
        if (abfrage && zeile != "RING")
            m_abfrageZeilen << QString::fromLatin1(zeile);
        return;   // RING and the other caller-id lines change nothing
    }
    TWarten warten = TWarten::Nichts;
    if (!m_offen.empty()) {
        warten = m_offen.front();
        // The entry is removed before any notice below opens, since more lines may be read while
        // the notice is showing.
        m_offen.pop_front();
    }
    // Results of queries end here and leave the call flags alone.
    if (warten == TWarten::Abfrage) {
        m_abfrageFertig = true;
        m_abfrageOk = zeile == "OK";
        return;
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
        // Only the answers from EndeAntworten get here, so ende is set. The flags are reset before
        // the notice, and the old value is kept because the user is told only if a call was under
        // way.
        const bool gemeldet = m_anruf;
        m_verbunden = m_anruf = false;
        if (gemeldet)
            HinweisZeigen(QString::fromUtf8(ende->Meldung));
    }
}

QString TTapi::FaehigkeitenText() const
{
    if (!m_port->isOpen() || !m_telefon.Geraete) {
        QStringList z{QStringLiteral("Telefonfunktionen: nicht unterstützt")};
        z << (m_port->isOpen() ? m_telefon.Grund : QStringLiteral("Keine Telefonleitung geöffnet."));
        return z.join(QStringLiteral("\r\n"));
    }
    QStringList z{QStringLiteral("Telefonfunktionen: unterstützt"), QStringLiteral("Telefon: ") + m_telefon.Name,
                  QStringLiteral("Ruftöne: 0"), QStringLiteral("Tasten: 0")};
    static const char *const namen[3] = {"Tischtelefon", "Headset", "Lautsprecher"};
    static const char *const zustaende[4] = {"Aus", "Mikrofon", "Lautsprecher", "Lautsprecher und Mikro"};
    for (int g = 0; g < 3; ++g) {
        const QString name = QString::fromLatin1(namen[g]);
        // Tests the bit that telefonErkennen set; a missing device gets just its "Nein" line.
        const bool da = m_telefon.Geraete & GeraeteBit[g];
        z << QString() << name + QLatin1Char(' ') + janein(da);
        if (!da)
            continue;
        z << name + QStringLiteral(": Gabelschalter Ja") << name + QStringLiteral(": Lautstärke ") + janein(m_telefon.VgrMax >= 0)
          << name + QStringLiteral(": Verstärkung ") + janein(m_telefon.VgtMax >= 0);
        // Handset and headset use one value for microphone, speaker and both, so these three lines
        // always agree for them.
        for (int st = 0; st < 4; ++st)
            z << name + QStringLiteral(": ") + QString::fromUtf8(zustaende[st]) + QLatin1Char(' ')
                     + janein(enthaelt(m_telefon.Vls, VlsTabelle[g][st]));
    }
    return z.join(QStringLiteral("\r\n"));
}

// Returns 0 when the device is missing or the status cannot be read, 1 for off, and otherwise the
// column of VlsTabelle plus one. TelefonstatusSetzen takes the column itself, so the two
// numberings differ by one.
int TTapi::TelefonstatusLesen(int geraet)
{
    const bool da = geraet >= 0 && geraet <= 2 && (m_telefon.Geraete & GeraeteBit[geraet]);
    PhoneVolume = da && m_telefon.VgrMax >= 0 ? 4 : 0;
    PhoneGain = da && m_telefon.VgtMax >= 0 ? 1 : 0;
    if (!da)
        return 0;
    QStringList z;
    if (!abfragen("AT+VLS?", &z) || z.isEmpty()) {
        HinweisZeigen(QStringLiteral("Der Telefonstatus konnte nicht gelesen werden (AT+VLS?)."));
        return 0;
    }
    const std::vector<int> w = zahlen(wert(z.first()).section(QLatin1Char(','), 0, 0));
    const int vls = w.empty() ? -1 : w.front();
    if (vls == 0)
        return 1;
    // Searched from the end so that shared values give the fullest state: 2 on the handset returns
    // 4, both, and not 2. On the speaker 8 returns 2, 5 returns 3 and 7 returns 4.
    for (int st = 3; st >= 1; --st)
        if (vls == VlsTabelle[geraet][st])
            return st + 1;
    // The modem is not off but in a state this device does not have, such as 6 when asked for the
    // speaker, or its value was unreadable.
    return 2;
}

void TTapi::TelefonstatusSetzen(int geraet, int status)
{
    const int vls = VlsWert(geraet, status);
    // The test for a negative value has to come first: it rules out a device number outside
    // GeraeteBit.
    if (vls < 0 || !(m_telefon.Geraete & GeraeteBit[geraet]))
        return;
    if (!enthaelt(m_telefon.Vls, vls)) {
        HinweisZeigen(QStringLiteral("Das Modem bietet diesen Telefonstatus nicht an (AT+VLS=%1).").arg(vls));
        return;
    }
    if (!abfragen("AT+VLS=" + QByteArray::number(vls)))
        HinweisZeigen(QStringLiteral("Der Telefonstatus konnte nicht gesetzt werden (AT+VLS=%1).").arg(vls));
}

int TTapi::stufeSetzen(const QByteArray &befehl, int position, int min, int max)
{
    if (max < 0)
        return -1;
    // Maps 0 to 65535 onto min to max, rounded to the nearest step: position 32768 with the range
    // 0 to 255 gives 128. The product needs 64 bits, as it no longer fits an int once the range
    // spans more than 32768 steps.
    const int stufe = min + static_cast<int>((static_cast<qint64>(std::clamp(position, 0, 65535)) * (max - min) + 32767) / 65535);
    if (!abfragen(befehl + '=' + QByteArray::number(stufe))) {
        HinweisZeigen(QStringLiteral("Das Modem hat %1 nicht angenommen.").arg(QString::fromLatin1(befehl + '=' + QByteArray::number(stufe))));
        return -1;
    }
    return stufe;
}

bool TTapi::LautstaerkeSetzen(int position) { return stufeSetzen("AT+VGR", position, m_telefon.VgrMin, m_telefon.VgrMax) >= 0; }

bool TTapi::VerstaerkungSetzen(int position) { return stufeSetzen("AT+VGT", position, m_telefon.VgtMin, m_telefon.VgtMax) >= 0; }

namespace {
// The reverse of the mapping in stufeSetzen: step 128 of 0 to 255 gives 32896, which maps to 128
// again. A range of a single step returns 0 and avoids dividing by zero.
int position(int stufe, int min, int max) { return max > min ? static_cast<int>((static_cast<qint64>(stufe - min) * 65535 + (max - min) / 2) / (max - min)) : 0; }
} // namespace

// Returns -1 when the modem has no volume range, does not answer or sends no number. A step
// outside the range is pulled to its nearest end, so the result stays within 0 to 65535.
int TTapi::Lautstaerke()
{
    QStringList z;
    if (m_telefon.VgrMax < 0 || !abfragen("AT+VGR?", &z) || z.isEmpty())
        return -1;
    const std::vector<int> w = zahlen(wert(z.first()));
    return w.empty() ? -1 : position(std::clamp(w.front(), m_telefon.VgrMin, m_telefon.VgrMax), m_telefon.VgrMin, m_telefon.VgrMax);
}

// Works as Lautstaerke does, with the range and the query of AT+VGT.
int TTapi::Verstaerkung()
{
    QStringList z;
    if (m_telefon.VgtMax < 0 || !abfragen("AT+VGT?", &z) || z.isEmpty())
        return -1;
    const std::vector<int> w = zahlen(wert(z.first()));
    return w.empty() ? -1 : position(std::clamp(w.front(), m_telefon.VgtMin, m_telefon.VgtMax), m_telefon.VgtMin, m_telefon.VgtMax);
}

TTapi &Tapi()
{
    // Created at the first call, which should therefore come after the application object exists.
    static TTapi *t = new TTapi;
    return *t;
}
