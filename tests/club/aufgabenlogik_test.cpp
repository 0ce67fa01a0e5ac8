// The appointment filters, the filter kinds, the match import and the month calendar.
#include "club/aufgabenlogik.h"
#include "club/kalender.h"
#include "foundation/ui/datenimport.h"

#include <QLabel>
#include <QTableWidget>
#include <gtest/gtest.h>

namespace {

// Runs the appointment filters, the match import and the month calendar on fixed input, so no
// result depends on the real clock. The two filter tests are tables: each row goes through the
// function, and its label or its inputs are printed on failure. Visibility is judged against one
// shared moment, whose 40 seconds matter because the rows carry whole minutes. The import test
// reads a hand-built result by its column captions. The calendar test drives a single window
// across a year change, so each step starts from the month the step before left behind.
const QDateTime jetzt(QDate(2026, 3, 20), QTime(9, 30, 40));

// Both flags default to false, which gives a plain appointment. The table sets erledigt only
// together with aufgabe.
TTerminZeile zeile(QDate d, QTime t, bool aufgabe = false, bool erledigt = false)
{
    TTerminZeile z;
    z.Datum = d;
    z.Zeit = t;
    z.Aufgabe = aufgabe;
    z.Erledigt = erledigt;
    return z;
}

TEST(TerminFilter, RowsByFlagsDayAndMinute)
{
    const QDate h = jetzt.date();
    struct Fall {
        const char *was;
        TTerminZeile z;
        // An invalid day lifts the tie to a day: the appointment nine days back is still shown
        // with tfTermine alone.
        QDate tag;
        int flags;
        // Lets upcoming rows of days after tag through. The row for tomorrow at 8:00 is in the
        // table twice and differs in this value only: hidden with false, shown with true.
        bool folgend;
        bool gezeigt;
    };
    // The rows at 9:29, 9:30 and 9:31 fix the border. Now is 9:30:40, and 9:30 must count as
    // neither past nor upcoming; a comparison down to the second would make it past.
    const Fall faelle[] = {
        {"no flags shows all", zeile(h, QTime(1, 0), true), h, 0, false, true},
        {"appointments without day", zeile(h.addDays(-9), QTime(1, 0)), QDate(), tfTermine, false, true},
        {"appointments hide tasks", zeile(h, QTime(1, 0), true), QDate(), tfTermine, false, false},
        {"current minute not past", zeile(h, QTime(9, 30)), h, tfTermine | tfVerstrichen, false, false},
        {"current minute not upcoming", zeile(h, QTime(9, 30)), h, tfTermine | tfKommend, false, false},
        {"earlier today past", zeile(h, QTime(9, 29)), h, tfTermine | tfVerstrichen, false, true},
        {"yesterday past", zeile(h.addDays(-1), QTime(23, 0)), h, tfTermine | tfVerstrichen, false, true},
        {"later today upcoming", zeile(h, QTime(9, 31)), h, tfTermine | tfKommend, false, true},
        {"tomorrow only when following", zeile(h.addDays(1), QTime(8, 0)), h, tfTermine | tfKommend, false, false},
        {"tomorrow with following", zeile(h.addDays(1), QTime(8, 0)), h, tfTermine | tfKommend, true, true},
        {"tasks hide appointments", zeile(h, QTime(8, 0)), h, tfAufgaben, false, false},
        {"done task", zeile(h, QTime(8, 0), true, true), h, tfAufgaben | tfErledigt, false, true},
        {"open task not done", zeile(h, QTime(8, 0), true, false), h, tfAufgaben | tfErledigt, false, false},
        {"open task past", zeile(h.addDays(-3), QTime(8, 0), true), h, tfAufgaben | tfUnerledigt | tfVerstrichen, false, true},
        {"open task later not past", zeile(h, QTime(12, 0), true), h, tfAufgaben | tfUnerledigt | tfVerstrichen, false, false},
    };
    for (const Fall &c : faelle)
        EXPECT_EQ(TerminSichtbar(c.z, c.tag, c.flags, jetzt, c.folgend), c.gezeigt) << c.was;
}

TEST(TerminFilter, KindsFromMenuAndCalendar)
{
    struct Fall {
        int art;
        bool kalender, av;
        int flags;
    };
    // The two rows for kind 11 differ only in kalender, and only the one from the calendar gains
    // tfVerstrichen. Kind 13 gains it without the calendar, when the last switch is on.
    const Fall faelle[] = {
        {0, false, true, 0},
        {1, true, false, tfTermine},
        {2, false, false, tfTermine | tfVerstrichen},
        {3, true, false, tfTermine | tfKommend},
        {11, false, true, tfAufgaben},
        {11, true, true, tfAufgaben | tfVerstrichen},
        {12, true, false, tfAufgaben | tfErledigt},
        {13, false, true, tfAufgaben | tfUnerledigt | tfVerstrichen},
        {13, false, false, tfAufgaben | tfUnerledigt},
    };
    for (const Fall &c : faelle)
        EXPECT_EQ(TerminFlags(c.art, c.kalender, c.av), c.flags) << c.art << ' ' << c.kalender << ' ' << c.av;
    EXPECT_EQ(TerminFilterName(0), QStringLiteral("alle Termine"));
    EXPECT_EQ(TerminFilterName(13), QStringLiteral("unerledigte Aufgaben"));
}

TEST(SpielplanImport, ColumnsByCaptionRowsVonBis)
{
    TImportErgebnis e;
    // The captions stand in an order of their own, with an unassigned column in between, so a
    // reader going by position would put values into the wrong fields.
    e.Spalten = {QStringLiteral("Gast"), QStringLiteral("undefiniert"), QStringLiteral("Datum"), QStringLiteral("Zeit"),
                 QStringLiteral("Mannschaft"), QStringLiteral("Heimspiel")};
    e.Zeilen = {{"A", "x", "01.04.2026", "15:00", "Herren 1", "T"},
                {"B", "x", "", "15:00", "Herren 1", "nein"},
                {"C", "x", "2026-04-15", "9:30", "Damen 1", "ja"}};
    // Rows count from 1 and the end is cut to what exists: 2 to 9 over three rows yields B and C.
    e.Von = 2;
    e.Bis = 9;
    const QList<TSpielZeile> z = SpielplanAusImport(e);
    ASSERT_EQ(z.size(), 2);
    // Row B has an empty date. It stays in the list with an invalid date instead of being dropped.
    EXPECT_FALSE(z[0].Datum.isValid());
    EXPECT_FALSE(z[0].Heimspiel);
    // Row C brings the date in ISO form and an hour of one digit; both have to be understood.
    EXPECT_EQ(z[1].Datum, QDate(2026, 4, 15));
    EXPECT_EQ(z[1].Zeit, QTime(9, 30));
    EXPECT_EQ(z[1].Gast, QStringLiteral("C"));
    EXPECT_TRUE(z[1].Heimspiel);
    EXPECT_FALSE(z[1].Vorrunde);   // no import column
    // A start behind the end gives an empty list; the borders are not swapped.
    e.Von = 3;
    e.Bis = 2;
    EXPECT_TRUE(SpielplanAusImport(e).isEmpty());
}

TEST(KalenderFenster, SheetLabelArrowsAndPickAcrossTheYear)
{
    TKalender k;
    // Has to be set before FormActivate, which takes the month to show and the bold day from it.
    k.GewaehltesDatum = QDate(2026, 12, 10);
    k.FormActivate();
    EXPECT_EQ(k.LMonat->text(), QStringLiteral("Dezember 2026"));
    // 1 December 2026 is a Tuesday: one November day first
    EXPECT_EQ(k.Gitter->item(1, 0)->text(), QStringLiteral("30"));
    EXPECT_EQ(k.Gitter->item(1, 1)->text(), QStringLiteral("1"));
    // Row 1 ends with Sunday the 6th, so row 2 begins with the 7th and its column 3 is the 10th.
    EXPECT_TRUE(k.Gitter->item(2, 3)->font().bold());   // the 10th, picked
    EXPECT_FALSE(k.Gitter->item(2, 2)->font().bold());
    EXPECT_FALSE(k.TagWaehlen(0, 3));                   // the empty first row picks nothing

    QDate geklickt;
    k.TagGeklickt = [&](const QDate &d) { geklickt = d; };
    // Row 1 starts on 30 November, so row 6 starts 35 days later on 4 January, and column 6 is 10
    // January 2027.
    emit k.Gitter->cellClicked(6, 6);   // the last cell: a January day
    EXPECT_EQ(geklickt.year(), 2027);
    EXPECT_EQ(geklickt.month(), 1);
    EXPECT_EQ(k.AngezeigterMonat, 1);
    EXPECT_EQ(k.AngezeigtesJahr, 2027);

    k.MonatAufbauen();
    // From January the step back must also lower the year.
    k.MonatZurueck();
    EXPECT_EQ(k.LMonat->text(), QStringLiteral("Dezember 2026"));
    EXPECT_FALSE(k.Gitter->item(2, 3)->font().bold());   // the picked day lies in January now
    k.MonatVor();
    k.MonatVor();
    EXPECT_EQ(k.LMonat->text(), QStringLiteral("Februar 2027"));
}

} // namespace
