// Timers of the main window: the login timer, the lane switching by the day's schedule (also
// across midnight) and the CAN timing taken at the start of lane operation.
#include "support/fixed_clock.h"
#include "support/lanes/loopback_adapter.h"
#include "support/scripted_dialogs.h"
#include "foundation/ui/info.h"
#include "foundation/ui/uiumgebung.h"
#include "app/main/loginfenster.h"
#include "app/main/zeitgeber.h"
#include "lanes/adapters/canstart.h"
#include "lanes/bus/timermodul.h"
#include "main_fixture.h"

#include <QDialog>

namespace {

// Times of day are fractions of a day: 18:00 gives 1080 / 1440 = 0.75. The tests also use 0.0 as
// the value of an entry that is used up and 1.0 as the end of the day.
double uhrzeit(int h, int m) { return (h * 60 + m) / 1440.0; }

// Lanes are given by number from 1, but the plan indexes them from 0, so lane 1 lands in
// Bahnen[0]. A lane number below 1 would index outside the plan.
TSchaltplan planMitBahnen(std::initializer_list<std::array<int, 3>> bahnen)   // lane, relay, port
{
    TSchaltplan p;
    for (const auto &[bahn, relais, port] : bahnen) {
        p.Bahnen[static_cast<size_t>(bahn - 1)].Relais = relais;
        p.Bahnen[static_cast<size_t>(bahn - 1)].Port = port;
    }
    return p;
}

// The bookings of a day switch lane 1 on at 00:30; the relay orders are kept.
class TBuchungen : public TBahnschaltungFehlt {
public:
    // Holds the days in the order they were asked for, so a test can tell that a new day was
    // computed once and not at every tick.
    std::vector<QDate> berechnet;
    std::vector<TRelaisAuftrag> gesendet;
    // When false, the order goes on to the base class, whose notice about the unavailable lane
    // switching is then what the test sees.
    bool relaisDa = true;
    // Writes straight into the global plan that the main window's timer works on, into slot 0 of
    // lane 1. Tests that enter their own booking use another slot to keep the two apart.
    void SchaltzeitenTag(const QDate &tag) override
    {
        berechnet.push_back(tag);
        Schaltplan().Ein[0][0] = uhrzeit(0, 30);
    }
    void RelaisSenden(int port, const QString &muster) override
    {
        if (relaisDa)
            gesendet.push_back({port, muster});
        else
            TBahnschaltungFehlt::RelaisSenden(port, muster);
    }
};

} // namespace

// The ticks share one plan and build on each other: 18:01 sends nothing only because the tick at
// 18:00 has already switched the lane on.
TEST(AutoSchalten, EinUndAusZeitEinesEintrags)
{
    TSchaltplan p = planMitBahnen({{1, 3, 2}});
    p.Ein[0][0] = uhrzeit(18, 0);
    p.Aus[0][0] = uhrzeit(22, 0);
    EXPECT_TRUE(AutoSchaltenTick(p, uhrzeit(17, 59)).empty());
    // Relay 3 sets the third of the 14 characters, and the order goes to the lane's port 2.
    EXPECT_EQ(AutoSchaltenTick(p, uhrzeit(18, 0)), (std::vector<TRelaisAuftrag>{{2, "00100000000000"}}));
    EXPECT_TRUE(AutoSchaltenTick(p, uhrzeit(18, 1)).empty());   // nothing changed: nothing sent
    EXPECT_EQ(AutoSchaltenTick(p, uhrzeit(22, 0)), (std::vector<TRelaisAuftrag>{{2, "00000000000000"}}));
    // Switching off uses up the entry: both its times go back to 0.0.
    EXPECT_EQ(p.Ein[0][0], 0.0);
    EXPECT_EQ(p.Aus[0][0], 0.0);
}

// Lanes 1 and 2 share port 2, lanes 3 and 4 share port 4, and one order per port carries the state
// of its relays. The tick at 9:00 also shows that a start time of 8:00 which has already passed is
// caught up.
TEST(AutoSchalten, MusterJePortAusAllenBahnenDesPorts)
{
    TSchaltplan p = planMitBahnen({{1, 3, 2}, {2, 5, 2}, {3, 1, 4}, {4, 15, 4}});
    p.Ein[1][0] = uhrzeit(8, 0);   // only the lane of relay 5 goes on
    const std::vector<TRelaisAuftrag> a = AutoSchaltenTick(p, uhrzeit(9, 0));
    // port 4 is used too and gets its pattern; relay 15 sets no character
    EXPECT_EQ(a, (std::vector<TRelaisAuftrag>{{2, "00001000000000"}, {4, "00000000000000"}}));
}

// Rate 4 gives the pair 0x01, 0x2B as long as both own values are 0. With an own first value of
// 0x03 the pair is taken as entered, so BTR1 stays 0 instead of becoming 0x2B. Rate 9 yields no
// timing.
TEST(CanStart, TimingAusDerRatenwahlNurOhneEigeneWerte)
{
    const TCanState vorher = CanZustand;
    struct Fall {
        int takt, t0, t1, btr0, btr1;
    };
    for (const Fall &f : {Fall{4, 0, 0, 0x01, 0x2B}, Fall{0, 0, 0, 0x00, 0x23}, Fall{4, 0x03, 0, 0x03, 0},
                          Fall{9, 0, 0, 0, 0}}) {
        // Start each row from an empty state: the third row leaves 0x03 in BTR0, which would spoil
        // the 0 expected in the fourth.
        CanZustand = {};
        CanZustand.CanBusTakt = static_cast<quint8>(f.takt);
        CanZustand.CanBusTakt0 = static_cast<quint8>(f.t0);
        CanZustand.CanBusTakt1 = static_cast<quint8>(f.t1);
        CanZustand.CanBusKarte = 3;
        CanTimingVorbereiten();
        EXPECT_EQ(CanZustand.BTR0, f.btr0) << f.takt;
        EXPECT_EQ(CanZustand.BTR1, f.btr1) << f.takt;
        EXPECT_EQ(CanZustand.AdapterInBetrieb, 3);
    }
    CanZustand = vorher;
}

using Zeitgeber = HauptfensterTest;

TEST_F(Zeitgeber, NeuerTagBringtNeuenSchaltplan)
{
    FixedClock uhr(QDateTime(QDate(2026, 3, 2), QTime(23, 59)));
    TBuchungen buchungen;
    // Declared after the recorder, so it is destroyed before it.
    TPortErsatz ersatz(Bahnschaltung, &buchungen);
    std::vector<QDate> &berechnet = buchungen.berechnet;
    std::vector<TRelaisAuftrag> &gesendet = buchungen.gesendet;
    // The switch settings are indexed by lane number from 1, unlike the plan. Relay 2 is the
    // second character of the pattern.
    SchalterRelais[1] = 2;
    SchalterComPort[1] = 1;
    SchaltplanTagBerechnen(QDate(2026, 3, 2));
    Main->TimerAutoSchaltenGo();
    EXPECT_EQ(gesendet.size(), 1u);   // 23:59 is after 00:30
    gesendet.clear();
    Main->TimerAutoSchaltenGo();
    EXPECT_TRUE(gesendet.empty());

    // At 00:31 one tick has to do two things: notice that the plan's day is over and compute the
    // new one, then switch by it, as 00:30 has already passed.
    uhr.setzen(QDateTime(QDate(2026, 3, 3), QTime(0, 31)));
    Main->TimerAutoSchaltenGo();
    EXPECT_EQ(berechnet, (std::vector<QDate>{QDate(2026, 3, 2), QDate(2026, 3, 3)}));
    EXPECT_EQ(gesendet, (std::vector<TRelaisAuftrag>{{1, "01000000000000"}}));
    EXPECT_EQ(Schaltplan().Tag, QDate(2026, 3, 3));
    // Settings and plan are global and would carry this lane over into the next test.
    SchalterRelais[1] = 0;
    SchalterComPort[1] = 0;
    Schaltplan() = {};
}

TEST_F(Zeitgeber, EinEndeUmMitternachtSchaltetBeimTageswechselAus)
{
    FixedClock uhr(QDateTime(QDate(2026, 3, 2), QTime(22, 0)));
    TBuchungen buchungen;
    TPortErsatz ersatz(Bahnschaltung, &buchungen);
    SchalterRelais[1] = 1;
    SchalterComPort[1] = 1;
    // With the plan's day set to today, the first ticks keep the booking entered by hand instead
    // of computing the day anew.
    Schaltplan().Tag = QDate(2026, 3, 2);
    Schaltplan().Ein[0][3] = uhrzeit(22, 0);
    // No clock time reaches 1.0, as 23:59 is 1439 / 1440, about 0.9993. The end can therefore only
    // be carried out at the change of day.
    Schaltplan().Aus[0][3] = 1.0;   // a booking up to 00:00
    Main->TimerAutoSchaltenGo();
    uhr.setzen(QDateTime(QDate(2026, 3, 2), QTime(23, 59)));
    Main->TimerAutoSchaltenGo();
    EXPECT_EQ(buchungen.gesendet, (std::vector<TRelaisAuftrag>{{1, "10000000000000"}}));

    // the first tick of the next day switches off before the new day's schedule (on at 00:30)
    uhr.setzen(QDateTime(QDate(2026, 3, 3), QTime(0, 0)));
    Main->TimerAutoSchaltenGo();
    // The new entry at 00:30 is not yet due at 00:00, so the off order stays the last one and the
    // lane remains off.
    EXPECT_EQ(buchungen.gesendet.back(), (TRelaisAuftrag{1, "00000000000000"}));
    EXPECT_FALSE(Schaltplan().Bahnen[0].Ein);
    EXPECT_EQ(Schaltplan().Aus[0][3], 0.0);
    EXPECT_EQ(Schaltplan().Ein[0][0], uhrzeit(0, 30));
    SchalterRelais[1] = 0;
    SchalterComPort[1] = 0;
    Schaltplan() = {};
}

TEST_F(Zeitgeber, OhneRelaiskartenMeldetDasSchaltenDieFehlendeBahnschaltung)
{
    FixedClock uhr(QDateTime(QDate(2026, 3, 2), QTime(18, 0)));
    TBuchungen buchungen;
    buchungen.relaisDa = false;
    TPortErsatz ersatz(Bahnschaltung, &buchungen);
    SchalterRelais[1] = 2;
    SchalterComPort[1] = 1;
    SchaltplanTagBerechnen(QDate(2026, 3, 2));
    ScriptedDialogs dialoge;
    Main->TimerAutoSchaltenGo();
    ASSERT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 1);
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Die Bahnschaltung"));
    EXPECT_EQ(dialoge.letzte().zeile2, QStringLiteral("ist in dieser Version nicht verfügbar !"));
    Main->TimerAutoSchaltenGo();   // nothing new to switch: nothing to report
    // The tick counts the switch as done even though no relay took it, which keeps the notice from
    // coming back at every tick.
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 1);
    SchalterRelais[1] = 0;
    SchalterComPort[1] = 0;
    Schaltplan() = {};
}

// Two ticks are called by hand: the first finds the start window visible and leaves the timer
// running, the second finds it hidden, stops the timer, shows the login once and brings up the
// lanes.
TEST_F(Zeitgeber, AnmeldetimerWartetAufStartfensterUndStartetBahnbetrieb)
{
    TInfo startfenster;
    Info = &startfenster;
    startfenster.show();
    TTimerModul timer;
    TimerModul = &timer;
    int adapter = 0;
    // Counts the adapters made and hands out a loopback one, so no CAN hardware is needed.
    CanAdapterFabrikSetzen([&adapter](int, const QString &) {
        ++adapter;
        return std::make_unique<TLoopbackAdapter>();
    });
    const TCanState vorher = CanZustand;
    CanZustand = {};
    CanZustand.CanBusKarte = 7;
    TLogin login(Main);
    Login = &login;
    int gezeigt = 0;
    // Stands in for the modal loop, which would block the test. The comparison adds 1 for the
    // login dialog and 0 for another one.
    ModalAusfuehrenSetzen([&](QDialog *dlg) {
        gezeigt += dlg == &login;
        return 0;
    });
    Main->TimerAnmelden.start();
    Main->TimerAnmeldenGo();
    EXPECT_TRUE(Main->TimerAnmelden.isActive());
    EXPECT_EQ(gezeigt, 0);
    startfenster.hide();
    Main->TimerAnmeldenGo();
    ModalAusfuehrenSetzen(nullptr);
    EXPECT_FALSE(Main->TimerAnmelden.isActive());
    EXPECT_EQ(gezeigt, 1);
    EXPECT_EQ(adapter, 1);
    EXPECT_TRUE(CanAktiv);
    EXPECT_TRUE(BahnbetriebLaeuft);
    EXPECT_TRUE(timer.Timer2.isActive());   // throw polling on
    // Lane operation ends before its driver is closed. The factory holds a reference to the local
    // counter and the global pointers lead to local objects, so they must be cleared before the
    // test returns.
    timer.BahnbetriebStoppen();
    CanTreiberSchliessen();
    CanAktiv = false;
    CanAdapterFabrikSetzen({});
    TimerModul = nullptr;
    Info = nullptr;
    Login = nullptr;
    CanZustand = vorher;
}
