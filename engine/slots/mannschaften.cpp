/*
 * Keeps the places of a team and turns them into sums. A team is found by name through
 * Mannschaftsliste, whose entries are record indexes into Mannschaften, so list position and team
 * index are different numbers. SpielerMannschaftZuordnen lays out counting and reserve places in
 * Mitglieder, while MannschaftssummenBerechnen refills the same array before adding up.
 * PaarsummenBerechnen sums whatever Mitglieder already holds. Stored indexes are checked before
 * use, because 0 stands for an empty place.
 */
#include "engine/slots/mannschaften.h"

#include "engine/ports.h"
#include "foundation/dialoghook.h"

namespace {
int starterAnzahl(const TWettkDef &w) { return std::clamp(w.StarterAnzahl, 0, MaxStarter); }
bool gueltigerSpieler(int index) { return index >= 1 && index <= MaxStarter; }

// Keeps the last four digits without padding: 87 stays "87", 12345 becomes "2345".
QString ziffern(int wert) { return QString::number(wert).right(4); }
// Pads to four digits, so 87 becomes "0087"; longer numbers lose their leading digits as in
// ziffern.
QString nullen(int wert) { return QString::number(wert).rightJustified(4, QLatin1Char('0')).right(4); }

void summen(TWettkDef &w, TMannschaftDef &m)
{
    // The sums are 16 bits wide and wrap at 65536; the casts below bring the int result of each
    // addition back to that width.
    quint16 wuerfe = 0, volle = 0, abr = 0, fehler = 0, total = 0, bonus = 0;
    for (int i = 1; i <= 10; ++i) {
        const int index = m.Mitglieder[i];
        if (!gueltigerSpieler(index))
            continue;
        const TSpielerDef &s = w.Spieler[index];
        // Players without Wertung keep their place but add nothing to the team.
        if (!s.Wertung)
            continue;
        const TErgebnisDef &e = s.AktiverBlock();
        wuerfe = static_cast<quint16>(wuerfe + e.Wurf);
        volle = static_cast<quint16>(volle + e.Volle);
        abr = static_cast<quint16>(abr + e.Abr);
        fehler = static_cast<quint16>(fehler + e.Fehler);
        total = static_cast<quint16>(total + e.Total);
        bonus = static_cast<quint16>(bonus + e.Bonus);
    }
    m.Wurf = wuerfe;
    m.Volle = volle;
    m.Abr = abr;
    m.Fehler = fehler;
    m.Total = total;
    m.Wert3 = bonus;
    m.WurfText.setText(ziffern(wuerfe));
    m.VolleText.setText(ziffern(volle));
    m.AbrText.setText(ziffern(abr));
    m.FehlerText.setText(ziffern(fehler));
    m.TotalText.setText(nullen(total));
    m.Wert3Text.setText(nullen(bonus));
}
} // namespace

int MannschaftSuchen(const TWettkDef &w, const QString &name)
{
    const int n = std::clamp(w.MannschaftAnzahl, 0, MaxMannschaften);
    for (int j = 1; j <= n; ++j) {
        const int index = w.Mannschaftsliste[j];
        // The range check comes first so that a bad list entry is never used as an index; with
        // equal names the lowest position wins.
        if (index >= 1 && index <= MaxMannschaften && w.Mannschaften[index].Name == name)
            return j;
    }
    return 0;
}

bool SpielerMannschaftZuordnen(TWettkDef &w, int spieler, const QString &mannschaft)
{
    if (!gueltigerSpieler(spieler))
        return true;
    TSpielerDef &s = w.Spieler[spieler];
    const int pos = MannschaftSuchen(w, mannschaft);
    // The starter leaves the old places before the test for a full team, so assigning a player
    // again to a full team he already belongs to finds his own place free.
    if (s.Mannschaft >= 1 && s.Mannschaft <= MaxMannschaften) {
        TMannschaftDef &alt = w.Mannschaften[s.Mannschaft];
        for (int i = 1; i <= 10; ++i)
            if (alt.Mitglieder[i] == spieler)
                alt.Mitglieder[i] = 0;
    }
    if (pos == 0)
        return true;
    const int teamIndex = w.Mannschaftsliste[pos];
    TMannschaftDef &m = w.Mannschaften[teamIndex];
    bool voll = true;
    for (int i = 1; i <= 10; ++i)
        if (m.Mitglieder[i] == 0)
            voll = false;
    if (voll) {
        HinweisZeigen(Uebersetzt(QStringLiteral("Hinweis"), QStringLiteral("Diese Mannschaft ist voll belegt !")));
        return false;
    }
    s.Mannschaft = teamIndex;
    s.MannschaftName = mannschaft;
    m.Name = mannschaft;
    m.Text2 = mannschaft;
    if (!m.Nation.isEmpty())
        s.Nation = m.Nation;

    // The first n places count. Reserves start at 7 for small teams and directly behind the
    // counting places otherwise: n = 4 gives 1-4 and 7-10, n = 8 gives 1-8 and 9-10, n = 10 leaves
    // no reserve place.
    const int n = std::clamp(w.MannschaftSpieler, 0, 10);
    m.Mitglieder.fill(0);
    int c = 1;
    int r = n < 6 ? 7 : n + 1;
    auto platzieren = [&](int index) {
        TSpielerDef &x = w.Spieler[index];
        // A ready player beyond the n counting places drops to the reserve and loses Startbereit,
        // unless he is Eingewechselt or Fertig; such a player keeps the flag and gets no place
        // here.
        if (x.Startbereit) {
            if (c <= n) {
                m.Mitglieder[c] = index;
            } else if (!x.Eingewechselt && !x.Fertig) {
                x.Startbereit = 0;
                if (r <= 10)
                    m.Mitglieder[r++] = index;
            }
            ++c;
        } else if (r <= 10) {
            m.Mitglieder[r++] = index;
        }
    };
    // Teammates are placed in starter-list order and the new starter last, so he cannot push an
    // earlier one off a counting place.
    for (int l = 1; l <= starterAnzahl(w); ++l) {
        const int index = w.Spielerliste[l];
        if (gueltigerSpieler(index) && index != spieler && w.Spieler[index].Mannschaft == teamIndex)
            platzieren(index);
    }
    platzieren(spieler);
    return true;
}

void MannschaftssummenBerechnen(TWettkDef &w)
{
    const int n = std::clamp(w.MannschaftAnzahl, 0, MaxMannschaften);
    for (int j = 1; j <= n; ++j) {
        const int teamIndex = w.Mannschaftsliste[j];
        if (teamIndex < 1 || teamIndex > MaxMannschaften)
            continue;
        TMannschaftDef &m = w.Mannschaften[teamIndex];
        // The places are refilled without gaps in starter-list order, ten at most, so the split
        // into counting and reserve places does not survive this call.
        m.Mitglieder.fill(0);
        int platz = 0;
        for (int l = 1; l <= starterAnzahl(w) && platz < 10; ++l) {
            const int index = w.Spielerliste[l];
            if (gueltigerSpieler(index) && w.Spieler[index].Mannschaft == teamIndex)
                m.Mitglieder[++platz] = index;
        }
        summen(w, m);
    }
}

void PaarsummenBerechnen(TWettkDef &w)
{
    w.MannschaftAnzahl = starterAnzahl(w) / 2;
    for (int i = 1; i <= starterAnzahl(w); i += 2) {
        // Two neighbouring starters share one list position: starters 1 and 2 give 1, starters 3
        // and 4 give 2.
        const int pos = (i + 1) / 2;
        if (pos > MaxMannschaften)
            break;
        const int teamIndex = w.Mannschaftsliste[pos];
        if (teamIndex < 1 || teamIndex > MaxMannschaften)
            continue;
        TMannschaftDef &m = w.Mannschaften[teamIndex];
        m.Flag0 = 1;
        m.Fest = 1;
        summen(w, m);
    }
}
