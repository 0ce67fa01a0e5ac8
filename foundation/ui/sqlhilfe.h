#pragma once
// Small helpers of the table bindings: prepared statements on a named QtSql connection that
// raise on failure, and exact text comparison (Firebird's "=" ignores trailing blanks).
#include <QSqlQuery>
#include <QString>
#include <stdexcept>

namespace sqlhilfe {

struct Fehler : std::runtime_error {
    using std::runtime_error::runtime_error;
};

bool TabelleVorhanden(const QString &verbindung, const QString &tabelle);
QSqlQuery Vorbereiten(const QString &verbindung, const QString &sql);   // raises Fehler
void Ausfuehren(QSqlQuery &q);                                          // raises Fehler
// "SPALTE = ? AND CHAR_LENGTH(SPALTE) = CHAR_LENGTH(CAST(? AS VARCHAR(n)))"
QString Genau(const char *spalte, int laenge);
void GenauBinden(QSqlQuery &q, const QString &wert);   // binds the value twice
// One transaction for a group of writes: rolled back unless Commit was reached. When the
// connection already runs a transaction of its own, the writes join it.
class Transaktion {
public:
    explicit Transaktion(const QString &verbindung);
    ~Transaktion();
    void Commit();   // raises Fehler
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
