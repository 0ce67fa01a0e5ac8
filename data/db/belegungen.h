#pragma once
// The lane bookings (BAHNBELEGUNG of the global database): one row as the booking window and
// the day's plan move it, the candidates of a date, loading and saving a row. Every value
// reaches the database as a bound parameter.
#include <QDate>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTime>
#include <optional>

class TDatenbank;
class TDatensaetze;

// The contact columns from ADRESSNR to BEMERKUNG in table order.
const QStringList &BelegungTextspalten();

struct TBelegungZeile {
    QString Nummer;
    QString Kurzname;
    QMap<QString, QString> Texte;   // the contact columns by name
    quint16 Bahn = 0;               // bit k-1: lane k
    QTime Von;
    QTime Bis;                      // 00:00 is the day's end
    QDate Datum;                    // a one-off booking's date; invalid: repeating
    int Wochentag = 0;              // Monday 1 ... Sunday 64
    int Zeitspanne = -1;            // 0 every week ... 3 every fourth week, -1 none
    QDate Ab;
    bool AutoSchalten = false;

    QString Text(const QString &spalte) const { return Texte.value(spalte); }
};

// The weekday bit of a date: Monday 1, Tuesday 2 ... Sunday 64.
int Wochentagsbit(const QDate &tag);

TBelegungZeile BelegungAusZeile(const TDatensaetze &d);

// The rows dated `tag` or on its weekday, by ascending number; empty when the table is missing.
// Database errors raise TDatenbankFehler.
QList<TBelegungZeile> BelegungKandidaten(TDatenbank &db, const QDate &tag);

// All bookings by number; empty when the table is missing.
QList<TBelegungZeile> BelegungenLaden(TDatenbank &db);
std::optional<TBelegungZeile> BelegungLaden(TDatenbank &db, const QString &nummer);

// The row of that number is changed, or a new row goes in; committed.
void BelegungSpeichern(TDatenbank &db, const TBelegungZeile &zeile);
