#pragma once
// Lane-rotation plans of a team game: the 22 built-in tables and the choice of a plan.
#include <array>
#include <cstdint>
#include <functional>

inline constexpr int PlanPositionen = 6;
inline constexpr int PlanDurchgaenge = 25;
// [lane position 1..6][round 1..25] → 0 idle, 1-10 home player, 11-20 guest player.
using TPlanTabelle = std::array<std::array<std::uint8_t, PlanDurchgaenge>, PlanPositionen>;

// Which plan a slot uses. Keine: none chosen; Startfolgen: the slot's own rotation of the preset.
enum class TPlan : std::uint8_t {
    Keine = 0,
    A, B, C, D, E, F, G, H, I, J, K, L0, L1, L2, L3, M, N, O, P, Q, R, S, T, U, V0, V1, V2, V3,
    Startfolgen
};

// The built-in table of a plan; nullptr for Keine and Startfolgen.
const TPlanTabelle *PlanTabelle(TPlan plan);
// The name of a built-in plan ("L1"), for messages and tests.
const char *PlanName(TPlan plan);

struct TPlanWahlEingabe {
    int bahnwahlVon = 0;
    int bahnwahlBis = 0;
    bool streichspiel = false;
    int satzart = 0;
    int spieleranzahl = 0;
    int bahnkoordination = 0;
    TPlan bisher = TPlan::Keine;
    // Reads the preset's own rotation for n positions into the slot; true when the preset exists.
    std::function<bool(int positionen)> eigeneRotationLesen;
};

struct TPlanWahl {
    bool ok = true;
    TPlan plan = TPlan::Keine;   // the plan the slot holds afterwards (unchanged when refused)
};

TPlanWahl PlanWaehlen(const TPlanWahlEingabe &e);

// Entry of a plan for lane position (1-based) and round; 0 outside the table (no round 0,
// none beyond 25, no position beyond 6).
std::uint8_t PlanEintrag(const TPlanTabelle &tabelle, int position, int durchgang);
