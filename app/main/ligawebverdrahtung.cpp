#include "app/main/ligawebverdrahtung.h"

#include "app/ports.h"
#include "comms/ligaweb/ligaw.h"
#include "comms/ligaweb/ligaweblink.h"
#include "competitions/teamgame/ligawebimport.h"
#include "foundation/state.h"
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
        d.BereichSetzen(AktWettk() ? AktWettkNr : 0);
        BildschirmMitte(&d);
        ModalZeigen(&d);
    }
};

class TLigawebBibliothekKomm : public ILigawebBibliothek {
public:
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
