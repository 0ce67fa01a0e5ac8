/*
 * Picks the sheet section to write for a running lane at a set begin, a throw, a later mark and a
 * set end. Each of these entries first asks blatt() whether the slot drives sheets and the lane
 * has a printer, then tests the modes in one order: two lanes per printer, central printing, one
 * printer per lane. Nothing is remembered here; the decisions come from the slot's settings and
 * the shared lane states. A set end therefore needs the lane's SatzBeendet set beforehand, because
 * the foot waits for the other lanes.
 */
#include "engine/live/wurfblattlauf.h"

#include "engine/live/lanehilfe.h"
#include "foundation/bahnzustand.h"
#include "foundation/records.h"
#include "lanes/bus/bahnbus.h"
#include "lanes/printers/wurfblatt.h"
#include "lanes/printers/wurfblattdrucker.h"

namespace Live {

namespace {

// The range test stands before the printer lookup, so a lane outside 1 to 16 never indexes
// BahnDrucker.
bool blatt(const TWettkDef &w, int bahn)
{
    return w.DrWurfblatt && bahn >= 1 && bahn <= 16 && BahnDrucker[bahn] != 0;
}

int bahnzahl(const TWettkDef &w) { return w.LetzteBahn - w.ErsteBahn + 1; }

// Two lanes, paper saving: the sheet's halves go to odd and even rounds.
bool sparen(const TWettkDef &w) { return bahnzahl(w) == 2 && w.DrSparmodus; }

// Stays 0 when no lane of the block is active; no lane has that number, so no head is printed
// then.
int ersteAktive(const TWettkDef &w)
{
    int erste = 0;
    BlockBahnen(w, [&](int l) {
        if (!erste && w.BahnAktiv[l])
            erste = l;
    });
    return erste;
}

// A lane that starts its own sheet in central printing of an individual competition over
// more than two lanes: the first lane and every lane whose printer differs from the one before.
bool eigenerDrucker(const TWettkDef &w, int bahn)
{
    // With printers 1, 1, 2, 2 on lanes 1 to 4, lanes 1 and 3 start a sheet.
    return bahn == w.ErsteBahn || (bahn > 1 && BahnDrucker[bahn] != BahnDrucker[bahn - 1]);
}

bool einzelMehrbahnig(const TWettkDef &w) { return w.Art == TWettkArt::Einzelwettbewerb && bahnzahl(w) > 2; }

} // namespace

void BlattSatzbeginn(const TWettkDef &w, int bahn)
{
    if (!blatt(w, bahn))
        return;
    WurfblattSpalteSetzen(bahn);
    const bool ungeradeRunde = w.Durchgang % 2 == 1;
    if (w.DrZweiBahnen) {
        // Only the odd lane in an odd round writes the head, so the pair shares it and the even
        // round goes on below.
        if (bahn % 2 == 1 && ungeradeRunde)
            WurfblattKopfZweiBahnen(bahn);
        WurfblattSpielerZweiBahnen(bahn);
    } else if (w.DrZentral) {
        const bool kopf = einzelMehrbahnig(w) ? eigenerDrucker(w, bahn) : bahn == ersteAktive(w);
        if (kopf) {
            if (sparen(w) && !ungeradeRunde)
                WurfblattRuecklauf(bahn);
            else
                WurfblattKopfZentral(bahn);
        }
        WurfblattSpielerZentral(bahn);
    } else {
        WurfblattKopfEinzel(bahn);
        WurfblattSpielerEinzel(bahn);
    }
}

void BlattSatzende(const TWettkDef &w, int bahn)
{
    if (!blatt(w, bahn))
        return;
    const TBahnZustand &b = Bahnen[bahn];
    if (w.DrZweiBahnen) {
        WurfblattErgebnisZweiBahnen(bahn);
        // Pairs count from the slot's first lane: from lane 3 on, 3 goes with 4 and 5 with 6. The
        // lane that finishes second finds its partner ended and writes the foot.
        const int partner = (bahn - w.ErsteBahn) % 2 == 0 ? bahn + 1 : bahn - 1;
        if (partner >= 1 && partner <= 16 && Bahnen[partner].SatzBeendet && w.Durchgang % 2 == 0)
            WurfblattFussZweiBahnen(bahn);
    } else if (w.DrZentral) {
        if (b.Wurfnummer < w.Wurf1 + w.Wurf2)
            WurfblattWurfZentral(bahn, ' ', ' ');
        WurfblattErgebnisZentral(bahn);
        bool alle = true;
        BlockBahnen(w, [&](int l) {
            if (w.BahnAktiv[l] && !Bahnen[l].SatzBeendet)
                alle = false;
        });
        // With paper saving the odd round leaves the sheet open, as the even round still fills its
        // other half.
        if (!alle || (sparen(w) && w.Durchgang % 2 == 1))
            return;
        if (einzelMehrbahnig(w))
            BlockBahnen(w, [&](int l) {
                if (BahnDrucker[l] != 0 && eigenerDrucker(w, l))
                    WurfblattFussZentral(l);
            });
        else
            WurfblattFussZentral(bahn);
    } else {
        WurfblattErgebnisEinzel(bahn);
    }
}

void BlattWurf(const TWettkDef &w, int bahn, char zeichen, char marke)
{
    if (!blatt(w, bahn))
        return;
    if (w.DrZweiBahnen)
        WurfblattWurfZweiBahnen(bahn, zeichen, marke);
    else if (w.DrZentral)
        WurfblattWurfZentral(bahn, zeichen, marke);
    else
        WurfblattWurfEinzel(bahn, zeichen, marke);
}

void BlattMarke(const TWettkDef &w, int bahn, int wurf, char marke, char zWert, char zMarke)
{
    if (!blatt(w, bahn) || wurf < 1)
        return;
    if (w.DrZweiBahnen)
        WurfblattMarkeZweiBahnen(bahn, wurf, marke);
    else if (w.DrZentral)
        WurfblattMarkeZentral(bahn, wurf, zWert, zMarke);
    else
        WurfblattMarkeEinzel(bahn, wurf, marke);
}

void BlattFreigeben(int bahn)
{
    // The lane no longer has a slot here, so the sheet mode cannot be asked.
    if (BahnbusHaken.Drucker)
        BahnbusHaken.Drucker->Freigeben(bahn);
}

} // namespace Live
