/*
 * Turns a block into what the team board shows, without touching widgets. Two functions map
 * between player index and row in both directions, and the others build row contents, names and
 * totals on top of that. Invalid player indices are caught by testing the pointer from b.spieler.
 */
#include "display_program/teamtafel_logik.h"

#include "display_program/anzeigetexte.h"

TZeilenOrt ZeilenDesSpielers(const TAnzeigeDaten &b, int p)
{
    TZeilenOrt ort;
    if (p < 1 || p > 20)
        return ort;
    ort.Team = p <= 10 ? 0 : 1;
    // Index within the team: player 13 is guest number 3 and sits in row 3. Numbers 7 to 10 have a
    // row only if entered as a substitute.
    const int lokal = p - ort.Team * 10;
    if (lokal <= 6) {
        ort.Zeilen.push_back(lokal);
        return ort;
    }
    const TAnzeigeMannschaft &m = b.Mannschaften[ort.Team + 1];
    // Two separate tests, since a player entered for both substitute rows has to be redrawn in
    // both.
    if (p == m.Ersatz7)
        ort.Zeilen.push_back(7);
    if (p == m.Ersatz8)
        ort.Zeilen.push_back(8);
    return ort;
}

// Guest row 3 gives 13. Substitute entries are returned unchecked, so callers must expect an index
// without a player.
int SpielerDerZeile(const TAnzeigeDaten &b, int team, int zeile)
{
    if (zeile <= 6)
        return team * 10 + zeile;
    const TAnzeigeMannschaft &m = b.Mannschaften[team + 1];
    return zeile == 7 ? m.Ersatz7 : m.Ersatz8;
}

TZeileInhalt ZeileBerechnen(const TAnzeigeDaten &b, int p, int zeile, const TAnzeigeEinstellungen &e)
{
    TZeileInhalt z;
    z.Namensfarbe = e.ColorTSpieler;
    z.Bahnfarbe = e.ColorTGestartet;
    z.Satzfarbe.fill(e.ColorTSpielerSatz);
    const TAnzeigeSpieler *s = b.spieler(p);
    if (!s)
        return z;
    z.Gestartet = s->Gestartet;
    z.Fertig = s->Fertig;
    if (s->Gestartet)
        z.Namensfarbe = e.ColorTGestartet;
    // Comes after the test for started, so finished wins when both are set.
    if (s->Fertig)
        z.Namensfarbe = e.ColorTFertig;
    if (s->Gestartet && !s->Fertig)
        z.Bahn = QString::number(s->Bahn);
    const TAnzeigeErgebnis &r = s->Ergebnis;
    z.Volle = r.Volle;
    z.Abr = r.Abr;
    z.Fehler = r.Fehler;
    z.Total = r.Total;
    for (int k = 1; k <= 4; ++k) {
        z.Satz[static_cast<size_t>(k - 1)] = r.Saetze[k].Total;
        // Exactly 1 point marks a won set; 0.5 keeps the normal colour.
        z.Satzfarbe[static_cast<size_t>(k - 1)] =
            r.Saetze[k].Punkte == 1.0f ? e.ColorTSpielerGew : e.ColorTSpielerSatz;
    }
    if (zeile <= 6) {
        z.SapSichtbar = b.Punkte && s->Gestartet;
        z.Sap = PunkteText(r.SaP);
    }
    return z;
}

QString ZeilenName(const TAnzeigeDaten &b, int team, int zeile)
{
    const TAnzeigeSpieler *s = b.spieler(SpielerDerZeile(b, team, zeile));
    return s ? s->Anzeigename : QString();
}

QString FuerText(const TAnzeigeDaten &b, int team, int zeile)
{
    if (zeile < 7)
        return QString();
    const TAnzeigeSpieler *s = b.spieler(SpielerDerZeile(b, team, zeile));
    // Ersetzt below 1 means nobody is replaced, and the text stays empty.
    if (!s || s->Ersetzt < 1)
        return QString();
    const TAnzeigeSpieler *ersetzt = b.spieler(s->Ersetzt);
    return QStringLiteral("für ") + (ersetzt ? ersetzt->Anzeigename : QString());
}

TSummenInhalt SummenBerechnen(const TAnzeigeDaten &b)
{
    TSummenInhalt s;
    for (int t = 0; t < 2; ++t) {
        const TAnzeigeMannschaft &m = b.Mannschaften[t + 1];
        const auto i = static_cast<size_t>(t);
        s.Wurf[i] = m.Wurf;
        s.Total[i] = m.Total;
        s.Plus[i] = m.Plus;
        s.PlusSichtbar[i] = IstZahlUngleichNull(m.Plus);
        s.Punkte[i] = PunkteText(m.Punkte);
    }
    s.PunkteGesetzt = b.Punkte;
    return s;
}
