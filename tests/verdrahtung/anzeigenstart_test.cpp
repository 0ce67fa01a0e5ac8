// The real program started offscreen with lane monitors and info displays switched on: the
// start creates their configuration windows and ends after its first paint.
#include "support/db/tempdatenbank.h"
#include "verdrahtung/startumgebung.h"

#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

TEST(Anzeigenstart, MitMonitorenUndInfoanzeigen)
{
    TTempDatenbanken dbs;
    const QString wurzel = dbs.ProgrammwurzelAnlegen();
    ASSERT_TRUE(EinstellungenAnhaengen(wurzel, "[Monitor]\r\nMonitorAnzeige=1\r\n[Anzeige]\r\nInfoAnzeige=1\r\n"));
    QProcess p;
    p.setProcessEnvironment(Startumgebung(wurzel));
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QStringLiteral(VARNIX_PROGRAMM), {});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
}
