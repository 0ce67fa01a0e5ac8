#pragma once
// Building blocks of the vocabulary tables: entries by type and the fixed value forms.
#include "printing/berichtvokabeln.h"
#include "printing/lldrucken.h"

#include "foundation/delphitime.h"
#include "foundation/germanformat.h"

#include <QDate>
#include <QTime>

namespace vokabel {

using Wert = std::function<QString()>;

struct TTabelle {
    TVokabeln V;
    void t(const QString &name, const QString &muster, Wert w) { V.append({name, TypText, muster, std::move(w)}); }
    void n(const QString &name, const QString &muster, Wert w) { V.append({name, TypZahl, muster, std::move(w)}); }
    void b(const QString &name, const QString &muster, Wert w) { V.append({name, TypBool, muster, std::move(w)}); }
    void d(const QString &name, Wert w) { V.append({name, TypDatum, heute(), std::move(w)}); }
    // A text whose sample is the last part of its name.
    void teil(const QString &name, Wert w) { t(name, name.section(QLatin1Char('.'), -1), std::move(w)); }
    static QString heute() { return germanformat::formatDate(QDate::currentDate()); }
};

inline QString tf(bool b) { return b ? QStringLiteral("T") : QStringLiteral("F"); }
// Points with a decimal comma, as few digits as the value needs ("0,5").
inline QString punkte(double v) { return germanformat::formatDecimal(QString::number(v, 'g', 7).toDouble()); }
inline QString zahl(qint64 v) { return QString::number(v); }
// A stored date or time of day; 0 (never set) gives an empty text.
inline QString datum(double tage) { return tage == 0 ? QString() : germanformat::formatDate(delphitime::toDate(tage)); }
inline QString zeit(double tage) { return tage == 0 ? QString() : germanformat::formatTime(delphitime::toTime(tage)); }
inline QString jetzt() { return germanformat::formatTime(QTime::currentTime()); }
const QString Musterclub = QStringLiteral("KSV Musterstadt");
const QString Musterperson = QStringLiteral("Max Mustermann");

} // namespace vokabel
