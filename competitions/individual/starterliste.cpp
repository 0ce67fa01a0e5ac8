/*
 * Edits the start list of a competition: insert, cut, paste, clear, move, undo, and the readiness
 * and lane sequences of the starters. Rows are moved by reordering Spielerliste, which maps a list
 * row to a record index, while the records stay where they are. Team places hold record indexes,
 * so they survive a move. One undo step is shared by all edits: SpielerAblage[2] holds the old
 * record and Rueckgaengigcode the kind and row, as n for inserted, 1000 + n removed, 2000 + n
 * overwritten and 3000 + n cleared. SpielerAblage[1] with AblagePosition is the copy buffer.
 * Changed rows are reported through the callback.
 */
#include "competitions/individual/starterliste.h"

#include "competitions/individual/wettkmannschaften.h"
#include "competitions/individual/wettkspeicher.h"
#include "engine/scoring/datensaetze.h"
#include "engine/scoring/startfolge.h"
#include "engine/slots/mannschaften.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/ui/uebersetzung.h"

namespace {

int anzahl(const TWettkDef &w) { return std::clamp(w.StarterAnzahl, 0, MaxStarter); }

// An entry outside the valid range falls back to the row number itself, so an unset list behaves
// like 1, 2, 3 and so on.
int index(const TWettkDef &w, int k)
{
    const int i = w.Spielerliste[k];
    return i >= 1 && i <= MaxStarter ? i : k;
}

// Number and start number follow the row and not the person, so this must run after each change of
// a row's record.
void nummerieren(TWettkDef &w, int k)
{
    TSpielerDef &s = StarterInZeile(w, k);
    s.Nummer = k;
    s.Startnr = static_cast<quint16>(k);
}

void zeige(const TZeileAnzeigen &a, int k)
{
    if (a)
        a(k);
}

// Takes the starter out of the member places of his team (all ten are searched).
void ausMannschaft(TWettkDef &w, int k)
{
    // The member places hold record indexes, so the row has to be translated first. The starter's
    // own Mannschaft must still be intact here, which is why callers run this before clearing or
    // overwriting the record.
    const int i = index(w, k);
    const TSpielerDef &s = w.Spieler[i];
    if (s.Mannschaft < 1 || s.Mannschaft > MaxMannschaften)
        return;
    TMannschaftDef &m = w.Mannschaften[s.Mannschaft];
    for (int p = 1; p <= 10; ++p)
        if (m.Mitglieder[p] == i)
            m.Mitglieder[p] = 0;
}

void leeren(TWettkDef &w, int k)
{
    TSpielerDef &s = StarterInZeile(w, k);
    SpielerLoeschen(s);
    // Numbered after clearing, so that the empty row still carries its row number.
    nummerieren(w, k);
}

// Rows k+1..bis move up one place; the record of row k becomes row bis.
void aufruecken(TWettkDef &w, int k, int bis, const TZeileAnzeigen &a)
{
    // With the list 1, 2, 3, 4, k = 2 and bis = 4 the result is 1, 3, 4, 2. Keeping the index of
    // row k means no record is lost or listed twice.
    const int weg = w.Spielerliste[k];
    for (int p = k; p < bis; ++p) {
        w.Spielerliste[p] = w.Spielerliste[p + 1];
        nummerieren(w, p);
        zeige(a, p);
    }
    w.Spielerliste[bis] = weg;
    nummerieren(w, bis);
    zeige(a, bis);
}

// Makes row n free for a new starter: behind the rows in use it becomes the last row, else the
// rows from n on move down one place and the last record comes to row n.
bool platzMachen(TWettkDef &w, int n, const TZeileAnzeigen &a)
{
    const int max = Listenlaenge(w);
    // Refused when the list is full or the starter in row n has already begun.
    if (n < 1 || n > max || anzahl(w) >= max || StarterGestartet(StarterInZeile(w, n)))
        return false;
    if (n > anzahl(w)) {
        // Rows between the old end and n become part of the list as empty rows: with 3 in use and
        // n = 6, rows 4 and 5 are included.
        w.StarterAnzahl = n;
        return true;
    }
    const int alt = anzahl(w);
    w.StarterAnzahl = alt + 1;
    // The record just behind the used rows is brought forward: 1, 2, 3, 4 with three in use and n
    // = 2 becomes 1, 4, 2, 3. Row n is neither numbered nor reported here; einfuegenAus() does
    // both.
    const int frei = w.Spielerliste[alt + 1];
    for (int p = alt + 1; p > n; --p) {
        w.Spielerliste[p] = w.Spielerliste[p - 1];
        nummerieren(w, p);
        zeige(a, p);
    }
    w.Spielerliste[n] = frei;
    return true;
}

// Without a source the new row stays blank.
bool einfuegenAus(TWettkDef &w, int n, const TSpielerDef *quelle, const TZeileAnzeigen &a)
{
    if (!platzMachen(w, n, a))
        return false;
    TSpielerDef &s = StarterInZeile(w, n);
    if (!quelle) {
        SpielerKopieren(SpielerAblage[2], s);
        SpielerLoeschen(s);
    } else {
        SpielerLoeschen(s);
        SpielerKopieren(s, *quelle);
    }
    // The team number is not taken over from the source. Membership is built again from the team
    // name by StarterMannschaftPruefen().
    s.Mannschaft = 0;
    nummerieren(w, n);
    SpielernameBilden(w, s);
    zeige(a, n);
    Rueckgaengigcode = n;
    if (quelle)
        StarterMannschaftPruefen(w, n);
    return true;
}

bool entfernen(TWettkDef &w, int n, bool ablage, const TZeileAnzeigen &a)
{
    if (n < 1 || n > anzahl(w) || StarterGestartet(StarterInZeile(w, n)))
        return false;
    // Must come before the record is cleared, because it reads the team number from it.
    ausMannschaft(w, n);
    TSpielerDef &s = StarterInZeile(w, n);
    if (ablage) {
        SpielerKopieren(SpielerAblage[1], s);
        AblagePosition = n;
    }
    // The undo copy has to be taken before leeren() wipes the record.
    SpielerKopieren(SpielerAblage[2], s);
    leeren(w, n);
    aufruecken(w, n, anzahl(w), a);
    Rueckgaengigcode = 1000 + n;
    return true;
}

bool datenErsetzen(TWettkDef &w, int n, const TSpielerDef &quelle, const TZeileAnzeigen &a)
{
    if (n < 1 || n > Listenlaenge(w) || StarterGestartet(StarterInZeile(w, n)))
        return false;
    TSpielerDef &s = StarterInZeile(w, n);
    ausMannschaft(w, n);
    // The old content is held locally and stored for undo at the end, so the source may itself be
    // the undo copy. The undo code is left to the callers.
    const TSpielerDef vorher = s;
    SpielerLoeschen(s);
    SpielerKopieren(s, quelle);
    s.Mannschaft = 0;
    nummerieren(w, n);
    SpielernameBilden(w, s);
    SpielerKopieren(SpielerAblage[2], vorher);
    zeige(a, n);
    return true;
}

} // namespace

// Row numbers outside the range are clamped, so 0 gives row 1. The reference belongs to the
// record: after rows have moved it still means the same starter, not the same row.
TSpielerDef &StarterInZeile(TWettkDef &w, int k) { return w.Spieler[index(w, std::clamp(k, 1, MaxStarter))]; }

// A list has at least 12 rows, even when StarterZaehler is smaller.
int Listenlaenge(const TWettkDef &w) { return std::clamp(w.StarterZaehler, 12, MaxStarter); }

// Stays true after the starter has finished, while StarterSpielt() ends with Fertig.
bool StarterGestartet(const TSpielerDef &s) { return s.Eingewechselt != 0; }

bool StarterSpielt(const TSpielerDef &s) { return s.Eingewechselt && !s.Fertig; }

void StarterNameSetzen(TWettkDef &w, int k, const QString &name, const QString &kopfGruppe, const TZeileAnzeigen &a)
{
    if (k < 1 || k > Listenlaenge(w))
        return;
    TSpielerDef &s = StarterInZeile(w, k);
    s.Name = name;
    SpielernameBilden(w, s);
    if (!name.isEmpty()) {
        if (anzahl(w) < k)
            w.StarterAnzahl = k;
        // The group from the head is a default and does not replace one the starter already has.
        if (s.Gruppe.isEmpty())
            s.Gruppe = kopfGruppe;
    } else if (k == anzahl(w)) {
        // Clearing the last name also drops empty rows before it: with rows 4 and 5 empty,
        // clearing row 6 leaves 3 starters. Clearing a name further up keeps the count.
        int neu = k - 1;
        while (neu > 0 && StarterInZeile(w, neu).Name.isEmpty()) {
            zeige(a, neu);
            --neu;
        }
        w.StarterAnzahl = neu;
    }
    if (!name.isEmpty() && w.Wertungsart == TWertungsart::Paarkegeln) {
        PaarBilden(w, k);
        // Pairs are an odd row and the one after it, so row 3 redraws 4 and row 4 redraws 3.
        zeige(a, k % 2 ? k + 1 : k - 1);
    }
    zeige(a, k);
}

bool StarterAusschneiden(TWettkDef &w, int n, const TZeileAnzeigen &a) { return entfernen(w, n, true, a); }

// Allowed for a starter who has begun, as the list is not changed; the undo step stays as it was.
bool StarterKopieren(TWettkDef &w, int n)
{
    if (n < 1 || n > Listenlaenge(w))
        return false;
    SpielerKopieren(SpielerAblage[1], StarterInZeile(w, n));
    AblagePosition = n;
    return true;
}

bool StarterEinfuegen(TWettkDef &w, int n, const TZeileAnzeigen &a)
{
    const TSpielerDef ablage = SpielerAblage[1];
    // With nothing copied so far, a blank row is inserted.
    return einfuegenAus(w, n, AblagePosition > 0 ? &ablage : nullptr, a);
}

bool StarterEntfernen(TWettkDef &w, int n, const TZeileAnzeigen &a) { return entfernen(w, n, false, a); }

bool StarterdatenEinfuegen(TWettkDef &w, int n, const TZeileAnzeigen &a)
{
    const TSpielerDef ablage = SpielerAblage[1];
    if (!datenErsetzen(w, n, ablage, a))
        return false;
    Rueckgaengigcode = 2000 + n;
    StarterMannschaftPruefen(w, n);
    return true;
}

bool StarterdatenLoeschen(TWettkDef &w, int n, const TZeileAnzeigen &a)
{
    // Empties the row but keeps it in place; the rows behind do not move up.
    if (n < 1 || n > Listenlaenge(w) || StarterGestartet(StarterInZeile(w, n)))
        return false;
    ausMannschaft(w, n);
    SpielerKopieren(SpielerAblage[2], StarterInZeile(w, n));
    leeren(w, n);
    zeige(a, n);
    Rueckgaengigcode = 3000 + n;
    return true;
}

bool StarterRueckgaengig(TWettkDef &w, const TZeileAnzeigen &a)
{
    const int code = Rueckgaengigcode;
    // The code splits into kind and row: 1004 puts the removed starter back into row 4, 2007
    // restores the data of row 7.
    const int n = code % 1000;
    const TSpielerDef kopie = SpielerAblage[2];
    bool ok = false;
    if (code >= 1 && code <= 999)
        ok = entfernen(w, n, false, a);
    else if (code > 1000 && code < 2000)
        ok = einfuegenAus(w, n, &kopie, a);
    else if (code > 2000 && code < 4000)
        ok = datenErsetzen(w, n, kopie, a);
    // The helpers set a code of their own while undoing. Resetting it last means an undo cannot be
    // undone.
    Rueckgaengigcode = 0;
    return ok;
}

bool StarterVerschieben(TWettkDef &w, int von, int nach, const TZeileAnzeigen &a)
{
    // The target is checked before anything is removed, so a refused target leaves the list
    // unchanged. Rows before StarterVon are barred.
    if (von == nach || nach < 1 || nach > Listenlaenge(w) || nach < w.StarterVon || StarterGestartet(StarterInZeile(w, nach)))
        return false;
    if (!entfernen(w, von, true, a))
        return false;
    // The move is a cut and a paste, so it replaces the content of the copy buffer. The code is
    // then reset, since one undo step could not reverse both halves.
    const bool ok = StarterEinfuegen(w, nach, a);
    Rueckgaengigcode = 0;
    return ok;
}

void StarterMannschaftPruefen(TWettkDef &w, int k)
{
    TSpielerDef &s = StarterInZeile(w, k);
    if (w.Wertungsart != TWertungsart::Mannschaft || s.MannschaftName.isEmpty())
        return;
    const int i = index(w, k);
    // The name decides. If the team is known but does not take the starter, his team name is
    // cleared, so he shows no team he is not in.
    if (MannschaftSuchen(w, s.MannschaftName) > 0) {
        if (!SpielerMannschaftZuordnen(w, i, s.MannschaftName))
            s.MannschaftName.clear();
        return;
    }
    // An unknown team is created just with consent and while there is room; otherwise the name is
    // dropped.
    if (FrageJaNein(TextUebersetzen(QStringLiteral("Hinweis"), QStringLiteral("In die Mannschaftsliste aufnehmen ?"))) != mrJa
        || w.MannschaftAnzahl >= MaxMannschaften) {
        s.MannschaftName.clear();
        return;
    }
    int nr = 0;
    MannschaftAnhaengen(w, s.MannschaftName, s.Nation, s.Gruppe, 0, &nr);
    MannschaftVonStarterAnlegen(WettkMannschaft(w, nr), s);
    if (!SpielerMannschaftZuordnen(w, i, s.MannschaftName))
        s.MannschaftName.clear();
}

bool StartbereitUmschalten(TWettkDef &w, int k)
{
    if (k < 1 || k > Listenlaenge(w))
        return false;
    TSpielerDef &s = StarterInZeile(w, k);
    if (s.Eingewechselt || s.Fertig)
        return false;
    // StartbereitBis() counts the ready rows up to a starter, so a change here would shift the
    // sequence of everyone behind. It is refused once a later ready starter has begun or finished.
    for (int p = k + 1; p <= anzahl(w); ++p) {
        const TSpielerDef &spaeter = StarterInZeile(w, p);
        if ((spaeter.Eingewechselt || spaeter.Fertig) && spaeter.Startbereit)
            return false;
    }
    s.Startbereit = s.Startbereit ? 0 : 1;
    // A starter who is not ready must not keep lanes from an earlier sequence.
    if (!s.Startbereit)
        s.Startfolge.fill(0);
    const TMannschaftDef *m = w.MannschaftVon(s);
    if (m && !m->Name.isEmpty())
        SpielerMannschaftZuordnen(w, index(w, k), m->Name);
    return true;
}

void AlleStartbereit(TWettkDef &w, int ab)
{
    for (int k = std::max(ab, 1); k <= anzahl(w); ++k) {
        TSpielerDef &s = StarterInZeile(w, k);
        if (s.Name.isEmpty())
            continue;
        s.Startbereit = 1;
        if (w.Wertungsart == TWertungsart::Mannschaft && !s.MannschaftName.isEmpty())
            SpielerMannschaftZuordnen(w, index(w, k), s.MannschaftName);
    }
}

int StartbereitBis(TWettkDef &w, int k)
{
    int n = 0;
    // Counts ready rows up to and including k: with rows 1, 2 and 4 ready, row 4 gives 3.
    for (int p = 1; p <= std::min(k, MaxStarter); ++p)
        if (StarterInZeile(w, p).Startbereit)
            ++n;
    return n;
}

QString StartfolgeVorschlag(TWettkDef &w, int k)
{
    // The sequence depends on the rank among the ready starters and not on the row, so rows that
    // are not ready leave no gap in the lanes.
    return StartfolgeBilden(StartbereitBis(w, k), w.Startart, w.ErsteBahnPlan, w.LetzteBahnPlan,
                            SaetzeProWechselAusSaetze(w.SaetzeProWechsel));
}

bool StartfolgenBerechnen(TWettkDef &w, int ab, const TZeileAnzeigen &a)
{
    // Nothing is computed for start type 0 or a row below 1. Starters who are not ready are
    // skipped below and keep what they have.
    if (w.Startart == 0 || ab < 1)
        return false;
    for (int k = ab; k <= anzahl(w); ++k) {
        TSpielerDef &s = StarterInZeile(w, k);
        if (!s.Startbereit)
            continue;
        StartfolgeSetzen(s, StartfolgeVorschlag(w, k));
        zeige(a, k);
    }
    return true;
}

void StartlisteBereinigen(TWettkDef &w, const TZeileAnzeigen &a)
{
    int k = 1;
    while (k <= anzahl(w)) {
        const TSpielerDef &s = StarterInZeile(w, k);
        // A row stays when its starter is ready or is playing at the moment.
        if (s.Startbereit || StarterSpielt(s)) {
            ++k;
            continue;
        }
        ausMannschaft(w, k);
        leeren(w, k);
        aufruecken(w, k, anzahl(w), a);
        // The emptied record has just moved to the last row, so lowering the count cuts it off. k
        // is not advanced, because the next starter now stands in this row and has to be checked
        // too.
        w.StarterAnzahl = anzahl(w) - 1;
    }
    int letzte = anzahl(w);
    while (letzte > 0 && StarterInZeile(w, letzte).Name.isEmpty())
        --letzte;
    // If no row has a name, the count is left as it is.
    if (letzte > 0)
        w.StarterAnzahl = letzte;
    // Nameless rows up to the list's end are cleared, so no leftover data waits there for the next
    // starter.
    for (int p = std::max(anzahl(w), 1); p <= Listenlaenge(w); ++p)
        if (StarterInZeile(w, p).Name.isEmpty())
            leeren(w, p);
}

void AdresseInZeile(TWettkDef &w, int n, const QSqlRecord &adresse)
{
    if (n < 1 || n > Listenlaenge(w) || adresse.isEmpty())
        return;
    TSpielerDef &s = StarterInZeile(w, n);
    AdresseNachStarter(adresse, s);
    SpielernameBilden(w, s);
    if (anzahl(w) < n)
        w.StarterAnzahl = n;
    // Checked after the count has been raised, so the row already belongs to the list. Outside
    // team competitions a team name from the address is discarded.
    if (w.Wertungsart == TWertungsart::Mannschaft)
        StarterMannschaftPruefen(w, n);
    else
        s.MannschaftName.clear();
}
