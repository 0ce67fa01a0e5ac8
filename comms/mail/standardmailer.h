#pragma once
// The user's default mail program through xdg-email: recipient, copies and blind copies (at
// most 20 each), subject, body and attachments are handed over; the mail program sends.
#include <QString>
#include <QStringList>

struct TStandardmail {
    QString An;
    QString Cc;                   // addresses joined by ";"
    QString Bcc;
    QString Betreff;
    QString Text;
    QStringList Anhaenge;
};

constexpr int StandardmailerMaxKopien = 20;

// The arguments for xdg-email; false with the German reason when a list has more than 20 parts.
bool StandardmailerArgumente(const TStandardmail &m, QStringList &argumente, QString &fehler);

// 1 handed over, 2 the program reported an error, 0 nothing handed over (too many copies, or
// no xdg-email: a notice says so). `programm` empty: xdg-email from PATH.
int StandardmailerSenden(const TStandardmail &m, const QString &programm = QString());
