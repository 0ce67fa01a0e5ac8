#pragma once
// The office suite for the tests that drive it: headless, with a private user profile, one
// office process for the whole test program (started at the first use, quit at its end).
#include "support/umgebung.h"

#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// The office program, or empty when LibreOffice is not installed.
inline QString OfficeProgramm()
{
    const QString p = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (!p.isEmpty())
        return p;
    const QString d = QStringLiteral("/usr/lib/libreoffice/program/soffice");
    return QFileInfo(d).isExecutable() ? d : QString();
}

// Points the binding at the real office suite while it lives; the profile folder lives for the run.
class OfficeUmgebung {
public:
    OfficeUmgebung()
        : m_programm("VARNIX_OFFICE", OfficeProgramm()), m_unsichtbar("VARNIX_OFFICE_UNSICHTBAR", QStringLiteral("1")),
          m_profil("VARNIX_OFFICE_PROFIL", profil())
    {
    }
    static bool Vorhanden() { return !OfficeProgramm().isEmpty(); }

private:
    static QString profil()
    {
        static QTemporaryDir d;
        return d.path();
    }
    Umgebung m_programm, m_unsichtbar, m_profil;
};

#define OFFICE_ODER_UEBERSPRINGEN()                                                                                    \
    if (!OfficeUmgebung::Vorhanden())                                                                                  \
    GTEST_SKIP() << "LibreOffice ist nicht installiert (libreoffice-writer-nogui, libreoffice-calc-nogui, python3-uno; " \
                    "scripts/setup installiert sie)"
