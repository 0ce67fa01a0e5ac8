// The real program in a process of its own, on a temporary data root whose club database holds
// the set-up wizard's presets: it ends cleanly on SIGTERM, and in an X session (xvfb-run with a
// window manager, mouse and keys through xdotool) it logs in, starts a team game on lane units
// of the lane simulator, opens the lanes window from its menu and ends through "Programm beenden"
// with "Ja" to the end question.
// The program writes where its widgets lie (VARNIX_WIDGETSTAND); the test clicks them.
#include "support/xsitzung/xsitzung.h"

#include <QThread>
#include <gtest/gtest.h>

#include <csignal>

TEST(Prozess, SigtermBeendetDasProgrammMitGeschlossenerDatenbank)
{
    QTemporaryDir arbeit;
    const QString standDatei = arbeit.filePath(QStringLiteral("widgets.txt"));
    TWurzel w{QString()};
    ASSERT_FALSE(w.wurzel.isEmpty());
    QProcess varnix;
    varnix.setProcessEnvironment(w.umgebung(QStringLiteral("offscreen"), standDatei));
    varnix.setProcessChannelMode(QProcess::ForwardedChannels);
    varnix.start(QStringLiteral(VARNIX_PROGRAMM), {});
    ASSERT_TRUE(varnix.waitForStarted(10000));
    // up and connected: the login window shows
    ASSERT_TRUE(XWarten([&] {
        for (const TWidget &x : StandLesen(standDatei))
            if (x.fenster == QLatin1String("Login"))
                return true;
        return false;
    }, 30000));
    ::kill(static_cast<pid_t>(varnix.processId()), SIGTERM);
    ASSERT_TRUE(varnix.waitForFinished(15000)) << "SIGTERM beendete das Programm nicht";
    EXPECT_EQ(varnix.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(varnix.exitCode(), 0);
    // the program let go of its databases: they open again at once
    TDatenbank &db = w.dbs.Db();
    db.DatenbankVerbinden(QString());
    db.DatenbankVerbinden(QStringLiteral("001"));
    EXPECT_TRUE(db.DBClub.Verbunden());
    EXPECT_TRUE(db.DBClubdaten.Verbunden());
}

XSITZUNG_TEST(Prozess, XSitzungMitFenstermanagerAnmeldenBahnenfensterUndBeenden)
{
    TXLauf lauf;
    TWurzel w(lauf.canUrl);
    ASSERT_FALSE(w.wurzel.isEmpty());
    OHNE_FEHLER(lauf.starten(QStringLiteral(VARNIX_PROGRAMM), QStringLiteral(BAHNSIMULATOR_PROZESS), w));
    TSitzung s(lauf.standDatei);

    // Wettkampf > neues Mannschaftsspiel
    OHNE_FEHLER(s.mannschaftsspielNeu());

    // start it with the wizard's presets on lanes 1 to 4
    OHNE_FEHLER(s.knopfUndAntwort(QStringLiteral("BtnWettkStart"), QStringLiteral("starten ?"), QStringLiteral("Ja")));
    // Bahnen > Bahnen anzeigen, once the lanes play
    OHNE_FEHLER(s.bahnenfensterZeigen());

    // the lanes window fills the child-window area
    const auto box = s.warteAuf([](const TWidget &x) { return x.name == QLatin1String("Scroll4Bahnen") && x.aktiv; });
    WIDGET_DA(box, "das Bahnenfenster zeigt keine vier Bahnen");
    const auto bereich = s.finden([](const TWidget &x) { return x.name == QLatin1String("Kindbereich"); });
    ASSERT_TRUE(bereich.has_value());
    EXPECT_GT(bereich->r.width(), 800);
    EXPECT_GT(bereich->r.height(), 400);
    EXPECT_EQ(box->r, bereich->r);

    // "Programm beenden" during the game says why it cannot end
    OHNE_FEHLER(s.knopfUndAntwort(QStringLiteral("BtnProgrammEnde"), QStringLiteral("solange ein Wettkampf läuft"), QStringLiteral("Ok")));

    // stop and end the game while the lanes window is the active child, then "Programm beenden"
    OHNE_FEHLER(s.knopfUndAntwort(QStringLiteral("BtnWettkStop"), QStringLiteral("stoppen ?"), QStringLiteral("Ja")));
    OHNE_FEHLER(s.knopfUndAntwort(QStringLiteral("BtnWettkAbbrechen"), QStringLiteral("beenden ?"), QStringLiteral("Ja")));

    // until the slot has ended the program still refuses; the end question is answered "Ja",
    // questions on the way (saving the aborted game, changes at logout) "Nein"
    ASSERT_TRUE(lauf.beenden(s)) << "das Programm endete nicht\n" << s.text().toStdString();
    EXPECT_EQ(lauf.varnix.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(lauf.varnix.exitCode(), 0);
}
