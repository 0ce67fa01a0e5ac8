#pragma once
// A team game in slot 1 on lanes 1-2 with the real engine on the lane bus: loopback adapter,
// lane simulator, timer module ticked by hand.
#include "engine/live/live.h"
#include "foundation/bahnzustand.h"
#include "foundation/records.h"
#include "support/lanes/bahntest.h"

#include <vector>

class TLiveSpiel {
public:
    explicit TLiveSpiel(int steuerung = 0);
    ~TLiveSpiel();

    // Plan A: 2 lanes, one set per player, four players per team; 2 + 1 throws.
    TWettkDef &MannschaftsspielAnlegen();
    // The team game in points play with a Sudden Victory of `svWuerfe` throws after one game:
    // started, four level rounds played; the Sudden Victory question is answered yes.
    TWettkDef &BisZurSuddenVictory(int svWuerfe);
    // Duels on lanes 1-2 with three ready starters (1 and 3 on lane 1, 2 on lane 2), 2 + 1
    // throws, automatic round change, Sudden Victory per set with two throws.
    TWettkDef &EinzelwettbewerbAnlegen();
    // A training on lanes 1-2 with two ready starters (1 on lanes 1 then 2, 2 on lanes 2 then
    // 1), 2 + 1 throws, no practice, no automatic round change.
    TWettkDef &TrainingAnlegen();
    // Duel scoring with set points, automatic round change and a Sudden Victory per set with
    // two throws.
    static void DuelleSetzen(TWettkDef &w);
    // Ticks receive, throw hand-over, start sequence and transmit `runden` times.
    void Takt(int runden = 20);
    // A throw of `kegel` (pin mask) on the lane, handed to the engine.
    void Wurf(int bahn, std::uint16_t kegel, std::uint8_t flags = 0);
    // The lane ends its set ('t') and the engine sees it.
    void Satzende(int bahn);
    // The operator continues after a set end (the lane change runs).
    void Weiter();
    // The end timer fires.
    void EndeTimer();

    // Frames sent to the lane since the last call, as byte lists.
    std::vector<std::vector<int>> Gesendet(int bahn);
    void Verwerfen();

private:
    // The program state is reset before the lane bus is set up on it.
    struct TNeustart {
        TNeustart();
    } m_neustart;

public:
    TBahnUmgebung Umgebung;
    TWettkDef &w;

private:
    std::vector<TBahnNachricht> m_neu;
    void abholen();
};
