/*
 * Runs a SELECT and loads its whole result into memory, where a cursor walks over the rows and
 * fields are read by column name. TDatenmenge adds editing: Bearbeiten or Anfuegen fills a row
 * buffer, FeldSetzen changes it, and Speichern writes it and then repeats the change in the loaded
 * rows, so no reopening is needed. Speichern and Loeschen neither start nor commit a transaction;
 * that stays with the caller. TTabelle reads a whole table and passes its creation and removal on
 * to TDatenbank. Failures are raised as TDatenbankFehler.
 */
#include "data/db/datensaetze.h"

#include "data/db/datenbank.h"
#include "foundation/ui/sqlhilfe.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// Quoting allows reserved words as column names but makes them case-sensitive in Firebird. Oeffnen
// stores its names in upper case; the key lists given to TDatenmenge are quoted as written, so
// they must be in upper case too.
QString zitiert(const QString &spalte) { return QLatin1Char('"') + spalte + QLatin1Char('"'); }

// Splits a key list such as "NUMMER, NAME" into trimmed names; blank parts are dropped, so an
// empty text gives an empty list.
QStringList spaltenliste(const QString &text)
{
    QStringList l;
    for (const QString &s : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!s.trimmed().isEmpty())
            l << s.trimmed();
    return l;
}

[[noreturn]] void sqlFehler(const QString &was, const QSqlError &e)
{
    const QString t = e.text().trimmed();
    throw TDatenbankFehler(t.isEmpty() ? was : was + QStringLiteral(":\n") + t);
}

// Bool is not counted as a number here, which lets WerteGleich treat it in a branch of its own.
bool istZahl(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int: case QMetaType::UInt: case QMetaType::LongLong: case QMetaType::ULongLong:
    case QMetaType::Short: case QMetaType::UShort: case QMetaType::Char: case QMetaType::UChar:
    case QMetaType::SChar: case QMetaType::Double: case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

// Binds the statement's named parameters; a name the statement does not use is ignored.
void binden(QSqlQuery &q, const QHash<QString, QVariant> &parameter)
{
    for (auto it = parameter.cbegin(); it != parameter.cend(); ++it)
        q.bindValue(QLatin1Char(':') + it.key(), it.value());
}

} // namespace

// ---- TDatensaetze ------------------------------------------------------------------------------

TDatensaetze::TDatensaetze(TDatenbank *db, TDbArt art, const QString &tabelle)
    : m_db(db), m_art(art), m_tabelle(tabelle)
{
}

// The rows of the old statement are dropped, but parameters already set stay and are bound again
// at the next Oeffnen.
void TDatensaetze::SqlSetzen(const QString &sql)
{
    Schliessen();
    m_sql = sql;
}

void TDatensaetze::ParameterSetzen(const QString &name, const QVariant &wert)
{
    // Names are stored without the colon because binden puts one in front; ":NR" and "NR"
    // therefore set the same parameter.
    QString n = name;
    if (n.startsWith(QLatin1Char(':')))
        n.remove(0, 1);
    m_parameter.insert(n, wert);
}

void TDatensaetze::Oeffnen()
{
    // Closing first means that a failure further down leaves the set closed and empty, not with
    // rows of the previous run.
    Schliessen();
    TVerbindung &v = m_db->Verbindung(m_art);
    if (!v.Verbunden())
        throw TDatenbankFehler(QStringLiteral("Die Datenbank ist nicht verbunden."));
    QSqlQuery q(v.Db());
    // The result is read once from front to back and copied, so the driver need not keep rows for
    // going back.
    q.setForwardOnly(true);
    if (!q.prepare(m_sql))
        sqlFehler(QStringLiteral("Die Abfrage konnte nicht vorbereitet werden"), q.lastError());
    binden(q, m_parameter);
    if (!q.exec())
        sqlFehler(QStringLiteral("Die Abfrage ist fehlgeschlagen"), q.lastError());
    const QSqlRecord rec = q.record();
    QVector<bool> text(rec.count(), false);
    // The result alone does not tell text BLOBs from binary ones, so the table's catalogue is
    // asked. A set without a table name keeps both as byte arrays.
    const QSet<QString> blobs = m_tabelle.isEmpty() ? QSet<QString>() : m_db->TextBlobSpalten(m_tabelle);
    for (int i = 0; i < rec.count(); ++i) {
        const QString n = rec.fieldName(i).toUpper();
        m_spalten << n;
        // If two result columns share a name, the later one wins for access by name; both keep
        // their place in the row.
        m_index.insert(n, i);
        text[i] = blobs.contains(n);
    }
    while (q.next()) {
        QVector<QVariant> zeile(rec.count());
        for (int i = 0; i < rec.count(); ++i) {
            QVariant w = q.value(i);
            if (text[i] && !w.isNull() && w.typeId() == QMetaType::QByteArray)
                w = QString::fromUtf8(w.toByteArray());
            zeile[i] = w;
        }
        m_zeilen.push_back(std::move(zeile));
    }
    m_pos = 0;
    m_offen = true;
}

void TDatensaetze::Schliessen()
{
    m_offen = false;
    m_spalten.clear();
    m_index.clear();
    m_zeilen.clear();
    m_pos = 0;
}

// Record numbers count from 1 while m_pos counts from 0. An empty set, or a cursor behind the last
// row, gives -1.
int TDatensaetze::Satznummer() const { return m_pos >= 0 && m_pos < Anzahl() ? m_pos + 1 : -1; }

void TDatensaetze::Naechster()
{
    // The cursor may go one step behind the last row, which marks the end: with 3 rows m_pos stops
    // at 3, and Vorheriger leads back to the last row.
    if (m_pos < Anzahl())
        ++m_pos;
}

void TDatensaetze::Vorheriger()
{
    if (m_pos > 0)
        --m_pos;
}

bool TDatensaetze::GeheZu(int satznummer)
{
    if (satznummer < 1 || satznummer > Anzahl())
        return false;
    m_pos = satznummer - 1;
    return true;
}

bool TDatensaetze::WerteGleich(const QVariant &a, const QVariant &b)
{
    // Null equals only null, as in the IS NOT DISTINCT FROM conditions of Speichern and Loeschen,
    // so memory and database pick rows by the same rule for null keys.
    if (a.isNull() || b.isNull())
        return a.isNull() && b.isNull();
    // Numbers are compared by value whatever their type, so an int 5 finds a double 5.0. A number
    // against a text falls through to the text comparison, where 5 equals "5" but not "05".
    if (istZahl(a) && istZahl(b))
        return a.toDouble() == b.toDouble();
    if (a.typeId() == QMetaType::Bool || b.typeId() == QMetaType::Bool)
        return a.toBool() == b.toBool() && a.canConvert<bool>() && b.canConvert<bool>();
    return a.toString() == b.toString();
}

bool TDatensaetze::Suchen(const QStringList &spalten, const QVariantList &werte)
{
    // Columns are resolved before the search, so an unknown name raises even when there are no
    // rows.
    QVector<int> idx;
    for (const QString &s : spalten)
        idx << spalteOderFehler(s);
    for (int z = 0; z < Anzahl(); ++z) {
        bool gleich = true;
        // The search starts at the first row, not at the cursor. A column without a matching entry
        // in werte is compared with null. Without a hit the cursor stays where it was.
        for (int i = 0; i < idx.size() && gleich; ++i)
            gleich = WerteGleich(m_zeilen[z][idx[i]], i < werte.size() ? werte[i] : QVariant());
        if (gleich) {
            m_pos = z;
            return true;
        }
    }
    return false;
}

bool TDatensaetze::Suchen(const QString &spalte, const QVariant &wert)
{
    return Suchen(QStringList{spalte}, QVariantList{wert});
}

int TDatensaetze::FeldIndex(const QString &spalte) const { return m_index.value(spalte.toUpper(), -1); }

int TDatensaetze::spalteOderFehler(const QString &spalte) const
{
    const int i = FeldIndex(spalte);
    if (i < 0)
        throw TDatenbankFehler(QStringLiteral("Das Feld \"%1\" ist nicht vorhanden.").arg(spalte));
    return i;
}

QVariant TDatensaetze::Feld(const QString &spalte) const
{
    // The name is checked before the position: an unknown column raises, while a known one without
    // a current row gives null. A closed set knows no columns, so there every name raises.
    const int i = spalteOderFehler(spalte);
    if (m_pos < 0 || m_pos >= Anzahl())
        return QVariant();
    return m_zeilen[m_pos][i];
}

// ---- TDatenmenge -------------------------------------------------------------------------------

TDatenmenge::TDatenmenge(TDatenbank *db, const TTabellenSchema &t, const QString &bedingung,
                         const QString &ordnung, const QString &schluessel, const QString &loeschschluessel)
    : TDatensaetze(db, t.Datenbank, QString::fromLatin1(t.Name)),
      m_schluessel(spaltenliste(schluessel)),
      m_loeschschluessel(spaltenliste(loeschschluessel.isEmpty() ? schluessel : loeschschluessel))
{
    QString sql = QStringLiteral("SELECT * FROM ") + m_tabelle;
    if (!bedingung.isEmpty())
        sql += QStringLiteral(" WHERE ") + bedingung;
    if (!ordnung.isEmpty())
        sql += QStringLiteral(" ORDER BY ") + ordnung;
    m_sql = sql;
}

void TDatenmenge::Oeffnen()
{
    TDatensaetze::Oeffnen();
    m_zustand = Lesen;
}

void TDatenmenge::Schliessen()
{
    TDatensaetze::Schliessen();
    m_zustand = Lesen;
    m_puffer.clear();
}

void TDatenmenge::Bearbeiten()
{
    if (!m_offen || m_pos < 0 || m_pos >= Anzahl())
        throw TDatenbankFehler(QStringLiteral("Kein Datensatz zum Bearbeiten vorhanden."));
    // A second call keeps the buffer, so values already set are not lost.
    if (m_zustand != Lesen)
        return;
    m_puffer = m_zeilen[m_pos];
    m_zustand = Aendern;
}

void TDatenmenge::Anfuegen()
{
    if (!m_offen)
        throw TDatenbankFehler(QStringLiteral("Die Tabelle %1 ist nicht geöffnet.").arg(m_tabelle));
    // All fields start as null, and an edit not yet saved is dropped. The cursor stays on its row
    // until Speichern has appended the new one.
    m_puffer = QVector<QVariant>(m_spalten.size());
    m_zustand = Einfuegen;
}

void TDatenmenge::FeldSetzen(const QString &spalte, const QVariant &wert)
{
    const int i = spalteOderFehler(spalte);
    if (m_zustand == Lesen)
        throw TDatenbankFehler(QStringLiteral("Der Datensatz wird nicht bearbeitet."));
    m_puffer[i] = wert;
}

QVariant TDatenmenge::Feld(const QString &spalte) const
{
    // While editing, the buffer is read, so callers see their own unsaved values.
    if (m_zustand != Lesen)
        return m_puffer[spalteOderFehler(spalte)];
    return TDatensaetze::Feld(spalte);
}

void TDatenmenge::Abbrechen()
{
    m_zustand = Lesen;
    m_puffer.clear();
}

// Callers have resolved the key columns through spalteOderFehler beforehand; FeldIndex would
// otherwise give -1 and index outside the row.
bool TDatenmenge::passt(const QVector<QVariant> &zeile, const QStringList &spalten,
                        const QVector<QVariant> &werte) const
{
    for (int i = 0; i < spalten.size(); ++i)
        if (!WerteGleich(zeile[FeldIndex(spalten[i])], werte[i]))
            return false;
    return true;
}

// Any error raised on the way leaves state and buffer untouched, so the caller can correct the
// values and save again, or call Abbrechen.
void TDatenmenge::Speichern()
{
    if (m_zustand == Lesen)
        return;
    TVerbindung &v = m_db->Verbindung(m_art);
    if (!v.Verbunden())
        throw TDatenbankFehler(QStringLiteral("Die Datenbank ist nicht verbunden."));
    sqlhilfe::TextePruefen(v.Db(), m_tabelle, m_spalten, m_puffer);
    QSqlQuery q(v.Db());
    if (m_zustand == Einfuegen) {
        QStringList namen, platz;
        // All columns are named, so a field left unset is written as null and a column default of
        // the database does not apply.
        for (const QString &s : m_spalten) {
            namen << zitiert(s);
            platz << QStringLiteral("?");
        }
        const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(m_tabelle, namen.join(QStringLiteral(", ")), platz.join(QStringLiteral(", ")));
        if (!q.prepare(sql))
            sqlFehler(QStringLiteral("Der Datensatz konnte nicht gespeichert werden"), q.lastError());
        for (int i = 0; i < m_puffer.size(); ++i)
            q.bindValue(i, m_puffer[i]);
        if (!q.exec())
            sqlFehler(QStringLiteral("Der Datensatz konnte nicht gespeichert werden"), q.lastError());
        // The buffer itself becomes the new row; values that a trigger changes show only after
        // reopening.
        m_zeilen.push_back(m_puffer);
        m_pos = Anzahl() - 1;
    } else {
        // Every column is written (a changed key too); the rows are addressed by the old key.
        QStringList setzen, wo;
        for (const QString &s : m_spalten)
            setzen << zitiert(s) + QStringLiteral(" = ?");
        // The old key is taken from the row at the cursor, so the cursor must not move between
        // Bearbeiten and Speichern. These are copies, which still hold the old key while the loop
        // below overwrites the rows.
        QVector<QVariant> alt;
        for (const QString &k : m_schluessel) {
            // A plain "=" would never match a key column that is null.
            wo << zitiert(k) + QStringLiteral(" IS NOT DISTINCT FROM ?");
            alt << m_zeilen[m_pos][spalteOderFehler(k)];
        }
        const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                                .arg(m_tabelle, setzen.join(QStringLiteral(", ")), wo.join(QStringLiteral(" AND ")));
        if (!q.prepare(sql))
            sqlFehler(QStringLiteral("Der Datensatz konnte nicht gespeichert werden"), q.lastError());
        // Placeholders are numbered through the whole statement: with 3 columns and 1 key column,
        // 0 to 2 take the new values and 3 the old key.
        int n = 0;
        for (const QVariant &w : m_puffer)
            q.bindValue(n++, w);
        for (const QVariant &w : alt)
            q.bindValue(n++, w);
        if (!q.exec())
            sqlFehler(QStringLiteral("Der Datensatz konnte nicht gespeichert werden"), q.lastError());
        // The database changed every row with that key; so does the copy in memory.
        for (auto &zeile : m_zeilen)
            if (passt(zeile, m_schluessel, alt))
                zeile = m_puffer;
    }
    m_zustand = Lesen;
    m_puffer.clear();
}

void TDatenmenge::Loeschen()
{
    if (m_zustand != Lesen)
        Abbrechen();
    if (!m_offen || m_pos < 0 || m_pos >= Anzahl())
        throw TDatenbankFehler(QStringLiteral("Kein Datensatz zum Löschen vorhanden."));
    TVerbindung &v = m_db->Verbindung(m_art);
    if (!v.Verbunden())
        throw TDatenbankFehler(QStringLiteral("Die Datenbank ist nicht verbunden."));
    QStringList wo;
    QVector<QVariant> werte;
    // The delete key may differ from the update key and may cover several rows; all of them go,
    // not just the current one.
    for (const QString &k : m_loeschschluessel) {
        wo << zitiert(k) + QStringLiteral(" IS NOT DISTINCT FROM ?");
        werte << m_zeilen[m_pos][spalteOderFehler(k)];
    }
    QSqlQuery q(v.Db());
    const QString sql = QStringLiteral("DELETE FROM %1 WHERE %2").arg(m_tabelle, wo.join(QStringLiteral(" AND ")));
    if (!q.prepare(sql))
        sqlFehler(QStringLiteral("Der Datensatz konnte nicht gelöscht werden"), q.lastError());
    for (int i = 0; i < werte.size(); ++i)
        q.bindValue(i, werte[i]);
    if (!q.exec())
        sqlFehler(QStringLiteral("Der Datensatz konnte nicht gelöscht werden"), q.lastError());
    const int vorher = m_pos;
    int entfernt = 0;
    // Going backwards keeps the indexes of the rows still to be checked valid after each removal.
    for (int z = Anzahl() - 1; z >= 0; --z)
        if (passt(m_zeilen[z], m_loeschschluessel, werte)) {
            m_zeilen.removeAt(z);
            if (z < vorher)
                ++entfernt;
        }
    // Removed rows in front of the cursor shift it down. With 5 rows, cursor 3 and rows 1 and 3
    // deleted, entfernt is 1 and m_pos becomes 2, the former row 4. If nothing follows, the cursor
    // goes to the new last row.
    m_pos = qMin(vorher - entfernt, qMax(Anzahl() - 1, 0));
    if (Anzahl() == 0)
        m_pos = 0;
}

// ---- TTabelle ----------------------------------------------------------------------------------

TTabelle::TTabelle(TDatenbank *db, const TTabellenSchema &t)
    : TDatensaetze(db, t.Datenbank, QString::fromLatin1(t.Name)), m_schema(t)
{
    m_sql = QStringLiteral("SELECT * FROM ") + m_tabelle;
    // The key is a C string that may be empty but not null; when it is empty, the server decides
    // the row order.
    if (*t.Primaerschluessel)
        m_sql += QStringLiteral(" ORDER BY ") + QString::fromLatin1(t.Primaerschluessel);
}

bool TTabelle::Vorhanden() { return m_db->TabelleVorhanden(m_tabelle); }

bool TTabelle::Anlegen()
{
    // Loaded rows and column names belong to the table as it was, so they are dropped before its
    // structure changes.
    Schliessen();
    return m_db->TabelleAnlegen(m_tabelle);
}

bool TTabelle::Entfernen(QString *fehler)
{
    Schliessen();
    return m_db->TabelleEntfernen(m_tabelle, fehler);
}
