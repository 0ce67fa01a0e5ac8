#pragma once
// The run of a team game on the lanes: start, lane-ready handshake, begin of play, set begin,
// continuation and end, stop, continue, restore and end of the match; and the throw events of
// a running lane. Window-free; the lane dispatcher and the timer module call it through the
// registered engine (engine/live/live.h).

// Run of a slot.
void MannschaftsspielStarten(int slot);
void MannschaftsspielBeginn(int slot);
void MannschaftsspielStoppen(int slot);
void MannschaftsspielFortsetzen(int slot);
void MannschaftsspielEnde(int slot);

// Lane steps.
void MannschaftBahnBereit(int bahn);
void MannschaftSatzbeginnBahn(int bahn);
void MannschaftBahnSatzFortsetzen(int bahn, bool probe);
void MannschaftSatzendeBahn(int bahn);
void MannschaftBahnWiederherstellen(int bahn);

// The set continuation and the restore of a lane for both kinds (the individual competition
// sends no side, no [230] and no set points with them).
void BahnSatzFortsetzenArt(int bahn, bool probe);
void BahnWiederherstellenArt(int bahn);

// Throw events; in an individual competition they keep to its rules (team record of the
// starter, duel set points, Sudden Victory areas of the starter).
void MannschaftWurfErfassen(int bahn);
void MannschaftWurfAlsFehler(int bahn);
void MannschaftWurfWiederherstellen(int bahn);
void MannschaftWurfLoeschen(int bahn);
void MannschaftVerwarnungSpieler(int bahn, bool drucken);
void MannschaftVerwarnungZuruecknehmen(int bahn);
void MannschaftAuswechslungSpieler(int bahn, int ersatz);
void MannschaftWurfzahlUebernehmen(int bahn, int anzahl);
void MannschaftGesamtUebernehmen(int bahn, int holz);
void MannschaftTotalUebernehmen(int bahn, int holz);
void MannschaftFehlerUebernehmen(int bahn, int fehler);
// Adds a change to the team sums of the lane's player and updates the lead.
void MannschaftSummeWurf(int bahn, int teil, int wuerfe, int holz, int fehler);
// Every view of the lane after a throw event or a correction.
void MannschaftBahnAnsichtenAktualisieren(int bahn);

// Highest throw count of a Sudden Victory record.
inline constexpr int SuddenVictoryWuerfeMax = 50;

// Individual competition: duel set points of the lane pair, and sent to the lanes.
void EinzelSatzpunkteBahnpaar(int bahn);
void EinzelSatzpunkteBahnpaarSenden(int bahn);
