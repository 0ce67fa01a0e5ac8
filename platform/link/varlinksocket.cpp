/*
 * Works out the path of the link's socket and tells who holds it. NameBelegung() joins the two
 * steps: Socketpfad() puts the name into the folder from Socketordner(), then BelegungPruefen()
 * looks at the file's owner and tries a real connection. Failures come back as an empty path with
 * a text, and only the beginning NameFremdBelegt of that text marks a folder of another user.
 */
#include "platform/link/varlinksocket.h"

#include <QFileInfo>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace Varlink {

QString Socketordner(QString *fehler)
{
    const QString laufzeit = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!laufzeit.isEmpty() && QDir::isAbsolutePath(laufzeit) && QFileInfo(laufzeit).isDir())
        return laufzeit;
    const QString ordner = QDir::tempPath() + QStringLiteral("/varnix-") + QString::number(::geteuid());
    const QByteArray pfad = QFile::encodeName(ordner);
    if (::mkdir(pfad.constData(), 0700) != 0 && errno != EEXIST) {
        if (fehler)
            *fehler = QStringLiteral("Ordner %1: %2").arg(ordner, QString::fromLocal8Bit(std::strerror(errno)));
        return QString();
    }
    struct stat st {};
    // lstat does not follow links, so a symbolic link under this name fails the S_ISDIR test even
    // when it points to a folder of the user.
    if (::lstat(pfad.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) {
        if (fehler)
            *fehler = QLatin1String(NameFremdBelegt) + QStringLiteral(" (Ordner %1)").arg(ordner);
        return QString();
    }
    // Mode 0755 & 077 leaves 055, so the folder is set to 0700; 0700 & 077 is 0 and chmod is
    // skipped.
    if ((st.st_mode & 077) != 0 && ::chmod(pfad.constData(), 0700) != 0) {
        if (fehler)
            *fehler = QStringLiteral("Ordner %1 kann nicht geschützt werden").arg(ordner);
        return QString();
    }
    return ordner;
}

QString Socketpfad(const QString &name, QString *fehler)
{
    if (QDir::isAbsolutePath(name))
        return name;
    const QString ordner = Socketordner(fehler);
    return ordner.isEmpty() ? QString() : ordner + QLatin1Char('/') + name;
}

// A query that fails counts as a foreign peer.
bool PeerIstEigenerBenutzer(int fd)
{
    struct ucred c {};
    socklen_t laenge = sizeof c;
    if (fd < 0 || ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &c, &laenge) != 0 || laenge != sizeof c)
        return false;
    return c.uid == ::geteuid();
}

Belegung BelegungPruefen(const QString &pfad)
{
    const QByteArray datei = QFile::encodeName(pfad);
    struct stat st {};
    if (::lstat(datei.constData(), &st) != 0)
        return Belegung::Frei;
    if (st.st_uid != ::geteuid())
        return Belegung::Fremd;
    sockaddr_un adr{};
    adr.sun_family = AF_UNIX;
    // No socket can be bound to so long a path; binden() refuses it with its own message.
    if (static_cast<size_t>(datei.size()) >= sizeof adr.sun_path)
        return Belegung::Frei;
    std::memcpy(adr.sun_path, datei.constData(), static_cast<size_t>(datei.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return Belegung::Frei;
    const int r = ::connect(fd, reinterpret_cast<sockaddr *>(&adr), sizeof adr);
    if (r != 0 && errno == EAGAIN) {
        // a server of the file's owner whose queue is full
        ::close(fd);
        return Belegung::Eigen;
    }
    Belegung b = Belegung::Frei;
    // A refused connection stays Frei: the file is the user's own, but nobody listens.
    if (r == 0)
        b = PeerIstEigenerBenutzer(fd) ? Belegung::Eigen : Belegung::Fremd;
    ::close(fd);
    return b;
}

} // namespace Varlink

namespace Varlink {

// A folder failure without the foreign mark, such as a failed mkdir, counts as free.
Belegung NameBelegung(const QString &name)
{
    QString fehler;
    const QString pfad = Socketpfad(name, &fehler);
    if (pfad.isEmpty())
        return fehler.startsWith(QLatin1String(NameFremdBelegt)) ? Belegung::Fremd : Belegung::Frei;
    return BelegungPruefen(pfad);
}

} // namespace Varlink
