/*
 * Computes set points, team points and table points of a slot and decides whether a Sudden Victory
 * follows. Results flow upwards: pins of a lane pair or of a whole set give set points,
 * MannschaftspunkteBerechnen sums them into duels and teams, and TabellenpunkteBerechnen turns the
 * team result into table points. SatzpunkteOption3 switches the lower stages from the players' set
 * records to the lane boards of the current TafelIndex. Home players are numbered from 1 and their
 * guest opponents from 11, so a pair is always i and i + 10.
 */
#include "engine/run/punkte.h"

#include "engine/live/lanehilfe.h"
#include "engine/ports.h"
#include "engine/scoring/rang.h"
#include "foundation/spieltexte.h"
#include "foundation/bahnzustand.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "data/settings/einstellungen.h"

namespace {
// Follows the Ersetzt links from a substitute back to the end of the chain. Set points are kept in
// that player's record, whoever is playing now.
int stammspieler(TWettkDef &w, int nr) { return KettenEnde(w, nr, Kettenglied::Ersetzt); }

// The player and his substitutes.
template <typename F>
void kette(TWettkDef &w, int nr, F f)
{
    KetteDurchlaufen(w, ListenSpielerSicher(w, nr), Kettenglied::Ersatz, f);
}

// The clamp keeps set numbers within 1 to 4, the range used to index Satz.
int saetze(const TWettkDef &w) { return std::clamp(w.SaetzeProWechsel, 0, 4); }
// At most ten pairs, since home number 11 would already be the first guest.
int paare(const TWettkDef &w) { return std::clamp(w.SpielerJeMannschaft, 0, 10); }

// Counts from 1 within the slot: with ErsteBahn 5, lane 7 is position 3.
int position(const TWettkDef &w, int bahn) { return bahn - w.ErsteBahn + 1; }
// Has to hold before Bahntafeln is indexed by lane; both of its indexes are used from 1.
bool tafelGueltig(const TWettkDef &w, int bahn)
{
    const int p = position(w, bahn);
    return p >= 1 && p <= MaxSlotBahnen && w.TafelIndex >= 1 && w.TafelIndex <= SuddenVictoryMax;
}

// Always hands out one point in total: 120 to 110 gives 1 and 0, equal pins give 0.5 each.
void verteilen(float &a, float &b, int pinsA, int pinsB)
{
    a = Paarpunkte(pinsA, pinsB);
    b = Paarpunkte(pinsB, pinsA);
}
} // namespace

// Pairs are counted from the slot's first lane, not by odd lane numbers: with ErsteBahn 2, lanes 2
// and 3 belong together, then 4 and 5.
int PartnerBahn(const TWettkDef &w, int bahn)
{
    return ((bahn - w.ErsteBahn) % 2 == 0) ? bahn + 1 : bahn - 1;
}

// `partner` is set as soon as a slot is found, even if null is returned because the partner lies
// outside 1 to BahnenMax; without a slot it stays untouched.
TWettkDef *Bahnpaar(int bahn, int &partner)
{
    TWettkDef *w = Live::SlotVonBahn(bahn);
    if (!w)
        return nullptr;
    partner = PartnerBahn(*w, bahn);
    return partner >= 1 && partner <= BahnenMax ? w : nullptr;
}

float Paarpunkte(int eigen, int fremd) { return eigen > fremd ? 1.0f : (eigen == fremd ? 0.5f : 0.0f); }

void SatzpunkteBahnpaar(int bahn)
{
    int partner = 0;
    TWettkDef *p = Bahnpaar(bahn, partner);
    if (!p)
        return;
    TWettkDef &w = *p;
    const int pinsL = Bahnen[bahn].Gesamt;
    const int pinsP = Bahnen[partner].Gesamt;

    if (w.SatzpunkteOption3) {
        if (tafelGueltig(w, bahn) && tafelGueltig(w, partner))
            verteilen(w.Bahntafeln[position(w, bahn)][w.TafelIndex].SaP,
                      w.Bahntafeln[position(w, partner)][w.TafelIndex].SaP, pinsL, pinsP);
    } else {
        // The player now on `bahn` supplies the set number for both sides. Without him it is 0,
        // which fails the range test below, so no set is scored.
        TSpielerDef *aktuell = ListenSpielerSicher(w, Bahnen[bahn].Spieler);
        const int satz = aktuell ? aktuell->AktSatzNr : 0;
        TSpielerDef *a = ListenSpielerSicher(w, stammspieler(w, Bahnen[bahn].Spieler));
        TSpielerDef *b = ListenSpielerSicher(w, stammspieler(w, Bahnen[partner].Spieler));
        if (a && b && satz >= 1 && satz <= 4)
            verteilen(a->AktiverBlock().Satz[satz].SaP, b->AktiverBlock().Satz[satz].SaP, pinsL, pinsP);
    }
    // Runs even if no set was scored, so the sums always match the records.
    MannschaftspunkteBerechnen(w);
}

// Scores the stored board totals instead of the live lane totals. Positions pair as 1/2, 3/4; with
// five positions the last one has no opponent and is left out.
void SuddenVictoryPunkteBerechnen(TWettkDef &w)
{
    if (!w.SatzpunkteOption3 || w.TafelIndex < 1 || w.TafelIndex > SuddenVictoryMax)
        return;
    const int positionen = std::min(w.LetzteBahn - w.ErsteBahn + 1, MaxSlotBahnen);
    for (int p = 1; p + 1 <= positionen; p += 2) {
        TSuddenVictoryDef &a = w.Bahntafeln[p][w.TafelIndex];
        TSuddenVictoryDef &b = w.Bahntafeln[p + 1][w.TafelIndex];
        verteilen(a.SaP, b.SaP, a.Total, b.Total);
    }
    MannschaftspunkteBerechnen(w);
}

void SatzpunkteBahnpaarSenden(int bahn)
{
    TWettkDef *p = Live::SlotVonBahn(bahn);
    if (!p || !p->Satzpunkte)
        return;
    TWettkDef &w = *p;
    SatzpunkteBahnpaar(bahn);
    // The points above are computed in either case; SaPWand only governs the sending.
    if (!SaPWand)
        return;
    const int partner = PartnerBahn(w, bahn);
    // A throw on one lane can change the points of both, so both are sent.
    for (int b : {bahn, partner}) {
        if (b < 1 || b > BahnenMax)
            continue;
        float wert = 0;
        if (w.SatzpunkteOption3) {
            if (!tafelGueltig(w, b))
                continue;
            wert = w.Bahntafeln[position(w, b)][w.TafelIndex].SaP;
        } else {
            TSpielerDef *s = ListenSpielerSicher(w, stammspieler(w, Bahnen[b].Spieler));
            if (!s)
                continue;
            // The sum over the player's sets, which SatzpunkteBahnpaar has just refreshed; the
            // branch above sends the points of the current board only.
            wert = s->AktiverBlock().SaP;
        }
        EnginePorts().bahnbus->WertSenden(b, 231, PunkteText(wert));
    }
}

void SatzpunkteBerechnen(TWettkDef &w)
{
    for (int i = 1; i <= paare(w); ++i) {
        for (int s = 1; s <= saetze(w); ++s) {
            int h = 0, g = 0;
            bool begonnen = false;
            // The pins of a set are added over the player and his substitutes, since a change may
            // fall within the set. Whether the set has begun is read from the home side.
            kette(w, i, [&](TSpielerDef &x) {
                h += x.AktiverBlock().Satz[s].Total;
                begonnen = begonnen || x.AktiverBlock().Satz[s].Bahn != 0;
            });
            kette(w, i + 10, [&](TSpielerDef &x) { g += x.AktiverBlock().Satz[s].Total; });
            // Without this, a set not yet played would stand at 0 to 0 and give each side 0.5.
            if (!begonnen && !w.Endstart2)
                continue;
            TSpielerDef *heim = ListenSpielerSicher(w, i);
            TSpielerDef *gast = ListenSpielerSicher(w, i + 10);
            if (heim && gast)
                verteilen(heim->AktiverBlock().Satz[s].SaP, gast->AktiverBlock().Satz[s].SaP, h, g);
        }
    }
    MannschaftspunkteBerechnen(w);
}

void MannschaftspunkteBerechnen(TWettkDef &w)
{
    if (w.SatzpunkteOption3) {
        // Only the current board counts, so each Sudden Victory starts its sums afresh. The teams'
        // regular points are left alone, which keeps the tie that led here visible to
        // SuddenVictoryPruefen.
        w.SVictoryWert1 = 0;
        w.SVictoryWert2 = 0;
        if (w.TafelIndex < 1 || w.TafelIndex > SuddenVictoryMax)
            return;
        for (int pos = 1; pos <= MaxSlotBahnen; ++pos) {
            // Numbers above 10 are guests; all others, 0 included, count for the home side.
            const TSuddenVictoryDef &t = w.Bahntafeln[pos][w.TafelIndex];
            (t.Spieler > 10 ? w.SVictoryWert2 : w.SVictoryWert1) += t.SaP;
        }
        return;
    }
    TMannschaftDef *heimTeam = w.Heim();
    TMannschaftDef *gastTeam = w.Gast();
    if (!heimTeam || !gastTeam)
        return;
    float sapHeim = 0, sapGast = 0, duelleHeim = 0, duelleGast = 0;
    for (int i = 1; i <= paare(w); ++i) {
        TSpielerDef *heim = ListenSpielerSicher(w, i);
        TSpielerDef *gast = ListenSpielerSicher(w, i + 10);
        if (!heim || !gast)
            continue;
        TErgebnisDef &eh = heim->AktiverBlock();
        TErgebnisDef &eg = gast->AktiverBlock();
        float h = 0, g = 0;
        for (int s = 1; s <= saetze(w); ++s) {
            // A scored set always holds one point in total, so 0 to 0 means it was never scored.
            // With Endstart2 it is shared and written back to the records.
            if (w.Endstart2 && eh.Satz[s].SaP == 0 && eg.Satz[s].SaP == 0)
                eh.Satz[s].SaP = eg.Satz[s].SaP = 0.5f;
            h += eh.Satz[s].SaP;
            g += eg.Satz[s].SaP;
        }
        eh.SaP = h;
        eg.SaP = g;
        sapHeim += h;
        sapGast += g;
        // The set points of an open duel already count for the teams, but its MaP stays as it was
        // and is not added.
        if (!(heim->Eingewechselt || heim->Fertig || w.Endstart2))
            continue;
        if (h > g) {
            eh.MaP = 1.0f;
            eg.MaP = 0.0f;
            duelleHeim += 1;
        } else if (h < g) {
            eh.MaP = 0.0f;
            eg.MaP = 1.0f;
            duelleGast += 1;
        } else {
            // Equal set points are decided by all pins of both chains: 2 to 2 with 560 to 548 pins
            // gives the home player the point, equal pins give 0.5 each.
            int ph = 0, pg = 0;
            kette(w, i, [&](TSpielerDef &x) { ph += x.AktiverBlock().Total; });
            kette(w, i + 10, [&](TSpielerDef &x) { pg += x.AktiverBlock().Total; });
            verteilen(eh.MaP, eg.MaP, ph, pg);
            duelleHeim += eh.MaP;
            duelleGast += eg.MaP;
        }
    }
    heimTeam->SaP = sapHeim;
    gastTeam->SaP = sapGast;
    heimTeam->MaP = duelleHeim;
    gastTeam->MaP = duelleGast;
    // Uses the team totals as they stand; they are not recomputed here and must be current. With
    // six duels split 4 to 2 and more pins at home, TotalMaP becomes 4 + 2 = 6 against 2 + 0 = 2.
    if (heimTeam->Total > gastTeam->Total) {
        heimTeam->ErgebnisMaP = 2.0f;
        gastTeam->ErgebnisMaP = 0.0f;
    } else if (heimTeam->Total < gastTeam->Total) {
        heimTeam->ErgebnisMaP = 0.0f;
        gastTeam->ErgebnisMaP = 2.0f;
    } else {
        heimTeam->ErgebnisMaP = gastTeam->ErgebnisMaP = 1.0f;
    }
    heimTeam->TotalMaP = heimTeam->MaP + heimTeam->ErgebnisMaP;
    gastTeam->TotalMaP = gastTeam->MaP + gastTeam->ErgebnisMaP;
}

// Needs a current TotalMaP. It starts from VorTaP each time instead of adding to TaP, so repeated
// calls give the same result.
void TabellenpunkteBerechnen(TWettkDef &w)
{
    TMannschaftDef *heim = w.Heim();
    TMannschaftDef *gast = w.Gast();
    if (!heim || !gast)
        return;
    if (heim->TotalMaP > gast->TotalMaP) {
        heim->TaP = heim->VorTaP + 2.0f;
        gast->TaP = gast->VorTaP;
    } else if (heim->TotalMaP < gast->TotalMaP) {
        heim->TaP = heim->VorTaP;
        gast->TaP = gast->VorTaP + 2.0f;
    } else {
        heim->TaP = heim->VorTaP + 1.0f;
        gast->TaP = gast->VorTaP + 1.0f;
    }
    // Equal table points are settled by set points including VorSaP, and the outcome replaces TaP
    // instead of adding to it. At 2 to 2 with 15 + 11 = 26 against 9 + 13 = 22 the home team ends
    // with 2 to 0; equal sums leave 1 to 1.
    if ((w.SVictory1Spiel || w.SVictory2Spiele) && heim->TaP == gast->TaP) {
        const float a = heim->SaP + heim->VorSaP;
        const float b = gast->SaP + gast->VorSaP;
        if (a > b) {
            heim->TaP = 2.0f;
            gast->TaP = 0.0f;
        } else if (a < b) {
            heim->TaP = 0.0f;
            gast->TaP = 2.0f;
        } else {
            heim->TaP = gast->TaP = 1.0f;
        }
    }
}

void SuddenVictoryPruefen(int bahn)
{
    TWettkDef *p = Live::SlotVonBahn(bahn);
    if (!p)
        return;
    TWettkDef &w = *p;
    TEnginePorts &ports = EnginePorts();
    w.BahnwechselLaeuft = 0;

    bool faellig = false;
    if (w.Satzpunkte) {
        TabellenpunkteBerechnen(w);
        const TMannschaftDef *heim = w.Heim();
        const TMannschaftDef *gast = w.Gast();
        if (heim && gast) {
            // A Sudden Victory that found a winner makes the sums differ, and that ends the series
            // although the regular result is still tied.
            const bool summenGleich = w.SVictoryWert1 == w.SVictoryWert2;
            // SVictory1Spiel looks at the team points of this match, SVictory2Spiele at the table
            // points, which include VorTaP.
            faellig = (w.SVictory1Spiel && heim->TotalMaP == gast->TotalMaP && summenGleich)
                      || (w.SVictory2Spiele && heim->TaP == gast->TaP && summenGleich);
        }
    }
    if (faellig && !ports.ansicht->FrageOffen()) {
        if (w.TafelIndex >= SuddenVictoryMax) {
            // The records hold ten Sudden Victories; the match ends with its tie.
            HinweisZeigen(Uebersetzt(QStringLiteral("Hinweis"),
                                     QStringLiteral("Es sind keine weiteren Sudden Victory möglich !")));
        } else if (FrageJaNein(Uebersetzt(QStringLiteral("Hinweis"), QStringLiteral("Sudden Victory durchführen ?")))
                   == mrJa) {
            // Still unset before the first Sudden Victory, so only later rounds swap Lanebits
            // within each lane pair; the test must therefore come before the flag is set below.
            if (w.SatzpunkteOption3) {
                if (TSpielerDef *s = ListenSpielerSicher(w, Bahnen[bahn].Spieler))
                    s->Fertig = 0;
                for (int l = std::max<int>(w.ErsteBahn, 1); l + 1 <= std::min<int>(w.LetzteBahn, BahnenMax); l += 2)
                    std::swap(w.Lanebits[l], w.Lanebits[l + 1]);
            }
            // Selects the next board, so earlier rounds keep their results; the limit test above
            // keeps the index within the boards.
            ++w.TafelIndex;
            w.SatzpunkteOption3 = 1;
            for (int l = std::max<int>(w.ErsteBahn, 1); l <= std::min<int>(w.LetzteBahn, BahnenMax); ++l) {
                ports.bahnbus->BahnStarten(l);
                ports.blattdrucker->DruckerEinschalten(l);
            }
            // The match goes on, so the closing steps below must not run.
            return;
        }
    }
    // Reached when no Sudden Victory is due, when none is left, when it was declined or when a
    // question is already open.
    ports.anzeige->MonitorAktualisieren(bahn);
    w.InfoanzWert = 1;
    ports.lauf->EndeTimerStarten();
}
