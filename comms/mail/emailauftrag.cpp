/*
 * Keeps the program's one mail request; emptying it restores the default values, including
 * "text/plain", but carries the three sender fields over.
 */
#include "comms/mail/emailauftrag.h"

TEmailAuftrag &EmailAuftragDaten()
{
    static TEmailAuftrag auftrag;
    return auftrag;
}

void EmailAuftragLeeren()
{
    TEmailAuftrag &a = EmailAuftragDaten();
    const QString name = a.Absendername, adresse = a.Absenderadresse, adressmail = a.Adressmail;
    a = TEmailAuftrag{};
    a.Absendername = name;
    a.Absenderadresse = adresse;
    a.Adressmail = adressmail;
}
