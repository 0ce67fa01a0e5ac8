/*
 * Converts between the values of a game and the short texts shown or stored for them. The
 * functions share no state, and input that cannot be read gives 0 together with a false ok flag
 * instead of an exception.
 */
#include "foundation/spieltexte.h"

#include <cmath>

int VerwarnungenZaehlen(const QString &marke)
{
    int n = 0;
    for (int i = 0; i < 2 && i < marke.size(); ++i)
        if (marke[i] == QLatin1Char('V'))
            ++n;
    return n;
}

QString VerwarnungText(int anzahl)
{
    if (anzahl <= 0)
        return {};
    return anzahl == 1 ? QStringLiteral("V") : QStringLiteral("VV");
}

namespace {
QString punkte(double wert, QChar zeichen)
{
    const long long v = static_cast<long long>(std::trunc(wert * 10.0));
    // The sign is split off because -5 / 10 is 0 and would lose it: -0.5 gives v = -5, digits
    // "0.5", then "-0.5". A value of -0.05 is cut to 0 and gets no minus.
    const long long a = v < 0 ? -v : v;
    QString t = QString::number(a / 10) + zeichen + QString::number(a % 10);
    if (v < 0)
        t.prepend(QLatin1Char('-'));
    return t;
}
} // namespace

QString PunkteText(double wert) { return punkte(wert, QLatin1Char('.')); }
QString PunkteTextKomma(double wert) { return punkte(wert, QLatin1Char(',')); }

float PunkteLesen(const QString &text, bool *ok)
{
    // Cut before trimming, so leading blanks use up part of the five characters.
    QString t = text.left(5).trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool gut = false;
    const double v = t.toDouble(&gut);
    if (ok)
        *ok = gut && std::isfinite(v);
    return (gut && std::isfinite(v)) ? static_cast<float>(v) : 0.0f;
}

QString ZehntelText(double wert)
{
    const long long v = static_cast<long long>(std::trunc(wert * 10.0));
    // Two digits are needed for the "0.0" of zero; 5 becomes ".5" and 125 becomes "12.5".
    QString ziffern = v == 0 ? QStringLiteral("00") : QString::number(v);
    ziffern.insert(ziffern.size() - 1, QLatin1Char('.'));
    return ziffern.left(8);
}

QString DateiendungEntfernen(const QString &name)
{
    const QString n = name.left(255);
    for (int i = n.size() - 1; i >= 0; --i) {
        const QChar c = n[i];
        if (c == QLatin1Char('\\') || c == QLatin1Char('/'))
            return n;
        if (c == QLatin1Char('.'))
            return i > 0 ? n.left(i) : n;
    }
    return n;
}

QString DatumSortierbar(const QDate &datum)
{
    return datum.toString(QStringLiteral("yyyy-MM-dd"));
}

int ZahlAmTextanfang(const QString &text, bool *ok)
{
    QString t = text.left(2);
    if (t.size() == 2 && t[1] == QLatin1Char(' '))
        t.truncate(1);
    // Testing the first character rejects signs that toInt would take, such as "-5". A digit
    // followed by a letter, as in "5W", fails in toInt and gives 0.
    bool gut = !t.isEmpty() && t[0] >= QLatin1Char('0') && t[0] <= QLatin1Char('9');
    int v = gut ? t.toInt(&gut) : 0;
    if (!gut)
        v = 0;
    if (ok)
        *ok = gut;
    return v;
}
