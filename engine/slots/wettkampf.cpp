/*
 * Runs the life of a competition slot: taking a free one, filling it with defaults, starting and
 * stopping it, and closing it. The three New functions reserve a slot and make it the current one;
 * WettkampfVorgaben then fills the remaining fields from the program settings and relies on the
 * kind, title and scoring set before. WettkampfStartStop turns the slot's status into a call on
 * the run port, and WettkampfSchliessen releases the slot and picks a successor. They share
 * WettkBelegt, the three counters per kind, AktWettkNr and LaufWettkNr, which must stay in step.
 */
#include "engine/slots/wettkampf.h"

#include "engine/ports.h"
#include "engine/presets/wurfvorwahl.h"
#include "engine/run/punkte.h"
#include "engine/scoring/datensaetze.h"
#include "engine/scoring/rang.h"
#include "engine/scoring/startfolge.h"
#include "foundation/bahnzustand.h"
#include "foundation/clock.h"
#include "foundation/delphitime.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "data/settings/einstellungen.h"

namespace {
const QString Laufzeit = QStringLiteral("Laufzeit");
const QString Hinweis = QStringLiteral("Hinweis");

// The sum has to match the number of set flags in WettkBelegt: slotNehmen raises a counter with
// each flag it sets, and WettkampfSchliessen lowers one for each flag it clears.
int offeneSlots() { return AnzahlSpiele + AnzahlWettkaempfe + AnzahlTrainings; }

// Steps 1 and 3 of every New: the lowest free slot, reset to its empty state.
TWettkDef *slotNehmen(TWettkArt art)
{
    if (offeneSlots() >= AnzahlSlots)
        return nullptr;
    // Slots are numbered from 1, so 0 can stand for none found.
    int frei = 0;
    for (int n = 1; n <= AnzahlSlots; ++n)
        if (!WettkBelegt[n]) {
            frei = n;
            break;
        }
    if (frei == 0)
        return nullptr;
    // Flag, current number and counter change together. The callers read their slot number back
    // from AktWettkNr.
    WettkBelegt[frei] = 1;
    AktWettkNr = static_cast<quint8>(frei);
    switch (art) {
    case TWettkArt::Mannschaftsspiel: ++AnzahlSpiele; break;
    case TWettkArt::Einzelwettbewerb: ++AnzahlWettkaempfe; break;
    default: ++AnzahlTrainings; break;
    }
    TWettkDef &w = WettkDaten(frei);
    // Nothing of the slot's previous game survives into the new one.
    Zuruecksetzen(w);
    return &w;
}

QString nameMitNummer(const QString &wort, int nr)
{
    // The number is that of the slot, not a count per kind: a training in slot 3 is number 3 even
    // if it is the only one open.
    return Uebersetzt(Laufzeit, wort) + QLatin1Char(' ') + QString::number(nr);
}

double heute() { return delphitime::fromDate(Uhr::heute()); }

int spielerMax()
{
    // A limit of zero or below means 100; the clamp keeps the result within the player records,
    // since callers use it as a loop bound.
    return std::clamp(SpielerMax > 0 ? SpielerMax : 100, 1, MaxStarter);
}

void drucktexte(TWettkDef &w)
{
    w.Text1.setText(Drucktext1.left(80));
    w.Text2.setText(Drucktext2.left(80));
}

// No preset yet; throw time, foul-line check on, run-through check off.
void wurfLeeren(TWettkDef &w)
{
    w.Wurfvorwahl.clear();
    w.Bahnen.clear();
    w.Probe.clear();
    w.Wurf1 = w.Wurf2 = w.Wurfzeit = 0;
    w.MitWurfzeit = 1;
    w.Uebertragung = 1;
    w.Durchlauf = 0;
}

void vorwahlenUebernehmen(TWettkDef &w)
{
    // Has to run after wurfLeeren, which would clear the preset, lanes and practice text set here.
    w.Wurfvorwahl = VorwWurf;
    WurfvorwahlBahnwahlLaden(w, VorwWurf);
    // the preset's lane choice is the lane block the lane change plan is chosen for, as when
    // the operator picks it in the slot's window
    int von = 0, bis = 0;
    // If the lane text gives no range, the planned block stays as the reset left it.
    if (BahnbereichLesen(w.Bahnen, von, bis)) {
        w.ErsteBahnPlan = static_cast<quint8>(von);
        w.LetzteBahnPlan = static_cast<quint8>(bis);
    }
    w.Probe = VorwProbe;
}

// Defaults shared by the individual competition and the training.
void einzelVorgaben(TWettkDef &w, int nr, bool training)
{
    w.Spielart.setText(QStringLiteral("Einzel"));
    w.ListeGruppe = EnginePorts().wertelisten->Liste(QStringLiteral("Gruppe"));
    w.EndstartAktiv = 0;
    w.Bezeichnung = nameMitNummer(training ? QStringLiteral("Training") : QStringLiteral("Wettkampf"), nr);
    w.Kurzname = w.Bezeichnung;
    w.Datum = heute();
    w.Spielbeginn = 0;
    w.Spielende = 0;
    w.Spielnummer.clear();
    drucktexte(w);
    w.Gruppe.clear();
    wurfLeeren(w);
    w.Startart = 0;
    w.Zusatzflag1 = 0;
    w.Zusatzwert2 = 0;
    w.SVictoryErgebnis = 0;
    w.Zusatzflag2 = 1;
    w.Zusatzflag3 = 0;
    w.Zusatzwert3 = 0;
    // A training is stamped with the present time at creation; a competition begins with 0.
    w.Startzeit = training ? delphitime::fromDateTime(Uhr::jetzt()) : 0.0;
    // No starter is entered yet, but the records up to StarterZaehler are prepared below so that
    // they can be filled directly.
    w.StarterAnzahl = 0;
    w.StarterZaehler = spielerMax();
    w.MannschaftAnzahl = 0;
    w.StarterVon = 1;
    w.StarterErsterSichtbar = 1;
    for (int i = 1; i <= w.StarterZaehler; ++i) {
        // List position and record index start out equal; code that reads the list must still go
        // through it, as the entries are indexes in their own right.
        w.Spielerliste[i] = i;
        TSpielerDef &s = w.Spieler[i];
        SpielerLoeschen(s);
        s.Startnr = static_cast<quint16>(i);
        s.Nummer = i;
        s.Stammspieler = i;
        // Only a training resets the training programmes of its players.
        if (training)
            TrainingsprogrammeZuruecksetzen(s);
    }
    w.Durchgang = 0;
    w.Gestoppt = 0;
    w.SpielLaeuft = 0;
    w.Endstart2 = 0;
    w.Satzpunkte = 0;
    vorwahlenUebernehmen(w);
}
} // namespace

bool MannschaftsspielNeu()
{
    // Tested ahead of the presets, so that with no slot free the call fails without asking for
    // settings that would not help.
    if (offeneSlots() >= AnzahlSlots)
        return false;
    // Both presets are checked before slotNehmen, because a refusal after it would leave a slot
    // taken and counted.
    if (VorwWurf.isEmpty()) {
        HinweisZeigen(Uebersetzt(Hinweis, QStringLiteral("Bitte Wurfvorwahl in den Programmoptionen überprüfen !")));
        return false;
    }
    if (VorwProbe.isEmpty()) {
        HinweisZeigen(Uebersetzt(Hinweis, QStringLiteral("Bitte Probevorwahl in den Programmoptionen überprüfen !")));
        return false;
    }
    TWettkDef *p = slotNehmen(TWettkArt::Mannschaftsspiel);
    if (!p)
        return false;
    TWettkDef &w = *p;
    const int nr = AktWettkNr;

    w.Art = TWettkArt::Mannschaftsspiel;
    w.Bezeichnung = nameMitNummer(QStringLiteral("Spiel"), nr);
    w.Kurzname = w.Bezeichnung;
    w.Klasse = VorwKlasse;
    w.Gruppe = VorwGruppe;
    w.Datum = heute();
    w.Spielbeginn = 0;
    w.Spielende = 0;
    w.Spieltag.clear();
    w.Spielnummer.clear();
    // The game type is cut to 20 characters after translation, as a translated word may be longer.
    w.Spielart.setText(Uebersetzt(Laufzeit, QStringLiteral("Clubspiel")).left(20));
    drucktexte(w);

    w.SatzpunkteOption2 = 0;
    w.SpielerJeMannschaft = 6;
    w.SpieleranzahlWaehlbar = 1;
    wurfLeeren(w);
    w.Bahnwahl = 0;
    w.SVictory1Spiel = 0;
    w.SVictory2Spiele = 0;
    w.Zusatzwert1 = 0;

    w.MannschaftAnzahl = 2;
    for (int j = 1; j <= 2; ++j) {
        w.Mannschaftsliste[j] = j;
        MannschaftLoeschen(w.Mannschaften[j]);
    }
    // Records 1-10 are the home team and 11-20 the guests, the same numbering the lane-rotation
    // tables use for their entries.
    for (int k = 1; k <= 20; ++k) {
        w.Spielerliste[k] = k;
        TSpielerDef &s = w.Spieler[k];
        SpielerLoeschen(s);
        s.Nummer = k;
        s.Stammspieler = k;
        s.Heimspieler = k <= 10 ? 1 : 0;
        s.Mannschaft = k <= 10 ? 1 : 2;
    }
    TMannschaftDef &heim = w.Mannschaften[1];
    TMannschaftDef &gast = w.Mannschaften[2];
    // Place i of the guests holds player 10 + i, so place 3 is player 13.
    for (int i = 1; i <= 10; ++i) {
        heim.Mitglieder[i] = i;
        gast.Mitglieder[i] = 10 + i;
    }
    // The substitutes are given as player numbers: 7 and 8 at home, 17 and 18 for the guests,
    // which are places 7 and 8 of each team.
    heim.Ersatz1 = 7;
    heim.Ersatz2 = 8;
    gast.Ersatz1 = 17;
    gast.Ersatz2 = 18;
    SuddenVictoryZuruecksetzen(w);

    w.Durchgang = 0;
    w.Gestoppt = 0;
    w.SpielzeitGestoppt = 0;
    w.SpielLaeuft = 0;
    w.Endstart2 = 0;
    w.ListenOption = 0;
    w.Formularauswahl = FormularartMannsch;

    // Comes after wurfLeeren further up, so the loaded preset is not wiped again.
    vorwahlenUebernehmen(w);

    // WettkampfVorgaben branches on Satzpunkte, so it must be settled here before that call.
    w.Satzpunkte = Punktespiel ? 1 : 0;
    w.Punkteanzeige = w.Satzpunkte;
    w.Satzergebnis = Satzanzeige ? 1 : 0;
    w.BahnenOk = 1;
    w.PaesseOk = 1;
    w.Verletzungen = 0;
    w.Anlagen = 0;
    w.Sonstiges = 0;
    for (TMannschaftDef *m : {&heim, &gast}) {
        m->Verwarnungen = 0;
        m->Protest = 0;
        m->SchiedsrichterOk = 0;
    }
    return true;
}

bool EinzelwettbewerbNeu()
{
    // Unlike a team game, this needs no presets; it fails only when no slot can be taken.
    TWettkDef *p = slotNehmen(TWettkArt::Einzelwettbewerb);
    if (!p)
        return false;
    TWettkDef &w = *p;
    w.MannschaftSpieler = MannschaftSpieler;
    w.Art = TWettkArt::Einzelwettbewerb;
    w.Wertungsart = TWertungsart::Einzel;
    // Every team record is listed and cleared in advance, although einzelVorgaben sets the number
    // of teams to 0.
    for (int j = 1; j <= MaxMannschaften; ++j) {
        w.Mannschaftsliste[j] = j;
        TMannschaftDef &m = w.Mannschaften[j];
        MannschaftLoeschen(m);
        // Teams of 7 or 8 need places 7 and 8 themselves, so the substitutes move behind them: 8
        // and 9 for 7 players, 9 and 10 for 8. Other sizes use 7 and 8.
        const bool gross = w.MannschaftSpieler == 7 || w.MannschaftSpieler == 8;
        m.Ersatz1 = gross ? w.MannschaftSpieler + 1 : 7;
        m.Ersatz2 = gross ? w.MannschaftSpieler + 2 : 8;
    }
    einzelVorgaben(w, AktWettkNr, false);
    w.Formularauswahl = FormularartEinzel;
    w.MannschaftSort = MannschaftSort;
    return true;
}

bool TrainingNeu()
{
    TWettkDef *p = slotNehmen(TWettkArt::Training);
    if (!p)
        return false;
    TWettkDef &w = *p;
    // Trainings have no teams, so the team size is 0 and no form is selected below.
    w.MannschaftSpieler = 0;
    w.Art = TWettkArt::Training;
    einzelVorgaben(w, AktWettkNr, true);
    w.Formularauswahl.clear();
    return true;
}

namespace {
// The layout fields a slot copies from the program's large or info display layout.
void anzeigeUebernehmen(TAnzeigeDef &z, const TAnzeigeDef &q, bool gross)
{
    z.Art = q.Art;
    z.Werbetext = q.Werbetext;
    z.Werbung = q.Werbung;
    z.Spielbahnen = q.Spielbahnen;
    z.Manuell = q.Manuell;
    // The pointers to members let one loop handle four fonts. Name and size are taken over; other
    // font properties of the slot stay as they are.
    for (TFontDef TAnzeigeDef::*f : {&TAnzeigeDef::Kopf, &TAnzeigeDef::Ergebnis, &TAnzeigeDef::Total, &TAnzeigeDef::Spieler}) {
        (z.*f).Name = (q.*f).Name;
        (z.*f).Groesse = (q.*f).Groesse;
    }
    // The column font is copied for the info display, the switching times further down for the
    // large one.
    if (!gross) {
        z.Spalte.Name = q.Spalte.Name;
        z.Spalte.Groesse = q.Spalte.Groesse;
    }
    for (int t = 1; t <= 5; ++t) {
        TGridAnzeigeDef &zt = z.Tabelle(t);
        const TGridAnzeigeDef &qt = q.Tabelle(t);
        // Tables 1 and 2 take over visibility and widths but no fonts; tables 3 to 5 take both.
        if (t >= 3) {
            zt.KopfSchrift.Name = qt.KopfSchrift.Name;
            zt.KopfSchrift.Groesse = qt.KopfSchrift.Groesse;
            zt.ZellSchrift.Name = qt.ZellSchrift.Name;
            zt.ZellSchrift.Groesse = qt.ZellSchrift.Groesse;
        }
        zt.Sichtbar = qt.Sichtbar;
        zt.Breite = qt.Breite;
    }
    if (gross) {
        z.ListeWechsel = q.ListeWechsel;
        z.ListeWechselZeit = q.ListeWechselZeit;
        z.TafelWechsel = q.TafelWechsel;
        z.TafelWechselZeit = q.TafelWechselZeit;
    }
}
} // namespace

void WebVorgabenSetzen(TWettkDef &w)
{
    // The :: prefix marks the program-wide setting that shares its name with the slot's field.
    // WebspielAdresse and WebspielListe are not set here; WettkampfVorgaben does that itself.
    w.FtpHost = ::FtpHost;
    w.FtpPort = ::FtpPort;
    w.FtpBenutzer = ::FtpBenutzer;
    w.FtpPasswort = ::FtpPasswort;
    w.MySQLHost = ::MySQLHost;
    w.MySQLDatenbank = ::MySQLDatenbank;
    w.MySQLBenutzer = ::MySQLBenutzer;
    w.MySQLPasswort = ::MySQLPasswort;
    w.WebUpdatePfad = ::WebUpdatePfad;
    w.WebUpdate = ::WebUpdate;
    w.WebUpdateAdresse = ::WebUpdateAdresse;
    w.WebUpdateArt = ::WebUpdateArt;
    w.WebberichtPfad = ::WebberichtPfad;
    w.WebberichtArt = ::WebberichtArt;
    w.WebberichtDatei = ::WebberichtDatei;
    w.WebergebnisArt = ::WebergebnisArt;
    w.WebergebnisAdresse = ::WebergebnisAdresse;
    w.WebergebnisListe = ::WebergebnisListe;
    w.WebergebnisSeite = ::WebergebnisSeite;
    w.LivetickerPasswort = ::LivetickerPasswort;
    w.LivetickerUpdate = ::LivetickerUpdate;
    w.LigawebUpdateMode = ::LigawebUpdateMode;
}

// Works on the current slot and does nothing without one. It reads Art, Satzpunkte, Wertungsart
// and Bezeichnung, so one of the New functions must have filled the slot first.
void WettkampfVorgaben()
{
    TWettkDef *p = AktWettk();
    if (!p)
        return;
    TWettkDef &w = *p;
    const int nr = AktWettkNr;
    const bool wettkampf = w.Art == TWettkArt::Einzelwettbewerb;

    // Puts the run state back to a slot that has not started, with no player on a lane and nothing
    // to save.
    w.Lanebits.fill(0);
    w.DrGedruckt = 0;
    w.Geaendert = 0;
    w.Status = TWettkStatus::Neu;
    w.BahnwechselLaeuft = 0;
    // Overrides the 0 set by MannschaftsspielNeu; after this call the playing time counts as
    // stopped.
    w.SpielzeitGestoppt = 1;

    w.Verband = AktClub.Verband;
    w.Land = VorgabeLand;
    w.Bezirk = VorgabeBezirk;
    w.Club = AktClub.Name1;
    w.ClubKopie = w.Club;

    SpielleiterLoeschen(w.Schiedsrichter);
    SpielleiterLoeschen(w.Spielleiter);
    for (int i = 1; i <= 4; ++i)
        w.Trainingsvorwahlen[i].Name.clear();
    for (int i = 1; i <= 14; ++i)
        w.Infozeilen[i].clear();

    // A new competition lists its teams in record order, so this marks team 1.
    if (wettkampf)
        w.MarkierteMannschaft = w.Mannschaftsliste[1];
    if (w.Art != TWettkArt::Mannschaftsspiel) {
        w.Anzeigeauswahl = AlleSpieler;
        w.Anzeigestand = QStringLiteral("aktuell");
    }
    w.BahnAktiv.fill(0);

    // The switches are stored in the slot as 0 or 1. On the right-hand side stands the program
    // setting of the same name.
    w.AutomBahnw = AutomBahnw ? 1 : 0;
    w.TimeoutBahnw = TimeoutBahnw;
    w.WurffehlerBahnw = WurffehlerBahnw ? 1 : 0;
    w.Autotext = Autotext ? 1 : 0;
    w.VornameName = Spielernamen;
    w.FaxAn = ::FaxAn;
    w.Formulargruppe = wettkampf ? FormulargruppeEinzel : FormulargruppeMannsch;
    // The club's own address and name win; the program defaults step in when they are empty.
    w.EmailVon = AktClub.Email.isEmpty() ? VorwEmailVon : AktClub.Email;
    w.EmailAbsender = AktClub.Name1.isEmpty() ? VorwEmailAbsender : AktClub.Name1;
    w.EmailAn = VorwEmailAn;
    // Address and subject are emptied first, so they stay blank when no default recipient is set
    // and the address book is not asked.
    w.EmailAdresse.clear();
    w.EmailBetreff.clear();
    if (!VorwEmailAn.isEmpty())
        EnginePorts().upload->AdressbuchEintrag(VorwEmailAn, w.EmailAdresse, w.EmailBetreff);
    WebVorgabenSetzen(w);
    w.WebspielAdresse = ::WebspielAdresse;
    w.WebspielListe = ::WebspielListe;

    w.MannschanzAktualisieren = 0;
    w.MannschZusch = MannschZusch ? 1 : 0;
    // Set points and the difference display exclude each other: with Satzpunkte the difference is
    // off, without them the three MaP switches are off.
    if (w.Satzpunkte) {
        w.MaPMannsch = MaPMannsch ? 1 : 0;
        w.MaPErg = MaPErg ? 1 : 0;
        w.MaPErgWechsel = MaPErgWechsel ? 1 : 0;
        w.DifferenzErg = 0;
    } else {
        w.MaPMannsch = w.MaPErg = w.MaPErgWechsel = 0;
        w.DifferenzErg = DifferenzErg ? 1 : 0;
    }
    w.NamenanzAktualisieren = 0;
    w.NamenOn = NamenOn ? 1 : 0;
    w.NamenOption = Spielername;
    w.NaProbeOn = NaProbeOn ? 1 : 0;
    w.NaSaPOn = NaSaPOn ? 1 : 0;
    // True for an individual competition not scored by teams, which is how EinzelwettbewerbNeu
    // creates it. The five team entries of the name display are then off whatever the settings
    // say; team games and trainings follow the settings.
    const bool ohneMannschaft = wettkampf && w.Wertungsart != TWertungsart::Mannschaft;
    w.NaMaNameOn = !ohneMannschaft && NaMaNameOn;
    w.NaMaErgOn = !ohneMannschaft && NaMaErgOn;
    w.NaMaNameWechsel = !ohneMannschaft && NaMaNameWechsel;
    w.NaMaErgWechsel = !ohneMannschaft && NaMaErgWechsel;
    w.MaNameErgWechsel = !ohneMannschaft && MaNameErgWechsel;
    w.NaVorWechsel = NaVorWechsel ? 1 : 0;
    w.NaSaPWechsel = NaSaPWechsel ? 1 : 0;
    w.Namenanzeige.Werbung = NamenanzWerbungOn ? 1 : 0;
    w.Namenanzeige.Werbetext = ::NamenanzWerbung;
    w.Namenanzeige.Laufschrift = 0;

    anzeigeUebernehmen(w.Grossanzeige, Grossanzeigevorgabe, true);
    // The option says that a layout is configured; the display itself starts inactive.
    w.GrossanzOption = Grossanzeigevorgabe.Art > 0 ? 1 : 0;
    w.GrossanzAktiv = 0;
    w.MonitorAktiv = 0;
    w.MonitorOption = 0;
    w.Monitoranzeige.ErgebnisOn = MonitorErgebnisOn ? 1 : 0;
    w.Monitoranzeige.Werbung = MonitorWerbungOn ? 1 : 0;
    w.Monitoranzeige.Werbetext = ::Werbung;
    w.InfoanzAktiv = 0;
    w.InfoanzOption = Infoanzeigevorgabe.Art != 0 ? 1 : 0;
    anzeigeUebernehmen(w.Infoanzeige, Infoanzeigevorgabe, false);

    w.DrOn = DrOn ? 1 : 0;
    w.DrWurfblatt = DrWurfblatt ? 1 : 0;
    w.DrZweiBahnen = DrZweiBahnen ? 1 : 0;
    w.DrZentral = DrZentral ? 1 : 0;
    w.DrSparmodus = DrSparmodus ? 1 : 0;
    w.DrKopf = DrKopf ? 1 : 0;
    w.DrFuss = DrFuss ? 1 : 0;
    // Set when neither two-lane nor central printing is chosen.
    w.DrAktiv = (!DrZweiBahnen && !DrZentral) ? 1 : 0;

    w.Phase = WettkPhase::Vorbereitung;
    w.Ausgespielt = 0;

    // Menu entry, panel and button all carry the slot number, which links the view to this slot.
    w.Menuepunkt = nr;
    w.Panel = nr;
    w.Schaltflaeche = nr;
    TAnsichtPort *a = EnginePorts().ansicht;
    // The count passed here already includes this slot, since slotNehmen has counted it.
    a->EintragZeigen(nr, w.Bezeichnung, offeneSlots());
    a->EintragMarkieren(nr);
    a->PanelAktualisieren(nr);
}

namespace {
bool alleBahnenFrei(int erste, int letzte)
{
    // The block is cut to the lanes that exist. A block with no lane left after that counts as
    // free.
    for (int b = std::max(erste, 1); b <= std::min(letzte, BahnenMax); ++b)
        if (Bahnen[b].Zustand != 0)
            return false;
    return true;
}

void nameanzeigenLoeschen(int erste, int letzte, bool nurFreie)
{
    // With nurFreie, lanes whose Zustand is not 0 keep their name.
    for (int b = std::max(erste, 1); b <= std::min(letzte, BahnenMax); ++b)
        if (!nurFreie || Bahnen[b].Zustand == 0)
            EnginePorts().anzeige->NamensanzeigeLoeschen(b);
}

// The slot that becomes current after a close: the highest running one that has not ended,
// else the highest taken one.
int naechsterSlot()
{
    // Also sets LaufWettkNr when it is 0, so the result is not the only effect. With slot 2
    // running and slot 5 merely taken, slot 2 is returned; only without a running slot does the
    // highest taken one win.
    for (int n = AnzahlSlots; n >= 1; --n) {
        const TWettkDef &w = WettkDaten(n);
        if (WettkBelegt[n] && w.SpielLaeuft && !w.Endstart2) {
            if (LaufWettkNr == 0)
                LaufWettkNr = static_cast<quint8>(n);
            return n;
        }
    }
    for (int n = AnzahlSlots; n >= 1; --n)
        if (WettkBelegt[n])
            return n;
    return 0;
}

// Meaningful after WettkampfSchliessen has lowered the counter, as it then tells whether another
// slot of the same kind remains.
bool nochOffen(TWettkArt art)
{
    switch (art) {
    case TWettkArt::Mannschaftsspiel: return AnzahlSpiele > 0;
    case TWettkArt::Einzelwettbewerb: return AnzahlWettkaempfe > 0;
    default: return AnzahlTrainings > 0;
    }
}
} // namespace

// Returns true only when the slot has really been closed. A slot whose status is neither Neu nor
// Fertig is refused without a message.
bool WettkampfSchliessen()
{
    TWettkDef *p = AktWettk();
    if (!p)
        return false;
    TWettkDef &w = *p;
    if (w.Status != TWettkStatus::Neu && w.Status != TWettkStatus::Fertig)
        return false;
    const int nr = AktWettkNr;
    TEnginePorts &ports = EnginePorts();

    // Yes hands over to the view's save-and-close and reports false, No goes on and drops the
    // changes, and any other answer cancels.
    if (w.Geaendert) {
        const QString frage = Uebersetzt(Hinweis, QStringLiteral("Wettkampf")) + QLatin1Char(' ') + w.Bezeichnung
                              + Uebersetzt(Hinweis, QStringLiteral(" speichern ?"));
        const int antwort = MeldungZeigen(frage);
        if (antwort == mrJa) {
            ports.ansicht->SpeichernUndSchliessen();
            return false;
        }
        if (antwort != mrNein) {
            ports.ansicht->HauptfensterAktualisieren();
            return false;
        }
    }

    // References to the slot are dropped before its number becomes free, otherwise lanes would
    // point to whichever competition takes that number next.
    if (LaufWettkNr == nr)
        LaufWettkNr = 0;
    for (int b = 1; b <= BahnenMax; ++b)
        if (Bahnen[b].Wettk == nr)
            Bahnen[b].Wettk = 0;

    // Team displays are cleared only once the whole block is free.
    if (w.MannschanzAktualisieren && alleBahnenFrei(w.ErsteBahn, w.LetzteBahn))
        ports.anzeige->MannschaftsanzeigenLoeschen(w.ErsteBahn, w.LetzteBahn);
    // With Endstart2 set, free lanes lose their names even while others are busy; otherwise the
    // names stay until the entire block is free.
    if (w.NamenanzAktualisieren) {
        if (w.Endstart2)
            nameanzeigenLoeschen(w.ErsteBahn, w.LetzteBahn, true);
        if (alleBahnenFrei(w.ErsteBahn, w.LetzteBahn))
            nameanzeigenLoeschen(w.ErsteBahn, w.LetzteBahn, false);
    }

    w.GrossanzAktiv = 0;
    w.Phase = 0;
    w.MonitorAktiv = 0;
    ports.anzeige->SlotAbmelden(nr);

    // A list entry may yield no team, hence the null check.
    for (int j = 1; j <= std::clamp(w.MannschaftAnzahl, 0, MaxMannschaften); ++j)
        if (TMannschaftDef *m = w.ListenMannschaft(j))
            m->Texte.clear();

    // The flag falls here and the counter in the switch below. The record stays readable through
    // w, which the temporary file name and the clean-up still need.
    WettkBelegt[nr] = 0;
    const TWettkArt art = w.Art;
    const QString tempName = w.Kurzname + QStringLiteral("_Temp");
    if (WurfSichern && w.Endstart2)
        ports.autoSicherung->TempLoeschen(art, tempName);
    switch (art) {
    case TWettkArt::Mannschaftsspiel:
        // A team game has the fixed twenty players set up by MannschaftsspielNeu; the other kinds
        // go by StarterAnzahl.
        for (int k = 1; k <= 20; ++k)
            w.Spieler[k].Foto.clear();
        --AnzahlSpiele;
        break;
    case TWettkArt::Einzelwettbewerb:
        w.ListeGruppe.clear();
        w.ListeVerein.clear();
        w.ListeVerband.clear();
        w.ListeNation.clear();
        for (int k = 1; k <= std::clamp(w.StarterAnzahl, 0, MaxStarter); ++k)
            w.Spieler[k].Foto.clear();
        --AnzahlWettkaempfe;
        break;
    default:
        w.ListeGruppe.clear();
        for (int k = 1; k <= std::clamp(w.StarterAnzahl, 0, MaxStarter); ++k)
            w.Spieler[k].Foto.clear();
        --AnzahlTrainings;
        break;
    }

    w.Schaltflaeche = 0;
    // The counter is already lowered, so the view receives the number of slots that remain.
    ports.ansicht->EintragEntfernen(nr, offeneSlots());
    w.SpielLaeuft = 0;

    // With the last slot gone, the displays are released and each display type that is switched on
    // gets a two-byte message: 237 followed by the unit number PcEinheit.
    if (offeneSlots() == 0) {
        ports.anzeige->AnzeigenFreigeben();
        QByteArray aus;
        aus.append(char(237)).append(char(PcEinheit));
        if (MannschAnzeige)
            ports.bahnbus->AnzeigeSenden(true, aus);
        if (NamenAnzeige)
            ports.bahnbus->AnzeigeSenden(false, aus);
    }
    // The second argument is true when no other slot of this kind is open: closing one of two team
    // games passes false.
    ports.ansicht->FensterSchliessen(art, !nochOffen(art));

    // Without an open slot, both the current and the running number must be 0, and there is no
    // successor to look for.
    if (offeneSlots() == 0) {
        ports.ansicht->BahnenfensterSchliessen();
        ports.blattdrucker->PortsAus();
        AktWettkNr = 0;
        LaufWettkNr = 0;
        ports.ansicht->StatusLeeren();
        ports.ansicht->HauptfensterAktualisieren();
        return true;
    }

    // LaufWettkNr was cleared above if this slot held it, so naechsterSlot can pass it on to
    // another running one.
    const int neu = naechsterSlot();
    AktWettkNr = static_cast<quint8>(neu);
    if (TWettkDef *n = AktWettk()) {
        ports.ansicht->FensterZeigen(n->Art);
        // The lane window belongs to a running game, so it closes when the successor is not
        // running.
        if (!n->SpielLaeuft)
            ports.ansicht->BahnenfensterSchliessen();
    }
    ports.ansicht->EintragMarkieren(neu);
    ports.ansicht->PanelAktualisieren(neu);
    ports.ansicht->HauptfensterAktualisieren();
    return true;
}

QString WettkampfStatusText(TWettkStatus status)
{
    switch (status) {
    case TWettkStatus::Starten: return QStringLiteral("starten");
    case TWettkStatus::Gestartet: return QStringLiteral("gestartet");
    case TWettkStatus::Gestoppt: return QStringLiteral("gestoppt");
    case TWettkStatus::Angehalten: return QStringLiteral("angehalten");
    case TWettkStatus::Fortsetzen: return QStringLiteral("fortsetzen");
    case TWettkStatus::Beenden: return QStringLiteral("beenden");
    case TWettkStatus::Fertig: return QStringLiteral("fertig");
    // Neu and unknown values give six blanks instead of a word.
    default: return QStringLiteral("      ");
    }
}

QString WettkampfPhaseText(TWettkPhase phase)
{
    switch (phase) {
    case WettkPhase::Vorbereitung: return QStringLiteral("Vorbereitung");
    case WettkPhase::Probe: return QStringLiteral("Probe");
    case WettkPhase::Stop: return QStringLiteral("Stop");
    case WettkPhase::Start: return QStringLiteral("Start");
    case WettkPhase::Fertig: return QStringLiteral("Fertig");
    default: return {};
    }
}

void WettkampfStatusSetzen(TWettkDef *w)
{
    if (!w)
        return;
    // AktWettkNr is 0 when nothing is open, so a slot number of 0 must not count as a match. For a
    // slot that is not current, the main window is refreshed instead.
    const int nr = SlotNummer(w);
    if (nr != 0 && nr == AktWettkNr)
        EnginePorts().ansicht->StatusAnzeigen(nr);
    else
        EnginePorts().ansicht->HauptfensterAktualisieren();
}

void WettkampfStatusSetzen(TWettkDef *w, TWettkStatus status)
{
    if (!w)
        return;
    // The status is stored before the view is told, so that the view reads the new one.
    w->Status = status;
    WettkampfStatusSetzen(w);
}

namespace {
bool bestaetigt(bool fragen, const TWettkDef &w, const QString &was)
{
    // Without fragen the action counts as confirmed; with it, anything but Yes declines.
    if (!fragen)
        return true;
    const QString praefix = w.Art == TWettkArt::Training ? QStringLiteral("Training ") : QStringLiteral("Wettkampf ");
    return FrageJaNein(Uebersetzt(Hinweis, praefix + was)) == mrJa;
}
} // namespace

void WettkampfStartStop(bool fragen)
{
    TWettkDef *p = AktWettk();
    if (!p)
        return;
    TWettkDef &w = *p;
    // Checked ahead of the status, so it applies to each action here. This return and those in the
    // Neu case skip the status refresh at the end.
    if (w.ErsteBahnPlan > BahnenAnzahl || w.LetzteBahnPlan > BahnenAnzahl) {
        HinweisZeigen(Uebersetzt(Hinweis, QStringLiteral("Die Bahnen liegen außerhalb der Anlage !")),
                      Uebersetzt(Hinweis, QStringLiteral("Bahn %1 bis %2, die Anlage hat %3 Bahnen (Programmoptionen)."))
                          .arg(w.ErsteBahnPlan)
                          .arg(w.LetzteBahnPlan)
                          .arg(BahnenAnzahl));
        return;
    }
    const int nr = AktWettkNr;
    TLaufPort *lauf = EnginePorts().lauf;

    switch (w.Status) {
    case TWettkStatus::Neu:
        // The short name is required when throws are saved or web updates are on;
        // WettkampfSchliessen also builds the name of the temporary save from it.
        if ((WurfSichern || w.WebUpdate != 0) && w.Kurzname.isEmpty()) {
            HinweisZeigen(Uebersetzt(Hinweis, QStringLiteral("Kurzname fehlt !")));
            return;
        }
        // A difference of 5 means six lanes, the number of positions in a rotation plan: 1 to 6
        // passes, 1 to 7 is refused.
        if (w.Art == TWettkArt::Mannschaftsspiel && w.LetzteBahnPlan - w.ErsteBahnPlan > 5) {
            HinweisZeigen(Uebersetzt(Hinweis, QStringLiteral("Anzahl der Spielbahnen ist nicht korrekt !")));
            return;
        }
        if (bestaetigt(fragen, w, QStringLiteral("starten ?")))
            lauf->Starten(nr);
        break;
    case TWettkStatus::Gestartet:
        if (bestaetigt(fragen, w, QStringLiteral("stoppen ?")))
            lauf->Stoppen(nr);
        break;
    case TWettkStatus::Gestoppt:
        if (bestaetigt(fragen, w, QStringLiteral("starten ?")))
            lauf->Fortsetzen(nr);
        break;
    case TWettkStatus::Angehalten:
        if (bestaetigt(fragen, w, QStringLiteral("fortsetzen ?"))) {
            // The status changes before the run port is called, so the port already finds
            // Fortsetzen. A team game resumes through the lane-change timer, the other kinds
            // switch the round directly.
            w.Status = TWettkStatus::Fortsetzen;
            if (w.Art == TWettkArt::Mannschaftsspiel) {
                w.BahnwechselLaeuft = 1;
                lauf->BahnwechselTimerStarten();
            } else {
                lauf->DurchgangWechseln(nr);
            }
        }
        break;
    case TWettkStatus::Beenden:
        // For a played-out game with set points, the pending lane change is cancelled, and a team
        // game is checked for sudden victory from its first lane.
        if (w.Satzpunkte && w.Ausgespielt) {
            w.BahnwechselLaeuft = 0;
            if (w.Art == TWettkArt::Mannschaftsspiel)
                SuddenVictoryPruefen(w.ErsteBahn);
        }
        break;
    // Starten, Fortsetzen and Fertig trigger no action, just the refresh below.
    default:
        break;
    }
    // The current slot is fetched again instead of reusing p, so the refresh follows if a port
    // call changed it; a null result is accepted.
    WettkampfStatusSetzen(AktWettk());
}
