#pragma once
// The placeholders of mail bodies and subjects: "<Datum>", "<Adresse.Name>", the slot's game
// data and teams. Each one is looked for once per filling and only its first occurrence is
// replaced ("<Adresse.Mailname>" is in the body list twice); unknown ones stay.
#include "foundation/records_programm.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>

class QTextDocument;
struct TWettkDef;

struct TMailQuelle {
    QDate Heute;
    QString Mailname;             // the address-book or list entry mailed, or the addressee's surname
    TAdresseDef Adresse;          // the addressee
    TClubDef Absender;            // the logged-in club
    const TWettkDef *Wettk = nullptr;   // the current slot; its placeholders only while there is one
    QString Anlagenort;           // place and lane installation of this installation
    QString Anlagenname;
};
// The program's current values: today, BriefAdresse, AktClub, AktWettk, place and installation.
TMailQuelle AktuelleMailQuelle(const QString &mailname);

using TPlatzhalterListe = QList<QPair<QString, QString>>;   // placeholder, value, in filling order
TPlatzhalterListe MailTextPlatzhalter(const TMailQuelle &q);
TPlatzhalterListe MailBetreffPlatzhalter(const TMailQuelle &q);

// The first case-sensitive match of `platzhalter` in the document replaced by `wert` as plain
// text in the formatting found there.
void PlatzhalterErsetzen(QTextDocument &dokument, const QString &platzhalter, const QString &wert);
void NachrichtPlatzhalterErsetzen(QTextDocument &dokument, const TMailQuelle &q);
QString BetreffPlatzhalterErsetzen(const QString &betreff, const TMailQuelle &q);
