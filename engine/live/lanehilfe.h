#pragma once
// Helpers shared by the lane runs: slot lookup, the player chain, the lane mirror's
// characters and digit texts.
#include "foundation/bahnzustand.h"
#include "foundation/records.h"

#include <QString>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>

namespace Live {

int steuerung();
TWettkDef *Slot(int slot);                 // an open slot, else nullptr
TWettkDef *SlotVonBahn(int bahn);          // the open slot bound to the lane, else nullptr
// The open slot bound to the lane with its number and the lane's state; none without one.
struct TBahnLauf {
    TWettkDef &w;
    int slot;
    TBahnZustand &b;
};
std::optional<TBahnLauf> BahnLauf(int bahn);

QString Zahl3(int v);                      // right-aligned in three places
QString Zahl4(int v);
// Digits with leading zeros, as the value messages carry them (negative counts as 0).
QString Ziffern3(int v);
QString Ziffern4(int v);

// The chain of a player: he and the players he replaced (at most two links back).
int KettenTotal(TWettkDef &w, TSpielerDef &s);
int KettenFehler(TWettkDef &w, TSpielerDef &s);
TSpielerDef &KettenAnfang(TWettkDef &w, TSpielerDef &s);

// The Sudden Victory record of the lane's position for the current number; nullptr outside.
TSuddenVictoryDef *Tafel(TWettkDef &w, int bahn);

// Digit texts of the lane's Volle, Abr, Fehler, Gesamt, Total and throw number.
void BahnTexteSetzen(int bahn);
// Digit texts of a set or a result block.
void ErgebnisTexteSetzen(TErgebniswerte &e);

// The characters of throw position p: the digit '0' + holz in VolleWuerfe or AbrWuerfe,
// `zeilenzeichen` in its line of ten; part 1 adds `holz` to the line's partial sum.
void WurfzeichenSetzen(int bahn, int p, int wurf1, int holz, char zeilenzeichen);
// Replaces the characters of position p; the partial sum loses `alt` and gains `neu` pins.
void WurfzeichenAendern(int bahn, int p, int wurf1, char zeichen, char zeilenzeichen, int alt, int neu);
// The digit character of position p (0 when empty); its pins (0 for anything but a digit).
char Wurfzeichen(int bahn, int p, int wurf1);
int ZeichenHolz(char c);
// The pins fallen since the rack was last full: OR of the set's pin words from `von` down to
// part 2's first throw, stopping before the throw that cleared the rack (0x0004).
std::uint16_t StehendesBild(const TSatzDef *satz, int von, int wurf1);

template <typename F>
void BlockBahnen(const TWettkDef &w, F f)
{
    for (int l = std::max<int>(w.ErsteBahn, 1); l <= std::min<int>(w.LetzteBahn, 16); ++l)
        f(l);
}
// A lane of the block with a starter in `starter` already runs a game.
template <typename A>
bool BahnenBelegt(const TWettkDef &w, const A &starter)
{
    bool belegt = false;
    BlockBahnen(w, [&](int l) {
        if (starter[l] != 0 && Bahnen[l].Zustand > 1)
            belegt = true;
    });
    return belegt;
}
// The lane joins slot `slot`: switched on, announced for the game start, its printer on.
void BahnStarten(int slot, int bahn);
// A lane reports ready: its result cleared, it marked ready and active, and the player reached
// from line-up index `index` along his substitutes bound to it (nullptr when there is none).
TSpielerDef *BahnBereitBinden(TWettkDef &w, int bahn, int index);
// Every lane of the block with a starter in `starter` is ready.
template <typename A>
bool AlleBereit(const TWettkDef &w, const A &starter)
{
    bool alle = true;
    BlockBahnen(w, [&](int l) {
        if (starter[l] != 0 && !Bahnen[l].Bereit)
            alle = false;
    });
    return alle;
}
// The game of an open slot begins: its times and run state, the slot's displays switched on (the
// team display first when `mannschaftsanzeige`), the panel, then `art` (status and log of the
// kind), the uploads and the throw-sheet question. Nothing for a slot that is not open.
void SpielBeginnen(int slot, bool mannschaftsanzeige, const std::function<void(TWettkDef &)> &art);
// A set begins on a lane: state 2, its printed marks cleared; a lane back from practice goes on
// with `fortsetzen`, else the lane gets its player's chain total and its texts. Returns the
// player of a set that starts afresh.
TSpielerDef *SatzBeginnen(TWettkDef &w, int bahn, bool probe, void (*fortsetzen)(int, bool));
// The set messages of a player who comes back or in for a substitute: set-up, keys, chain
// total and misses, warning, `punkte` (the set points, as the kind shows them), printer.
void WechselSatzSenden(TWettkDef &w, int bahn, TSpielerDef &s, std::uint8_t seite, const std::function<void()> &punkte);
// The messages of a player's first set: the practice set-up, or the set-up of the game
// (`bild`, when given, sends a programmed pin picture after it).
void ErsterSatzSenden(TWettkDef &w, int bahn, bool probe, std::uint8_t seite, void (*bild)(int) = nullptr);
// The lane plays its set; once every active lane of the block plays, the slot is started
// (and saved when throws are saved).
void SatzLaeuft(TWettkDef &w, int slot, TBahnZustand &b);
// Every lane of the block that plays this round runs its set.
bool AlleAktivenSpielen(const TWettkDef &w);
// Every active lane of the block has ended its set.
bool AlleSatzBeendet(const TWettkDef &w);
// The lane's first messages of a ready player on control variant 2: the game's id for a new
// game, else "continue"; then the player's number.
void KennungSenden(int bahn, bool neu, std::uint8_t kennung, int spielerindex);
// The game ends: run flags, `werten` (the kind's points and ranks), end time, phase, state.
void SpielBeenden(TWettkDef &w, const std::function<void()> &werten);
// A lane of the ended game: stopped, its set ended, its player done, its correction closed.
void BahnBeenden(TWettkDef &w, int bahn);
// Closes the correction window when it is open (bahn 0) or shows the lane.
void KorrekturSchliessen(int bahn);
// The lane's views after a step of the run: lanes window, name display, monitor.
void AnsichtenBahn(int bahn);
// The keys of the foul-line and run-through checks; the printer key (variant 0) and the
// printer state (variant 1).
void Tasten(const TWettkDef &w, int bahn);
void Druckertaste(const TWettkDef &w, int bahn);
void Druckerstatus(const TWettkDef &w, int bahn);
// Makes set `nr` the player's current set.
void SatzWaehlen(TSpielerDef &s, int nr);
// The start question of the throw sheets; a no switches them off for the slot.
void WurfblattFragen(TWettkDef &w);
// The game's date and the time of day to the lane (value messages 238 and 239).
void DatumUhrzeitSenden(const TWettkDef &w, int ziel);
// The practice set-up: variant 0 by throws or by minutes, variant 2 in the set-up message.
void ProbeVorgabeSenden(const TWettkDef &w, int bahn, int seite);
// An event line of the run to the lane log: the text followed by the lane number.
void ProtokollBahn(const char *text, int bahn);
// The slot ended: the lane function keys go to the running slot with the highest number.
void LaufWettkWeitergeben(int slot);

} // namespace Live
