/*
 * Checks the German text forms of numbers, dates and times, both writing and reading. The
 * fixture's tests run once for each locale name, so a dependence on Qt's default locale or on the
 * C library's locale shows as a failure in one of the runs. The integer and year tests need no
 * locale and run once. Refused input shows as a false ok flag or as an invalid date or time.
 */
#include "foundation/germanformat.h"

#include "support/fixed_clock.h"

#include <QLocale>
#include <clocale>
#include <gtest/gtest.h>

using namespace germanformat;

namespace {

// The forms must not depend on the machine locale: every case runs under de_DE and C.
class GermanFormat : public ::testing::TestWithParam<const char *> {
protected:
    void SetUp() override
    {
        // QLocale() copies the current default, which TearDown puts back. The C library's locale
        // is not saved; TearDown sets it to "C", the one a program starts with.
        vorher = QLocale();
        QLocale::setDefault(QLocale(QString::fromLatin1(GetParam())));
        std::setlocale(LC_ALL, GetParam()[0] == 'C' ? "C" : "de_DE.UTF-8");   // may be missing; Qt's default is set
    }
    void TearDown() override
    {
        QLocale::setDefault(vorher);
        std::setlocale(LC_ALL, "C");
    }
    QLocale vorher;
};

} // namespace

TEST_P(GermanFormat, Decimals)
{
    // Halves round away from zero: 2.5 gives "3" and -1.25 gives "-1,3". A result of zero loses
    // its sign, so -0.001 becomes "0,00". With stellen at -1 the text has as many places as the
    // value needs, so 3.0 is "3".
    const struct {
        double wert;
        int stellen;
        const char *text;
    } cases[] = {
        {1.5, 2, "1,50"},       {1234567.891, 2, "1234567,89"}, {2.5, 0, "3"},     {0.125, 2, "0,13"},
        {-0.001, 2, "0,00"},    {-1.25, 1, "-1,3"},             {0.1, -1, "0,1"},  {3.0, -1, "3"},
        {0.5416666666666666, -1, "0,5416666666666666"},        {-0.0, -1, "0"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(formatDecimal(c.wert, c.stellen), c.text) << c.wert;

    // Comma and point both serve as the decimal sign, but there is no thousands separator:
    // "1.234,5" and "1 000" are refused. Blanks around the number are allowed, and a value too
    // large for a double, such as "1e999", is refused and not read as infinity.
    const struct {
        const char *text;
        bool ok;
        double wert;
    } parse[] = {
        {"1,5", true, 1.5},   {"1.5", true, 1.5},       {" -2,25 ", true, -2.25}, {"+3", true, 3.0},
        {",5", true, 0.5},    {"1e3", true, 1000.0},    {"1,5E-1", true, 0.15},   {"7,", true, 7.0},
        {"", false, 0},       {"abc", false, 0},        {"1.234,5", false, 0},    {"1 000", false, 0},
        {"inf", false, 0},    {"nan", false, 0},        {"1e999", false, 0},      {"-", false, 0},
        {"1e", false, 0},
    };
    for (const auto &c : parse) {
        // Starting from the opposite of the expected flag makes the check fail if parseDecimal
        // leaves ok unwritten.
        bool ok = !c.ok;
        const double v = parseDecimal(c.text, &ok);
        EXPECT_EQ(ok, c.ok) << c.text;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.wert) << c.text;
        }
    }
    // Compares exactly and not within a tolerance: without a number of places the text must hold
    // enough digits to give back the same double.
    for (double v : {0.1, 1.0 / 3.0, 12345.678, -0.5416666666666666, 1e-7})
        EXPECT_EQ(parseDecimal(formatDecimal(v)), v) << v;
}

TEST_P(GermanFormat, DatesAndTimes)
{
    // Two-digit years depend on the current year, so the clock is fixed. In 2026 "76" means 1976
    // and "75" means 2075.
    FixedClock uhr(QDateTime(QDate(2026, 12, 19), QTime(10, 0)));
    EXPECT_EQ(formatDate(QDate(2024, 3, 5)), "05.03.2024");
    EXPECT_EQ(formatTime(QTime(8, 5, 3)), "08:05:03");
    EXPECT_EQ(formatTimeShort(QTime(8, 5, 3)), "08:05");
    EXPECT_EQ(formatDateTime(QDateTime(QDate(2024, 3, 5), QTime(23, 59, 1))), "05.03.2024 23:59:01");
    EXPECT_EQ(formatDate(QDate()), "");

    // Day and month may have one digit and the year one, two or four, but the year must be there:
    // "1.1." is refused. Days that do not exist, such as 29.2.2023, are refused and not moved to
    // the next month.
    const struct {
        const char *text;
        QDate datum;   // null: refused
    } daten[] = {
        {"05.03.2024", QDate(2024, 3, 5)}, {"5.3.2024", QDate(2024, 3, 5)}, {" 5.3.24 ", QDate(2024, 3, 5)},
        {"1.1.76", QDate(1976, 1, 1)},     {"1.1.75", QDate(2075, 1, 1)},   {"1.1.99", QDate(1999, 1, 1)},
        {"1.1.0", QDate(2000, 1, 1)},      {"29.2.2024", QDate(2024, 2, 29)},
        {"29.2.2023", QDate()},            {"1.13.2024", QDate()},          {"0.1.2024", QDate()},
        {"1.1.", QDate()},                 {"1.1", QDate()},                {"1.1.12345", QDate()},
        {"a.1.2024", QDate()},             {"", QDate()},                   {"1/1/2024", QDate()},
    };
    for (const auto &c : daten)
        EXPECT_EQ(parseDate(c.text), c.datum) << c.text;

    // Seconds may be left out, but a trailing colon or a fourth part makes the text invalid.
    // "24:00" is no time of day here.
    const struct {
        const char *text;
        QTime zeit;
    } zeiten[] = {
        {"8:05", QTime(8, 5)},   {"08:05:03", QTime(8, 5, 3)}, {" 23:59 ", QTime(23, 59)}, {"0:0:0", QTime(0, 0)},
        {"24:00", QTime()},      {"8:60", QTime()},            {"8", QTime()},             {"8:05:", QTime()},
        {"08:05:03:01", QTime()},
    };
    for (const auto &c : zeiten)
        EXPECT_EQ(parseTime(c.text), c.zeit) << c.text;

    EXPECT_EQ(parseDateTime("05.03.2024 23:59:01"), QDateTime(QDate(2024, 3, 5), QTime(23, 59, 1)));
    EXPECT_EQ(parseDateTime(" 5.3.2024  8:15 "), QDateTime(QDate(2024, 3, 5), QTime(8, 15)));
    // A date alone means midnight of that day, while a time alone is refused.
    EXPECT_EQ(parseDateTime("5.3.2024"), QDateTime(QDate(2024, 3, 5), QTime(0, 0)));
    EXPECT_FALSE(parseDateTime("5.3.2024 25:00").isValid());
    EXPECT_FALSE(parseDateTime("8:15").isValid());
}

INSTANTIATE_TEST_SUITE_P(Locales, GermanFormat, ::testing::Values("de_DE", "C"));

TEST(GermanFormatInteger, Forms)
{
    // Hexadecimal input may use all 32 bits and is read as a signed number: "$FFFFFFFF" gives -1
    // and "$FF00000F" gives 4278190095 - 4294967296 = -16777201. Decimal input must fit an int, so
    // "2147483648" is refused. Refused texts also return 0, so only ok tells them from a real
    // zero.
    const struct {
        const char *text;
        bool ok;
        int wert;
    } cases[] = {
        {"28", true, 28},           {"$1C", true, 28},           {"0x1C", true, 28},       {" 0X1c ", true, 28},
        {"-28", true, -28},         {"+28", true, 28},           {"-$1C", true, -28},      {"$FF00000F", true, -16777201},
        {"$FFFFFFFF", true, -1},    {"2147483647", true, 2147483647}, {"-2147483648", true, -2147483647 - 1},
        {"000000000028", true, 28}, {"2147483648", false, 0},    {"$100000000", false, 0}, {"1C", false, 0},
        {"$", false, 0},            {"0x", false, 0},            {"", false, 0},           {"1 2", false, 0},
        {"1,0", false, 0},
    };
    for (const auto &c : cases) {
        bool ok = !c.ok;
        EXPECT_EQ(parseInteger(c.text, &ok), c.wert) << c.text;
        EXPECT_EQ(ok, c.ok) << c.text;
    }
}

TEST(GermanFormatInteger, TwoDigitYearWindow)
{
    // The window runs from 50 years before the current year to 49 years after it. For 2000 that is
    // 1950 to 2049, so 49 gives 2049 and 50 gives 1950.
    const struct {
        int jahr, aktuell, erwartet;
    } cases[] = {{75, 2026, 2075}, {76, 2026, 1976}, {0, 2026, 2000}, {49, 2000, 2049}, {50, 2000, 1950}, {99, 2049, 1999}};
    for (const auto &c : cases)
        EXPECT_EQ(expandTwoDigitYear(c.jahr, c.aktuell), c.erwartet) << c.jahr << " in " << c.aktuell;
}
