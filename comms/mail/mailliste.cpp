/*
 * Keeps mailing lists as rows of one table and turns a loaded list into the mails to send. Each
 * database function first asks bereit and quietly returns, with an empty result where it has one,
 * when there is no connection or no table; the SQL itself runs through SqlAusfuehren with a German
 * message for failures. Changes run inside InTransaktion, reads do not. A list exists only through
 * its rows, so it drops out of MaillistenNamen when its last row goes. ListenmailsPlanen works
 * purely in memory.
 */
#include "comms/mail/mailliste.h"

#include "data/db/sqlausfuehren.h"
#include "data/db/transaktion.h"

#include <QStringList>

namespace {

const QString tabelle = QStringLiteral("MAILLISTE");

bool bereit(TDatenbank &db) { return db.DBClubdaten.Verbunden() && db.TabelleVorhanden(tabelle); }

// Opens no transaction itself; both callers wrap it in InTransaktion.
void listeEntfernen(TDatenbank &db, const QString &liste)
{
    QSqlQuery q = SqlVorbereiten(db, QStringLiteral("DELETE FROM MAILLISTE WHERE LISTE = :l"));
    q.bindValue(QStringLiteral(":l"), liste);
    SqlAusfuehren(q, QStringLiteral("Die Mailliste konnte nicht gelöscht werden"));
}

}  // namespace

QList<TListeneintrag> MaillisteLesen(TDatenbank &db, const QString &liste)
{
    QList<TListeneintrag> r;
    if (!bereit(db))
        return r;
    QSqlQuery q = SqlVorbereiten(
        db, QStringLiteral("SELECT NAME, ADRESSE, BETREFF, MAILTEXT, ART FROM MAILLISTE WHERE LISTE = :l ORDER BY NAME"));
    q.bindValue(QStringLiteral(":l"), liste);
    SqlAusfuehren(q, QStringLiteral("Die Mailliste ist nicht lesbar"));
    // Values are read by position and fill TListeneintrag in member order, so the SELECT, these
    // indexes and the struct must change together.
    while (q.next())
        r.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                  q.value(4).toInt()});
    return r;
}

QList<TListenmail> ListenmailsPlanen(const QList<TListeneintrag> &eintraege)
{
    QStringList cc, bcc;
    QList<TListenmail> r;
    for (const TListeneintrag &e : eintraege) {
        if (e.Art == 1)
            cc << e.Adresse;
        else if (e.Art == 2)
            bcc << e.Adresse;
        else
            r.append({e, {}, {}});
    }
    // Without a direct entry there is no mail to carry the copies, and the result is empty. Direct
    // A and B with copies c and d give two mails: A with Cc "c;d", B with none.
    if (!r.isEmpty()) {
        r.first().Cc = cc.join(QLatin1Char(';'));
        r.first().Bcc = bcc.join(QLatin1Char(';'));
    }
    return r;
}

QStringList MaillistenNamen(TDatenbank &db)
{
    QStringList r;
    if (!bereit(db))
        return r;
    QSqlQuery q = SqlVorbereiten(db, QStringLiteral("SELECT DISTINCT LISTE FROM MAILLISTE ORDER BY LISTE"));
    SqlAusfuehren(q, QStringLiteral("Die Mailliste ist nicht lesbar"));
    while (q.next())
        r << q.value(0).toString();
    return r;
}

void MaillisteSpeichern(TDatenbank &db, const QString &liste, const QList<TListeneintrag> &eintraege)
{
    // An empty list name is refused before the delete; an empty entry list is not, and just
    // removes the rows of the list.
    if (!bereit(db) || liste.isEmpty())
        return;
    InTransaktion(db, [&] {
        listeEntfernen(db, liste);
        QSqlQuery q = SqlVorbereiten(db, QStringLiteral("INSERT INTO MAILLISTE (LISTE, NAME, ADRESSE, BETREFF, MAILTEXT, ART) "
                                                        "VALUES (:l, :n, :a, :b, :m, :art)"));
        for (const TListeneintrag &e : eintraege) {
            if (e.Name.trimmed().isEmpty())
                continue;
            q.bindValue(QStringLiteral(":l"), liste.left(30));
            q.bindValue(QStringLiteral(":n"), e.Name.left(50));
            q.bindValue(QStringLiteral(":a"), e.Adresse.left(100));
            q.bindValue(QStringLiteral(":b"), e.Betreff.left(150));
            q.bindValue(QStringLiteral(":m"), e.Mailtext.left(100));
            // Any other kind, such as 7, is stored as 0, which ListenmailsPlanen treats as a
            // direct recipient.
            q.bindValue(QStringLiteral(":art"), e.Art == 1 || e.Art == 2 ? e.Art : 0);
            SqlAusfuehren(q, QStringLiteral("Die Mailliste konnte nicht gespeichert werden"));
        }
    });
}

void MaillisteEintragLoeschen(TDatenbank &db, const QString &liste, const QString &name)
{
    if (!bereit(db))
        return;
    InTransaktion(db, [&] {
        QSqlQuery q = SqlVorbereiten(db, QStringLiteral("DELETE FROM MAILLISTE WHERE LISTE = :l AND NAME = :n"));
        q.bindValue(QStringLiteral(":l"), liste);
        q.bindValue(QStringLiteral(":n"), name);
        SqlAusfuehren(q, QStringLiteral("Der Eintrag konnte nicht gelöscht werden"));
    });
}

void MaillisteLoeschen(TDatenbank &db, const QString &liste)
{
    if (!bereit(db))
        return;
    InTransaktion(db, [&] { listeEntfernen(db, liste); });
}
