/*
 * Reads and writes the lane bookings in table BAHNBELEGUNG of the global database. inZeile and
 * BelegungAusZeile are counterparts, so a column added to one belongs in the other as well. The
 * two list loads share alleLesen, which runs through a row set from start to end, while a single
 * booking is fetched by a query of its own. Saving finds the row by NUMMER, updates or adds it and
 * then commits.
 */
#include "data/db/belegungen.h"

#include "data/db/datenbank.h"
#include "data/db/wartecursor.h"
#include "foundation/helpers.h"

namespace {

const QString tabelle = QStringLiteral("BAHNBELEGUNG");

// The null carries the date type, so an invalid date is stored as NULL and comes back as an
// invalid date.
QVariant datumOderNull(const QDate &d) { return d.isValid() ? QVariant(d) : QVariant(QMetaType(QMetaType::QDate)); }

// The data set must already be in edit or insert state; BelegungSpeichern sees to that.
void inZeile(TDatenmenge &d, const TBelegungZeile &z)
{
    d.FeldSetzen(QStringLiteral("NUMMER"), z.Nummer);
    d.FeldSetzen(QStringLiteral("KURZNAME"), z.Kurzname);
    for (const QString &s : BelegungTextspalten())
        d.FeldSetzen(s, z.Text(s));
    // the column is a signed 16-bit integer: lane 16 is stored as its bit pattern
    d.FeldSetzen(QStringLiteral("BAHN"), static_cast<int>(static_cast<qint16>(z.Bahn)));
    // A missing time is stored as midnight, so after reading back it can no longer be told from a
    // real 00:00.
    d.FeldSetzen(QStringLiteral("VON"), z.Von.isValid() ? z.Von : QTime(0, 0));
    d.FeldSetzen(QStringLiteral("BIS"), z.Bis.isValid() ? z.Bis : QTime(0, 0));
    d.FeldSetzen(QStringLiteral("DATUM"), datumOderNull(z.Datum));
    d.FeldSetzen(QStringLiteral("WOCHENTAG"), z.Wochentag);
    d.FeldSetzen(QStringLiteral("ZEITSPANNE"), z.Zeitspanne);
    d.FeldSetzen(QStringLiteral("AB"), datumOderNull(z.Ab));
    d.FeldSetzen(QStringLiteral("AUTOSCHALTEN"), z.AutoSchalten);
}

// Every row of the set, reopened; empty when the table is missing.
QList<TBelegungZeile> alleLesen(TDatenbank &db, TDatensaetze &d)
{
    QList<TBelegungZeile> liste;
    if (!db.TabelleVorhanden(tabelle))
        return liste;
    TWarteCursor cursor;
    TSchliessen schliessen{d};
    // Closed first so that opening runs the query afresh: BelegungKandidaten has just set new
    // parameters, which rows still open would not reflect.
    d.Schliessen();
    d.Oeffnen();
    for (d.Erster(); !d.Eof(); d.Naechster())
        liste << BelegungAusZeile(d);
    return liste;
}

} // namespace

const QStringList &BelegungTextspalten()
{
    static const QStringList s{QStringLiteral("ADRESSNR"), QStringLiteral("ADRESSGRUPPE"), QStringLiteral("ANREDE"),
                               QStringLiteral("TITEL"),    QStringLiteral("VORNAME"),      QStringLiteral("NAME"),
                               QStringLiteral("STRASSE"),  QStringLiteral("PLZ"),          QStringLiteral("ORT"),
                               QStringLiteral("TEL"),      QStringLiteral("MOBIL"),        QStringLiteral("FAX"),
                               QStringLiteral("EMAIL"),    QStringLiteral("BEMERKUNG")};
    return s;
}

// Monday is bit 0: Monday gives 1, Wednesday 4, Sunday 64. An invalid date gives 0, which matches
// no weekday.
int Wochentagsbit(const QDate &tag) { return tag.isValid() ? 1 << (tag.dayOfWeek() - 1) : 0; }

TBelegungZeile BelegungAusZeile(const TDatensaetze &d)
{
    TBelegungZeile z;
    z.Nummer = d.FeldText(QStringLiteral("NUMMER"));
    z.Kurzname = d.FeldText(QStringLiteral("KURZNAME"));
    for (const QString &s : BelegungTextspalten()) {
        // A NULL column gets no entry in Texte, which keeps it apart from a stored empty text.
        const QVariant v = d.Feld(s);
        if (!v.isNull())
            z.Texte.insert(s, v.toString());
    }
    // Undoes the signed storage: lane 16 alone is held as -32768 and becomes 32768 again. Without
    // the cast the negative number would carry set bits above the sixteen lanes.
    z.Bahn = static_cast<quint16>(d.Feld(QStringLiteral("BAHN")).toInt());
    z.Von = d.Feld(QStringLiteral("VON")).toTime();
    z.Bis = d.Feld(QStringLiteral("BIS")).toTime();
    z.Datum = d.Feld(QStringLiteral("DATUM")).toDate();
    z.Wochentag = d.Feld(QStringLiteral("WOCHENTAG")).toInt();
    const QVariant zs = d.Feld(QStringLiteral("ZEITSPANNE"));
    // NULL becomes -1, so that it stays distinct from a stored 0.
    z.Zeitspanne = zs.isNull() ? -1 : zs.toInt();
    z.Ab = d.Feld(QStringLiteral("AB")).toDate();
    z.AutoSchalten = VariantNachBool(d.Feld(QStringLiteral("AUTOSCHALTEN")), false);
    return z;
}

QList<TBelegungZeile> BelegungKandidaten(TDatenbank &db, const QDate &tag)
{
    TAbfrage &q = db.QueryBahnbelegung();
    // Both parameters come from the same day and must be set before alleLesen opens the query.
    q.ParameterSetzen(QStringLiteral("Datum"), tag);
    q.ParameterSetzen(QStringLiteral("Wochentag"), Wochentagsbit(tag));
    return alleLesen(db, q);
}

QList<TBelegungZeile> BelegungenLaden(TDatenbank &db) { return alleLesen(db, db.DataSetBahnbelegung()); }

std::optional<TBelegungZeile> BelegungLaden(TDatenbank &db, const QString &nummer)
{
    if (nummer.isEmpty() || !db.TabelleVorhanden(tabelle))
        return std::nullopt;
    TWarteCursor cursor;
    // a query of its own: the data list may show the table's data set
    TAbfrage q(&db, TDbArt::Global, tabelle);
    TSchliessen schliessen{q};
    q.SqlSetzen(QStringLiteral("SELECT * FROM BAHNBELEGUNG WHERE NUMMER = :Nummer"));
    q.ParameterSetzen(QStringLiteral("Nummer"), nummer);
    q.Oeffnen();
    // No row under this number is an ordinary outcome and gives nullopt, as do an empty number and
    // a missing table.
    if (q.Eof())
        return std::nullopt;
    return BelegungAusZeile(q);
}

void BelegungSpeichern(TDatenbank &db, const TBelegungZeile &z)
{
    TWarteCursor cursor;
    TDatenmenge &d = db.DataSetBahnbelegung();
    TSchliessen schliessen{d};
    d.Schliessen();
    d.Oeffnen();
    // The number decides: a known one overwrites its row, an unknown one adds a row.
    if (d.Suchen(QStringLiteral("NUMMER"), z.Nummer))
        d.Bearbeiten();
    else
        d.Anfuegen();
    try {
        inZeile(d, z);
        d.Speichern();
    } catch (...) {
        // The started edit is dropped before the error is passed on, and the commit is skipped.
        d.Abbrechen();
        throw;
    }
    // The table lies in the global database, so its transaction is TransClub, not the
    // TransClubdaten used for addresses.
    db.TransClub.Commit();
}
