#include "competitions/common/ausgabemenues.h"

#include "competitions/teamgame/spieldatenfenster.h"
#include "foundation/ui/befehle.h"
#include "foundation/ui/befehlsnamen.h"
#include "foundation/ui/kindfenster.h"

#include <QMenu>

namespace {

struct TAusgabe {
    const char *Titel, *Druck, *Vorschau, *Formular;
};

// Competition window; the team report differs in the rows marked below.
constexpr TAusgabe kWettkampf[] = {
    {"Drucker...", Befehl::MDrucken, Befehl::MVorschau, Befehl::MFormularDrucken},
    {"Fax...", Befehl::MFax, Befehl::MVorschau, Befehl::MFormularFax},
    {"eMail mit Jpg...", Befehl::MEmail, Befehl::MVorschau, Befehl::MFormularEmail},
    {"eMail mit Pdf...", Befehl::MEmailPdf, Befehl::MVorschau, Befehl::MFormularEmailPdf},
    {"eMail mit xls...", nullptr, nullptr, nullptr},
    {"Webbericht...", Befehl::MWebbericht, Befehl::MVorschau, Befehl::MFormularWebbericht},
    {"Deckblatt...", Befehl::MDeckblatt, nullptr, Befehl::MDeckblatt},
    {"Mailtext...", Befehl::MMailtext, nullptr, Befehl::MMailtext},
};

constexpr TAusgabe kMannschaftsbericht[] = {
    {"Drucker...", Befehl::MDrucken, Befehl::MVorschau, Befehl::MFormularDrucken},
    {"Fax...", Befehl::MFax, Befehl::MVorschau, Befehl::MFormularFax},
    {"eMail...", Befehl::MEmail, Befehl::MVorschau, Befehl::MFormularEmail},
    {"eMail mit Pdf...", Befehl::MEmailPdf, Befehl::MVorschau, Befehl::MFormularEmailPdf},
    {"Webbericht...", Befehl::MWebbericht, Befehl::MVorschau, Befehl::MFormularWebbericht},
    {"Deckblatt...", Befehl::MDeckblatt, nullptr, nullptr},
    {"Mailtext...", Befehl::MMailtext, nullptr, nullptr},
};

} // namespace

void AusgabemenuesBauen(TKindFensterBasis *fenster, TAusgabemenueArt art, std::function<bool()> slotDa)
{
    fenster->PopupDruck = new QMenu(fenster);
    fenster->PopupVorschau = new QMenu(fenster);
    fenster->PopupFormular = new QMenu(fenster);
    const bool bericht = art == TAusgabemenueArt::Mannschaftsbericht;
    const auto befuellen = [fenster, &slotDa](QMenu *m, const char *titel, const char *befehl) {
        QAction *e = m->addAction(QString::fromUtf8(titel));
        if (!befehl)
            return;   // "eMail mit xls..." does nothing
        const QString name = QString::fromLatin1(befehl);
        QObject::connect(e, &QAction::triggered, fenster, [slotDa, name, e] {
            if (slotDa() && !BefehlAusfuehren(name))
                DienstFehltHinweis(e->text());
        });
    };
    const auto eintraege = [bericht]() -> std::pair<const TAusgabe *, const TAusgabe *> {
        if (bericht)
            return {std::begin(kMannschaftsbericht), std::end(kMannschaftsbericht)};
        return {std::begin(kWettkampf), std::end(kWettkampf)};
    }();
    for (const TAusgabe *a = eintraege.first; a != eintraege.second; ++a) {
        befuellen(fenster->PopupDruck, a->Titel, a->Druck);
        if (a->Vorschau || !a->Druck)
            befuellen(fenster->PopupVorschau, a->Titel, a->Vorschau);
        if (a->Formular || !bericht)
            befuellen(fenster->PopupFormular, a->Titel, a->Formular);
    }
}
