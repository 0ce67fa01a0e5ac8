/*
 * Tracks which competitions are bound to the four info displays and sends the displays their
 * content as command texts. Each display has two places in InfoanzeigeBelegung; switching on takes
 * a place, switching off clears it. Most TInfoanz methods build one command, which adressiert
 * passes to the active displays bound to the competition, so binding has to come before sending.
 * InfoanzeigeSpielSenden sends a whole competition, InfoanzeigeBahnSenden only what a result on
 * one lane affects.
 */
#include "displays/infoanzeige.h"

#include "displays/infobefehle.h"
#include "displays/monitorbefehle.h"
#include "displays/monitoradresse.h"
#include "displays/monitoranzeige.h"
#include "displays/varlink.h"
#include "engine/live/lanehilfe.h"
#include "engine/ports.h"
#include "engine/slots/mannschaften.h"
#include "foundation/bahnzustand.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "data/settings/einstellungen.h"

#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <vector>

namespace {

bool gueltig(int n) { return n >= 1 && n <= 4; }

// An empty text is dropped, so a command that comes out empty sends nothing.
void senden(int n, const QString &text)
{
    if (!text.isEmpty())
        VarlinkAuftragSenden(nullptr, VarlinkInfoanzeige(n), text);
}

bool gebunden(const TWettkDef &w, int n) { return w.Infoanzeige.AufTafel[n] != 0; }

} // namespace

// Tells which of the display's two places the competition holds, 0 for none. Slot 0 is turned away
// first, because a free place also holds 0 and would match.
int TInfoanz::Block(int slot, int n)
{
    if (!gueltig(n) || slot == 0)
        return 0;
    const TInfoanzeigeBelegungDef &b = InfoanzeigeBelegung[n];
    return b.Wettkampf1 == slot ? 1 : (b.Wettkampf2 == slot ? 2 : 0);
}

// Sends one command to each active display that the competition is bound to. The same competition
// can sit in place 1 on one display and place 2 on another, so the text is built anew for each.
void TInfoanz::adressiert(int slot, int code, const QStringList &felder)
{
    const TWettkDef *w = Live::Slot(slot);
    if (!w)
        return;
    for (int n = 1; n <= 4; ++n)
        if (gebunden(*w, n) && InfoanzeigeBelegung[n].Aktiv)
            senden(n, Infobefehl::Text(code, Block(slot, n) == 1 ? 1 : 2, felder));
}

// Does not ask for Aktiv, since InfoanzeigeBereit calls it before the display is bound.
void TInfoanz::InitSenden(int n)
{
    if (gueltig(n))
        senden(n, Infobefehl::Init);
}

// Without a competition, mode -1 goes to every active display, whatever m says.
void TInfoanz::ModusSenden(int slot, int m)
{
    const TWettkDef *w = Live::Slot(slot);
    if (!w) {
        for (int n = 1; n <= 4; ++n)
            if (InfoanzeigeBelegung[n].Aktiv)
                senden(n, Infobefehl::Modus(-1));
        return;
    }
    const QString text = Infobefehl::Modus(m);
    for (int n = 1; n <= 4; ++n)
        if (gebunden(*w, n) && InfoanzeigeBelegung[n].Aktiv)
            senden(n, text);
}

// This and the next five methods share one pattern: the slot is checked first, because building
// the fields needs the record, and the number passed to adressiert is the command code.
void TInfoanz::KopfSenden(int slot, int m)
{
    if (const TWettkDef *w = Live::Slot(slot))
        adressiert(slot, 2, Infobefehl::Kopf(*w, m));
}

void TInfoanz::SpielerSenden(int slot, int i)
{
    if (const TWettkDef *w = Live::Slot(slot))
        adressiert(slot, 4, Infobefehl::Spielerdaten(*w, i));
}

void TInfoanz::SpielerErgebnisSenden(int slot, int i)
{
    if (const TWettkDef *w = Live::Slot(slot))
        adressiert(slot, 5, Infobefehl::Spielerergebnis(*w, i));
}

void TInfoanz::MannschaftSenden(int slot, int t)
{
    if (const TWettkDef *w = Live::Slot(slot))
        adressiert(slot, 6, Infobefehl::Mannschaft(*w, t));
}

void TInfoanz::MannschaftErgebnisSenden(int slot, int t)
{
    if (const TWettkDef *w = Live::Slot(slot))
        adressiert(slot, 7, Infobefehl::Mannschaftsergebnis(*w, t));
}

void TInfoanz::AktualisierenSenden(int slot, int art)
{
    if (const TWettkDef *w = Live::Slot(slot))
        adressiert(slot, 9, Infobefehl::Aktualisieren(*w, art));
}

// Addressed by display number, not by competition, so both places of the display are affected
// alike.
void TInfoanz::WerbungSchalten(int n, bool ein)
{
    if (gueltig(n))
        senden(n, ein ? QStringLiteral("10|Ein") : QStringLiteral("10|Aus"));
}

TInfoanz &Infoanz()
{
    static TInfoanz i;
    return i;
}

// ---------------------------------------------------------------- switching

bool InfoanzeigeBereit(int n)
{
    // Besides testing, this has effects: a display whose folder is reachable gets the init
    // command, its bit in InfoanzeigeAktiv and a program copy. A missing address or folder entry
    // returns false without a notice.
    if (!gueltig(n))
        return false;
    TMonitoradressen &buch = Monitoradressen();
    const QString ordner = buch.FeldLesen(AnzeigeartDisplay, n, QStringLiteral("VERZEICHNIS"));
    if (buch.FeldLesen(AnzeigeartDisplay, n, QStringLiteral("ADRESSE")).isEmpty() || ordner.isEmpty())
        return false;
    if (QFileInfo(ordner).isDir()) {
        Infoanz().InitSenden(n);
        // Display n uses bit n - 1: display 3 sets the value 4.
        InfoanzeigeAktiv |= static_cast<std::uint16_t>(1u << (n - 1));
        AnzeigeUmgebung().ProgrammKopieren(AnzeigeartDisplay, n);
        return true;
    }
    if (InfoanzStatus)
        HinweisZeigen(QStringLiteral("Display %1 ist nicht bereit !").arg(n),
                      QStringLiteral("Bitte Display neu starten !"));
    return false;
}

// Looks only at the settings and contacts no display. With a competition it checks the displays
// chosen there, without one every display that has an entry; nutzbar receives the number of
// complete entries.
QStringList InfoanzeigeMaengel(int slot, int *nutzbar)
{
    QStringList maengel;
    int gut = 0;
    const TWettkDef *w = Live::Slot(slot);
    if (w && w->Infoanzeige.Art == 0)
        maengel << QStringLiteral("Für den Wettkampf ist kein Display gewählt");
    TMonitoradressen &buch = Monitoradressen();
    for (int n = 1; n <= 4; ++n) {
        if (w ? !(w->Infoanzeige.Art & (1u << (n - 1))) : !buch.EintragVorhanden(AnzeigeartDisplay, n))
            continue;
        if (buch.FeldLesen(AnzeigeartDisplay, n, QStringLiteral("ADRESSE")).isEmpty())
            maengel << QStringLiteral("Display %1 hat keine Adresse").arg(n);
        else if (buch.FeldLesen(AnzeigeartDisplay, n, QStringLiteral("VERZEICHNIS")).isEmpty())
            maengel << QStringLiteral("Display %1 hat kein Verzeichnis des Display-PCs").arg(n);
        else
            ++gut;
    }
    if (!w && gut == 0 && maengel.isEmpty())
        maengel << QStringLiteral("Kein Display ist eingetragen");
    if (nutzbar)
        *nutzbar = gut;
    return maengel;
}

void InfoanzeigeEinschalten(int slot)
{
    // Without the link the relay is started and the call ends; nothing is bound in this call.
    if (!VarlinkVorhanden()) {
        RelaisStarten(RelaisauftragInfoanzeigen);
        return;
    }
    if (TWettkDef *w = Live::Slot(slot)) {
        for (int n = 1; n <= 4; ++n) {
            // The choice is tested first, so displays that are not chosen get no init command.
            if (!(w->Infoanzeige.Art & (1u << (n - 1))) || !InfoanzeigeBereit(n))
                continue;
            TInfoanzeigeBelegungDef &b = InfoanzeigeBelegung[n];
            // a competition already in one of the places keeps it
            if (b.Wettkampf1 != slot && b.Wettkampf2 != slot) {
                // Place 1 is filled before place 2. If two other competitions hold both, the
                // display is skipped and its state stays as it is.
                if (b.Wettkampf1 == 0)
                    b.Wettkampf1 = slot;
                else if (b.Wettkampf2 == 0)
                    b.Wettkampf2 = slot;
                else
                    continue;
            }
            b.Aktiv = true;
            b.AktuellerWettkampf = slot;
            w->Infoanzeige.AufTafel[n] = 1;
            w->InfoanzAktiv = 1;
            w->InfoanzOption = 1;
        }
        // Must follow the loop: the mode and the data reach only displays whose AufTafel and Aktiv
        // were set there.
        Infoanz().ModusSenden(slot, Infobefehl::ModusVon(*w));
        InfoanzeigeSpielSenden(slot, true);
    } else {
        for (int n = 1; n <= 4; ++n)
            InfoanzeigeBereit(n);
    }
    RelaisGefunden();
}

void InfoanzeigeAusschalten(int slot)
{
    TWettkDef *w = Live::Slot(slot);
    if (!w) {
        // Sent before Aktiv is cleared, because only active displays are addressed.
        Infoanz().ModusSenden(0, -1);
        for (int n = 1; n <= 4; ++n)
            InfoanzeigeBelegung[n].Aktiv = false;
        InfoanzeigeAktiv &= static_cast<std::uint16_t>(~0xFu);
        RelaisBeendenWennFrei();
        EnginePorts().ansicht->HauptfensterAktualisieren();
        return;
    }
    w->InfoanzAktiv = 0;
    // Both commands need the binding, so they go out before the loop below removes it.
    Infoanz().KopfSenden(slot, -1);
    Infoanz().ModusSenden(slot, -1);
    std::vector<int> verbleibend;
    for (int n = 1; n <= 4; ++n) {
        if (!gebunden(*w, n))
            continue;
        TInfoanzeigeBelegungDef &b = InfoanzeigeBelegung[n];
        if (b.Wettkampf1 == slot)
            b.Wettkampf1 = 0;
        if (b.Wettkampf2 == slot)
            b.Wettkampf2 = 0;
        w->Infoanzeige.AufTafel[n] = 0;
        // The competition left on the display becomes the current one; 0 means that both places
        // are free.
        b.AktuellerWettkampf = b.Wettkampf1 ? b.Wettkampf1 : b.Wettkampf2;
        if (b.AktuellerWettkampf && b.Aktiv)
            verbleibend.push_back(b.AktuellerWettkampf);
    }
    for (int n = 1; n <= 4; ++n) {
        TInfoanzeigeBelegungDef &b = InfoanzeigeBelegung[n];
        if (b.Wettkampf1 == 0 && b.Wettkampf2 == 0) {
            b.Aktiv = false;
            b.AktuellerWettkampf = 0;
        }
    }
    // "1|0|Aus" darkened the display; a competition still bound there is shown again
    std::vector<int> erledigt;
    for (int anderer : verbleibend) {
        // Two competitions can share several displays. If both sit on displays 1 and 3, the
        // remaining one is listed twice, but one sending already reaches all its displays.
        if (std::find(erledigt.begin(), erledigt.end(), anderer) != erledigt.end())
            continue;
        erledigt.push_back(anderer);
        if (const TWettkDef *o = Live::Slot(anderer); o && o->InfoanzAktiv) {
            Infoanz().ModusSenden(anderer, Infobefehl::ModusVon(*o));
            InfoanzeigeSpielSenden(anderer, true);
        }
    }
    EnginePorts().ansicht->HauptfensterAktualisieren();
}

// Sends header, starters and teams, and the update command last, after the data it belongs to.
// Does nothing unless the competition is switched on.
void InfoanzeigeSpielSenden(int slot, bool mitKopf)
{
    const TWettkDef *w = Live::Slot(slot);
    if (!w || !w->InfoanzAktiv)
        return;
    TInfoanz &a = Infoanz();
    if (w->Art == TWettkArt::Einzelwettbewerb) {
        if (mitKopf)
            a.KopfSenden(slot, Infobefehl::ModusVon(*w));
        // The limit keeps the index inside the starter table if the stored count is larger.
        for (int i = 1; i <= std::min(w->StarterAnzahl, MaxStarter); ++i) {
            a.SpielerSenden(slot, i);
            a.SpielerErgebnisSenden(slot, i);
        }
        if (w->Wertungsart == TWertungsart::Paarkegeln || w->Wertungsart == TWertungsart::Mannschaft) {
            for (int t = 1; t <= std::min(w->MannschaftAnzahl, MaxMannschaften); ++t) {
                a.MannschaftSenden(slot, t);
                a.MannschaftErgebnisSenden(slot, t);
            }
        }
    } else {
        if (mitKopf)
            a.KopfSenden(slot, w->Satzpunkte ? 1 : 2);
        // A team game uses the fixed starter places 1 to 20 and exactly two teams.
        for (int i = 1; i <= 20; ++i) {
            a.SpielerSenden(slot, i);
            a.SpielerErgebnisSenden(slot, i);
        }
        a.MannschaftSenden(slot, 1);
        a.MannschaftSenden(slot, 2);
        a.MannschaftErgebnisSenden(slot, 1);
        a.MannschaftErgebnisSenden(slot, 2);
    }
    a.AktualisierenSenden(slot, 1);
}

// Finds competition and starter through the lane's record and sends the starter's result, then the
// team results it can change.
void InfoanzeigeBahnSenden(int bahn)
{
    const TWettkDef *w = Live::SlotVonBahn(bahn);
    if (!w || !w->InfoanzAktiv)
        return;
    const int slot = Bahnen[bahn].Wettk;
    const int i = Bahnen[bahn].Spieler;
    TInfoanz &a = Infoanz();
    a.SpielerErgebnisSenden(slot, i);
    const TSpielerDef *s = ListenSpielerVon(*w, i);
    if (w->Art == TWettkArt::Einzelwettbewerb) {
        // Without pair or team scoring no team result depends on the starter, so update kind 2 is
        // enough.
        if (w->Wertungsart != TWertungsart::Paarkegeln && w->Wertungsart != TWertungsart::Mannschaft) {
            a.AktualisierenSenden(slot, 2);
            return;
        }
        if (s)
            if (const int t = MannschaftSuchen(*w, s->MannschaftName); t > 0)
                a.MannschaftErgebnisSenden(slot, t);
    } else {
        const int eigene = s && s->Heimspieler ? 1 : 2;
        a.MannschaftErgebnisSenden(slot, eigene);
        // With set points a result can change the opponent's score too. 3 - eigene gives the other
        // team: 1 becomes 2, 2 becomes 1.
        if (w->Satzpunkte)
            a.MannschaftErgebnisSenden(slot, 3 - eigene);
    }
    a.AktualisierenSenden(slot, 1);
}

// Sends the result alone, with no update command after it.
void InfoanzeigeSpielerSenden(int slot, int i)
{
    const TWettkDef *w = Live::Slot(slot);
    if (w && w->InfoanzAktiv)
        Infoanz().SpielerErgebnisSenden(slot, i);
}

// Clears only the program's own record of bindings and ready displays; the displays are not told.
void InfoanzeigeZustandZuruecksetzen()
{
    InfoanzeigeBelegung = {};
    InfoanzeigeAktiv = 0;
}
