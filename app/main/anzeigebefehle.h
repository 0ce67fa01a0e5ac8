#pragma once
// The commands of the display, lane and result menus of the main window. The lane commands
// call the lanes subsystem; the display, web and output commands go through the functions
// below, which their subsystems install. An entry is installed only while all that its command
// needs is there; otherwise the refresh keeps it disabled.
#include "foundation/records_wettk.h"

#include <QString>
#include <functional>

class QWidget;

// The display kinds with configuration windows.
enum class TAnzeigeArt { Mannschaft, Namen, Gross, Monitor, Info };

struct TAnzeigeBefehlDienste {
    // team display
    std::function<void(int erste, int letzte)> MannschanzZuordnen;   // team displays to a lane range
    std::function<int(int bahn)> MannschanzBesitzer;                  // slot owning the lane's team display, 0 none
    std::function<void(int bahn, int slot)> MannschanzBesitzerSetzen;
    std::function<void()> MannschaftsanzeigeSchalten;
    // name display
    std::function<void()> NamenanzeigeSchalten;
    // large display, monitors, info displays (slot nullptr: switched without a slot)
    std::function<void(TWettkDef *slot, bool ein)> GrossanzeigeSchalten;
    std::function<void(TWettkDef &slot)> GrossanzeigeAktualisieren;
    std::function<void(TWettkDef *slot, bool ein)> MonitoranzeigeSchalten;
    std::function<void(TWettkDef &slot)> MonitoranzeigeSpielSenden;
    std::function<void(TWettkDef *slot, bool ein)> InfoanzeigeSchalten;
    std::function<void(TWettkDef &slot, bool kopf)> InfoanzeigeSpielSenden;
    std::function<bool(const TWettkDef &slot)> InfoanzeigenZugeordnet;   // the slot's info mask is not empty
    // configuration window of a kind, created when missing, centred and shown modally at a page
    // (0: no page call)
    std::function<void(TAnzeigeArt art, int seite)> KonfigurationZeigen;
    std::function<void(int ziel)> ServiceZeigen;   // 1 monitors, 0 info displays
    // live website: routine by name (see WebRoutine), every flag on
    std::function<void(const QString &routine, TWettkDef &slot)> WebSenden;
    std::function<void()> WeboptionenZeigen;
    // copies the slot's upload account and web-report settings, then sends its web report
    std::function<void(TWettkDef &slot)> WebberichtSenden;
    // lane power window, no calling field
    std::function<void()> BahnSchaltenZeigen;
    // output of the slot: routine by name ("WettkampfDrucken", …)
    std::function<void(const QString &routine, TWettkDef &slot)> Ausgabe;
    std::function<void(QWidget *fenster)> MailElternSetzen;
    std::function<void(TWettkDef &slot, const QString &kanal)> Formular;
    // print preview: form group, untranslated print kind, channel; modal, freed afterwards
    std::function<void(const QString &gruppe, const QString &druckart, const QString &kanal)> Vorschau;
    std::function<void(TWettkDef &slot)> DeckblattBearbeiten;
    std::function<void(TWettkDef &slot)> MailtextBearbeiten;

    // lanes and child windows (set to the lanes subsystem's and the dispatch's openers)
    std::function<void(int bahn)> TastaturZeigen;
    std::function<void(int bahn)> KorrekturZeigen;
    std::function<void(int seite)> BahnenZeigen;
    std::function<void(int seite)> SpielberichtZeigen;
    std::function<void(int seite)> MannschaftsberichtZeigen;
};

TAnzeigeBefehlDienste &AnzeigeBefehlDienste();

// The page of a configuration entry ("MGrossanzLayout", …) for the current slot's kind
// (Keine: no slot); 0 for the team display, -1 for no configuration entry.
int KonfigurationSeite(const QString &eintrag, TWettkArt slotArt);
// The live-website routine for a slot kind and web update mode; empty: nothing to send.
QString WebRoutine(TWettkArt art, int modus);

// Installs the entries whose command can run now; call again after installing functions above.
void AnzeigeBefehleRegistrieren();
