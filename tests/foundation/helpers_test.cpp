/*
 * Checks a broad set of small helpers: conversions between flags, numbers and texts, fixed-width
 * fields, splitting, filter and dial strings, password scrambling, waiting and starting a program.
 * Many helpers come in two forms, one that writes to the caller's char buffer and one that returns
 * a value, and the tests often run both on the same table. Puffer supplies the buffers and shows
 * by its guard bytes whether a helper wrote too far. Text for the buffer forms is first encoded as
 * Windows-1252, where an umlaut is a single byte.
 */
#include "foundation/helpers.h"

#include "foundation/cp1252.h"
#include "foundation/records.h"
#include "foundation/state.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <gtest/gtest.h>

namespace {

// A buffer filled with a guard byte, so that a write past the allowed end shows.
struct Puffer {
    static constexpr char Waechter = '#';
    std::array<char, 64> b;
    Puffer() { b.fill(Waechter); }
    char *data() { return b.data(); }
    // Copies by count and does not stop at a zero byte, so a comparison can include the
    // terminator.
    QByteArray erste(int n) const { return QByteArray(b.data(), n); }
    // Everything from position n on is still untouched.
    bool unberuehrtAb(int n) const
    {
        return std::all_of(b.begin() + n, b.end(), [](char c) { return c == Waechter; });
    }
};

// Gives the form that the buffer helpers read: "Müller" becomes six bytes, with ü as 0xFC. In
// UTF-8 it would be seven, and the expected widths would no longer fit.
QByteArray bytes(const char16_t *text)
{
    return cp1252::encode(QString::fromUtf16(text));
}

} // namespace

TEST(Helpers, FlagsToTexts)
{
    EXPECT_EQ(BoolNachText(true), "True");
    EXPECT_EQ(BoolNachText(false), "False");
    EXPECT_EQ(BoolNachJaNein(true), "Ja");
    EXPECT_EQ(BoolNachJaNein(false), "Nein");
    EXPECT_EQ(BoolNachTF(true), "T");
    EXPECT_EQ(BoolNachTF(false), "F");
    EXPECT_EQ(BoolNachEinsNull(true), "1");
    EXPECT_EQ(BoolNachEinsNull(false), "0");
    EXPECT_EQ(BoolNachKreuz(true), "X");
    EXPECT_EQ(BoolNachKreuz(false), " ");
    EXPECT_EQ(BoolNachEinsZwei(true), 1);
    EXPECT_EQ(BoolNachEinsZwei(false), 2);
    EXPECT_EQ(ZahlNachJaNein(1), "Ja");
    EXPECT_EQ(ZahlNachJaNein(0), "Nein");
    // Negative numbers count differently in the two helpers: -3 is "Nein" here, while ZahlNachBool
    // takes -1 as true.
    EXPECT_EQ(ZahlNachJaNein(-3), "Nein");
    EXPECT_TRUE(ZahlNachBool(-1));
    EXPECT_FALSE(ZahlNachBool(0));
    EXPECT_TRUE(ByteNachBool(255));
    EXPECT_FALSE(ByteNachBool(0));
    // An empty text becomes a single blank; other text stays as it is.
    EXPECT_EQ(LeertextErsetzen(""), " ");
    EXPECT_EQ(LeertextErsetzen("a"), "a");
}

TEST(Helpers, TextNachBoolAcceptsOnlyTwoSpellings)
{
    // The comparison is exact, without trimming or ignoring case. Even "1" is false here, whereas
    // VariantNachBool below takes the text "-1" as true.
    const struct {
        const char *text;
        bool wert;
    } cases[] = {{"True", true}, {"true", true}, {"TRUE", false}, {" True", false},
                 {"1", false},   {"", false},    {"False", false}};
    for (const auto &c : cases)
        EXPECT_EQ(TextNachBool(c.text), c.wert) << c.text;
}

TEST(Helpers, VariantNachBool)
{
    // A QVariant that has a type but no value. It is null without being invalid, and the helpers
    // must treat it like QVariant().
    const QVariant datenbankNull(QMetaType::fromType<int>());
    ASSERT_TRUE(datenbankNull.isNull());
    // vorgabe counts only for null values. In each row with a value it is the opposite of
    // erwartet, so a wrong fall back to the default would show. An empty text is a value and gives
    // false, even with vorgabe true.
    const struct {
        QVariant wert;
        bool vorgabe;
        bool erwartet;
    } cases[] = {
        {QVariant(), true, true},          {QVariant(), false, false},        {datenbankNull, true, true},
        {QVariant(true), false, true},     {QVariant(false), true, false},    {QVariant(1), false, true},
        {QVariant(0), true, false},        {QVariant("True"), false, true},   {QVariant("true"), false, true},
        {QVariant("False"), true, false},  {QVariant("abc"), true, false},    {QVariant("0"), true, false},
        {QVariant("-1"), false, true},     {QVariant(""), true, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(VariantNachBool(c.wert, c.vorgabe), c.erwartet) << c.wert.toString().toStdString();
}

TEST(Helpers, VariantNachZahl)
{
    // Both kinds of null, the invalid QVariant and the typed one without a value, count as 0.
    EXPECT_EQ(VariantNachZahl(QVariant()), 0);
    EXPECT_EQ(VariantNachZahl(QVariant(QMetaType::fromType<int>())), 0);
    EXPECT_EQ(VariantNachZahl(QVariant(42)), 42);
    EXPECT_EQ(VariantNachZahl(QVariant("17")), 17);
    EXPECT_EQ(VariantNachZahlText(QVariant()), "0");
    EXPECT_EQ(VariantNachZahlText(QVariant(-8)), "-8");
}

TEST(Helpers, VariantTextNachZahlThrowsForNoNumber)
{
    // Null gives 0 without an exception, but the empty text further down throws. Callers have to
    // tell the two apart.
    EXPECT_EQ(VariantTextNachZahl(QVariant()), 0);
    EXPECT_EQ(VariantTextNachZahl(QVariant("12")), 12);
    EXPECT_EQ(VariantTextNachZahl(QVariant(" 7 ")), 7);
    EXPECT_EQ(VariantTextNachZahl(QVariant("$1F")), 31);
    EXPECT_EQ(VariantTextNachZahl(QVariant(-4)), -4);

    // A plain try block is used because the exception itself is examined: meldung() holds the text
    // as a QString and what() the same text as UTF-8. FAIL() is reached only if nothing was
    // thrown.
    try {
        VariantTextNachZahl(QVariant("abc"));
        FAIL() << "no exception";
    } catch (const KonvertierungsFehler &f) {
        EXPECT_EQ(f.meldung(), QString::fromUtf8("'abc' ist kein gültiger Integerwert"));
        EXPECT_STREQ(f.what(), "'abc' ist kein gültiger Integerwert");
    }
    // "99999999999" consists of digits only but does not fit an int, so it throws as well and does
    // not wrap.
    for (const char *text : {"", "2,5", "12a", "99999999999"})
        EXPECT_THROW(VariantTextNachZahl(QVariant(text)), KonvertierungsFehler) << text;
    // A double with a fraction throws too and is not rounded. Catching it as std::runtime_error
    // shows that callers need not know KonvertierungsFehler.
    EXPECT_THROW(VariantTextNachZahl(QVariant(2.5)), std::runtime_error);
}

TEST(Helpers, DigitTextsToNumbersWrapAt16Bits)
{
    // ZiffernNachZahl multiplies by 10 and adds the character code less 48, for other characters
    // too, and keeps the low 16 bits: "70000" gives 70000 - 65536 = 4464, "1a" gives 10 + 49 = 59,
    // and " 5" gives -160 + 5 = -155, which wraps to 65381. NurZiffernNachZahl skips whatever is
    // not a digit, so "a-1-2-3" gives 123.
    const struct {
        const char *text;
        quint16 alle;
        quint16 nurZiffern;
    } cases[] = {
        {"", 0, 0},
        {"123", 123, 123},
        {"65535", 65535, 65535},
        {"65536", 0, 0},
        {"70000", 4464, 4464},
        {"1a", 59, 1},          // 'a' counts 97 - 48
        {"A", 17, 0},
        {" 5", 65381, 5},       // the blank counts -16
        {"a-1-2-3", 13925, 123},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ZiffernNachZahl(c.text), c.alle) << c.text;
        EXPECT_EQ(NurZiffernNachZahl(c.text), c.nurZiffern) << c.text;
        EXPECT_EQ(ZiffernNachZahl(QByteArray(c.text)), c.alle) << c.text;
        EXPECT_EQ(NurZiffernNachZahl(QString::fromLatin1(c.text)), c.nurZiffern) << c.text;
    }
}

TEST(Helpers, ZahlNachZiffern)
{
    // Zero gives an empty text and not "0", because no leading zero is written.
    const struct {
        quint16 zahl;
        const char *text;
    } cases[] = {{0, ""}, {7, "7"}, {100, "100"}, {65535, "65535"}};
    for (const auto &c : cases) {
        Puffer p;
        EXPECT_EQ(ZahlNachZiffern(p.data(), c.zahl), int(std::strlen(c.text)));
        EXPECT_STREQ(p.data(), c.text);
        // The one extra byte is the terminator; from there on the buffer must be untouched.
        EXPECT_TRUE(p.unberuehrtAb(int(std::strlen(c.text)) + 1));
        EXPECT_EQ(ZahlNachZiffern(c.zahl), c.text);
    }
}

TEST(Helpers, TwoAndThreeDigitTexts)
{
    // A number outside the range gives an empty text. The ranges start differently: 0 is "00" with
    // two digits but empty with three, where the smallest number is 1.
    const struct {
        int zahl;
        const char *zwei;
        const char *drei;
    } cases[] = {
        {-1, "", ""},   {0, "00", ""},      {5, "05", "005"},  {42, "42", "042"},
        {99, "99", "099"}, {100, "", "100"}, {999, "", "999"}, {1000, "", ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ZahlZweistellig(c.zahl), c.zwei) << c.zahl;
        EXPECT_EQ(ZahlDreistellig(c.zahl), c.drei) << c.zahl;
    }
}

TEST(Helpers, NumbersInFixedWidth)
{
    using Buffer = int (*)(char *, int, int);
    // The names are overloaded. Assigning them to this pointer type picks the forms that write to
    // a buffer, and the table can then hold all three.
    const Buffer rechts = &ZahlRechtsbuendig;
    const Buffer nullen = &ZahlMitNullenPuffer;
    const Buffer links = &ZahlLinksbuendig;
    // A number too long for the field loses its leading digits, so 12345 in width 3 is "345". A
    // negative number is written as 0. ergebnis is the length without the terminator, which for
    // left-aligned numbers can be less than the width: 42 in width 5 returns 2.
    const struct {
        Buffer f;
        int zahl;
        int breite;
        const char *text;
        int ergebnis;
    } cases[] = {
        {rechts, 12345, 3, "345", 3}, {rechts, 0, 3, "  0", 3},   {rechts, 42, 5, "   42", 5},
        {rechts, 7, 1, "7", 1},       {rechts, -7, 3, "  0", 3},  {rechts, 5, 0, "", 0},
        {nullen, 42, 5, "00042", 5},  {nullen, 0, 3, "000", 3},   {nullen, 12345, 3, "345", 3},
        {links, 12345, 3, "345", 3},  {links, 42, 5, "42", 2},    {links, 0, 3, "0", 1},
        {links, 5, 0, "", 0},
    };
    for (const auto &c : cases) {
        Puffer p;
        EXPECT_EQ(c.f(p.data(), c.zahl, c.breite), c.ergebnis) << c.text;
        EXPECT_STREQ(p.data(), c.text);
        EXPECT_TRUE(p.unberuehrtAb(int(std::strlen(c.text)) + 1)) << c.text;
    }
    EXPECT_EQ(ZahlRechtsbuendig(12345, 3), "345");
    EXPECT_EQ(ZahlRechtsbuendig(0, 3), "  0");
    EXPECT_EQ(ZahlMitNullenPuffer(9, 4), "0009");
    EXPECT_EQ(ZahlLinksbuendig(42, 5), "42");
}

TEST(Helpers, ZahlMitNullenPutsZeroInFrontOfTheSign)
{
    // The zeros go in front of the finished text, sign included, so -5 in width 3 becomes "0-5".
    // The width is a minimum: 1234 in width 2 stays whole, while ZahlMitNullenPuffer would cut it.
    const struct {
        int zahl;
        int breite;
        const char *text;
    } cases[] = {{-5, 3, "0-5"}, {5, 3, "005"}, {1234, 2, "1234"}, {0, 0, "0"}, {-12, 2, "-12"}, {7, 1, "7"}};
    for (const auto &c : cases)
        EXPECT_EQ(ZahlMitNullen(c.zahl, c.breite), c.text) << c.text;
}

TEST(Helpers, TextAuffuellenAndUmlauteErsetzen)
{
    // breite counts characters of the result, not of the source. A replaced umlaut takes two of
    // them and can be cut in the middle: "Müller" in width 2 is "Mu", and in width 8 it is
    // "Mueller" plus one blank.
    const struct {
        bool umlaute;
        const char16_t *text;
        int breite;
        const char *ergebnis;
    } cases[] = {
        {false, u"abc", 5, "abc  "},
        {false, u"abcdef", 3, "abc"},
        {false, u"", 2, "  "},
        {false, u"Müller", 6, "M\xFCller"},
        {true, u"Müller", 8, "Mueller "},
        {true, u"Müller", 2, "Mu"},
        {true, u"aä", 2, "aa"},            // only the first letter fits
        {true, u"Ä", 1, "A"},
        {true, u"ßx", 3, "ssx"},
        {true, u"ÄÖÜäöüß", 14, "AEOEUEaeoeuess"},
        {true, u"ÄÖÜäöüß", 13, "AEOEUEaeoeues"},
        {true, u"", 0, ""},
    };
    for (const auto &c : cases) {
        const QByteArray quelle = bytes(c.text);
        Puffer p;
        const int n = c.umlaute ? UmlauteErsetzen(p.data(), quelle.constData(), c.breite)
                                : TextAuffuellen(p.data(), quelle.constData(), c.breite);
        EXPECT_EQ(n, c.breite);
        // Takes one byte more than the width on both sides. In the literal that byte is its
        // closing zero, so the comparison also proves that the helper wrote a terminator.
        EXPECT_EQ(p.erste(c.breite + 1), QByteArray(c.ergebnis, c.breite + 1)) << c.ergebnis;
        EXPECT_TRUE(p.unberuehrtAb(c.breite + 1)) << c.ergebnis;
        const QString t = QString::fromUtf16(c.text);
        EXPECT_EQ(c.umlaute ? UmlauteErsetzen(t, c.breite) : TextAuffuellen(t, c.breite), c.ergebnis);
    }
}

TEST(Helpers, UnterminatedAndPlainCopies)
{
    // TextKopieren ends its copy with a zero byte, so the guard bytes begin at 4 for three
    // characters.
    Puffer p;
    EXPECT_EQ(TextKopieren(p.data(), "abc"), 3);
    EXPECT_STREQ(p.data(), "abc");
    EXPECT_TRUE(p.unberuehrtAb(4));

    // Text that is too long keeps its end, not its start: "abcdef" in width 3 is "def". Exactly
    // breite bytes are written, so the result must not be used as a C string.
    const struct {
        const char *text;
        int breite;
        const char *ergebnis;
    } cases[] = {{"abc", 5, "  abc"}, {"abcdef", 3, "def"}, {"abc", 3, "abc"}, {"", 2, "  "}};
    for (const auto &c : cases) {
        Puffer q;
        EXPECT_EQ(TextRechtsbuendig(q.data(), c.text, c.breite), c.breite);
        EXPECT_EQ(q.erste(c.breite), c.ergebnis);
        EXPECT_TRUE(q.unberuehrtAb(c.breite)) << "no terminator: " << c.ergebnis;
        EXPECT_EQ(TextRechtsbuendig(QString::fromLatin1(c.text), c.breite), c.ergebnis);
    }
}

TEST(Helpers, FuehrendeNullenEntfernen)
{
    // Blanks are removed everywhere, zeros only before the first other character. That is why "10
    // 0" becomes "100" and "0 0 7" becomes "7".
    const struct {
        const char *text;
        const char *ergebnis;
    } cases[] = {{"  0012 3", "123"}, {"000", ""}, {"0 0 7", "7"}, {"10 0", "100"}, {"", ""}, {"a 0", "a0"}};
    for (const auto &c : cases) {
        Puffer p;
        EXPECT_EQ(FuehrendeNullenEntfernen(p.data(), c.text), int(std::strlen(c.ergebnis)));
        EXPECT_STREQ(p.data(), c.ergebnis);
        EXPECT_EQ(FuehrendeNullenEntfernen(QByteArray(c.text)), c.ergebnis);
    }
}

TEST(Helpers, WoerterAufteilen)
{
    // Several blanks in a row separate only once. Each word is cut or filled to the width after
    // its umlauts are replaced: "Müller" becomes "Mueller" and then "Muelle".
    EXPECT_EQ(WoerterAufteilen(QString::fromUtf8("  Hans  Müller   Kegelverein "), 6),
              (QList<QByteArray>{"Hans  ", "Muelle", "Kegelv"}));
    EXPECT_EQ(WoerterAufteilen(QString::fromUtf8("Öl"), 1), (QList<QByteArray>{"O"}));
    EXPECT_TRUE(WoerterAufteilen("   ", 4).isEmpty());

    QStringList zwanzig;
    for (int i = 1; i <= 20; ++i)
        zwanzig << QString::number(i);
    const QList<QByteArray> sechzehn = WoerterAufteilen(zwanzig.join(' '), 2);
    // Twenty words go in and the list stops at MaxWoerter; the last entry shows that the first
    // words are kept.
    ASSERT_EQ(sechzehn.size(), MaxWoerter);
    EXPECT_EQ(sechzehn.last(), "16");

    // fewer buffers than words: only those are written, each within breite + 1 bytes
    Puffer a, b, c;
    // Only a and b are handed over, although the text has three words. c serves as a check that no
    // third word is written.
    char *const puffer[] = {a.data(), b.data()};
    EXPECT_EQ(WoerterAufteilen("eins zwei drei", puffer, 2, 3), 2);
    // The length 4 takes in the closing zero of the literal, so the terminator after the three
    // characters is compared too.
    EXPECT_EQ(a.erste(4), QByteArray("ein", 4));
    EXPECT_EQ(b.erste(4), QByteArray("zwe", 4));
    EXPECT_TRUE(a.unberuehrtAb(4));
    EXPECT_TRUE(b.unberuehrtAb(4));
    EXPECT_TRUE(c.unberuehrtAb(0));
}

TEST(Helpers, PfadteilLesen)
{
    // Slash and backslash both separate. The literal holds two backslashes in a row, and between
    // them lies an empty part, so a return value of 0 does not by itself mean the end of the path.
    const char *pfad = "a/bc\\\\d";
    const char *lesen = pfad;
    char teil[16];
    const char *erwartet[] = {"a", "bc", "", "d"};
    for (const char *e : erwartet) {
        EXPECT_EQ(PfadteilLesen(lesen, teil), int(std::strlen(e)));
        EXPECT_STREQ(teil, e);
    }
    EXPECT_EQ(lesen, pfad + std::strlen(pfad));
    EXPECT_EQ(PfadteilLesen(lesen, teil), 0);   // at the end it stays there
    EXPECT_EQ(lesen, pfad + std::strlen(pfad));

    const QString q = "Daten/Werbung.dat";
    // The QString form keeps its place as an index and leaves it behind the separator: "Daten" has
    // five characters, so pos is 6 afterwards.
    int pos = 0;
    EXPECT_EQ(PfadteilLesen(q, pos), "Daten");
    EXPECT_EQ(pos, 6);
    EXPECT_EQ(PfadteilLesen(q, pos), "Werbung.dat");
    EXPECT_EQ(pos, q.size());
    EXPECT_EQ(PfadteilLesen(q, pos), "");
}

TEST(Helpers, PrinterUmlautCodes)
{
    TDruckerDef d;
    const quint8 codes[] = {0x8E, 0x99, 0x9A, 0x84, 0x94, 0x81, 0xE1};
    // Umlautcodes is filled from index 1 while codes starts at 0. The order is the same as in the
    // text ÄÖÜäöüß below, and the codes depend on it.
    for (int i = 1; i <= 7; ++i)
        d.Umlautcodes[i] = codes[i - 1];
    const QByteArray alle = bytes(u"ÄÖÜäöüß");
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(static_cast<quint8>(UmlautCode(d, alle[i])), codes[i]) << i;
    // A character without an entry of its own passes unchanged, even one from the upper half such
    // as é.
    EXPECT_EQ(UmlautCode(d, 'x'), 'x');
    EXPECT_EQ(UmlautCode(d, char(0xE9)), char(0xE9));   // é

    Puffer p;
    const QByteArray groesse = bytes(u"Größe");
    EXPECT_EQ(UmlautCodesAuffuellen(d, p.data(), groesse.constData(), 7), 7);
    // The literal is split because a hex escape takes every hex digit that follows: "\xE1e" would
    // be read as one escape. The two blanks fill the five bytes of "Größe" up to seven, and no
    // terminator follows.
    EXPECT_EQ(p.erste(7), "Gr\x94\xE1" "e  ");
    EXPECT_TRUE(p.unberuehrtAb(7));
    EXPECT_EQ(UmlautCodesAuffuellen(d, p.data(), groesse.constData(), 3), 3);
    EXPECT_EQ(p.erste(3), "Gr\x94");

    Puffer q;
    // Unlike the filling form, the copying form ends with a zero byte, so the guard bytes start at
    // 6 after five characters.
    EXPECT_EQ(UmlautCodesKopieren(d, q.data(), groesse.constData()), 5);
    EXPECT_STREQ(q.data(), "Gr\x94\xE1" "e");
    EXPECT_TRUE(q.unberuehrtAb(6));
    EXPECT_EQ(UmlautCodesKopieren(d, QString::fromUtf8("Größe")), "Gr\x94\xE1" "e");
    EXPECT_EQ(UmlautCodesAuffuellen(d, QString::fromUtf8("ä"), 3), "\x84  ");
}

TEST(Helpers, TextErsetzenReplacesTheFirstOccurrence)
{
    // Only the first "b" is replaced. An empty search text leaves the text alone and does not
    // match at the start.
    EXPECT_EQ(TextErsetzen("abcabc", "b", "XY"), "aXYcabc");
    EXPECT_EQ(TextErsetzen("", "a", "b"), "");
    EXPECT_EQ(TextErsetzen("abc", "", "X"), "abc");
    EXPECT_EQ(TextErsetzen("abc", "z", "X"), "abc");
    EXPECT_EQ(TextErsetzen("<Datum>", "<Datum>", ""), "");
}

TEST(Helpers, TextTeilen)
{
    // A separator at the end closes the last part and does not open another: "a;b;" has two parts
    // and ";" has one empty part. Only a second separator adds an empty part, as in "a;b;;". An
    // empty text has no parts at all.
    const struct {
        const char *text;
        QChar trenner;
        QStringList teile;
    } cases[] = {
        {"a;b;", ';', {"a", "b"}},    {"a,,b", ',', {"a", "", "b"}}, {"", ';', {}},
        {"a", ';', {"a"}},            {";", ';', {""}},             {";;", ';', {"", ""}},
        {"a;b;;", ';', {"a", "b", ""}}, {"a b", ';', {"a b"}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(TextTeilen(c.text, c.trenner), c.teile) << c.text;
        // Array1 counts from 1 and QStringList from 0, hence the shift by one in the comparison
        // below.
        Array1<QString, 8> feld;
        feld.fill("alt");
        EXPECT_EQ(TextTeilen(c.text, c.trenner, feld), c.teile.size()) << c.text;
        for (int i = 1; i <= c.teile.size(); ++i)
            EXPECT_EQ(feld[i], c.teile[i - 1]);
    }

    // more parts than room: the first ones, nothing past the end
    QString drei[3] = {"x", "x", "x"};
    EXPECT_EQ(TextTeilen("a;b;c;d", ';', drei, 2), 2);
    EXPECT_EQ(drei[0], "a");
    EXPECT_EQ(drei[1], "b");
    EXPECT_EQ(drei[2], "x");
}

TEST(Helpers, ZahlenTeilen)
{
    // The 99 marks fields that were not written. A part that is no number gives 0 and keeps its
    // place, so -3 still lands in the third field.
    Array1<int, 5> z;
    z.fill(99);
    EXPECT_EQ(ZahlenTeilen("1,x,-3", ',', z), 3);
    EXPECT_EQ(z[1], 1);
    EXPECT_EQ(z[2], 0);
    EXPECT_EQ(z[3], -3);
    EXPECT_EQ(z[4], 99);

    z.fill(99);
    // The return value leaves out the empty part after the last comma, although its field is set
    // to 0. A caller must not take fields beyond the returned count to be unchanged.
    EXPECT_EQ(ZahlenTeilen("4,5,", ',', z), 2);
    EXPECT_EQ(z[3], 0);   // the empty last part is written
    EXPECT_EQ(z[4], 99);

    z.fill(99);
    // The same holds for an empty text: the count is 0, yet the first field is overwritten.
    EXPECT_EQ(ZahlenTeilen("", ',', z), 0);
    EXPECT_EQ(z[1], 0);

    int zwei[3] = {9, 9, 9};
    EXPECT_EQ(ZahlenTeilen("1;2;3;4", ';', zwei, 2), 2);
    EXPECT_EQ(zwei[1], 2);
    EXPECT_EQ(zwei[2], 9);
    // The list form leaves the empty last part out. Blanks around a number are ignored and "$10"
    // is read as hexadecimal 16.
    EXPECT_EQ(ZahlenTeilen(" 7 ,$10,", ','), (QList<int>{7, 16}));
}

TEST(Helpers, DateinameOhneEndung)
{
    // Only the last point counts, so "x.tar.gz" keeps "x.tar", and a point in a directory name is
    // ignored. A name that starts with its only point gives an empty result.
    const struct {
        const char *datei;
        const char *name;
    } cases[] = {{"C:\\Daten\\Spiel.wkf", "Spiel"}, {"/a/b.c/d", "d"}, {"x.tar.gz", "x.tar"},
                 {"ohne", "ohne"},                 {".versteckt", ""}, {"", ""}};
    for (const auto &c : cases)
        EXPECT_EQ(DateinameOhneEndung(c.datei), c.name) << c.datei;
}

TEST(Helpers, GridAnzeigeTextRoundTrip)
{
    TGridAnzeigeDef g;
    g.KopfSchrift.Name = "Arial";
    // Hides every third column and gives each its own width, so that swapped columns would show in
    // the text.
    for (int i = 1; i <= 21; ++i) {
        g.Sichtbar[i] = i % 3 != 0;
        g.Breite[i] = i * 10;
    }
    g.Breite[1] = 0;   // visible but no width: comes back hidden
    const QString text = GridAnzeigeNachText(g);
    // The sign carries the visibility: hidden column 3 with width 30 is written as -30. A width of
    // 0 has no sign to carry it, which is why column 1 comes back hidden.
    EXPECT_TRUE(text.startsWith("0,20,-30,40,50,-60,"));
    EXPECT_TRUE(text.endsWith(",200,-210"));
    // 21 columns need 20 commas; a separator at the end would make it 21.
    EXPECT_EQ(text.count(','), 20);

    TGridAnzeigeDef r;
    // The font name differs from the one in g, so a reader that touched the fonts would be
    // noticed.
    r.KopfSchrift.Name = "Courier";
    TextNachGridAnzeige(text, r);
    EXPECT_EQ(r.KopfSchrift.Name, "Courier");   // fonts unchanged
    EXPECT_EQ(r.Sichtbar[1], 0);
    EXPECT_EQ(r.Breite[1], 0);
    for (int i = 2; i <= 21; ++i) {
        EXPECT_EQ(r.Sichtbar[i], g.Sichtbar[i]) << i;
        EXPECT_EQ(r.Breite[i], g.Breite[i]) << i;
    }
}

TEST(Helpers, TextNachGridAnzeigeWithTooFewOrTooManyNumbers)
{
    TGridAnzeigeDef g;
    // All columns start visible and 77 wide, so the ones missing from the text must be reset to be
    // seen as hidden with width 0.
    g.Sichtbar.fill(1);
    g.Breite.fill(77);
    // The third part is no number and counts as 0, which hides column 3 just like the missing
    // columns after it.
    TextNachGridAnzeige("30,-40,x", g);
    EXPECT_EQ(g.Sichtbar[1], 1);
    EXPECT_EQ(g.Breite[1], 30);
    EXPECT_EQ(g.Sichtbar[2], 0);
    EXPECT_EQ(g.Breite[2], 40);
    for (int i = 3; i <= 21; ++i) {
        EXPECT_EQ(g.Sichtbar[i], 0) << i;
        EXPECT_EQ(g.Breite[i], 0) << i;
    }

    QStringList viele;
    // Four numbers more than there are columns: the surplus must be dropped and column 21 must
    // still get its own number.
    for (int i = 1; i <= 25; ++i)
        viele << QString::number(i);
    TextNachGridAnzeige(viele.join(','), g);
    EXPECT_EQ(g.Breite[21], 21);
    EXPECT_EQ(GridAnzeigeNachText(g).count(','), 20);
}

TEST(Helpers, FontStyleTexts)
{
    // Bold is bit 1 and italic bit 2, so together they give 3. Reading takes them in either order
    // but minds the case, so "bold" gives 0; writing puts Bold first.
    const struct {
        const char *text;
        quint8 stil;
    } lesen[] = {{"Bold", 1}, {"Italic", 2}, {"BoldItalic", 3}, {"ItalicBold", 3}, {"", 0}, {"bold", 0}};
    for (const auto &c : lesen)
        EXPECT_EQ(TextNachSchriftstil(c.text), c.stil) << c.text;
    EXPECT_EQ(SchriftstilNachText(0), "");
    EXPECT_EQ(SchriftstilNachText(1), "Bold");
    EXPECT_EQ(SchriftstilNachText(2), "Italic");
    EXPECT_EQ(SchriftstilNachText(3), "BoldItalic");
}

TEST(Helpers, WeekdaysAndMonths)
{
    const char *namen[] = {"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"};
    // 1 January 2024 was a Monday, so the seven days from it run through namen in order and the
    // numbers from 1 to 7.
    const QDate montag(2024, 1, 1);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(WochentagName(montag.addDays(i)), namen[i]);
        EXPECT_EQ(WochentagNummer(montag.addDays(i)), i + 1);
    }
    // An invalid date gives an empty name and the number 0, which no real weekday has.
    EXPECT_EQ(WochentagName(QDate()), "");
    EXPECT_EQ(WochentagNummer(QDate()), 0);
    EXPECT_EQ(MonatName(1), "Januar");
    EXPECT_EQ(MonatName(3), QString::fromUtf8("März"));
    EXPECT_EQ(MonatName(12), "Dezember");
    // Months outside 1 to 12 give an empty text, so the number need not be checked before the
    // call.
    EXPECT_EQ(MonatName(0), "");
    EXPECT_EQ(MonatName(13), "");
}

TEST(Helpers, WaitsHandleEventsMeanwhile)
{
    // The lambdas give both helpers one signature, since WartenAktiv takes its time as a quint16.
    const std::function<void(int)> warten[] = {[](int ms) { WartenAktiv(quint16(ms)); },
                                                [](int ms) { WartenPassiv(ms); }};
    for (const auto &w : warten) {
        bool gelaufen = false;
        // The timer can fire only if events are handled during the wait, because nothing else runs
        // the event loop here. 5 ms lies well within the 40 ms of the wait.
        QTimer::singleShot(5, [&] { gelaufen = true; });
        QElapsedTimer uhr;
        uhr.start();
        w(40);
        EXPECT_GE(uhr.elapsed(), 40);
        // The upper limit is wide on purpose, so a busy machine does not fail the test; it only
        // catches a wait that hangs.
        EXPECT_LT(uhr.elapsed(), 2000);
        EXPECT_TRUE(gelaufen);
    }
}

// Runs in a fresh process of its own: the end of the application stays there.
TEST(HelpersDeathTest, WartenPassivReturnsEarlyWhenTheApplicationQuits)
{
    // In this style the child runs the test program anew up to this test, so it does not inherit
    // the threads and event loop state of the parent in a half-copied form.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            qint64 gewartet = -1;
            QTimer::singleShot(0, [&] {
                QElapsedTimer uhr;
                uhr.start();
                // Starts inside the running event loop and would last 5000 ms; the quit after 50
                // ms has to end it. The exit condition therefore asks for 40 to 1500 ms, with some
                // room below for a timer that fires a little early.
                WartenPassiv(5000);
                // If this is not reached before exec() returns, gewartet keeps its -1 and the
                // lower limit fails the test.
                gewartet = uhr.elapsed();
            });
            QTimer::singleShot(50, [] { QCoreApplication::quit(); });
            QCoreApplication::exec();
            // once the end has been announced there is no waiting at all
            QElapsedTimer uhr;
            uhr.start();
            WartenPassiv(2000);
            const qint64 danach = uhr.elapsed();
            std::fprintf(stderr, "gewartet %lld, danach %lld\n", static_cast<long long>(gewartet),
                         static_cast<long long>(danach));
            std::_Exit(gewartet >= 40 && gewartet < 1500 && danach < 500 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(Helpers, FilterBedingungAnhaengen)
{
    // Codes 0 to 5 choose the comparison. Code 6 leaves an existing filter alone and builds a
    // condition only when there is none, with = for True or False and LIKE for the text "ja*";
    // code 7 changes nothing. Quotes in a value are doubled, * becomes % and ? becomes _, while
    // True and False stay without quotes. Only the exact "ODER" joins with or; "oder" gives and.
    const struct {
        const char *filter;
        int code;
        const char *verknuepfung;
        const char *wert;
        const char *ergebnis;
    } cases[] = {
        {"", 0, "", "Meier", "(NAME = 'Meier')"},
        {"", 1, "", "a", "(NAME != 'a')"},
        {"", 2, "", "a", "(NAME < 'a')"},
        {"", 3, "", "a", "(NAME <= 'a')"},
        {"", 4, "", "a", "(NAME > 'a')"},
        {"", 5, "", "a", "(NAME >= 'a')"},
        {"", 0, "", "M*er?", "(NAME = 'M%er_')"},
        {"", 0, "", "O'Neil", "(NAME = 'O''Neil')"},
        {"", 0, "", "True", "(NAME = True)"},
        {"", 1, "", "False", "(NAME != False)"},
        {"(A = 'x')", 0, "UND", "b", "(A = 'x') and (NAME = 'b')"},
        {"(A = 'x')", 0, "ODER", "b", "(A = 'x') or (NAME = 'b')"},
        {"(A = 'x')", 0, "oder", "b", "(A = 'x') and (NAME = 'b')"},
        {"(A = 'x')", 6, "ODER", "False", "(A = 'x')"},
        {"(A = 'x')", 6, "", "", "(A = 'x')"},
        {"", 6, "", "True", "(NAME = True)"},
        {"", 6, "", "ja*", "(NAME LIKE 'ja%')"},
        {"(A = 'x')", 7, "", "b", "(A = 'x')"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FilterBedingungAnhaengen(c.filter, "NAME", c.code, c.verknuepfung, c.wert), c.ergebnis)
            << c.ergebnis;
}

TEST(Helpers, Waehlnummer)
{
    // With the own country code the prefix gives way to a 0: "+49-89-123" becomes "089123" once
    // the hyphens are gone. amt goes in front of that and cbc in front of both, giving
    // "010130089123". A number from another country keeps its code and loses only the hyphens.
    const struct {
        const char *nummer;
        const char *land;
        const char *amt;
        const char *cbc;
        const char *ergebnis;
    } cases[] = {
        {"+49-89-123", "49", "0", "", "0089123"},
        {"0049-89-123", "49", "0", "", "0089123"},
        {"+49-89-123", "49", "0", "01013", "010130089123"},
        {"+49-89-123", "49", "", "", "089123"},
        {"+431-22", "431", "", "", "0122"},          // three characters, whatever the code's length
        {"+33-1-234", "49", "", "", "+331234"},
        {"089-123", "49", "", "01013", "01013089123"},
        {"+4989", "", "", "", "+4989"},              // no country code: prefixes stay
        {"089 1002", "", "", "", "089 1002"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Waehlnummer(c.nummer, c.land, c.amt, c.cbc), c.ergebnis) << c.nummer;

    // The short form takes its prefixes from these globals. They are saved and put back so that
    // other tests find them unchanged; EXPECT_EQ does not leave the test on failure, so the
    // restoring lines are still reached.
    const QString land = TelLand, amt = TelAmt, cbc = CallByCall;
    TelLand = "49";
    TelAmt = "0";
    CallByCall = "";
    EXPECT_EQ(Waehlnummer("+49-89-123"), "0089123");
    TelLand = land;
    TelAmt = amt;
    CallByCall = cbc;
}

namespace {

// Every character a password may be made of: printable ASCII and the printable upper half of
// Windows-1252 except the soft hyphen and the no-break space (which passes unchanged).
QString kennwortZeichen()
{
    QString z;
    // Codes from 0x80 to 0x9F that decode to their own number have no printable character in
    // Windows-1252, so they are left out.
    for (int b = 0x20; b <= 0xFF; ++b) {
        if (b == 0x7F || b == 0xA0 || b == 0xAD || (b >= 0x80 && b <= 0x9F && cp1252::decodeChar(uchar(b)).unicode() == b))
            continue;
        z += cp1252::decodeChar(uchar(b));
    }
    return z;
}

} // namespace

TEST(Helpers, KennwortScramblingRoundTrips)
{
    const QString zeichen = kennwortZeichen();
    // 95 characters come from 0x20 to 0x7E, 27 from 0x80 to 0x9F, and 94 from 0xA0 to 0xFF, which
    // is 96 less the two left out.
    ASSERT_EQ(zeichen.size(), 95 + 27 + 94);
    // The fixed seed gives the same passwords in every run, so a failure can be repeated.
    std::mt19937 zufall(4711);
    for (int n = 0; n < 2000; ++n) {
        const int laenge = 1 + int(zufall() % 20);
        QString kennwort;
        for (int i = 0; i < laenge; ++i)
            kennwort += zeichen[int(zufall() % zeichen.size())];
        const QString v = KennwortVerschleiern(kennwort);
        // Each character is replaced by exactly one other, so the length stays the same. The test
        // stops here if it does not.
        ASSERT_EQ(v.size(), kennwort.size());
        EXPECT_NE(v, kennwort);
        // The scrambled text may contain neither control characters nor blanks, although the
        // password itself may contain blanks.
        for (QChar c : v) {
            EXPECT_FALSE(c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0)) << int(c.unicode());
            EXPECT_NE(c, QChar(' '));
        }
        EXPECT_EQ(cp1252::decode(cp1252::encode(v)), v);   // storable in the settings file
        ASSERT_EQ(KennwortEntschleiern(v), kennwort) << kennwort.toStdString();
    }
}

TEST(Helpers, KennwortScramblingIsPositionDependentAndFixed)
{
    // Four equal letters must turn into four different characters, which shows that the position
    // enters into the substitution.
    const QString v = KennwortVerschleiern("aaaa");
    EXPECT_EQ(QSet<QChar>(v.begin(), v.end()).size(), 4);
    EXPECT_EQ(KennwortVerschleiern(""), "");
    // Stored passwords of existing installations depend on this exact substitution.
    EXPECT_EQ(KennwortVerschleiern("geheim1"), QString::fromUtf8("',6:EPz"));
    EXPECT_EQ(KennwortVerschleiern(QString::fromUtf8("Müller ß")), QString::fromUtf8("l¨:AAUi¶"));
    // the no-break space and characters outside Windows-1252 pass unchanged both ways
    for (const QString &k : {QString::fromUtf8("a\u00A0b"), QString::fromUtf8("a\u4E2Db")}) {
        EXPECT_EQ(KennwortVerschleiern(k)[1], k[1]);
        EXPECT_EQ(KennwortEntschleiern(KennwortVerschleiern(k)), k);
    }
}

TEST(Helpers, KennwortZeichenPruefen)
{
    // ASCII letters, digits, point, hyphen and underscore pass. A blank, an umlaut or an
    // exclamation mark makes the password invalid, and so does an empty text.
    const struct {
        const char *kennwort;
        bool gueltig;
    } cases[] = {{"Abc-1.2_z", true}, {"", false}, {"a b", false}, {"ä", false}, {"a!", false}, {"Z9", true}};
    for (const auto &c : cases)
        EXPECT_EQ(KennwortZeichenPruefen(QString::fromUtf8(c.kennwort)), c.gueltig) << c.kennwort;
}

TEST(Helpers, ProgrammStartenRunsAProgramWithItsParameters)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString skript = dir.filePath("zeigen.sh");
    QFile f(skript);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The script collects its output in ausgabe.tmp and renames it at the end, so once ausgabe.txt
    // exists it is complete and the test cannot read half of it. The first line is the working
    // directory, then one line follows for each parameter.
    f.write("#!/bin/sh\npwd -P > ausgabe.tmp\nfor a in \"$@\"; do echo \"$a\" >> ausgabe.tmp; done\n"
            "mv ausgabe.tmp ausgabe.txt\n");
    // Writes through QFile are buffered, so the file has to be closed before the script is
    // started.
    f.close();
    // Without the execute permission the system would refuse to start the script directly.
    f.setPermissions(f.permissions() | QFileDevice::ExeOwner);

    // The name has no path, so the script has to be found through the directory, which must also
    // become its working directory. The quotes keep "zwei drei" together as one parameter.
    ProgrammStarten("zeigen.sh", dir.path(), "eins \"zwei drei\"", 1);
    const QString ausgabe = dir.filePath("ausgabe.txt");
    // The program runs on its own after the call, so the test waits up to five seconds for its
    // result file.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(ausgabe); }, 5000));
    QFile a(ausgabe);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    const QStringList zeilen = QString::fromLocal8Bit(a.readAll()).split('\n', Qt::SkipEmptyParts);
    // pwd -P resolves symbolic links, so the expected directory must be the canonical one; the
    // temporary directory may itself lie behind a link.
    EXPECT_EQ(zeilen, (QStringList{QDir(dir.path()).canonicalPath(), "eins", "zwei drei"}));
}
