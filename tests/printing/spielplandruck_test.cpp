// The match schedule print: one row per match in the list's own order, the club and the team
// shown as variables, samples for the designer.
#include "data/db/termine.h"
#include "foundation/state.h"
#include "printing/lldrucken.h"
#include "support/fixed_clock.h"

#include <gtest/gtest.h>

namespace {

// Builds match rows by hand, hands them to the print object and checks the values that come out as
// text. Both tests choose the report through Formularart and lend the object a list by pointer, so
// the list has to be set before values are collected and must outlive that call. The first test
// follows real rows through WerteSammeln; the second covers an empty list and then the sample
// values from the two Definieren calls.
TSpielZeile spiel(const QDate &tag, const QTime &zeit, const char *mannschaft, const char *gast, bool heim, bool vorrunde)
{
    TSpielZeile z;
    z.Datum = tag;
    z.Zeit = zeit;
    z.Mannschaft = QString::fromUtf8(mannschaft);
    z.Gast = QString::fromUtf8(gast);
    z.Heimspiel = heim;
    z.Vorrunde = vorrunde;
    return z;
}

} // namespace

// The third match, on 7 March, is the earliest but is expected last, so sorting by date anywhere
// on the way would fail here.
TEST(Spielplandruck, RowsInListOrderWithFlagsAsTFAndTheTeamShown)
{
    // a later match added after the loaded ones stays behind them
    const QList<TSpielZeile> spiele = {spiel(QDate(2026, 3, 14), QTime(15, 0, 30), "Herren 1", "KSV", true, true),
                                       spiel(QDate(2026, 4, 4), QTime(9, 5), "Damen 1", "TSV Süd", false, true),
                                       spiel(QDate(2026, 3, 7), QTime(18, 0), "Herren 1", "SKC", true, false)};
    // AktClub is shared program state. It is put back right after the values are collected, ahead
    // of the first ASSERT, because a failed ASSERT leaves the test at once and would leak the
    // changed name into later tests.
    const QString clubVorher = AktClub.Kurzname;
    AktClub.Kurzname = QStringLiteral("KSV Ulm");
    TLLDrucken ll;
    ll.Formularart = QStringLiteral("Spielplan");
    ll.Spielplan = &spiele;
    ll.SpielplanMannschaft = QStringLiteral("alle");
    const TBerichtWerte werte = ll.WerteSammeln(1, static_cast<int>(spiele.size()));
    AktClub.Kurzname = clubVorher;

    // Must stop the test on a wrong count, since the loop below indexes three rows.
    ASSERT_EQ(werte.Zeilen.size(), 3);
    const struct {
        // Times lose their seconds and gain a leading zero: 15:00:30 becomes "15:00" and 9:05
        // becomes "09:05".
        const char *datum, *zeit, *mannschaft, *gegner, *heim, *vorrunde;
    } erwartet[] = {{"14.03.2026", "15:00", "Herren 1", "KSV", "T", "T"},
                    {"04.04.2026", "09:05", "Damen 1", "TSV Süd", "F", "T"},
                    {"07.03.2026", "18:00", "Herren 1", "SKC", "T", "F"}};
    for (int n = 0; n < 3; ++n) {
        const TBerichtFelder &z = werte.Zeilen[n];
        const auto &e = erwartet[n];
        EXPECT_EQ(z.value(QStringLiteral("Spielplan.Datum")), QString::fromUtf8(e.datum)) << n;
        EXPECT_EQ(z.value(QStringLiteral("Spielplan.Zeit")), QString::fromUtf8(e.zeit)) << n;
        EXPECT_EQ(z.value(QStringLiteral("Spielplan.Mannschaft")), QString::fromUtf8(e.mannschaft)) << n;
        EXPECT_EQ(z.value(QStringLiteral("Spielplan.Gegner")), QString::fromUtf8(e.gegner)) << n;
        EXPECT_EQ(z.value(QStringLiteral("Spielplan.Heimspiel")), QString::fromUtf8(e.heim)) << n;
        EXPECT_EQ(z.value(QStringLiteral("Spielplan.Vorrunde")), QString::fromUtf8(e.vorrunde)) << n;
    }
    EXPECT_EQ(werte.Variablen.value(QStringLiteral("Mannschaft")), QStringLiteral("alle"));
    EXPECT_EQ(werte.Variablen.value(QStringLiteral("Club.Kurzname")), QStringLiteral("KSV Ulm"));
}

TEST(Spielplandruck, AnEmptyScheduleEndsAtOnceAndTheDesignerGetsSamples)
{
    const QList<TSpielZeile> keine;
    TLLDrucken ll;
    ll.Formularart = QStringLiteral("Spielplan");
    ll.Spielplan = &keine;
    EXPECT_TRUE(ll.WerteSammeln(1, 0).Zeilen.isEmpty());

    // The date and time samples come from the clock, so it is fixed before they are defined.
    // Unlike a printed row, the time sample keeps its seconds: "09:30:15".
    FixedClock uhr{QDateTime(QDate(2026, 3, 10), QTime(9, 30, 15))};
    int prozent = 0;
    bool letzte = false;
    ll.VariablenDefinieren(true, prozent);
    ll.FelderDefinieren(true, prozent, letzte);
    EXPECT_EQ(ll.Felder().value(QStringLiteral("Spielplan.Datum")).Inhalt, QStringLiteral("10.03.2026"));
    EXPECT_EQ(ll.Felder().value(QStringLiteral("Spielplan.Datum")).Typ, TypDatum);
    EXPECT_EQ(ll.Felder().value(QStringLiteral("Spielplan.Zeit")).Inhalt, QStringLiteral("09:30:15"));
    EXPECT_EQ(ll.Felder().value(QStringLiteral("Spielplan.Gegner")).Inhalt, QStringLiteral("Gegner"));
    EXPECT_EQ(ll.Felder().value(QStringLiteral("Spielplan.Heimspiel")).Typ, TypBool);
    EXPECT_EQ(ll.Variablen().value(QStringLiteral("Mannschaft")).Inhalt, QStringLiteral("Mannschaft"));
    EXPECT_TRUE(ll.Variablen().contains(QStringLiteral("Club.Web")));
}
