// An outside program set in the settings file and started from the running program's menu
// holds none of the program's database or lock files.
#include "foundation/inifile.h"
#include "support/kindprozess.h"
#include "support/xsitzung/xsitzung.h"

#include <gtest/gtest.h>

#include <csignal>

XSITZUNG_TEST(Kindprozesse, AussenprogrammAusDemMenueErbtKeineDatenbankdateien)
{
    TXLauf lauf;
    TWurzel w(lauf.canUrl);
    ASSERT_FALSE(w.wurzel.isEmpty());
    {
        IniFile inf(w.inf());
        // The sleep of 120 s outlasts the 30 s allowed for finding it below, so the process is
        // still alive when its descriptors are read.
        inf.writeString(QStringLiteral("Programme"), QStringLiteral("Programm1"), QStringLiteral("sleep 120"));
        inf.writeString(QStringLiteral("Programme"), QStringLiteral("ProgrammName1"), QStringLiteral("Warten"));
        ASSERT_TRUE(inf.save());
    }
    OHNE_FEHLER(lauf.starten(w, QStringLiteral(VARNIX_PROGRAMM)));
    TSitzung s(lauf.standDatei);
    OHNE_FEHLER(s.anmelden());

    // Tells this session's sleep from any other on the machine by the data root in its
    // environment.
    const QByteArray marke = "VARNIX_DATA_ROOT=" + w.wurzel.toLocal8Bit();
    qint64 pid = 0;
    // A round whose click opened no menu or started nothing is repeated; the inner wait leaves the
    // process id in pid, 0 while none is found.
    const bool gestartet = XWarten([&] {
        const auto menue = s.hauptknopf(QStringLiteral("MBtnProgramm"), 2000);
        if (menue && TSitzung::klicken(*menue))
            if (const auto e = s.eintrag(QStringLiteral("MProgramm1"), 3000))
                TSitzung::klicken(*e);
        return XWarten([&] { return (pid = ProzessMitUmgebung(QStringLiteral("sleep"), marke)) != 0; }, 3000);
    }, 30000);
    // Ends the test while pid is 0, since kill with 0 would signal the test's own process group.
    ASSERT_TRUE(gestartet) << "das Außenprogramm startete nicht\n" << s.text().toStdString();
    EXPECT_EQ(DatenbankDeskriptoren(pid, w.dbs.Ordner()), QStringList());
    // Without this, an unreadable descriptor list would also pass the check above.
    EXPECT_FALSE(Deskriptoren(pid).isEmpty());
    ::kill(static_cast<pid_t>(pid), SIGKILL);

    ASSERT_TRUE(lauf.beenden(s)) << "das Programm endete nicht\n" << s.text().toStdString();
    EXPECT_EQ(lauf.varnix.exitCode(), 0);
}
