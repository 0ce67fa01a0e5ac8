/*
 * Turns the bit-coded picture and status of a throw into pin counts, event bits and texts, and
 * converts pin and training lists between text and numbers. The functions keep no state and can be
 * called in any order. Both readers of pin lists share one parser, and the picture comparison
 * walks a constant rule table in which the order of the rows matters. Unreadable list items raise
 * no error: they are dropped or read as 0.
 */
#include "foundation/wurfcodierung.h"

#include <QStringList>
#include <bit>

std::uint8_t HolzAusKegelbild(std::uint16_t wurfbild)
{
    // With this bit set the low four bits are the count itself, not a set of pins: 0x7 then means
    // 7, while as a picture it is pins 1, 2 and 3 and counts 3.
    if (wurfbild & Wurfbit::Eingegeben)
        return static_cast<std::uint8_t>(wurfbild & 0x0F);
    return static_cast<std::uint8_t>(std::popcount(static_cast<unsigned>(wurfbild & Wurfbit::KegelMaske)));
}

TWurfwerte WurfwerteBerechnen(std::uint16_t wurfbild, std::uint16_t wurfstatus)
{
    TWurfwerte w;
    w.Holz = HolzAusKegelbild(wurfbild);
    w.Fehlwurf = (w.Holz == 0 || (wurfstatus & Wurfbit::Fehler) || (wurfstatus & Wurfbit::ZaehltNicht)) ? 1 : 0;
    // Invalid outranks a miss and clears the flag set just above. This has to happen before the
    // event bits are built, so that F and N never appear together.
    if (wurfstatus & Wurfbit::Ungueltig) {
        w.Fehlwurf = 0;
        w.Ungueltig = 1;
    }
    std::uint8_t e = 0;
    if (w.Fehlwurf)
        e |= Ereignisbit::F;
    if (wurfstatus & Wurfbit::Ungueltig)
        e |= Ereignisbit::N;
    if (wurfstatus & Wurfbit::Uebertritt)
        e |= Ereignisbit::U;
    if (wurfstatus & Wurfbit::Verwarnung)
        e |= Ereignisbit::V;
    if (wurfstatus & Wurfbit::Abgeraeumt)
        e |= Ereignisbit::A;
    if (wurfstatus & Wurfbit::Korrektur)
        e |= Ereignisbit::K;
    if (wurfbild & Wurfbit::Eingegeben)
        e |= Ereignisbit::W;
    if (wurfstatus & Wurfbit::ZeitGeaendert)
        e |= Ereignisbit::Z;
    w.Ereignis = e;
    return w;
}

QString EreignisText(std::uint8_t ereignis)
{
    // The position in this array is the bit number in the event byte, so the order must not
    // change: 0x11 has bits 0 and 4 and gives "FA".
    static const char16_t buchstaben[8] = {u'F', u'N', u'Ü', u'V', u'A', u'K', u'W', u'Z'};
    QString t;
    for (int i = 0; i < 8; ++i)
        if (ereignis & (1u << i))
            t += QChar(buchstaben[i]);
    return t;
}

QString WurflisteEintrag(std::uint16_t wurfbild, std::uint16_t wurfstatus)
{
    if (!(wurfbild & Wurfbit::Geworfen))
        return QStringLiteral(" . ");
    return QString::number(wurfbild) + QLatin1Char('.') + QString::number(wurfstatus);
}

namespace {
// Pin numbers 1-9 of a list; others and unreadable items are dropped.
QList<int> kegelnummern(const QString &liste)
{
    // Order and duplicates are kept, which does not matter to the callers because they only set
    // flags: "3-1-3-12-x" yields 3, 1, 3.
    QList<int> n;
    for (const QString &teil : liste.split(QLatin1Char('-'))) {
        bool ok = false;
        const int k = teil.trimmed().toInt(&ok);
        if (ok && k >= 1 && k <= 9)
            n.append(k);
    }
    return n;
}
} // namespace

std::array<std::uint8_t, 10> KegellisteLesen(const QString &liste)
{
    // Indexed by the pin number itself, so element 0 stays 0.
    std::array<std::uint8_t, 10> f{};
    for (int k : kegelnummern(liste))
        f[static_cast<std::size_t>(k)] = 1;
    return f;
}

std::uint16_t KegellisteMaske(const QString &liste)
{
    std::uint16_t m = 0;
    // Pin k is bit k - 1: "1-3" gives 1 + 4 = 5.
    for (int k : kegelnummern(liste))
        m |= static_cast<std::uint16_t>(1u << (k - 1));
    return m;
}

QString KegelmaskeText(std::uint16_t maske)
{
    QStringList teile;
    // Counting upwards sorts the pins, so "3-1-3" read as a mask and written back becomes "1-3".
    // An empty mask gives an empty text.
    for (int k = 1; k <= 9; ++k)
        if (maske & (1u << (k - 1)))
            teile << QString::number(k);
    return teile.join(QLatin1Char('-'));
}

bool GassenwurfPruefen(std::uint16_t wurfbild, bool links, bool rechts)
{
    // 0x003 is pins 1 and 2, 0x005 is pins 1 and 3. Further pins in the picture do not prevent a
    // match.
    return (links && (wurfbild & 0x003) == 0x003) || (rechts && (wurfbild & 0x005) == 0x005);
}

namespace {
constexpr std::uint16_t K(std::initializer_list<int> kegel)
{
    std::uint16_t m = 0;
    for (int k : kegel)
        m = static_cast<std::uint16_t>(m | (1u << (k - 1)));
    return m;
}

struct Bildregel {
    std::uint16_t stehend;   // the picture the rule tests for (a ⊇ stehend)
    std::uint16_t fall1;     // b ⊇ fall1 ...
    std::uint16_t fall2;     // ... or b ⊇ fall2 (0: none)
    bool nichtLeer;          // true: b not empty suffices
};

// Rules 2-25 in their order.
constexpr Bildregel Bildregeln[] = {
    {K({1, 2}), K({1, 2}), 0, false},
    {K({1, 3}), K({1, 3}), 0, false},
    {K({2, 3, 4, 5, 6}), K({2, 4}), K({3, 6}), false},
    {K({2, 4, 5, 6}), K({2, 4}), 0, false},
    {K({3, 4, 5, 6}), K({3, 6}), 0, false},
    {K({2, 4, 5}), K({2, 4}), K({2, 5}), false},
    {K({3, 5, 6}), K({3, 5}), K({3, 6}), false},
    {K({2, 4}), K({2, 4}), 0, false},
    {K({2, 5}), K({2, 5}), 0, false},
    {K({3, 5}), K({3, 5}), 0, false},
    {K({3, 6}), K({3, 6}), 0, false},
    {K({4, 5, 7, 8}), K({5, 8}), 0, false},
    {K({5, 6, 7, 8}), K({5, 7}), 0, false},
    {K({5, 7, 8}), K({5, 7}), K({5, 8}), false},
    {K({4, 7}), K({4, 7}), 0, false},
    {K({5, 7}), K({5, 7}), 0, false},
    {K({5, 8}), K({5, 8}), 0, false},
    {K({6, 8}), K({6, 8}), 0, false},
    {K({7, 9}), K({7, 9}), 0, false},
    {K({8, 9}), K({8, 9}), 0, false},
    {K({2, 3}), 0, 0, true},
    {K({4, 5}), 0, 0, true},
    {K({5, 6}), 0, 0, true},
    {K({7, 8}), 0, 0, true},
};

bool enthaelt(std::uint16_t menge, std::uint16_t teil) { return (menge & teil) == teil; }
} // namespace

bool KegelbildVergleichen(std::uint16_t a, std::uint16_t b)
{
    // Only the pins are compared, so flags such as Eingegeben cannot make equal pictures differ.
    // The comparison is not symmetric: a = {2, 3} with b = {1} is true through a rule, the reverse
    // finds no rule and is false.
    a &= Wurfbit::KegelMaske;
    b &= Wurfbit::KegelMaske;
    if (a == b)
        return true;
    // The first row whose `stehend` lies within a gives the final answer, even if it is false, so
    // larger sets must stand before their subsets. For a = {2, 4, 5} and b = {2, 5} the row {2, 4,
    // 5} accepts through `fall2`; were {2, 4} tested first, the pair would be refused.
    for (const Bildregel &r : Bildregeln) {
        if (!enthaelt(a, r.stehend))
            continue;
        if (r.nichtLeer)
            return b != 0;
        // The test for 0 is needed because the empty set is contained in any b; without it the
        // rows with a single case would accept everything.
        return enthaelt(b, r.fall1) || (r.fall2 != 0 && enthaelt(b, r.fall2));
    }
    return false;
}

int WurfartNummer(const QString &text)
{
    if (text == QStringLiteral("Abräumen"))
        return 1;
    if (text == QStringLiteral("Abräumen Folgewurf"))
        return 2;
    // Any other text, also one with different case or spacing, counts as 0, which `WurfartText`
    // writes as "Volle".
    return 0;
}

QString WurfartText(int nummer)
{
    switch (nummer) {
    case 1: return QStringLiteral("Abräumen");
    case 2: return QStringLiteral("Abräumen Folgewurf");
    default: return QStringLiteral("Volle");
    }
}

namespace {
// Kind 7 is the left alley side and kind 8 the right one, like kinds 1/4 and 2/5.
const char16_t *const Langtexte[9] = {u"Volle", u"Volle l.G.", u"Volle r.G.", u"Abr.", u"Abr l.G.",
                                      u"Abr r.G.", u"Abr Kr.", u"Abr l.Kr.", u"Abr r.Kr."};
// Kinds 1 and 4 share a text here, as do 2 and 5, so a short text cannot be mapped back to its
// kind.
const char16_t *const Kurztexte[9] = {u"Volle", u"li.G.", u"re.G.", u"Abr.", u"li.G.",
                                      u"re.G.", u"Kranz", u"li.Kr.", u"re.Kr."};
} // namespace

bool TrainingswurfartText(int art, QString &text)
{
    if (art < 0 || art > 8)
        return false;
    text = QString::fromUtf16(Langtexte[art]);
    return true;
}

bool TrainingswurfartKurz(int art, QString &text)
{
    if (art < 0 || art > 8)
        return false;
    text = QString::fromUtf16(Kurztexte[art]);
    return true;
}

int TrainingswurfartCode(int art)
{
    if (art < 0 || art > 8)
        return 0;
    // Three groups of three kinds: 0 to 2 give 199, 3 to 5 give 198, 6 to 8 give 197.
    return art <= 2 ? 199 : art <= 5 ? 198 : 197;
}

int TrainingswurfartSeite(int art)
{
    // The remainder is the place within the group of three, so 1, 4 and 7 all give 1. Negative
    // kinds are caught first because % keeps the sign in C++: -1 % 3 is -1.
    return art < 0 ? 0 : art % 3;
}

QString TrainingszeileText(const std::array<std::uint16_t, 51> &werte)
{
    QStringList teile;
    // Element 0 is left out; the line always has 50 items, zeros included.
    for (int i = 1; i <= 50; ++i)
        teile << QString::number(werte[static_cast<std::size_t>(i)]);
    return teile.join(QLatin1Char(','));
}

void TrainingszeileLesen(const QString &text, std::array<std::uint16_t, 51> &werte)
{
    const QStringList teile = text.split(QLatin1Char(','));
    for (int i = 1; i <= 50; ++i) {
        bool ok = false;
        // Short lines are allowed: missing items become 0, so no old value survives in elements 1
        // to 50. An item above 65535 also becomes 0 instead of being cut to 16 bits; 70000 would
        // otherwise turn into 4464.
        const uint v = i <= teile.size() ? teile[i - 1].trimmed().toUInt(&ok) : 0;
        werte[static_cast<std::size_t>(i)] = (ok && v <= 0xFFFF) ? static_cast<std::uint16_t>(v) : 0;
    }
}

void TrainingswerteLesen(const QString &text, std::array<std::int32_t, 9> &werte)
{
    const QStringList teile = text.split(QLatin1Char(','));
    for (int i = 1; i <= 8; ++i) {
        bool ok = false;
        // Signed here, so negative items are kept. Element 0 of the array is not touched.
        const int v = i <= teile.size() ? teile[i - 1].trimmed().toInt(&ok) : 0;
        werte[static_cast<std::size_t>(i)] = ok ? v : 0;
    }
}
