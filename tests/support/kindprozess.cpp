/*
 * Reads Linux's /proc to find a process by program file name and one environment entry, and to
 * list what its descriptors point to. DatenbankDeskriptoren filters that list down to the targets
 * below two folders.
 */
#include "support/kindprozess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QStringList Deskriptoren(qint64 pid)
{
    QStringList l;
    const QDir d(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QString &fd : d.entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System))
        l << QFile::symLinkTarget(d.filePath(fd));
    return l;
}

qint64 ProzessMitUmgebung(const QString &exe, const QByteArray &eintrag)
{
    for (const QString &p : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool zahl = false;
        const qint64 pid = p.toLongLong(&zahl);
        if (!zahl || QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid))).fileName() != exe)
            continue;
        QFile env(QStringLiteral("/proc/%1/environ").arg(pid));
        // environ separates its entries with null bytes, so a match needs the whole "NAME=wert"
        // entry and not just a part of it.
        if (env.open(QIODevice::ReadOnly) && env.readAll().split('\0').contains(eintrag))
            return pid;
    }
    return 0;
}

QStringList DatenbankDeskriptoren(qint64 pid, const QString &datenbankordner)
{
    const QString sperre = qEnvironmentVariable("FIREBIRD_LOCK");
    QStringList ordner{QDir(datenbankordner).canonicalPath(),
                       QDir(sperre.isEmpty() ? QStringLiteral("/tmp/firebird") : sperre).canonicalPath()};
    // canonicalPath() is empty for a folder that does not exist; left in, it would become the
    // prefix "/" and match every absolute path.
    ordner.removeAll(QString());
    QStringList l;
    for (const QString &ziel : Deskriptoren(pid))
        for (const QString &o : ordner)
            if (ziel.startsWith(o + QLatin1Char('/')))
                l << ziel;
    return l;
}
