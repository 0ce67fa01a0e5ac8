#include "display_program/befehlsserver.h"

#include "foundation/cp1252.h"
#include "foundation/zeitspur.h"

#include <QNetworkInterface>
#include <QRegularExpression>
#include <QTcpSocket>

namespace {

QHostAddress alsIPv4(const QHostAddress &a)
{
    bool ok = false;
    const quint32 v4 = a.toIPv4Address(&ok);
    return ok ? QHostAddress(v4) : a;
}

} // namespace

QList<QPair<QHostAddress, int>> TAbsenderFilter::eigeneNetze()
{
    QList<QPair<QHostAddress, int>> netze{{QHostAddress(QStringLiteral("127.0.0.0")), 8},
                                          {QHostAddress(QHostAddress::LocalHostIPv6), 128}};
    const auto schnittstellen = QNetworkInterface::allInterfaces();
    for (const QNetworkInterface &s : schnittstellen) {
        if (!s.flags().testFlag(QNetworkInterface::IsUp))
            continue;
        for (const QNetworkAddressEntry &e : s.addressEntries()) {
            if (e.ip().isNull() || e.prefixLength() < 0)
                continue;
            netze.append({alsIPv4(e.ip()), e.prefixLength()});
        }
    }
    return netze;
}

TAbsenderFilter TAbsenderFilter::Standard()
{
    TAbsenderFilter f;
    f.m_standard = true;
    return f;
}

TAbsenderFilter TAbsenderFilter::ausText(const QString &text, QStringList *fehler)
{
    static const QRegularExpression trenner(QStringLiteral("[,;\\s]+"));
    const QStringList teile = text.split(trenner, Qt::SkipEmptyParts);
    if (teile.isEmpty())
        return Standard();
    TAbsenderFilter f;
    for (const QString &t : teile) {
        if (t.contains(QLatin1Char('/'))) {
            const QPair<QHostAddress, int> netz = QHostAddress::parseSubnet(t);
            if (!netz.first.isNull()) {
                f.netzHinzufuegen(netz.first, netz.second);
                continue;
            }
        } else {
            const QHostAddress a(t);
            if (!a.isNull()) {
                f.netzHinzufuegen(a, a.protocol() == QAbstractSocket::IPv4Protocol ? 32 : 128);
                continue;
            }
        }
        if (fehler)
            fehler->append(t);
    }
    return f;
}

void TAbsenderFilter::netzHinzufuegen(const QHostAddress &adresse, int praefix)
{
    m_netze.append({alsIPv4(adresse), praefix});
}

bool TAbsenderFilter::erlaubt(const QHostAddress &adresse) const
{
    const QHostAddress a = alsIPv4(adresse);
    return imNetz(m_netze, a) || (m_standard && imNetz(eigeneNetze(), a));
}

bool TAbsenderFilter::imNetz(const QList<QPair<QHostAddress, int>> &netze, const QHostAddress &a)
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
    m_server.setListenBacklogSize(50);
    connect(&m_server, &QTcpServer::pendingConnectionAvailable, this, &TBefehlsserver::neueVerbindungen);
    m_leerlauf.setInterval(10000);
    connect(&m_leerlauf, &QTimer::timeout, this, [this] { LeerlaufPruefen(); });
    m_leerlauf.start();
}

void TBefehlsserver::LeerlaufPruefen(qint64 leerlaufMs)
{
    for (qsizetype i = m_verbindungen.size() - 1; i >= 0; --i) {
        QTcpSocket *s = m_verbindungen.at(i);
        if (m_zuletzt.value(s).hasExpired(leerlaufMs))
            trennen(s, QStringLiteral("Leerlauf"));
    }
}

TBefehlsserver::~TBefehlsserver()
{
    ServerStoppen();
}

bool TBefehlsserver::starten(const QHostAddress &adresse, quint16 port)
{
    if (m_server.isListening())
        return true;
    return m_server.listen(adresse, port);
}

void TBefehlsserver::neueVerbindungen()
{
    while (QTcpSocket *s = m_server.nextPendingConnection()) {
        const QHostAddress peer = s->peerAddress();
        if (!m_filter.erlaubt(peer)) {
            // the log says which setting lets it in
            qWarning("Befehlsserver: Absender %s abgewiesen (nicht in Start.inf [Tcp] Erlaubt)",
                     qPrintable(alsIPv4(peer).toString()));
            emit absenderAbgewiesen(alsIPv4(peer).toString());
            s->abort();
            s->deleteLater();
            continue;
        }
        if (m_verbindungen.size() >= MaxVerbindungen) {
            QTcpSocket *stillste = nullptr;
            for (QTcpSocket *v : std::as_const(m_verbindungen))
                if (!stillste || m_zuletzt.value(v).elapsed() > m_zuletzt.value(stillste).elapsed())
                    stillste = v;
            if (stillste && m_zuletzt.value(stillste).hasExpired(MinLeerlaufMs)) {
                trennen(stillste, QStringLiteral("Verbindungsgrenze"));
            } else {
                qWarning("Befehlsserver: Verbindung von %s abgewiesen, %d Verbindungen offen",
                         qPrintable(alsIPv4(peer).toString()), MaxVerbindungen);
                emit verbindungAbgewiesen(alsIPv4(peer).toString());
                s->abort();
                s->deleteLater();
                continue;
            }
        }
        m_verbindungen.append(s);
        m_rest.insert(s, QByteArray());
        m_zuletzt[s].start();
        connect(s, &QTcpSocket::readyRead, this, [this, s] { lesen(s); });
        connect(s, &QTcpSocket::disconnected, this, [this, s] {
            lesen(s);
            trennen(s, QString());
        });
        if (s->bytesAvailable() > 0)
            lesen(s);
    }
}

void TBefehlsserver::lesen(QTcpSocket *s)
{
    auto it = m_rest.find(s);
    if (it == m_rest.end())
        return;
    QByteArray &rest = it.value();
    const QByteArray neu = s->readAll();
    if (!neu.isEmpty())
        m_zuletzt[s].start();
    rest += neu;
    qsizetype anfang = 0;
    bool gespeichert = false;
    bool zuLang = false;
    for (;;) {
        const qsizetype lf = rest.indexOf('\n', anfang);
        if (lf < 0)
            break;
        qsizetype laenge = lf - anfang;
        if (laenge > 0 && rest.at(lf - 1) == '\r')
            --laenge;
        if (laenge > MaxZeilenlaenge) {
            zuLang = true;
            break;
        }
        m_puffer.schreiben(cp1252::decode(rest.constData() + anfang, laenge));
        Zeitspur("anzeige_ein", static_cast<long>(laenge));
        gespeichert = true;
        anfang = lf + 1;
    }
    if (!zuLang) {
        rest.remove(0, anfang);
        qsizetype offen = rest.size();
        if (offen > 0 && rest.endsWith('\r'))
            --offen;
        zuLang = offen > MaxZeilenlaenge;
    }
    if (gespeichert)
        emit zeileGespeichert();
    if (zuLang)
        trennen(s, QStringLiteral("Zeile zu lang"));
}

void TBefehlsserver::trennen(QTcpSocket *s, const QString &grund)
{
    if (!m_verbindungen.removeOne(s))
        return;
    m_rest.remove(s);
    m_zuletzt.remove(s);
    s->disconnect(this);
    s->abort();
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
