/*
 * Edits the ordered list of starters in a training. Spielerliste maps a position to a record, so
 * removing and inserting reorder the indices instead of moving whole records, and Startnr is then
 * brought back in line with the position. Cutting, copying and pasting share one clipboard,
 * SpielerAblage[1] with AblagePosition. Each undoable edit leaves one number in Rueckgaengigcode,
 * from which Rueckgaengig picks the opposite action. Starters who have begun or finished are
 * locked against these edits.
 */
#include "training/starterliste.h"

#include "engine/scoring/datensaetze.h"
#include "engine/scoring/startfolge.h"
#include "engine/windows/starterzeilen.h"
#include "foundation/state.h"

#include <algorithm>

namespace starterliste {

namespace {

bool gueltig(int p) { return p >= 1 && p <= MaxStarter; }

// A StarterZaehler of 0 or less means no limit of its own, so MaxStarter applies. A larger value
// is also cut to MaxStarter, which keeps positions inside the list.
int kapazitaet(const TWettkDef &w) { return std::clamp(w.StarterZaehler > 0 ? w.StarterZaehler : MaxStarter, 1, MaxStarter); }

// The training programmes need a call of their own; emptying or copying a starter without it would
// leave the old programmes in the record.
void leeren(TSpielerDef &s)
{
    SpielerLoeschen(s);
    TrainingsprogrammeZuruecksetzen(s);
}

void kopieren(TSpielerDef &ziel, const TSpielerDef &quelle)
{
    SpielerKopieren(ziel, quelle);
    TrainingsprogrammeKopieren(ziel, quelle);
}

void nummern(TWettkDef &w, int von, int bis)
{
    for (int p = std::max(von, 1); p <= std::min(bis, MaxStarter); ++p)
        if (TSpielerDef *s = Starter(w, p))
            s->Startnr = static_cast<quint16>(p);
}

// Empties the starter at p and moves p+1..ende up; the emptied record goes to `ende`.
void herausnehmen(TWettkDef &w, int p, int ende)
{
    // Saved before the shift overwrites it. With indices 4, 7, 9, p = 1 and ende = 3 the list
    // becomes 7, 9, 4, so no record is lost or listed twice.
    const int index = w.Spielerliste[p];
    if (TSpielerDef *s = Starter(w, p))
        leeren(*s);
    for (int i = p; i < ende; ++i)
        w.Spielerliste[i] = w.Spielerliste[i + 1];
    w.Spielerliste[ende] = index;
    nummern(w, p, ende);
}

void startbereitSetzen(TWettkDef &w, TSpielerDef &s)
{
    s.Startbereit = 1;
    for (int n = 1; n <= 4; ++n)
        TrainingssatzStandard(w, s.Training.Programme[n].Programm, n);
}

} // namespace

TSpielerDef *Starter(TWettkDef &w, int p) { return gueltig(p) ? w.ListenSpieler(p) : nullptr; }

// Finished starters count as started. A position outside the list gives false, so callers have to
// check the range themselves.
bool Gestartet(TWettkDef &w, int p)
{
    const TSpielerDef *s = Starter(w, p);
    return s && (s->Eingewechselt || s->Fertig);
}

// An invalid position clears the selection: number, slot and record index all become 0 together.
void Waehlen(TWettkDef &w, int slotNr, int p)
{
    AktSpielerNr = gueltig(p) ? p : 0;
    AktSpielerSlot = static_cast<quint8>(AktSpielerNr > 0 ? slotNr : 0);
    AktSpielerIndex = AktSpielerNr > 0 ? w.Spielerliste[p] : 0;
}

bool Kopieren(TWettkDef &w, int p)
{
    const TSpielerDef *s = Starter(w, p);
    if (!s)
        return false;
    kopieren(SpielerAblage[1], *s);
    AblagePosition = p;
    return true;
}

bool Ausschneiden(TWettkDef &w, int p)
{
    // Kopieren stands last because it overwrites the clipboard; a refused cut leaves the earlier
    // contents alone.
    if (p < 1 || p > w.StarterAnzahl || Gestartet(w, p) || !Kopieren(w, p))
        return false;
    herausnehmen(w, p, w.StarterAnzahl);
    Rueckgaengigcode = p + 1000;
    return true;
}

bool Loeschen(TWettkDef &w, int p)
{
    if (p < 1 || p > w.StarterAnzahl || Gestartet(w, p))
        return false;
    herausnehmen(w, p, w.StarterAnzahl);
    Rueckgaengigcode = p + 1000;
    return true;
}

bool Einfuegen(TWettkDef &w, int p)
{
    if (!gueltig(p) || w.StarterAnzahl >= kapazitaet(w) || p > kapazitaet(w) || Gestartet(w, p))
        return false;
    // Past the end the list just grows to p, and positions in between join it as they are.
    // Otherwise the record behind the last starter is rotated into the gap: 4, 7, 9 followed by 2,
    // with p = 2, becomes 4, 2, 7, 9.
    if (p > w.StarterAnzahl) {
        w.StarterAnzahl = p;
    } else {
        ++w.StarterAnzahl;
        const int ersatz = w.Spielerliste[w.StarterAnzahl];
        for (int i = w.StarterAnzahl; i > p; --i)
            w.Spielerliste[i] = w.Spielerliste[i - 1];
        w.Spielerliste[p] = ersatz;
        nummern(w, p, w.StarterAnzahl);
    }
    TSpielerDef &s = *Starter(w, p);
    // Emptied first, because with nothing on the clipboard the new starter stays blank.
    leeren(s);
    if (AblagePosition > 0)
        kopieren(s, SpielerAblage[1]);
    SpielernameBilden(w, s);
    s.Startnr = static_cast<quint16>(p);
    Rueckgaengigcode = p;
    return true;
}

bool DatenEinfuegen(TWettkDef &w, int p)
{
    TSpielerDef *s = Starter(w, p);
    if (!s || Gestartet(w, p))
        return false;
    leeren(*s);
    kopieren(*s, SpielerAblage[1]);
    SpielernameBilden(w, *s);
    s->Startnr = static_cast<quint16>(p);
    // Data without a name does not lengthen the list.
    w.StarterAnzahl = std::max(w.StarterAnzahl, s->Name.isEmpty() ? 0 : p);
    Rueckgaengigcode = p + 2000;
    return true;
}

bool DatenLoeschen(TWettkDef &w, int p)
{
    TSpielerDef *s = Starter(w, p);
    if (!s || Gestartet(w, p))
        return false;
    leeren(*s);
    s->Startnr = static_cast<quint16>(p);
    Rueckgaengigcode = p + 3000;
    return true;
}

// Splits the code into action and position: 1005 means that position 5 was removed, so Einfuegen
// runs there. This holds as long as positions stay below 1000. The actions called here set a new
// code themselves, so it is cleared last and an undo cannot itself be undone.
bool Rueckgaengig(TWettkDef &w)
{
    const int code = Rueckgaengigcode;
    const int p = code % 1000;
    bool ok = false;
    switch (code / 1000) {
    case 0: ok = code > 0 && Loeschen(w, p); break;
    case 1: ok = Einfuegen(w, p); break;
    case 2: ok = DatenLoeschen(w, p); break;
    case 3: ok = DatenEinfuegen(w, p); break;
    default: break;
    }
    Rueckgaengigcode = 0;
    return ok;
}

bool AblegenErlaubt(TWettkDef &w, int p)
{
    return gueltig(p) && !Gestartet(w, p) && p >= std::max(w.StarterVon, 1);
}

bool Verschieben(TWettkDef &w, int von, int nach)
{
    // Ausschneiden changes the list and therefore comes after the checks of the target.
    if (von == nach || !AblegenErlaubt(w, nach) || !Ausschneiden(w, von))
        return false;
    Einfuegen(w, nach);
    // One code cannot describe a cut and a paste together, so a move offers no undo.
    Rueckgaengigcode = 0;
    return true;
}

bool StartbereitUmschalten(TWettkDef &w, int p)
{
    TSpielerDef *s = Starter(w, p);
    if (!s || Gestartet(w, p))
        return false;
    // The default start sequence depends on how many ready starters come before, so a change here
    // would shift those behind. It is refused once a later ready starter has begun or finished.
    for (int i = p + 1; i <= w.StarterAnzahl; ++i) {
        const TSpielerDef *spaeter = Starter(w, i);
        if (spaeter && spaeter->Startbereit && (spaeter->Eingewechselt || spaeter->Fertig))
            return false;
    }
    if (s->Startbereit) {
        s->Startbereit = 0;
        s->Startfolge.fill(0);
    } else {
        startbereitSetzen(w, *s);
    }
    w.Geaendert = 1;
    return true;
}

void AbPositionStartbereit(TWettkDef &w, int ab)
{
    for (int p = std::max(ab, 1); p <= std::min(w.StarterAnzahl, MaxStarter); ++p) {
        TSpielerDef *s = Starter(w, p);
        if (s && !s->Name.isEmpty())
            startbereitSetzen(w, *s);
    }
    w.Geaendert = 1;
}

void Bereinigen(TWettkDef &w)
{
    const int ende = std::min(w.StarterAnzahl, MaxStarter);
    int anzahl = ende;
    // After a removal the next starter has moved up to p, so p stays and the count shrinks
    // instead. The emptied records collect at `ende`, behind those kept.
    for (int p = 1; p <= anzahl;) {
        const TSpielerDef *s = Starter(w, p);
        if (!s || s->Startbereit || (s->Eingewechselt && !s->Fertig)) {
            ++p;
            continue;
        }
        herausnehmen(w, p, ende);
        --anzahl;
    }
    // Drops nameless starters at the end of the list. If none of the remaining ones has a name,
    // the count stays as it is.
    int letzte = 0;
    for (int p = anzahl; p >= 1 && letzte == 0; --p)
        if (!Starter(w, p)->Name.isEmpty())
            letzte = p;
    w.StarterAnzahl = letzte > 0 ? letzte : anzahl;
    w.Geaendert = 1;
}

void NameSetzen(TWettkDef &w, int p, const QString &name)
{
    TSpielerDef *s = Starter(w, p);
    if (!s)
        return;
    s->Name = name.left(30);
    SpielernameBilden(w, *s);
    w.Geaendert = 1;
    if (!s->Name.isEmpty()) {
        // Naming a starter beyond the end extends the list. Clearing the last name shortens it to
        // the last one still named: with names at 1, 2 and 5, clearing 5 gives 2, and with no
        // names left it is 0.
        w.StarterAnzahl = std::max(w.StarterAnzahl, p);
    } else if (p == w.StarterAnzahl) {
        w.StarterAnzahl = 0;
        for (int i = p; i >= 1; --i)
            if (!Starter(w, i)->Name.isEmpty()) {
                w.StarterAnzahl = i;
                break;
            }
    }
}

void VornameSetzen(TWettkDef &w, int p, const QString &vorname)
{
    if (TSpielerDef *s = Starter(w, p)) {
        s->Vorname = vorname.left(30);
        SpielernameBilden(w, *s);
        w.Geaendert = 1;
    }
}

QString StandardStartfolge(TWettkDef &w, int p)
{
    const TSpielerDef *s = Starter(w, p);
    if (!s || !s->Startbereit)
        return {};
    // Counts ready starters up to and including p, so the sequence follows the rank and not the
    // position: if 1 and 3 are ready but 2 is not, starter 3 has n = 2.
    int n = 0;
    for (int i = 1; i <= p; ++i)
        if (const TSpielerDef *x = Starter(w, i); x && x->Startbereit)
            ++n;
    return StartfolgeBilden(n, w.Startart, w.ErsteBahnPlan, w.LetzteBahnPlan, w.SaetzeProWechsel);
}

void StartfolgenBerechnen(TWettkDef &w, int ab)
{
    if (w.Startart == StartartFrei || ab < 1)
        return;
    // Starters before `ab` keep their sequences but still count towards the rank of those that
    // follow.
    for (int p = ab; p <= std::min(w.StarterAnzahl, MaxStarter); ++p) {
        TSpielerDef *s = Starter(w, p);
        if (!s || !s->Startbereit)
            continue;
        StartfolgeSetzen(*s, StandardStartfolge(w, p));
    }
    w.Geaendert = 1;
}

} // namespace starterliste
