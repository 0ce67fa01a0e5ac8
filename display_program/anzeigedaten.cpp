/*
 * Brings one competition block back to an empty state by overwriting its lane table, player
 * records and team records in place. The block's own settings, such as title, counts and lane
 * range, are left alone, so code 2 can store them first and call this afterwards.
 */
#include "display_program/anzeigedaten.h"

void AnzeigeDatenZuruecksetzen(TAnzeigeDaten &block)
{
    block.Bahnen.fill(0);
    for (TAnzeigeSpieler &s : block.Spieler) {
        s.Spielernummer = 0;
        s.Anzeigename.clear();
        s.Gruppe.clear();
        s.Text1.clear();
        s.Text2.clear();
        s.Nation.clear();
        s.Mannschaft.clear();
        s.Gestartet = false;
        s.Fertig = false;
        s.Ersetzt = 0;
        s.Satz = 0;
        s.Text3 = QStringLiteral("0");
        TAnzeigeErgebnis &e = s.Ergebnis;
        e.Wurf.clear();
        e.Volle.clear();
        e.Abr.clear();
        e.Fehler.clear();
        e.Total.clear();
        e.SaP = 0.0f;
        e.Wert2 = 0.0f;
        e.Platz = 0;
        for (TBahnErgebnisDef &satz : e.Saetze) {
            satz.Total.clear();
            satz.Punkte = 0.0f;
        }
    }
    for (TAnzeigeMannschaft &m : block.Mannschaften) {
        m.Name.clear();
        m.Gruppe.clear();
        m.Nation.clear();
        m.Mannschaftsfuehrer.clear();
        // Unlike the players' result texts, which become empty, these team texts restart as zeros.
        m.Wurf = QStringLiteral("0000");
        m.Total = QStringLiteral("0000");
        m.Plus = QStringLiteral("0000");
        m.Volle = QStringLiteral("0");
        m.Abr = QStringLiteral("0");
        m.Fehler = QStringLiteral("0");
        m.Wert1 = m.Wert2 = m.Wert3 = m.Punkte = 0.0f;
    }
}
