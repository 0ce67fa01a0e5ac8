/*
 * Turns a key press into commands by comparing its Windows key number and shift byte with
 * Funktionstastentabelle. A press is first converted by TastendruckAus, then
 * PassendeFunktionstasten collects the matching entries, and one of two executors runs them:
 * ProgrammTasteAusfuehren without a question, FunktionstasteAusfuehren with one and with a limit
 * on the open slots. Two slots are told apart throughout: AktWettk(), the current one, and
 * LaufWettk(), the one the lane keys act on, which TastenWettkWechseln moves by writing
 * LaufWettkNr. The game-time commands end in one helper that informs the lanes, and NaechstesFeld
 * independently moves the focus within a page.
 */
#include "app/main/funktionstasten.h"

#include "foundation/bahnzustand.h"
#include "foundation/state.h"
#include "foundation/ui/fensterdispatch.h"
#include "data/settings/ableitungen.h"
#include "data/settings/einstellungen.h"
#include "engine/slots/wettkampf.h"
#include "foundation/ui/befehlsnamen.h"
#include "app/main/hauptfenster.h"
#include "app/main/hauptfensterbefehle.h"
#include "lanes/bus/bahnbus.h"
#include "lanes/panels/bahnen.h"

#include <QAbstractButton>
#include <QToolButton>
#include <QWidget>

int WindowsTastennummer(int qtTaste)
{
    // Qt numbers F1 to F24 consecutively, so the distance to F1 is enough: F5 gives 112 + 4 = 116.
    if (qtTaste >= Qt::Key_F1 && qtTaste <= Qt::Key_F24)
        return 112 + (qtTaste - Qt::Key_F1);
    if ((qtTaste >= Qt::Key_A && qtTaste <= Qt::Key_Z) || (qtTaste >= Qt::Key_0 && qtTaste <= Qt::Key_9))
        return qtTaste;   // the same code points
    switch (qtTaste) {
    case Qt::Key_Backspace: return 8;
    // Shift+Tab arrives from Qt as a key of its own, Backtab. It gets the number of Tab, and the
    // shift bit keeps the two apart.
    case Qt::Key_Tab: case Qt::Key_Backtab: return 9;
    case Qt::Key_Clear: return 12;
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Print: return 44;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Help: return 47;
    // These four are the numbers of the number pad operators. Qt uses the same key codes for the
    // main keyboard, so an entry matches both.
    case Qt::Key_Asterisk: return 106;
    case Qt::Key_Plus: return 107;
    case Qt::Key_Minus: return 109;
    case Qt::Key_Slash: return 111;
    case Qt::Key_NumLock: return 144;
    case Qt::Key_ScrollLock: return 145;
    case Qt::Key_MediaNext: return 176;
    case Qt::Key_MediaPrevious: return 177;
    case Qt::Key_MediaStop: return 178;
    case Qt::Key_MediaPlay: case Qt::Key_MediaTogglePlayPause: case Qt::Key_MediaPause: return 179;
    default: return 0;
    }
}

// Ctrl+Shift+F5 becomes Taste 116 and Shift 1 + 4 = 5. Other modifiers, such as the keypad flag,
// are dropped and cannot prevent a match.
TTastendruck TastendruckAus(int qtTaste, Qt::KeyboardModifiers modifier)
{
    TTastendruck t;
    t.Taste = WindowsTastennummer(qtTaste);
    if (modifier & Qt::ShiftModifier)
        t.Shift |= 1;
    if (modifier & Qt::AltModifier)
        t.Shift |= 2;
    if (modifier & Qt::ControlModifier)
        t.Shift |= 4;
    return t;
}

std::vector<int> PassendeFunktionstasten(const TTastendruck &t)
{
    std::vector<int> treffer;
    if (t.Taste == 0)
        return treffer;
    for (int n = 1; n <= 13; ++n) {
        const TFunktionstaste &f = Funktionstastentabelle[n];
        // The shift byte has to be equal, not just contained: an entry for F5 does not react to
        // Ctrl+F5. Several entries may share one key, hence a list as result.
        if (f.Taste != 0 && f.Taste == t.Taste && f.Shift == t.Shift)
            treffer.push_back(n);
    }
    return treffer;
}

bool Tasten8und9Gleich()
{
    // When both entries share one key, that key toggles the game time through entry 8 and entry 9
    // stays silent; otherwise one stops and the other starts.
    return Funktionstastentabelle[8].Taste == Funktionstastentabelle[9].Taste &&
           Funktionstastentabelle[8].Shift == Funktionstastentabelle[9].Shift;
}

int OffeneSlots()
{
    return AnzahlSpiele + AnzahlWettkaempfe + AnzahlTrainings;
}

namespace {

bool wettkStartAktiv()
{
    if (!Main)
        return false;
    // The button's enabled state is asked instead of repeating the start conditions, so the key
    // can do no more than the button allows.
    const auto k = Main->Knoepfe.find(QString::fromLatin1(Befehl::BtnWettkStart));
    return k != Main->Knoepfe.end() && k->second->isEnabled();
}

void bahnwechsel(bool ein, bool fragen)
{
    TWettkDef *w = AktWettk();
    if (!w)
        return;
    w->AutomBahnw = ein ? 1 : 0;
    // Switching on also runs the start command while the start button allows it; switching off
    // only changes the slot's flag.
    if (ein && wettkStartAktiv())
        WettkampfStartStop(fragen);
}

} // namespace

void ProgrammTasteAusfuehren(const TTastendruck &t)
{
    static const char *const eintraege[] = {Befehl::MSpielNeu,       Befehl::MWettkNeu,     Befehl::MAnzeigeWettk,
                                            Befehl::MBahnenAnzeigen, Befehl::MListeFiltern, Befehl::MListeSuchen};
    // The matches are collected before the first command runs, so a command that changes the key
    // table does not disturb this loop.
    for (int n : PassendeFunktionstasten(t)) {
        switch (n) {
        case 1: case 2: case 3: case 4: case 5: case 6:
            EintragAusfuehren(QString::fromLatin1(eintraege[n - 1]));
            break;
        case 7:
            if (AktWettk())
                WettkampfStartStop(false);
            break;
        case 8:
            // Mode 0 toggles when one key serves both entries, otherwise entry 8 stops (2) and
            // entry 9 starts (1).
            SpielzeitStartStop(Tasten8und9Gleich() ? 0 : 2);
            break;
        case 9:
            if (!Tasten8und9Gleich())
                SpielzeitStartStop(1);
            break;
        case 10: case 11:
            if (OffeneSlots() <= 2 && AktWettk() && LaufWettk())
                TastenWettkWechseln(n == 10);
            break;
        case 12:
            bahnwechsel(false, false);
            break;
        case 13:
            bahnwechsel(true, false);
            break;
        }
    }
}

void FunktionstasteAusfuehren(const TTastendruck &t)
{
    for (int n : PassendeFunktionstasten(t)) {
        switch (n) {
        case 7:
            if (AktWettk())
                WettkampfStartStop(true);
            break;
        case 8:
            // Once handled, entry 8 or 9 ends the whole call, so a later entry on the same key
            // does not run as well. With more than two open slots the loop goes on instead.
            if (OffeneSlots() <= 2) {
                SpielzeitStartStop(Tasten8und9Gleich() ? 0 : 2);
                return;
            }
            break;
        case 9:
            if (OffeneSlots() <= 2) {
                if (!Tasten8und9Gleich())
                    SpielzeitStartStop(1);
                return;
            }
            break;
        case 10: case 11:
            if (OffeneSlots() <= 2 && AktWettk() && LaufWettk())
                TastenWettkWechseln(n == 10);
            break;
        case 12:
            bahnwechsel(false, true);
            break;
        case 13:
            bahnwechsel(true, true);
            break;
        // Entries 1 to 6 have no function on this path.
        default:
            break;
        }
    }
}

void TastenWettkWechseln(bool tiefer)
{
    const TWettkDef *laufend = LaufWettk();
    if (!laufend)
        return;
    const int bezug = laufend->ErsteBahn;
    for (int n = 1; n <= AnzahlSlots; ++n) {
        const TWettkDef &w = WettkDaten(n);
        if (!WettkBelegt[n] || !w.SpielLaeuft)
            continue;
        // The first hit by slot number wins, not the nearest lane: from lane 5 downwards, with
        // slot 1 at lane 1 and slot 2 at lane 3, slot 1 is taken. Without a hit the lane-key slot
        // stays as it is.
        if ((tiefer && w.ErsteBahn < bezug) || (!tiefer && w.ErsteBahn > bezug)) {
            LaufWettkNr = static_cast<quint8>(n);
            return;
        }
    }
}

namespace {

void spielzeit(TWettkDef &w, bool starten)
{
    // The lower bound matters for a slot without lanes: an ErsteBahn of 0 ends the loop at once,
    // and BahnenMax protects the array at the other end.
    for (int bahn = w.ErsteBahn; bahn >= 1 && bahn <= w.LetzteBahn && bahn <= BahnenMax; ++bahn) {
        if (Bahnen[bahn].Zustand < 2)
            continue;
        int b2 = 0;
        if (Steuerung == 1 || Steuerung == 2)
            b2 = starten ? 87 : 88;
        else if (Steuerung == 0)
            b2 = starten ? 86 : 84;
        // For other values of Steuerung b2 stays 0 and no message goes out, but the lane's stop
        // flag is still set below.
        if (b2 != 0)
            BahnNachrichtSenden2(bahn, 34, static_cast<std::uint8_t>(b2));
        Bahnen[bahn].ZeitGestoppt = !starten;
    }
    w.SpielzeitGestoppt = starten ? 0 : 1;
    auto *bahnen = dynamic_cast<TBahnen *>(KindFenster(faBahnen));
    if (AktivesFenster == faBahnen && bahnen)
        for (int bahn = w.ErsteBahn; bahn >= 1 && bahn <= w.LetzteBahn && bahn <= BahnenMax; ++bahn)
            if (Bahnen[bahn].Zustand >= 2)
                bahnen->BahnAktualisieren(bahn);
}

} // namespace

void SpielzeitStartStop(int modus)
{
    TWettkDef *w = LaufWettk();
    if (!w || w->Status != TWettkStatus::Gestartet)
        return;
    // Only mode 0 looks at the stored state: a stopped time starts, a running one stops. Mode 2
    // falls through to stopping.
    const bool starten = modus == 1 || (modus == 0 && w->SpielzeitGestoppt);
    spielzeit(*w, starten);
}

void SpielzeitAktuellerSlot(bool starten)
{
    TWettkDef *w = AktWettk();
    if (!w || w->Status != TWettkStatus::Gestartet)
        return;
    spielzeit(*w, starten);
}

void NaechstesFeld(QWidget *seite, bool vorwaerts)
{
    if (!ReturnTaste || !seite)
        return;
    QList<QWidget *> liste;
    // The focus chain is a ring through the whole window, so the walk ends when it comes back to
    // the page; only the page's own descendants are kept, in tab order.
    for (QWidget *w = seite->nextInFocusChain(); w && w != seite; w = w->nextInFocusChain())
        if (seite->isAncestorOf(w))
            liste << w;
    if (liste.isEmpty())
        return;
    // When the focus is outside the page, the search starts at the last entry, so going forwards
    // wraps to the first one.
    int start = liste.size() - 1;
    QWidget *fokus = seite->window()->focusWidget();
    for (int i = 0; i < liste.size(); ++i)
        if (liste[i] == fokus) {
            start = i;
            break;
        }
    auto taugt = [](QWidget *w) {
        // QAbstractButton also covers check boxes and radio buttons, so these are passed over too.
        return w->isEnabled() && w->isVisible() && w->focusPolicy() & Qt::TabFocus &&
               !qobject_cast<QAbstractButton *>(w);
    };
    const int n = static_cast<int>(liste.size());
    int i = start;
    do {
        // Adding n before the modulo keeps the index from going negative: backwards from 0 with
        // five entries gives 4. The starting entry is tried last, which ends the loop when nothing
        // else qualifies.
        i = vorwaerts ? (i + 1) % n : (i - 1 + n) % n;
        if (taugt(liste[i])) {
            liste[i]->setFocus(Qt::TabFocusReason);
            return;
        }
    } while (i != start);
}
