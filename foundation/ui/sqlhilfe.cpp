#include "foundation/ui/sqlhilfe.h"

#include <QCursor>
#include <QGuiApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QStringList>
#include <QVariant>
#include <algorithm>

namespace sqlhilfe {

bool TabelleVorhanden(const QString &verbindung, const QString &tabelle)
{
    QSqlDatabase db = QSqlDatabase::database(verbindung, false);
    if (!db.isOpen())
        return false;
    const QStringList t = db.tables(QSql::Tables);
    return std::any_of(t.begin(), t.end(),
                       [&](const QString &n) { return n.trimmed().compare(tabelle, Qt::CaseInsensitive) == 0; });
}

namespace {
QString mitText(const QString &fehlertext, const QString &server)
{
    return fehlertext.isEmpty() ? server : fehlertext + QStringLiteral(":\n") + server;
}
} // namespace

QSqlQuery Vorbereiten(const QSqlDatabase &db, const QString &sql, const QString &fehlertext)
{
    if (!db.isOpen())
        throw TDatenbankFehler(mitText(fehlertext, QStringLiteral("Datenbank nicht verbunden")));
    QSqlQuery q(db);
    if (!q.prepare(sql))
        throw TDatenbankFehler(mitText(fehlertext, q.lastError().text()));
    return q;
}

QSqlQuery Vorbereiten(const QString &verbindung, const QString &sql)
{
    return Vorbereiten(QSqlDatabase::database(verbindung, false), sql);
}

void Ausfuehren(QSqlQuery &q, const QString &fehlertext)
{
    if (!q.exec())
        throw TDatenbankFehler(mitText(fehlertext, q.lastError().text()));
}

QString Genau(const char *spalte, int laenge)
{
    return QStringLiteral("%1 = ? AND CHAR_LENGTH(%1) = CHAR_LENGTH(CAST(? AS VARCHAR(%2)))")
        .arg(QLatin1String(spalte))
        .arg(laenge);
}

void GenauBinden(QSqlQuery &q, const QString &wert)
{
    q.addBindValue(wert);
    q.addBindValue(wert);
}

Transaktion::Transaktion(const QString &verbindung) : m_verbindung(verbindung)
{
    QSqlDatabase db = QSqlDatabase::database(verbindung, false);
    if (!db.isOpen())
        throw TDatenbankFehler(QStringLiteral("Datenbank nicht verbunden"));
    m_eigene = db.transaction();
}

Transaktion::~Transaktion()
{
    if (m_eigene)
        QSqlDatabase::database(m_verbindung, false).rollback();
}

void Transaktion::Commit()
{
    if (!m_eigene)
        return;
    QSqlDatabase db = QSqlDatabase::database(m_verbindung, false);
    if (!db.commit())
        throw TDatenbankFehler(db.lastError().text());
    m_eigene = false;
}

WarteCursor::WarteCursor() : m_aktiv(qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr)
{
    if (m_aktiv)
        QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

WarteCursor::~WarteCursor()
{
    if (m_aktiv)
        QGuiApplication::restoreOverrideCursor();
}

} // namespace sqlhilfe
