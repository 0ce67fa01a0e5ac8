/*
 * Resolves board numbers and 1-based index links to the records they stand for, inside the same
 * parent record.
 */
#include "foundation/records.h"

TGridAnzeigeDef &TAnzeigeDef::Tabelle(int n)
{
    // The const overload holds the only switch; the cast merely restores the access this non-const
    // object already had.
    return const_cast<TGridAnzeigeDef &>(static_cast<const TAnzeigeDef *>(this)->Tabelle(n));
}

const TGridAnzeigeDef &TAnzeigeDef::Tabelle(int n) const
{
    switch (n) {
    case 1: return Ergebnistafel;
    case 2: return Satztafel;
    case 3: return Startertafel;
    case 4: return Spielertafel;
    case 5: return Mannschaftstafel;
    default: throw std::out_of_range("Tabelle " + std::to_string(n) + " outside 1..5");
    }
}

const TSatzDef *TSpielerDef::AktiverSatz() const
{
    // Uses the same test as AktiverBlock, so the set number and the block belong together.
    const int nr = AktErgebnis == 2 ? AktSatz2 : AktSatz1;
    return nr == 0 ? nullptr : &AktiverBlock().Satz[nr];
}

TSatzDef *TSpielerDef::AktiverSatz()
{
    return const_cast<TSatzDef *>(static_cast<const TSpielerDef *>(this)->AktiverSatz());
}

namespace {
// Two lookups: with Spielerliste[3] = 17, n = 3 gives &Spieler[17]; an entry of 0 gives nullptr.
template <typename T, std::size_t N, std::size_t M>
T *aufgeloest(Array1<T, N> &tabelle, const Array1<qint32, M> &liste, int n)
{
    const int index = liste[n];
    return index == 0 ? nullptr : &tabelle[index];
}
} // namespace

TSpielerDef *TWettkDef::ListenSpieler(int n) { return aufgeloest(Spieler, Spielerliste, n); }
TSpielerDef *TWettkDef::RanglistenSpieler(int n) { return aufgeloest(Spieler, Rangliste, n); }
TMannschaftDef *TWettkDef::ListenMannschaft(int n) { return aufgeloest(Mannschaften, Mannschaftsliste, n); }
TMannschaftDef *TWettkDef::RanglistenMannschaft(int n)
{
    return aufgeloest(Mannschaften, Mannschaftsrangliste, n);
}

// Only the index in s is read, so a copied starter still leads to this slot's own team record.
TMannschaftDef *TWettkDef::MannschaftVon(const TSpielerDef &s)
{
    return s.Mannschaft == 0 ? nullptr : &Mannschaften[s.Mannschaft];
}
