/*
 * Supplies the non-template half of the line layouts: the text form of each value kind, and the
 * steps Dekodieren takes for a stored line. Normalisieren first turns the line into plain parts,
 * then BereichPruefen checks them, and only then does the layout's `ein` write to the record.
 * Unreadable numbers and times raise KonvertierungsFehler, so a bad line never reaches its field.
 */
#include "competitions/common/zeilenliste.h"

#include "foundation/delphitime.h"
#include "foundation/germanformat.h"

#include <QRegularExpression>
#include <cmath>

namespace zeilenliste {

QString FlagText(bool wert) { return wert ? QStringLiteral("True") : QStringLiteral("False"); }

// Any other spelling, such as "TRUE" or "1", reads as false without an error.
bool FlagLesen(const QString &zeile)
{
    return zeile == QLatin1String("True") || zeile == QLatin1String("true");
}

QString ZahlText(qint64 wert) { return QString::number(wert); }

int ZahlLesen(const QString &zeile, int zeilennummer)
{
    bool ok = false;
    const int wert = germanformat::parseInteger(zeile, &ok);
    // The line text is inserted last, so a "%1" inside it is not taken for a placeholder. Lesen
    // passes the line number counted from 0.
    if (!ok)
        throw KonvertierungsFehler(QStringLiteral("Zeile %1: \"%2\" ist keine gültige ganze Zahl.")
                                       .arg(zeilennummer).arg(zeile));
    return wert;
}

QString DezimalText(double wert) { return germanformat::formatDecimal(wert); }

double DezimalLesen(const QString &zeile, int zeilennummer)
{
    bool ok = false;
    const double wert = germanformat::parseDecimal(zeile, &ok);
    if (!ok)
        throw KonvertierungsFehler(QStringLiteral("Zeile %1: \"%2\" ist keine gültige Zahl.")
                                       .arg(zeilennummer).arg(zeile));
    return wert;
}

QString ZeitText(double tagesbruch)
{
    QTime t = delphitime::toTime(tagesbruch);
    // An invalid time is written as midnight, so the line still holds a time.
    if (!t.isValid())
        t = QTime(0, 0);
    return germanformat::formatTime(t);
}

double ZeitLesen(const QString &zeile, int zeilennummer)
{
    QTime t = germanformat::parseTime(zeile);
    // The second attempt accepts a date in front and keeps only the time of day; 18:00:00 gives
    // 0.75.
    if (!t.isValid()) {
        const QDateTime dt = germanformat::parseDateTime(zeile);
        if (dt.isValid())
            t = dt.time();
    }
    if (!t.isValid())
        throw KonvertierungsFehler(QStringLiteral("Zeile %1: \"%2\" ist keine gültige Uhrzeit.")
                                       .arg(zeilennummer).arg(zeile));
    return delphitime::fromTime(t);
}

QStringList Teilen(const QString &text)
{
    // Splitting an empty text would give one empty line, which Lesen would decode as a value; an
    // empty list leaves the record unchanged.
    if (text.isEmpty())
        return {};
    // CR LF must be tried first, or each one would count as two breaks and shift the later lines.
    // Empty lines are kept for the same reason: the position identifies the value.
    static const QRegularExpression umbruch(QStringLiteral("\r\n|\r|\n"));
    return text.split(umbruch);
}

QString Verbinden(const QStringList &zeilen) { return zeilen.join(QStringLiteral("\r\n")); }

// `breite` is the maximum length for Text, with 0 for no limit, but the number of parts for the
// two list kinds.
QStringList Normalisieren(Art art, int breite, const QString &zeile, int zeilennummer)
{
    switch (art) {
    case Art::Text:
        return {breite > 0 ? zeile.left(breite) : zeile};
    case Art::Verschleiert:
        return {KennwortEntschleiern(zeile)};
    case Art::Flag:
        return {FlagLesen(zeile) ? QStringLiteral("True") : QString()};
    case Art::Zahl:
        return {QString::number(ZahlLesen(zeile, zeilennummer))};
    case Art::Dezimal:
        // 17 significant digits let the double survive the trip through text until `ein` converts
        // it back.
        return {QString::number(DezimalLesen(zeile, zeilennummer), 'g', 17)};
    case Art::Zeit:
        return {QString::number(ZeitLesen(zeile, zeilennummer), 'g', 17)};
    case Art::Flagliste:
    case Art::Zahlliste: {
        // Missing parts count as empty; parts beyond the layout's count are ignored.
        const QStringList teile = zeile.split(QLatin1Char(','));
        QStringList out;
        for (int i = 0; i < breite; ++i) {
            // With `breite` 3, "True,False" gives "True" and two empty parts, which `ein` reads as
            // 1, 0, 0.
            const QString teil = teile.value(i);
            if (art == Art::Flagliste)
                out << (FlagLesen(teil) ? QStringLiteral("True") : QString());
            else
                out << QString::number(ZahlLesen(teil, zeilennummer));
        }
        return out;
    }
    case Art::Leer:
        break;
    }
    return {};
}

// Has to run before `ein`, whose cast to the field type would silently change a value that does
// not fit: 300 in an 8-bit field becomes 44.
void BereichPruefen(Art art, const std::vector<TWertebereich> &bereiche, const QStringList &teile,
                    const QString &zeile, int zeilennummer)
{
    if (art == Art::Dezimal) {
        if (!Wertebereich::RealErlaubt(teile.value(0).toDouble()))
            throw KonvertierungsFehler(QStringLiteral("Zeile %1: \"%2\" ist keine gültige Zahl.")
                                           .arg(zeilennummer).arg(zeile));
        return;
    }
    if (art != Art::Zahl && art != Art::Zahlliste)
        return;
    // Ranges belong to parts by index; a part without a range is accepted.
    for (qsizetype i = 0; i < teile.size() && i < static_cast<qsizetype>(bereiche.size()); ++i)
        if (!bereiche[static_cast<std::size_t>(i)].enthaelt(teile[i].toLongLong()))
            throw KonvertierungsFehler(QStringLiteral("Zeile %1: \"%2\" ist keine gültige ganze Zahl.")
                                           .arg(zeilennummer).arg(zeile));
}

} // namespace zeilenliste
