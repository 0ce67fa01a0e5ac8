/*
 * Works out which lane bookings apply on a date and turns them into plan cells or switching times.
 * Both ways start from BelegungKandidaten, whose records are only a preselection: BelegungGiltAm
 * makes the decision for each one. BelegungEintragen fills rows that already exist, so
 * BelegungsplanZeilenAnlegen has to run on the plan first. The list filter is separate and is
 * built from a record's text fields alone.
 */
#include "club/belegungsplan.h"

#include "data/db/datenbank.h"
#include "foundation/helpers.h"

namespace {

constexpr qint64 tagMs = 86400000;
constexpr qint64 minuteMs = 60000;

// Milliseconds of the end; 00:00 is the day's end.
qint64 endeMs(const QTime &bis)
{
    const qint64 ms = bis.isValid() ? bis.msecsSinceStartOfDay() : 0;
    return ms == 0 ? tagMs : ms;
}

} // namespace

bool BelegungGiltAm(const TBelegungZeile &b, const QDate &tag)
{
    if (b.Datum.isValid())
        return b.Datum == tag;
    if (!b.Ab.isValid() || b.Ab > tag || (b.Wochentag & Wochentagsbit(tag)) == 0)
        return false;
    const qint64 tage = b.Ab.daysTo(tag);
    switch (b.Zeitspanne) {
    case 0: return true;
    case 1: return tage % 14 == 0;
    case 2: return tage % 21 == 0;
    case 3: return tage % 28 == 0;
    default: return false;
    }
}

void BelegungsplanZeilenAnlegen(TBelegungsplan &plan, double schritt)
{
    // A step of 1/48 becomes 1800000 ms and gives 48 rows, the last at 23:30.
    qint64 schrittMs = qRound64(schritt * tagMs);
    if (schrittMs <= 0)
        schrittMs = 60 * minuteMs;
    const qint64 grenze = 23 * 60 * minuteMs + 59 * minuteMs;
    for (qint64 t = 0; t < grenze; t += schrittMs) {
        TBelegungsplanZeile z;
        z.Zeit = QTime::fromMSecsSinceStartOfDay(static_cast<int>(t));
        plan.push_back(z);
    }
}

void BelegungEintragen(TBelegungsplan &plan, const TBelegungZeile &b)
{
    // Both limits move back by a minute, so a row that falls a few milliseconds short of the start
    // through a rounded step still belongs to the booking. From 10:00 to 11:00 the range is 09:59
    // to 10:59: half-hour rows at 10:00 and 10:30 are filled, 11:00 stays free for the next
    // booking.
    const qint64 von = (b.Von.isValid() ? b.Von.msecsSinceStartOfDay() : 0) - minuteMs;
    const qint64 bis = endeMs(b.Bis) - minuteMs;
    for (int k = 0; k < BelegungBahnen; ++k) {
        if (!(b.Bahn & (1u << k)))
            continue;
        for (TBelegungsplanZeile &z : plan) {
            const qint64 t = z.Zeit.msecsSinceStartOfDay();
            if (von <= t && t < bis)
                z.Bahn[static_cast<size_t>(k)] = b.Kurzname;
        }
    }
}

void BelegungsplanTag(TDatenbank &db, TBelegungsplan &plan, const QDate &tag)
{
    for (const TBelegungZeile &b : BelegungKandidaten(db, tag))
        if (BelegungGiltAm(b, tag))
            BelegungEintragen(plan, b);
}

void SchaltzeitenTag(TDatenbank &db, const QDate &tag, TSchaltzeitTabelle &ein, TSchaltzeitTabelle &aus)
{
    if (!db.DBClub.Verbunden())
        return;
    const QList<TBelegungZeile> kandidaten = BelegungKandidaten(db, tag);
    // n is also the index into both tables, so the second bound keeps the writes inside their
    // rows.
    for (int n = 0; n < kandidaten.size() && n < SchaltzeitenJeBahn; ++n) {
        const TBelegungZeile &b = kandidaten[n];
        if (!b.AutoSchalten || !BelegungGiltAm(b, tag))
            continue;
        const qint64 von = b.Von.isValid() ? b.Von.msecsSinceStartOfDay() : 0;
        // 18:00 is written as 0.75.
        const double an = von == 0 ? SchaltzeitTagesbeginn : static_cast<double>(von) / tagMs;
        const double ab = static_cast<double>(endeMs(b.Bis)) / tagMs;
        for (int k = 0; k < BelegungBahnen; ++k) {
            if (!(b.Bahn & (1u << k)))
                continue;
            ein[static_cast<size_t>(k)][static_cast<size_t>(n)] = an;
            aus[static_cast<size_t>(k)][static_cast<size_t>(n)] = ab;
        }
    }
}

QString BelegungsfilterAusFeldern(const TBelegungZeile &b)
{
    QString filter;
    for (const char *spalte : {"NUMMER", "KURZNAME", "ANREDE", "VORNAME", "NAME", "STRASSE", "PLZ", "ORT", "BEMERKUNG",
                               "ADRESSNR", "ADRESSGRUPPE", "TEL", "MOBIL", "FAX", "EMAIL"}) {
        const QString feld = QString::fromLatin1(spalte);
        const QString wert = feld == QLatin1String("NUMMER")     ? b.Nummer
                             : feld == QLatin1String("KURZNAME") ? b.Kurzname
                                                                 : b.Text(feld);
        if (!wert.isEmpty())
            filter = FilterBedingungAnhaengen(filter, feld, 6, QStringLiteral("UND"), wert);
    }
    return filter;
}
