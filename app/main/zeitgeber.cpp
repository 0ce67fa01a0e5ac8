/*
 * Holds the day's switching schedule, turns due times into relay patterns, and settles the CAN
 * values for the login step. SchaltplanTagBerechnen empties and refills the one shared schedule;
 * AutoSchaltenTick then uses up its entries, so each time acts once until the day is computed
 * again. The relay numbers and ports in the lane records come separately from the settings.
 */
#include "app/main/zeitgeber.h"

#include "foundation/state.h"
#include "app/ports.h"
#include "data/settings/canraten.h"
#include "data/settings/einstellungen.h"

TSchaltplan &Schaltplan()
{
    static TSchaltplan p;
    return p;
}

void SchaltplanTagBerechnen(const QDate &tag)
{
    TSchaltplan &p = Schaltplan();
    // Old times go first, since 0 means empty and a leftover time would still switch its lane.
    for (auto &bahn : p.Ein)
        bahn.fill(0);
    for (auto &bahn : p.Aus)
        bahn.fill(0);
    Bahnschaltung->SchaltzeitenTag(tag);
    p.Tag = tag;
}

void SchaltungEinstellungenUebernehmen(TSchaltplan &plan)
{
    for (int n = 0; n < 16; ++n) {
        // The settings arrays count from 1, the lane records from 0.
        plan.Bahnen[static_cast<size_t>(n)].Relais = SchalterRelais[n + 1];
        plan.Bahnen[static_cast<size_t>(n)].Port = SchalterComPort[n + 1];
    }
}

std::vector<TRelaisAuftrag> AutoSchaltenTick(TSchaltplan &plan, double jetzt)
{
    bool geaendert = false;
    for (size_t bahn = 0; bahn < 16; ++bahn) {
        for (size_t i = 0; i < 48; ++i) {
            double &ein = plan.Ein[bahn][i];
            if (ein != 0 && jetzt >= ein) {
                // Zero marks the slot as used, so the next tick passes over it.
                ein = 0;
                plan.Bahnen[bahn].Ein = true;
                geaendert = true;
            }
            // Tested after the switch-on time: with 0.40 on and 0.45 off in one slot, a first tick
            // at 0.50 leaves the lane off.
            double &aus = plan.Aus[bahn][i];
            if (aus != 0 && jetzt >= aus) {
                aus = 0;
                plan.Bahnen[bahn].Ein = false;
                geaendert = true;
            }
        }
    }
    std::vector<TRelaisAuftrag> auftraege;
    if (!geaendert)
        return auftraege;
    for (int port = 1; port <= 4; ++port) {
        bool benutzt = false;
        const QString m = Relaismuster(plan, port, &benutzt);
        if (benutzt)
            auftraege.push_back({port, m});
    }
    return auftraege;
}

void CanTimingVorbereiten()
{
    TCanState &z = CanZustand;
    std::uint8_t t0 = z.CanBusTakt0;
    std::uint8_t t1 = z.CanBusTakt1;
    CanTimingVorgeben(z.CanBusTakt, t0, t1);
    z.CanBusTakt0 = t0;
    z.CanBusTakt1 = t1;
    z.BTR0 = t0;
    z.BTR1 = t1;
    z.AdapterInBetrieb = z.CanBusKarte;
}

void CanIntervalleVorgeben()
{
    if (CanSendetimer == 0)
        CanSendetimer = 10;
    if (CanEmpfangstimer == 0)
        CanEmpfangstimer = 10;
}
