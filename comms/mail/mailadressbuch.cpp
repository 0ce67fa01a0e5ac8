/*
 * Finds an address book row by its name through a bound parameter and settles which subject
 * applies. AdressbuchEintragLesen chains the other two functions for callers that need only
 * address and subject.
 */
#include "comms/mail/mailadressbuch.h"

#include "data/db/sqlausfuehren.h"

bool AdressbuchLesen(TDatenbank &db, const QString &name, TAdressbucheintrag &eintrag)
{
    // A blank name, a closed club database and an absent table all count as "no entry", before any
    // SQL is run.
    if (name.trimmed().isEmpty() || !db.DBClubdaten.Verbunden() || !db.TabelleVorhanden(QStringLiteral("MAILADRESSE")))
        return false;
    QSqlQuery q = SqlVorbereiten(db, QStringLiteral("SELECT NAME, ADRESSE, BETREFF, MAILTEXT FROM MAILADRESSE WHERE NAME = :n"));
    q.bindValue(QStringLiteral(":n"), name);
    SqlAusfuehren(q, QStringLiteral("Das Mail-Adressbuch ist nicht lesbar"));
    if (!q.next())
        return false;
    eintrag = {q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString()};
    return true;
}

QString AdressbuchBetreff(const TAdressbucheintrag &eintrag, const QString &vorgabeBetreff)
{
    return eintrag.Betreff.isEmpty() ? vorgabeBetreff : eintrag.Betreff;
}

bool AdressbuchEintragLesen(TDatenbank &db, const QString &name, const QString &vorgabeBetreff, QString &adresse,
                            QString &betreff)
{
    TAdressbucheintrag e;
    // Without an entry both output strings keep what the caller had in them.
    if (!AdressbuchLesen(db, name, e))
        return false;
    adresse = e.Adresse;
    betreff = AdressbuchBetreff(e, vorgabeBetreff);
    return true;
}
