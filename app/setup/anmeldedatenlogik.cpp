/*
 * Reads, checks and changes the rows of ANMELDEDATEN through the connection m_db.DBClub. Methods
 * that touch a table first ask whether it exists and otherwise return an empty result or do
 * nothing. A failed read also comes back as an empty list or false, while the two writes run
 * inside InTransaktion and pass their message to SqlAusfuehren. LoginPruefen uses no database: its
 * caller supplies the answer of NameVorhanden.
 */
#include "app/setup/anmeldedatenlogik.h"

#include "data/db/datenbank.h"
#include "data/db/kennworthash.h"
#include "data/db/sqlausfuehren.h"
#include "data/db/transaktion.h"

#include <QSqlError>
#include <QSqlQuery>

bool TAnmeldedatenSpeicher::Vorhanden() { return m_db.TabelleVorhanden(QStringLiteral("ANMELDEDATEN")); }

QList<TLoginZeile> TAnmeldedatenSpeicher::ListeLaden()
{
    QList<TLoginZeile> l;
    if (!Vorhanden())
        return l;
    TWarteCursor cursor;
    QSqlQuery q(m_db.DBClub.Db());
    if (!q.exec(QStringLiteral("SELECT NAME, CLUB, PASSWORT, NEEDPASSW FROM ANMELDEDATEN ORDER BY NAME")))
        return l;
    // A NULL in NEEDPASSW becomes true, so a row without the value still asks for a password.
    while (q.next())
        l << TLoginZeile{q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                         q.value(3).isNull() || q.value(3).toBool()};
    return l;
}

QStringList TAnmeldedatenSpeicher::ClubsLaden()
{
    QStringList l;
    if (!m_db.TabelleVorhanden(QStringLiteral("CLUB")))
        return l;
    QSqlQuery q(m_db.DBClub.Db());
    if (q.exec(QStringLiteral("SELECT KURZNAME FROM CLUB ORDER BY NUMMER")))
        while (q.next())
            l << q.value(0).toString();
    return l;
}

bool TAnmeldedatenSpeicher::NameVorhanden(const QString &name)
{
    if (!Vorhanden())
        return false;
    QSqlQuery q(m_db.DBClub.Db());
    // Both sides are upper-cased by the database, so "max" finds "Max".
    q.prepare(QStringLiteral("SELECT 1 FROM ANMELDEDATEN WHERE UPPER(NAME) = UPPER(?)"));
    q.addBindValue(name);
    return q.exec() && q.next();
}

void TAnmeldedatenSpeicher::LoginSpeichern(const TLoginZeile &z, const QString &kennwort)
{
    if (!Vorhanden())
        return;
    InTransaktion(m_db.DBClub, [&](QSqlQuery &q) {
        // NAME decides between update and insert. On a match the other columns are overwritten
        // too, so an empty `kennwort` clears the stored hash.
        q.prepare(QStringLiteral("UPDATE OR INSERT INTO ANMELDEDATEN (NAME, CLUB, PASSWORT, NEEDPASSW)"
                                 " VALUES (?, ?, ?, ?) MATCHING (NAME)"));
        q.addBindValue(z.Name);
        q.addBindValue(z.Club);
        q.addBindValue(kennwort.isEmpty() ? QString() : KennwortHashBilden(kennwort));
        q.addBindValue(z.NeedPassw);
        SqlAusfuehren(q, QStringLiteral("Die Anmeldedaten konnten nicht gespeichert werden"));
    });
}

void TAnmeldedatenSpeicher::LoginLoeschen(const QString &name)
{
    if (!Vorhanden())
        return;
    InTransaktion(m_db.DBClub, [&](QSqlQuery &q) {
        q.prepare(QStringLiteral("DELETE FROM ANMELDEDATEN WHERE NAME = ?"));
        q.addBindValue(name);
        SqlAusfuehren(q, QStringLiteral("Die Anmeldedaten konnten nicht gelöscht werden"));
    });
}

TLoginFehler LoginPruefen(bool neu, const QString &name, bool nameVorhanden, bool needPassw,
                          const QString &kennwort, const QString &wiederholung)
{
    if (name.isEmpty())
        return TLoginFehler::NameLeer;
    // Only a new login can collide; a changed one finds its own row.
    if (neu && nameVorhanden)
        return TLoginFehler::NameVorhanden;
    if (needPassw && kennwort.isEmpty())
        return TLoginFehler::KennwortLeer;
    // Compared even without needPassw: "abc" against an empty repetition fails, two empty fields
    // pass.
    if (kennwort != wiederholung)
        return TLoginFehler::WiederholungFalsch;
    return TLoginFehler::Keiner;
}
