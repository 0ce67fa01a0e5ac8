/*
 * Turns entry names and navigation clicks into calls on the main window, the child-window openers
 * and the registered commands. EintragAusfuehren takes slot entries first, then checks
 * availability, then searches EigeneBefehle and last passes the name on to BefehlAusfuehren.
 * NavigationAusfuehren walks its table from the top and runs the first row that fits, so the order
 * of rows is part of the behaviour. Handlers share the global Main, which is tested for null
 * before use, and the current slot behind AktWettk and AktWettkNr. Both tables hold plain function
 * pointers, so their lambdas cannot capture anything.
 */
#include "app/main/hauptfensterbefehle.h"

#include "app/main/extrasbefehle.h"
#include "app/main/funktionstasten.h"
#include "app/main/hauptfenster.h"
#include "app/main/hauptfensterregeln.h"
#include "app/main/menuekatalog.h"
#include "app/ports.h"
#include "data/anmeldung.h"
#include "data/settings/einstellungen.h"
#include "foundation/state.h"
#include "foundation/ui/befehle.h"
#include "foundation/ui/befehlsnamen.h"
#include "foundation/ui/fensterdispatch.h"

#include <QAction>
#include <QToolButton>

using namespace Befehl;

namespace {

// The member function is a template argument, so each instance is an ordinary function without
// parameters and fits the plain pointer in TEigenerBefehl.
template <void (TMain::*Handler)()> void amHauptfenster()
{
    if (Main)
        (Main->*Handler)();
}

void schliessen()
{
    if (Main)
        Main->close();
}

// "MEintrag1".."MEintrag6": another slot becomes the current one; the current one keeps its mark.
bool slotEintrag(const QString &eintrag)
{
    if (!Main)
        return false;
    // Skips the eight letters of the prefix: "MEintrag3" gives 3. A suffix that is no number gives
    // 0, which fails the range test below.
    const int n = eintrag.mid(8).toInt();
    const auto a = Main->Aktionen.find(eintrag);
    if (a == Main->Aktionen.end() || !a->second)
        return false;
    // A click on a checkable QAction toggles it, so choosing the current slot again would clear
    // its mark; the else branch puts it back.
    if (n >= 1 && n <= 6 && n != AktWettkNr)
        Main->WettkampfAuswaehlen(n);
    else
        a->second->setChecked(true);
    return true;
}

bool istMenueknopf(const QString &eintrag)
{
    for (const TMenueleisteDef &d : Menueleiste())
        if (eintrag == QLatin1String(d.Name))
            return true;
    return false;
}

// The first slot of a kind becomes the current one; false when there is none.
bool ersterSlot(TWettkArt art)
{
    // WettkBelegt is tested before WettkDaten is read, so an empty slot is skipped without looking
    // at its data. The lowest slot number wins.
    for (int n = 1; n <= 6; ++n)
        if (WettkBelegt[n] && WettkDaten(n).Art == art) {
            if (Main)
                Main->WettkampfAuswaehlen(n);
            return true;
        }
    return false;
}

// Also false when there is no current slot.
bool slotArt(TWettkArt art) { return AktWettk() && AktWettk()->Art == art; }

// The page of a competition or training window for a navigation entry (0: the category itself).
int starterseite(const QString &e)
{
    if (e.isEmpty())
        return 0;
    // "Starterliste" gives 2, "Bahnbelegung" 3 and every other non-empty entry 1.
    return e == QLatin1String("Starterliste") ? 2 : e == QLatin1String("Bahnbelegung") ? 3 : 1;
}

// Does nothing without a current slot. The report and result entries switch to the first team game
// if needed and open their window in the same click. The other entries, apart from "Weboptionen",
// open theirs only if a team game is already current; otherwise the click just switches the slot.
void mannschaftskegeln(const QString &e)
{
    if (!AktWettk())
        return;
    if (e == QLatin1String("Spielbericht") || e == QLatin1String("Spielergebnis")) {
        if (slotArt(TWettkArt::Mannschaftsspiel) || ersterSlot(TWettkArt::Mannschaftsspiel)) {
            if (e == QLatin1String("Spielbericht"))
                SpielberichtFensterZeigen(1);
            else
                ErgebnisseFensterZeigen(1);
        }
    } else if (e == QLatin1String("Weboptionen")) {
        // Handled here because the category's own row in Navigation takes every entry that reaches
        // it, so the general "Weboptionen" row at the end is not reached from this category.
        BefehlAusfuehren(TWeboptionen);
    } else if (slotArt(TWettkArt::Mannschaftsspiel)) {
        SpieldatenFensterZeigen(e.isEmpty() ? 0 : e == QLatin1String("Mannschaftsdaten") ? 2 : 1);
    } else {
        ersterSlot(TWettkArt::Mannschaftsspiel);
    }
}

// Works like mannschaftskegeln for single competitions. Here the two team lists switch the slot
// and open in one click, while "Ergebnistafel" needs a second click if the slot had to be switched
// first.
void einzelkegeln(const QString &e)
{
    if (!AktWettk())
        return;
    if (e == QLatin1String("Mannschaften") || e == QLatin1String("Mannschaftsliste")) {
        if (slotArt(TWettkArt::Einzelwettbewerb) || ersterSlot(TWettkArt::Einzelwettbewerb))
            MannschaftsberichtFensterZeigen(e == QLatin1String("Mannschaften") ? 1 : 2);
    } else if (e == QLatin1String("Ergebnistafel")) {
        if (slotArt(TWettkArt::Einzelwettbewerb))
            ErgebnisseFensterZeigen(2);
        else
            ersterSlot(TWettkArt::Einzelwettbewerb);
    } else if (e == QLatin1String("Weboptionen")) {
        BefehlAusfuehren(TWeboptionen);
    } else if (slotArt(TWettkArt::Einzelwettbewerb)) {
        WettkampfdatenFensterZeigen(starterseite(e));
    } else {
        ersterSlot(TWettkArt::Einzelwettbewerb);
    }
}

void training(const QString &e)
{
    if (!AktWettk())
        return;
    // Independent of the kind of the current slot, but some slot must be current because of the
    // test above.
    if (e == QLatin1String("Trainingsprogramme")) {
        BefehlAusfuehren(TTrainingAuswahl);
    } else if (e == QLatin1String("Ergebnisse")) {
        if (slotArt(TWettkArt::Training))
            ErgebnisseFensterZeigen(3);
        else
            ersterSlot(TWettkArt::Training);
    } else if (slotArt(TWettkArt::Training)) {
        TrainingFensterZeigen(starterseite(e));
    } else {
        ersterSlot(TWettkArt::Training);
    }
}

// A web entry of the control centre, for the current slot.
template <void (ILiveweb::*Senden)()> void liveweb(const QString &)
{
    if (AktWettk())
        ((*Liveweb).*Senden)();
}

// Gives "Verwalten" a row for entries without an action: it fits, ends the search and so keeps the
// rows for any category further down from running.
void nichts(const QString &) {}

} // namespace

// Several names may share a handler, such as a menu entry, its copy and a tool button; the handler
// gets no argument and cannot tell which was used. The second column is read by
// VerfuegbareBefehle: MAnzeigeWettk carries two bits and is there as soon as one of the two window
// kinds is built.
const std::vector<TEigenerBefehl> &EigeneBefehle()
{
    static const std::vector<TEigenerBefehl> b{
        {BtnLogin, 0, amHauptfenster<&TMain::BtnLoginClick>},
        {MAnmelden, 0, amHauptfenster<&TMain::BtnLoginClick>},
        {MMainAnmelden, 0, amHauptfenster<&TMain::BtnLoginClick>},
        {MSetupAnmelden, 0, amHauptfenster<&TMain::BtnLoginClick>},
        {BtnRegie, 0, amHauptfenster<&TMain::BtnRegieClick>},
        {MRegiezentrum, 0, RegiezentrumUmschalten},
        {BtnBanner, 0, amHauptfenster<&TMain::BtnBannerClick>},
        {MBanner, 0, amHauptfenster<&TMain::BtnBannerClick>},
        {BtnHilfe, 0, amHauptfenster<&TMain::BtnHilfeClick>},
        {BtnProgrammEnde, 0, schliessen},
        {MProgrammEnde, 0, schliessen},
        {MInfo, 0, amHauptfenster<&TMain::MInfoClick>},
        {MSetupInfo, 0, amHauptfenster<&TMain::MInfoClick>},
        {MInternational, 0, amHauptfenster<&TMain::MInternationalClick>},
        {MClublogo, 0, amHauptfenster<&TMain::MClublogoClick>},
        {MSchliessen, 0, amHauptfenster<&TMain::MSchliessenClick>},
        {BtnSchliessen, 0, amHauptfenster<&TMain::MSchliessenClick>},
        {BtnNeu, 0, amHauptfenster<&TMain::BtnNeuClick>},
        {BtnDrucker, 0, [] { if (Main) Main->AusgabemenueZeigen(QString::fromLatin1(BtnDrucker)); }},
        {BtnVorschau, 0, [] { if (Main) Main->AusgabemenueZeigen(QString::fromLatin1(BtnVorschau)); }},
        {BtnFormular, 0, [] { if (Main) Main->AusgabemenueZeigen(QString::fromLatin1(BtnFormular)); }},
        {BtnZeitStart, 0, [] { SpielzeitAktuellerSlot(true); }},
        {BtnZeitStop, 0, [] { SpielzeitAktuellerSlot(false); }},
        {BtnWettkStart, 0, amHauptfenster<&TMain::BtnWettkStartClick>},
        {BtnWettkStop, 0, amHauptfenster<&TMain::BtnWettkStartClick>},
        {BtnWettkAbbrechen, 0, amHauptfenster<&TMain::BtnWettkAbbrechenClick>},
        {BtnAdressen, faAdressen, amHauptfenster<&TMain::BtnAdressenClick>},
        {BtnTermine, faAufgaben, [] { AufgabenFensterZeigen(1); }},
        {BtnNotizblock, faAufgaben, [] { AufgabenFensterZeigen(1); }},
        {MAnzeigeWettk, faWettkampfdaten | faSpieldaten, amHauptfenster<&TMain::MAnzeigeWettkClick>},
        {BtnWettkampf, faWettkampfdaten | faSpieldaten, amHauptfenster<&TMain::MAnzeigeWettkClick>},
        {MAnzeigeErgebnistafel, faErgebnisse, amHauptfenster<&TMain::MAnzeigeErgebnistafelClick>},
        {BtnErgebnisse, faErgebnisse, amHauptfenster<&TMain::MAnzeigeErgebnistafelClick>},
        {BtnTraining, faTraining, amHauptfenster<&TMain::BtnTrainingClick>},
        {MSpielNeu, faSpieldaten, amHauptfenster<&TMain::MSpielNeuClick>},
        {MMainSpielNeu, faSpieldaten, amHauptfenster<&TMain::MSpielNeuClick>},
        {MWettkNeu, faWettkampfdaten, amHauptfenster<&TMain::MWettkNeuClick>},
        {MMainWettkNeu, faWettkampfdaten, amHauptfenster<&TMain::MWettkNeuClick>},
        {BtnWettkampfNeu, faWettkampfdaten, amHauptfenster<&TMain::MWettkNeuClick>},
    };
    return b;
}

bool EintragAusfuehren(const QString &eintrag)
{
    // Slot entries have no row in EigeneBefehle, so they must be taken out before the availability
    // check, which could turn them away.
    if (eintrag.startsWith(QLatin1String("MEintrag")))
        return slotEintrag(eintrag);
    // an entry this build does not carry does nothing (it is disabled)
    if (!VerfuegbareBefehle(InstallierteBefehle(), GebauteKindarten()).contains(eintrag))
        return false;
    for (const TEigenerBefehl &b : EigeneBefehle())
        if (eintrag == QLatin1String(b.Name)) {
            // The handler reports nothing back, so true means that a row was found, even if the
            // handler did nothing because Main is null.
            b.Ausfuehren();
            return true;
        }
    // entries that open a submenu or a menu carry no command of their own
    if (Untermenue(eintrag) || istMenueknopf(eintrag))
        return false;
    return BefehlAusfuehren(eintrag);
}

namespace {
// The competition options of the current slot, centred and modal.
void wettkampfoptionen(const QString &)
{
    if (AktWettk())
        BefehlAusfuehren(TWettkoptionen);
}
} // namespace

// Special rows must stand above general ones. "Training" with "Trainingsoptionen" comes before
// "Training" with any entry, which would otherwise swallow it. The row for "Wettkampfoptionen" in
// any category stands above the competition categories for the same reason.
const std::vector<TNavigationsEintrag> &Navigation()
{
    static const std::vector<TNavigationsEintrag> n{
        {"Verwalten", "", [](const QString &) { MannschaftFensterZeigen(0); }},
        {"Verwalten", "mein Club",
         [](const QString &) {
             // For other users the row still fits and ends the search, so the click has no effect.
             if (IstAdministrator(AngemeldeterBenutzer.Name))
                 ClubdatenFensterZeigen(1);
         }},
        {"Verwalten", "Mannschaften", [](const QString &) { MannschaftFensterZeigen(1); }},
        {"Verwalten", nullptr, nichts},
        {"ToDo", "", [](const QString &) { AufgabenFensterZeigen(0); }},
        {"ToDo", "Termine", [](const QString &) { AufgabenFensterZeigen(1); }},
        {"ToDo", "Spielplan", [](const QString &) { AufgabenFensterZeigen(2); }},
        {"ToDo", "Kalenderoptionen", [](const QString &) { KalenderoptionenDialogZeigen(0); }},
        {"Bahnbelegung", "Kalenderoptionen", [](const QString &) { KalenderoptionenDialogZeigen(0); }},
        {"Adressen", "Adressoptionen", [](const QString &) { AdressoptionenDialogZeigen(); }},
        {"Adressen", nullptr,
         [](const QString &e) { AdressenFensterZeigen(e.isEmpty() ? 0 : e == QLatin1String("Anschrift") ? 1 : 2); }},
        {nullptr, "Wettkampfoptionen", wettkampfoptionen},
        // the training's options are the competition options of its slot
        {"Training", "Trainingsoptionen", wettkampfoptionen},
        {"Mannschaftskegeln", nullptr, mannschaftskegeln},
        {"Einzelkegeln", nullptr, einzelkegeln},
        {"Training", nullptr, training},
        {"Bahnbelegung", nullptr,
         [](const QString &e) { BelegungFensterZeigen(e.isEmpty() ? 0 : e == QLatin1String("Belegungsplan") ? 1 : 2); }},
        {nullptr, "Bahndaten",
         [](const QString &) {
             if (!Main)
                 return;
             // The navigation borrows the enabled state of the menu entry MBahnenAnzeigen, so both
             // ways to the lanes window follow the same rule.
             const auto a = Main->Aktionen.find(QString::fromLatin1(MBahnenAnzeigen));
             if (a != Main->Aktionen.end() && a->second->isEnabled())
                 BahnenFensterZeigen(BahnenAnsicht == 4 ? 1 : 2);
         }},
        {nullptr, "Website live",
         [](const QString &) {
             if (AktWettk())
                 Weboptionen->WebsiteLive();
         }},
        {nullptr, "Varnix Liveticker", liveweb<&ILiveweb::Liveticker>},
        {nullptr, "Spielbericht im Web", liveweb<&ILiveweb::SpielberichtImWeb>},
        {nullptr, "Ergebnisdienst", liveweb<&ILiveweb::Ergebnisdienst>},
        {nullptr, "Weboptionen", [](const QString &) { BefehlAusfuehren(TWeboptionen); }},
    };
    return n;
}

void NavigationAusfuehren(const QString &kategorie, const QString &eintrag)
{
    for (const TNavigationsEintrag &z : Navigation()) {
        // A null pointer skips the comparison. In the entry column "" is not null: it is compared
        // and fits only an empty entry.
        if (z.Kategorie && kategorie != QString::fromUtf8(z.Kategorie))
            continue;
        if (z.Eintrag && eintrag != QString::fromUtf8(z.Eintrag))
            continue;
        // The entry is handed on because one row can serve several. "Adressen" with "Anschrift"
        // passes the "Adressoptionen" row, fits the next one and opens page 1 there.
        z.Ausfuehren(eintrag);
        return;
    }
}
