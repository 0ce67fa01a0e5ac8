// The periodic clock update: start rule, period, long periods and the date label.
#include "comms/mail/tcpmodul.h"
#include "data/settings/einstellungen.h"
#include "foundation/delphitime.h"
#include "support/fixed_clock.h"

#include <gtest/gtest.h>

namespace {

// Counts the synchronisations and date refreshes the update asks for, while it lives.
struct TZaehler : IUhrabgleich {
    int abgleiche = 0, anzeigen = 0;
    void Abgleichen() override { ++abgleiche; }
    void DatumAnzeigen() override { ++anzeigen; }
    TPortErsatz<decltype(Uhrabgleich), IUhrabgleich> ersatz{Uhrabgleich, this};
};
constexpr qint64 h = 3600000;

struct Einstellungen {
    Einstellungen(bool an, bool start, int stunden, const QDateTime &letzter)
    {
        ZeitUpdate = an;
        ZeitUpdateStart = start;
        ZeitUpdateInterv = stunden;
        ZeitUpdateValue = delphitime::fromDateTime(letzter);
    }
    ~Einstellungen()
    {
        ZeitUpdate = ZeitUpdateStart = false;
        ZeitUpdateInterv = 0;
        ZeitUpdateValue = 0;
    }
};
}  // namespace

TEST(TcpModul, StartregelUndPeriode)
{
    const QDateTime jetzt(QDate(2026, 3, 7), QTime(12, 0));
    FixedClock uhr(jetzt);
    struct Fall {
        double stundenHer;
        bool start;
        qint64 erster;
        int abgleicheBeimStart;
    } faelle[] = {
        {10.5, false, 13 * h, 0},   // 13.5 hours left, whole hours
        {30, false, 24 * h, 1},     // overdue: at once, then the full period
        {30, true, 24 * h, 2},      // overdue and at start: twice
        {23.5, false, 30 * 60000, 0},   // under an hour left: the exact rest
    };
    for (const Fall &f : faelle) {
        Einstellungen e(true, f.start, 24, jetzt.addMSecs(-static_cast<qint64>(f.stundenHer * h)));
        TZaehler z;
        int &abgleiche = z.abgleiche, &anzeigen = z.anzeigen;
        TTcpModul m;
        m.FormCreate();
        EXPECT_EQ(abgleiche, f.abgleicheBeimStart) << f.stundenHer;
        EXPECT_EQ(anzeigen, abgleiche);
        EXPECT_TRUE(m.TimerUpdate.isActive());
        EXPECT_EQ(m.NaechsterTakt(), f.erster) << f.stundenHer;
        m.TimerUpdateGo();
        EXPECT_EQ(m.NaechsterTakt(), 24 * h);
        EXPECT_EQ(abgleiche, f.abgleicheBeimStart + 1);
    }
}

TEST(TcpModul, AusUndLangePerioden)
{
    Einstellungen e(false, false, 24, QDateTime());
    TZaehler z;
    int &abgleiche = z.abgleiche;
    TTcpModul m;
    m.FormCreate();
    EXPECT_FALSE(m.TimerAktiv());
    EXPECT_EQ(abgleiche, 0);
    m.TimerSetzen(true, 1193 * h);   // more than one timer interval
    EXPECT_TRUE(m.TimerAktiv());
    EXPECT_EQ(m.NaechsterTakt(), 1193 * h);
    EXPECT_EQ(m.TimerUpdate.interval(), std::numeric_limits<int>::max());
    m.TimerSetzen(true, 5000 * h);   // bounded
    EXPECT_EQ(m.Periode(), 1193 * h);
    m.TimerSetzen(false, 0);
    EXPECT_FALSE(m.TimerAktiv());
}

TEST(TcpModul, Datumsanzeige)
{
    EXPECT_EQ(DatumsanzeigeText(QDateTime(QDate(2026, 3, 7), QTime(9, 5))), QStringLiteral("07.03.26   09:05"));
}
