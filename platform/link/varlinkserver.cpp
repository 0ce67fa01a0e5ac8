/*
 * Takes commands from local senders over a stream socket and reports each one as a signal.
 * starten() checks who holds the name, removes a leftover file and binds; from then on the
 * notifier drives annehmen(), which gives each accepted connection its own frame reader in
 * m_leser, and lesen() feeds that reader and emits the finished commands. m_leser is the register
 * of live connections: lesen() ignores a socket that is no longer in it. Handlers may call back
 * into the object during a signal, so the register is asked again after each command.
 */
#include "platform/link/varlinkserver.h"

#include "platform/link/varlinksocket.h"

#include <QFile>
#include <QLocalSocket>
#include <QSocketNotifier>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

int reserveOeffnen() { return ::open("/dev/null", O_RDONLY | O_CLOEXEC); }

} // namespace

// The timer serves only the pause annehmen() makes when descriptors run out: after 100 ms it tries
// to get the reserve back, wakes the notifier and accepts at once.
TVarlinkServer::TVarlinkServer(QObject *parent) : QObject(parent)
{
    m_wieder.setSingleShot(true);
    m_wieder.setInterval(100);
    connect(&m_wieder, &QTimer::timeout, this, [this] {
        if (m_reserve < 0)
            m_reserve = reserveOeffnen();
        if (m_notifier)
            m_notifier->setEnabled(true);
        annehmen();
    });
}

TVarlinkServer::~TVarlinkServer()
{
    stoppen();
}

bool TVarlinkServer::laeuft(const QString &name)
{
    return Varlink::NameBelegung(name) == Varlink::Belegung::Eigen;
}

bool TVarlinkServer::binden(const QByteArray &datei)
{
    sockaddr_un adr{};
    adr.sun_family = AF_UNIX;
    // sun_path holds 108 bytes on Linux and one is kept for the closing zero: a path of 107 bytes
    // passes, one of 108 does not. errno is set by hand because starten() reads it to tell a taken
    // name from other failures.
    if (static_cast<size_t>(datei.size()) >= sizeof adr.sun_path) {
        m_fehler = QStringLiteral("Der Pfad %1 ist zu lang").arg(QFile::decodeName(datei));
        errno = ENAMETOOLONG;
        return false;
    }
    std::memcpy(adr.sun_path, datei.constData(), static_cast<size_t>(datei.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return false;
    ::fchmod(fd, 0600);   // the file bind creates: for the user only
    if (::bind(fd, reinterpret_cast<sockaddr *>(&adr), sizeof adr) != 0 || ::listen(fd, 64) != 0) {
        // close() may change errno, and starten() still needs the value from bind or listen.
        const int e = errno;
        ::close(fd);
        errno = e;
        return false;
    }
    ::chmod(datei.constData(), 0600);
    struct stat st {};
    if (::lstat(datei.constData(), &st) == 0)
        m_inode = st.st_ino;
    m_fd = fd;
    return true;
}

bool TVarlinkServer::starten(const QString &name)
{
    if (m_fd >= 0)
        return true;
    m_fehler.clear();
    m_fremd = false;
    QString fehler;
    const QString pfad = Varlink::Socketpfad(name, &fehler);
    if (pfad.isEmpty()) {
        // Socketpfad() reports failure only as text, so the fixed beginning of the message tells a
        // foreign folder from one that could not be made.
        m_fremd = fehler.startsWith(QLatin1String(Varlink::NameFremdBelegt));
        m_fehler = fehler;
        return false;
    }
    const QByteArray datei = QFile::encodeName(pfad);
    // Another start may take the name between the look and the bind: one look again.
    for (int versuch = 0; versuch < 2 && m_fd < 0; ++versuch) {
        // If bind meets EADDRINUSE in round 0, round 1 asks again who holds the name and normally
        // ends here with Eigen or Fremd.
        switch (Varlink::BelegungPruefen(pfad)) {
        case Varlink::Belegung::Eigen:
            m_fehler = QStringLiteral("Varlink läuft bereits (%1)").arg(pfad);
            return false;
        case Varlink::Belegung::Fremd:
            m_fremd = true;
            m_fehler = QLatin1String(Varlink::NameFremdBelegt) + QStringLiteral(" (%1)").arg(pfad);
            return false;
        case Varlink::Belegung::Frei:
            break;
        }
        ::unlink(datei.constData());   // left behind by a relay that did not end properly
        if (!binden(datei) && errno != EADDRINUSE) {
            if (m_fehler.isEmpty())
                m_fehler = QStringLiteral("%1: %2").arg(pfad, QString::fromLocal8Bit(std::strerror(errno)));
            return false;
        }
    }
    if (m_fd < 0) {
        m_fehler = QStringLiteral("%1 ist belegt").arg(pfad);
        return false;
    }
    m_pfad = pfad;
    if (m_reserve < 0)
        m_reserve = reserveOeffnen();
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TVarlinkServer::annehmen);
    return true;
}

void TVarlinkServer::stoppen()
{
    // The register is emptied and the signals are cut before abort(), which would otherwise run
    // the disconnected handler and read from a connection that is being given up.
    const auto sockets = m_leser.keys();
    m_leser.clear();
    for (QLocalSocket *s : sockets) {
        s->disconnect(this);
        s->abort();
        s->deleteLater();
    }
    m_wieder.stop();
    delete m_notifier;
    m_notifier = nullptr;
    if (m_fd >= 0) {
        // only our own socket: a relay started since may have put its own there
        const QByteArray datei = QFile::encodeName(m_pfad);
        struct stat st {};
        if (::lstat(datei.constData(), &st) == 0 && st.st_ino == m_inode && st.st_uid == ::geteuid())
            ::unlink(datei.constData());
        ::close(m_fd);
        m_fd = -1;
    }
    if (m_reserve >= 0) {
        ::close(m_reserve);
        m_reserve = -1;
    }
}

// Works only while a handler runs inside the emission of auftrag(), since m_aktuell is set just
// for that time; a queued handler would find it null and the sender would get no answer. The
// handler may have stopped the server before, so the register is asked too.
void TVarlinkServer::AuftragAbgelehnt()
{
    if (m_aktuell && m_leser.contains(m_aktuell))
        m_aktuell->write(&Varlink::AntwortVoll, 1);
}

// The log takes each reason once in the object's life, the signal goes out each time: three
// refused connections of another user give one warning and three signals.
void TVarlinkServer::verweigern(const QString &grund)
{
    if (!m_gemeldet.contains(grund)) {
        m_gemeldet.insert(grund, true);
        qWarning("Varlink: %s", qPrintable(grund));
    }
    emit verbindungVerweigert(grund);
}

void TVarlinkServer::annehmen()
{
    // One activation empties the queue until accept4 reports EAGAIN. m_fd is tested each round
    // because a signal handler may have called stoppen().
    while (m_fd >= 0) {
        const int fd = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            if (errno == EAGAIN || errno == EWOULDBLOCK)
                return;
            if ((errno == EMFILE || errno == ENFILE) && m_reserve >= 0) {
                // the kept descriptor takes the surplus connection and closes it at once
                ::close(m_reserve);
                m_reserve = -1;
                // (the kernel says so before it looks for a waiting connection)
                const int ueber = ::accept4(m_fd, nullptr, nullptr, SOCK_CLOEXEC);
                if (ueber >= 0)
                    ::close(ueber);
                m_reserve = reserveOeffnen();
                if (ueber < 0)
                    return;
                verweigern(QStringLiteral("keine Dateideskriptoren frei, Verbindung abgewiesen"));
                continue;
            }
            // no descriptor to refuse with: listening goes on, the queue waits a moment
            if (errno == EMFILE || errno == ENFILE)
                verweigern(QStringLiteral("keine Dateideskriptoren frei, Verbindung abgewiesen"));
            m_notifier->setEnabled(false);
            // The listening socket stays readable while connections wait, so an active notifier
            // would fire without a pause; the timer takes over for a moment.
            m_wieder.start();
            return;
        }
        if (!Varlink::PeerIstEigenerBenutzer(fd)) {
            ::close(fd);
            verweigern(QStringLiteral("Verbindung eines anderen Benutzers abgewiesen"));
            continue;
        }
        auto *s = new QLocalSocket(this);
        if (!s->setSocketDescriptor(fd)) {
            ::close(fd);
            delete s;
            continue;
        }
        m_leser.insert(s, TVarlinkLeser());
        connect(s, &QLocalSocket::readyRead, this, [this, s] { lesen(s); });
        // Bytes that arrived just before the end are still read and reported before the reader
        // goes.
        connect(s, &QLocalSocket::disconnected, this, [this, s] {
            lesen(s);
            m_leser.remove(s);
            s->deleteLater();
        });
        lesen(s);
    }
}

void TVarlinkServer::lesen(QLocalSocket *s)
{
    auto it = m_leser.find(s);
    if (it == m_leser.end())
        return;
    it->hinzufuegen(s->readAll());
    TVarlinkLeser::Auftrag a;
    // A handler may stop the server; the reader is looked up again after each command.
    while (true) {
        it = m_leser.find(s);
        if (it == m_leser.end() || !it->naechster(a))
            break;
        m_aktuell = s;
        emit auftrag(a.ziel, a.daten, a.laenge);
        m_aktuell = nullptr;
    }
    it = m_leser.find(s);
    if (it != m_leser.end() && it->fehlerhaft()) {
        // the frames behind such a count cannot be told apart: the connection goes
        const quint32 laenge = it->abgewiesenLaenge();
        // The length was copied out above because erase() destroys the reader. With the signals
        // cut, abort() does not lead back into lesen().
        m_leser.erase(it);
        s->disconnect(this);
        s->abort();
        s->deleteLater();
        emit verbindungAbgewiesen(laenge);
    }
}
