/*
 * Binds the menu and button commands for displays, lanes, correction, web and output to the
 * functions that carry them out. AnzeigeBefehleRegistrieren gives each command name a function;
 * when it runs, it usually asks AktWettk for the current slot and leaves when there is none.
 * On/off state lives in the slot's flags and in the display status, not here. Whether a port is
 * installed is mostly tested at registration, so a port added later needs another registration
 * run.
 */
#include "app/main/anzeigebefehle.h"

#include "foundation/ui/befehle.h"
#include "foundation/ui/befehlsnamen.h"
#include "foundation/bahnzustand.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/ui/fensterdispatch.h"
#include "foundation/ui/uebersetzung.h"
#include "app/main/hauptfenster.h"
#include "app/ports.h"
#include "competitions/teamgame/spielausgabe.h"
#include "data/settings/einstellungen.h"
#include "displays/infoanzeige.h"
#include "displays/mannschaftsanzeige.h"
#include "displays/monitoranzeige.h"
#include "displays/namensanzeige.h"
#include "engine/scoring/datensaetze.h"
#include "lanes/panels/bahnenlogik.h"
#include "lanes/panels/korrektur.h"
#include "lanes/panels/steuerung.h"

#include <functional>
#include <vector>

namespace {

void auffrischen()
{
    if (Main)
        Main->HauptfensterAktualisieren();
}

TAnzeigeStand anzeigeStand()
{
    return Anzeigestand->Stand();
}

// Toggles the flag for a team game only. For another slot kind the result is 0 whatever it was
// before, so there the command can switch off but not on.
void mannschanzEinschalten()
{
    TWettkDef *w = AktWettk();
    if (!MannschAnzeige || !w)
        return;
    w->MannschanzAktualisieren = w->Art == TWettkArt::Mannschaftsspiel && !w->MannschanzAktualisieren ? 1 : 0;
    if (w->MannschanzAktualisieren) {
        if (TMannschaftsanzeige *m = Mannschaftsanzeige())
            m->AnzeigenZuordnen(w->ErsteBahn, w->LetzteBahn);
        // The display group of a slot's first lane has one owner, with 0 meaning free. If slot 2
        // owns it and slot 1 switches on, slot 1's flag drops back to 0 and the owner stays.
        const int besitzer = MannschaftsanzeigeBesitzer(w->ErsteBahn);
        if (besitzer == 0)
            MannschaftsanzeigeBesitzerSetzen(w->ErsteBahn, AktWettkNr);
        else if (besitzer != AktWettkNr)
            w->MannschanzAktualisieren = 0;
    }
    // Runs after switching off as well, and only once the ownership test has settled the flag.
    MannschaftsanzeigeSchalten();
}

// With umschalten true the flag is inverted, which needs the NamenAnzeige setting. With false (the
// update command) the flag is forced to 1 without asking for that setting.
void namenanzSchalten(bool umschalten)
{
    TWettkDef *w = AktWettk();
    if (!w || (umschalten && !NamenAnzeige))
        return;
    w->NamenanzAktualisieren = umschalten ? !w->NamenanzAktualisieren : 1;
    NamenanzeigeSchalten();
}

void grossanzEinschalten()
{
    TWettkDef *w = AktWettk();
    if (!w || !anzeigeStand().GrossanzSchirme || !GrossAnzeige)
        return;
    // The new state is the inverse of the display status, not of the slot's GrossanzAktiv.
    Grossanzeige->Schalten(w, !anzeigeStand().Grossanz);
    auffrischen();
}

// Sets the slot's flag before sending, so an update also marks a slot active that was not switched
// on. The GrossAnzeige setting is not asked here, only the screens.
void grossanzUpdate()
{
    TWettkDef *w = AktWettk();
    if (!w || !anzeigeStand().GrossanzSchirme)
        return;
    w->GrossanzAktiv = 1;
    Grossanzeige->Aktualisieren(*w);
}

void monitorEinschalten()
{
    if (!MonitorAnzeige)
        return;
    TWettkDef *w = AktWettk();
    // Works without a slot too: the state then comes from MonitorOhneSlot, and SlotNummer is
    // called with a null pointer. infoEinschalten follows the same pattern.
    const bool an = w ? w->MonitorAktiv != 0 : anzeigeStand().MonitorOhneSlot;
    if (an)
        MonitoranzeigeAusschalten(SlotNummer(w));
    else
        MonitoranzeigeEinschalten(SlotNummer(w));
    auffrischen();
}

// Sends only for a slot whose monitor is already active, whereas infoUpdate switches its flag on
// itself.
void monitorUpdate()
{
    TWettkDef *w = AktWettk();
    if (w && w->MonitorAktiv)
        MonitoranzeigeSpielSenden(SlotNummer(w));
}

void infoEinschalten()
{
    if (!InfoAnzeige)
        return;
    TWettkDef *w = AktWettk();
    const bool an = w ? w->InfoanzAktiv != 0 : anzeigeStand().InfoOhneSlot;
    if (an) {
        InfoanzeigeAusschalten(SlotNummer(w));
    } else {
        // a missing setting is said; without one usable display nothing is switched on
        int nutzbar = 0;
        // The list of defects and the count of usable displays are judged separately. One defect
        // with nutzbar 2 shows the first message and still switches on; one defect with nutzbar 0
        // shows the second and stops.
        const QStringList maengel = InfoanzeigeMaengel(SlotNummer(w), &nutzbar);
        if (!maengel.isEmpty())
            HinweisZeigen(nutzbar > 0 ? QStringLiteral("Nicht jedes Display der Infoanzeige bekommt Daten !")
                                      : QStringLiteral("Die Infoanzeige bekommt keine Daten !"),
                          maengel.join(QStringLiteral(", ")) + QStringLiteral(" (Infoanzeige ▸ Steuerung...)"));
        // Leaves before the window refresh as well, since no state has changed.
        if (nutzbar == 0)
            return;
        InfoanzeigeEinschalten(SlotNummer(w));
    }
    auffrischen();
}

void infoUpdate()
{
    TWettkDef *w = AktWettk();
    if (!w)
        return;
    // The flag is set before sending, and the InfoAnzeige setting is not consulted.
    w->InfoanzAktiv = 1;
    InfoanzeigeSpielSenden(SlotNummer(w), true);
}

// Reads the settings at the moment of the command, so a changed setting counts without registering
// again.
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

// One configuration command. Name serves both as the key for registration and as the key
// KonfigurationSeite searches for.
struct TKonfigEintrag {
    const char *Name;
    TAnzeigeArt Art;
    int Seite;   // -1: layout page by the slot kind
};

// The single table behind registration and page lookup: a row added here gets its command and its
// page together. It is built on the first call and kept.
const std::vector<TKonfigEintrag> &konfigEintraege()
{
    using A = TAnzeigeArt;
    static const std::vector<TKonfigEintrag> e{
        {Befehl::MMannschanzKonfig, A::Mannschaft, 0}, {Befehl::MNamenanzKonfig, A::Namen, 1},
        {Befehl::MNamenanzWerbung, A::Namen, 2},       {Befehl::MGrossanzKonfig, A::Gross, 1},
        {Befehl::MGrossanzWerbung, A::Gross, 2},       {Befehl::MGrossanzLaufschrift, A::Gross, 5},
        {Befehl::MGrossanzLayout, A::Gross, -1},       {Befehl::MMonitorKonfig, A::Monitor, 1},
        {Befehl::MMonitorWerbung, A::Monitor, 2},      {Befehl::MMonitorLayout, A::Monitor, 5},
        {Befehl::MInfoKonfig, A::Info, 1},             {Befehl::MInfoWerbung, A::Info, 2},
        {Befehl::MInfoLaufschrift, A::Info, 5},        {Befehl::MInfoLayout, A::Info, -1},
    };
    return e;
}

// Turns a missing slot into Keine, so that KonfigurationSeite can still choose a layout page.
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
    // The routine is empty for a mode outside 1 to 3 or for a slot that is neither a single
    // competition nor a team game; nothing is sent then.
    const QString routine = WebRoutine(w->Art, w->WebUpdateArt);
    if (!routine.isEmpty())
        Weboptionen->Senden(routine, *w);
}

void bahnsteuerung()
{
    const TWettkDef *w = AktWettk();
    // Without a slot the control window opens at lane 1.
    SteuerungZeigen(w ? w->ErsteBahn : 1);
}

void korrektur()
{
    // The range test must come first because AktBahn indexes Bahnen below.
    if (AktBahn < 1 || AktBahn > BahnenMax)
        return;
    // Uses the slot that the lane belongs to, which need not be the current one. Correction needs
    // that slot to be started and the lane's Zustand to differ from 1.
    const TWettkDef *w = BahnSlot(AktBahn);
    if (!w || w->Status != TWettkStatus::Gestartet || Bahnen[AktBahn].Zustand == 1)
        return;
    KorrekturZeigen(AktBahn);
}

// The slot kind picks the report window; other kinds, and no slot, open nothing.
void spielbericht()
{
    const TWettkArt art = aktArt();
    if (art == TWettkArt::Einzelwettbewerb)
        MannschaftsberichtFensterZeigen(1);
    else if (art == TWettkArt::Mannschaftsspiel)
        SpielberichtFensterZeigen(1);
}

void vorschau()
{
    const TWettkDef *w = AktWettk();
    if (!w)
        return;
    // The stored form name goes through the reverse translation first, and the port receives that
    // result.
    Formulare->Vorschau(w->Formulargruppe, TextZurueckUebersetzen(QStringLiteral("Laufzeit"), w->Formularauswahl),
                 QStringLiteral("Drucker"));
}

void ausgabe(const QString &routine, bool mail)
{
    TWettkDef *w = AktWettk();
    if (!w)
        return;
    // The parent window has to be set before the output call that follows, and only the mail
    // routines set it.
    if (mail)
        Wettkampfausgabe->MailElternSetzen(Main);
    Wettkampfausgabe->Ausgabe(routine, *w);
}

// Calls a slot command of the current slot; nothing without one.
void mitSlot(const std::function<void(TWettkDef &)> &f)
{
    if (TWettkDef *w = AktWettk())
        f(*w);
}

// A command that is not ready is still registered, but with an empty function, which is what keeps
// its entry disabled.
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
            // Only rows with -1 get here. A single competition gives page 7; a team game or no
            // slot gives 6.
            return slotArt != TWettkArt::Keine && slotArt != TWettkArt::Mannschaftsspiel ? 7 : 6;
        }
    return -1;
}

QString WebRoutine(TWettkArt art, int modus)
{
    static const char *const wettk[] = {"WettkJavaScriptSenden", "WettkMySQLSenden", "WettkHtmlSenden"};
    static const char *const spiel[] = {"SpielJavaScriptSenden", "SpielMySQLSenden", "SpielHtmlSenden"};
    // Guards the table access below, where the mode minus 1 is the index: mode 2 in a team game
    // gives "SpielMySQLSenden".
    if (modus < 1 || modus > 3)
        return QString();
    if (art == TWettkArt::Einzelwettbewerb)
        return QString::fromLatin1(wettk[modus - 1]);
    if (art == TWettkArt::Mannschaftsspiel)
        return QString::fromLatin1(spiel[modus - 1]);
    return QString();
}

// Port readiness is sampled once per call, while slot and settings are read each time a command
// runs. Entries registered with true do not depend on a port test here.
void AnzeigeBefehleRegistrieren()
{
    eintrag(Befehl::MMannschanzEinschalten, true, mannschanzEinschalten);
    eintrag(Befehl::MMannschanzUpdate, true, [] { MannschaftsanzeigeSchalten(); });
    eintrag(Befehl::MNamenanzEinschalten, true, [] { namenanzSchalten(true); });
    eintrag(Befehl::MNamenanzUpdate, true, [] { namenanzSchalten(false); });
    eintrag(Befehl::MGrossanzEinschalten, Grossanzeige.Installiert(), grossanzEinschalten);
    eintrag(Befehl::MGrossanzUpdate, Grossanzeige.Installiert(), grossanzUpdate);
    eintrag(Befehl::MMonitorEinschalten, true, monitorEinschalten);
    eintrag(Befehl::MMonitorUpdate, true, monitorUpdate);
    eintrag(Befehl::MInfoEinschalten, true, infoEinschalten);
    eintrag(Befehl::MInfoUpdate, true, infoUpdate);
    const bool konfiguration = Anzeigekonfiguration.Installiert();
    for (const TKonfigEintrag &k : konfigEintraege()) {
        const QString name = QString::fromLatin1(k.Name);
        const TAnzeigeArt art = k.Art;
        // The page is worked out on the click, not at registration, because the slot kind can
        // change in between. A display kind not in use opens nothing.
        eintrag(k.Name, konfiguration, [name, art] {
            if (artInGebrauch(art))
                Anzeigekonfiguration->Zeigen(art, KonfigurationSeite(name, aktArt()));
        });
    }
    eintrag(Befehl::MMonitorService, konfiguration, [] { Anzeigekonfiguration->ServiceZeigen(1); });
    eintrag(Befehl::MInfoService, konfiguration, [] { Anzeigekonfiguration->ServiceZeigen(0); });
    const bool web = Weboptionen.Installiert();
    eintrag(Befehl::MInternetUpdate, web, internetUpdate);
    for (const char *n : {Befehl::MInternetKonfig, Befehl::MWeboptionen})
        eintrag(n, web, [] { Weboptionen->Zeigen(); });
    eintrag(Befehl::TWeboptionen, true, [] { Weboptionen->Zeigen(); });

    eintrag(Befehl::MBahnsteuerung, true, bahnsteuerung);
    for (const char *n : {Befehl::MBahnenAnzeigen, Befehl::BtnBahnen})
        eintrag(n, true, [] { BahnenFensterZeigen(BahnenAnsicht == 4 ? 1 : 2); });
    eintrag(Befehl::MBahnenSchalten, Bahnschaltung.Installiert(), [] { Bahnschaltung->Zeigen(); });
    eintrag(Befehl::MKorrektur, true, korrektur);

    for (const char *n : {Befehl::MBearbeiten, Befehl::BtnSpielbericht})
        eintrag(n, true, spielbericht);
    eintrag(Befehl::MVorschau, Formulare.Installiert(), vorschau);
    struct TAusgabe {
        const char *Name, *Routine;
        bool Mail;
    };
    const bool ausgabeDa = Wettkampfausgabe.Installiert();
    for (const TAusgabe &a : {TAusgabe{Befehl::MDrucken, "WettkampfDrucken", false}, TAusgabe{Befehl::MFax, "WettkampfFaxen", false},
                              TAusgabe{Befehl::MEmail, "WettkampfEmailJpg", true}, TAusgabe{Befehl::MEmailPdf, "WettkampfEmailPdf", true},
                              TAusgabe{Befehl::MEmailXls, "WettkampfEmailXls", true}}) {
        // Copied into the command because the list element is gone once the loop ends, long before
        // the command runs.
        const QString routine = QString::fromLatin1(a.Routine);
        const bool mail = a.Mail;
        eintrag(a.Name, ausgabeDa, [routine, mail] { ausgabe(routine, mail); });
    }
    eintrag(Befehl::BtnExport, ausgabeDa, [] { ausgabe(QStringLiteral("WettkampfExportieren"), false); });
    eintrag(Befehl::MWebbericht, Liveweb.Installiert(), [] { mitSlot([](TWettkDef &w) { Liveweb->WebberichtSenden(w); }); });
    struct TFormular {
        const char *Name, *Kanal;
    };
    for (const TFormular &f : {TFormular{Befehl::MFormularDrucken, "Drucker"}, TFormular{Befehl::MFormularFax, "Fax"},
                               TFormular{Befehl::MFormularEmail, "eMail mit Jpg"}, TFormular{Befehl::MFormularEmailPdf, "eMail mit Pdf"},
                               TFormular{Befehl::MFormularWebbericht, "Webbericht"}}) {
        const QString kanal = QString::fromLatin1(f.Kanal);
        // The stored command owns its copy of kanal. The inner function may refer to that copy
        // because mitSlot calls it before returning.
        eintrag(f.Name, ausgabeDa,
                [kanal] { mitSlot([&kanal](TWettkDef &w) { Wettkampfausgabe->Formular(w, kanal); }); });
    }
    // These two entries depend on the Spielausgabe port, separately from the output port above.
    const bool spielausgabe = Spielausgabe.Installiert();
    eintrag(Befehl::MDeckblatt, spielausgabe, [] { mitSlot([](TWettkDef &w) { Spielausgabe->DeckblattBearbeiten(w); }); });
    eintrag(Befehl::MMailtext, spielausgabe, [] { mitSlot([](TWettkDef &w) { Spielausgabe->MailtextBearbeiten(w, false); }); });
}
