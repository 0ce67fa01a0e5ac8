/*
 * Calculates places, place points and qualification from the results held in the records. List
 * positions are resolved to records by ListenSpielerSicher, results become comparable keys, and
 * the places found by sorting are written back. In a team game the order matters: places first, as
 * they can take a player out of the scoring, then the team sums, which count only players still in
 * it. Players and their substitutes are linked by list positions, and their results can be added
 * up along that chain.
 */
#include "engine/scoring/rang.h"

#include "engine/ports.h"
#include "engine/scoring/datensaetze.h"
#include "foundation/state.h"

namespace {
std::size_t u(int i) { return static_cast<std::size_t>(i); }

// Keeps the last digits and does not pad: with 4 digits, 7 stays "7" and 12345 becomes "2345".
QString ziffern(int wert, int stellen)
{
    QString t = QString::number(wert);
    return t.right(stellen);
}
// Pads as well as cuts, so the text has exactly the given width: 87 becomes "0087".
QString nullen(int wert, int stellen)
{
    return QString::number(wert).rightJustified(stellen, QLatin1Char('0')).right(stellen);
}

// Positions without a starter go into the vector as nullptr; StarterPlaetzeBerechnen skips them.
void rangBerechnen(TWettkDef &w, int erster, int letzter, const QString &gruppe)
{
    erster = std::max(erster, 1);
    letzter = std::min(letzter, MaxStarter);
    if (letzter < erster)
        return;
    std::vector<TSpielerDef *> starter;
    starter.reserve(u(letzter - erster + 1));
    for (int nr = erster; nr <= letzter; ++nr)
        starter.push_back(ListenSpielerSicher(w, nr));
    StarterPlaetzeBerechnen(starter, gruppe);
}

// Key of a line-up player plus up to two players who replaced him.
template <typename F>
TRangschluessel kettenSumme(TWettkDef &w, int nr, F schluessel)
{
    TRangschluessel k;
    bool erster = true;
    KetteDurchlaufen(w, ListenSpielerSicher(w, nr), Kettenglied::Ersatz, [&](const TSpielerDef &x) {
        // The first link is assigned, not added, so the sum consists of the players' keys alone
        // and nothing of the initial value.
        k = erster ? schluessel(x) : k + schluessel(x);
        erster = false;
    });
    return k;
}

// One side of a team game: places 1..n of its players nr0+1..nr0+n.
void seiteRangieren(TWettkDef &w, int nr0, bool streich)
{
    // With streich eight players are ranked one by one and the last two drop out. Otherwise the
    // six line-up players are ranked, each with the results of his substitutes.
    const int n = streich ? 8 : 6;
    std::vector<TRangschluessel> key(u(n + 1));
    std::vector<int> nr(u(n + 1), 0);
    for (int i = 1; i <= n; ++i) {
        nr[u(i)] = nr0 + i;
        TSpielerDef *s = ListenSpielerSicher(w, nr0 + i);
        TRangschluessel k;
        if (streich) {
            if (s)
                k = BlockSchluessel(s->AktiverBlock());
            // A missing player, one without a result and one already out of the scoring get the
            // empty key, so they share the same rank value at the lower end.
            if (!s || k == LeererStarterSchluessel || !s->Wertung)
                k = {};
        } else {
            k = kettenSumme(w, nr0 + i, [](const TSpielerDef &x) { return BlockSchluessel(x.AktiverBlock()); });
            if (k == LeererStarterSchluessel)
                k = {};
        }
        key[u(i)] = k;
    }
    AbsteigendSortieren(key, nr, 1, n);
    for (int p = 1; p <= n; ++p) {
        TSpielerDef *s = ListenSpielerSicher(w, nr[u(p)]);
        if (!s)
            continue;
        // Places run from 1 to n without ties; players with equal keys get different places by
        // their sort position.
        s->Platz = p;
        // Wertung is only taken away here and not given back. The team sums depend on it, so they
        // have to be calculated after this.
        if (streich && p >= 7)
            s->Wertung = 0;
    }
    if (!streich) {
        // Substitutes sit on positions 7 to 10 of a side and take over the place of the player
        // they replaced. For the guests, with nr0 = 10, a substitute on 17 with Ersetzt 13 gets
        // the place of 13.
        for (int e = nr0 + 7; e <= nr0 + 10; ++e) {
            TSpielerDef *s = ListenSpielerSicher(w, e);
            if (s && s->Ersetzt > 0)
                if (TSpielerDef *v = ListenSpielerSicher(w, s->Ersetzt))
                    s->Platz = v->Platz;
        }
    }
}
} // namespace

// Places the group's starters twice: by the active block and by the sum of both blocks. Starters
// of other groups keep the places they had, so each group can be ranked in its own call.
void StarterPlaetzeBerechnen(const std::vector<TSpielerDef *> &starter, const QString &gruppe)
{
    const int n = static_cast<int>(starter.size());
    if (n < 1)
        return;
    std::vector<TRangschluessel> block(u(n + 1)), summe(u(n + 1));
    std::vector<bool> mitglied(u(n + 1), false);
    for (int i = 1; i <= n; ++i) {
        TSpielerDef *s = starter[u(i - 1)];
        if (!s)
            continue;
        mitglied[u(i)] = gruppe == AlleSpieler || s->Gruppe == gruppe;
        // An unfinished member takes part with the empty key, so a partial result does not count.
        if (mitglied[u(i)] && s->Fertig) {
            block[u(i)] = BlockSchluessel(s->AktiverBlock());
            const TErgebnisDef &v = s->Ergebnis1;
            const TErgebnisDef &e = s->Ergebnis2;
            // Errors are subtracted from 200 so that fewer of them give the larger value: 3 and 2
            // errors make 195.
            summe[u(i)] = {static_cast<std::int64_t>(v.Total) + e.Total, static_cast<std::int64_t>(v.Abr) + e.Abr,
                           200 - (static_cast<std::int64_t>(v.Fehler) + e.Fehler)};
        }
    }
    const std::vector<int> platz = PlaetzeHoechsterGleicher(block, mitglied);
    const std::vector<int> gesamt = PlaetzeHoechsterGleicher(summe, mitglied);
    for (int i = 1; i <= n; ++i) {
        if (!mitglied[u(i)])
            continue;
        TSpielerDef *s = starter[u(i - 1)];
        s->AktiverBlock().Platz = platz[u(i)];
        s->Platz = gesamt[u(i)];
    }
}

TRangschluessel BlockSchluessel(const TErgebnisDef &e)
{
    return StarterSchluessel(e.Total, e.Abr, e.Fehler);
}

// Goes from list position to record index to record. Both steps are checked, so an empty list
// entry gives nullptr just as a position out of range does; callers have to test for it.
TSpielerDef *ListenSpielerSicher(TWettkDef &w, int n)
{
    if (n < 1 || n > MaxStarter)
        return nullptr;
    const int index = w.Spielerliste[n];
    if (index < 1 || index > MaxStarter)
        return nullptr;
    return &w.Spieler[index];
}

// Returns the list position of the last player in a replacement chain: if 3 was replaced by 7 and
// 7 by 8, it returns 8. A position without a link comes back unchanged. The result itself is not
// checked, so it still has to go through ListenSpielerSicher.
int KettenEnde(TWettkDef &w, int nr, Kettenglied glied)
{
    // Two steps at most, which also ends a chain that runs in a circle.
    for (int n = 0; n < 2; ++n) {
        const TSpielerDef *s = ListenSpielerSicher(w, nr);
        const int weiter = !s ? 0 : glied == Kettenglied::Ersatz ? s->Ersatz : s->Ersetzt;
        if (weiter == 0)
            break;
        nr = weiter;
    }
    return nr;
}

void WettkampfRangBerechnen(TWettkDef &w, int erster, int letzter, const QString &gruppe)
{
    rangBerechnen(w, erster, letzter, gruppe);
}

void TrainingRangBerechnen(TWettkDef &w, int erster, int letzter, const QString &gruppe)
{
    rangBerechnen(w, erster, letzter, gruppe);
}

void MannschaftsrangBerechnen(TWettkDef &w)
{
    // The count is limited to the team list before it sizes the keys and drives the loops.
    const int n = std::clamp(w.MannschaftAnzahl, 0, MaxMannschaften);
    if (n < 1)
        return;
    std::vector<TRangschluessel> key(u(n + 1));
    for (int j = 1; j <= n; ++j)
        if (const TMannschaftDef *m = w.ListenMannschaft(j))
            key[u(j)] = MannschaftSchluessel(m->Total, m->Abr, m->Fehler);
    const std::vector<int> platz = PlaetzeErsterGleicher(key);
    for (int j = 1; j <= n; ++j)
        if (TMannschaftDef *m = w.ListenMannschaft(j))
            m->Platz = static_cast<quint16>(platz[u(j)]);
}

// Ranks the members of one team by pins and makes all of them count again. The order also goes to
// Mannschaftsreihenfolge, which belongs to no team: the next call overwrites it, so it has to be
// used before that.
void MannschaftWertungBestimmen(TWettkDef &w, TMannschaftDef &m)
{
    const int n = std::clamp(w.MannschaftSpieler, 0, 10);
    if (n < 1)
        return;
    std::vector<std::int64_t> key(u(n + 1), 0);
    std::vector<int> platz(u(n + 1), 0);
    for (int i = 1; i <= n; ++i) {
        platz[u(i)] = i;
        const int index = m.Mitglieder[i];
        // The sort is ascending, so totals are negated, and an empty place gets 1 to land behind
        // even a total of 0. Members with 540, none and 560 give -540, 1 and -560, hence the order
        // 3, 1, 2.
        key[u(i)] = (index >= 1 && index <= MaxStarter) ? -static_cast<std::int64_t>(w.Spieler[index].AktiverBlock().Total) : 1;
    }
    AufsteigendSortieren(key, platz, 1, n);
    Mannschaftsreihenfolge.fill(0);
    for (int p = 1; p <= n; ++p)
        Mannschaftsreihenfolge[p] = platz[u(p)];
    int rang = 0;
    for (int p = 1; p <= n; ++p) {
        const int index = m.Mitglieder[platz[u(p)]];
        if (index < 1 || index > MaxStarter)
            continue;
        TSpielerDef &s = w.Spieler[index];
        s.Mannschaftsplatz = static_cast<quint16>(++rang);
        s.Wertung = 1;
    }
}

// The home side holds list positions 1 to 10, the guests 11 to 20. With streich the sums are
// calculated afterwards, because the ranking has just changed who counts.
void MannschaftsspielRangBerechnen(TWettkDef &w)
{
    if (w.ListenOption)
        return;
    const bool streich = w.SatzpunkteOption2 != 0;
    seiteRangieren(w, 0, streich);
    seiteRangieren(w, 10, streich);
    if (streich)
        MannschaftsdifferenzBerechnen(w);
}

// Gives points for the places among all twelve line-up players, then the team points. It reads the
// team totals as they stand, so they have to be current before the call.
void PlatzpunkteBerechnen(TWettkDef &w)
{
    if (w.ListenOption)
        return;
    std::vector<std::int64_t> key(13, 0);
    std::vector<int> nr(13, 0);
    auto total = [](const TSpielerDef &s) { return TRangschluessel{s.AktiverBlock().Total, 0, 0}; };
    for (int i = 1; i <= 12; ++i) {
        // Entries 1 to 6 are the home line-up; 7 to 12 become list positions 11 to 16, the guests'
        // line-up.
        nr[u(i)] = i <= 6 ? i : i + 4;
        key[u(i)] = kettenSumme(w, nr[u(i)], total).Total;
    }
    AbsteigendSortieren(key, nr, 1, 12);
    // Equal pins share the mean of the places they cover, so the sort order favours no side.
    for (int von = 1; von <= 12;) {
        int bis = von;
        while (bis < 12 && key[u(bis + 1)] == key[u(von)])
            ++bis;
        float punkte = 0.0f;
        // Places without pins earn nothing. With 6 players per team, place 1 is worth 12 points
        // and place 12 is worth 1; a tie on places 2 and 3 gives (11 + 10) / 2 = 10.5 each.
        if (key[u(von)] > 0) {
            for (int p = von; p <= bis; ++p)
                punkte += static_cast<float>(2 * w.SpielerJeMannschaft - (p - 1));
            punkte /= static_cast<float>(bis - von + 1);
        }
        // The points go to the line-up player even where substitutes brought in part of the pins.
        for (int p = von; p <= bis; ++p)
            if (TSpielerDef *s = ListenSpielerSicher(w, nr[u(p)]))
                s->AktiverBlock().MaP = punkte;
        von = bis + 1;
    }
    TMannschaftDef *heim = w.Heim();
    TMannschaftDef *gast = w.Gast();
    if (!heim || !gast)
        return;
    // Two points for the higher team total, one each when equal.
    if (heim->Total > gast->Total) {
        heim->ErgebnisMaP = 2.0f;
        gast->ErgebnisMaP = 0.0f;
    } else if (heim->Total < gast->Total) {
        heim->ErgebnisMaP = 0.0f;
        gast->ErgebnisMaP = 2.0f;
    } else {
        heim->ErgebnisMaP = gast->ErgebnisMaP = 1.0f;
    }
    float summe = 0;
    // Only the home side is summed, as the threshold below decides for both teams.
    for (int i = 1; i <= 6; ++i)
        if (TSpielerDef *s = ListenSpielerSicher(w, i))
            summe += s->AktiverBlock().MaP;
    int schwelle = 0;
    switch (w.SpielerJeMannschaft) {
    case 6: schwelle = 31; break;
    case 5: schwelle = 22; break;
    case 4: schwelle = 15; break;
    default: break;
    }
    // There is no draw here: with six players, 31 points give the home side the point, 30.5 give
    // it to the guests. For team sizes without a threshold both MaP values stay as they were.
    if (schwelle > 0) {
        const bool heimPunkt = summe >= static_cast<float>(schwelle);
        heim->MaP = heimPunkt ? 1.0f : 0.0f;
        gast->MaP = heimPunkt ? 0.0f : 1.0f;
    }
    heim->TotalMaP = heim->ErgebnisMaP + heim->MaP;
    gast->TotalMaP = gast->ErgebnisMaP + gast->MaP;
}

// Recalculates both team sums from the members who count, then the lead and the texts, and finally
// updates the display. Without both teams nothing changes.
void MannschaftsdifferenzBerechnen(TWettkDef &w)
{
    TMannschaftDef *heim = w.Heim();
    TMannschaftDef *gast = w.Gast();
    if (!heim || !gast)
        return;
    for (TMannschaftDef *m : {heim, gast}) {
        quint16 volle = 0, abr = 0, fehler = 0, total = 0;
        for (int i = 1; i <= 10; ++i) {
            const int index = m->Mitglieder[i];
            if (index < 1 || index > MaxStarter)
                continue;
            const TSpielerDef &s = w.Spieler[index];
            if (!s.Wertung)
                continue;
            const TErgebnisDef &e = s.AktiverBlock();
            volle = static_cast<quint16>(volle + e.Volle);
            abr = static_cast<quint16>(abr + e.Abr);
            fehler = static_cast<quint16>(fehler + e.Fehler);
            total = static_cast<quint16>(total + e.Total);
        }
        m->Volle = volle;
        m->Abr = abr;
        m->Fehler = fehler;
        m->Total = total;
        m->VolleText.setText(ziffern(volle, 4));
        m->AbrText.setText(ziffern(abr, 4));
        m->FehlerText.setText(ziffern(fehler, 4));
        m->TotalText.setText(nullen(total, 4));
        // Wurf is not summed here; only its text is renewed from the stored value.
        m->WurfText.setText(nullen(m->Wurf, 4));
    }
    // Signed, so that a lead of the guests comes out negative. With 3310 against 3275 the home
    // side gets 35 in Wert4 and the guests 0; equal totals leave both at 0.
    const int d = static_cast<int>(heim->Total) - static_cast<int>(gast->Total);
    if (d > 0) {
        heim->Wert4 = static_cast<quint16>(d);
        gast->Wert4 = 0;
    } else {
        gast->Wert4 = static_cast<quint16>(-d);
        heim->Wert4 = 0;
    }
    heim->Wert4Text.setText(nullen(heim->Wert4, 4));
    gast->Wert4Text.setText(nullen(gast->Wert4, 4));
    // Comes last so the display finds finished texts. The slot number is found by address, so w
    // has to be the slot record itself and not a copy.
    EnginePorts().anzeige->MannschaftsanzeigenAktualisieren(SlotNummer(&w));
}

// Decides each lane pair and stores the outcome in Platz, 1 for the winner and 0 for the loser,
// rather than a real place. A pair is visited from both lanes, with the same outcome each time.
void DirekterVergleichWerten(TWettkDef &w)
{
    const int erste = w.ErsteBahn;
    const int letzte = std::min<int>(w.LetzteBahn, MaxBahnen);
    for (int bahn = std::max(erste, 1); bahn <= letzte; ++bahn) {
        // Pairs count from the slot's first lane: starting at 3 they are 3/4 and 5/6. With an odd
        // number of lanes the last one has no partner and is skipped below.
        const int partner = ((bahn - erste) % 2 == 0) ? bahn + 1 : bahn - 1;
        if (partner < 1 || partner > MaxBahnen || partner < erste || partner > letzte)
            continue;
        TSpielerDef *s = ListenSpielerSicher(w, w.BahnStarter[bahn]);
        TSpielerDef *p = ListenSpielerSicher(w, w.BahnStarter[partner]);
        if (!s || !p || !s->Fertig || !p->Fertig)
            continue;
        TErgebnisDef &a = s->AktiverBlock();
        TErgebnisDef &b = p->AktiverBlock();
        // Set points decide first. When they are equal, total pins decide only if SVictoryErgebnis
        // is set, and equal pins then make both winners; without it Platz stays as it was.
        if (a.SaP != b.SaP) {
            a.Platz = a.SaP > b.SaP ? 1 : 0;
            b.Platz = a.SaP > b.SaP ? 0 : 1;
        } else if (w.SVictoryErgebnis) {
            if (a.Total == b.Total) {
                a.Platz = b.Platz = 1;
            } else {
                a.Platz = a.Total > b.Total ? 1 : 0;
                b.Platz = a.Total > b.Total ? 0 : 1;
            }
        }
    }
}

// Needs finished places, so the ranking or DirekterVergleichWerten has to run first. It also
// replaces the starter's overall Platz with that of the active block.
bool QualifikationPruefen(TWettkDef &w, TSpielerDef &s)
{
    const TErgebnisDef &e = s.AktiverBlock();
    bool q;
    // The first rule that is set wins: a number of qualifiers takes precedence over a result to
    // beat. With QualiSpieler 8, place 8 qualifies and place 9 does not; place 0 means not placed
    // and fails too.
    if (w.Wertungsart == TWertungsart::DirekterVergleich)
        q = e.Platz > 0;
    else if (w.QualiSpieler > 0)
        q = e.Platz >= 1 && e.Platz <= w.QualiSpieler;
    else if (w.QualiErgebnis > 0)
        q = s.Ergebnis1.Total > w.QualiErgebnis;   // "besser als": more pins than the value
    else
        q = w.Listenflag != 0;
    s.Qualifiziert = q ? 1 : 0;
    s.Platz = e.Platz;
    return q;
}
