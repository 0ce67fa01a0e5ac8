#include "app/main/endeverdrahtung.h"

#include "app/main/funktionstasten.h"
#include "app/main/loginfenster.h"
#include "app/main/programmbefehle.h"
#include "app/ports.h"
#include "comms/ende/programmende.h"
#include "data/anmeldung.h"

#include <QCoreApplication>

namespace {

class TProgrammendeKomm : public IProgrammende {
public:
    bool Zeigen(int modus) override
    {
        TProgende &ende = ProgrammendeAblauf();
        if (ende.Laeuft() || !TProgende::Fragen())
            return true;
        AusschaltenNachEnde = modus == 1;
        if (!ende.ProgrammBeenden())
            AusschaltenNachEnde = false;
        return true;
    }
};

} // namespace

TProgende &ProgrammendeAblauf()
{
    // A refused logout (a close prompt cancelled) keeps the open work; without a login window
    // nothing closes the open slots.
    static bool abgelehnt = false;
    // kept to the end of the process: its timer may still run while the application closes
    static TProgende *ende = new TProgende({
        [] { abgelehnt = Login && AngemeldeterBenutzer.Angemeldet && !Login->Abmelden(); },
        [] { return abgelehnt || (!Login && OffeneSlots() > 0); },
        [] {
            EndeAblaufGelaufen = true;
            QCoreApplication::quit();
        },
    });
    return *ende;
}

IProgrammende &ProgrammendeKomm()
{
    static TProgrammendeKomm komm;
    return komm;
}

void EndePortsInstallieren() { Programmende.Setzen(&ProgrammendeKomm()); }
