/*
 * Decides which appointment and task rows a filter lets through, and turns imported text cells
 * into match rows. TerminFlags translates a filter kind into flags, and TerminSichtbar tests a row
 * against them, a day and the current time. SpielplanAusImport finds its source columns by the
 * captions of SpielplanSpalten. No state is kept, and the current time is passed in, so results
 * depend on the arguments alone.
 */
#include "club/aufgabenlogik.h"

#include "foundation/ui/datenimport.h"

namespace {

// minutes of the day; a row's time and "now" are compared to the minute
int minute(const QTime &t)
{
    // An invalid time counts as midnight, so a row without a time sorts to the start of its day.
    // 14:30 gives 870.
    return t.isValid() ? t.hour() * 60 + t.minute() : 0;
}

bool vorbei(const TTerminZeile &z, const QDate &tag, int jetzt)
{
    // The comparison is strict: at 14:30 a row of 14:30 is not past yet, and from 14:31 it is.
    return z.Datum < tag || (z.Datum == tag && minute(z.Zeit) < jetzt);
}

QDate datumLesen(const QString &s)
{
    const QString t = s.trimmed();
    for (const char *f : {"dd.MM.yyyy", "d.M.yyyy", "dd.MM.yy", "yyyy-MM-dd"}) {
        QDate d = QDate::fromString(t, QString::fromLatin1(f));
        if (d.isValid()) {
            // Qt reads a two-digit year as 19yy, so "24.12.23" arrives as 1923 and becomes 2023.
            if (QLatin1String(f) == QLatin1String("dd.MM.yy"))
                d = d.addYears(100);   // two-digit years are of this century
            return d;
        }
    }
    return {};
}

QTime zeitLesen(const QString &s)
{
    const QString t = s.trimmed();
    for (const char *f : {"hh:mm", "h:mm", "hh:mm:ss", "h:mm:ss"}) {
        const QTime z = QTime::fromString(t, QString::fromLatin1(f));
        if (z.isValid())
            return z;
    }
    return {};
}

bool wahrLesen(const QString &s)
{
    const QString t = s.trimmed().toUpper();
    return t == QLatin1String("T") || t == QLatin1String("J") || t == QLatin1String("JA") || t == QLatin1String("X")
           || t == QLatin1String("1") || t == QLatin1String("TRUE");
}

} // namespace

bool TerminSichtbar(const TTerminZeile &z, const QDate &tag, int flags, const QDateTime &jetzt, bool folgend)
{
    const int jetztMinute = minute(jetzt.time());
    // The task flag is tested first and settles the result, so tfTermine has no effect beside it.
    // The remaining task flags narrow the result together.
    if (flags & tfAufgaben) {
        if (!z.Aufgabe)
            return false;
        if ((flags & tfVerstrichen) && !vorbei(z, tag, jetztMinute))
            return false;
        if ((flags & tfErledigt) && !z.Erledigt)
            return false;
        if ((flags & tfUnerledigt) && z.Erledigt)
            return false;
        return true;
    }
    if (flags & tfTermine) {
        if (z.Aufgabe)
            return false;
        if (!tag.isValid())
            return true;
        if (flags & tfVerstrichen)
            return vorbei(z, tag, jetztMinute);
        // tfKommend is not consulted: with a valid day, a missing tfVerstrichen already means
        // upcoming. At 14:30 a row of 15:00 on that day passes (900 > 870), one of 14:30 does not.
        return (folgend && z.Datum > tag) || (z.Datum == tag && minute(z.Zeit) > jetztMinute);
    }
    return true;
}

int TerminFlags(int art, bool ausKalender, bool aufgabeVerstrichen)
{
    const int av = aufgabeVerstrichen ? tfVerstrichen : 0;
    switch (art) {
    case 1: return tfTermine;
    case 2: return tfTermine | tfVerstrichen;
    case 3: return tfTermine | tfKommend;
    // Kinds 11 and 12 take the "past" flag only for a day picked in the calendar, kind 13 from the
    // menu too. An unknown kind yields 0, which lets every row pass.
    case 11: return tfAufgaben | (ausKalender ? av : 0);
    case 12: return tfAufgaben | tfErledigt | (ausKalender ? av : 0);
    case 13: return tfAufgaben | tfUnerledigt | av;
    default: return 0;
    }
}

QString TerminFilterName(int art)
{
    switch (art) {
    case 2: return QStringLiteral("verstrichene Termine");
    case 3: return QStringLiteral("kommende Termine");
    case 11: return QStringLiteral("alle Aufgaben");
    case 12: return QStringLiteral("erledigte Aufgaben");
    case 13: return QStringLiteral("unerledigte Aufgaben");
    default: return QStringLiteral("alle Termine");
    }
}

bool TerminFilterMitTag(int art)
{
    return art != 0 && art != 1;
}

QStringList SpielplanSpalten()
{
    // The order is fixed: SpielplanAusImport and the match grid address these columns by index 0
    // to 5.
    return {QStringLiteral("Datum"), QStringLiteral("Zeit"), QStringLiteral("Mannschaft"), QStringLiteral("Gast"),
            QStringLiteral("Heimspiel"), QStringLiteral("Vorrunde")};
}

QList<TSpielZeile> SpielplanAusImport(const TImportErgebnis &import)
{
    const QStringList listenSpalten = SpielplanSpalten();
    QList<int> quelle;   // per list column the import column, -1 none
    for (const QString &s : listenSpalten)
        quelle << import.Spalten.indexOf(s);
    QList<TSpielZeile> zeilen;
    // Von and Bis are clamped to the existing rows: 0 to 5 with three rows reads rows 1 to 3.
    for (int n = qMax(1, import.Von); n <= import.Bis && n <= import.Zeilen.size(); ++n) {
        const QStringList &zellen = import.Zeilen[n - 1];
        auto zelle = [&](int spalte) {
            const int i = quelle[spalte];
            // A caption that was not assigned or a row that is too short yields an empty text,
            // hence an invalid date or time, or false. Such rows stay in the result.
            return i >= 0 && i < zellen.size() ? zellen[i] : QString();
        };
        TSpielZeile z;
        z.Datum = datumLesen(zelle(0));
        z.Zeit = zeitLesen(zelle(1));
        z.Mannschaft = zelle(2).trimmed().left(50);
        z.Gast = zelle(3).trimmed().left(50);
        z.Heimspiel = wahrLesen(zelle(4));
        z.Vorrunde = wahrLesen(zelle(5));
        zeilen << z;
    }
    return zeilen;
}
