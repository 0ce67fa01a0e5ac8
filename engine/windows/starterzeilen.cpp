/*
 * Shows the starter list of the competition and training windows in twelve rows, fills the
 * training header, builds the training sets and puts card data into the focused player row of the
 * team game. StarterErsterSichtbar ties the rows to the list: the position is that value plus the
 * row number minus one. Both windows share one list loop and one row filler, and their row
 * functions add what differs. The row functions fetch the view and the slot anew on each call and
 * do nothing without them. Some display paths also write to the slot, storing default presets and
 * programme names.
 */
#include "engine/windows/starterzeilen.h"

#include "engine/ports.h"
#include "engine/presets/wurfvorwahl.h"
#include "engine/scoring/datensaetze.h"
#include "engine/scoring/startfolge.h"
#include "engine/slots/vorgaben.h"
#include "engine/slots/wettkampf.h"
#include "engine/windows/kopfanzeige.h"
#include "foundation/delphitime.h"
#include "foundation/germanformat.h"
#include "foundation/helpers.h"
#include "foundation/state.h"
#include "data/settings/einstellungen.h"
#include "lanes/bus/timermodul.h"
#include "lanes/cards/chipkarte.h"

namespace {
const QString Standard = QStringLiteral("Standard");
const QString Normal = QStringLiteral("Normal");

// A finished starter keeps the finished colour even when Eingewechselt is set. The player rows of
// the team game use the same rule and fallback values, so change both together.
qint32 zeilenfarbe(const TSpielerDef &s)
{
    if (s.Fertig)
        return ColorFertig ? ColorFertig : 12357246;
    if (s.Eingewechselt)
        return ColorGestartet ? ColorGestartet : 15589596;
    return 0xFFFFFF;
}

// The row's starter (row 1 shows the first visible position); nullptr outside the table.
TSpielerDef *zeilenStarter(TWettkDef &w, int r)
{
    // With the first visible position 5, row 1 shows position 5 and row 12 position 16. For a
    // position outside the table the callers return early, and the row keeps its old content.
    const int pos = w.StarterErsterSichtbar + r - 1;
    if (pos < 1 || pos > MaxStarter)
        return nullptr;
    return w.ListenSpieler(pos);
}

// The starter of row r (1..12) when the window is open; nullptr otherwise.
TSpielerDef *zeileVorbereiten(TKopfAnsicht *a, TWettkDef *w, int r)
{
    if (!a || !w || r < 1 || r > 12)
        return nullptr;
    return zeilenStarter(*w, r);
}

// What both kinds of rows share; `gruppe` is the group control's name.
void zeileFuellen(TKopfAnsicht &a, TWettkDef &w, int r, const TSpielerDef &s, const QString &gruppe, bool transparent)
{
    const QString n = QString::number(r);
    a.TextSetzen(QStringLiteral("EStartnr") + n, ZahlDreistellig(s.Startnr));
    // The two buttons are opposites, so exactly one of them shows.
    a.SichtbarSetzen(QStringLiteral("BNichtStartbereit") + n, !s.Startbereit);
    a.SichtbarSetzen(QStringLiteral("BStartbereit") + n, s.Startbereit);
    a.SichtbarSetzen(QStringLiteral("BStartgebuehr") + n, transparent);
    // The start number can be edited only on a row within StarterAnzahl that has a name: with
    // first position 5, row 3 is position 7 and needs at least 7 starters.
    a.Aktivieren(QStringLiteral("EStartnr") + n, w.StarterAnzahl >= w.StarterErsterSichtbar + r - 1 && !s.Name.isEmpty());
    const qint32 farbe = zeilenfarbe(s);
    const std::pair<QString, QString> felder[] = {{QStringLiteral("EStarterName"), s.Name},
                                                  {QStringLiteral("EStarterVorname"), s.Vorname},
                                                  {QStringLiteral("EStarterPassnr"), s.Passnr},
                                                  {QStringLiteral("EStartfolge"), StartfolgeVon(s)}};
    for (const auto &[feld, text] : felder) {
        a.TextSetzen(feld + n, text);
        a.FarbeSetzen(feld + n, farbe);
    }
    // Refilling the list drops the selection, so callers write the group text after this function.
    // With no groups in the slot the old items stay.
    if (!w.ListeGruppe.isEmpty())
        a.EintraegeSetzen(gruppe + n, w.ListeGruppe);
    a.FarbeSetzen(gruppe + n, farbe);
    // The start order can be changed only for a ready starter who has not yet been entered.
    a.Aktivieren(QStringLiteral("EStartfolge") + n, s.Startbereit && !s.Eingewechselt);
}
} // namespace

void StarterzeileAnzeigen(int r)
{
    TKopfAnsicht *a = KopfAnsichten().wettkampf;
    TWettkDef *w = AktWettk();
    TSpielerDef *s = zeileVorbereiten(a, w, r);
    if (!s)
        return;
    const QString n = QString::number(r);
    zeileFuellen(*a, *w, r, *s, QStringLiteral("CGruppe"), s->Startgebuehr);
    // The group of the team goes before the starter's own, which is used only when no team is
    // found.
    const TMannschaftDef *m = w->MannschaftVon(*s);
    a->TextSetzen(QStringLiteral("CGruppe") + n, m ? m->Gruppe : s->Gruppe);
    a->TextSetzen(QStringLiteral("EMannschaft") + n, s->MannschaftName);
    a->FarbeSetzen(QStringLiteral("EMannschaft") + n, zeilenfarbe(*s));
    // The team name can be edited only where the scoring uses teams or pairs.
    a->Aktivieren(QStringLiteral("EMannschaft") + n,
                  w->Wertungsart == TWertungsart::Mannschaft || w->Wertungsart == TWertungsart::Paarkegeln);
}

namespace {
// `zeile` is the row function of the window that `a` belongs to; it looks up the view itself, so
// the two arguments have to match.
void listeAnzeigen(TKopfAnsicht *a, void (*zeile)(int))
{
    TWettkDef *w = AktWettk();
    if (!a || !w)
        return;
    // The last scroll position still fills all twelve rows: 30 starters give a maximum of 19,
    // which shows positions 19 to 30. Short lists are held at 0.
    a->BereichSetzen(QStringLiteral("ScrollBar"), std::max(0, w->StarterZaehler - 11), w->StarterErsterSichtbar);
    for (int r = 1; r <= 12; ++r)
        zeile(r);
    a->TextSetzen(QStringLiteral("LStarterlisteBez"), w->Bezeichnung);
}
} // namespace

void StarterlisteAnzeigen() { listeAnzeigen(KopfAnsichten().wettkampf, StarterzeileAnzeigen); }
void TrainingStarterlisteAnzeigen() { listeAnzeigen(KopfAnsichten().training, TrainingStarterzeileAnzeigen); }

// Here the group control has another name than in the competition window, and BStartgebuehr is
// shown on each filled row.
void TrainingStarterzeileAnzeigen(int r)
{
    TKopfAnsicht *a = KopfAnsichten().training;
    TWettkDef *w = AktWettk();
    TSpielerDef *s = zeileVorbereiten(a, w, r);
    if (!s)
        return;
    const QString n = QString::number(r);
    zeileFuellen(*a, *w, r, *s, QStringLiteral("CStarterGruppe"), true);
    a->TextSetzen(QStringLiteral("CStarterGruppe") + n, s->Gruppe);
    // TrainingsartText fills in empty programme names, so this display changes the starter; one
    // who is not ready gets an empty text and stays unchanged.
    a->TextSetzen(QStringLiteral("EStarterProgramm") + n, s->Startbereit ? TrainingsartText(*s) : QString());
    a->Aktivieren(QStringLiteral("EStarterProgramm") + n, s->Startbereit && !s->Eingewechselt);
}

// Same course as the other two headers, but the panel, status and main window calls are inside the
// try block: an exception in an earlier step skips them.
void TrainingKopfAnzeigen()
{
    TKopfAnsicht *a = KopfAnsichten().training;
    TWettkDef *w = AktWettk();
    if (!a || !w || w->Art != TWettkArt::Training)
        return;
    try {
        a->TextSetzen(QStringLiteral("EKurzname"), w->Kurzname);
        a->TextSetzen(QStringLiteral("ETraining"), w->Bezeichnung);
        a->TextSetzen(QStringLiteral("EDatum"), germanformat::formatDate(delphitime::toDate(w->Datum)));
        a->TextSetzen(QStringLiteral("EStartzeit"), germanformat::formatTime(delphitime::toTime(w->Startzeit)));
        if (!w->ListeGruppe.isEmpty())
            a->EintraegeSetzen(QStringLiteral("CGruppe"), w->ListeGruppe);
        // A group missing from the list gives -1 and clears the selection.
        a->IndexSetzen(QStringLiteral("CGruppe"), static_cast<int>(a->Eintraege(QStringLiteral("CGruppe")).indexOf(w->Gruppe)));
        for (int p = 1; p <= 4; ++p)
            a->FarbeSetzen(QStringLiteral("PanelSatz%1").arg(p), p == 1 ? 11893860 : 15721438);
        // The box shows the preset of the first of the training sets.
        a->IndexSetzen(QStringLiteral("CTrainingvorw"),
                       static_cast<int>(a->Eintraege(QStringLiteral("CTrainingvorw")).indexOf(w->Trainingsvorwahlen[1].Name)));
        a->TextSetzen(QStringLiteral("ETrainingsleiter"), w->Spielleiter.VornameName);
        const bool frei = !w->SpielLaeuft && !w->Endstart2;
        for (const char *f : {"CWurf", "CBahnen", "EBahnen", "CProbe", "EProbe", "CStartart"})
            a->Aktivieren(QString::fromLatin1(f), frei);
        a->HakenSetzen(QStringLiteral("CBWurfzeit"), w->MitWurfzeit);
        a->HakenSetzen(QStringLiteral("CBUebertritt"), w->Uebertragung);
        a->HakenSetzen(QStringLiteral("CBDurchl"), w->Durchlauf);
        // Selects the stored text, or item 0 when the text is empty or, with `fremd`, not in the
        // list; item 0 is then stored in the slot. With an empty list the slot value stays and
        // nothing is selected.
        const auto ersteOder = [&](const QString &feld, QString &wert, bool fremd) {
            const QStringList e = a->Eintraege(feld);
            const int i = static_cast<int>(e.indexOf(wert));
            if ((wert.isEmpty() || (fremd && i < 0)) && !e.isEmpty()) {
                a->IndexSetzen(feld, 0);
                wert = e.first();
            } else {
                a->IndexSetzen(feld, i);
            }
        };
        // Each default has to be stored before the call that evaluates it. Unknown throw and
        // CProbe presets are kept, while an unknown lane text is replaced.
        ersteOder(QStringLiteral("CWurf"), w->Wurfvorwahl, false);
        WurfvorwahlLaden(*w, w->Wurfvorwahl);
        ersteOder(QStringLiteral("CProbe"), w->Probe, false);
        ProbevorwahlLesen(*w);
        ersteOder(QStringLiteral("CBahnen"), w->Bahnen, true);
        int von = 0, bis = 0;
        // Without a readable range the planned lanes keep their old values.
        if (BahnbereichLesen(w->Bahnen, von, bis)) {
            w->ErsteBahnPlan = static_cast<quint8>(von);
            w->LetzteBahnPlan = static_cast<quint8>(bis);
        }
        a->IndexSetzen(QStringLiteral("CStartart"), w->Startart);
        a->TextSetzen(QStringLiteral("LWettkBez"), w->Bezeichnung);
        a->TextSetzen(QStringLiteral("LStarterlisteBez"), w->Bezeichnung);
        EnginePorts().ansicht->PanelAktualisieren(AktWettkNr);
        WettkampfStatusSetzen(w);
        EnginePorts().ansicht->HauptfensterAktualisieren();
    } catch (const std::exception &) {
        // the window keeps what was already filled
    }
}

// Sums up the four programmes in one word: four times Standard or four times Normal gives that
// name, while three Standard and one Normal give Individual.
QString TrainingsartText(TSpielerDef &s)
{
    int standard = 0, normal = 0;
    for (int p = 1; p <= 4; ++p) {
        // A reference on purpose: an empty name is replaced by Standard in the starter himself,
        // not just for the count.
        QString &name = s.Training.Programme[p].Programm.Name;
        if (name.isEmpty())
            name = Standard;
        standard += name == Standard;
        normal += name == Normal;
    }
    return standard == 4 ? Standard : normal == 4 ? Normal : QStringLiteral("Individual");
}

// Copies preset `n` into `p` only when `p` is named Standard, `n` is 1 to 4 and the preset has
// throws; in other cases `p` stays as it was.
void TrainingssatzStandard(const TWettkDef &w, TTrainingVorwDef &p, int n)
{
    if (p.Name != Standard || n < 1 || n > 4)
        return;
    const TTrainingVorwDef &v = w.Trainingsvorwahlen[n];
    if (v.Wuerfe <= 0)
        return;
    p.Wuerfe = v.Wuerfe;
    p.Wurfzeit = v.Wurfzeit;
    // All 50 entries are copied, not just the first Wuerfe, so nothing of an earlier programme
    // remains. The arrays count from 1.
    for (int i = 1; i <= 50; ++i) {
        p.Wurfart[i] = v.Wurfart[i];
        p.Wurfzahl[i] = v.Wurfzahl[i];
        p.Kegelbild[i] = v.Kegelbild[i];
    }
}

void TrainingssatzNormal(const TWettkDef &w, TTrainingVorwDef &p)
{
    // The second part gets only the room the first one leaves: 40 and 20 throws become 40 and 10.
    // Negative counts become 0.
    const int teil1 = std::clamp(w.Wurf1, 0, 50);
    const int teil2 = std::clamp(w.Wurf2, 0, 50 - teil1);
    p.Wuerfe = teil1 + teil2;   // a programme holds at most 50 throws
    p.Wurfzeit = w.Wurfzeit;
    for (int i = 1; i <= 50; ++i) {
        const bool imTeil1 = i <= teil1;
        const bool imTeil2 = !imTeil1 && i <= teil1 + teil2;
        // Entries behind the last throw are cleared, as `p` may hold a longer programme from
        // before.
        if (!imTeil1 && !imTeil2) {
            p.Wurfart[i] = p.Wurfzahl[i] = p.Kegelbild[i] = 0;
            continue;
        }
        const bool abraeumen = (imTeil1 ? w.Wurfwahl1 : w.Wurfwahl2) > 2;
        // Each part starts afresh: with 15 throws in part one, throws 1 and 16 are first throws.
        // When the part's Wurfwahl is above 2 they get Wurfart 1 and the rest 2; otherwise all get
        // 0.
        const bool erster = i == 1 || i == teil1 + 1;
        p.Wurfart[i] = abraeumen ? (erster ? 1 : 2) : 0;
        p.Wurfzahl[i] = 0;
        p.Kegelbild[i] = 511;
    }
}

namespace {
QString namensfeld(bool gast, int zeile)
{
    return (gast ? QStringLiteral("EGastName") : QStringLiteral("EHeimName")) + QString::number(zeile);
}

// The name edit that follows row `zeile` of a side: rows hidden for a side of fewer players
// are skipped from row 4 or 5 to row 7; home row 10 goes on to guest row 1; guest row 10 stays.
QString naechstesFeld(const TKopfAnsicht &a, bool gast, int zeile)
{
    if (zeile == 10)
        return gast ? namensfeld(true, 10) : namensfeld(true, 1);
    // With four players row 5 is hidden, so row 4 leads to row 7; with five players row 5 does,
    // because row 6 is hidden.
    if ((zeile == 4 || zeile == 5) && !a.IstSichtbar(namensfeld(gast, zeile + 1)))
        return namensfeld(gast, 7);
    return namensfeld(gast, zeile + 1);
}
} // namespace

// Loads the card into the player row that has the focus and moves the focus on. False means that
// no suitable row had the focus or that the load failed.
bool SpielerkarteUebernehmen()
{
    TKopfAnsicht *a = KopfAnsichten().spiel;
    TWettkDef *w = AktWettk();
    if (!a || !w)
        return false;
    bool ergebnis = false;
    // The order is guest before home and from row 10 down, because the focus moves the other way.
    // The next field has then already been passed; counting upwards, the loop would meet it
    // focused and load the same card into that row too.
    for (const bool gast : {true, false})
        for (int zeile = 10; zeile >= 1; --zeile) {
            const int index = gast ? zeile + 10 : zeile;
            const TSpielerDef *s = w->ListenSpieler(index);
            // A player already entered is not overwritten, even when his name field has the focus.
            if (!s || s->Eingewechselt || !a->HatFokus(namensfeld(gast, zeile)))
                continue;
            ergebnis = SpielerKartendatenLaden(index);
            if (!ergebnis)
                continue;
            // The player is fetched again after the load, and his name has to be formed before the
            // row is shown.
            if (TSpielerDef *k = w->ListenSpieler(index))
                SpielernameBilden(*w, *k);
            SpieldatenSpielerAnzeigen(index);
            a->FokusSetzen(naechstesFeld(*a, gast, zeile));
            // The timer module may be missing; the row is then filled all the same.
            if (TimerModul) {
                TimerModul->Timer71.start();
                TimerModul->KarteWarten = false;
            }
        }
    return ergebnis;
}
