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
        // the end routine ran: the window's close on the way out asks nothing
        if (EndeAblaufGelaufen)
            return true;
        TProgende &ende = ProgrammendeAblauf();
        if (ende.Laeuft() || !TProgende::Fragen())
            return true;
        AusschaltenNachEnde = modus == 1;
        if (!ende.ProgrammBeenden())
            AusschaltenNachEnde = false;
        return true;
    }
};

class TProgrammendeHakenMain : public IProgrammendeHaken {
public:
    // A refused logout (a close prompt cancelled) keeps the open work; without a login window
    // nothing closes the open slots.
    void Abmelden() override { m_abgelehnt = Login && AngemeldeterBenutzer.Angemeldet && !Login->Abmelden(); }
    bool NochOffen() override { return m_abgelehnt || (!Login && OffeneSlots() > 0); }
    // Leaves the event loop at once: a quit() would close the main window first, whose close
    // asks the end question again. The window's clean-up runs after the loop.
    void Beenden() override
    {
        EndeAblaufGelaufen = true;
        QCoreApplication::exit(0);
    }

private:
    bool m_abgelehnt = false;
};

} // namespace

TProgende &ProgrammendeAblauf()
{
    // kept to the end of the process: its timer may still run while the application closes
    static TProgende *ende = new TProgende;
    return *ende;
}

IProgrammende &ProgrammendeKomm()
{
    static TProgrammendeKomm komm;
    return komm;
}

IProgrammendeHaken &ProgrammendeHakenMain()
{
    static TProgrammendeHakenMain haken;
    return haken;
}

void EndePortsInstallieren()
{
    Programmende.Setzen(&ProgrammendeKomm());
    ProgrammendeHaken.Setzen(&ProgrammendeHakenMain());
}
