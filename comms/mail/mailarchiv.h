#pragma once
// The sent-mail archive: table MAIL of the club database, one row per stored mail, keyed by
// the moment of storing to the millisecond.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

class TDatenbank;

struct TArchivMail {
    QString An, Cc, Bcc, Betreff;
    QStringList Anhaenge;         // only the first one is stored
    QByteArray Text;              // the filled body in the editor's format
    bool Uebergeben = false;      // handed to the desktop's mail program, not sent by SMTP
};

// Appends the mail; a key already taken moves on by 1 ms. The key of the new row, or an
// invalid QDateTime when the table is not available. A database failure raises TDatenbankFehler.
QDateTime MailSpeichern(TDatenbank &db, const TArchivMail &m, const QDateTime &jetzt);

// One row of the archive view.
struct TArchivZeile {
    QString Anhangname, An, Betreff, Cc, Bcc;
    QDateTime Gesendet;
    bool Uebergeben = false;
};
// All stored mails by GESENDET ascending; empty when the table is not available.
QList<TArchivZeile> MailArchivLesen(TDatenbank &db);
// The stored body of the mail with that key; empty when there is none.
QByteArray MailTextLesen(TDatenbank &db, const QDateTime &gesendet);
// Writes the stored attachment into `ordner` under its stored name (a folder part in the name is
// dropped, so the file stays in `ordner`; an existing file is overwritten). The path written,
// empty when the mail has no attachment or the file cannot be written.
QString MailAnhangWiederherstellen(TDatenbank &db, const QDateTime &gesendet, const QString &ordner);
void MailLoeschen(TDatenbank &db, const QDateTime &gesendet);
