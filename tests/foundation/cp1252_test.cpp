#include "foundation/cp1252.h"

#include <gtest/gtest.h>

TEST(Cp1252, EveryByteRoundTrips)
{
    QByteArray all(256, Qt::Uninitialized);
    for (int b = 0; b < 256; ++b) {
        all[b] = char(b);
        const QChar c = cp1252::decodeChar(static_cast<unsigned char>(b));
        EXPECT_EQ(static_cast<unsigned char>(cp1252::encodeChar(c)), b) << "byte " << b;
    }
    const QString text = cp1252::decode(all);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(cp1252::encode(text), all);
}

TEST(Cp1252, KnownCharacters)
{
    const struct {
        unsigned char byte;
        char16_t unicode;
    } cases[] = {
        {0x41, u'A'},    {0x80, 0x20AC}, {0x81, 0x0081}, {0x8A, 0x0160}, {0x8D, 0x008D}, {0x8F, 0x008F},
        {0x90, 0x0090},  {0x93, 0x201C}, {0x9D, 0x009D}, {0x9F, 0x0178}, {0xA0, 0x00A0}, {0xFF, 0x00FF},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(cp1252::decodeChar(c.byte).unicode(), c.unicode) << int(c.byte);
        EXPECT_EQ(static_cast<unsigned char>(cp1252::encodeChar(QChar(c.unicode))), c.byte) << int(c.byte);
    }
    EXPECT_EQ(cp1252::decode(QByteArray("\x80", 1)), QString::fromUtf8("€"));
    EXPECT_EQ(cp1252::encode(QString::fromUtf8("ÄÖÜäöüß")), QByteArray("\xC4\xD6\xDC\xE4\xF6\xFC\xDF"));
}

TEST(Cp1252, CharactersWithoutCodeBecomeQuestionMark)
{
    const struct {
        const char16_t *text;
        const char *bytes;
    } cases[] = {
        {u"\u0141odz", "?odz"},            // Polish L with stroke
        {u"a\u0080b", "a?b"},              // a C1 control that is no cp1252 byte
        {u"\u4E2D", "?"},                  // CJK
        {u"x\U0001F3B3y", "x?y"},          // outside the BMP: one character, one '?'
        {u"\xD800z", "?z"},                // lone surrogate
    };
    for (const auto &c : cases)
        EXPECT_EQ(cp1252::encode(QString::fromUtf16(c.text)), QByteArray(c.bytes)) << c.bytes;
}

TEST(Cp1252, Utf8OrCp1252)
{
    const struct {
        QByteArray bytes;
        QString expected;
    } cases[] = {
        {"Gr\xC3\xBC\xC3\x9F" "e", QString::fromUtf8("Grüße")},             // UTF-8
        {"\xEF\xBB\xBFGr\xC3\xBC\xC3\x9F" "e", QString::fromUtf8("Grüße")}, // UTF-8 with BOM
        {"Gr\xFC\xDF" "e", QString::fromUtf8("Grüße")},                     // cp1252
        {"\x80 5", QString::fromUtf8("€ 5")},                               // cp1252, lone continuation byte
        {"\xC0\xAF", QString::fromUtf8("À¯")},                              // overlong form is no UTF-8
        {"\xED\xA0\x80", QString::fromUtf8("í\u00A0€")},                    // encoded surrogate is no UTF-8
        {"ab\xC3", QString::fromUtf8("abÃ")},                               // truncated sequence
        {"\xEF\xBB\xBF", QString()},
        {"", QString()},
    };
    for (const auto &c : cases)
        EXPECT_EQ(cp1252::decodeUtf8OrCp1252(c.bytes), c.expected) << c.bytes.toHex().constData();
}

// The encoding a file was read in, so that it is written back in the same one.
TEST(Cp1252, KodierungDerDatei)
{
    cp1252::Kodierung k;
    EXPECT_EQ(cp1252::decodeUtf8OrCp1252("abc", k), QStringLiteral("abc"));
    EXPECT_EQ(k, cp1252::Kodierung::Ascii);
    EXPECT_EQ(cp1252::decodeUtf8OrCp1252("Gr\xC3\xBC\xC3\x9F" "e", k), QString::fromUtf8("Grüße"));
    EXPECT_EQ(k, cp1252::Kodierung::Utf8);
    EXPECT_EQ(cp1252::decodeUtf8OrCp1252("\xEF\xBB\xBF" "abc", k), QStringLiteral("abc"));
    EXPECT_EQ(k, cp1252::Kodierung::Utf8MitBom);
    EXPECT_EQ(cp1252::decodeUtf8OrCp1252("Gr\xFC\xDF" "e", k), QString::fromUtf8("Grüße"));
    EXPECT_EQ(k, cp1252::Kodierung::Cp1252);
    // only the first BOM is taken off: a second one is a character (found by fuzzing)
    const QByteArray zweiBom("\xEF\xBB\xBF\xEF\xBB\xBF");
    EXPECT_EQ(cp1252::decodeUtf8OrCp1252(zweiBom, k), QString(QChar(0xFEFF)));
    EXPECT_EQ(cp1252::encode(cp1252::decodeUtf8OrCp1252(zweiBom, k), k), zweiBom);
    for (const QByteArray &b : {QByteArray("abc"), QByteArray("Gr\xC3\xBC\xC3\x9F" "e"), QByteArray("\xEF\xBB\xBF" "a\xE2\x82\xAC")}) {
        const QString t = cp1252::decodeUtf8OrCp1252(b, k);
        EXPECT_EQ(cp1252::encode(t, k), b);
    }
    EXPECT_TRUE(cp1252::darstellbar(QString::fromUtf8("Grüße € ?")));
    EXPECT_FALSE(cp1252::darstellbar(QString::fromUtf8("Łódź")));
}
