/*
 * Receives command lines over TCP and hands them, decoded from cp1252, to the receive buffer. A
 * new connection passes the sender filter, then platzFuer decides whether it gets a place; after
 * that lesen gathers its bytes, cuts them at LF and writes each line under the connection's id.
 * m_verbindungen holds the sockets in order of acceptance and m_daten their state, so both must
 * change together: neueVerbindungen adds to them and trennen removes from them. Two timers close
 * silent connections and lines left unfinished, also through trennen.
 */
#include "display_program/befehlsserver.h"

#include "foundation/cp1252.h"
#include "foundation/zeitspur.h"

#include <QRegularExpression>
#include <QTcpSocket>

namespace {

QHostAddress alsIPv4(const QHostAddress &a)
{
    bool ok = false;
    const quint32 v4 = a.toIPv4Address(&ok);
    return ok ? QHostAddress(v4) : a;
}

// Addresses logged per reason at most; beyond that a flood of addresses is not logged.
constexpr int MaxGemeldet = 1024;

} // namespace

TAbsenderFilter TAbsenderFilter::Standard()
{
    return TAbsenderFilter();
}

void TAbsenderFilter::lesen(const QString &text, Netze &netze, QStringList *fehler)
{
    static const QRegularExpression trenner(QStringLiteral("[,;\\s]+"));
    const QStringList teile = text.split(trenner, Qt::SkipEmptyParts);
    for (const QString &t : teile) {
        if (t.contains(QLatin1Char('/'))) {
            // parseSubnet gives a null address for text it cannot read; the entry then falls
            // through to the error list below.
            const QPair<QHostAddress, int> netz = QHostAddress::parseSubnet(t);
            if (!netz.first.isNull()) {
                netze.append({alsIPv4(netz.first), netz.second});
                continue;
            }
        } else {
            const QHostAddress a(t);
            if (!a.isNull()) {
                const QHostAddress v = alsIPv4(a);
                // A single address is stored as a network of full length, so imNetz needs only one
                // kind of comparison.
                netze.append({v, v.protocol() == QAbstractSocket::IPv4Protocol ? 32 : 128});
                continue;
            }
        }
        if (fehler)
            fehler->append(t);
    }
}

TAbsenderFilter TAbsenderFilter::ausText(const QString &text, QStringList *fehler)
{
    TAbsenderFilter f;
    lesen(text, f.m_netze, fehler);
    return f;
}

// Replaces the earlier relay list. Connections already open keep the precedence noted when they
// were accepted.
void TAbsenderFilter::relaisSetzen(const QString &text, QStringList *fehler)
{
    m_relais.clear();
    lesen(text, m_relais, fehler);
}

bool TAbsenderFilter::erlaubt(const QHostAddress &adresse) const
{
    return vorrang(adresse) || imNetz(m_netze, alsIPv4(adresse));
}

bool TAbsenderFilter::vorrang(const QHostAddress &adresse) const
{
    const QHostAddress a = alsIPv4(adresse);
    return a == QHostAddress(QHostAddress::LocalHost) || a == QHostAddress(QHostAddress::LocalHostIPv6) ||
           imNetz(m_relais, a);
}

bool TAbsenderFilter::imNetz(const Netze &netze, const QHostAddress &a)
{
    for (const auto &netz : netze) {
        if (netz.first.protocol() != a.protocol())
            continue;
        if (a.isInSubnet(netz.first, netz.second))
            return true;
    }
    return false;
}

TBefehlsserver::TBefehlsserver(TEmpfangspuffer &puffer, QObject *parent)
    : QObject(parent), m_puffer(puffer)
{
    // Must come before listen, which takes the value over.
    m_server.setListenBacklogSize(50);
    connect(&m_server, &QTcpServer::pendingConnectionAvailable, this, &TBefehlsserver::neueVerbindungen);
    // Out of descriptors the server stops accepting; it tries again shortly.
    m_wiederAnnehmen.setSingleShot(true);
    m_wiederAnnehmen.setInterval(200);
    connect(&m_wiederAnnehmen, &QTimer::timeout, this, [this] { m_server.resumeAccepting(); });
    connect(&m_server, &QTcpServer::acceptError, this, [this](QAbstractSocket::SocketError) {
        // The empty address gives one key for the whole server, so a lasting shortage is logged
        // once while the retries go on.
        einmalMelden(QStringLiteral("annehmen"), QString(),
                     QStringLiteral("Befehlsserver: Verbindung nicht angenommen: ") + m_server.errorString());
        m_wiederAnnehmen.start();
    });
    m_leerlauf.setInterval(10000);
    connect(&m_leerlauf, &QTimer::timeout, this, [this] { LeerlaufPruefen(); });
    m_leerlauf.start();
    // With the 5000 ms limit, a check every 500 ms closes an unfinished line after about 5500 ms
    // at the latest.
    m_frist.setInterval(500);
    connect(&m_frist, &QTimer::timeout, this, [this] { ZeilenfristPruefen(); });
    m_frist.start();
}

// Connections must go while m_daten still exists: m_server is destroyed after it, and its sockets
// could otherwise report their end to handlers that use m_daten.
TBefehlsserver::~TBefehlsserver()
{
    ServerStoppen();
}

void TBefehlsserver::einmalMelden(const QString &art, const QString &adresse, const QString &text)
{
    const QString schluessel = art + QLatin1Char(' ') + adresse;
    if (m_gemeldet.contains(schluessel) || m_gemeldet.size() >= MaxGemeldet)
        return;
    m_gemeldet.insert(schluessel);
    qWarning("%s", qPrintable(text));
}

void TBefehlsserver::LeerlaufPruefen(qint64 leerlaufMs)
{
    // Runs backwards because trennen takes entry i out of the list.
    for (qsizetype i = m_verbindungen.size() - 1; i >= 0; --i) {
        QTcpSocket *s = m_verbindungen.at(i);
        if (m_daten.value(s).zuletzt.hasExpired(leerlaufMs))
            trennen(s, QStringLiteral("Leerlauf"));
    }
}

// A sender that trickles single bytes keeps renewing zuletzt but not zeilenbeginn, so the idle
// check would not catch it.
void TBefehlsserver::ZeilenfristPruefen(qint64 fristMs)
{
    for (qsizetype i = m_verbindungen.size() - 1; i >= 0; --i) {
        QTcpSocket *s = m_verbindungen.at(i);
        const Verbindung &v = m_daten[s];
        // An invalid timer means that no line is open, so this is tested before the age.
        if (v.zeilenbeginn.isValid() && v.zeilenbeginn.hasExpired(fristMs)) {
            einmalMelden(QStringLiteral("langsam"), v.absender,
                         QStringLiteral("Befehlsserver: Verbindung von %1 geschlossen, Zeile nicht in %2 ms beendet")
                             .arg(v.absender)
                             .arg(fristMs));
            trennen(s, QStringLiteral("Zeile unvollständig"));
        }
    }
}

bool TBefehlsserver::starten(const QHostAddress &adresse, quint16 port)
{
    // While listening, a further call succeeds without looking at its address and port; changing
    // them takes ServerStoppen first.
    if (m_server.isListening())
        return true;
    return m_server.listen(adresse, port);
}

bool TBefehlsserver::platzFuer(const QString &absender, bool vorrang)
{
    QTcpSocket *aeltester = nullptr;   // of the same sender: the first opened
    QTcpSocket *stillster = nullptr;   // of the others without precedence: silent longest
    int gleich = 0, gruppe = 0;
    for (QTcpSocket *v : std::as_const(m_verbindungen)) {
        const Verbindung &d = m_daten[v];
        if (d.absender == absender) {
            ++gleich;
            // The list is in order of acceptance, so the first match is the oldest.
            if (!aeltester)
                aeltester = v;
        }
        if (d.vorrang)
            continue;
        ++gruppe;
        if (!stillster || d.zuletzt.elapsed() > m_daten[stillster].zuletzt.elapsed())
            stillster = v;
    }
    if (vorrang) {
        // Each such sender has places of its own. The relay opens a new connection when its
        // old one failed: the oldest makes room.
        if (gleich >= MaxRelaisVerbindungen)
            trennen(aeltester, QStringLiteral("Verbindungsgrenze"));
        return true;
    }
    // Example: with 8 places taken, a sender holding 1 of them gets in only if the quietest
    // connection has been silent for over 5000 ms. A sender already holding 4 is refused, however
    // silent its own are.
    if (gleich < MaxJeAbsender && gruppe < MaxVerbindungen)
        return true;
    if (gleich >= MaxJeAbsender)
        return false;
    if (stillster && m_daten[stillster].zuletzt.hasExpired(MinLeerlaufMs)) {
        trennen(stillster, QStringLiteral("Verbindungsgrenze"));
        return true;
    }
    return false;
}

void TBefehlsserver::neueVerbindungen()
{
    bool aktualisiert = false;
    while (QTcpSocket *s = m_server.nextPendingConnection()) {
        // The setting is refreshed once per batch, and only when a connection is really waiting.
        if (!aktualisiert && m_filterquelle) {
            m_filterquelle();
            aktualisiert = true;
        }
        const QHostAddress peer = alsIPv4(s->peerAddress());
        const QString adresse = peer.toString();
        if (!m_filter.erlaubt(peer)) {
            // the log says which setting lets it in
            einmalMelden(QStringLiteral("absender"), adresse,
                         QStringLiteral("Befehlsserver: Absender %1 abgewiesen (nicht in Start.inf [Tcp] Relais oder Erlaubt)")
                             .arg(adresse));
            emit absenderAbgewiesen(adresse);
            // The socket is not in the lists yet, so trennen would do nothing; it is closed
            // directly.
            s->abort();
            s->deleteLater();
            continue;
        }
        const bool vorrang = m_filter.vorrang(peer);
        if (!platzFuer(adresse, vorrang)) {
            einmalMelden(QStringLiteral("voll"), adresse,
                         QStringLiteral("Befehlsserver: Verbindung von %1 abgewiesen, %2 Verbindungen offen")
                             .arg(adresse)
                             .arg(m_verbindungen.size()));
            emit verbindungAbgewiesen(adresse);
            s->abort();
            s->deleteLater();
            continue;
        }
        m_verbindungen.append(s);
        Verbindung &v = m_daten[s];
        // Counted up before use, so ids start at 1 and a reconnecting sender gets a new one.
        v.id = ++m_naechsteId;
        v.absender = adresse;
        v.vorrang = vorrang;
        // Started at once, so a connection that sends nothing also runs into the idle limit.
        v.zuletzt.start();
        connect(s, &QTcpSocket::readyRead, this, [this, s] { lesen(s); });
        // Lines that arrived just before the close are still stored; a last piece without LF is
        // dropped. If lesen already closed the connection, the second trennen has no effect.
        connect(s, &QTcpSocket::disconnected, this, [this, s] {
            lesen(s);
            trennen(s, QString());
        });
        // Data that came in before readyRead was connected would otherwise wait for the next
        // packet.
        if (s->bytesAvailable() > 0)
            lesen(s);
    }
}

// Example: rest holds "ab" and "c\r\nde" arrives. LF is at 4, the CR cuts the length to 3, "abc"
// is stored, anfang becomes 5 and "de" stays for the next call.
void TBefehlsserver::lesen(QTcpSocket *s)
{
    auto it = m_daten.find(s);
    if (it == m_daten.end())
        return;
    Verbindung &v = it.value();
    QByteArray &rest = v.rest;
    const QByteArray neu = s->readAll();
    if (!neu.isEmpty())
        v.zuletzt.start();
    // Tested before appending: a line already begun keeps its earlier start time.
    if (rest.isEmpty() && !neu.isEmpty())
        v.zeilenbeginn.start();
    rest += neu;
    qsizetype anfang = 0;
    bool gespeichert = false;
    bool zuLang = false;
    for (;;) {
        const qsizetype lf = rest.indexOf('\n', anfang);
        if (lf < 0)
            break;
        qsizetype laenge = lf - anfang;
        // The length test keeps an empty line from looking at the byte before its own start.
        if (laenge > 0 && rest.at(lf - 1) == '\r')
            --laenge;
        // Lines ahead of the overlong one are already stored; it and everything after it go with
        // the connection.
        if (laenge > MaxZeilenlaenge) {
            zuLang = true;
            break;
        }
        if (m_puffer.schreiben(cp1252::decode(rest.constData() + anfang, laenge), v.id))
            gespeichert = true;
        else
            einmalMelden(QStringLiteral("puffer"), v.absender,
                         QStringLiteral("Befehlsserver: Zeilen von %1 verworfen, Empfangspuffer voll").arg(v.absender));
        Zeitspur("anzeige_ein", static_cast<long>(laenge));
        anfang = lf + 1;
    }
    if (!zuLang) {
        rest.remove(0, anfang);
        qsizetype offen = rest.size();
        // A CR at the end may belong to an LF still to come, so 16384 characters plus CR are not
        // yet too long.
        if (offen > 0 && rest.endsWith('\r'))
            --offen;
        zuLang = offen > MaxZeilenlaenge;
        // the time of a line counts from its first byte
        if (rest.isEmpty())
            v.zeilenbeginn.invalidate();
        else if (anfang > 0)
            v.zeilenbeginn.start();
    }
    // One signal covers all lines of this call. It comes after the last use of v and rest, since a
    // receiver may change the connections.
    if (gespeichert)
        emit zeileGespeichert();
    if (zuLang)
        trennen(s, QStringLiteral("Zeile zu lang"));
}

void TBefehlsserver::trennen(QTcpSocket *s, const QString &grund)
{
    // Makes repeated calls harmless: only the first one finds the socket.
    if (!m_verbindungen.removeOne(s))
        return;
    m_daten.remove(s);
    // Must precede abort, whose disconnected signal would lead back into lesen and trennen.
    s->disconnect(this);
    s->abort();
    // Deletion is put off because this can run inside one of the socket's own signals.
    s->deleteLater();
    emit verbindungGeschlossen(grund);
}

bool TBefehlsserver::ServerStoppen()
{
    for (qsizetype i = m_verbindungen.size() - 1; i >= 0; --i)
        trennen(m_verbindungen.at(i), QStringLiteral("Server beendet"));
    m_server.close();
    return !m_server.isListening();
}
