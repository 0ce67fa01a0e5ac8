/*
 * Plays a card reader with a memory card for a real pcscd. TPcscDienst starts the daemon with a
 * driver that listens on a port; TVirtuelleKarte connects to that port from its own thread and
 * answers the messages, each of which carries its length in front. Tests insert, remove, fill and
 * read the card from their thread, so memory, flags and command counts are shared under m_mutex,
 * and a byte in a pipe wakes the card's thread. The port has to be chosen before the daemon's
 * configuration is written, because it stands in it.
 */
#include "support/karten/virtuellekarte.h"

#include "platform/pcsc/pcsc.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <arpa/inet.h>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Depends only on the temporary folder and the process id, so the socket name set at program start
// and the folder created later agree.
QString ordnerName() { return QDir::tempPath() + QStringLiteral("/varnix-pcsc-%1").arg(::getpid()); }

// The client library reads the socket's name once, at its first call: set before any test runs.
const bool g_socketGesetzt = [] {
    return qputenv("PCSCLITE_CSOCK_NAME", (ordnerName() + QStringLiteral("/run/pcscd.comm")).toLocal8Bit());
}();

// The ATR of a synchronous memory card (T=0, four historical bytes).
const QByteArray Atr = QByteArray::fromHex("3B04A2131091");

// A single recv or send may move fewer bytes than asked, so it repeats until all n are through. An
// interrupted call is tried again; an error or a closed connection gives false.
bool alles(int fd, char *p, size_t n, bool lesen)
{
    while (n > 0) {
        // MSG_NOSIGNAL turns writing to a closed connection into an error; otherwise SIGPIPE would
        // end the test process.
        const ssize_t r = lesen ? ::recv(fd, p, n, 0) : ::send(fd, p, n, MSG_NOSIGNAL);
        if (r < 0 && errno == EINTR)
            continue;
        if (r <= 0)
            return false;
        p += r;
        n -= static_cast<size_t>(r);
    }
    return true;
}

bool nachrichtLesen(int fd, QByteArray &n)
{
    unsigned char kopf[2];
    if (!alles(fd, reinterpret_cast<char *>(kopf), 2, true))
        return false;
    // The length comes with the high byte first: 01 04 means 260 bytes. Length 0 is a valid empty
    // message without a second read.
    n.resize((kopf[0] << 8) | kopf[1]);
    return n.isEmpty() || alles(fd, n.data(), static_cast<size_t>(n.size()), true);
}

bool nachrichtSenden(int fd, const QByteArray &n)
{
    QByteArray b;
    // The two length bytes hold at most 65535; the longest answer here is 256 data bytes and 2
    // status bytes, sent with the length 01 02.
    b.append(static_cast<char>(n.size() >> 8)).append(static_cast<char>(n.size() & 0xFF)).append(n);
    return alles(fd, b.data(), static_cast<size_t>(b.size()), false);
}

sockaddr_in adresse(quint16 port, in_addr_t ip)
{
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(port);
    a.sin_addr.s_addr = htonl(ip);
    return a;
}

// A port nobody listens on (checked on all addresses, where the driver listens).
bool frei(quint16 port)
{
    const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in a = adresse(port, INADDR_ANY);
    // Binding alone shows whether the port is taken; the socket is closed again at once so that
    // the driver can have it.
    const bool ok = ::bind(s, reinterpret_cast<const sockaddr *>(&a), sizeof a) == 0;
    ::close(s);
    return ok;
}

int verbinden(quint16 port)
{
    const int s = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const sockaddr_in a = adresse(port, INADDR_LOOPBACK);
    if (::connect(s, reinterpret_cast<const sockaddr *>(&a), sizeof a) != 0) {
        ::close(s);
        return -1;
    }
    return s;
}

QByteArray sw(quint8 a, quint8 b) { return QByteArray(1, static_cast<char>(a)).append(static_cast<char>(b)); }

} // namespace

TVirtuelleKarte::TVirtuelleKarte(int groesse) : m_speicher(groesse, '\0') {}

TVirtuelleKarte::~TVirtuelleKarte()
{
    // The thread exists only after a successful PortWaehlen. The flag is set before waking,
    // otherwise the thread could see the old value and sleep on without a time limit. The pipe is
    // closed last, as the thread waits on it until it ends.
    if (m_thread.joinable()) {
        {
            std::lock_guard<std::mutex> g(m_mutex);
            m_schluss = true;
        }
        wecken();
        m_thread.join();
    }
    for (int fd : m_wecker)
        if (fd >= 0)
            ::close(fd);
}

bool TVirtuelleKarte::PortWaehlen()
{
    // The start depends on the process id, so that parallel tests begin at different places: 4711
    // * 7 = 32977, modulo 20000 is 12977, which gives port 32977. Steps of 2 keep the pairs from
    // overlapping.
    for (quint16 p = 20000 + static_cast<quint16>((::getpid() * 7) % 20000); p < 60000; p += 2)
        if (frei(p) && frei(static_cast<quint16>(p + 1))) {
            m_port = p;
            break;
        }
    // O_NONBLOCK lets the thread empty the pipe without getting stuck on the last read, and keeps
    // wecken from blocking.
    if (!m_port || ::pipe2(m_wecker, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    m_thread = std::thread([this] { laufen(); });
    return true;
}

void TVirtuelleKarte::wecken()
{
    // The result may be ignored: if the pipe is full, the bytes already in it wake the thread.
    const char c = 0;
    (void)!::write(m_wecker[1], &c, 1);
}

void TVirtuelleKarte::laufen()
{
    int verbindung = -1;
    for (;;) {
        bool da, schluss;
        {
            // Copies the flags and lets go of the lock, so that connecting and waiting do not hold
            // up calls from the test.
            std::lock_guard<std::mutex> g(m_mutex);
            da = m_da;
            schluss = m_schluss;
        }
        if (schluss)
            break;
        if (!da && verbindung >= 0) {   // taken out: the driver sees the connection end
            ::close(verbindung);
            verbindung = -1;
        }
        if (da && verbindung < 0)
            verbindung = verbinden(m_port);
        // Without a connection only the pipe is watched, and the second entry keeps revents 0.
        pollfd p[2] = {{m_wecker[0], POLLIN, 0}, {verbindung, POLLIN, 0}};
        // while the driver does not listen yet, try again shortly
        const int n = ::poll(p, verbindung >= 0 ? 2 : 1, da && verbindung < 0 ? 100 : -1);
        if (n < 0 && errno != EINTR)
            break;
        if (p[0].revents) {
            char c[16];
            // Empties the pipe, so several wake-ups cost one round; the flags are read afresh at
            // the top anyway.
            while (::read(m_wecker[0], c, sizeof c) > 0) {
            }
        }
        if (verbindung < 0 || !p[1].revents)
            continue;
        QByteArray nachricht;
        // After a broken read the message boundaries are lost, so the connection is dropped and
        // the next round opens a new one if the card is still in.
        if (!nachrichtLesen(verbindung, nachricht)) {
            ::close(verbindung);
            verbindung = -1;
            continue;
        }
        // A single byte is a control code, anything else goes to antwort as a command, even an
        // empty message, which gets the length error 67 00.
        if (nachricht.size() == 1) {
            if (nachricht[0] == 4)   // power off, on and reset are not answered
                nachrichtSenden(verbindung, Atr);
        } else {
            nachrichtSenden(verbindung, antwort(nachricht));
        }
    }
    if (verbindung >= 0)
        ::close(verbindung);
}

QByteArray TVirtuelleKarte::antwort(const QByteArray &apdu)
{
    std::lock_guard<std::mutex> g(m_mutex);
    if (apdu.size() < 4)
        return sw(0x67, 0x00);
    const quint8 cla = static_cast<quint8>(apdu[0]), ins = static_cast<quint8>(apdu[1]);
    // Counts before the checks below, so refused commands are included; only those under four
    // bytes are not.
    ++m_befehle[ins];
    // The card may have been taken out after the loop last looked at the flag.
    if (!m_da)
        return sw(0x6F, 0x00);
    if (cla != 0xFF)
        return sw(0x6E, 0x00);
    // High byte first: 01 20 is address 288.
    const int adresse = (static_cast<quint8>(apdu[2]) << 8) | static_cast<quint8>(apdu[3]);
    if (ins == 0xB0) {   // READ BINARY, Le 0 = 256
        if (apdu.size() != 5)
            return sw(0x67, 0x00);
        const int n = static_cast<quint8>(apdu[4]) ? static_cast<quint8>(apdu[4]) : 256;
        // A range that runs past the end is refused as a whole: on a card of 256 bytes, address 0
        // with Le 0 succeeds and address 1 with Le 0 gives 6B 00.
        if (adresse + n > m_speicher.size())
            return sw(0x6B, 0x00);
        return m_speicher.mid(adresse, n) + sw(0x90, 0x00);
    }
    if (ins == 0xD6) {   // UPDATE BINARY
        // The length byte must match the data exactly: 3 data bytes make a command of 8 bytes.
        if (apdu.size() < 5 || apdu.size() != 5 + static_cast<quint8>(apdu[4]))
            return sw(0x67, 0x00);
        const QByteArray daten = apdu.mid(5);
        // Checked before writing, because replace would let the memory grow past the card's size.
        if (adresse + daten.size() > m_speicher.size())
            return sw(0x6B, 0x00);
        m_speicher.replace(adresse, daten.size(), daten);
        return sw(0x90, 0x00);
    }
    return sw(0x6D, 0x00);
}

// Returns as soon as the thread is woken, before the daemon has noticed the change; WarteAufKarte
// waits for that.
void TVirtuelleKarte::Einlegen(bool da)
{
    {
        std::lock_guard<std::mutex> g(m_mutex);
        m_da = da;
    }
    wecken();
}

bool TVirtuelleKarte::Eingelegt() const
{
    std::lock_guard<std::mutex> g(m_mutex);
    return m_da;
}

QByteArray TVirtuelleKarte::Speicher() const
{
    std::lock_guard<std::mutex> g(m_mutex);
    return m_speicher;
}

// Writes past the command path, so Befehle does not count it. The caller keeps the address and
// length within the card.
void TVirtuelleKarte::Beschreiben(int adresse, const QByteArray &bytes)
{
    std::lock_guard<std::mutex> g(m_mutex);
    m_speicher.replace(adresse, bytes.size(), bytes);
}

void TVirtuelleKarte::Leeren()
{
    std::lock_guard<std::mutex> g(m_mutex);
    // Keeps the size, and the card stays inserted or removed as it was.
    m_speicher.fill('\0');
    m_befehle.clear();
}

int TVirtuelleKarte::Befehle(quint8 ins) const
{
    std::lock_guard<std::mutex> g(m_mutex);
    const auto i = m_befehle.find(ins);
    return i == m_befehle.end() ? 0 : i->second;
}

TPcscDienst &TPcscDienst::Instanz()
{
    // One daemon serves the whole test process: started at the first call, stopped when static
    // objects are destroyed.
    static TPcscDienst d;
    return d;
}

// A failed start does not throw; its reason stays in m_fehler, and an empty text means the reader
// is there.
TPcscDienst::TPcscDienst() : m_ordner(ordnerName()) { m_fehler = starten(); }

TPcscDienst::~TPcscDienst()
{
    if (m_pid > 0) {
        ::kill(m_pid, SIGTERM);
        // Waits up to 50 * 0.1 s = 5 s for the daemon to end. Once waitpid has collected it, the
        // id is gone and the check below finds nothing to kill.
        for (int i = 0; i < 50 && ::waitpid(m_pid, nullptr, WNOHANG) == 0; ++i)
            ::usleep(100000);
        if (::kill(m_pid, 0) == 0) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    QDir(m_ordner).removeRecursively();
}

QString TPcscDienst::starten()
{
    if (!QFile::exists(QStringLiteral("/usr/sbin/pcscd")) || !QFile::exists(QStringLiteral("/usr/lib/pcsc/drivers/serial/libifdvpcd.so")))
        return QStringLiteral("pcscd oder vsmartcard-vpcd fehlt (scripts/setup)");
    Q_UNUSED(g_socketGesetzt)
    QDir(m_ordner).removeRecursively();
    if (!QDir(m_ordner).mkpath(QStringLiteral("run")))
        return QStringLiteral("kein temporärer Ordner");
    if (!m_karte.PortWaehlen())
        return QStringLiteral("kein freies Portpaar für den Leser");
    const QString conf = m_ordner + QStringLiteral("/reader.conf");
    QFile f(conf);
    if (!f.open(QIODevice::WriteOnly))
        return QStringLiteral("reader.conf nicht geschrieben");
    f.write(QStringLiteral("FRIENDLYNAME \"Virtual PCD\"\nDEVICENAME /dev/null:%1\n"
                           "LIBPATH /usr/lib/pcsc/drivers/serial/libifdvpcd.so\nCHANNELID %1\n")
                .arg(m_karte.Port())
                .toUtf8());
    f.close();
    // the daemon's folder /run/pcscd is the temporary one inside its own mount namespace;
    // without the right to one (no root), a user namespace gives it
    const QByteArray skript = QStringLiteral("mkdir -p /run/pcscd 2>/dev/null; mount --bind '%1/run' /run/pcscd && exec /usr/sbin/pcscd -f -c '%2'")
                                  .arg(m_ordner, conf)
                                  .toLocal8Bit();
    const QByteArray protokoll = (m_ordner + QStringLiteral("/pcscd.log")).toLocal8Bit();
    // Tries with the rights at hand first, then with a user namespace.
    for (const bool benutzer : {false, true}) {
        // The card's thread is already running, so the child should do little before exec; the
        // script and the log's name were therefore built beforehand.
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGTERM);   // a test that dies takes its daemon along
            const int fd = ::open(protokoll.constData(), O_WRONLY | O_CREAT | O_APPEND, 0600);
            ::dup2(fd, 1);
            ::dup2(fd, 2);
            if (benutzer)
                ::execlp("unshare", "unshare", "-r", "-m", "sh", "-c", skript.constData(), nullptr);
            else
                ::execlp("unshare", "unshare", "-m", "sh", "-c", skript.constData(), nullptr);
            ::_exit(127);
        }
        if (pid < 0)
            return QStringLiteral("fork gescheitert");
        // unshare, sh and pcscd replace each other by exec, so this id ends up being the daemon's
        // own and the destructor can signal it directly.
        m_pid = pid;
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 15000) {
            // The child has ended, for instance because the namespace was refused; -1 leads on to
            // the second attempt.
            if (::waitpid(pid, nullptr, WNOHANG) == pid) {
                m_pid = -1;
                break;
            }
            if (QFile::exists(Socket())) {
                // The socket can appear before the reader is registered, so the list is asked
                // again until the name is in it or 15 s are over.
                const QStringList leser = pcsc::Leser(&m_fehler);
                if (leser.contains(LeserName()))
                    return QString();
                m_fehler += leser.join(QLatin1Char(','));
            }
            QThread::msleep(100);
        }
        // The daemon runs but does not report the reader. No second one is started, and m_pid
        // stays set so that the destructor stops this one.
        if (m_pid > 0)
            break;
    }
    QFile l(QString::fromLocal8Bit(protokoll));
    l.open(QIODevice::ReadOnly);
    return (m_pid > 0 ? QStringLiteral("pcscd meldet den Leser nicht (%1): ").arg(m_fehler) : QStringLiteral("pcscd startet nicht: "))
        + QString::fromUtf8(l.readAll().right(600));
}

// Asks the caller's check every 50 ms and gives up after about 10 s; a state that already fits
// returns at once.
bool TPcscDienst::WarteAufKarte(bool da, const std::function<bool()> &karteDa)
{
    QElapsedTimer t;
    t.start();
    while (karteDa() != da) {
        if (t.elapsed() > 10000)
            return false;
        QThread::msleep(50);
    }
    return true;
}
