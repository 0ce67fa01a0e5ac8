#include "comms/mail/mailarchiv.h"

#include "data/db/sqlausfuehren.h"

#include <QFile>
#include <QFileInfo>

QDateTime MailSpeichern(TDatenbank &db, const TArchivMail &m, const QDateTime &jetzt)
{
    if (!db.DBClubdaten.Verbunden() || !db.TabelleVorhanden(QStringLiteral("MAIL")))
        return {};
    QString anhangName;
    QByteArray anhang;
    if (!m.Anhaenge.isEmpty()) {
        QFile f(m.Anhaenge.first());
        anhangName = QFileInfo(f.fileName()).fileName().left(100);
        if (f.open(QIODevice::ReadOnly))
            anhang = f.readAll();
    }
    const bool eigene = !db.TransClubdaten.Aktiv();
    if (eigene)
        db.TransClubdaten.Starten();
    try {
        QSqlQuery frei = SqlVorbereiten(db, QStringLiteral("SELECT 1 FROM MAIL WHERE GESENDET = :g"));
        QDateTime gesendet = jetzt;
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
                                                        "ANHANG, TEXT) VALUES (:an, :cc, :bcc, :b, :g, :n, :a, :t)"));
        q.bindValue(QStringLiteral(":an"), m.An.left(200));
        q.bindValue(QStringLiteral(":cc"), m.Cc.left(200));
        q.bindValue(QStringLiteral(":bcc"), m.Bcc.left(200));
        q.bindValue(QStringLiteral(":b"), m.Betreff.left(100));
        q.bindValue(QStringLiteral(":g"), gesendet);
        q.bindValue(QStringLiteral(":n"), anhangName);
        q.bindValue(QStringLiteral(":a"), anhang);
        q.bindValue(QStringLiteral(":t"), m.Text);
        SqlAusfuehren(q, QStringLiteral("Die Mail konnte nicht gespeichert werden"));
        if (eigene)
            db.TransClubdaten.Commit();
        return gesendet;
    } catch (...) {
        if (eigene)
            db.TransClubdaten.Rollback();
        throw;
    }
}
