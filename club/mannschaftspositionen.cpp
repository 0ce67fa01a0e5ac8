/*
 * Carries out the clipboard commands on the ten positions of a team. Cutting, deleting and
 * inserting rotate the owning pointers, so a record keeps its address but changes its position.
 * Since Nummer travels with the record, these commands end by renumbering. Those that work on one
 * record in place set just its own Nummer. The clipboard record belongs to the caller.
 */
#include "club/mannschaftspositionen.h"

#include "engine/scoring/datensaetze.h"

#include <algorithm>

namespace {

// The engine's copy leaves out short name, country and mobile, which a team position stores.
void mitgliedKopieren(TSpielerDef &ziel, const TSpielerDef &quelle)
{
    SpielerKopieren(ziel, quelle);
    ziel.Kurzname = quelle.Kurzname;
    ziel.Land = quelle.Land;
    ziel.Mobil = quelle.Mobil;
}

// The engine's clearing keeps country and mobile; a cleared position holds nothing.
void mitgliedLoeschen(TSpielerDef &s)
{
    SpielerLoeschen(s);
    s.Land.clear();
    s.Mobil.clear();
}

} // namespace

TMannschaftPositionen::TMannschaftPositionen()
{
    for (auto &s : m_spieler)
        s = std::make_unique<TSpielerDef>();
    AlleLoeschen();
}

void TMannschaftPositionen::nummerieren()
{
    for (int p = 1; p <= Anzahl; ++p)
        m_spieler[p - 1]->Nummer = p;
}

void TMannschaftPositionen::AlleLoeschen()
{
    for (auto &s : m_spieler)
        mitgliedLoeschen(*s);
    nummerieren();
}

void TMannschaftPositionen::Kopieren(int p, TSpielerDef &ablage) const
{
    if (Gueltig(p))
        mitgliedKopieren(ablage, Spieler(p));
}

void TMannschaftPositionen::Ausschneiden(int p, TSpielerDef &ablage)
{
    if (!Gueltig(p))
        return;
    Kopieren(p, ablage);
    Loeschen(p);
}

void TMannschaftPositionen::Loeschen(int p)
{
    if (!Gueltig(p))
        return;
    // With p = 3 the records of 4 to 10 land on 3 to 9 and the old record of 3 ends up at 10,
    // where it is cleared for reuse.
    std::rotate(m_spieler.begin() + (p - 1), m_spieler.begin() + p, m_spieler.end());
    mitgliedLoeschen(*m_spieler.back());
    nummerieren();
}

void TMannschaftPositionen::Einfuegen(int p, const TSpielerDef &ablage)
{
    if (!Gueltig(p))
        return;
    std::rotate(m_spieler.begin() + (p - 1), m_spieler.end() - 1, m_spieler.end());
    // Cleared first so that fields the copy does not carry keep nothing of the player dropped from
    // 10.
    mitgliedLoeschen(*m_spieler[p - 1]);
    mitgliedKopieren(*m_spieler[p - 1], ablage);
    nummerieren();
}

void TMannschaftPositionen::InhaltEinfuegen(int p, const TSpielerDef &ablage)
{
    if (!Gueltig(p))
        return;
    mitgliedKopieren(Spieler(p), ablage);
    // Whatever the copy did to Nummer, it must be the position again.
    Spieler(p).Nummer = p;
}

void TMannschaftPositionen::InhaltLoeschen(int p)
{
    if (!Gueltig(p))
        return;
    mitgliedLoeschen(Spieler(p));
    Spieler(p).Nummer = p;
}

void TMannschaftPositionen::Verschieben(int von, int nach, TSpielerDef &ablage)
{
    if (!Gueltig(von) || !Gueltig(nach))
        return;
    // From 2 to 5: the cut moves 3, 4 and 5 to 2, 3 and 4, then the paste puts the player at 5.
    // The cut has left 10 empty, so the paste drops nobody.
    Ausschneiden(von, ablage);
    Einfuegen(nach, ablage);
}
