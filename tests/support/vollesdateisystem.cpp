#include "support/vollesdateisystem.h"

#include <QFile>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool schreibeDatei(const char *pfad, const char *text)
{
    const int fd = ::open(pfad, O_WRONLY);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, text, std::strlen(text)) == ssize_t(std::strlen(text));
    ::close(fd);
    return ok;
}

// The child's report comes back through a pipe; "" means it could not mount (no right to).
// The folder mounted as a small tmpfs and filled to the last byte; false with no file made.
bool fuellen(const QString &ordner)
{
    QFile fuell(ordner + QStringLiteral("/fuellung"));
    if (!fuell.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(512, 'f');
    while (fuell.write(block) == block.size()) {
    }
    while (fuell.write("f", 1) == 1) {
    }
    return true;
}

QString aufVollemDateisystem(const QString &ordner, const std::function<void()> &vorbereiten,
                             const std::function<QString()> &pruefen)
{
    int rohr[2];
    if (::pipe(rohr) != 0)
        return QString();
    const pid_t kind = ::fork();
    if (kind == 0) {
        ::close(rohr[0]);
        auto melden = [&](const QByteArray &text) {
            (void)!::write(rohr[1], text.constData(), size_t(text.size()));
            ::_exit(0);
        };
        const uid_t uid = ::geteuid();
        const gid_t gid = ::getegid();
        if (uid != 0) {
            if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
                melden(QByteArray());
            schreibeDatei("/proc/self/setgroups", "deny");
            schreibeDatei("/proc/self/uid_map", QByteArray("0 " + QByteArray::number(uid) + " 1").constData());
            schreibeDatei("/proc/self/gid_map", QByteArray("0 " + QByteArray::number(gid) + " 1").constData());
        } else if (::unshare(CLONE_NEWNS) != 0) {
            melden(QByteArray());
        }
        const QByteArray o = QFile::encodeName(ordner);
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
            || ::mount("tmpfs", o.constData(), "tmpfs", 0, "size=64k") != 0)
            melden(QByteArray());
        vorbereiten();
        if (!fuellen(ordner))
            melden("Füllung nicht angelegt");
        melden(("OK:" + pruefen()).toUtf8());
    }
    ::close(rohr[1]);
    QByteArray bericht;
    char puffer[4096];
    for (ssize_t n; (n = ::read(rohr[0], puffer, sizeof puffer)) > 0;)
        bericht.append(puffer, n);
    ::close(rohr[0]);
    int status = 0;
    ::waitpid(kind, &status, 0);
    return QString::fromUtf8(bericht);
}

// In the calling thread: "" when it may not mount, else "OK:" and what `pruefen` returned.
QString hierAufVollemDateisystem(const QString &ordner, const std::function<void()> &vorbereiten,
                                 const std::function<QString()> &pruefen)
{
    const int alterNamensraum = ::open("/proc/thread-self/ns/mnt", O_RDONLY | O_CLOEXEC);
    const int alterOrdner = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (alterNamensraum < 0 || alterOrdner < 0 || ::geteuid() != 0 || ::unshare(CLONE_NEWNS) != 0) {
        ::close(alterNamensraum);
        ::close(alterOrdner);
        return QString();
    }
    QString bericht;
    const QByteArray o = QFile::encodeName(ordner);
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
        && ::mount("tmpfs", o.constData(), "tmpfs", 0, "size=64k") == 0) {
        vorbereiten();
        bericht = fuellen(ordner) ? QStringLiteral("OK:") + pruefen() : QStringLiteral("Füllung nicht angelegt");
        ::umount2(o.constData(), MNT_DETACH);
    }
    // back to the mount namespace of the other threads; joining it also moves to its root. A
    // thread started meanwhile (the database client's) shares this thread's file system state
    // until it ends, and while it does the kernel refuses the join (EINVAL): again until it has
    // ended (on a loaded machine that takes a while)
    bool zurueck = false;
    for (int versuch = 0; versuch < 3000 && !zurueck; ++versuch) {
        zurueck = ::setns(alterNamensraum, CLONE_NEWNS) == 0;
        if (!zurueck && errno != EINVAL)
            break;
        if (!zurueck)
            ::usleep(10000);
    }
    zurueck = zurueck && ::fchdir(alterOrdner) == 0;
    ::close(alterNamensraum);
    ::close(alterOrdner);
    if (!zurueck)
        std::abort();
    return bericht;
}

// With no right to mount, the file system's size limit of the process stands in: a write past
// it fails the way a full disk does (EFBIG instead of ENOSPC).
QString mitGroessengrenze(std::size_t grenzeBytes, const std::function<QString()> &pruefen)
{
    struct rlimit vorher;
    getrlimit(RLIMIT_FSIZE, &vorher);
    auto *signalVorher = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit grenze = vorher;
    grenze.rlim_cur = grenzeBytes;
    setrlimit(RLIMIT_FSIZE, &grenze);
    const QString bericht = pruefen();
    setrlimit(RLIMIT_FSIZE, &vorher);
    std::signal(SIGXFSZ, signalVorher);
    return QStringLiteral("OK:") + bericht;
}

} // namespace

QString TVollBericht::Grund() const
{
    return Tmpfs ? QStringLiteral("Der Datenträger ist voll.") : QStringLiteral("Die Datei ist zu groß.");
}

namespace {

// The tmpfs run's report, or the size limit where it could not mount ("").
TVollBericht bericht(const QString &tmpfs, std::size_t grenzeBytes, const std::function<void()> &vorbereiten,
                     const std::function<QString()> &pruefen)
{
    if (!tmpfs.isEmpty())
        return {tmpfs.startsWith(QLatin1String("OK:")) ? tmpfs.mid(3) : tmpfs, true};
    vorbereiten();
    return {mitGroessengrenze(grenzeBytes, pruefen).mid(3), false};
}

} // namespace

TVollBericht AufVollemDatentraeger(const QString &ordner, const std::function<void()> &vorbereiten,
                                   const std::function<QString()> &pruefen, std::size_t grenzeBytes)
{
    return bericht(aufVollemDateisystem(ordner, vorbereiten, pruefen), grenzeBytes, vorbereiten, pruefen);
}

TVollBericht AufVollemDatentraegerHier(const QString &ordner, const std::function<void()> &vorbereiten,
                                       const std::function<QString()> &pruefen, std::size_t grenzeBytes)
{
    return bericht(hierAufVollemDateisystem(ordner, vorbereiten, pruefen), grenzeBytes, vorbereiten, pruefen);
}
