/*
 * Turns saved filter sets of three conditions into one filter expression and keeps such sets in
 * table FILTERSATZ. For the expression, a condition with a value has its caption resolved to a
 * database field and its list index to an operator code, and is then appended to the text built so
 * far. Reading compares the keys again in C++, while updating and deleting put the exact match
 * into the WHERE clause.
 */
#include "foundation/ui/filterlogik.h"
#include "foundation/helpers.h"
#include "foundation/ui/sqlhilfe.h"

#include <QSqlQuery>
#include <QVariant>

const QStringList &Vergleichstexte()
{
    // A condition stores the position in this list, so reordering the texts changes the meaning of
    // saved sets and breaks Operatorcode.
    static const QStringList t = {QStringLiteral("ist wie"),          QStringLiteral("ist gleich"),
                                  QStringLiteral("ist ungleich"),     QStringLiteral("ist kleiner"),
                                  QStringLiteral("ist kleiner gleich"), QStringLiteral("ist größer"),
                                  QStringLiteral("ist größer gleich")};
    return t;
}

int Operatorcode(int vergleich)
{
    // An index outside the list, such as -1 or 7, is treated like 0 and gives 6, so it acts as
    // "ist wie". Index 6 is the last regular one and gives 5.
    return vergleich <= 0 || vergleich > 6 ? 6 : vergleich - 1;
}

QString FeldZuTitel(const TGridDef &layout, const QString &titel)
{
    QString feld;
    // No break on a match, so a later column overwrites an earlier one. Columns count from 1; an
    // unknown caption gives an empty field name.
    for (int i = 1; i <= 31; ++i)
        if (layout.Titel[i] == titel)
            feld = layout.Feld[i];
    return feld;
}

QString FilterAusdruck(const TFiltersatz &satz, const TGridDef &layout)
{
    QString f;
    for (size_t n = 0; n < 3; ++n) {
        const TFilterBedingung &b = satz.Bedingung[n];
        if (b.Wert.isEmpty())
            continue;
        // The joiner stored with condition 1 is ignored. If condition 1 is off, condition 2 comes
        // first with f still empty, yet hands on its own joiner.
        f = FilterBedingungAnhaengen(f, FeldZuTitel(layout, b.Feld), Operatorcode(b.Vergleich),
                                     n == 0 ? QStringLiteral("UND") : b.Verbinden, b.Wert);
    }
    return f;
}

// ---------------------------------------------------------------- SQL

bool TFiltersatzSql::TabelleVorhanden()
{
    return sqlhilfe::TabelleVorhanden(m_verbindung, QStringLiteral("FILTERSATZ"));
}

QStringList TFiltersatzSql::Namen(const QString &tabelle)
{
    QSqlQuery q = sqlhilfe::Vorbereiten(m_verbindung,
                                        QStringLiteral("SELECT NAME, TABELLE FROM FILTERSATZ WHERE TABELLE = ? ORDER BY NAME"));
    q.addBindValue(tabelle);
    sqlhilfe::Ausfuehren(q);
    QStringList r;
    // The table name is tested again because the SQL comparison may ignore trailing blanks.
    // Skipping rows keeps the ascending order.
    while (q.next())
        if (q.value(1).toString() == tabelle)
            r << q.value(0).toString();
    return r;
}

// Returns false and leaves satz untouched when no row matches exactly.
bool TFiltersatzSql::Laden(const QString &tabelle, const QString &name, TFiltersatz &satz)
{
    QSqlQuery q = sqlhilfe::Vorbereiten(
        m_verbindung, QStringLiteral("SELECT TABELLE, NAME, FELD1, VERGLEICH1, WERT1, VERBINDEN2, FELD2, VERGLEICH2,"
                                     " WERT2, VERBINDEN3, FELD3, VERGLEICH3, WERT3 FROM FILTERSATZ"
                                     " WHERE TABELLE = ? AND NAME = ?"));
    q.addBindValue(tabelle);
    q.addBindValue(name);
    sqlhilfe::Ausfuehren(q);
    while (q.next()) {
        if (q.value(0).toString() != tabelle || q.value(1).toString() != name)
            continue;   // "=" ignores trailing blanks; only the exact name counts
        satz.Tabelle = tabelle;
        satz.Name = name;
        // columns of condition n: joiner (none for n = 0), field, comparison, value
        static const int feld[3] = {2, 6, 10}, verbinden[3] = {-1, 5, 9};
        // For n = 1 the joiner is column 5 and field, comparison and value are 6, 7 and 8; a
        // changed SELECT list must be carried into both index tables.
        for (size_t n = 0; n < 3; ++n) {
            TFilterBedingung &b = satz.Bedingung[n];
            b.Verbinden = verbinden[n] >= 0 && q.value(verbinden[n]).toString() == u"ODER" ? QStringLiteral("ODER")
                                                                                        : QStringLiteral("UND");
            b.Feld = q.value(feld[n]).toString();
            b.Vergleich = q.value(feld[n] + 1).toInt();
            b.Wert = q.value(feld[n] + 2).toString();
        }
        return true;
    }
    return false;
}

void TFiltersatzSql::Speichern(const TFiltersatz &s)
{
    const auto &b = s.Bedingung;
    // Values are bound by position and this lambda serves both statements, so both must name the
    // nine condition columns first, then the two joiners, then table and name.
    auto binden = [&](QSqlQuery &q) {
        for (size_t n = 0; n < 3; ++n) {
            q.addBindValue(b[n].Feld);
            q.addBindValue(b[n].Vergleich);
            q.addBindValue(b[n].Wert);
        }
        q.addBindValue(b[1].Verbinden == u"ODER" ? QStringLiteral("ODER") : QStringLiteral("UND"));
        q.addBindValue(b[2].Verbinden == u"ODER" ? QStringLiteral("ODER") : QStringLiteral("UND"));
    };
    QSqlQuery u = sqlhilfe::Vorbereiten(
        m_verbindung, QStringLiteral("UPDATE FILTERSATZ SET FELD1 = ?, VERGLEICH1 = ?, WERT1 = ?, FELD2 = ?,"
                                     " VERGLEICH2 = ?, WERT2 = ?, FELD3 = ?, VERGLEICH3 = ?, WERT3 = ?,"
                                     " VERBINDEN2 = ?, VERBINDEN3 = ? WHERE ")
                          + sqlhilfe::Genau("TABELLE", 20) + QStringLiteral(" AND ") + sqlhilfe::Genau("NAME", 30));
    binden(u);
    sqlhilfe::GenauBinden(u, s.Tabelle);
    sqlhilfe::GenauBinden(u, s.Name);
    sqlhilfe::Ausfuehren(u);
    // Only an update that reports no affected row goes on to the insert, so callers need not know
    // whether the set exists.
    if (u.numRowsAffected() > 0)
        return;
    QSqlQuery i = sqlhilfe::Vorbereiten(
        m_verbindung, QStringLiteral("INSERT INTO FILTERSATZ (FELD1, VERGLEICH1, WERT1, FELD2, VERGLEICH2, WERT2,"
                                     " FELD3, VERGLEICH3, WERT3, VERBINDEN2, VERBINDEN3, TABELLE, NAME)"
                                     " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    binden(i);
    i.addBindValue(s.Tabelle);
    i.addBindValue(s.Name);
    sqlhilfe::Ausfuehren(i);
}

void TFiltersatzSql::Loeschen(const QString &tabelle, const QString &name)
{
    QSqlQuery d = sqlhilfe::Vorbereiten(m_verbindung, QStringLiteral("DELETE FROM FILTERSATZ WHERE ")
                                                          + sqlhilfe::Genau("TABELLE", 20) + QStringLiteral(" AND ")
                                                          + sqlhilfe::Genau("NAME", 30));
    sqlhilfe::GenauBinden(d, tabelle);
    sqlhilfe::GenauBinden(d, name);
    sqlhilfe::Ausfuehren(d);
}
