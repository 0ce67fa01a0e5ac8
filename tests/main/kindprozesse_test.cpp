// Programs the main program starts inherit none of its descriptors: with the databases open
// (their files and the engine's lock files held by this process), the real relay and an
// outside program hold none of them.
#include "app/main/programmbefehle.h"
#include "displays/monitoranzeige.h"
#include "displays/monitorservice.h"
#include "foundation/state.h"
#include "support/db/tempdatenbank.h"
#include "support/warten.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>

namespace {

// Where the descriptors of a process point.
QStringList deskriptoren(qint64 pid)
{
    QStringList l;
    const QDir d(QStringLiteral("/proc/%1/fd").arg(pid));
    for (const QString &fd : d.entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System))
        l << QFile::symLinkTarget(d.filePath(fd));
    return l;
}

// The process (after its exec) of the program `exe` whose environment carries the mark.
qint64 prozessMitMarke(const QString &exe, const QByteArray &marke)
{
    for (const QString &p : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool zahl = false;
        const qint64 pid = p.toLongLong(&zahl);
        if (!zahl || QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid))).fileName() != exe)
            continue;
        QFile env(QStringLiteral("/proc/%1/environ").arg(pid));
        if (env.open(QIODevice::ReadOnly) && env.readAll().split('\0').contains(marke))
            return pid;
    }
    return 0;
}

QString sperrordner()
{
    const QString e = qEnvironmentVariable("FIREBIRD_LOCK");
    return QDir(e.isEmpty() ? QStringLiteral("/tmp/firebird") : e).canonicalPath();
}

} // namespace

TEST(Kindprozesse, RelaisUndAussenprogrammErbenKeineDatenbankdateien)
{
    TTempDatenbanken dbs;   // both databases open in this process
    const QString dbOrdner = QDir(dbs.Ordner()).canonicalPath();
    const QString sperren = sperrordner();
    const auto gehoertDerDatenbank = [&](const QString &ziel) {
        return ziel.startsWith(dbOrdner + QLatin1Char('/')) || (!sperren.isEmpty() && ziel.startsWith(sperren + QLatin1Char('/')));
    };
    const QStringList eigene = deskriptoren(QCoreApplication::applicationPid());
    ASSERT_TRUE(std::any_of(eigene.begin(), eigene.end(), gehoertDerDatenbank)) << eigene.join(QLatin1Char('\n')).toStdString();

    // the children find their own temporary folder and data root, and carry a mark to be found by
    QTemporaryDir tmp;
    const QByteArray marke = "VARNIX_KINDTEST=" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    const QByteArray altTmp = qgetenv("TMPDIR"), altWurzel = qgetenv("VARNIX_DATA_ROOT");
    const QString altOrdner = Programmordner, altProgramm = Programm[1];
    qputenv("TMPDIR", tmp.path().toLocal8Bit());
    qputenv("VARNIX_DATA_ROOT", tmp.path().toLocal8Bit());
    qputenv("VARNIX_KINDTEST", marke.mid(marke.indexOf('=') + 1));
    QList<qint64> gestartet;
    const auto zurueck = qScopeGuard([&] {
        for (qint64 pid : gestartet)
            ::kill(static_cast<pid_t>(pid), SIGKILL);
        qputenv("TMPDIR", altTmp);
        qputenv("VARNIX_DATA_ROOT", altWurzel);
        qunsetenv("VARNIX_KINDTEST");
        Programmordner = altOrdner;
        Programm[1] = altProgramm;
    });

    struct Fall {
        const char *was, *exe;
        std::function<void()> starten;
    };
    const QList<Fall> faelle{
        {"das Relais", "Varlink", [] {
             Programmordner = QStringLiteral(VARNIX_PROGRAMMORDNER);
             Monitorservice::RelaisBereit();   // no relay answers: it is started
         }},
        {"ein Außenprogramm", "sleep", [] {
             Programm[1] = QStringLiteral("sleep 30");
             AussenprogrammStarten(1);
         }},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.was);
        f.starten();
        qint64 pid = 0;
        ASSERT_TRUE(WartenBis([&] { return (pid = prozessMitMarke(QString::fromLatin1(f.exe), marke)) != 0; }, 10000));
        gestartet << pid;
        for (const QString &ziel : deskriptoren(pid))
            EXPECT_FALSE(gehoertDerDatenbank(ziel)) << ziel.toStdString();
        EXPECT_FALSE(deskriptoren(pid).isEmpty());
    }
}
