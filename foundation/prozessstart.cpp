/*
 * Starts other programs without passing on our open descriptors: from 3 upwards they are marked
 * close-on-exec, while standard input, output and error stay inherited.
 */
#include "foundation/prozessstart.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

#include <algorithm>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>
#if __has_include(<linux/close_range.h>)
#include <linux/close_range.h>
#include <sys/syscall.h>
#endif

namespace {

// Async-signal-safe: also runs in the child between fork and exec.
void abDreiCloexec() noexcept
{
#if defined(SYS_close_range) && defined(CLOSE_RANGE_CLOEXEC)
    if (::syscall(SYS_close_range, 3U, ~0U, CLOSE_RANGE_CLOEXEC) == 0)
        return;
#endif
    // Reached when close_range is unavailable or fails. A limit of 1024 checks 3 to 1023; very
    // high limits are capped at 1048576, and an unknown or unlimited one gives 4096.
    rlimit grenze{};
    const int hoechste = ::getrlimit(RLIMIT_NOFILE, &grenze) == 0 && grenze.rlim_cur != RLIM_INFINITY
                             ? static_cast<int>(std::min<rlim_t>(grenze.rlim_cur, 1 << 20))
                             : 4096;
    for (int fd = 3; fd < hoechste; ++fd) {
        const int f = ::fcntl(fd, F_GETFD);
        if (f >= 0 && !(f & FD_CLOEXEC))
            ::fcntl(fd, F_SETFD, f | FD_CLOEXEC);
    }
}

} // namespace

void DeskriptorenNichtVererben() { abDreiCloexec(); }

// Call before the start. The modifier marks what is open in the child after fork; a modifier set
// earlier is replaced.
void ProzessAbschirmen(QProcess &p)
{
    // close-on-exec rather than closed: QProcess's own report pipe of a failed exec stays usable
    p.setChildProcessModifier([] { abDreiCloexec(); });
    DeskriptorenNichtVererben();
}

bool ProgrammLosgeloestStarten(const QString &programm, const QStringList &argumente, const QString &ordner, qint64 *pid)
{
    if (programm.isEmpty())
        return false;
    QProcess p;
    p.setProgram(programm);
    p.setArguments(argumente);
    if (!ordner.isEmpty())
        p.setWorkingDirectory(ordner);
    ProzessAbschirmen(p);
    return p.startDetached(pid);
}

// There is no QProcess here to take a modifier, so our own descriptors are marked beforehand.
bool DesktopOeffnen(const QUrl &adresse)
{
    // the desktop services start xdg-open themselves
    DeskriptorenNichtVererben();
    return QDesktopServices::openUrl(adresse);
}
