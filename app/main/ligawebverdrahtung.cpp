/*
 * Hooks the one object behind LigawebLink() to two ports: one loads and unloads the link and runs
 * the dialog, the other hands the loaded data to the team game. Both adapters are function-local
 * statics, so they outlive the call that installs them.
 */
#include "app/main/ligawebverdrahtung.h"

#include "app/ports.h"
#include "club/mannschaftsfenster.h"
#include "comms/ligaweb/ligaw.h"
#include "comms/ligaweb/ligaweblink.h"
#include "competitions/teamgame/ligawebimport.h"
#include "foundation/state.h"
#include "foundation/ui/fensterdispatch.h"
#include "foundation/ui/hinweise.h"
#include "foundation/ui/uiumgebung.h"

namespace {

class TLigawebKomm : public ILigaweb {
public:
    void Laden() override { LigawebLink().Laden(); }
    void Freigeben() override { LigawebLink().Freigeben(true); }
    void Zeigen() override
    {
        TLigaw d;
        // an open team window is the scope before the current slot
        TMannschaft *team = OffeneFenster & faMannschaft ? Mannschaftsfenster() : nullptr;
        d.BereichSetzen(AktWettk() ? AktWettkNr : 0, team ? &team->Einstellungen() : nullptr);
        BildschirmMitte(&d);
        d.setResult(0);
        ModalZeigen(&d);
        // The pointer was taken before the modal loop, so it is used only if the same team window
        // is still open afterwards.
        if (team && Mannschaftsfenster() == team && d.result() == QDialog::Accepted)
            team->Geaendert = true;
    }
};

class TLigawebBibliothekKomm : public ILigawebBibliothek {
public:
    // Null when loading fails; the caller has to check for it.
    ILigawebDaten *Laden() override { return LigawebLink().Laden() ? &LigawebLink() : nullptr; }
};

} // namespace

ILigaweb &LigawebKomm()
{
    static TLigawebKomm komm;
    return komm;
}

void LigawebPortsInstallieren()
{
    Ligaweb.Setzen(&LigawebKomm());
    static TLigawebBibliothekKomm bibliothek;
    LigawebBibliothek.Setzen(&bibliothek);
}
