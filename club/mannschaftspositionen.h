#pragma once
// The ten player positions of a club team (1-6 regular players, 7-10 substitutes) and the
// clipboard commands on them. Every record's Nummer is its position.
#include "foundation/records.h"

#include <array>
#include <memory>

class TMannschaftPositionen {
public:
    static constexpr int Anzahl = 10;

    TMannschaftPositionen();

    // Position 1-10; other numbers are outside the team.
    static bool Gueltig(int p) { return p >= 1 && p <= Anzahl; }
    TSpielerDef &Spieler(int p) { return *m_spieler[p - 1]; }
    const TSpielerDef &Spieler(int p) const { return *m_spieler[p - 1]; }

    // All ten cleared, each keeping its position.
    void AlleLoeschen();
    void Kopieren(int p, TSpielerDef &ablage) const;
    // Into the clipboard, then as Loeschen.
    void Ausschneiden(int p, TSpielerDef &ablage);
    // Positions p+1..10 move up one; the record taken out goes to 10, cleared.
    void Loeschen(int p);
    // Positions p..9 move down one; the record of 10 takes p with the clipboard's content (the
    // player of 10 is dropped).
    void Einfuegen(int p, const TSpielerDef &ablage);
    void InhaltEinfuegen(int p, const TSpielerDef &ablage);
    void InhaltLoeschen(int p);
    // A drag of `von` onto `nach`: cut at `von` (into the clipboard), paste at `nach`; the players
    // between close up.
    void Verschieben(int von, int nach, TSpielerDef &ablage);

private:
    void nummerieren();
    // Records live on the heap: the commands reorder the references, not the records.
    std::array<std::unique_ptr<TSpielerDef>, Anzahl> m_spieler;
};
