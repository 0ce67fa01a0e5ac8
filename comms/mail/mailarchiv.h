#pragma once
// The sent-mail archive: table MAIL of the club database, one row per stored mail, keyed by
// the moment of storing to the millisecond.
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

class TDatenbank;

struct TArchivMail {
    QString An, Cc, Bcc, Betreff;
    QStringList Anhaenge;         // only the first one is stored
    QByteArray Text;              // the filled body in the editor's format
};

// Appends the mail; a key already taken moves on by 1 ms. The key of the new row, or an
// invalid QDateTime when the table is not available. A database failure raises TDatenbankFehler.
QDateTime MailSpeichern(TDatenbank &db, const TArchivMail &m, const QDateTime &jetzt);
