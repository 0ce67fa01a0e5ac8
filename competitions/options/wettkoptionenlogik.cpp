/*
 * Carries a competition slot into the texts and ticks of the options dialog and back again,
 * without any window. Loading fills empty texts from the program defaults, brings choices into
 * range and drops options whose parent option is off. Writing stores the common fields first and
 * then the rules of either an individual competition or a team game, since the two kinds use
 * different fields. The final start works on slot and values together: it checks each starter
 * against the qualification and resets the state of play.
 */
#include "competitions/options/wettkoptionenlogik.h"

#include "engine/run/punkte.h"
#include "engine/scoring/datensaetze.h"
#include "engine/scoring/rang.h"
#include "foundation/delphitime.h"
#include "foundation/helpers.h"

#include <algorithm>

namespace {

QString zahlText(int n) { return QString::number(n); }
// Zero and negative limits become an empty text, so a limit that is not set shows as a blank
// field.
QString zahlOderLeer(int n) { return n > 0 ? QString::number(n) : QString(); }
bool einzel(const TWettkDef &w) { return w.Art == TWettkArt::Einzelwettbewerb; }

// Visits the starters from 1 up to the slot's count, capped at MaxStarter, and skips numbers for
// which ListenSpieler gives nothing. StarterAnzahl must therefore be up to date before the call.
template <typename F>
void jederStarter(TWettkDef &w, F &&f)
{
    for (int n = 1; n <= std::min(w.StarterAnzahl, MaxStarter); ++n)
        if (TSpielerDef *s = w.ListenSpieler(n))
            f(*s);
}

} // namespace

// Spaces around the number are ignored: " 12 " gives 12. Empty text, letters or a number too large
// for int give `vorgabe`; a negative number passes unchanged.
int ZahlOderStandard(const QString &text, int vorgabe)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : vorgabe;
}

TWettkOptionenWerte WettkOptionenLaden(const TWettkDef &w, const TWettkOptionenVorgaben &v)
{
    TWettkOptionenWerte o;
    // A default shown here is stored in the slot with the next OK, because writing takes the text
    // as displayed.
    auto oder = [](const QString &t, const QString &vorgabe) { return t.isEmpty() ? vorgabe : t; };
    o.Verband = oder(w.Verband, v.Verband);
    o.Land = oder(w.Land, v.Land);
    o.Bezirk = oder(w.Bezirk, v.Bezirk);
    o.Club = oder(w.Club, v.Club);
    o.Spielbeginn = delphitime::toTime(w.Spielbeginn);
    o.Spielende = delphitime::toTime(w.Spielende);
    o.Spieltag = w.Spieltag;
    o.Namensformat = std::clamp(w.VornameName, 0, 2);
    o.Autotext = w.Autotext;
    o.Formulargruppe = w.Formulargruppe;
    o.Fax = w.FaxAn;
    o.EmailListe = w.EmailListe;
    o.EmailName = w.EmailVon;
    o.EmailAbsender = w.EmailAbsender;
    o.EmailAn = w.EmailAn;
    o.EmailBetreff = w.EmailBetreff;
    o.AutomBahnw = w.AutomBahnw;
    o.BahnwechselWarten = zahlText(w.TimeoutBahnw);
    o.Wurffehler = w.WurffehlerBahnw;
    // Classic ignores the stored kinds and uses the entries 0 and 3. Otherwise the value is held
    // within 0 to 5, so it remains a valid index of the selection.
    o.Wurfwahl1 = v.Classic ? 0 : std::clamp(w.Wurfwahl1, 0, 5);
    o.Wurfwahl2 = v.Classic ? 3 : std::clamp(w.Wurfwahl2, 0, 5);
    o.Wurf1 = zahlText(w.Wurf1);
    o.Wurf2 = zahlText(w.Wurf2);
    o.Wurfzeit = zahlText(w.Wurfzeit);
    o.Pause = zahlText(w.Wechselpause);
    o.Fertig = w.Endstart2;
    o.AnzahlSpieler = zahlText(w.StarterAnzahl);
    o.StartAbSpieler = zahlText(w.StarterVon);
    o.MannschaftSpieler = zahlText(w.MannschaftSpieler);
    o.MannschaftSortierung = std::clamp(w.MannschaftSort, 0, 1);
    // rules of a team game
    o.Streichspiel = w.SatzpunkteOption2;
    o.Punktespiel = w.Satzpunkte;
    o.SVEinSpiel = w.SVictory1Spiel;
    o.SVZweiSpiele = w.SVictory2Spiele;
    // Both options keep their throws in Zusatzwert1, so the number goes only to the field of an
    // option that is on.
    if (o.SVEinSpiel)
        o.SVEinSpielWuerfe = zahlText(w.Zusatzwert1);
    if (o.SVZweiSpiele)
        o.SVZweiSpieleWuerfe = zahlText(w.Zusatzwert1);
    // rules of an individual competition
    o.DirekterWettk = w.Wertungsart == TWertungsart::DirekterVergleich;
    // Derived as the opposite, so exactly one of the two competition forms is ticked, as the
    // dialog's click rules also demand.
    o.Ergebniswettk = !o.DirekterWettk;
    o.Mannschaftswertung = w.Wertungsart == TWertungsart::Mannschaft;
    o.Paarkegeln = w.Wertungsart == TWertungsart::Paarkegeln;
    o.Quali = w.Listenflag;
    // The choice of all players is not stored; it is the case with no limit. QualiSpieler 8 and
    // QualiErgebnis 0 tick only the best-players rule with "8", while 0 and 0 tick QualiAlle.
    if (o.Quali) {
        o.QualiBesteAn = w.QualiSpieler >= 1;
        o.QualiBeste = zahlOderLeer(w.QualiSpieler);
        o.QualiBesserAn = w.QualiErgebnis >= 1;
        o.QualiBesserAls = zahlOderLeer(w.QualiErgebnis);
        o.QualiAlle = !o.QualiBesteAn && !o.QualiBesserAn;
    }
    // A finished competition shows the box unticked, which lets EndstartDurchfuehren prepare a
    // final start again.
    o.Endstart = w.Endstart2 ? false : w.EndstartAktiv != 0;
    o.SVEndergebnis = w.Zusatzflag1;
    o.SVErgebnisgleichstand = w.SVictoryErgebnis;
    o.SVBahnwechsel = w.Zusatzflag2;
    o.SVSatz = w.Zusatzflag3;
    o.SVWuerfeEndergebnis = zahlText(w.Zusatzwert2);
    o.SVWuerfeSatz = zahlText(w.Zusatzwert3);
    // The order matters: without direct comparison the first block drops SVEndergebnis, and the
    // second then drops what depends on it. SVErgebnisgleichstand may stay set, as its readers
    // combine it with SVEndergebnis.
    if (!o.DirekterWettk) {
        o.SVEndergebnis = false;
        o.SVWuerfeEndergebnis.clear();
    }
    if (!o.SVEndergebnis) {
        o.SVSatz = o.SVBahnwechsel = false;
        o.SVWuerfeSatz.clear();
    }
    // display and lane printers
    o.Punkteanzeige = w.Punkteanzeige;
    o.Satzergebnis = w.Art == TWettkArt::Mannschaftsspiel && w.Satzergebnis;
    o.VorNachname = w.VornameVorNachname;
    o.Druckerstatus = v.Druckerstatus;
    o.DruckerEinschalten = v.DruckerEinschalten;
    o.DrOn = v.DruckerEinschalten && w.DrOn;
    // Each option needs its parent, and two-lane printing wins over central printing. With all
    // flags stored as on, DrZentral becomes false and therefore DrSparmodus too.
    if (v.Wurfblattdrucker) {
        o.DrWurfblatt = w.DrWurfblatt;
        o.DrZweiBahnen = o.DrWurfblatt && w.DrZweiBahnen;
        o.DrZentral = o.DrWurfblatt && w.DrZentral && !o.DrZweiBahnen;
        o.DrSparmodus = o.DrZentral && w.DrSparmodus;
        o.DrKopf = o.DrWurfblatt && w.DrKopf;
        o.DrFuss = o.DrWurfblatt && w.DrFuss;
    }
    return o;
}

namespace {

// Scoring kind, its text and the teams kept, by the first ticked box.
void wertungSchreiben(TWettkDef &w, const TWettkOptionenWerte &o)
{
    struct R {
        bool an;
        TWertungsart art;
        const char *text;
        bool teamsBehalten;
    };
    // The row order is the priority. With Mannschaftswertung and Quali both ticked the kind is
    // "Mannschaft", and the qualification shows only in Listenflag. The last row applies to
    // everything left, so a kind is always written.
    const R tabelle[] = {
        {o.DirekterWettk, TWertungsart::DirekterVergleich, "direkter Vergleich", false},
        {o.Mannschaftswertung, TWertungsart::Mannschaft, "Mannschaft", true},
        {o.Paarkegeln, TWertungsart::Paarkegeln, "Paarkegeln", true},
        {o.Quali, TWertungsart::Einzel, "EinzelVorEnd", false},
        {true, TWertungsart::Einzel, "Einzel", false},
    };
    for (const R &r : tabelle) {
        if (!r.an)
            continue;
        w.Wertungsart = r.art;
        w.Spielart.setText(QString::fromUtf8(r.text));
        if (!r.teamsBehalten)
            w.MannschaftAnzahl = 0;
        return;
    }
}

void regelnEinzelSchreiben(TWettkDef &w, const TWettkOptionenWerte &o)
{
    wertungSchreiben(w, o);
    w.Satzpunkte = o.DirekterWettk;
    w.Zusatzflag1 = o.SVEndergebnis;
    w.Zusatzwert2 = NurZiffernNachZahl(o.SVWuerfeEndergebnis);
    w.SVictoryErgebnis = o.SVEndergebnis && o.SVErgebnisgleichstand;
    w.Zusatzflag2 = o.SVBahnwechsel;
    w.Zusatzflag3 = o.SVSatz;
    w.Zusatzwert3 = NurZiffernNachZahl(o.SVWuerfeSatz);
    // Cleared first, so a rule that is not ticked leaves 0, which loading reads as no limit.
    w.QualiSpieler = 0;
    w.QualiErgebnis = 0;
    w.Listenflag = o.Quali;
    if (o.Quali) {
        if (o.QualiBesteAn)
            w.QualiSpieler = NurZiffernNachZahl(o.QualiBeste);
        if (o.QualiBesserAn)
            w.QualiErgebnis = NurZiffernNachZahl(o.QualiBesserAls);
        w.Satzpunkte = 0;
    }
    // Only ever raised here. Loading shows the box unticked for a finished competition, so copying
    // it would lose a final start already set.
    if (!w.EndstartAktiv)
        w.EndstartAktiv = o.Endstart;
    jederStarter(w, [&](TSpielerDef &s) { s.AktErgebnis = w.EndstartAktiv ? 2 : 1; });
}

void regelnSpielSchreiben(TWettkDef &w, const TWettkOptionenWerte &o, bool punktespielVorher)
{
    w.SatzpunkteOption2 = o.Streichspiel;
    w.Satzpunkte = o.Punktespiel;
    // Points are calculated only when points play was switched on since the dialog opened, and
    // after Satzpunkte is set.
    if (o.Punktespiel && !punktespielVorher)
        SatzpunkteBerechnen(w);
    if (o.SVEinSpiel)
        w.Zusatzwert1 = NurZiffernNachZahl(o.SVEinSpielWuerfe);
    // Without a positive number of throws the option is stored as off, even when it was ticked.
    w.SVictory1Spiel = o.SVEinSpiel && w.Zusatzwert1 > 0;
    if (o.SVZweiSpiele)
        w.Zusatzwert1 = NurZiffernNachZahl(o.SVZweiSpieleWuerfe);
    w.SVictory2Spiele = o.SVZweiSpiele && w.Zusatzwert1 > 0;
}

} // namespace

void WettkOptionenSchreiben(TWettkDef &w, const TWettkOptionenWerte &o, const TWettkOptionenSchreibung &s)
{
    w.Geaendert = 1;
    w.Verband = o.Verband;
    w.Land = o.Land.left(30);
    w.Bezirk = o.Bezirk.left(50);
    w.Club = o.Club.left(30);
    w.StarterVon = NurZiffernNachZahl(o.StartAbSpieler);
    // With SpielerMax 100 an entry of 150 becomes 100 and an entry of 5 becomes 12. A SpielerMax
    // below 12 is raised to 12. A team game keeps its count.
    if (einzel(w))
        w.StarterAnzahl = std::max(12, std::min<int>(NurZiffernNachZahl(o.AnzahlSpieler), std::max(s.SpielerMax, 12)));
    w.MannschaftSpieler = NurZiffernNachZahl(o.MannschaftSpieler);
    w.MannschaftSort = o.MannschaftSortierung;
    w.Spielbeginn = delphitime::fromTime(o.Spielbeginn);
    w.Spielende = delphitime::fromTime(o.Spielende);
    w.Spieltag = o.Spieltag;
    w.Formulargruppe = o.Formulargruppe.left(30);
    w.FaxAn = o.Fax;
    w.EmailListe = o.EmailListe;
    w.EmailVon = o.EmailName;
    w.EmailAbsender = o.EmailAbsender;
    w.EmailAn = o.EmailAn;
    w.EmailBetreff = o.EmailBetreff;
    // Looked up anew on each write; without a lookup function the stored address is emptied.
    w.EmailAdresse = s.AdresseLesen ? s.AdresseLesen(o.EmailAn) : QString();
    w.WurffehlerBahnw = o.Wurffehler;
    w.AutomBahnw = o.AutomBahnw;
    w.TimeoutBahnw = ZahlOderStandard(o.BahnwechselWarten, 10);
    // Automatic lane change needs a wait, so 0 becomes 10; with the option off, 0 is kept.
    if (o.AutomBahnw && w.TimeoutBahnw == 0)
        w.TimeoutBahnw = 10;
    w.Autotext = o.Autotext;
    // Must precede the building of the names, which uses the format from the slot.
    w.VornameName = o.Namensformat;
    // display names in the new format
    if (einzel(w))
        jederStarter(w, [&](TSpielerDef &sp) { SpielernameBilden(w, sp); });
    else
        for (int n = 1; n <= 20; ++n)
            SpielernameBilden(w, w.Spieler[n]);
    w.Wurfwahl1 = o.Wurfwahl1;
    w.Wurf1 = std::min(ZahlOderStandard(o.Wurf1, 0), 50);
    w.Wurfwahl2 = o.Wurfwahl2;
    w.Wurf2 = std::min(ZahlOderStandard(o.Wurf2, 0), 50);
    w.Wurfzeit = ZahlOderStandard(o.Wurfzeit, 20);
    w.Wechselpause = ZahlOderStandard(o.Pause, 20);
    if (o.Fertig) {
        w.Endstart2 = 1;
        w.Status = TWettkStatus::Fertig;
    } else {
        w.Endstart2 = 0;
        // Only a finished status goes back to new; any other status is left as it is.
        if (w.Status == TWettkStatus::Fertig)
            w.Status = TWettkStatus::Neu;
    }
    if (einzel(w))
        regelnEinzelSchreiben(w, o);
    else
        regelnSpielSchreiben(w, o, s.PunktespielBeimOeffnen);
    w.Punkteanzeige = o.Punkteanzeige;
    w.Satzergebnis = o.Satzergebnis;
    w.VornameVorNachname = o.VorNachname;
    w.DrOn = o.DrOn;
    w.DrWurfblatt = o.DrWurfblatt;
    w.DrZweiBahnen = o.DrZweiBahnen;
    w.DrZentral = o.DrZentral;
    w.DrSparmodus = o.DrSparmodus;
    // Has no control of its own: it is on exactly when neither two-lane nor central printing is
    // chosen, whatever DrOn says.
    w.DrAktiv = !o.DrZweiBahnen && !o.DrZentral;
    w.DrKopf = o.DrKopf;
    w.DrFuss = o.DrFuss;
}

bool EndstartDurchfuehren(TWettkDef &w, TWettkOptionenWerte &o)
{
    // Endstart2 marks a finished competition, which may pass even if SpielLaeuft is still set.
    if (w.SpielLaeuft && !w.Endstart2)
        return false;
    if (o.Endstart)
        return false;
    // The rules from the dialog go into the slot before the starters are checked, because
    // QualifikationPruefen is given the slot and not the values. Only one limit is kept, with the
    // best-players rule first.
    if (o.Quali) {
        w.Listenflag = 1;
        w.QualiSpieler = 0;
        w.QualiErgebnis = 0;
        if (o.QualiBesteAn)
            w.QualiSpieler = ZahlOderStandard(o.QualiBeste, 0);
        else if (o.QualiBesserAn)
            w.QualiErgebnis = ZahlOderStandard(o.QualiBesserAls, 0);
    }
    if (o.DirekterWettk) {
        w.Listenflag = 0;
        w.QualiSpieler = 0;
        w.QualiErgebnis = 0;
    }
    jederStarter(w, [&](TSpielerDef &s) {
        const bool spielt = QualifikationPruefen(w, s);
        s.AktErgebnis = 2;
        s.Wertung = spielt;
        s.Eingewechselt = 0;
        s.Fertig = 0;
        // Starters who did not qualify lose all four places in the starting order.
        if (!spielt)
            for (int k = 1; k <= 4; ++k)
                s.Startfolge[k] = 0;
    });
    // Makes a second call with the same values return false. EndstartAktiv in the slot follows
    // when the values are written.
    o.Endstart = true;
    w.SpielLaeuft = 0;
    w.Fortsetzbar = 0;
    w.Endstart2 = 0;
    w.Durchgang = 0;
    w.Status = TWettkStatus::Neu;
    return true;
}

void QualifikationNeuBerechnen(TWettkDef &w)
{
    jederStarter(w, [&](TSpielerDef &s) { QualifikationPruefen(w, s); });
}
