/*
 * Opens the set-up windows and registers them as menu commands and dialog factories. The functions
 * that show a window build it on the stack, centre it and return once it is closed.
 */
#include "app/setup/setup.h"

#include "foundation/ui/befehle.h"
#include "foundation/ui/befehlsnamen.h"
#include "foundation/ui/fensterdispatch.h"
#include "foundation/ui/hinweise.h"
#include "foundation/ui/uiumgebung.h"
#include "data/settings/laden.h"
#include "app/setup/anmeldedaten.h"
#include "app/setup/assistent.h"
#include "app/setup/backup.h"
#include "app/setup/datenbankinfo.h"
#include "app/setup/ibutton.h"
#include "app/setup/kalenderoptionen.h"
#include "app/setup/kennwortabfrage.h"

#include <QApplication>

namespace {

// Null when no window of the program is active; the dialog then has no parent.
QWidget *hauptfenster() { return QApplication::activeWindow(); }

template <class T>
int zeigen(T &d)
{
    BildschirmMitte(&d);
    return ModalZeigen(&d);
}

} // namespace

bool AssistentStarten()
{
    TAssistent d(hauptfenster());
    // The global pointer is valid only while the dialog runs and is cleared before the local
    // object is destroyed.
    Assistent = &d;
    const int r = zeigen(d);
    Assistent = nullptr;
    return r == QDialog::Accepted;
}

void DatensicherungZeigen(int modus)
{
    TBackup d(hauptfenster());
    // The mode is set before the dialog is shown.
    d.ModusSetzen(modus);
    Backup = &d;
    zeigen(d);
    Backup = nullptr;
}

void DatenbankinfoZeigen()
{
    TDatenbankinfo d(hauptfenster());
    Datenbankinfo = &d;
    zeigen(d);
    Datenbankinfo = nullptr;
}

void KennwortabfrageZeigen()
{
    TKennwortabfrage d(hauptfenster());
    zeigen(d);
}

void SetupRegistrieren()
{
    BefehlRegistrieren(Befehl::MDBSichern, [] { DatensicherungZeigen(1); });
    BefehlRegistrieren(Befehl::MDBWiederherstellen, [] { DatensicherungZeigen(2); });
    BefehlRegistrieren(Befehl::MDBEigenschaften, [] { DatenbankinfoZeigen(); });
    BefehlRegistrieren(Befehl::MMainKennwort, [] { KennwortabfrageZeigen(); });
    // Unlike the windows above, these dialogs are created on the heap and handed to the caller.
    DialogFabrikRegistrieren(TDialogArt::Anmeldedaten, [] { return new TAnmeldedaten(hauptfenster()); });
    DialogFabrikRegistrieren(
        TDialogArt::Kalenderoptionen, [] { return new TKalenderoptionen(hauptfenster()); },
        [](QDialog *d, int seite) {
            // The page callback gets a plain QDialog, so a dialog of another type is ignored.
            if (auto *k = qobject_cast<TKalenderoptionen *>(d))
                k->SeiteZeigen(seite);
        });
}
