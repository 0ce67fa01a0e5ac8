#pragma once
// The program's one way to prepare and run a statement: on a QtSql connection (or its name),
// a failure raised as TDatenbankFehler with the server's text; and exact text comparison
// (Firebird's "=" ignores trailing blanks). The data module's callers reach the same through
// data/db/sqlausfuehren.h.
#include "foundation/datenbankfehler.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

namespace sqlhilfe {

bool TabelleVorhanden(const QString &verbindung, const QString &tabelle);
// Raises when the connection is closed or the statement does not prepare; `fehlertext`, when
// given, goes before the server's message.
QSqlQuery Vorbereiten(const QSqlDatabase &db, const QString &sql, const QString &fehlertext = QString());
QSqlQuery Vorbereiten(const QString &verbindung, const QString &sql);
// Raises when the statement fails, with `fehlertext` (when given), a colon and the server's text.
// An INSERT or UPDATE has the texts it writes held against their columns first (below).
void Ausfuehren(QSqlQuery &q, const QString &fehlertext = QString());

// Texts against column widths. The width of a CHAR or VARCHAR column in characters comes from
// the database's own schema; 0 for a column without a limit or a table the database lacks.
int Textbreite(const QSqlDatabase &db, const QString &tabelle, const QString &spalte);
// A text longer than its column raises TDatenbankFehler with the German message naming the
// field and its limit; inside a TexteKuerzen scope it is cut to the width instead. `werte`
// are the values of `spalten` in that order; texts that were cut are replaced in place.
void TextePruefen(const QSqlDatabase &db, const QString &tabelle, const QStringList &spalten,
                  QList<QVariant> &werte);
QString ZuLangText(const QString &tabelle, const QString &spalte, int breite);
// The same message for a field by the name the user sees (`feld`, e.g. "Infozeile 3").
QString FeldZuLangText(const QString &feld, int breite);
// The text cut to `breite` characters (0: unchanged).
QString AufBreite(const QString &text, int breite);
// Forgets the widths read so far (after a change of the schema or another database).
void TextbreitenVergessen();
// While one lives on this thread, over-long texts are cut to their column instead of refused:
// for writes that must not fail for a length (the automatic copy of a running game).
class TexteKuerzen {
public:
    TexteKuerzen();
    ~TexteKuerzen();
    static bool Aktiv();
    TexteKuerzen(const TexteKuerzen &) = delete;
    TexteKuerzen &operator=(const TexteKuerzen &) = delete;
};
// "SPALTE = ? AND CHAR_LENGTH(SPALTE) = CHAR_LENGTH(CAST(? AS VARCHAR(n)))"
QString Genau(const char *spalte, int laenge);
void GenauBinden(QSqlQuery &q, const QString &wert);   // binds the value twice
// One transaction for a group of writes: rolled back unless Commit was reached. When the
// connection already runs a transaction of its own, the writes join it.
class Transaktion {
public:
    explicit Transaktion(const QString &verbindung);
    ~Transaktion();
    void Commit();   // raises TDatenbankFehler
    Transaktion(const Transaktion &) = delete;
    Transaktion &operator=(const Transaktion &) = delete;

private:
    QString m_verbindung;
    bool m_eigene = false;
};

// Database wait cursor for one read or write, restored on every way out; nothing without a
// window system.
struct WarteCursor {
    WarteCursor();
    ~WarteCursor();
    WarteCursor(const WarteCursor &) = delete;
    WarteCursor &operator=(const WarteCursor &) = delete;

private:
    bool m_aktiv;
};

} // namespace sqlhilfe
