#pragma once
// Template bodies of zeilenliste.h.
#include "foundation/helpers.h"

namespace zeilenliste {

template <class K>
QString Kodieren(const Zeile<K> &z, const K &k)
{
    const QStringList teile = z.aus(k);
    switch (z.art) {
    case Art::Leer:
        return QString();
    case Art::Verschleiert:
        return KennwortVerschleiern(teile.value(0));
    case Art::Flagliste:
    case Art::Zahlliste:
        return teile.join(QLatin1Char(','));
    default:
        return teile.value(0);
    }
}

// The parts of a stored line in the plain form the layout's `ein` takes: texts as they are,
// flags "True"/"", numbers and decimals in C form, times as day fraction.
QStringList Normalisieren(Art art, int breite, const QString &zeile, int zeilennummer);

// Refuses a number part outside the line's range or a real that is no finite float.
void BereichPruefen(Art art, const std::vector<TWertebereich> &bereiche, const QStringList &teile,
                    const QString &zeile, int zeilennummer);

template <class K>
void Dekodieren(const Zeile<K> &z, K &k, const QString &zeile, int zeilennummer)
{
    if (z.art == Art::Leer)
        return;
    QStringList teile = Normalisieren(z.art, z.breite, zeile, zeilennummer);
    if (z.sonstNull && !teile.isEmpty() && !z.bereiche.empty() && !z.bereiche.front().enthaelt(teile.front().toLongLong()))
        teile.front() = QStringLiteral("0");
    BereichPruefen(z.art, z.bereiche, teile, zeile, zeilennummer);
    z.ein(k, teile);
}

} // namespace zeilenliste
