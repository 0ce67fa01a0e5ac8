#include "app/main/anzeigebefehle.h"

#include "foundation/bahnzustand.h"
#include "foundation/state.h"
#include "foundation/ui/fensterdispatch.h"
#include "foundation/ui/uebersetzung.h"
#include "app/main/dienste.h"
#include "app/main/hauptfenster.h"
#include "data/settings/einstellungen.h"
#include "lanes/panels/bahnenlogik.h"
#include "lanes/panels/korrektur.h"
#include "lanes/panels/steuerung.h"

#include <vector>

TAnzeigeBefehlDienste &AnzeigeBefehlDienste()
{
    static TAnzeigeBefehlDienste d = [] {
        TAnzeigeBefehlDienste n;
        n.TastaturZeigen = SteuerungZeigen;
        n.KorrekturZeigen = KorrekturZeigen;
        n.BahnenZeigen = BahnenFensterZeigen;
        n.SpielberichtZeigen = SpielberichtFensterZeigen;
        n.MannschaftsberichtZeigen = MannschaftsberichtFensterZeigen;
        return n;
    }();
    return d;
}

namespace {

TAnzeigeBefehlDienste &D() { return AnzeigeBefehlDienste(); }

void auffrischen()
{
    if (Main)
        Main->HauptfensterAktualisieren();
}

TAnzeigeStand anzeigeStand()
{
    const auto &f = HauptfensterDienste().AnzeigeStand;
    return f ? f() : TAnzeigeStand{};
}

void mannschanzEinschalten()
{
    TWettkDef *w = AktWettk();
    if (!MannschAnzeige || !w)
        return;
    w->MannschanzAktualisieren = w->Art == TWettkArt::Mannschaftsspiel && !w->MannschanzAktualisieren ? 1 : 0;
    if (w->MannschanzAktualisieren) {
        D().MannschanzZuordnen(w->ErsteBahn, w->LetzteBahn);
        const int besitzer = D().MannschanzBesitzer(w->ErsteBahn);
        if (besitzer == 0)
            D().MannschanzBesitzerSetzen(w->ErsteBahn, AktWettkNr);
        else if (besitzer != AktWettkNr)
            w->MannschanzAktualisieren = 0;
    }
    D().MannschaftsanzeigeSchalten();
}

void namenanzSchalten(bool umschalten)
{
    TWettkDef *w = AktWettk();
    if (!w || (umschalten && !NamenAnzeige))
        return;
    w->NamenanzAktualisieren = umschalten ? !w->NamenanzAktualisieren : 1;
    D().NamenanzeigeSchalten();
}

void grossanzEinschalten()
{
    TWettkDef *w = AktWettk();
    if (!w || !anzeigeStand().GrossanzSchirme || !GrossAnzeige)
        return;
    D().GrossanzeigeSchalten(w, !anzeigeStand().Grossanz);
    auffrischen();
}

void grossanzUpdate()
{
    TWettkDef *w = AktWettk();
    if (!w || !anzeigeStand().GrossanzSchirme)
        return;
    w->GrossanzAktiv = 1;
    D().GrossanzeigeAktualisieren(*w);
}

void monitorEinschalten()
{
    if (!MonitorAnzeige)
        return;
    TWettkDef *w = AktWettk();
    const bool an = w ? w->MonitorAktiv != 0 : anzeigeStand().MonitorOhneSlot;
    D().MonitoranzeigeSchalten(w, !an);
    auffrischen();
}

void monitorUpdate()
{
    TWettkDef *w = AktWettk();
    if (w && w->MonitorAktiv)
        D().MonitoranzeigeSpielSenden(*w);
}

void infoEinschalten()
{
    if (!InfoAnzeige)
        return;
    TWettkDef *w = AktWettk();
    if (!w) {
        D().InfoanzeigeSchalten(nullptr, !anzeigeStand().InfoOhneSlot);
    } else if (D().InfoanzeigenZugeordnet(*w)) {
        D().InfoanzeigeSchalten(w, !w->InfoanzAktiv);
    } else {
        return;
    }
    auffrischen();
}

void infoUpdate()
{
    TWettkDef *w = AktWettk();
    if (!w)
        return;
    w->InfoanzAktiv = 1;
    D().InfoanzeigeSpielSenden(*w, true);
}

bool artInGebrauch(TAnzeigeArt art)
{
    switch (art) {
    case TAnzeigeArt::Mannschaft: return MannschAnzeige;
    case TAnzeigeArt::Namen: return NamenAnzeige;
    case TAnzeigeArt::Gross: return GrossAnzeige;
    case TAnzeigeArt::Monitor: return MonitorAnzeige;
    case TAnzeigeArt::Info: return InfoAnzeige;
    }
    return false;
}

struct TKonfigEintrag {
    const char *Name;
    TAnzeigeArt Art;
    int Seite;   // -1: layout page by the slot kind
};

const std::vector<TKonfigEintrag> &konfigEintraege()
{
    using A = TAnzeigeArt;
    static const std::vector<TKonfigEintrag> e{
        {"MMannschanzKonfig", A::Mannschaft, 0}, {"MNamenanzKonfig", A::Namen, 1},
        {"MNamenanzWerbung", A::Namen, 2},       {"MGrossanzKonfig", A::Gross, 1},
        {"MGrossanzWerbung", A::Gross, 2},       {"MGrossanzLaufschrift", A::Gross, 5},
        {"MGrossanzLayout", A::Gross, -1},       {"MMonitorKonfig", A::Monitor, 1},
        {"MMonitorWerbung", A::Monitor, 2},      {"MMonitorLayout", A::Monitor, 5},
        {"MInfoKonfig", A::Info, 1},             {"MInfoWerbung", A::Info, 2},
        {"MInfoLaufschrift", A::Info, 5},        {"MInfoLayout", A::Info, -1},
    };
    return e;
}

TWettkArt aktArt()
{
    const TWettkDef *w = AktWettk();
    return w ? w->Art : TWettkArt::Keine;
}

void internetUpdate()
{
    TWettkDef *w = AktWettk();
    if (!w)
        return;
    const QString routine = WebRoutine(w->Art, w->WebUpdateArt);
    if (!routine.isEmpty())
        D().WebSenden(routine, *w);
}

void bahnsteuerung()
{
    const TWettkDef *w = AktWettk();
    D().TastaturZeigen(w ? w->ErsteBahn : 1);
}

void korrektur()
{
    if (AktBahn < 1 || AktBahn > BahnenMax)
        return;
    const TWettkDef *w = BahnSlot(AktBahn);
    if (!w || w->Status != TWettkStatus::Gestartet || Bahnen[AktBahn].Zustand == 1)
        return;
    D().KorrekturZeigen(AktBahn);
}

void spielbericht()
{
    const TWettkArt art = aktArt();
    if (art == TWettkArt::Einzelwettbewerb)
        D().MannschaftsberichtZeigen(1);
    else if (art == TWettkArt::Mannschaftsspiel)
        D().SpielberichtZeigen(1);
}

void vorschau()
{
    const TWettkDef *w = AktWettk();
    if (!w)
        return;
    D().Vorschau(w->Formulargruppe, TextZurueckUebersetzen(QStringLiteral("Laufzeit"), w->Formularauswahl),
                 QStringLiteral("Drucker"));
}

void ausgabe(const QString &routine, bool mail)
{
    TWettkDef *w = AktWettk();
    if (!w)
        return;
    if (mail && D().MailElternSetzen)
        D().MailElternSetzen(Main);
    D().Ausgabe(routine, *w);
}

// Calls a slot command of the current slot; nothing without one.
void mitSlot(const std::function<void(TWettkDef &)> &f)
{
    if (TWettkDef *w = AktWettk())
        f(*w);
}

template <typename... F> bool da(const F &...f) { return (static_cast<bool>(f) && ...); }

void eintrag(const char *name, bool bereit, std::function<void()> befehl)
{
    BefehlRegistrieren(QString::fromLatin1(name), bereit ? std::move(befehl) : std::function<void()>{});
}

} // namespace

int KonfigurationSeite(const QString &eintrag, TWettkArt slotArt)
{
    for (const TKonfigEintrag &k : konfigEintraege())
        if (eintrag == QLatin1String(k.Name)) {
            if (k.Seite >= 0)
                return k.Seite;
            return slotArt != TWettkArt::Keine && slotArt != TWettkArt::Mannschaftsspiel ? 7 : 6;
        }
    return -1;
}

QString WebRoutine(TWettkArt art, int modus)
{
    static const char *const wettk[] = {"WettkJavaScriptSenden", "WettkMySQLSenden", "WettkHtmlSenden"};
    static const char *const spiel[] = {"SpielJavaScriptSenden", "SpielMySQLSenden", "SpielHtmlSenden"};
    if (modus < 1 || modus > 3)
        return QString();
    if (art == TWettkArt::Einzelwettbewerb)
        return QString::fromLatin1(wettk[modus - 1]);
    if (art == TWettkArt::Mannschaftsspiel)
        return QString::fromLatin1(spiel[modus - 1]);
    return QString();
}

void AnzeigeBefehleRegistrieren()
{
    const TAnzeigeBefehlDienste &d = D();
    eintrag("MMannschanzEinschalten",
            da(d.MannschanzZuordnen, d.MannschanzBesitzer, d.MannschanzBesitzerSetzen, d.MannschaftsanzeigeSchalten),
            mannschanzEinschalten);
    eintrag("MMannschanzUpdate", da(d.MannschaftsanzeigeSchalten), [] { D().MannschaftsanzeigeSchalten(); });
    eintrag("MNamenanzEinschalten", da(d.NamenanzeigeSchalten), [] { namenanzSchalten(true); });
    eintrag("MNamenanzUpdate", da(d.NamenanzeigeSchalten), [] { namenanzSchalten(false); });
    eintrag("MGrossanzEinschalten", da(d.GrossanzeigeSchalten), grossanzEinschalten);
    eintrag("MGrossanzUpdate", da(d.GrossanzeigeAktualisieren), grossanzUpdate);
    eintrag("MMonitorEinschalten", da(d.MonitoranzeigeSchalten), monitorEinschalten);
    eintrag("MMonitorUpdate", da(d.MonitoranzeigeSpielSenden), monitorUpdate);
    eintrag("MInfoEinschalten", da(d.InfoanzeigeSchalten, d.InfoanzeigenZugeordnet), infoEinschalten);
    eintrag("MInfoUpdate", da(d.InfoanzeigeSpielSenden), infoUpdate);
    for (const TKonfigEintrag &k : konfigEintraege()) {
        const QString name = QString::fromLatin1(k.Name);
        const TAnzeigeArt art = k.Art;
        eintrag(k.Name, da(d.KonfigurationZeigen), [name, art] {
            if (artInGebrauch(art))
                D().KonfigurationZeigen(art, KonfigurationSeite(name, aktArt()));
        });
    }
    eintrag("MMonitorService", da(d.ServiceZeigen), [] { D().ServiceZeigen(1); });
    eintrag("MInfoService", da(d.ServiceZeigen), [] { D().ServiceZeigen(0); });
    eintrag("MInternetUpdate", da(d.WebSenden), internetUpdate);
    for (const char *n : {"MInternetKonfig", "MWeboptionen"})
        eintrag(n, da(d.WeboptionenZeigen), [] { D().WeboptionenZeigen(); });

    eintrag("MBahnsteuerung", da(d.TastaturZeigen), bahnsteuerung);
    for (const char *n : {"MBahnenAnzeigen", "BtnBahnen"})
        eintrag(n, da(d.BahnenZeigen), [] { D().BahnenZeigen(BahnenAnsicht == 4 ? 1 : 2); });
    eintrag("MBahnenSchalten", da(d.BahnSchaltenZeigen), [] { D().BahnSchaltenZeigen(); });
    eintrag("MKorrektur", da(d.KorrekturZeigen), korrektur);

    for (const char *n : {"MBearbeiten", "BtnSpielbericht"})
        eintrag(n, da(d.SpielberichtZeigen, d.MannschaftsberichtZeigen), spielbericht);
    eintrag("MVorschau", da(d.Vorschau), vorschau);
    struct TAusgabe {
        const char *Name, *Routine;
        bool Mail;
    };
    for (const TAusgabe &a : {TAusgabe{"MDrucken", "WettkampfDrucken", false}, TAusgabe{"MFax", "WettkampfFaxen", false},
                              TAusgabe{"MEmail", "WettkampfEmailJpg", true}, TAusgabe{"MEmailPdf", "WettkampfEmailPdf", true},
                              TAusgabe{"MEmailXls", "WettkampfEmailXls", true}}) {
        const QString routine = QString::fromLatin1(a.Routine);
        const bool mail = a.Mail;
        eintrag(a.Name, da(d.Ausgabe), [routine, mail] { ausgabe(routine, mail); });
    }
    eintrag("MWebbericht", da(d.WebberichtSenden), [] { mitSlot(D().WebberichtSenden); });
    struct TFormular {
        const char *Name, *Kanal;
    };
    for (const TFormular &f : {TFormular{"MFormularDrucken", "Drucker"}, TFormular{"MFormularFax", "Fax"},
                               TFormular{"MFormularEmail", "eMail"}, TFormular{"MFormularEmailPdf", "eMail mit Pdf"},
                               TFormular{"MFormularWebbericht", "Webbericht"}}) {
        const QString kanal = QString::fromLatin1(f.Kanal);
        eintrag(f.Name, da(d.Formular), [kanal] { mitSlot([&kanal](TWettkDef &w) { D().Formular(w, kanal); }); });
    }
    eintrag("MDeckblatt", da(d.DeckblattBearbeiten), [] { mitSlot(D().DeckblattBearbeiten); });
    eintrag("MMailtext", da(d.MailtextBearbeiten), [] { mitSlot(D().MailtextBearbeiten); });
}
