// The temporary database folders of a killed test are removed by the next one.
#include "support/db/tempdatenbank.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

TEST(TempDatenbankOrdner, VerwaisteOrdnerWerdenEntfernt)
{
    QProcess kurz;   // a process that has ended: its id stands for a killed test
    kurz.start(QStringLiteral("/bin/sleep"), {QStringLiteral("0.1")});
    ASSERT_TRUE(kurz.waitForStarted(5000));
    const qint64 tot = kurz.processId();
    ASSERT_TRUE(kurz.waitForFinished(5000));
    const QString vorlage = DatenbankOrdnerVorlage(QStringLiteral("varnix-ordnertest"));
    const QString ordner = QFileInfo(vorlage).absolutePath();
    const QString verwaist = QStringLiteral("%1/varnix-ordnertest-p%2-abcdef").arg(ordner).arg(tot);
    const QString eigener = QStringLiteral("%1/varnix-ordnertest-p%2-abcdef").arg(ordner).arg(QCoreApplication::applicationPid());
    ASSERT_TRUE(QDir().mkpath(verwaist + QStringLiteral("/Club1")));
    ASSERT_TRUE(QDir().mkpath(eigener));
    EXPECT_TRUE(vorlage.contains(QStringLiteral("-p%1-").arg(QCoreApplication::applicationPid())));
    DatenbankOrdnerVorlage(QStringLiteral("varnix-ordnertest"));
    EXPECT_FALSE(QFileInfo::exists(verwaist));
    EXPECT_TRUE(QFileInfo::exists(eigener));   // its process still runs
    QDir(eigener).removeRecursively();
}
