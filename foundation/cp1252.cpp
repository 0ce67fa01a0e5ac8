/*
 * Translates between bytes and QString with a table built at compile time for reading and a switch
 * for writing, the two being inverse to each other on all 256 bytes. Text of unknown encoding is
 * first tested as strict UTF-8 and goes through the table only if that fails. The encoding found
 * can be passed to the matching encode() overload, which writes the text back in that form. A
 * character without a code does not stop the encoding, so darstellbar() has to be asked beforehand
 * if the loss matters.
 */
#include "foundation/cp1252.h"

#include <QStringDecoder>

namespace cp1252 {

namespace {

// Characters of the bytes 0x80..0x9F; the five unassigned bytes keep their own value.
constexpr char16_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

struct DecodeTable {
    char16_t c[256];
    constexpr DecodeTable() : c{}
    {
        // Identity first, since 0x00..0x7F and 0xA0..0xFF have the same number in both sets; the
        // second loop then replaces the 32 values between, for example 0x80 by U+20AC.
        for (int i = 0; i < 256; ++i)
            c[i] = static_cast<char16_t>(i);
        for (int i = 0; i < 32; ++i)
            c[0x80 + i] = kHigh[i];
    }
};
constexpr DecodeTable kDecode;

// Reverse of the 0x80..0x9F block for characters above U+00FF.
constexpr char encodeAbove255(char16_t u)
{
    // The five unassigned bytes do not appear here: their characters lie below U+0100 and
    // encodeUnit() handles them.
    switch (u) {
    case 0x20AC: return char(0x80);
    case 0x201A: return char(0x82);
    case 0x0192: return char(0x83);
    case 0x201E: return char(0x84);
    case 0x2026: return char(0x85);
    case 0x2020: return char(0x86);
    case 0x2021: return char(0x87);
    case 0x02C6: return char(0x88);
    case 0x2030: return char(0x89);
    case 0x0160: return char(0x8A);
    case 0x2039: return char(0x8B);
    case 0x0152: return char(0x8C);
    case 0x017D: return char(0x8E);
    case 0x2018: return char(0x91);
    case 0x2019: return char(0x92);
    case 0x201C: return char(0x93);
    case 0x201D: return char(0x94);
    case 0x2022: return char(0x95);
    case 0x2013: return char(0x96);
    case 0x2014: return char(0x97);
    case 0x02DC: return char(0x98);
    case 0x2122: return char(0x99);
    case 0x0161: return char(0x9A);
    case 0x203A: return char(0x9B);
    case 0x0153: return char(0x9C);
    case 0x017E: return char(0x9E);
    case 0x0178: return char(0x9F);
    default: return '?';
    }
}

// Three ways through: U+00E4 is returned as 0xE4 directly, U+20AC goes to the switch above and
// gives 0x80, and U+0085 has no code and gives '?'.
inline char encodeUnit(char16_t u)
{
    if (u < 0x80 || u >= 0xA0) {
        if (u <= 0xFF)
            return static_cast<char>(u);
        return encodeAbove255(u);
    }
    // C1 controls: only the five that stand for unassigned bytes have a code.
    switch (u) {
    case 0x81: case 0x8D: case 0x8F: case 0x90: case 0x9D:
        return static_cast<char>(u);
    default:
        return '?';
    }
}

// Strict UTF-8: no overlong forms, no surrogates, nothing above U+10FFFF.
bool isValidUtf8(const unsigned char *p, qsizetype n)
{
    qsizetype i = 0;
    while (i < n) {
        const unsigned char b = p[i];
        if (b < 0x80) {
            ++i;
            continue;
        }
        int extra;
        unsigned char lo = 0x80, hi = 0xBF;   // range of the first continuation byte
        // 0xC0 and 0xC1 are no valid lead bytes, as they could only begin overlong forms of ASCII
        // characters.
        if (b >= 0xC2 && b <= 0xDF) {
            extra = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            extra = 2;
            // E0 followed by less than A0 would be overlong; ED followed by more than 9F would be
            // a surrogate, U+D800 to U+DFFF.
            if (b == 0xE0) lo = 0xA0;
            if (b == 0xED) hi = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            extra = 3;
            // F0 needs at least 90 to get above U+FFFF, and F4 at most 8F to stay within U+10FFFF.
            if (b == 0xF0) lo = 0x90;
            if (b == 0xF4) hi = 0x8F;
        } else {
            return false;
        }
        // The whole sequence must still fit; tested before p[i + 1] is read, so a character cut
        // off at the end makes the data invalid.
        if (n - i <= extra)
            return false;
        if (p[i + 1] < lo || p[i + 1] > hi)
            return false;
        for (int k = 2; k <= extra; ++k)
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
        i += extra + 1;
    }
    return true;
}

} // namespace

QString decode(const char *data, qsizetype len)
{
    // Null data and a zero or negative length all give a null QString.
    if (!data || len <= 0)
        return QString();
    QString out(len, Qt::Uninitialized);
    char16_t *dst = reinterpret_cast<char16_t *>(out.data());
    const unsigned char *src = reinterpret_cast<const unsigned char *>(data);
    for (qsizetype i = 0; i < len; ++i)
        dst[i] = kDecode.c[src[i]];
    return out;
}

QString decode(const QByteArray &bytes)
{
    return decode(bytes.constData(), bytes.size());
}

QByteArray encode(const QString &text)
{
    const qsizetype n = text.size();
    // An upper bound: a UTF-16 unit gives at most one byte. A surrogate pair gives one byte for
    // two units, which is why the length is cut at the end.
    QByteArray out(n, Qt::Uninitialized);
    const char16_t *src = reinterpret_cast<const char16_t *>(text.constData());
    char *dst = out.data();
    qsizetype o = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = src[i];
        if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(src[i + 1])) {
            dst[o++] = '?';   // one character outside the BMP, one '?'
            ++i;
            continue;
        }
        dst[o++] = encodeUnit(u);
    }
    out.truncate(o);
    return out;
}

char encodeChar(QChar c)
{
    return encodeUnit(c.unicode());
}

QChar decodeChar(unsigned char b)
{
    return QChar(kDecode.c[b]);
}

QString decodeUtf8OrCp1252(const QByteArray &bytes)
{
    Kodierung k;
    return decodeUtf8OrCp1252(bytes, k);
}

QString decodeUtf8OrCp1252(const QByteArray &bytes, Kodierung &kodierung)
{
    const char *p = bytes.constData();
    qsizetype n = bytes.size();
    bool bom = false;
    if (n >= 3 && static_cast<unsigned char>(p[0]) == 0xEF && static_cast<unsigned char>(p[1]) == 0xBB
        && static_cast<unsigned char>(p[2]) == 0xBF) {
        p += 3;
        n -= 3;
        bom = true;
    }
    const auto *u = reinterpret_cast<const unsigned char *>(p);
    // A lone 0xE4 fails the test and is read as the Windows-1252 "ä"; the bytes C3 A4 pass and
    // give the same letter.
    if (isValidUtf8(u, n)) {
        bool ascii = true;
        for (qsizetype i = 0; i < n && ascii; ++i)
            ascii = u[i] < 0x80;
        // The BOM decides first, so pure ASCII behind one is Utf8MitBom. Empty input without a BOM
        // counts as Ascii.
        kodierung = bom ? Kodierung::Utf8MitBom : ascii ? Kodierung::Ascii : Kodierung::Utf8;
        // only the one BOM taken off above goes: a second one is a character of the text
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
        return utf8.decode(QByteArrayView(p, n));
    }
    // Also reached when a BOM precedes invalid UTF-8; the BOM is already skipped and the result
    // does not report it.
    kodierung = Kodierung::Cp1252;
    return decode(p, n);
}

QByteArray encode(const QString &text, Kodierung kodierung)
{
    switch (kodierung) {
    case Kodierung::Utf8:
        return text.toUtf8();
    case Kodierung::Utf8MitBom:
        return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    // Ascii text has the same bytes either way, and an umlaut added to it since gets its
    // Windows-1252 code.
    case Kodierung::Ascii:
    case Kodierung::Cp1252:
        break;
    }
    return encode(text);
}

bool darstellbar(const QString &text)
{
    const char16_t *src = reinterpret_cast<const char16_t *>(text.constData());
    // A '?' means a missing code unless the character is a question mark itself. Surrogates are
    // tested singly and each gives '?', so characters outside the BMP count as not representable.
    for (qsizetype i = 0; i < text.size(); ++i)
        if (encodeUnit(src[i]) == '?' && src[i] != u'?')
            return false;
    return true;
}

} // namespace cp1252
