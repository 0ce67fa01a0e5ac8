/*
 * Computes, without any widgets, which lanes a view covers and what a panel shows. The view
 * functions work on a TBahnenSicht: they choose a new first lane, limit it to the installation and
 * then recompute the arrow flags, which depend on that lane. BahnPanelBerechnen reads the global
 * lane state and the slot bound to the lane and returns a plain value for the window to display.
 */
#include "lanes/panels/bahnenlogik.h"

#include "foundation/spieltexte.h"
#include "foundation/wurfcodierung.h"
#include "foundation/bahnzustand.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"

#include <algorithm>

// A lane outside the valid range is treated like one with slot 0. Only a slot number in range that
// is also marked as occupied yields a pointer, so callers need nothing more than a null check.
TWettkDef *BahnSlot(int bahn)
{
    const int s = bahn >= 1 && bahn <= BahnenMax ? Bahnen[bahn].Wettk : 0;
    return s >= 1 && s <= AnzahlSlots && WettkBelegt[s] ? &WettkDaten(s) : nullptr;
}

QString KorrekturTitel(int bahn)
{
    return QStringLiteral("Korrektur Bahn ") + QString::number(bahn);
}

namespace {

bool aktiv(int n)
{
    return n >= 1 && n <= BahnenMax && Bahnen[n].Zustand > 0;
}

// An arrow appears only if an active lane is hidden on its side. With 12 lanes and four panels
// from lane 5, the left arrow depends on lanes 1 to 4 and the right one on lanes 9 to 12.
void knoepfe(TBahnenSicht &s, int anzahl)
{
    s.Links = false;
    s.Rechts = false;
    if (anzahl <= s.Breite())
        return;
    for (int n = 1; n < s.ErsteBahn; ++n)
        s.Links = s.Links || aktiv(n);
    for (int n = s.ErsteBahn + s.Breite(); n <= anzahl; ++n)
        s.Rechts = s.Rechts || aktiv(n);
}

// Keeps the last panel on an existing lane: with 10 lanes and a width of 4 the highest first lane
// is 7, so 9 becomes 7. If there are fewer lanes than panels the result is 1.
int begrenzt(int erste, int breite, int anzahl)
{
    return std::max(1, std::min(erste, std::max(1, anzahl - breite + 1)));
}

QString t(const char *text)
{
    return TextNachGruppe(QStringLiteral("Laufzeit"), QString::fromUtf8(text));
}

// Reads the lane state before testing w, so the lane number must already be valid; w itself may be
// null.
TSpielerDef *spielerVon(TWettkDef *w, int bahn)
{
    const int s = Bahnen[bahn].Spieler;
    return w && s >= 1 && s <= MaxStarter ? &w->Spieler[s] : nullptr;
}

} // namespace

TBahnenSicht BahnenSichtWaehlen(int layout, int anzahl, int slotErsteBahn)
{
    TBahnenSicht s;
    s.Layout = layout == 2 ? 2 : 1;
    anzahl = std::clamp(anzahl, 1, BahnenMax);
    s.ErsteBahn = anzahl <= s.Breite() ? 1 : begrenzt(slotErsteBahn >= 1 ? slotErsteBahn : 1, s.Breite(), anzahl);
    knoepfe(s, anzahl);
    return s;
}

// Moves left by two lanes, or four in the six-lane layout, but not past the lowest active lane.
// From lane 7 with lane 6 the lowest active, the step would lead to 5 and stops at 6. If no lane
// up to the first one is active, the view stays.
void BahnenSichtLinks(TBahnenSicht &s, int anzahl)
{
    anzahl = std::clamp(anzahl, 1, BahnenMax);
    int niedrig = s.ErsteBahn;
    for (int n = 1; n <= s.ErsteBahn; ++n)
        if (aktiv(n)) {
            niedrig = n;
            break;
        }
    const int schritt = s.Layout == 2 ? 4 : 2;
    s.ErsteBahn = begrenzt(std::max(s.ErsteBahn - schritt, niedrig), s.Breite(), anzahl);
    knoepfe(s, anzahl);
}

void BahnenSichtRechts(TBahnenSicht &s, int anzahl)
{
    anzahl = std::clamp(anzahl, 1, BahnenMax);
    const int b = s.Breite() - 1;
    int hoch = s.ErsteBahn + b;
    for (int n = anzahl; n >= s.ErsteBahn; --n)
        if (aktiv(n)) {
            hoch = n;
            break;
        }
    const int schritt = s.Layout == 2 ? 4 : 2;
    // Takes a full step only if the highest active lane is more than two beyond the right edge;
    // otherwise that lane becomes the rightmost. With four panels from lane 1, lane 10 gives first
    // lane 3, and lane 5 gives 5 - 3 = 2.
    const int erste = hoch > s.ErsteBahn + b + 2 ? s.ErsteBahn + schritt : hoch - b;
    s.ErsteBahn = begrenzt(erste, s.Breite(), anzahl);
    knoepfe(s, anzahl);
}

int BahnenRadSchritt(int zeigerY, int splitterOben, int radDelta)
{
    // The size of the delta does not matter, only its sign. With the splitter at 600, a pointer at
    // 639 still scrolls and one at 640 does not.
    if (radDelta == 0 || zeigerY >= splitterOben + 40)
        return 0;
    return radDelta < 0 ? 8 : -8;
}

// Fills the result in order of what is known, and returns early with title, colour and visibility
// if the lane has no slot or is not active in it. Calling it also clears the lane's Aktualisieren
// flag, even when only a single field of the result is wanted.
TBahnPanelInhalt BahnPanelBerechnen(int bahn)
{
    TBahnPanelInhalt p;
    if (bahn < 1 || bahn > BahnenMax)
        return p;
    TBahnZustand &b = Bahnen[bahn];
    b.Aktualisieren = false;
    p.Titel = t("Bahn") + QLatin1Char(' ') + QString::number(bahn);
    TWettkDef *w = BahnSlot(bahn);
    TSpielerDef *sp = spielerVon(w, bahn);
    if (b.Zustand == 2)
        p.Farbe = QColor(0xFF, 0xFC, 0xF0);
    else if (b.Zustand == 1)
        p.Farbe = QColor(0xFF, 0xFF, 0xDF);
    p.Sichtbar = (b.Zustand == 1 || b.Zustand == 2) && w && w->SpielLaeuft;
    p.KorrekturMoeglich = sp != nullptr;
    if (!w || !w->BahnAktiv[bahn])
        return p;
    p.Gefuellt = true;

    // Team scores.
    if (sp) {
        // In an individual competition the team comes from the player's own assignment and its
        // labels show only for team or pair scoring; otherwise the player's side decides between
        // home and guest.
        if (w->Art == TWettkArt::Einzelwettbewerb) {
            TMannschaftDef *m = w->MannschaftVon(*sp);
            p.SpielTotal = m ? m->TotalText.text() : QString();
            p.SpielPlus = m ? m->Wert4Text.text() : QString();
            p.Mannschaft = t("Mannschaft");
            p.MannschaftSichtbar = w->Wertungsart == TWertungsart::Mannschaft || w->Wertungsart == TWertungsart::Paarkegeln;
        } else {
            TMannschaftDef *m = sp->Heimspieler ? w->Heim() : w->Gast();
            p.SpielTotal = m ? m->TotalText.text() : QString();
            p.SpielPlus = m ? m->Wert4Text.text() : QString();
            p.Mannschaft = t(sp->Heimspieler ? "Heim" : "Gast");
        }
        p.MannschaftGesetzt = true;
        p.Name = sp->Spielername.text();
        TMannschaftDef *m = w->MannschaftVon(*sp);
        p.Info = {w->Kurzname, m ? m->Name : QString(), t("Satz") + QStringLiteral(": ") + QString::number(sp->AktSatzNr)};
    } else {
        p.Info = {w->Kurzname, QString(), QString()};
    }

    // The first match wins: a stop hides a time stop, and both hide the practice and start texts.
    // Practice overrides start.
    if (b.Gestoppt) {
        p.Status = QStringLiteral("Stop");
        p.StatusFarbe = QColor(0xFE, 0x01, 0x41);
    } else if (b.ZeitGestoppt) {
        p.Status = QStringLiteral("Zeitstop");
        p.StatusFarbe = QColor(0xFF, 0x80, 0x00);
    } else {
        p.Status = b.Spielt ? QStringLiteral("Start") : QStringLiteral(" ");
        if (b.Spielt)
            p.StatusFarbe = QColor(0x2D, 0x4B, 0xB5);
        if (b.Probe) {
            p.Status = QStringLiteral("Probe");
            p.StatusFarbe = QColor(0x00, 0xCC, 0x66);
        }
    }
    // The lane's rows count from 1, the result's from 0: row 1 of the first part goes to index 0,
    // row 1 of the second part to index 3.
    for (int z = 1; z <= 3; ++z) {
        p.Wuerfe[static_cast<std::size_t>(z - 1)] = b.VolleZeilen[z].text();
        p.Wuerfe[static_cast<std::size_t>(z + 2)] = b.AbrZeilen[z].text();
        p.Zeilensummen[static_cast<std::size_t>(z - 1)] = b.Zeilensummen[z].Text.text();
    }
    p.Wurf = b.Wurfnummertext.text();
    p.Gesamt = b.GesamtText.text();
    p.Fehler = b.FehlerText.text();
    QString art;
    // The condition is evaluated first and fills art, so the text is ready when the true branch
    // reads it.
    p.VolleTitel = (TrainingswurfartText(w->Wurfwahl1, art) ? art : QStringLiteral("Volle")) + QLatin1Char(':');
    p.AbrTitel = (TrainingswurfartText(w->Wurfwahl2, art) ? art : QStringLiteral("Abr.")) + QLatin1Char(':');
    p.Volle = b.VolleText.text();
    p.Abr = b.AbrText.text();
    const bool sv = w->SatzpunkteOption3 != 0;
    p.Total = sv ? b.VolleText.text() : b.TotalText.text();
    if (sp)
        p.Verwarnung = sp->SuddenVictoryTotal ? sp->SVVerwarnung.text() : sp->Startfolgetext.text();
    p.PunkteSichtbar = w->Satzpunkte != 0;
    double punkte = 0;
    // Position of the lane within its slot, counted from 1: lane 6 in a slot starting at lane 5 is
    // position 2. It is checked before indexing the table.
    const int position = bahn - w->ErsteBahn + 1;
    if (sv && position >= 1 && position <= MaxSlotBahnen && w->TafelIndex >= 1 && w->TafelIndex <= 10) {
        punkte = w->Bahntafeln[position][w->TafelIndex].SaP;
    } else if (sp) {
        const TSpielerDef *s = sp;
        // Follows the Ersetzt reference to another player for at most two steps, so entries that
        // point at each other cannot cause an endless loop.
        for (int k = 0; k < 2 && s->Ersetzt >= 1 && s->Ersetzt <= MaxStarter; ++k)
            s = &w->Spieler[s->Ersetzt];
        punkte = s->AktiverBlock().SaP;
    }
    p.Punkte = PunkteText(punkte);
    return p;
}
