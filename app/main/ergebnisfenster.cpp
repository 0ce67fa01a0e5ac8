#include "app/main/ergebnisfenster.h"

#include "app/ports.h"
#include "club/faxadresse.h"
#include "printing/druckformular.h"
#include "competitions/options/wettkoptionen.h"
#include "foundation/state.h"
#include "foundation/ui/fensterdispatch.h"
#include "competitions/teamgame/ergebnisse.h"
#include "competitions/teamgame/mannschaftsbericht.h"
#include "competitions/teamgame/spielbericht.h"

namespace {

class TWettkampfoptionenDialog : public IWettkampfoptionen {
public:
    void Zeigen() override { WettkoptionenZeigen(); }
    // The report windows and the results follow the slot made current.
    void WettkampfGewechselt(int) override
    {
        if (auto *b = dynamic_cast<TSpielbericht *>(KindFenster(faSpielbericht)))
            b->BerichtFuellen();
        if (auto *m = dynamic_cast<TMannschaftsbericht *>(KindFenster(faMannschaftsbericht)))
            m->MannschaftAnzeigen(0);
        const TWettkDef *w = AktWettk();
        if (auto *e = dynamic_cast<TErgebnisse *>(KindFenster(faErgebnisse)); e && w && w->Art == TWettkArt::Mannschaftsspiel)
            e->SpielergebnisKopfAnzeigen();
    }
};

} // namespace

void WettkampfoptionenInstallieren()
{
    static TWettkampfoptionenDialog optionen;
    Wettkampfoptionen.Setzen(&optionen);
    TWettkoptionen::TDienste &d = TWettkoptionen::Dienste();
    d.MailadresseLesen = [](const QString &name) { return Mail->AdresseLesen(name); };
    d.FormularBezeichnung = [](const QString &gruppe, const QString &art) {
        return TDruckformular::BezeichnungSuchen(gruppe, art, QStringLiteral("Drucker"));
    };
    d.FaxAuswahl = [](QLineEdit *ziel) { FaxAdresseAufklappen(ziel); };
}

void ErgebnisfensterRegistrieren(TDatenbank *db)
{
    ErgebnisseRegistrieren();
    SpielberichtRegistrieren(db);
    MannschaftsberichtRegistrieren(db);
}
