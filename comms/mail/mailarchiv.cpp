/*
 * Stores, lists, restores and deletes mails in table MAIL. The time MailSpeichern returns is the
 * row's key, and the functions for body, attachment and deletion find the row by exactly that
 * value, so callers must keep its milliseconds. The readers and the delete do nothing when the
 * club database is closed or the table is absent.
 */
#include "comms/mail/mailarchiv.h"
#include "foundation/dateischreiben.h"

#include "data/db/sqlausfuehren.h"
#include "data/db/transaktion.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>

namespace {

bool bereit(TDatenbank &db) { return db.DBClubdaten.Verbunden() && db.TabelleVorhanden(QStringLiteral("MAIL")); }

}  // namespace

QDateTime MailSpeichern(TDatenbank &db, const TArchivMail &m, const QDateTime &jetzt)
{
    if (!db.DBClubdaten.Verbunden() || !db.TabelleVorhanden(QStringLiteral("MAIL")))
        return {};
    QString anhangName;
    QByteArray anhang;
    // Read before the transaction starts. If the file cannot be opened, the row still gets its
    // name, with empty content.
    if (!m.Anhaenge.isEmpty()) {
        QFile f(m.Anhaenge.first());
        anhangName = QFileInfo(f.fileName()).fileName().left(100);
        if (f.open(QIODevice::ReadOnly))
            anhang = f.readAll();
    }
    // Joins a transaction that is already running and leaves its commit or rollback to whoever
    // started it.
    const bool eigene = !db.TransClubdaten.Aktiv();
    if (eigene)
        db.TransClubdaten.Starten();
    try {
        QSqlQuery frei = SqlVorbereiten(db, QStringLiteral("SELECT 1 FROM MAIL WHERE GESENDET = :g"));
        QDateTime gesendet = jetzt;
        // Looks for the first free key from `jetzt` on. With 10:00:00.000 and 10:00:00.001 taken,
        // the third pass finds .002 free. finish() releases the result before the query is bound
        // and run again.
        for (;;) {
            frei.bindValue(QStringLiteral(":g"), gesendet);
            SqlAusfuehren(frei);
            const bool belegt = frei.next();
            frei.finish();
            if (!belegt)
                break;
            gesendet = gesendet.addMSecs(1);
        }
        QSqlQuery q = SqlVorbereiten(db, QStringLiteral("INSERT INTO MAIL (AN, CC, BCC, BETREFF, GESENDET, ANHANGNAME, "
                                                        "ANHANG, TEXT, UEBERGEBEN) VALUES (:an, :cc, :bcc, :b, :g, :n, :a, :t, :u)"));
        // Address lists are cut to 200 characters and the subject to 100, while the body is bound
        // whole. A long recipient list can therefore be shorter here than in the mail itself.
        q.bindValue(QStringLiteral(":an"), m.An.left(200));
        q.bindValue(QStringLiteral(":cc"), m.Cc.left(200));
        q.bindValue(QStringLiteral(":bcc"), m.Bcc.left(200));
        q.bindValue(QStringLiteral(":b"), m.Betreff.left(100));
        q.bindValue(QStringLiteral(":g"), gesendet);
        q.bindValue(QStringLiteral(":n"), anhangName);
        q.bindValue(QStringLiteral(":a"), anhang);
        q.bindValue(QStringLiteral(":t"), m.Text);
        q.bindValue(QStringLiteral(":u"), m.Uebergeben);
        SqlAusfuehren(q, QStringLiteral("Die Mail konnte nicht gespeichert werden"));
        if (eigene)
            db.TransClubdaten.Commit();
        // May be later than `jetzt`, so this value and not the argument identifies the row.
        return gesendet;
    } catch (...) {
        // Only a transaction begun here is rolled back. The error goes on to the caller either
        // way, so an outer transaction can still be undone by its owner.
        if (eigene)
            db.TransClubdaten.Rollback();
        throw;
    }
}

QList<TArchivZeile> MailArchivLesen(TDatenbank &db)
{
    QList<TArchivZeile> r;
    if (!bereit(db))
        return r;
    QSqlQuery q = SqlVorbereiten(db, QStringLiteral("SELECT ANHANGNAME, AN, BETREFF, GESENDET, CC, BCC, UEBERGEBEN FROM MAIL ORDER BY GESENDET"));
    SqlAusfuehren(q, QStringLiteral("Die gespeicherten Mails sind nicht lesbar"));
    // GESENDET is the fourth column of the query but comes after the strings in TArchivZeile,
    // hence the index order 4, 5, 3, 6.
    while (q.next())
        r.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(4).toString(),
                  q.value(5).toString(), q.value(3).toDateTime(), q.value(6).toBool()});
    return r;
}

QByteArray MailTextLesen(TDatenbank &db, const QDateTime &gesendet)
{
    if (!bereit(db))
        return {};
    QSqlQuery q = SqlVorbereiten(db, QStringLiteral("SELECT TEXT FROM MAIL WHERE GESENDET = :g"));
    q.bindValue(QStringLiteral(":g"), gesendet);
    SqlAusfuehren(q, QStringLiteral("Die gespeicherte Mail ist nicht lesbar"));
    return q.next() ? q.value(0).toByteArray() : QByteArray();
}

QString MailAnhangWiederherstellen(TDatenbank &db, const QDateTime &gesendet, const QString &ordner)
{
    if (!bereit(db))
        return {};
    QSqlQuery q = SqlVorbereiten(db, QStringLiteral("SELECT ANHANGNAME, ANHANG FROM MAIL WHERE GESENDET = :g"));
    q.bindValue(QStringLiteral(":g"), gesendet);
    SqlAusfuehren(q, QStringLiteral("Die gespeicherte Mail ist nicht lesbar"));
    if (!q.next())
        return {};
    // the stored name is a file name; a folder part would lead out of the folder
    QString name = q.value(0).toString();
    // Both kinds of separator count, whatever the platform. In "a\b/c.pdf" they stand at 1 and 3,
    // so the name starts at 4 and is "c.pdf"; without a separator both searches give -1 and the
    // whole name stays.
    name = name.mid(std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\'))) + 1);
    // An empty name means there is no attachment; "." and ".." would name a folder and not a file.
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return {};
    const QString pfad = QDir(ordner).filePath(name);
    return DateiSchreiben(pfad, q.value(1).toByteArray()) ? pfad : QString();
}

void MailLoeschen(TDatenbank &db, const QDateTime &gesendet)
{
    if (!bereit(db))
        return;
    // Deleting a key that no longer exists removes no row and is not reported.
    InTransaktion(db, [&] {
        QSqlQuery q = SqlVorbereiten(db, QStringLiteral("DELETE FROM MAIL WHERE GESENDET = :g"));
        q.bindValue(QStringLiteral(":g"), gesendet);
        SqlAusfuehren(q, QStringLiteral("Die Mail konnte nicht gelöscht werden"));
    });
}
