// Programs the main program starts inherit none of its descriptors: with the databases open
// (their files and the engine's lock files held by this process), the real relay and an
// outside program hold none of them.
#include "app/main/programmbefehle.h"
#include "displays/monitoranzeige.h"
#include "displays/monitorservice.h"
#include "foundation/state.h"
#include "support/db/tempdatenbank.h"
#include "support/kindprozess.h"
#include "support/warten.h"

#include <QScopeGuard>
#include <QTemporaryDir>
#include <QUuid>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>

TEST(Kindprozesse, RelaisUndAussenprogrammErbenKeineDatenbankdateien)
{
    TTempDatenbanken dbs;   // both databases open in this process
    ASSERT_FALSE(DatenbankDeskriptoren(QCoreApplication::applicationPid(), dbs.Ordner()).isEmpty())
        << Deskriptoren(QCoreApplication::applicationPid()).join(QLatin1Char('\n')).toStdString();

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
        ASSERT_TRUE(WartenBis([&] { return (pid = ProzessMitUmgebung(QString::fromLatin1(f.exe), marke)) != 0; }, 10000));
        gestartet << pid;
        EXPECT_EQ(DatenbankDeskriptoren(pid, dbs.Ordner()), QStringList());
        EXPECT_FALSE(Deskriptoren(pid).isEmpty());
    }
}
