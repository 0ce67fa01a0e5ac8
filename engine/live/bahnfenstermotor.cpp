/*
 * Routes requests from the operator windows, each naming a slot or a lane, to the run code for
 * that slot's kind of competition. Starting, stopping, continuing and the lane printer go straight
 * to the engine ports. Most other calls look up the slot first and quietly do nothing when it is
 * missing or of a kind not handled here. The class keeps no state of its own; slots and the shared
 * lane table are read afresh on each call.
 */
#include "engine/live/bahnfenstermotor.h"

#include "engine/live/einzelwettbewerb.h"
#include "engine/live/lanehilfe.h"
#include "engine/live/mannschaftsspiel.h"
#include "engine/live/wurfblattlauf.h"
#include "engine/ports.h"
#include "engine/run/punkte.h"
#include "engine/scoring/rang.h"
#include "foundation/bahnzustand.h"
#include "foundation/dialoghook.h"
#include "foundation/ui/kindfenster.h"

using namespace Live;

namespace {

// A missing slot counts as kind Keine, so the checks below take the result of Slot() or
// SlotVonBahn() without a null test of their own.
TWettkArt art(const TWettkDef *w) { return w ? w->Art : TWettkArt::Keine; }

bool einzel(const TWettkDef *w) { return art(w) == TWettkArt::Einzelwettbewerb; }
bool mannschaft(const TWettkDef *w) { return art(w) == TWettkArt::Mannschaftsspiel; }
// The kinds whose runs live here.
bool lauf(const TWettkDef *w) { return einzel(w) || mannschaft(w); }

// The lane on which the slot's player plays, 0 when none.
int bahnDesSpielers(int slot, int spieler)
{
    TWettkDef *w = Slot(slot);
    if (!w || spieler < 1)
        return 0;
    // A lane matches only when both slot and player agree: the lane table is shared by all slots,
    // and the same player number can occur in several of them.
    const auto passt = [&](int l) {
        return l >= 1 && l <= BahnenMax && Bahnen[l].Wettk == slot && Bahnen[l].Spieler == spieler;
    };
    // The lane noted in the player's record is used only if the lane table confirms it; otherwise
    // the table is searched and the lowest matching lane wins.
    if (const TSpielerDef *s = ListenSpielerSicher(*w, spieler); s && passt(s->Bahn))
        return s->Bahn;
    for (int l = 1; l <= BahnenMax; ++l)
        if (passt(l))
            return l;
    return 0;
}

} // namespace

// The slot's run routines by kind are those of the run port.
void TLiveBahnfensterMotor::Starten(int slot) { EnginePorts().lauf->Starten(slot); }
void TLiveBahnfensterMotor::Stoppen(int slot) { EnginePorts().lauf->Stoppen(slot); }
void TLiveBahnfensterMotor::Fortsetzen(int slot) { EnginePorts().lauf->Fortsetzen(slot); }

// A competition waiting at its round change: duels check the set's Sudden Victory first.
void TLiveBahnfensterMotor::DurchgangWechseln(int slot)
{
    const TWettkDef *w = Slot(slot);
    if (!einzel(w))
        return;
    // The duel branch still reaches the round change: the set check passes on to the check of the
    // total, and that one to EinzelDurchgangWechseln when no pair plays on.
    if (w->Wertungsart == TWertungsart::DirekterVergleich)
        EinzelSuddenVictorySatzPruefen(slot);
    else
        EinzelDurchgangWechseln(slot);
}

// A team game whose rounds are played out: Sudden Victory or end, decided on its first lane.
void TLiveBahnfensterMotor::SuddenVictoryPruefen(int slot)
{
    const TWettkDef *w = Slot(slot);
    // The clamp keeps the table access in range. The leading :: calls the free function, which
    // takes a lane; without it the method would call itself with a lane as the slot.
    if (mannschaft(w) && Bahnen[std::clamp<int>(w->ErsteBahn, 1, BahnenMax)].Wettk == slot)
        ::SuddenVictoryPruefen(w->ErsteBahn);
}

void TLiveBahnfensterMotor::ChildBefehl(int befehl) { KindBefehlSenden(befehl); }

void TLiveBahnfensterMotor::SummeWurf(int slot, int spieler, int haelfte, bool hinzu, int holz, int fehler)
{
    if (!lauf(Slot(slot)))
        return;
    // A player who is on no lane gives 0, and the correction then leaves the team sums alone.
    if (const int bahn = bahnDesSpielers(slot, spieler))
        MannschaftSummeWurf(bahn, haelfte, hinzu ? 1 : 0, holz, fehler);
}

void TLiveBahnfensterMotor::SatzpunkteBahnpaarSenden(int bahn)
{
    const TWettkDef *w = SlotVonBahn(bahn);
    if (einzel(w))
        EinzelSatzpunkteBahnpaarSenden(bahn);
    else if (mannschaft(w))
        ::SatzpunkteBahnpaarSenden(bahn);
}

// A corrected throw on the sheet: a miss shows as 'X'; central printing adds 'K'.
void TLiveBahnfensterMotor::WurfblattMarke(int bahn, int position, char zeichen)
{
    const TWettkDef *w = SlotVonBahn(bahn);
    if (!lauf(w))
        return;
    const char c = zeichen == 'x' ? 'X' : zeichen;
    BlattMarke(*w, bahn, position, c, c, 'K');
}

void TLiveBahnfensterMotor::WurflisteSpeichern(int bahn, int wurfnr, int status, std::uint16_t wurfbild)
{
    if (lauf(SlotVonBahn(bahn)))
        EnginePorts().wurfliste->Speichern(bahn, wurfnr, status, wurfbild);
}

void TLiveBahnfensterMotor::BahnAnsichtenAktualisieren(int bahn)
{
    const TWettkDef *w = SlotVonBahn(bahn);
    // AnsichtSatzende also refreshes the large and info displays, but leaves out the monitor
    // updates that belong to a single throw.
    if (einzel(w))
        EinzelBahnAnsichtenAktualisieren(bahn, AnsichtSatzende);
    else if (mannschaft(w))
        MannschaftBahnAnsichtenAktualisieren(bahn);
}

void TLiveBahnfensterMotor::BahndruckerEinschalten(int bahn) { EnginePorts().blattdrucker->DruckerEinschalten(bahn); }

void TLiveBahnfensterMotor::SpielerdatenZeigen(int slot, int spieler)
{
    TWettkDef *w = Slot(slot);
    // The window is opened only for a player the slot's list really holds.
    if (!w || !ListenSpielerSicher(*w, spieler))
        return;
    SpielerdatenFenster->Zeigen(slot, spieler);
}

void TLiveBahnfensterMotor::SpielerdatenAufklappen(int slot, int spieler, QWidget *feld)
{
    TWettkDef *w = Slot(slot);
    if (!w || !ListenSpielerSicher(*w, spieler))
        return;
    SpielerdatenFenster->Aufklappen(slot, spieler, feld);
}

void TSpielerdatenFensterFehlt::Zeigen(int, int)
{
    HinweisZeigen(Uebersetzt(QStringLiteral("Hinweis"), QStringLiteral("Die Spielerdaten sind nicht verfügbar !")));
}

TLiveBahnfensterMotor &LiveBahnfensterMotor()
{
    // Created on the first call and kept until the program ends, so the returned reference stays
    // valid for callers that store it.
    static TLiveBahnfensterMotor m;
    return m;
}
