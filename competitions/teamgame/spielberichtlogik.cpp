/*
 * Turns the text typed into a team's total fields into numbers in its record, derives totals and
 * the lead from them, and recounts the throw counters of a team's players. Volle and Abr run
 * through one shared sum, which leaves the lead in Wert4 untouched; only BerichtTotalSetzen
 * recalculates that, for both teams at once. Counting evaluates the throws first, then walks each
 * set in two parts split at Wurf1.
 */
#include "competitions/teamgame/spielberichtlogik.h"

#include "foundation/helpers.h"

#include <algorithm>
#include "foundation/satzwuerfe.h"

namespace {

// 0 becomes an empty text, so an unset value leaves its field blank; 57 becomes 0057.
QString vierstellig(int n) { return n != 0 ? ZahlMitNullen(n, 4) : QString(); }

// Fehler is not part of the sum. A typed total lasts only until the next change of Volle or Abr,
// which overwrites it here.
void summeBilden(TMannschaftDef &m)
{
    m.Total = static_cast<quint16>(m.Volle + m.Abr + m.Wert3);
    m.TotalText.setText(vierstellig(m.Total));
}

TMannschaftDef *teamVon(TWettkDef &w, int team) { return team == 1 ? w.Heim() : w.Gast(); }

// The limit of 100 keeps the throw loops within positions 1 to 100: 60 + 60 gives 100.
int wuerfeJeSatz(const TWettkDef &w) { return std::clamp(w.Wurf1 + w.Wurf2, 0, 100); }

} // namespace

void BerichtVolleSetzen(TMannschaftDef &m, const QString &text)
{
    m.VolleText.setText(text);
    m.Volle = ZiffernNachZahl(text);
    summeBilden(m);
}

void BerichtAbrSetzen(TMannschaftDef &m, const QString &text)
{
    m.AbrText.setText(text);
    m.Abr = ZiffernNachZahl(text);
    summeBilden(m);
}

void BerichtFehlerSetzen(TMannschaftDef &m, const QString &text)
{
    m.FehlerText.setText(text);
    m.Fehler = ZiffernNachZahl(text);
}

QString BerichtTotalText(const TMannschaftDef &m) { return m.Total != 0 ? QString::number(m.Total) : QString(); }

void BerichtTotalSetzen(TWettkDef &w, int team, const QString &text)
{
    TMannschaftDef *m = teamVon(w, team);
    if (!m)
        return;
    m->Total = ZiffernNachZahl(text);
    m->TotalText.setText(vierstellig(m->Total));
    TMannschaftDef *heim = w.Heim();
    TMannschaftDef *gast = w.Gast();
    // The typed total is already stored at this point; without both teams only the difference is
    // left out.
    if (!heim || !gast)
        return;
    // Comparing first keeps the difference from going negative: 5200 against 5150 gives home 50
    // and guest 0. A tie takes the else branch.
    if (gast->Total < heim->Total) {
        heim->Wert4 = heim->Total - gast->Total;
        gast->Wert4 = 0;
    } else {
        gast->Wert4 = gast->Total - heim->Total;
        heim->Wert4 = 0;
    }
    heim->Wert4Text.setText(vierstellig(heim->Wert4));
    gast->Wert4Text.setText(vierstellig(gast->Wert4));
}

void BerichtWuerfeAuswerten(const TWettkDef &w, TSpielerDef &s)
{
    const int n = wuerfeJeSatz(w);
    for (int k = 1; k <= 4; ++k) {
        TSatzDef &satz = s.AktiverBlock().Satz[k];
        for (int p = 1; p <= n; ++p) {
            if (!(satz.Wuerfe.Wurfbild[p] & Wurfbit::Geworfen))
                continue;
            WurfAuswerten(satz, p);
            satz.Wuerfe.Ausgewertet[p] = 1;
        }
    }
}

void BerichtStatistikZaehlen(TWettkDef &w, bool heim)
{
    const int erster = heim ? 1 : 11;
    const int teil1 = std::clamp(w.Wurf1, 0, 100);
    const int alle = wuerfeJeSatz(w);
    for (int r = erster; r < erster + 8; ++r) {
        // A row without an entry in Spielerliste stands for the player of the same index: entry 9
        // in row 3 reads player 9, entry 0 reads player 3.
        TSpielerDef &s = w.Spieler[w.Spielerliste[r] > 0 ? w.Spielerliste[r] : r];
        if (!s.Eingewechselt && !s.Fertig)
            continue;
        BerichtWuerfeAuswerten(w, s);
        for (int k = 1; k <= 4; ++k) {
            TWuerfeDef &x = s.AktiverBlock().Satz[k].Wuerfe;
            for (int c = 1; c <= 6; ++c)
                x.Statistikzaehler[c] = 0;
            // A started but unfinished player is evaluated and ends with all six counters at 0.
            if (!s.Fertig)
                continue;
            for (int p = 1; p <= teil1; ++p) {
                if (!(x.Wurfbild[p] & Wurfbit::Geworfen))
                    continue;
                x.Statistikzaehler[1] += GassenwurfPruefen(x.Wurfbild[p], true, true);
                x.Statistikzaehler[2] += GassenwurfPruefen(x.Wurfbild[p], true, false);
                x.Statistikzaehler[3] += GassenwurfPruefen(x.Wurfbild[p], false, true);
            }
            // The mask holds the pins still standing. Each throw removes its pins from it, until
            // the next position is flagged Abgeraeumt and the mask is full again.
            std::uint16_t maske = Wurfbit::KegelMaske;
            for (int p = teil1 + 1; p <= alle; ++p) {
                if (!(x.Wurfbild[p] & Wurfbit::Geworfen))
                    continue;
                if ((x.Wurfstatus[p] & Wurfbit::Abgeraeumt) && GassenwurfPruefen(x.Wurfbild[p], true, true))
                    ++x.Statistikzaehler[4];
                if (KegelbildVergleichen(maske, x.Wurfbild[p]))
                    ++x.Statistikzaehler[5];
                // The flag is read one position ahead, so p stops at 99 for this test; throw 100
                // never raises counter 6.
                if (p < 100 && (x.Wurfstatus[p + 1] & Wurfbit::Abgeraeumt)) {
                    ++x.Statistikzaehler[6];
                    maske = Wurfbit::KegelMaske;
                } else {
                    maske &= static_cast<std::uint16_t>(~(x.Wurfbild[p] & Wurfbit::KegelMaske));
                }
            }
        }
    }
}
