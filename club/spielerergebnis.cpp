/*
 * Decides which set boxes of a player are shown and editable, adds up edited boxes and books
 * corrected results into player, lane and team. A correction first asks for the state of each set,
 * then stores or recounts the sets, sums the boxes and finally passes the change on. Team sums are
 * not rebuilt from the players here but moved by differences, so the values booked before must be
 * known exactly. Player positions and sets count from 1, the box arrays from 0.
 */
#include "club/spielerergebnis.h"

#include "engine/live/lanehilfe.h"
#include "foundation/bahnzustand.h"
#include "foundation/records.h"
#include "foundation/wurfcodierung.h"
#include "lanes/bus/bahnbotschaften.h"

#include <algorithm>

namespace {

// Clamps instead of wrapping: -3 becomes 0, where a plain cast would give 65533, and 70000 becomes
// 65535.
quint16 u16(int v) { return static_cast<quint16>(std::clamp(v, 0, 65535)); }

// A position outside 1 to MaxStarter means "no player"; a substitute number of 0 ends a chain of
// replacements this way.
TSpielerDef *spielerAn(TWettkDef &w, int pos) { return pos >= 1 && pos <= MaxStarter ? &w.Spieler[pos] : nullptr; }
const TSpielerDef *spielerAn(const TWettkDef &w, int pos)
{
    return pos >= 1 && pos <= MaxStarter ? &w.Spieler[pos] : nullptr;
}

void teamTexte(TMannschaftDef &m)
{
    m.VolleText.setText(Live::Ziffern4(m.Volle));
    m.AbrText.setText(Live::Ziffern4(m.Abr));
    m.FehlerText.setText(Live::Ziffern4(m.Fehler));
    m.TotalText.setText(Live::Ziffern4(m.Total));
    m.Wert3Text.setText(Live::Ziffern4(m.Wert3));
    m.WurfText.setText(Live::Ziffern4(m.Wurf));
}

// Signed int, because the same struct also carries differences, which can be negative.
struct TStand {
    int Volle, Abr, Fehler, Total, Wurf, Bonus;
};
TStand stand(const TErgebnisDef &e) { return {e.Volle, e.Abr, e.Fehler, e.Total, e.Wurf, e.Bonus}; }

// The team's sums moved by `vorzeichen` times the values.
void teamAendern(TMannschaftDef &m, const TStand &d, int vorzeichen)
{
    m.Volle = u16(m.Volle + vorzeichen * d.Volle);
    m.Abr = u16(m.Abr + vorzeichen * d.Abr);
    m.Fehler = u16(m.Fehler + vorzeichen * d.Fehler);
    m.Total = u16(m.Total + vorzeichen * d.Total);
    // The bonus is kept apart in Wert3, although a corrected Total already contains it.
    m.Wert3 = u16(m.Wert3 + vorzeichen * d.Bonus);
    m.Wurf = u16(m.Wurf + vorzeichen * d.Wurf);
    teamTexte(m);
}

} // namespace

std::array<TSatzanzeige, 4> SatzanzeigenBestimmen(const TWettkDef &w, const TSpielerDef &s)
{
    std::array<TSatzanzeige, 4> a{};
    const bool punkte = w.Satzpunkte != 0;
    const bool beendet = w.Endstart2 != 0;
    const TErgebnisDef &e = s.AktiverBlock();
    for (int k = 1; k <= 4; ++k) {
        TSatzanzeige &z = a[k - 1];
        z.PunkteGezeigt = punkte && s.Ersetzt == 0;
        if (e.Satz[k].Bahn != 0) {
            z.Gezeigt = true;
            // A set is open for editing once it is over: with AktSatzNr 3, sets 1 and 2 are
            // editable and set 3 is not, unless the player has finished or Endstart2 is set.
            z.Editierbar = z.PunkteEditierbar = s.Fertig || beendet || k < s.AktSatzNr;
            z.Bahn = e.Satz[k].Bahn;
        }
        // the substitute who replaced him, then the one who replaced that one
        const TSpielerDef *ersatz = spielerAn(w, s.Ersatz);
        // The later substitute in the chain overwrites the earlier one if both have a lane in this
        // set. The limit of two also ends the loop if the numbers form a circle.
        for (int tiefe = 0; ersatz && tiefe < 2; ++tiefe) {
            const TSatzDef &t = ersatz->AktiverBlock().Satz[k];
            if (t.Bahn != 0) {
                z.Gezeigt = true;
                z.PunkteGezeigt = punkte;
                z.Editierbar = beendet || k < ersatz->AktSatzNr;
                // A finished player opens only the points here; the pin values wait for the
                // substitute's set to be over.
                z.PunkteEditierbar = s.Fertig || beendet || k < ersatz->AktSatzNr;
                z.Bahn = t.Bahn;
            }
            ersatz = spielerAn(w, ersatz->Ersatz);
        }
    }
    return a;
}

// Recounts a set from its stored throws. With wurf1 = 2 and throws of 7, 0 and 5 pins, Volle is 7,
// Abr 5, Fehler 1 and Total 12. Throws after the 100th are not counted.
void SatzNachzaehlen(TSatzDef &t, int wurf1)
{
    int volle = 0, abr = 0, fehler = 0;
    for (int i = 1; i <= std::min<int>(t.Wurf, 100); ++i) {
        const int holz = HolzAusKegelbild(t.Wuerfe.Wurfbild[i]);
        (i <= wurf1 ? volle : abr) += holz;
        if (holz == 0)
            ++fehler;
    }
    t.Volle = u16(volle);
    t.Abr = u16(abr);
    t.Fehler = u16(fehler);
    t.Total = u16(volle + abr);
    Live::ErgebnisTexteSetzen(t);
}

TErgebnissumme BoxenSummieren(TSatzboxen &boxen, int bonus)
{
    TErgebnissumme s;
    for (TSatzbox &b : boxen) {
        // The total is written back into the caller's box, replacing what stood there. Boxes of 90
        // + 40 and 85 + 35 with a bonus of 10 give totals of 130 and 120 and a sum of 260.
        b.Total = b.Volle + b.Abr;
        s.Wurf += b.Wurf;
        s.Volle += b.Volle;
        s.Abr += b.Abr;
        s.Fehler += b.Fehler;
        s.Total += b.Total;
    }
    s.Total += bonus;
    return s;
}

// Returns 0 for "no team", which the callers test. Outside an individual competition the list
// position decides: player 13 belongs to list 2 and gets the team entered in Mannschaftsliste[2].
int MannschaftDesSpielers(const TWettkDef &w, int spieler)
{
    if (w.Art == TWettkArt::Einzelwettbewerb) {
        const TSpielerDef *s = spielerAn(w, spieler);
        return s && s->Mannschaft >= 1 && s->Mannschaft <= MaxMannschaften ? s->Mannschaft : 0;
    }
    const int liste = spieler >= 1 && spieler <= 10 ? 1 : spieler >= 11 && spieler <= 20 ? 2 : 0;
    if (liste == 0)
        return 0;
    const int m = w.Mannschaftsliste[liste];
    return m >= 1 && m <= MaxMannschaften ? m : 0;
}

void ErgebnisAusbessern(TWettkDef &w, int spieler, TSatzboxen boxen, int bonus, int platz, bool anBahn)
{
    TSpielerDef *s = spielerAn(w, spieler);
    if (!s)
        return;
    TErgebnisDef &e = s->AktiverBlock();
    const auto anzeige = SatzanzeigenBestimmen(w, *s);
    for (int k = 1; k <= 4; ++k) {
        TSatzDef &t = e.Satz[k];
        const TSatzanzeige &z = anzeige[k - 1];
        const TSatzbox &b = boxen[k - 1];
        if (z.Editierbar) {
            t.Wurf = u16(b.Wurf);
            t.WurfText.setText(QString::number(t.Wurf));
            t.Volle = u16(b.Volle);
            t.Abr = u16(b.Abr);
            t.Fehler = u16(b.Fehler);
            // Stored as handed in, because BoxenSummieren recomputes the box totals only further
            // down.
            t.Total = u16(b.Total);
            Live::ErgebnisTexteSetzen(t);
            if (z.PunkteGezeigt)
                t.SaP = static_cast<float>(b.Punkte);
        } else if (z.Gezeigt) {
            // A shown set that is still locked ignores its box and is counted again from the
            // throws.
            SatzNachzaehlen(t, w.Wurf1);
        }
    }
    // Must be taken before the block is overwritten, as the team is moved by new minus old: a
    // total going from 500 to 520 adds 20.
    const TStand vorher = stand(e);
    const TErgebnissumme summe = BoxenSummieren(boxen, bonus);
    e.Volle = u16(summe.Volle);
    e.Abr = u16(summe.Abr);
    e.Fehler = u16(summe.Fehler);
    e.Total = u16(summe.Total);
    e.Wurf = u16(summe.Wurf);
    Live::ErgebnisTexteSetzen(e);
    e.WurfText.setText(QString::number(e.Wurf));
    e.Bonus = u16(bonus);
    e.BonusText.setText(QString::number(e.Bonus));
    s->Platz = platz;

    // on a lane: its total along the chain of replaced players
    if (s->Eingewechselt && !s->Fertig && s->Bahn >= 1 && s->Bahn <= BahnenMax) {
        TBahnZustand &l = Bahnen[s->Bahn];
        // Comes after the new total is stored, so that the chain total can include it. The lane
        // state is updated in either case; sending also needs anBahn and a lane that is on.
        l.Total = static_cast<std::int16_t>(Live::KettenTotal(w, *s));
        l.TotalText.setText(Live::Ziffern4(l.Total));
        if (anBahn && l.Ein)
            BahnWertSenden(s->Bahn, 227, Live::Ziffern4(l.Total));
    }
    if (const int m = MannschaftDesSpielers(w, spieler)) {
        // Read back from the block rather than from summe, so the team moves by the clamped values
        // actually stored.
        const TStand nachher = stand(e);
        teamAendern(w.Mannschaften[m],
                    {nachher.Volle - vorher.Volle, nachher.Abr - vorher.Abr, nachher.Fehler - vorher.Fehler,
                     nachher.Total - vorher.Total, nachher.Wurf - vorher.Wurf, nachher.Bonus - vorher.Bonus},
                    1);
    }
}

void MannschaftswertungSetzen(TWettkDef &w, int spieler, bool wertung)
{
    TSpielerDef *s = spielerAn(w, spieler);
    if (!s)
        return;
    // Compares with the old flag, so it must run before the flag is set. Repeating the same
    // setting moves nothing, and the result is not booked twice.
    if (const int m = MannschaftDesSpielers(w, spieler); m && wertung != (s->Wertung != 0))
        teamAendern(w.Mannschaften[m], stand(s->AktiverBlock()), wertung ? 1 : -1);
    s->Wertung = wertung ? 1 : 0;
}
