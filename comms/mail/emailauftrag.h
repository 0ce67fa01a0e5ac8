#pragma once
// The program-wide mail request: callers fill it, then open the mail window or hand it to the
// default mail program.
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

struct TEmailAuftrag {
    QString Absendername;
    QString Absenderadresse;      // also the reply-to address
    QString Adressmail;
    QString An;
    QString CC;                   // addresses joined by ";"
    QString BCC;
    QString Betreff;
    QStringList Anhaenge;         // full paths
    QStringList Nachricht;        // body lines
    QString Inhaltstyp = QStringLiteral("text/plain");
    QStringList Listenempfaenger;
    bool Serienmail = false;
    QString Mailtextdatei;
    QPointer<QWidget> Elternfenster;
};

TEmailAuftrag &EmailAuftragDaten();
// Everything but the sender emptied, as before a new mail.
void EmailAuftragLeeren();
