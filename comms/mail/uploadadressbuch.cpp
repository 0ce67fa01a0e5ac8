// The engine's address-book lookup on the upload port: the entry of the program's club
// database, its subject falling back to "VorwEmailBetreff".
#include "comms/mail/mailadressbuch.h"
#include "comms/web/webupload.h"
#include "data/db/datenbank.h"
#include "foundation/datenbankfehler.h"
#include "foundation/state.h"

bool TWebUpload::AdressbuchEintrag(const QString &name, QString &adressen, QString &betreff)
{
    if (!Datenbank)
        return false;
    try {
        return AdressbuchEintragLesen(*Datenbank, name, VorwEmailBetreff, adressen, betreff);
    } catch (const TDatenbankFehler &) {
        return false;   // an unreadable book counts as no entry
    }
}
