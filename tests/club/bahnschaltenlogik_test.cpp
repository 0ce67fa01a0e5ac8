// The lanes' switching state without a window: the relay pattern of a board, the run-down
// countdown and the up/down step on a run-down text.
#include "club/bahnschaltenlogik.h"

#include <gtest/gtest.h>

namespace {

// Tests the lanes' switching state as plain data, without window, port or timer. Run-down times
// are fractions of a day, so this helper turns minutes into the stored value. The tests wire lanes
// to relays and ports, set them on and then compare the pattern of a port or the outcome of one
// elapsed minute. The countdown changes the lanes it is given, so its successive calls build on
// each other. The last two tests cover the text form of the run-down time.
double minuten(int m) { return m / 1440.0; }

// Lanes are given from 1 and stored one lower: {5, 14, 2} sets relay 14 and port 2 in b[4].
TBahnSchaltungen verdrahtet(std::initializer_list<std::array<int, 3>> bahnen)   // lane, relay, port
{
    TBahnSchaltungen b;
    for (const auto &[bahn, relais, port] : bahnen) {
        b[static_cast<size_t>(bahn - 1)].Relais = relais;
        b[static_cast<size_t>(bahn - 1)].Port = port;
    }
    return b;
}

} // namespace

TEST(Bahnschaltung, RelaismusterJePortAusDenBahnen)
{
    // lanes 1 and 2 on relays 1 and 2 of port 1; lane 3 without relay and lane 4 on relay 15
    // of port 1; lane 5 on relay 14 of port 2
    TBahnSchaltungen b = verdrahtet({{1, 1, 1}, {2, 2, 1}, {3, 0, 1}, {4, 15, 1}, {5, 14, 2}});
    struct Fall {
        std::array<bool, 5> ein;
        QString port1, port2;
    };
    // Relay n is character n of the 14. In the second case lanes 3 and 4 are on but leave no mark,
    // since relays 0 and 15 lie outside 1 to 14.
    for (const Fall &f : {Fall{{true, false, false, false, false}, "10000000000000", "00000000000000"},
                          Fall{{true, true, true, true, false}, "11000000000000", "00000000000000"},
                          Fall{{false, false, false, false, true}, "00000000000000", "00000000000001"}}) {
        for (size_t i = 0; i < 5; ++i)
            b[i].Ein = f.ein[i];
        EXPECT_EQ(Relaismuster(b, 1), f.port1);
        EXPECT_EQ(Relaismuster(b, 2), f.port2);
    }
    // Starts as true, so the false below proves that the call wrote it.
    bool benutzt = true;
    EXPECT_EQ(Relaismuster(b, 3, &benutzt), QStringLiteral("00000000000000"));
    EXPECT_FALSE(benutzt);
}

TEST(Bahnschaltung, AuslaufZaehltMinutenUndSchaltetAus)
{
    TBahnSchaltungen b = verdrahtet({{1, 1, 3}, {2, 2, 1}, {3, 4, 1}, {4, 1, 0}});
    for (size_t i = 0; i < 4; ++i)
        b[i].Ein = true;
    b[0].Auslauf = minuten(2);
    b[1].Auslauf = minuten(2);
    b[2].Auslauf = minuten(90);
    b[3].Auslauf = minuten(1);
    // lane 5 without a run-down time stays on for good
    b[4].Ein = true;
    EXPECT_TRUE(AuslaufLaeuft(b));

    // The first minute takes lane 4 from 1 to 0 and switches it off; lanes 1 and 2 fall to 1, lane
    // 3 to 89.
    TAuslaufMinute m = AuslaufMinute(b);
    EXPECT_EQ(m.Aus, (std::vector<int>{4}));
    EXPECT_TRUE(m.Ports.empty());   // lane 4 has no relay port
    EXPECT_TRUE(m.Laeuft);
    m = AuslaufMinute(b);
    EXPECT_EQ(m.Aus, (std::vector<int>{1, 2}));
    // Ports come in ascending order, not in lane order: lane 1 hangs on port 3, lane 2 on port 1.
    EXPECT_EQ(m.Ports, (std::vector<int>{1, 3}));
    EXPECT_TRUE(m.Laeuft);
    EXPECT_FALSE(b[0].Ein);
    EXPECT_EQ(b[0].Auslauf, 0.0);
    EXPECT_TRUE(b[2].Ein);
    EXPECT_EQ(AuslaufText(b[2].Auslauf), QStringLiteral("01:28"));
    EXPECT_TRUE(b[4].Ein);

    // Lane 3 is now on without a run-down time, like lane 5, so the next minute must switch
    // neither off.
    b[2].Auslauf = 0;
    EXPECT_FALSE(AuslaufLaeuft(b));
    m = AuslaufMinute(b);
    EXPECT_TRUE(m.Aus.empty());
    EXPECT_FALSE(m.Laeuft);
}

TEST(Bahnschaltung, HochUndRunterAufDerAuslaufzeit)
{
    struct Fall {
        const char *text;
        int cursor, richtung;
        const char *neu;   // "" nothing changes
    };
    // Caret 0 to 2 steps the hours, from 3 on the minutes. There is no carry or borrow: 00:59 up
    // and 01:00 down in the minutes change nothing. 24:00 is refused although one hour less would
    // be a time.
    for (const Fall &f : {Fall{"01:00", 3, -1, ""}, Fall{"01:45", 0, -1, "00:45"}, Fall{"01:45", 2, -1, "00:45"},
                          Fall{"00:59", 4, 1, ""}, Fall{"23:10", 1, 1, ""}, Fall{"00:58", 5, 1, "00:59"},
                          Fall{"09:30", 1, 1, "10:30"}, Fall{"00:00", 0, -1, ""}, Fall{"", 0, 1, ""},
                          Fall{"24:00", 0, -1, ""}}) {
        SCOPED_TRACE(f.text);
        EXPECT_EQ(AuslaufSchritt(QString::fromLatin1(f.text), f.cursor, f.richtung), QString::fromLatin1(f.neu));
    }
}

TEST(Bahnschaltung, AuslaufzeitLesen)
{
    EXPECT_DOUBLE_EQ(AuslaufLesen(QStringLiteral("01:30")), minuten(90));
    EXPECT_DOUBLE_EQ(AuslaufLesen(QStringLiteral("0:05")), minuten(5));
    // Failure is a negative value because 0 is a valid run-down time. The hour may have one digit,
    // the minute may not.
    for (const char *falsch : {"", "1:3", "24:00", "12:60", "ab:cd"})
        EXPECT_LT(AuslaufLesen(QString::fromLatin1(falsch)), 0) << falsch;
    EXPECT_EQ(AuslaufText(minuten(23 * 60 + 59)), QStringLiteral("23:59"));
}
