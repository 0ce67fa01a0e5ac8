// The real program on a settings file that still holds a password, with a desktop keyring on a
// private session bus: after its first paint the password is in the keyring and the file holds
// the reference.
#include "data/settings/geheimnisse.h"
#include "foundation/helpers.h"
#include "foundation/inifile.h"
#include "platform/geheim/geheimspeicher.h"
#include "support/db/tempdatenbank.h"
#include "support/schluesselbunddienst.h"
#include "verdrahtung/startumgebung.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>

TEST(Schluesselbundstart, KennwortDerDateiZiehtBeimStartInDenSchluesselbund)
{
    TSchluesselbundDienst dienst;
    ASSERT_TRUE(dienst.Fehler().isEmpty()) << dienst.Fehler().toStdString();
    TTempDatenbanken dbs;
    const QString wurzel = dbs.ProgrammwurzelAnlegen();
    const QString inf = wurzel + QStringLiteral("/Varnix/Varnix.inf");
    // The password goes into the file in its disguised form, while the keyring is expected to
    // return the plain text at the end.
    ASSERT_TRUE(EinstellungenAnhaengen(wurzel, "[email]\r\nEmailKennung=" + KennwortVerschleiern(QStringLiteral("post-1")).toLatin1() + "\r\n"));

    QProcessEnvironment env = Startumgebung(wurzel);
    // The program must not end by itself after its first paint: the test watches the file while it
    // runs and ends it with SIGTERM.
    env.remove(QStringLiteral("VARNIX_BEENDEN_NACH_ZEICHNEN"));
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), dienst.Busadresse());
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start(QStringLiteral(VARNIX_PROGRAMM), {});
    ASSERT_TRUE(p.waitForStarted(30000));
    const QDeadlineTimer frist(120000);
    QString inDerDatei;
    while (!frist.hasExpired() && p.state() == QProcess::Running) {
        // A new IniFile each time, so that no value from an earlier turn is compared. If the time
        // runs out, the last value read appears in the failure below.
        inDerDatei = IniFile(inf).readString(QStringLiteral("email"), QStringLiteral("EmailKennung"));
        if (inDerDatei == GeheimReferenz)
            break;
        QThread::msleep(50);
    }
    ::kill(static_cast<pid_t>(p.processId()), SIGTERM);
    // The keyring is read only after this wait for the program's end.
    if (!p.waitForFinished(30000)) {
        p.kill();
        p.waitForFinished(10000);
    }
    EXPECT_EQ(inDerDatei, GeheimReferenz);
    TSchluesselbund speicher;
    QString wert;
    // The entry is addressed by settings file, section and key, so `inf` has to name the file the
    // program used.
    EXPECT_EQ(speicher.Lesen({inf, QStringLiteral("email"), QStringLiteral("EmailKennung")}, &wert, nullptr), TGeheimErgebnis::Ok);
    EXPECT_EQ(wert, QStringLiteral("post-1"));
}
