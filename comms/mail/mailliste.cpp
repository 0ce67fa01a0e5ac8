#include "comms/mail/mailliste.h"

#include "data/db/sqlausfuehren.h"

#include <QStringList>

QList<TListeneintrag> MaillisteLesen(TDatenbank &db, const QString &liste)
{
    QList<TListeneintrag> r;
    QSqlQuery q = SqlVorbereiten(
        db, QStringLiteral("SELECT NAME, ADRESSE, BETREFF, MAILTEXT, ART FROM MAILLISTE WHERE LISTE = :l ORDER BY NAME"));
    q.bindValue(QStringLiteral(":l"), liste);
    SqlAusfuehren(q, QStringLiteral("Die Mailliste ist nicht lesbar"));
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
    if (!r.isEmpty()) {
        r.first().Cc = cc.join(QLatin1Char(';'));
        r.first().Bcc = bcc.join(QLatin1Char(';'));
    }
    return r;
}
