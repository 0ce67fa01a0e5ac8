#pragma once
// Number and points conversions of the display commands, independent of the machine locale.
#include <QString>
#include <optional>

// Decimal integer text (blanks around allowed, "$"/"0x" hex as well); def when it is none.
int ZahlOderVorgabe(const QString &text, int def);
// The same without a default: empty when the text is not a number.
std::optional<int> ZahlStreng(const QString &text);
// Points value: the first 5 characters, "." or "," as decimal point; empty when not a number.
std::optional<float> PunkteLesen(const QString &text);
// One decimal with a point: 2.5 -> "2.5", 12.5 -> "12.5", 0 -> "0.0".
QString PunkteText(float wert);
// True when the text is a decimal number above 0 (resp. other than 0).
bool IstZahlUeberNull(const QString &text);
bool IstZahlUngleichNull(const QString &text);
