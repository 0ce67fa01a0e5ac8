/*
 * Stores and queries appointments and the match schedule through SQL with positional placeholders,
 * so each routine binds its values in exactly the order of the question marks. Reads turn rows
 * into structs by column name; writes run inside InTransaktion and so become part of a transaction
 * the caller has already begun. Names are compared in two ways: listings use LIKE with the pattern
 * from muster, while deletions and key checks use the exact condition of sqlhilfe::Genau, whose
 * value GenauBinden must bind at the place where that condition stands. A match has no Id here:
 * team and day together act as its key, which spielVorhanden checks before a row is written.
 */
#include "data/db/termine.h"

#include "data/db/sqlausfuehren.h"
#include "data/db/transaktion.h"
#include "foundation/helpers.h"

#include <QDateTime>
#include <QSqlRecord>

namespace {

// These names serve the table checks only; the SQL texts spell the tables out again, so a renamed
// table has to be changed in both places.
const QString termin = QStringLiteral("TERMIN");
const QString spielplan = QStringLiteral("SPIELPLAN");

bool wahr(const QSqlQuery &q, const char *spalte)
{
    return VariantNachBool(q.value(QString::fromLatin1(spalte)), false);
}

QString text(const QSqlQuery &q, const char *spalte)
{
    const QVariant v = q.value(QString::fromLatin1(spalte));
    return v.isNull() ? QString() : v.toString();
}

// Builds the operand for LIKE: "alle" becomes "%", which matches every group or team that is not
// NULL. Any other name goes through unchanged, so "%" and "_" inside it keep their wildcard
// meaning.
QString muster(const QString &name)
{
    return name == TerminGruppeAlle ? QStringLiteral("%") : name;
}

// Reads the row the query stands on, so next() must have returned true before. A NULL time arrives
// as an invalid QTime, which ErinnerungenFaellig tests for.
TTerminZeile terminLesen(const QSqlQuery &q)
{
    TTerminZeile z;
    z.Id = q.value(QStringLiteral("ID")).toInt();
    z.Gruppe = text(q, "GRUPPE");
    z.Datum = q.value(QStringLiteral("DATUM")).toDate();
    z.Zeit = q.value(QStringLiteral("ZEIT")).toTime();
    z.Beschreibung = text(q, "BESCHREIBUNG");
    z.Text = text(q, "TEXT");
    z.Aufgabe = wahr(q, "AUFGABE");
    z.Erinnerung = wahr(q, "ERINNERUNG");
    z.Erinnert = wahr(q, "ERINNERT");
    z.Sound = wahr(q, "SOUND");
    z.Erledigt = wahr(q, "ERLEDIGT");
    return z;
}

// Minutes of a time of day; the day does not wrap.
int minuten(const QTime &t) { return t.hour() * 60 + t.minute(); }

// Binds the six values in the column order shared by spielEinfuegen and the SET list of the update
// in SpielplanEintragSpeichern. A change of order must be made in all three; the key values of the
// update are bound after these.
void spielBinden(QSqlQuery &q, const TSpielZeile &z)
{
    q.addBindValue(z.Datum);
    q.addBindValue(z.Zeit);
    q.addBindValue(z.Mannschaft);
    q.addBindValue(z.Gast);
    q.addBindValue(z.Heimspiel);
    q.addBindValue(z.Vorrunde);
}

const char *spielEinfuegen =
    "INSERT INTO SPIELPLAN (DATUM, ZEIT, MANNSCHAFT, GAST, HEIMSPIEL, VORRUNDE) VALUES (?, ?, ?, ?, ?, ?)";

// Looks for the key of a match: exact team and day. It is also called within running transactions,
// where it sees rows inserted earlier in the same one; the import relies on this.
bool spielVorhanden(TDatenbank &db, const QString &mannschaft, const QDate &datum)
{
    QSqlQuery q = SqlVorbereiten(db, QStringLiteral("SELECT COUNT(*) FROM SPIELPLAN WHERE DATUM = ? AND ")
                                         + sqlhilfe::Genau("MANNSCHAFT", 50));
    q.addBindValue(datum);
    sqlhilfe::GenauBinden(q, mannschaft);
    SqlAusfuehren(q);
    return q.next() && q.value(0).toInt() > 0;
}

} // namespace

QList<TTerminZeile> TermineLaden(TDatenbank &db, const QString &gruppe)
{
    QList<TTerminZeile> liste;
    if (!db.TabelleVorhanden(termin))
        return liste;
    // Plain reads open no transaction, so they set the wait cursor themselves; it ends with the
    // scope.
    TWarteCursor cursor;
    QSqlQuery q = SqlVorbereiten(db, QStringLiteral("SELECT * FROM TERMIN WHERE GRUPPE LIKE ? ORDER BY DATUM, ZEIT"));
    q.addBindValue(muster(gruppe));
    SqlAusfuehren(q);
    while (q.next())
        liste << terminLesen(q);
    return liste;
}

int TerminSpeichern(TDatenbank &db, const TTerminZeile &z)
{
    if (!db.TabelleVorhanden(termin))
        return 0;
    // A copy that the lambda changes by reference: after an insert it carries the new key out,
    // after an update it is still the Id passed in.
    int id = z.Id;
    InTransaktion(db, [&](QSqlQuery &) {
        // Both statements name the ten columns in the same order, so one run of binds serves
        // either; only the update has an eleventh placeholder, for the Id. RETURNING hands the
        // generated key back as a result row.
        QSqlQuery q = SqlVorbereiten(
            db, id > 0 ? QStringLiteral("UPDATE TERMIN SET GRUPPE = ?, DATUM = ?, ZEIT = ?, BESCHREIBUNG = ?, TEXT = ?, "
                                        "AUFGABE = ?, ERINNERUNG = ?, ERINNERT = ?, SOUND = ?, ERLEDIGT = ? WHERE ID = ?")
                       : QStringLiteral("INSERT INTO TERMIN (GRUPPE, DATUM, ZEIT, BESCHREIBUNG, TEXT, AUFGABE, "
                                        "ERINNERUNG, ERINNERT, SOUND, ERLEDIGT) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                                        "RETURNING ID"));
        q.addBindValue(z.Gruppe);
        q.addBindValue(z.Datum);
        // An invalid time is stored as a NULL typed as time, so an appointment without a time of
        // day comes back as one.
        q.addBindValue(z.Zeit.isValid() ? QVariant(z.Zeit) : QVariant(QMetaType(QMetaType::QTime)));
        q.addBindValue(z.Beschreibung);
        q.addBindValue(z.Text);
        q.addBindValue(z.Aufgabe);
        q.addBindValue(z.Erinnerung);
        q.addBindValue(z.Erinnert);
        q.addBindValue(z.Sound);
        q.addBindValue(z.Erledigt);
        if (id > 0)
            q.addBindValue(id);
        SqlAusfuehren(q, QStringLiteral("Der Termin konnte nicht gespeichert werden"));
        // Here id still tells the two cases apart: it is only above 0 if the update ran, which
        // yields no row to fetch.
        if (id <= 0 && q.next())
            id = q.value(0).toInt();
    });
    return id;
}

void TerminDatensatzLoeschen(TDatenbank &db, int id)
{
    if (!db.TabelleVorhanden(termin))
        return;
    InTransaktion(db, [&](QSqlQuery &) {
        QSqlQuery q = SqlVorbereiten(db, QStringLiteral("DELETE FROM TERMIN WHERE ID = ?"));
        q.addBindValue(id);
        SqlAusfuehren(q, QStringLiteral("Der Termin konnte nicht gelöscht werden"));
    });
}

// The group is matched by pattern but the description exactly. Passing the Id of the row being
// edited as `ausser` keeps that row from being reported as its own duplicate.
bool TerminVorhanden(TDatenbank &db, const QString &gruppe, const QString &beschreibung, int ausser)
{
    if (!db.TabelleVorhanden(termin))
        return false;
    QSqlQuery q = SqlVorbereiten(db, QStringLiteral("SELECT COUNT(*) FROM TERMIN WHERE GRUPPE LIKE ? AND ID <> ? AND ")
                                         + sqlhilfe::Genau("BESCHREIBUNG", 50));
    q.addBindValue(muster(gruppe));
    q.addBindValue(ausser);
    sqlhilfe::GenauBinden(q, beschreibung);
    SqlAusfuehren(q);
    return q.next() && q.value(0).toInt() > 0;
}

// The group is compared exactly and does not pass through muster, so "alle" is taken here as an
// ordinary group name and does not clear every group.
void TermineBereinigen(TDatenbank &db, const QString &gruppe, bool verstrichen, bool erledigt, const QDate &heute)
{
    if (!db.TabelleVorhanden(termin) || (!verstrichen && !erledigt))
        return;
    InTransaktion(db, [&](QSqlQuery &) {
        const QString gleich = sqlhilfe::Genau("GRUPPE", 20);
        // Looks at ERLEDIGT alone, whatever the date or the AUFGABE mark; a NULL in ERLEDIGT does
        // not count as done.
        if (erledigt) {
            QSqlQuery q = SqlVorbereiten(db, QStringLiteral("DELETE FROM TERMIN WHERE ERLEDIGT = TRUE AND ") + gleich);
            sqlhilfe::GenauBinden(q, gruppe);
            SqlAusfuehren(q, QStringLiteral("Die erledigten Termine konnten nicht gelöscht werden"));
        }
        // Strictly before `heute`: with 10 May, a row of 9 May goes and one of 10 May stays. Open
        // tasks are deleted too, unlike in AlteTermineLoeschen.
        if (verstrichen) {
            QSqlQuery q = SqlVorbereiten(db, QStringLiteral("DELETE FROM TERMIN WHERE DATUM < ? AND ") + gleich);
            q.addBindValue(heute);
            sqlhilfe::GenauBinden(q, gruppe);
            SqlAusfuehren(q, QStringLiteral("Die verstrichenen Termine konnten nicht gelöscht werden"));
        }
    });
}

void AlteTermineLoeschen(TDatenbank &db, int tage, const QDate &heute)
{
    if (!db.TabelleVorhanden(termin))
        return;
    InTransaktion(db, [&](QSqlQuery &) {
        // IS DISTINCT FROM TRUE also holds for NULL, so a row without a task mark counts as an
        // appointment; a plain comparison with NULL would leave it in the table. With 30 days and
        // 31 March the limit is 1 March, and rows of that day stay.
        QSqlQuery q = SqlVorbereiten(db, QStringLiteral("DELETE FROM TERMIN WHERE DATUM < ? AND "
                                                        "(AUFGABE IS DISTINCT FROM TRUE OR ERLEDIGT = TRUE)"));
        q.addBindValue(heute.addDays(-tage));
        SqlAusfuehren(q, QStringLiteral("Die alten Termine konnten nicht gelöscht werden"));
    });
}

QList<TErinnerungZeile> ErinnerungenFaellig(TDatenbank &db, const QDateTime &jetzt, int vor, int nach)
{
    QList<TErinnerungZeile> liste;
    if (!db.TabelleVorhanden(termin))
        return liste;
    const int nun = minuten(jetzt.time());
    // Reading and marking share one transaction: if a mark fails, the exception leaves the routine
    // without a list and the rollback removes the marks already set, so the next check finds the
    // same rows again.
    InTransaktion(db.DBClubdaten, [&](QSqlQuery &) {
        QSqlQuery q = SqlVorbereiten(db, QStringLiteral("SELECT * FROM TERMIN WHERE ERINNERUNG = TRUE AND DATUM = ? "
                                                        "AND ERINNERT IS DISTINCT FROM TRUE ORDER BY DATUM, ZEIT"));
        q.addBindValue(jetzt.date());
        SqlAusfuehren(q);
        // Collects the Ids first, so that the updates start only after the result rows have been
        // read through.
        QList<int> ids;
        while (q.next()) {
            const TTerminZeile z = terminLesen(q);
            // Rows skipped here or below are not marked, so a task reopened in time can still be
            // reported by a later check.
            if (!z.Zeit.isValid() || (z.Aufgabe && z.Erledigt))
                continue;
            const int m = minuten(z.Zeit);
            // At 10:00 with vor 15 and nach 60, nun is 600 and m passes from 541 to 615, that is
            // 09:01 to 10:15. Because the query takes today's date only, a row at 00:05 tomorrow
            // is not found before midnight, even when `vor` reaches past it.
            if (m <= nun - nach || m > nun + vor)
                continue;
            ids << z.Id;
            liste << TErinnerungZeile{z.Zeit, z.Beschreibung, z.Text};
        }
        for (int id : ids) {
            QSqlQuery u = SqlVorbereiten(db, QStringLiteral("UPDATE TERMIN SET ERINNERT = TRUE WHERE ID = ?"));
            u.addBindValue(id);
            SqlAusfuehren(u, QStringLiteral("Die Erinnerung konnte nicht vermerkt werden"));
        }
    });
    return liste;
}

// Neither reads nor sets the ERINNERT mark, so repeated calls do not use rows up. Rows without a
// time are included and carry an invalid Zeit.
QList<TErinnerungZeile> TermineHeute(TDatenbank &db, const QDate &heute)
{
    QList<TErinnerungZeile> liste;
    if (!db.TabelleVorhanden(termin))
        return liste;
    QSqlQuery q = SqlVorbereiten(db, QStringLiteral("SELECT * FROM TERMIN WHERE ERINNERUNG = TRUE AND DATUM = ? "
                                                    "ORDER BY DATUM, ZEIT"));
    q.addBindValue(heute);
    SqlAusfuehren(q);
    while (q.next()) {
        const TTerminZeile z = terminLesen(q);
        if (!(z.Aufgabe && z.Erledigt))
            liste << TErinnerungZeile{z.Zeit, z.Beschreibung, z.Text};
    }
    return liste;
}

QList<TSpielZeile> SpielplanLaden(TDatenbank &db, const QString &mannschaft)
{
    QList<TSpielZeile> liste;
    if (!db.TabelleVorhanden(spielplan))
        return liste;
    TWarteCursor cursor;
    QSqlQuery q = SqlVorbereiten(db, QStringLiteral("SELECT * FROM SPIELPLAN WHERE MANNSCHAFT LIKE ? ORDER BY DATUM, ZEIT"));
    q.addBindValue(muster(mannschaft));
    SqlAusfuehren(q);
    while (q.next()) {
        TSpielZeile z;
        z.Datum = q.value(QStringLiteral("DATUM")).toDate();
        z.Zeit = q.value(QStringLiteral("ZEIT")).toTime();
        z.Mannschaft = text(q, "MANNSCHAFT");
        z.Gast = text(q, "GAST");
        z.Heimspiel = wahr(q, "HEIMSPIEL");
        z.Vorrunde = wahr(q, "VORRUNDE");
        liste << z;
    }
    return liste;
}

bool SpielplanEintragVorhanden(TDatenbank &db, const QString &mannschaft, const QDate &datum)
{
    // The table check must come first: the && keeps the query from running on a missing table.
    return db.TabelleVorhanden(spielplan) && spielVorhanden(db, mannschaft, datum);
}

bool SpielplanEintragSpeichern(TDatenbank &db, const TSpielZeile &z, const QString &alteMannschaft,
                               const QDate &altesDatum)
{
    if (!db.TabelleVorhanden(spielplan))
        return false;
    // With an unchanged key the occupancy check below has to be skipped, since the row would find
    // itself and a mere change of time or guest would be refused.
    const bool gleicherSchluessel = z.Mannschaft == alteMannschaft && z.Datum == altesDatum;
    bool gespeichert = false;
    InTransaktion(db, [&](QSqlQuery &) {
        // An empty old team or invalid old date means a new match. An old key whose row is gone
        // also gives false, and the match is then inserted.
        const bool alt = !alteMannschaft.isEmpty() && altesDatum.isValid() && spielVorhanden(db, alteMannschaft, altesDatum);
        // Leaves only the lambda: the transaction ends normally with nothing written, and
        // gespeichert stays false. Moving team A from 1 May to 8 May stops here if A already has a
        // match on 8 May.
        if (!gleicherSchluessel && spielVorhanden(db, z.Mannschaft, z.Datum))
            return;
        QSqlQuery q = SqlVorbereiten(
            db, alt ? QStringLiteral("UPDATE SPIELPLAN SET DATUM = ?, ZEIT = ?, MANNSCHAFT = ?, GAST = ?, HEIMSPIEL = ?, "
                                     "VORRUNDE = ? WHERE DATUM = ? AND ")
                          + sqlhilfe::Genau("MANNSCHAFT", 50)
                    : QString::fromLatin1(spielEinfuegen));
        spielBinden(q, z);
        // The old key fills the last placeholders, behind the six new values; binding the new key
        // here would miss the row whenever the match moves.
        if (alt) {
            q.addBindValue(altesDatum);
            sqlhilfe::GenauBinden(q, alteMannschaft);
        }
        SqlAusfuehren(q, QStringLiteral("Das Spiel konnte nicht gespeichert werden"));
        gespeichert = true;
    });
    return gespeichert;
}

void SpielplanEintragLoeschen(TDatenbank &db, const QString &mannschaft, const QDate &datum)
{
    if (!db.TabelleVorhanden(spielplan))
        return;
    InTransaktion(db, [&](QSqlQuery &) {
        QSqlQuery q = SqlVorbereiten(db, QStringLiteral("DELETE FROM SPIELPLAN WHERE DATUM = ? AND ")
                                             + sqlhilfe::Genau("MANNSCHAFT", 50));
        q.addBindValue(datum);
        sqlhilfe::GenauBinden(q, mannschaft);
        SqlAusfuehren(q, QStringLiteral("Das Spiel konnte nicht gelöscht werden"));
    });
}

TSpielImportErgebnis SpielplanImportieren(TDatenbank &db, const QList<TSpielZeile> &zeilen, bool hinzufuegen,
                                          const QString &mannschaft)
{
    TSpielImportErgebnis e;
    if (!db.TabelleVorhanden(spielplan))
        return e;
    // Clearing and inserting form one unit, so an error in a later row brings the previous
    // schedule back.
    InTransaktion(db, [&](QSqlQuery &) {
        if (!hinzufuegen) {
            // For "alle" the statement has no condition, so it also removes rows whose team is
            // NULL, which a LIKE with "%" would leave.
            const bool alle = mannschaft == TerminGruppeAlle;
            QSqlQuery q = SqlVorbereiten(db, alle ? QStringLiteral("DELETE FROM SPIELPLAN")
                                                  : QStringLiteral("DELETE FROM SPIELPLAN WHERE ")
                                                        + sqlhilfe::Genau("MANNSCHAFT", 50));
            if (!alle)
                sqlhilfe::GenauBinden(q, mannschaft);
            SqlAusfuehren(q, QStringLiteral("Der Spielplan konnte nicht geleert werden"));
        }
        for (const TSpielZeile &z : zeilen) {
            // The checks on the row itself come before the database query. Since earlier inserts
            // are already visible, the first of two rows with the same team and day wins: A on 1
            // May twice and B on 1 May give 2 stored and 1 skipped. Each row raises exactly one
            // counter.
            if (!z.Datum.isValid() || !z.Zeit.isValid() || z.Mannschaft.trimmed().isEmpty()
                || spielVorhanden(db, z.Mannschaft, z.Datum)) {
                ++e.Uebersprungen;
                continue;
            }
            QSqlQuery q = SqlVorbereiten(db, QString::fromLatin1(spielEinfuegen));
            spielBinden(q, z);
            SqlAusfuehren(q, QStringLiteral("Das Spiel konnte nicht gespeichert werden"));
            ++e.Gespeichert;
        }
    });
    return e;
}
