/*
 * Checks the life of a slot, from opening a game, competition or training through taking over the
 * options to starting, stopping and closing it. The slots, their taken flags and counters, the
 * options and the lanes are global state, so the Slots fixture resets them and sets known options
 * before each test. MannschaftsspielNeu and its sisters pick the slot and make it the current one,
 * WettkampfVorgaben then fills in the options, and AktWettk gives access to it. Effects outside
 * the slot are read as text lines from ports.protokoll, and questions are answered in advance
 * through dialoge.
 */
#include "engine/slots/wettkampf.h"
#include "engine/slots/vorgaben.h"
#include "foundation/bahnzustand.h"
#include "foundation/state.h"
#include "data/settings/einstellungen.h"
#include "support/engine/aufzeichnende_ports.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace {

// Base of the tests below: eight lanes, teams of six and one stored throw preset. The recording
// ports and the scripted dialogs are members, so each test begins with an empty log and no waiting
// answers.
class Slots : public ::testing::Test {
protected:
    TAufzeichnendePorts ports;
    ScriptedDialogs dialoge;

    void SetUp() override
    {
        // The resets come first, as the options set below must be the last word.
        ZustandZuruecksetzen();
        BahnenZuruecksetzen();
        VorwWurf = QStringLiteral("100 Wurf");
        VorwProbe = QStringLiteral("5 min.");
        WurfSichern = false;
        MannschAnzeige = NamenAnzeige = false;
        MannschaftSpieler = 6;
        SpielerMax = 100;
        BahnenAnzahl = 8;
        PcEinheit = 1;
        // The name has to match VorwWurf above, because a new game looks its preset up by that
        // name.
        vorwahl("100 Wurf", 25, 20, "2");
    }
    // A throw preset on lanes 1 to 4 with its throws per half, throw time and set kind.
    void vorwahl(const char *name, int wuerfe, int zeit, const char *saetze)
    {
        TWurfvorwahlZeile z;
        z.Bezeichnung = QString::fromLatin1(name);
        z.Wurf1 = z.Wurf2 = wuerfe;
        z.Wurfwahl2 = 3;
        z.Wurfzeit = zeit;
        z.Saetze = QString::fromLatin1(saetze);
        z.Bahnwahl = QStringLiteral("Bahn 1 bis 4");
        ports.wurfvorwahlen.zeilen.push_back(z);
    }
    // The slots are global and would otherwise stay taken for the next test.
    void TearDown() override { ZustandZuruecksetzen(); }

    // Opens a team game and applies the options, in the order a test needs for a complete slot,
    // and returns its number. It uses EXPECT_TRUE because the ASSERT macros cannot stand in a
    // function that returns a value.
    int neuesSpiel()
    {
        EXPECT_TRUE(MannschaftsspielNeu());
        WettkampfVorgaben();
        return AktWettkNr;
    }
};

TEST_F(Slots, NeuesSpielNimmtDenNiedrigstenFreienSlot)
{
    WettkBelegt[1] = 1;
    WettkBelegt[3] = 1;
    // The counter is kept in step with the two flags set by hand.
    AnzahlWettkaempfe = 2;
    ASSERT_TRUE(MannschaftsspielNeu());
    // Slot 2 is the gap between the taken ones; the name carries the slot number, not the number
    // of games, which is 1.
    EXPECT_EQ(AktWettkNr, 2);
    TWettkDef &w = *AktWettk();
    EXPECT_EQ(w.Bezeichnung, QStringLiteral("Spiel 2"));
    EXPECT_EQ(w.Kurzname, QStringLiteral("Spiel 2"));
    EXPECT_EQ(w.Art, TWettkArt::Mannschaftsspiel);
    EXPECT_EQ(AnzahlSpiele, 1);
    // The preset and its lane choice are taken over.
    EXPECT_EQ(w.Wurfvorwahl, QStringLiteral("100 Wurf"));
    EXPECT_EQ(w.Wurf1, 25);
    EXPECT_EQ(w.Saetze, 2);
    EXPECT_EQ(w.SaetzeProWechsel, 2);
    EXPECT_EQ(w.Bahnen, QStringLiteral("Bahn 1 bis 4"));
    EXPECT_EQ(w.Probe, QStringLiteral("5 min."));
    // The starters of team 2 begin at 11, so its third member is 13. With six players per team the
    // substitutes follow as 7 and 8, or 17 and 18 in team 2.
    EXPECT_EQ(w.Mannschaften[2].Mitglieder[3], 13);
    EXPECT_EQ(w.Spieler[12].Mannschaft, 2);
    EXPECT_EQ(w.Mannschaften[1].Ersatz2, 8);
    EXPECT_EQ(w.Mannschaften[2].Ersatz1, 17);
    EXPECT_EQ(w.Mannschaften[1].TotalText.text(), QStringLiteral("0000"));
}

TEST_F(Slots, EinNeuesSpielErbtNichtsVomVorigen)
{
    // Slot 1 is written to while it is free, as an earlier game would have left it. The values lie
    // in different corners of the record: a starter beyond the teams, a lane board, a single throw
    // and plain fields.
    TWettkDef &alt = WettkDaten(1);
    alt.Spieler[25].Name = QStringLiteral("Rest");
    alt.Bahntafeln[2][3].Total = 99;
    alt.TafelIndex = 10;
    alt.Bahnwechselplan = 9;
    alt.Spieler[3].Ergebnis1.Satz[2].Wuerfe.Holz[5] = 8;
    alt.Endstart2 = 1;
    ASSERT_TRUE(MannschaftsspielNeu());
    TWettkDef &w = *AktWettk();
    // If the new game took another slot, the checks below would prove nothing.
    ASSERT_EQ(&w, &alt);
    EXPECT_TRUE(w.Spieler[25].Name.isEmpty());
    EXPECT_EQ(w.Bahntafeln[2][3].Total, 0);
    EXPECT_EQ(w.TafelIndex, 0);
    EXPECT_EQ(w.Bahnwechselplan, 0);
    EXPECT_EQ(w.Spieler[3].Ergebnis1.Satz[2].Wuerfe.Holz[5], 0);
    EXPECT_EQ(w.Endstart2, 0);
}

TEST_F(Slots, SpielOhneVorwahlWirdAbgelehnt)
{
    VorwWurf.clear();
    EXPECT_FALSE(MannschaftsspielNeu());
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Bitte Wurfvorwahl in den Programmoptionen überprüfen !"));
    // The refusal comes before a slot is taken, so neither the current number nor the flag has
    // changed.
    EXPECT_EQ(AktWettkNr, 0);
    EXPECT_FALSE(WettkBelegt[1]);
    // A competition opens anyway, with an empty preset.
    ASSERT_TRUE(EinzelwettbewerbNeu());
    EXPECT_TRUE(AktWettk()->Wurfvorwahl.isEmpty());
    EXPECT_EQ(AktWettk()->Bezeichnung, QStringLiteral("Wettkampf 1"));

    // The throw preset is valid again, so the missing practice preset is the reason for this
    // refusal.
    VorwWurf = QStringLiteral("100 Wurf");
    VorwProbe.clear();
    EXPECT_FALSE(MannschaftsspielNeu());
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Bitte Probevorwahl in den Programmoptionen überprüfen !"));
}

TEST_F(Slots, SechsSlotsSindDasHoechste)
{
    // Competitions and trainings take turns and share the same six slots, which leaves three of
    // each.
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(i % 2 ? TrainingNeu() : EinzelwettbewerbNeu());
    EXPECT_FALSE(EinzelwettbewerbNeu());
    EXPECT_FALSE(MannschaftsspielNeu());
    // A full table is refused by the return value alone, without a message.
    EXPECT_EQ(dialoge.anfragen().size(), 0u);
    EXPECT_EQ(AnzahlTrainings, 3);
    // The first training is called Training 2 because it lies in slot 2.
    EXPECT_EQ(WettkDaten(2).Bezeichnung, QStringLiteral("Training 2"));
}

TEST_F(Slots, ErsatzplaetzeNachMannschaftsgroesse)
{
    MannschaftSpieler = 7;
    ASSERT_TRUE(EinzelwettbewerbNeu());
    // In a competition the substitutes follow the team size without an offset for the team: even
    // team 64 has 8 and 9, where a team game would add its block of starters.
    EXPECT_EQ(AktWettk()->Mannschaften[64].Ersatz1, 8);
    EXPECT_EQ(AktWettk()->Mannschaften[64].Ersatz2, 9);
    // The size is read when a slot is opened, so the second competition gets 7 and 8.
    MannschaftSpieler = 6;
    ASSERT_TRUE(EinzelwettbewerbNeu());
    EXPECT_EQ(AktWettk()->Mannschaften[1].Ersatz1, 7);
    EXPECT_EQ(AktWettk()->StarterZaehler, 100);
    EXPECT_EQ(AktWettk()->Spieler[100].Startnr, 100);
}

TEST_F(Slots, VorgabenZeigenDenSlot)
{
    const int nr = neuesSpiel();
    const TWettkDef &w = *AktWettk();
    EXPECT_EQ(w.Status, TWettkStatus::Neu);
    EXPECT_EQ(w.Phase, WettkPhase::Vorbereitung);
    EXPECT_EQ(w.SpielzeitGestoppt, 1);
    // Both %1 are replaced by the slot number, as arg fills all places with the same mark.
    EXPECT_TRUE(ports.protokoll.enthaelt(QStringLiteral("EintragZeigen %1 Spiel %1 1").arg(nr)));
}

TEST_F(Slots, VorgabenKopierenDieOptionen)
{
    Punktespiel = true;
    MaPErg = true;
    DifferenzErg = true;
    DrZweiBahnen = true;
    NaMaNameOn = true;
    Grossanzeigevorgabe.Art = 2;
    Grossanzeigevorgabe.Kopf.Name = QStringLiteral("Arial");
    Grossanzeigevorgabe.Spalte.Name = QStringLiteral("Courier");
    Grossanzeigevorgabe.Tabelle(4).Breite[3] = 120;
    neuesSpiel();
    // The reference stays on the first slot, even after another one has become current further
    // down.
    const TWettkDef &spiel = *AktWettk();
    EXPECT_EQ(spiel.MaPErg, 1);
    EXPECT_EQ(spiel.DifferenzErg, 0);   // with points play the lead is not shown
    EXPECT_EQ(spiel.DrAktiv, 0);
    EXPECT_EQ(spiel.NaMaNameOn, 1);
    EXPECT_EQ(spiel.GrossanzOption, 1);
    EXPECT_EQ(spiel.Grossanzeige.Kopf.Name, QStringLiteral("Arial"));
    EXPECT_TRUE(spiel.Grossanzeige.Spalte.Name.isEmpty());   // the second font is not taken
    EXPECT_EQ(spiel.Grossanzeige.Tabelle(4).Breite[3], 120);

    // Later changes of the options do not reach the open slot.
    MaPErg = false;
    EXPECT_EQ(spiel.MaPErg, 1);

    // The lead was held back by points play alone: with this option off and DifferenzErg still on,
    // the next slot shows it.
    Punktespiel = false;
    ASSERT_TRUE(EinzelwettbewerbNeu());
    WettkampfVorgaben();
    const TWettkDef &wk = *AktWettk();
    EXPECT_EQ(wk.DifferenzErg, 1);
    EXPECT_EQ(wk.NaMaNameOn, 0);        // single scoring: no team names on the name displays
    EXPECT_EQ(wk.Anzeigeauswahl, QStringLiteral("alle Spieler"));
    EXPECT_EQ(wk.Anzeigestand, QStringLiteral("aktuell"));
    // SetUp does not assign these options itself, so they are put back here for the tests that
    // follow.
    Punktespiel = DifferenzErg = DrZweiBahnen = NaMaNameOn = false;
    Grossanzeigevorgabe = TAnzeigeDef{};
}

TEST_F(Slots, DieVorwahlenDesAssistentenGebenEinenBahnwechselplan)
{
    // the set-up wizard's throw presets, each with its lane choice "Bahn 1 bis 4"
    vorwahl("120 Wurf", 15, 12, "3");
    for (const char *vorwahl : {"100 Wurf", "120 Wurf"}) {
        SCOPED_TRACE(vorwahl);
        VorwWurf = QString::fromLatin1(vorwahl);
        neuesSpiel();
        TWettkDef &w = *AktWettk();
        EXPECT_EQ(w.Bahnen, QStringLiteral("Bahn 1 bis 4"));
        EXPECT_EQ(w.ErsteBahnPlan, 1);
        EXPECT_EQ(w.LetzteBahnPlan, 4);
        // The plan for the start is made from the lane range, so the text of the lane choice must
        // have become the numbers 1 and 4 by now.
        EXPECT_TRUE(BahnwechselPlanFuerStart(w));
        EXPECT_NE(w.Bahnwechselplan, 0);
    }
    // No message may have come up for either preset.
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 0);
}

TEST_F(Slots, SchliessenNurInNeuOderFertig)
{
    neuesSpiel();
    // A running game is refused without a question, and its slot stays taken.
    AktWettk()->Status = TWettkStatus::Gestartet;
    EXPECT_FALSE(WettkampfSchliessen());
    EXPECT_TRUE(WettkBelegt[1]);
    AktWettk()->Status = TWettkStatus::Fertig;
    EXPECT_TRUE(WettkampfSchliessen());
    EXPECT_FALSE(WettkBelegt[1]);
    EXPECT_EQ(AktWettkNr, 0);
    EXPECT_EQ(AnzahlSpiele, 0);
}

TEST_F(Slots, GeaenderterSlotFragtVorDemSchliessen)
{
    neuesSpiel();
    AktWettk()->Geaendert = 1;
    dialoge.antworten(mrJa);
    // Yes hands the work to SpeichernUndSchliessen and returns false: the slot is still taken when
    // the call comes back, so a caller must not treat false as a cancel.
    EXPECT_FALSE(WettkampfSchliessen());
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Wettkampf Spiel 1 speichern ?"));
    EXPECT_TRUE(ports.protokoll.enthaelt(QStringLiteral("SpeichernUndSchliessen")));
    EXPECT_TRUE(WettkBelegt[1]);
    dialoge.antworten(mrAbbruch);
    // Cancel gives false as well, but leaves everything as it was.
    EXPECT_FALSE(WettkampfSchliessen());
    EXPECT_TRUE(WettkBelegt[1]);
    dialoge.antworten(mrNein);
    // No closes the slot without saving, although it is still marked as changed.
    EXPECT_TRUE(WettkampfSchliessen());
}

TEST_F(Slots, AutomatischeKopieNurBeiBeendetemSpielGeloescht)
{
    WurfSichern = true;
    neuesSpiel();
    EXPECT_TRUE(WettkampfSchliessen());
    // This game was new and never ended, so its automatic copy is left alone.
    EXPECT_EQ(ports.protokoll.anzahl(QStringLiteral("TempLoeschen")), 0);
    neuesSpiel();
    // Both the end mark and the status Fertig are set, as for a finished game.
    AktWettk()->Endstart2 = 1;
    AktWettk()->Status = TWettkStatus::Fertig;
    EXPECT_TRUE(WettkampfSchliessen());
    // The name of the copy is the slot's name with _Temp added. The closed slot 1 was free again,
    // hence Spiel 1.
    EXPECT_TRUE(ports.protokoll.enthaelt(QStringLiteral("TempLoeschen 1 Spiel 1_Temp")));
}

TEST_F(Slots, NaechsterSlotIstDerLaufende)
{
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(EinzelwettbewerbNeu());
    WettkBelegt[3] = 0;   // slots 1, 2, 4, 5 open
    // Slot 4 is freed too, which leaves 1, 2 and 5, the three that the counter is set to.
    WettkBelegt[4] = 0;
    AnzahlWettkaempfe = 3;
    // The running slot is not the highest one, so the test can tell the two rules for the
    // successor apart.
    WettkDaten(2).SpielLaeuft = 1;
    AktWettkNr = 1;
    LaufWettkNr = 1;
    // Lane 3 belongs to the slot about to be closed and has to be released with it.
    Bahnen[3].Wettk = 1;
    ASSERT_TRUE(WettkampfSchliessen());
    EXPECT_EQ(AktWettkNr, 2);
    EXPECT_EQ(LaufWettkNr, 2);
    EXPECT_EQ(Bahnen[3].Wettk, 0);
    // Without a running one the highest taken slot follows.
    ASSERT_TRUE(WettkampfSchliessen());
    // Slots 1 and 2 are closed by now, so 5 is left.
    EXPECT_EQ(AktWettkNr, 5);
}

TEST_F(Slots, LetzterSlotSchaltetAllesAus)
{
    MannschAnzeige = true;
    NamenAnzeige = true;
    PcEinheit = 2;
    neuesSpiel();
    // Drops the lines from opening the game, so that what follows comes from closing it.
    ports.protokoll.zeilen.clear();
    ASSERT_TRUE(WettkampfSchliessen());
    const QStringList &z = ports.protokoll.zeilen;
    // The 2 in the brackets is the PcEinheit set above. The two displays were switched on at the
    // start of the test.
    EXPECT_TRUE(z.contains(QStringLiteral("Mannschaftsanzeige [237,2]")));
    EXPECT_TRUE(z.contains(QStringLiteral("Namensanzeige [237,2]")));
    EXPECT_TRUE(z.contains(QStringLiteral("BahnenfensterSchliessen")));
    EXPECT_TRUE(z.contains(QStringLiteral("DruckerPortsAus")));
    EXPECT_TRUE(z.contains(QStringLiteral("AnzeigenFreigeben")));
    EXPECT_TRUE(z.contains(QStringLiteral("FensterSchliessen 1 1")));
    // Without an open slot there is no current record, and callers get null.
    EXPECT_EQ(AktWettk(), nullptr);
}

// Adds an open team game on lanes 1 to 6 with an empty log. The argument of WettkampfStartStop
// says whether a question is asked first.
class StartStop : public Slots {
protected:
    // Looks the slot up on each call, so it follows when a test opens another one.
    TWettkDef &w() { return *AktWettk(); }
    void SetUp() override
    {
        Slots::SetUp();
        neuesSpiel();
        w().ErsteBahnPlan = 1;
        w().LetzteBahnPlan = 6;
        ports.protokoll.zeilen.clear();
    }
};

TEST_F(StartStop, SechsBahnenJaSiebenNein)
{
    dialoge.antworten(mrJa);
    WettkampfStartStop(true);
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Wettkampf starten ?"));
    EXPECT_TRUE(ports.protokoll.enthaelt(QStringLiteral("Starten 1")));

    // Seven lanes exist in the installation of eight, but six are the most a game may use.
    w().LetzteBahnPlan = 7;
    WettkampfStartStop(true);
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Anzahl der Spielbahnen ist nicht korrekt !"));
    // Still the one start from above, as the log has not been cleared.
    EXPECT_EQ(ports.protokoll.anzahl(QStringLiteral("Starten")), 1);

    w().LetzteBahnPlan = 9;   // beyond the installation: no question, no start, the reason said
    // The size before the call shows that exactly one dialog follows, and its kind that it is a
    // message and no question.
    const auto fragen = dialoge.anfragen().size();
    WettkampfStartStop(true);
    ASSERT_EQ(dialoge.anfragen().size(), fragen + 1);
    EXPECT_EQ(dialoge.letzte().art, DialogAnfrage::Hinweis);
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Die Bahnen liegen außerhalb der Anlage !"));
    EXPECT_EQ(ports.protokoll.anzahl(QStringLiteral("Starten")), 1);
}

TEST_F(StartStop, KurznameFehlt)
{
    w().Kurzname.clear();
    WettkampfStartStop(false);
    // A missing short name does not matter as long as throws are not saved.
    EXPECT_EQ(ports.protokoll.anzahl(QStringLiteral("Starten")), 1);   // neither saving nor web
    ports.protokoll.zeilen.clear();
    WurfSichern = true;
    WettkampfStartStop(false);
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Kurzname fehlt !"));
    EXPECT_EQ(ports.protokoll.anzahl(QStringLiteral("Starten")), 0);
}

TEST_F(StartStop, NachZustand)
{
    w().Status = TWettkStatus::Gestoppt;
    dialoge.antworten(mrJa);
    WettkampfStartStop(true);
    // A stopped game is asked about like a new one, yet the action behind it is Fortsetzen.
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Wettkampf starten ?"));
    EXPECT_TRUE(ports.protokoll.enthaelt(QStringLiteral("Fortsetzen 1")));

    w().Status = TWettkStatus::Gestartet;
    WettkampfStartStop(false);   // function key: no question
    EXPECT_TRUE(ports.protokoll.enthaelt(QStringLiteral("Stoppen 1")));

    w().Status = TWettkStatus::Angehalten;
    dialoge.antworten(mrJa);
    WettkampfStartStop(true);
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Wettkampf fortsetzen ?"));
    // From Angehalten the game does not go on at once: the status changes, a lane change is marked
    // as running and its timer is started.
    EXPECT_EQ(w().Status, TWettkStatus::Fortsetzen);
    EXPECT_EQ(w().BahnwechselLaeuft, 1);
    EXPECT_TRUE(ports.protokoll.enthaelt(QStringLiteral("BahnwechselTimer")));

    const auto fragen = dialoge.anfragen().size();
    w().Status = TWettkStatus::Beenden;
    WettkampfStartStop(true);
    // While the game is ending, the call asks nothing and just shows the status again.
    EXPECT_EQ(dialoge.anfragen().size(), fragen);
    EXPECT_TRUE(ports.protokoll.zeilen.endsWith(QStringLiteral("Status 1")));

    w().Status = TWettkStatus::Gestartet;
    dialoge.antworten(mrNein);
    ports.protokoll.zeilen.clear();
    WettkampfStartStop(true);
    // With the log emptied before, the full comparison proves that No leads to no action, just to
    // a fresh status display.
    EXPECT_EQ(ports.protokoll.zeilen, QStringList{QStringLiteral("Status 1")});
}

TEST_F(StartStop, TrainingFragtMitEigenemWort)
{
    // The game from SetUp keeps slot 1, so the training is slot 2, the number in the last line.
    ASSERT_TRUE(TrainingNeu());
    WettkampfVorgaben();
    w().Status = TWettkStatus::Angehalten;
    dialoge.antworten(mrJa);
    WettkampfStartStop(true);
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Training fortsetzen ?"));
    // A training goes on with a change of round under its own wording, where the game above
    // started the lane change timer.
    EXPECT_TRUE(ports.protokoll.enthaelt(QStringLiteral("DurchgangWechseln 2")));
}

} // namespace
