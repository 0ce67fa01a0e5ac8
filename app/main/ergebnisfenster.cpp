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

class TWettkoptionenDiensteHauptprogramm : public IWettkoptionenDienste {
public:
    QString MailadresseLesen(const QString &name) override { return Mail->AdresseLesen(name); }
    QString FormularBezeichnung(const QString &gruppe, const QString &art) override
    {
        return TDruckformular::BezeichnungSuchen(gruppe, art, QStringLiteral("Drucker"));
    }
    void FaxAuswahl(QLineEdit *ziel) override { FaxAdresseAufklappen(ziel); }
};

} // namespace

void WettkampfoptionenInstallieren()
{
    static TWettkampfoptionenDialog optionen;
    Wettkampfoptionen.Setzen(&optionen);
    static TWettkoptionenDiensteHauptprogramm dienste;
    WettkoptionenDienste.Setzen(&dienste);
}

void ErgebnisfensterRegistrieren(TDatenbank *db)
{
    ErgebnisseRegistrieren();
    SpielberichtRegistrieren(db);
    MannschaftsberichtRegistrieren(db);
}
