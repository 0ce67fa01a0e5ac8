#pragma once
// Line lists of stored games and teams: one value per line at a fixed line number, lines joined
// by CR LF. A layout is a table of typed lines; writing and reading both walk that table, so a
// value can only ever land on its own line. Numbers, decimals and times use the fixed German
// forms; readers accept "," and "." and any of CR LF, LF or CR between lines.
#include "foundation/wertebereiche.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace zeilenliste {

enum class Art {
    Text,          // the text unchanged (cut to the width when read, 0 = no limit)
    Flag,          // "True" / "False"; reads true for "True" or "true"
    Zahl,          // decimal integer
    Dezimal,       // decimal comma
    Zeit,          // "HH:mm:ss"
    Verschleiert,  // scrambled like every stored password
    Flagliste,     // flags joined by ","
    Zahlliste,     // integers joined by ","
    Leer,          // spare line: written empty, never read
};

// One line of a layout over a record K. `aus` gives the line's value(s) as plain texts, `ein`
// takes them back (already decoded to a text per part); the encoding belongs to `art`.
template <class K>
struct Zeile {
    Art art = Art::Leer;
    int breite = 0;
    // Numbers (Zahl, Zahlliste): the range of each part; a stored value outside refuses the list,
    // or with `sonstNull` reads as 0 (a switch whose other values all mean off).
    std::vector<TWertebereich> bereiche;
    std::function<QStringList(const K &)> aus;
    std::function<void(K &, const QStringList &)> ein;
    bool sonstNull = false;
};

// The encodings on their own.
QString FlagText(bool wert);
bool FlagLesen(const QString &zeile);
QString ZahlText(qint64 wert);
// Whole line as integer; raises KonvertierungsFehler with the line number otherwise.
int ZahlLesen(const QString &zeile, int zeilennummer);
QString DezimalText(double wert);
double DezimalLesen(const QString &zeile, int zeilennummer);
// Day fraction <-> "HH:mm:ss"; reading also takes "H:mm" and a date in front.
QString ZeitText(double tagesbruch);
double ZeitLesen(const QString &zeile, int zeilennummer);

// Column text -> lines; an empty text is an empty list.
QStringList Teilen(const QString &text);
QString Verbinden(const QStringList &zeilen);   // CR LF between lines

// Encodes one line of the layout from the record.
template <class K>
QString Kodieren(const Zeile<K> &z, const K &k);
// Decodes one stored line into the record.
template <class K>
void Dekodieren(const Zeile<K> &z, K &k, const QString &zeile, int zeilennummer);

template <class K>
QStringList Schreiben(const std::vector<Zeile<K>> &layout, const K &k)
{
    QStringList out;
    out.reserve(static_cast<qsizetype>(layout.size()));
    for (const Zeile<K> &z : layout)
        out << Kodieren(z, k);
    return out;
}
// The same for a layout of a fixed number of lines.
template <class K>
QStringList Schreiben(const std::vector<Zeile<K>> &layout, const K &k, int anzahl)
{
    QStringList out = Schreiben(layout, k);
    Q_ASSERT(out.size() == anzahl);
    Q_UNUSED(anzahl);
    return out;
}

// Reads lines von..bis-1 of the layout; stops at the first line the stored list does not have
// (the record keeps its values from there on). Returns the number of the first line not read.
template <class K>
int Lesen(const std::vector<Zeile<K>> &layout, K &k, const QStringList &zeilen, int von = 0, int bis = -1)
{
    const int ende = bis < 0 ? static_cast<int>(layout.size()) : std::min<int>(bis, static_cast<int>(layout.size()));
    int n = von;
    for (; n < ende; ++n) {
        if (n >= zeilen.size())
            return n;
        Dekodieren(layout[static_cast<std::size_t>(n)], k, zeilen[n], n);
    }
    return n;
}

// Text fields: QString or a fixed text record.
inline QString feldText(const QString &s) { return s; }
template <class T>
QString feldText(const T &fix) { return fix.text(); }
inline void feldSetzen(QString &s, const QString &t) { s = t; }
template <class T>
void feldSetzen(T &fix, const QString &t) { fix.setText(t); }

// ---- building a layout -----------------------------------------------------------------------
// `f` is a callable K& -> field& (the record is taken non-const for both directions).

template <class K, class F>
Zeile<K> Text(F f, int breite = 0)
{
    return {Art::Text, breite, {},
            [f](const K &k) { return QStringList{feldText(f(const_cast<K &>(k)))}; },
            [f](K &k, const QStringList &t) { feldSetzen(f(k), t.value(0)); }};
}
template <class K, class F>
Zeile<K> Verschleiert(F f)
{
    Zeile<K> z = Text<K>(f);
    z.art = Art::Verschleiert;
    return z;
}
template <class K, class F>
Zeile<K> Flag(F f)
{
    return {Art::Flag, 0, {},
            [f](const K &k) { return QStringList{FlagText(f(const_cast<K &>(k)) != 0)}; },
            [f](K &k, const QStringList &t) { f(k) = FlagLesen(t.value(0)) ? 1 : 0; }};
}
// The field type of a callable K& -> field&.
template <class K, class F>
using Feldtyp = std::remove_reference_t<decltype(std::declval<F>()(std::declval<K &>()))>;

// An integer within `bereich`, by default the width of the field.
template <class K, class F>
Zeile<K> Zahl(F f, TWertebereich bereich = Wertebereich::Breite<Feldtyp<K, F>>())
{
    return {Art::Zahl, 0, {bereich},
            [f](const K &k) { return QStringList{ZahlText(f(const_cast<K &>(k)))}; },
            [f](K &k, const QStringList &t) { f(k) = static_cast<std::remove_reference_t<decltype(f(k))>>(t.value(0).toInt()); }};
}
// An integer whose values outside `bereich` all mean off: read as 0, the list is not refused.
template <class K, class F>
Zeile<K> ZahlSonstAus(F f, TWertebereich bereich)
{
    Zeile<K> z = Zahl<K>(f, bereich);
    z.sonstNull = true;
    return z;
}
template <class K, class F>
Zeile<K> Dezimal(F f)
{
    return {Art::Dezimal, 0, {},
            [f](const K &k) { return QStringList{DezimalText(f(const_cast<K &>(k)))}; },
            [f](K &k, const QStringList &t) { f(k) = static_cast<std::remove_reference_t<decltype(f(k))>>(t.value(0).toDouble()); }};
}
template <class K, class F>
Zeile<K> Zeit(F f)
{
    return {Art::Zeit, 0, {},
            [f](const K &k) { return QStringList{ZeitText(f(const_cast<K &>(k)))}; },
            [f](K &k, const QStringList &t) { f(k) = t.value(0).toDouble(); }};
}
template <class K>
Zeile<K> Leer()
{
    return {Art::Leer, 0, {}, [](const K &) { return QStringList{QString()}; }, [](K &, const QStringList &) {}};
}
// A flag written from field `aus` and read into field `ein` (shown now, switched on at start).
template <class K, class T>
Zeile<K> FlagAnders(T K::*aus, T K::*ein)
{
    Zeile<K> z = Flag<K>([ein](K &k) -> T & { return k.*ein; });
    z.aus = [aus](const K &k) { return QStringList{FlagText(k.*aus != 0)}; };
    return z;
}
// A comma list; each part is one of the callables `fs`, all flags or all integers.
template <class K, class... F>
Zeile<K> Flagliste(F... fs)
{
    return {Art::Flagliste, static_cast<int>(sizeof...(F)), {},
            [fs...](const K &k) { return QStringList{FlagText(fs(const_cast<K &>(k)) != 0)...}; },
            [fs...](K &k, const QStringList &t) {
                int i = 0;
                ((fs(k) = FlagLesen(t.value(i++)) ? 1 : 0), ...);
            }};
}
template <class K, class... F>
Zeile<K> Zahlliste(F... fs)
{
    return {Art::Zahlliste, static_cast<int>(sizeof...(F)), {Wertebereich::Breite<Feldtyp<K, F>>()...},
            [fs...](const K &k) { return QStringList{ZahlText(fs(const_cast<K &>(k)))...}; },
            [fs...](K &k, const QStringList &t) {
                int i = 0;
                ((fs(k) = static_cast<std::remove_reference_t<decltype(fs(k))>>(t.value(i++).toInt())), ...);
            }};
}

// The same with a range for each part.
template <class K, class... F>
Zeile<K> ZahllisteIn(std::vector<TWertebereich> bereiche, F... fs)
{
    Zeile<K> z = Zahlliste<K>(fs...);
    z.bereiche = std::move(bereiche);
    return z;
}

} // namespace zeilenliste

#include "competitions/common/zeilenliste_impl.h"
