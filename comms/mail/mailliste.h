#pragma once
// Mailing lists (table MAILLISTE): direct recipients get a mail each, copy and blind-copy
// entries go with the first mail only.
#include <QList>
#include <QString>
#include <QStringList>

class TDatenbank;

struct TListeneintrag {
    QString Name, Adresse, Betreff, Mailtext;
    int Art = 0;                  // 0 direct, 1 copy, 2 blind copy
};

// The entries of the list `liste` (matched exactly) in ascending order of NAME. Empty when the
// table is missing.
QList<TListeneintrag> MaillisteLesen(TDatenbank &db, const QString &liste);
// The names of the stored lists, sorted.
QStringList MaillistenNamen(TDatenbank &db);
// Replaces all rows of the list by `eintraege` (entries without a name are skipped), in one
// transaction. Nothing without the table; database failures raise TDatenbankFehler.
void MaillisteSpeichern(TDatenbank &db, const QString &liste, const QList<TListeneintrag> &eintraege);
void MaillisteEintragLoeschen(TDatenbank &db, const QString &liste, const QString &name);
void MaillisteLoeschen(TDatenbank &db, const QString &liste);

struct TListenmail {
    TListeneintrag Empfaenger;
    QString Cc, Bcc;              // addresses joined by ";"
};
// One mail per direct entry, in order; the copies on the first one.
QList<TListenmail> ListenmailsPlanen(const QList<TListeneintrag> &eintraege);
