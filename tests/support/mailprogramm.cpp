/*
 * Puts a shell script named xdg-email in front of the PATH, which writes its arguments to a file,
 * one per line, for the test to read; the destructor restores the old PATH.
 */
#include "support/mailprogramm.h"

#include <QFile>

namespace {
const char *const kArgumente = "args";
}

TMailprogrammErsatz::TMailprogrammErsatz() : m_pfad(qgetenv("PATH"))
{
    QFile f(m_ordner.filePath(QStringLiteral("xdg-email")));
    if (f.open(QIODevice::WriteOnly)) {
        f.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1'\n")
                    .arg(m_ordner.filePath(QLatin1String(kArgumente)))
                    .toUtf8());
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    qputenv("PATH", m_ordner.path().toLocal8Bit() + ':' + m_pfad);
}

TMailprogrammErsatz::~TMailprogrammErsatz() { qputenv("PATH", m_pfad); }

bool TMailprogrammErsatz::Aufgerufen() const { return QFile::exists(m_ordner.filePath(QLatin1String(kArgumente))); }

QStringList TMailprogrammErsatz::Argumente() const
{
    QFile f(m_ordner.filePath(QLatin1String(kArgumente)));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Empty arguments are dropped here, and one that contains a line break comes back as several
    // entries.
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Without the file, Aufgerufen() is false again until the next call of the script.
void TMailprogrammErsatz::Vergessen() { QFile::remove(m_ordner.filePath(QLatin1String(kArgumente))); }
