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
void Ausfuehren(QSqlQuery &q, const QString &fehlertext = QString());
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
