/*
 * Builds its SQL from the table name, key and column list held by the object and binds the row
 * texts as values. A row's index is the column's position in that list, so reading, storing and
 * importing all depend on the same order. Writes run inside InTransaktion: Speichern and Ersetzen
 * share one storing helper, and Importieren turns captions into rows and hands them to Ersetzen.
 * No rows are kept between calls.
 */
#include "data/db/listentabelle.h"

#include "data/db/datenbank.h"
#include "data/db/sqlausfuehren.h"
#include "data/db/transaktion.h"
#include "data/db/wartecursor.h"
#include "foundation/ui/sqlhilfe.h"

#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

namespace {

const QString lesefehler = QStringLiteral("Die Liste konnte nicht gelesen werden");
const QString schreibfehler = QStringLiteral("Der Eintrag konnte nicht gespeichert werden");
const QString loeschfehler = QStringLiteral("Der Eintrag konnte nicht gelöscht werden");

// The values fill the "?" marks in list order. The query comes back executed but before its first
// row, so callers start with next(). Conditions made by sqlhilfe::Genau are bound with GenauBinden
// instead.
QSqlQuery ausfuehren(TDatenbank &db, const QString &sql, const QVariantList &werte, const QString &fehler)
{
    QSqlQuery q = SqlVorbereiten(db, sql);
    for (const QVariant &w : werte)
        q.addBindValue(w);
    SqlAusfuehren(q, fehler);
    return q;
}

} // namespace

TListenTabelle::TListenTabelle(QString tabelle, QString schluessel, std::vector<TListenSpalte> spalten)
    : m_tabelle(std::move(tabelle)), m_schluessel(std::move(schluessel)), m_spalten(std::move(spalten))
{
}

int TListenTabelle::Tag(const QString &spalte) const
{
    for (std::size_t i = 0; i < m_spalten.size(); ++i)
        if (m_spalten[i].Spalte == spalte)
            return static_cast<int>(i);
    return -1;
}

QList<TListenEintrag> TListenTabelle::Laden(TDatenbank &db) const
{
    QList<TListenEintrag> zeilen;
    if (!db.TabelleVorhanden(m_tabelle))
        return zeilen;
    TWarteCursor cursor;
    QSqlQuery q = ausfuehren(db, QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(m_tabelle, m_schluessel), {},
                             lesefehler);
    while (q.next()) {
        TListenEintrag z;
        // Values are fetched by column name, so the order in which SELECT * delivers them does not
        // matter. A null becomes an empty text.
        for (const TListenSpalte &s : m_spalten)
            z << q.value(s.Spalte).toString();
        zeilen << z;
    }
    return zeilen;
}

void TListenTabelle::speichernOhneTransaktion(TDatenbank &db, const TListenEintrag &zeile) const
{
    QStringList spalten, marken;
    QVariantList werte;
    for (std::size_t i = 0; i < m_spalten.size(); ++i) {
        spalten << m_spalten[i].Spalte;
        marken << QStringLiteral("?");
        // Using value() lets a row be shorter than the column list. A text of 14 characters in a
        // column of width 10 keeps its first 10.
        werte << zeile.value(static_cast<int>(i)).left(m_spalten[i].Breite);
    }
    // The key has to be one of the listed columns, because its bound value decides between update
    // and insert.
    ausfuehren(db, QStringLiteral("UPDATE OR INSERT INTO %1 (%2) VALUES (%3) MATCHING (%4)")
                       .arg(m_tabelle, spalten.join(QLatin1Char(',')), marken.join(QLatin1Char(',')), m_schluessel),
               werte, schreibfehler);
}

void TListenTabelle::Speichern(TDatenbank &db, const TListenEintrag &zeile) const
{
    if (!db.TabelleVorhanden(m_tabelle))
        return;
    TWarteCursor cursor;
    InTransaktion(db, [&] { speichernOhneTransaktion(db, zeile); });
}

void TListenTabelle::Loeschen(TDatenbank &db, const QString &schluessel) const
{
    if (!db.TabelleVorhanden(m_tabelle))
        return;
    const int tag = SchluesselTag();
    const int breite = tag < 0 ? 50 : m_spalten[static_cast<std::size_t>(tag)].Breite;
    TWarteCursor cursor;
    InTransaktion(db, [&] {
        // The array made by toLatin1 lives until the end of this full expression; keeping its
        // pointer in a variable would leave it dangling.
        QSqlQuery q = SqlVorbereiten(db, QStringLiteral("DELETE FROM %1 WHERE %2")
                                             .arg(m_tabelle, sqlhilfe::Genau(m_schluessel.toLatin1().constData(), breite)));
        sqlhilfe::GenauBinden(q, schluessel);
        SqlAusfuehren(q, loeschfehler);
    });
}

bool TListenTabelle::SchluesselVorhanden(TDatenbank &db, const QString &schluessel) const
{
    if (schluessel.isEmpty() || !db.TabelleVorhanden(m_tabelle))
        return false;
    // Compares with a plain "=", unlike Vorhanden, Loeschen and FeldLesen, which use the exact
    // condition.
    QSqlQuery q = ausfuehren(db, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(m_tabelle, m_schluessel),
                             {schluessel}, lesefehler);
    return q.next() && q.value(0).toInt() > 0;
}

bool TListenTabelle::Vorhanden(TDatenbank &db, const QString &spalte, const QString &wert) const
{
    const int tag = Tag(spalte);
    // The column name goes into the SQL text, so only names from the column list get through.
    if (tag < 0 || !db.TabelleVorhanden(m_tabelle))
        return false;
    QSqlQuery q = SqlVorbereiten(db, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2")
                                         .arg(m_tabelle, sqlhilfe::Genau(spalte.toLatin1().constData(),
                                                                         m_spalten[static_cast<std::size_t>(tag)].Breite)));
    sqlhilfe::GenauBinden(q, wert);
    SqlAusfuehren(q, lesefehler);
    return q.next() && q.value(0).toInt() > 0;
}

QString TListenTabelle::FeldLesen(TDatenbank &db, const QString &schluessel, const QString &spalte) const
{
    const int tag = Tag(spalte);
    const int schluesselTag = SchluesselTag();
    if (tag < 0 || schluesselTag < 0 || !db.TabelleVorhanden(m_tabelle))
        return QString();
    TWarteCursor cursor;
    QSqlQuery q = SqlVorbereiten(
        db, QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                .arg(spalte, m_tabelle,
                     sqlhilfe::Genau(m_schluessel.toLatin1().constData(), m_spalten[static_cast<std::size_t>(schluesselTag)].Breite)));
    sqlhilfe::GenauBinden(q, schluessel);
    SqlAusfuehren(q, lesefehler);
    // An empty result does not tell a missing row from an empty or null column.
    return q.next() ? q.value(0).toString() : QString();
}

int TListenTabelle::Ersetzen(TDatenbank &db, const QStringList &alteSchluessel, const QList<TListenEintrag> &zeilen,
                             bool hinzufuegen) const
{
    if (!db.TabelleVorhanden(m_tabelle))
        return 0;
    const int schluesselTag = SchluesselTag();
    int anzahl = 0;
    InTransaktion(db, [&] {
        // Old rows go before the new ones are stored; the other way round would delete keys that
        // are in both lists. With old keys A and B and new rows A and C, B disappears, A is
        // written anew, C is added, and the result is 2.
        if (!hinzufuegen)
            for (const QString &s : alteSchluessel)
                ausfuehren(db, QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(m_tabelle, m_schluessel), {s}, loeschfehler);
        for (const TListenEintrag &z : zeilen) {
            // Trimming serves this test only; the key is stored as given. If the key column is not
            // in the list, value(-1) is empty and each row is skipped.
            if (z.value(schluesselTag).trimmed().isEmpty())
                continue;
            speichernOhneTransaktion(db, z);
            // Counts store operations, not distinct keys: two rows with the same key count as 2,
            // though the second overwrites the first.
            ++anzahl;
        }
    });
    return anzahl;
}

int TListenTabelle::Importieren(TDatenbank &db, const QStringList &titel, const QList<QStringList> &zeilen,
                                bool ersetzen) const
{
    if (!db.TabelleVorhanden(m_tabelle))
        return 0;
    QList<TListenEintrag> eintraege;
    for (const QStringList &z : zeilen) {
        TListenEintrag e;
        for (const TListenSpalte &s : m_spalten) {
            // Captions must match exactly, and the first of equal ones wins. With titles "Ort" and
            // "Name", the column captioned "Name" takes cell 1; a row too short for that cell
            // gives an empty text.
            const int q = static_cast<int>(titel.indexOf(s.Titel));
            e << (q >= 0 ? z.value(q).trimmed() : QString());
        }
        eintraege << e;
    }
    int anzahl = 0;
    InTransaktion(db, [&] {
        // Empties the whole table, so replacing with no usable rows leaves it empty and returns 0.
        if (ersetzen)
            ausfuehren(db, QStringLiteral("DELETE FROM %1").arg(m_tabelle), {}, loeschfehler);
        // No old keys and `hinzufuegen` set, so Ersetzen only stores. It calls InTransaktion again
        // inside this one; the inner call must join the outer transaction for deletion and import
        // to stand or fall together.
        anzahl = Ersetzen(db, {}, eintraege, true);
    });
    return anzahl;
}
