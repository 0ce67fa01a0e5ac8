#pragma once
// Lookups in the mail address book (table MAILADRESSE), by the entry's exact name.
#include <QString>

class TDatenbank;

struct TAdressbucheintrag {
    QString Name, Adresse, Betreff, Mailtext;
};

// False when the book has no entry of that name (or no table).
bool AdressbuchLesen(TDatenbank &db, const QString &name, TAdressbucheintrag &eintrag);
// The subject of an entry, `vorgabeBetreff` when it has none or the name has no entry (an empty
// `eintrag`).
QString AdressbuchBetreff(const TAdressbucheintrag &eintrag, const QString &vorgabeBetreff);
// Address and subject of an entry; an entry without a subject gives `vorgabeBetreff`.
bool AdressbuchEintragLesen(TDatenbank &db, const QString &name, const QString &vorgabeBetreff, QString &adresse,
                            QString &betreff);
