/*
 * Chooses the lane-change plan for a lane range, set kind and number of players, and gives
 * bounds-checked access to the plan tables and names. PlanWaehlen answers through small helpers:
 * `plan` accepts a new plan, `behalten` accepts the current one, and `nein` refuses while still
 * handing back the current one. Plan values serve directly as indexes, so the enumeration and the
 * included arrays must keep the same order.
 */
#include "engine/slots/bahnwechselplan.h"

namespace {
#include "engine/slots/bahnwechselplan_tabellen.inc"

// Index 0 is reserved, hence the + 1 in the assertion, which stops the build when the tables and
// the enumeration differ in length.
constexpr int AnzahlTabellen = static_cast<int>(TPlan::V3);
static_assert(sizeof(Tabellen) / sizeof(Tabellen[0]) == AnzahlTabellen + 1);

TPlanWahl behalten(const TPlanWahlEingabe &e) { return {true, e.bisher}; }
TPlanWahl nein(const TPlanWahlEingabe &e) { return {false, e.bisher}; }
TPlanWahl plan(TPlan p) { return {true, p}; }

TPlanWahl eigeneRotation(const TPlanWahlEingabe &e, int positionen)
{
    // The reader may be unset or may fail; either way the choice is refused and the current plan
    // stays.
    if (e.eigeneRotationLesen && e.eigeneRotationLesen(positionen))
        return plan(TPlan::Startfolgen);
    return nein(e);
}

TPlanWahl nachKoordination(const TPlanWahlEingabe &e, TPlan k0)
{
    if (e.bahnkoordination < 0 || e.bahnkoordination > 3)
        return behalten(e);
    // Relies on four consecutive enumerators from k0 on: coordination 2 with V0 gives the plan two
    // values after it.
    return plan(static_cast<TPlan>(static_cast<int>(k0) + e.bahnkoordination));
}
} // namespace

const TPlanTabelle *PlanTabelle(TPlan p)
{
    const int i = static_cast<int>(p);
    // Values without a table give nullptr, so callers must test the result before passing it on to
    // PlanEintrag.
    if (i < 1 || i > AnzahlTabellen)
        return nullptr;
    return Tabellen[i];
}

const char *PlanName(TPlan p)
{
    const int i = static_cast<int>(p);
    // One value more than in PlanTabelle is valid here: it has a name but no table.
    if (i < 0 || i > AnzahlTabellen + 1)
        return "";
    return Namen[i];
}

std::uint8_t PlanEintrag(const TPlanTabelle &tabelle, int position, int durchgang)
{
    // Positions and rounds count from 1, the table from 0; 0 is returned for anything outside.
    if (position < 1 || position > PlanPositionen || durchgang < 1 || durchgang > PlanDurchgaenge)
        return 0;
    return tabelle[static_cast<std::size_t>(position - 1)][static_cast<std::size_t>(durchgang - 1)];
}

TPlanWahl PlanWaehlen(const TPlanWahlEingabe &e)
{
    // Both ends count: lanes 3 to 6 give l = 4.
    const int l = e.bahnwahlBis - e.bahnwahlVon + 1;
    const int n = e.spieleranzahl;

    // Tested first, so set kind and number of players play no part here.
    if (e.streichspiel) {
        if (l == 4)
            return plan(TPlan::U);
        if (l == 6)
            return nachKoordination(e, TPlan::V0);
        return nein(e);
    }
    // With six lanes the set kind alone decides; the number of players is not looked at.
    if (l == 6) {
        switch (e.satzart) {
        case 2: return plan(TPlan::R);
        case 3: return plan(TPlan::S);
        case 4: return plan(TPlan::T);
        case 5: return eigeneRotation(e, 6);
        default: return nein(e);
        }
    }
    if (l == 4) {
        switch (e.satzart) {
        case 1:
            if (n == 4) return plan(TPlan::I);
            if (n == 6) return plan(TPlan::J);
            // A number of players without a plan keeps the current one, whereas an unknown set
            // kind is refused.
            return behalten(e);
        case 2:
            if (n == 4) return plan(TPlan::K);
            if (n == 5) return nachKoordination(e, TPlan::L0);
            if (n == 6) return plan(TPlan::M);
            return behalten(e);
        case 3:
            if (n == 4) return plan(TPlan::N);
            if (n == 6) return plan(TPlan::O);
            return behalten(e);
        case 4:
            if (n == 4) return plan(TPlan::P);
            if (n == 6) return plan(TPlan::Q);
            return behalten(e);
        case 5: return eigeneRotation(e, 4);
        default: return nein(e);
        }
    }
    if (l == 2) {
        switch (e.satzart) {
        case 1:
            if (n == 4) return plan(TPlan::A);
            if (n == 6) return plan(TPlan::B);
            return behalten(e);
        case 2:
            if (n == 4) return plan(TPlan::C);
            if (n == 5) return plan(TPlan::D);
            if (n == 6) return plan(TPlan::E);
            return behalten(e);
        case 3:
        // On two lanes set kinds 3 and 4 share their plans, unlike on four lanes.
        case 4:
            if (n == 4) return plan(TPlan::F);
            if (n == 5) return plan(TPlan::G);
            if (n == 6) return plan(TPlan::H);
            return behalten(e);
        case 5: return eigeneRotation(e, 2);
        default: return nein(e);
        }
    }
    // Other lane counts, such as 3 or 8, keep the current plan and count as accepted.
    return behalten(e);
}
