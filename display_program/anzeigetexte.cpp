/*
 * Converts between the text fields of the display commands and numbers. The integer readers differ
 * only in how they report bad text: one returns a default, the other an empty optional, on which
 * the two yes/no tests build.
 */
#include "display_program/anzeigetexte.h"

#include "foundation/germanformat.h"

#include <cmath>

int ZahlOderVorgabe(const QString &text, int def)
{
    bool ok = false;
    const int v = germanformat::parseInteger(text, &ok);
    return ok ? v : def;
}

std::optional<int> ZahlStreng(const QString &text)
{
    bool ok = false;
    const int v = germanformat::parseInteger(text, &ok);
    if (!ok)
        return std::nullopt;
    return v;
}

// The cut to five characters comes before the blanks are judged, so leading blanks use up places:
// "12.505" is read as 12.50.
std::optional<float> PunkteLesen(const QString &text)
{
    const QString teil = text.left(5);
    if (germanformat::trimBlanks(teil).isEmpty())
        return std::nullopt;
    bool ok = false;
    const double v = germanformat::parseDecimal(teil, &ok);
    if (!ok)
        return std::nullopt;
    return static_cast<float>(v);
}

QString PunkteText(float wert)
{
    // A small allowance keeps values such as 0.7f (0.69999...) at their written tenth.
    const long long n = static_cast<long long>(std::trunc(static_cast<double>(wert) * 10.0
                                                          + (wert >= 0 ? 1e-4 : -1e-4)));
    // Extra digits are cut, not rounded: 2.57 gives n = 25 and "2.5". The sign is taken from n, so
    // -0.04 becomes "0.0" without a minus.
    const bool negativ = n < 0;
    const long long a = negativ ? -n : n;
    QString t = QString::number(a / 10) + QLatin1Char('.') + QString::number(a % 10);
    return negativ ? QLatin1Char('-') + t : t;
}

bool IstZahlUeberNull(const QString &text)
{
    const auto z = ZahlStreng(text);
    return z && *z > 0;
}

bool IstZahlUngleichNull(const QString &text)
{
    const auto z = ZahlStreng(text);
    return z && *z != 0;
}
