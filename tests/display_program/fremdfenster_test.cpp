// Code 18 "Aus" on an X display with a window manager: the remote-support window is found by its
// title and closed, whoever started it; other windows stay. Without an X display it is said once.
#include "anzeige_fixture.h"
#include "platform/fenster/fremdfenster.h"
#include "support/xvfb.h"

namespace {

// A window of another process with the title, once the window manager has given it the focus
// (a window only listed may not yet take requests).
bool fensterOeffnen(QProcess &p, const QString &titel)
{
    p.start(QStringLiteral(FREMDFENSTER_PROZESS), {titel});
    return p.waitForStarted(5000) && WartenBis([&] {
               const auto f = FensterSuchen(titel, false);
               return f && FensterImVordergrund() == f->Id;
           }, 20000);
}

} // namespace

XSITZUNG_TEST(Fremdfenster, Code18SchliesstDasFernwartungsfensterNachTitel)
{
    QProcess wm;
    ASSERT_EQ(OpenboxStarten(wm), QString());
    ASSERT_EQ(Fensterzugang(), TFensterzugang::X11);
    QProcess fern, anderes;
    ASSERT_TRUE(fensterOeffnen(anderes, QStringLiteral("Teamviewer-Notizen")));   // other case: not the one
    ASSERT_TRUE(fensterOeffnen(fern, QStringLiteral("TeamViewer QuickSupport")));

    QTemporaryDir ordner;
    DateiSchreiben(ordner.filePath(QStringLiteral("Start.inf")), "[Tcp]\r\nPort=0\r\n");
    TMain anzeige(ordner.path());
    FakeSystem system;
    anzeige.systemsteuerungSetzen(&system);
    anzeige.FormCreate();
    anzeige.BefehlAusfuehren(QStringLiteral("18|TeamViewer|Aus"));
    // the window manager asks the window to close: the program ends
    EXPECT_TRUE(WartenBis([&] { return fern.state() == QProcess::NotRunning; }, 20000));
    EXPECT_FALSE(FensterSuchen(QStringLiteral("TeamViewer"), true).has_value());
    EXPECT_EQ(anderes.state(), QProcess::Running);
    EXPECT_TRUE(FensterSuchen(QStringLiteral("Teamviewer-Notizen"), false).has_value());
    // nothing titled so any more: nothing happens
    anzeige.BefehlAusfuehren(QStringLiteral("18|TeamViewer|Aus"));
    EXPECT_EQ(anderes.state(), QProcess::Running);
    anderes.kill();
    anderes.waitForFinished();
    wm.kill();
    wm.waitForFinished();
}

TEST(Fremdfenster, OhneXAnzeigeWirdEsEinmalGesagt)
{
    const QByteArray anzeige = qgetenv("DISPLAY"), wayland = qgetenv("WAYLAND_DISPLAY");
    qunsetenv("DISPLAY");
    qputenv("WAYLAND_DISPLAY", "wayland-0");
    EXPECT_EQ(Fensterzugang(), TFensterzugang::KeinX11);
    EXPECT_FALSE(FensterSuchen(QStringLiteral("TeamViewer"), true).has_value());
    EXPECT_FALSE(FensterAktivieren(42));
    const QString grund = FensterzugangGrund(Fensterzugang());
    EXPECT_EQ(grund, QStringLiteral("Unter Wayland können die Fenster anderer Programme weder gefunden noch nach vorn "
                                    "geholt oder geschlossen werden."));
    // said once a run (an earlier code 18 of this test program may have said it already)
    const QString erst = FensterzugangHinweisEinmal();
    EXPECT_TRUE(erst.isEmpty() || erst == grund);
    EXPECT_EQ(FensterzugangHinweisEinmal(), QString());
    qputenv("DISPLAY", anzeige);
    qputenv("WAYLAND_DISPLAY", wayland);
}
