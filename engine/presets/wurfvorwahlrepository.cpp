#include "engine/presets/wurfvorwahlrepository.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

bool TSqlWurfvorwahlRepository::tabelleVorhanden(const QString &tabelle)
{
    if (!m_db.isOpen())
        return false;
    const QStringList tabellen = m_db.tables();
    for (const QString &t : tabellen)
        if (t.compare(tabelle, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool TSqlWurfvorwahlRepository::WurfvorwahlTabelleVorhanden() { return tabelleVorhanden(QStringLiteral("WURFVORW")); }
bool TSqlWurfvorwahlRepository::BahnvorwahlTabelleVorhanden() { return tabelleVorhanden(QStringLiteral("BAHNVORW")); }

namespace {
int zahl(const QSqlQuery &q, const char *spalte)
{
    const QVariant v = q.value(QString::fromLatin1(spalte));
    return v.isNull() ? 0 : v.toInt();
}
QString text(const QSqlQuery &q, const QString &spalte)
{
    const QVariant v = q.value(spalte);
    return v.isNull() ? QString() : v.toString();
}
} // namespace

std::optional<TWurfvorwahlZeile> TSqlWurfvorwahlRepository::Suchen(const QString &name)
{
    if (name.isEmpty() || !WurfvorwahlTabelleVorhanden())
        return std::nullopt;
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral(
        "SELECT BEZEICHNUNG, WURFWAHL1, WURF1, WURFABR1, WURFWAHL2, WURF2, WURFABR2, WURFZEIT, SAETZE, "
        "STARTFOLGE1, STARTFOLGE2, STARTFOLGE3, STARTFOLGE4, STARTFOLGE5, STARTFOLGE6, BAHNWAHL "
        "FROM WURFVORW WHERE BEZEICHNUNG = :name"));
    q.bindValue(QStringLiteral(":name"), name);
    if (!q.exec() || !q.next())
        return std::nullopt;
    TWurfvorwahlZeile z;
    z.Bezeichnung = text(q, QStringLiteral("BEZEICHNUNG"));
    z.Wurfwahl1 = zahl(q, "WURFWAHL1");
    z.Wurf1 = zahl(q, "WURF1");
    z.WurfAbr1 = zahl(q, "WURFABR1");
    z.Wurfwahl2 = zahl(q, "WURFWAHL2");
    z.Wurf2 = zahl(q, "WURF2");
    z.WurfAbr2 = zahl(q, "WURFABR2");
    z.Wurfzeit = zahl(q, "WURFZEIT");
    z.Saetze = text(q, QStringLiteral("SAETZE"));
    for (int k = 0; k < 6; ++k)
        z.Startfolge[static_cast<std::size_t>(k)] = text(q, QStringLiteral("STARTFOLGE%1").arg(k + 1));
    z.Bahnwahl = text(q, QStringLiteral("BAHNWAHL"));
    return z;
}

QStringList TSqlWurfvorwahlRepository::Namen()
{
    QStringList namen;
    if (!WurfvorwahlTabelleVorhanden())
        return namen;
    QSqlQuery q(m_db);
    if (q.exec(QStringLiteral("SELECT BEZEICHNUNG FROM WURFVORW ORDER BY BEZEICHNUNG ASC")))
        while (q.next())
            namen << q.value(0).toString();
    return namen;
}

QStringList TSqlWurfvorwahlRepository::Bahnliste(const QString &name)
{
    QStringList bahnen;
    if (name.isEmpty() || !BahnvorwahlTabelleVorhanden())
        return bahnen;
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("SELECT BEZEICHNUNG FROM BAHNVORW WHERE WURFVORW = :name ORDER BY ZEILE"));
    q.bindValue(QStringLiteral(":name"), name);
    if (q.exec())
        while (q.next())
            bahnen << q.value(0).toString();
    return bahnen;
}

bool TSqlWurfvorwahlRepository::BahnlisteErsetzen(const QString &name, const QStringList &bahnen, QString *fehler)
{
    if (name.isEmpty() || !BahnvorwahlTabelleVorhanden())
        return false;
    auto scheitern = [&](const QSqlQuery &q) {
        if (fehler)
            *fehler = q.lastError().text();
        m_db.rollback();
        return false;
    };
    if (!m_db.transaction()) {
        if (fehler)
            *fehler = m_db.lastError().text();
        return false;
    }
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("DELETE FROM BAHNVORW WHERE WURFVORW = :name"));
    q.bindValue(QStringLiteral(":name"), name);
    if (!q.exec())
        return scheitern(q);
    q.prepare(QStringLiteral("INSERT INTO BAHNVORW (WURFVORW, ZEILE, BEZEICHNUNG) VALUES (:name, :zeile, :bez)"));
    for (int i = 0; i < bahnen.size(); ++i) {
        q.bindValue(QStringLiteral(":name"), name);
        q.bindValue(QStringLiteral(":zeile"), i);
        q.bindValue(QStringLiteral(":bez"), bahnen[i]);
        if (!q.exec())
            return scheitern(q);
    }
    if (!m_db.commit()) {
        if (fehler)
            *fehler = m_db.lastError().text();
        m_db.rollback();
        return false;
    }
    return true;
}
