// "Programm 1" on an X display with a window manager: a running program's window titled as the
// menu entry comes to the front, whoever started it; without one the program is started.
#include "app/main/programmbefehle.h"
#include "foundation/state.h"
#include "platform/fenster/fremdfenster.h"
#include "support/warten.h"
#include "support/xvfb.h"

#include <signal.h>

namespace {

// The window with the title once the window manager lists it and it has the focus.
std::optional<TFremdfenster> vorn(const QString &titel)
{
    std::optional<TFremdfenster> f;
    WartenBis([&] {
        f = FensterSuchen(titel, false);
        return f && FensterImVordergrund() == f->Id;
    }, 20000);
    return f && FensterImVordergrund() == f->Id ? f : std::nullopt;
}

} // namespace

XSITZUNG_TEST(Fremdfenster, Programm1HoltDasLaufendeProgrammNachVorn)
{
    QProcess wm;
    ASSERT_EQ(OpenboxStarten(wm), QString());
    QProcess liga, anderes;
    liga.start(QStringLiteral(FREMDFENSTER_PROZESS), {QStringLiteral("Ligaprogramm")});
    ASSERT_TRUE(vorn(QStringLiteral("Ligaprogramm")));
    anderes.start(QStringLiteral(FREMDFENSTER_PROZESS), {QStringLiteral("Notizen")});
    ASSERT_TRUE(vorn(QStringLiteral("Notizen")));

    const QString altName = ProgrammName[1], altProgramm = Programm[1];
    ProgrammName[1] = QStringLiteral("Ligaprogramm");
    // a start would open a second window of its own title
    Programm[1] = QStringLiteral(FREMDFENSTER_PROZESS " Zweitstart");
    EXPECT_TRUE(AussenprogrammStarten(1));
    EXPECT_TRUE(vorn(QStringLiteral("Ligaprogramm")));
    EXPECT_FALSE(FensterSuchen(QStringLiteral("Zweitstart"), false).has_value());

    // no window of that title: the program is started
    ProgrammName[1] = QStringLiteral("Zweitstart");
    EXPECT_TRUE(AussenprogrammStarten(1));
    const auto zweit = vorn(QStringLiteral("Zweitstart"));
    EXPECT_TRUE(zweit.has_value());
    if (zweit && zweit->Pid > 0)
        ::kill(static_cast<pid_t>(zweit->Pid), SIGTERM);
    ProgrammName[1] = altName;
    Programm[1] = altProgramm;
    for (QProcess *p : {&liga, &anderes, &wm}) {
        p->kill();
        p->waitForFinished();
    }
}
