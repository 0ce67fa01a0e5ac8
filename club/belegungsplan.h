#pragma once
// The booking plan of a day (one row per time step, one cell per lane) and the day's
// switching times, both from the lane bookings that apply to the date.
#include "data/db/belegungen.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <array>
#include <vector>

class TDatenbank;

inline constexpr int BelegungBahnen = 16;
inline constexpr int SchaltzeitenJeBahn = 48;

struct TBelegungsplanZeile {
    QTime Zeit;
    std::array<QString, BelegungBahnen> Bahn{};   // empty: free
};
using TBelegungsplan = std::vector<TBelegungsplanZeile>;

// Switch-on and switch-off times per lane as day fractions; 0 is an empty entry.
using TSchaltzeitTabelle = std::array<std::array<double, SchaltzeitenJeBahn>, BelegungBahnen>;

// A start at 00:00 is written as this fraction (one millisecond), so that it is not taken for
// an empty entry; an end at 00:00 is written as 1.0, the day's end.
inline constexpr double SchaltzeitTagesbeginn = 1.0 / 86400000.0;

// The booking applies to the date: a one-off booking on its own date; a repeating one from its
// start date on, every week or every 2nd, 3rd, 4th week counted from that date.
bool BelegungGiltAm(const TBelegungZeile &b, const QDate &tag);

// The plan's empty rows from 00:00 in steps of `schritt` (day fraction) while below 23:59; a
// step not above 00:00 counts as one hour.
void BelegungsplanZeilenAnlegen(TBelegungsplan &plan, double schritt);
// The booking's short name into the cells of its lanes for the rows with
// start - 1 min <= time < end - 1 min (an end at 00:00 is the day's end).
void BelegungEintragen(TBelegungsplan &plan, const TBelegungZeile &b);
// Every booking that applies to the date into the plan, later numbers over earlier ones.
// Nothing when the table is missing; database errors raise.
void BelegungsplanTag(TDatenbank &db, TBelegungsplan &plan, const QDate &tag);

// The data list's filter from the editor's fields: a LIKE condition per non-empty field, joined
// with "and", in the order NUMMER, KURZNAME, ANREDE, VORNAME, NAME, STRASSE, PLZ, ORT, BEMERKUNG,
// ADRESSNR, ADRESSGRUPPE, TEL, MOBIL, FAX, EMAIL.
QString BelegungsfilterAusFeldern(const TBelegungZeile &b);

// The switching times of the date's bookings marked for automatic switching: candidate n of
// the day (counted whether it applies or not) writes entry n of each of its lanes; entries no
// booking writes keep their values, candidates past the 48th are left out. Nothing when the
// database is not connected or the table is missing; database errors raise.
void SchaltzeitenTag(TDatenbank &db, const QDate &tag, TSchaltzeitTabelle &ein, TSchaltzeitTabelle &aus);
