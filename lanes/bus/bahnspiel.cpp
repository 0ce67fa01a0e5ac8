/*
 * Links a lane to the engine of its competition kind and to the views. The lookups go from the
 * lane through its slot in Bahnen[] to BahnWettkaempfe, checking the ranges first; on failure they
 * return false or null, so callers must test the result before using the data.
 */
#include "lanes/bus/bahnspiel.h"

#include "foundation/bahnzustand.h"

#include <algorithm>

TPort<IBahnSpiel, TBahnSpielLeer> *BahnSpielPort(int art)
{
    switch (art) {
    case WettkArtMannschaft:
        return &MannschaftsspielBahn;
    case WettkArtEinzel:
        return &EinzelwettbewerbBahn;
    case WettkArtTraining:
        return &TrainingBahn;
    default:
        return nullptr;
    }
}

IBahnSpiel *BahnSpielVonArt(int art)
{
    // An unknown kind gives null, not the empty engine.
    TPort<IBahnSpiel, TBahnSpielLeer> *port = BahnSpielPort(art);
    return port ? port->operator->() : nullptr;
}

void TBahnSpielLeer::WurfErfassen(int bahn)
{
    // Without a real engine the throw is acknowledged but not scored.
    BahnWurfmeldungQuittieren(bahn);
}

std::vector<IBahnAnsicht *> &BahnAnsichtListe()
{
    static std::vector<IBahnAnsicht *> liste;
    return liste;
}

void BahnAnsichtAnmelden(IBahnAnsicht *a)
{
    auto &l = BahnAnsichtListe();
    // Null and repeated registrations are ignored, so no view is called twice.
    if (a && std::find(l.begin(), l.end(), a) == l.end())
        l.push_back(a);
}

void BahnAnsichtAbmelden(IBahnAnsicht *a)
{
    auto &l = BahnAnsichtListe();
    l.erase(std::remove(l.begin(), l.end(), a), l.end());
}


bool BahnSpielDaten(int bahn, TBahnSpielDaten &daten)
{
    if (bahn < 1 || bahn > BahnenMax)
        return false;
    const int slot = Bahnen[bahn].Wettk;
    if (slot < 1 || slot > WettkSlotsMax)
        return false;
    return BahnWettkaempfe->Spiel(slot, daten);
}

bool BahnSpielerDaten(int bahn, TBahnSpielerDaten &daten)
{
    if (bahn < 1 || bahn > BahnenMax)
        return false;
    const TBahnZustand &b = Bahnen[bahn];
    // Spieler below 1 means no player is assigned.
    if (b.Wettk < 1 || b.Wettk > WettkSlotsMax || b.Spieler < 1)
        return false;
    return BahnWettkaempfe->Spieler(b.Wettk, b.Spieler, daten);
}

bool BahnHatSpieler(int bahn)
{
    TBahnSpielerDaten d;
    return BahnSpielerDaten(bahn, d);
}

IBahnSpiel *BahnSpielVonBahn(int bahn)
{
    TBahnSpielDaten d;
    if (!BahnSpielDaten(bahn, d))
        return nullptr;
    return BahnSpielVonArt(d.Art);
}
