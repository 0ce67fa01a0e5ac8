/*
 * Replaces files so that the target name shows either the old content or the complete new one: the
 * data go into a temporary file beside the target, are synced, and a rename puts them in place.
 * DateiSchreiben, DateiKopieren and BildSchreiben share this path; DateiErsetzen does the last
 * steps for a file already written, and NeueDateiSchreiben creates its file directly. The rights
 * depend on a process-wide set of secret files and a list of private folders, both under one
 * mutex, so entries must be made before the writes they are to affect.
 */
#include "foundation/dateischreiben.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMutex>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <ftw.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Guards both the secret files and the private folders. It is not recursive, so no function may
// call another that locks it while holding it.
QMutex geheimSperre;
QSet<QString> &geheimeDateien()
{
    static QSet<QString> s;
    return s;
}

// The key is the absolute path as text: links are not resolved, and a relative path depends on the
// current folder at the time of the call.
QString schluessel(const QString &pfad)
{
    return QFileInfo(pfad).absoluteFilePath();
}

QString grundText(int fehlernummer)
{
    switch (fehlernummer) {
    case ENOSPC:
        return QStringLiteral("Der Datenträger ist voll.");
    case EDQUOT:
        return QStringLiteral("Der Speicherplatz des Benutzers ist erschöpft.");
    case EFBIG:
        return QStringLiteral("Die Datei ist zu groß.");
    case EACCES:
    case EPERM:
        return QStringLiteral("Keine Berechtigung.");
    case EROFS:
        return QStringLiteral("Der Datenträger ist schreibgeschützt.");
    // For a file about to be created a missing path means a missing folder, hence this wording.
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("Der Ordner fehlt.");
    case EIO:
        return QStringLiteral("Ein-/Ausgabefehler des Datenträgers.");
    default:
        return QString::fromLocal8Bit(std::strerror(fehlernummer));
    }
}

// The rename itself survives a power cut once the folder is synced.
void ordnerSyncen(const QString &ordner)
{
    const int dfd = ::open(QFile::encodeName(ordner).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened or synced is passed over, because the file already has its
    // final name by then.
    if (dfd >= 0) {
        (void)::fsync(dfd);
        ::close(dfd);
    }
}

mode_t umaskLesen()
{
    // from /proc, since umask() can only be read by setting it, which races with other threads
    QFile f(QStringLiteral("/proc/self/status"));
    if (f.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> zeilen = f.readAll().split('\n');
        for (const QByteArray &z : zeilen)
            if (z.startsWith("Umask:")) {
                bool ok = false;
                // The value is octal: "0022" gives 022, which turns 0666 into 0644 for a new file.
                const uint m = z.mid(6).trimmed().toUInt(&ok, 8);
                if (ok)
                    return static_cast<mode_t>(m & 0777);
            }
    }
    // The usual mask, taken when the line is missing or unreadable.
    return 022;
}

// Repeats until everything is out, since write() may take only a part. On failure errno tells the
// reason, which schreiben() turns into text.
bool allesSchreiben(int fd, const char *daten, qint64 laenge)
{
    while (laenge > 0) {
        const ssize_t n = ::write(fd, daten, static_cast<size_t>(laenge));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0) {   // a device that takes nothing counts as full
            errno = ENOSPC;
            return false;
        }
        daten += n;
        laenge -= n;
    }
    return true;
}

// Writes the file through a temporary one; `fuellen` writes the content into the open
// descriptor and leaves errno set when it fails (or sets *grund).
bool schreiben(const QString &pfad, bool geheim, QString *fehler,
               const std::function<bool(int fd, QString &grund)> &fuellen, mode_t neuModus = 0666)
{
    auto fehlschlag = [&](const QString &grund) {
        if (fehler)
            *fehler = SchreibfehlerText(pfad, grund);
        return false;
    };
    if (pfad.isEmpty())
        return fehlschlag(QStringLiteral("Kein Dateiname."));
    // a link is followed: its target is rewritten, the link stays
    QFileInfo info(pfad);
    // Only a link with an existing target is resolved. With a dangling one the path stays that of
    // the link, and the rename puts the file in its place.
    if (info.isSymLink() && info.exists())
        info = QFileInfo(info.canonicalFilePath());
    const QByteArray ziel = QFile::encodeName(info.absoluteFilePath());

    struct stat alt {};
    const bool vorhanden = ::stat(ziel.constData(), &alt) == 0;
    // A rename over a device or a pipe would replace it by a plain file, so anything but a regular
    // file is refused.
    if (vorhanden && !S_ISREG(alt.st_mode))
        return fehlschlag(QStringLiteral("Der Name gehört keiner Datei."));
    // Secret comes first, then the rights of the existing file, then those for a new one. The
    // umask is applied by hand because fchmod() ignores it.
    mode_t modus = geheim ? mode_t(0600) : vorhanden ? (alt.st_mode & 07777) : (neuModus & ~umaskLesen());
    // Removes group and others from whatever was chosen: 0644 becomes 0600, 0755 becomes 0700.
    if (ImPrivatenOrdner(info.absoluteFilePath()))
        modus &= 0700;   // the user's alone

    // Same folder as the target, because rename() cannot cross file systems. mkostemp() replaces
    // the X's in this buffer and creates the file with 0600, so nobody else can read it before the
    // final rights are set.
    QByteArray vorlage = ziel + ".XXXXXX";
    const int fd = ::mkostemp(vorlage.data(), O_CLOEXEC);
    if (fd < 0)
        return fehlschlag(grundText(errno));
    const QByteArray temp = vorlage;
    // For failures while the descriptor is open. The reason text is built from errno before this
    // runs, so close() and unlink() cannot change it.
    auto abbrechen = [&](const QString &grund) {
        ::close(fd);
        ::unlink(temp.constData());
        return fehlschlag(grund);
    };
    // Must precede fchmod(), since a change of owner can clear the set-user-ID and set-group-ID
    // bits.
    if (vorhanden && !geheim && ::geteuid() == 0)
        (void)::fchown(fd, alt.st_uid, alt.st_gid);   // root keeps the file's owner
    if (::fchmod(fd, modus) != 0)
        return abbrechen(grundText(errno));
    QString grund;
    // Cleared so that a callback failing without a system error is reported as EIO and not with an
    // old number.
    errno = 0;
    if (!fuellen(fd, grund))
        return abbrechen(grund.isEmpty() ? grundText(errno ? errno : EIO) : grund);
    // the data must be on the disk before the name points at them; a delayed failure (a full
    // disk found by the file system only now) shows here or at close
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS)
        return abbrechen(grundText(errno));
    // The descriptor counts as released even if close() fails, so abbrechen(), which would close
    // it again, is not used from here on.
    if (::close(fd) != 0) {
        const int e = errno;
        ::unlink(temp.constData());
        return fehlschlag(grundText(e));
    }
    if (::rename(temp.constData(), ziel.constData()) != 0) {
        const int e = errno;
        ::unlink(temp.constData());
        return fehlschlag(grundText(e));
    }
    ordnerSyncen(info.absolutePath());
    return true;
}

} // namespace

QString SchreibfehlerText(const QString &pfad, const QString &grund)
{
    return QStringLiteral("Die Datei \"%1\" konnte nicht geschrieben werden: %2").arg(QDir::toNativeSeparators(pfad), grund);
}

bool DateiSchreiben(const QString &pfad, const QByteArray &inhalt, QString *fehler, TDateiart art)
{
    // A file registered as secret gets 0600 even if the caller passes another kind.
    return schreiben(pfad, art == TDateiart::Geheim || GeheimeDatei(pfad), fehler,
                     [&](int fd, QString &) { return allesSchreiben(fd, inhalt.constData(), inhalt.size()); });
}

// Takes over the finished file in either case: on success it carries the target name, on failure
// it is deleted. Both names must be on one file system, and a link at the target is itself
// replaced, not followed.
bool DateiErsetzen(const QString &fertig, const QString &ziel, QString *fehler)
{
    const QByteArray von = QFile::encodeName(fertig), nach = QFile::encodeName(ziel);
    auto fehlschlag = [&](int e) {
        ::unlink(von.constData());
        if (fehler)
            *fehler = SchreibfehlerText(ziel, grundText(e));
        return false;
    };
    const int fd = ::open(von.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return fehlschlag(errno);
    // EINVAL and EROFS mean that syncing is not supported there, not that data were lost.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) {
        const int e = errno;
        ::close(fd);
        return fehlschlag(e);
    }
    ::close(fd);
    if (::rename(von.constData(), nach.constData()) != 0)
        return fehlschlag(errno);
    ordnerSyncen(QFileInfo(ziel).absolutePath());
    return true;
}

bool DateiKopieren(const QString &quelle, const QString &ziel, QString *fehler)
{
    QFile q(quelle);
    if (!q.open(QIODevice::ReadOnly)) {
        if (fehler)
            *fehler = QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(QDir::toNativeSeparators(quelle));
        return false;
    }
    // a new file takes the source's rights (a program stays executable)
    struct stat quellInfo {};
    // Counts only if the target does not exist yet and is not secret; the umask still applies. A
    // source with 0755 under umask 022 gives 0755.
    const mode_t neuModus = ::fstat(q.handle(), &quellInfo) == 0 ? mode_t(quellInfo.st_mode & 0777) : mode_t(0666);
    return schreiben(ziel, GeheimeDatei(ziel), fehler, [&](int fd, QString &grund) {
        // Copies in pieces of 65536 bytes, so memory use does not grow with the file.
        QByteArray stueck(1 << 16, Qt::Uninitialized);
        for (;;) {
            const qint64 n = q.read(stueck.data(), stueck.size());
            if (n < 0) {
                // Setting the reason makes the message name the source; without it errno would be
                // reported as a write error.
                grund = QStringLiteral("Die Datei \"%1\" kann nicht gelesen werden.").arg(QDir::toNativeSeparators(quelle));
                return false;
            }
            if (n == 0)
                return true;
            if (!allesSchreiben(fd, stueck.constData(), n))
                return false;
        }
    }, neuModus);
}

bool BildSchreiben(const QImage &bild, const QString &pfad, const char *format, int qualitaet, QString *fehler)
{
    // The image is encoded in memory first, so a failed conversion leaves an existing file
    // untouched.
    QByteArray daten;
    QBuffer puffer(&daten);
    puffer.open(QIODevice::WriteOnly);
    if (bild.isNull() || !bild.save(&puffer, format, qualitaet)) {
        if (fehler)
            *fehler = SchreibfehlerText(pfad, QStringLiteral("Das Bild kann nicht umgewandelt werden."));
        return false;
    }
    return DateiSchreiben(pfad, daten, fehler);
}

void GeheimeDateiEintragen(const QString &pfad)
{
    const QMutexLocker l(&geheimSperre);
    geheimeDateien().insert(schluessel(pfad));
}

bool GeheimeDatei(const QString &pfad)
{
    const QMutexLocker l(&geheimSperre);
    // With nothing registered the path is not even made absolute.
    return !geheimeDateien().isEmpty() && geheimeDateien().contains(schluessel(pfad));
}

bool GeheimenOrdnerAnlegen(const QString &ordner)
{
    const QFileInfo info(ordner);
    if (info.isDir())
        return true;
    // the parents as a normal folder would get them, the folder itself only for its owner
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    // EEXIST is accepted because someone else may have created the folder since the check; the
    // last line then makes sure that it is a folder and not a file.
    if (::mkdir(QFile::encodeName(info.absoluteFilePath()).constData(), 0700) != 0 && errno != EEXIST)
        return false;
    return QFileInfo(ordner).isDir();
}

namespace {

QStringList &privateOrdner()
{
    static QStringList o;
    return o;
}

// Called by nftw() for each entry. It returns 0 throughout, as another value would end the walk,
// so a failed chmod() does not stop the rest.
int privatMachen(const char *pfad, const struct stat *st, int art, struct FTW *)
{
    if (st->st_uid != ::geteuid() || (art != FTW_F && art != FTW_D && art != FTW_DP))
        return 0;   // another user's entry, a link or what cannot be read stays
    // Folders get exactly 0700, files keep their owner bits only: 0644 becomes 0600, 0755 becomes
    // 0700.
    const mode_t soll = S_ISDIR(st->st_mode) ? mode_t(0700) : mode_t(st->st_mode & 0700);
    if ((st->st_mode & 07777) != soll)
        (void)::chmod(pfad, soll);
    return 0;
}

} // namespace

void PrivatenOrdnerEintragen(const QString &ordner)
{
    // Cleaned of "..", double and trailing slashes, so that the comparison in ImPrivatenOrdner()
    // works on plain text.
    const QString pfad = QDir::cleanPath(QFileInfo(ordner).absoluteFilePath());
    {
        const QMutexLocker l(&geheimSperre);
        if (!privateOrdner().contains(pfad))
            privateOrdner() << pfad;
    }
}

void PrivatenOrdnerDurchgehen(const QString &ordner)
{
    const QByteArray name = QFile::encodeName(QDir::cleanPath(QFileInfo(ordner).absoluteFilePath()));
    struct stat st {};
    // lstat() does not follow links, so a link in place of the folder is left alone, as is another
    // user's folder. FTW_PHYS keeps the walk from following links further down.
    if (::lstat(name.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return;
    (void)::nftw(name.constData(), privatMachen, 16, FTW_PHYS | FTW_DEPTH);
}

bool OrdnerAnlegen(const QString &ordner)
{
    const QString pfad = QDir::cleanPath(QFileInfo(ordner).absoluteFilePath());
    if (QFileInfo(pfad).isDir())
        return true;
    if (!ImPrivatenOrdner(pfad))
        return QDir().mkpath(pfad);
    // the missing parts one by one, each for its owner only
    QStringList fehlend;
    // Climbs from the wanted folder to the first existing one and prepends, so parents come first:
    // with /p present, /p/a/b gives /p/a, then /p/a/b.
    for (QString p = pfad; !QFileInfo::exists(p) && p.size() > 1; p = QFileInfo(p).absolutePath())
        fehlend.prepend(p);
    for (const QString &p : std::as_const(fehlend))
        if (::mkdir(QFile::encodeName(p).constData(), 0700) != 0 && errno != EEXIST)
            return false;
    return QFileInfo(pfad).isDir();
}

bool ImPrivatenOrdner(const QString &pfad)
{
    const QString p = QDir::cleanPath(QFileInfo(pfad).absoluteFilePath());
    const QMutexLocker l(&geheimSperre);
    // The slash keeps neighbours apart: /p/privat covers /p/privat/x but not /p/privat2.
    for (const QString &o : std::as_const(privateOrdner()))
        if (p == o || p.startsWith(o + QLatin1Char('/')))
            return true;
    return false;
}

void PrivateOrdnerVergessen()
{
    const QMutexLocker l(&geheimSperre);
    privateOrdner().clear();
}

bool NeueDateiSchreiben(const QString &pfad, const QByteArray &inhalt, QString *fehler)
{
    const QByteArray name = QFile::encodeName(pfad);
    // O_EXCL makes the call fail if the name exists, even as a link, so nothing is overwritten and
    // the unlink below can only concern the file created here.
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        if (fehler)
            *fehler = SchreibfehlerText(pfad, grundText(errno));
        return false;
    }
    qsizetype geschrieben = 0;
    while (geschrieben < inhalt.size()) {
        const ssize_t n = ::write(fd, inhalt.constData() + geschrieben, static_cast<size_t>(inhalt.size() - geschrieben));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        geschrieben += n;
    }
    // With all bytes written the result of fsync() decides; otherwise the write error does, or EIO
    // if there is no number.
    const int fehlernummer = geschrieben == inhalt.size() ? (::fsync(fd) == 0 ? 0 : errno) : (errno ? errno : EIO);
    // close() stands first in the condition so that it runs even when an error is already known.
    if (::close(fd) != 0 || fehlernummer) {
        ::unlink(name.constData());
        if (fehler)
            *fehler = SchreibfehlerText(pfad, grundText(fehlernummer ? fehlernummer : errno));
        return false;
    }
    return true;
}
