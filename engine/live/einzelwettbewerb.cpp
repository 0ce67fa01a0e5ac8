/*
 * Runs an individual competition on a block of neighbouring lanes, round by round. Starting builds
 * the lane plan, checks it and starts the lanes; each lane that reports ready is bound to its
 * starter, and the last one begins the competition. When the last lane ends its set, control goes
 * to the round change, for duels by way of the Sudden Victory checks for set and total. The round
 * change ranks, moves to the next round and restarts the lanes, or starts the end timer when
 * nobody is left. The plan, the starter per lane and the lane table are shared by all these steps.
 */
#include "engine/live/einzelwettbewerb.h"

#include "engine/live/lanehilfe.h"
#include "engine/live/liveupload.h"
#include "engine/live/wurfblattlauf.h"
#include "engine/live/mannschaftsspiel.h"
#include "engine/ports.h"
#include "engine/run/punkte.h"
#include "engine/scoring/datensaetze.h"
#include "engine/scoring/durchgangsplan.h"
#include "engine/scoring/rang.h"
#include "foundation/spieltexte.h"
#include "engine/scoring/wurf.h"
#include "engine/slots/wettkampf.h"
#include "foundation/bahnzustand.h"
#include "foundation/clock.h"
#include "foundation/delphitime.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "data/settings/einstellungen.h"
#include "lanes/bus/bahnbotschaften.h"
#include "lanes/bus/bahnbus.h"
#include "lanes/bus/bahneinstellungen.h"
#include "lanes/bus/bahnempfang.h"
#include "lanes/bus/bahnspiel.h"
#include "foundation/wertebereiche.h"

using namespace Live;

namespace {

const QString Hinweis = QStringLiteral("Hinweis");

int ersterStarter(const TWettkDef &w) { return std::max<int>(w.StarterVon, 1); }
// With StarterVon 0 and 5 starters the range is 1 to 5; with no starters the last lies one below
// the first, so the range is empty.
int letzterStarter(const TWettkDef &w) { return ersterStarter(w) + std::max<int>(w.StarterAnzahl, 0) - 1; }

void planBauen(TWettkDef &w) { DurchgangsbelegungBerechnen(w, ersterStarter(w), letzterStarter(w)); }

int planStarter(const TWettkDef &w, int bahn, int durchgang)
{
    // A round past the last one gives 0, no starter, which lets EinzelSatzendeBahn ask for the
    // following round without a check of its own.
    if (bahn < 1 || bahn > MaxBahnen || durchgang < 1 || durchgang > MaxDurchgaenge)
        return 0;
    return std::max(0, w.Bahnbelegung[bahn][durchgang]);
}

void starterSetzen(TWettkDef &w)
{
    // BahnStarter is a copy of the plan's column for the current round. It has to be filled again
    // after every change of the plan or of Durchgang, or lanes would start with the starters of
    // the old round.
    BlockBahnen(w, [&](int l) { w.BahnStarter[l] = planStarter(w, l, w.Durchgang); });
}

// Restarts the lanes marked for a Sudden Victory; false when none is marked.
bool neuStarten(int slot, const std::vector<int> &markiert)
{
    for (int l : markiert) {
        EnginePorts().anzeige->MonitorAktualisieren(l);
        BahnStarten(slot, l);
    }
    // The callers use false as the sign to go on to the next check or to the round change.
    return !markiert.empty();
}

// Releases a lane of the block: the unit leaves the game.
void bahnFreigeben(TWettkDef &w, int l)
{
    TBahnZustand &b = Bahnen[l];
    // Clearing BahnAktiv takes the lane out of the loops over active lanes, such as the pairing
    // for duels and the monitor updates for team scoring.
    w.BahnAktiv[l] = 0;
    BahnNachrichtSenden2(l, 34, BefehlLaeuft);
    if ((steuerung() == 0 || steuerung() == 2) && b.Ein) {
        BahnNachrichtSenden2(l, 34, BefehlDurchgangEnde);
        BahnNachrichtSenden1(l, 39);
        BahnNachrichtSenden1(l, 4);
    }
    BlattFreigeben(l);
    AnsichtenBahn(l);
}

float satzpunkte(TSpielerDef &s)
{
    const TSatzDef *satz = s.AktiverSatz();
    // Without an active set the result is 0, so two such players look tied; the caller therefore
    // also tests that a set exists and has throws.
    return satz ? satz->SaP : 0.0f;
}

// Pairs of neighbouring lanes of the block whose two lanes have a starter.
template <typename F>
void paare(TWettkDef &w, F f)
{
    // Pairs are counted from the block's first lane, not from odd lane numbers: lanes 3 to 6 give
    // 3/4 and 5/6, lanes 3 to 5 give only 3/4.
    for (int l = std::max<int>(w.ErsteBahn, 1); l + 1 <= std::min<int>(w.LetzteBahn, BahnenMax); l += 2) {
        TSpielerDef *a = ListenSpielerSicher(w, Bahnen[l].Spieler);
        TSpielerDef *b = ListenSpielerSicher(w, Bahnen[l + 1].Spieler);
        // A starter in the lane table is not enough, as a released lane can still name its last
        // player; both lanes must be active too.
        if (a && b && w.BahnAktiv[l] && w.BahnAktiv[l + 1])
            f(l, *a, *b);
    }
}

QString svFrage(const QString &anfang, int l)
{
    return Uebersetzt(Hinweis, anfang) + QLatin1Char(' ') + QString::number(l) + QStringLiteral(" und ")
           + QString::number(l + 1) + QLatin1Char(' ') + Uebersetzt(Hinweis, QStringLiteral("durchführen ?"));
}

} // namespace

void EinzelRangBerechnen(TWettkDef &w)
{
    if (w.Wertungsart == TWertungsart::DirekterVergleich)
        DirekterVergleichWerten(w);
    else
        WettkampfRangBerechnen(w, 1, std::max<int>(w.StarterAnzahl, 1), AlleSpieler);
    // The team ranking comes on top of the individual one, it does not replace it.
    if (w.Wertungsart == TWertungsart::Mannschaft || w.Wertungsart == TWertungsart::Paarkegeln)
        MannschaftsrangBerechnen(w);
}

// Serves both a first start and the restart of a round already reached; Durchgang 0 marks the
// first start. The checks come before the status changes and before a lane is started, so a
// refused start sends nothing to the lanes.
void EinzelwettbewerbStarten(int slot)
{
    TWettkDef *p = Slot(slot);
    if (!p)
        return;
    TWettkDef &w = *p;
    if (w.ErsteBahnPlan < 1 || w.LetzteBahnPlan < w.ErsteBahnPlan) {
        HinweisZeigen(Uebersetzt(Hinweis, QStringLiteral("Keine Bahnen gewählt !")),
                      Uebersetzt(Hinweis, QStringLiteral("Bitte Wurfvorwahl und Bahnen eintragen.")));
        return;
    }
    w.ErsteBahn = w.ErsteBahnPlan;
    w.LetzteBahn = w.LetzteBahnPlan;
    w.Gestoppt = 0;
    if (w.Durchgang == 0)
        w.StartDurchgang = 0;   // a plan without the first starter leaves no round of an earlier plan
    planBauen(w);
    if (const QString fehler = DurchgangsbelegungFehler(w, ersterStarter(w), letzterStarter(w)); !fehler.isEmpty()) {
        HinweisZeigen(Uebersetzt(Hinweis, QStringLiteral("Bahnbelegung ist nicht korrekt !")), fehler);
        return;
    }
    // StartDurchgang was set to 0 before planning, so a 0 here means that the plan found no round
    // to begin with.
    if (w.Durchgang == 0 && w.StartDurchgang == 0) {
        HinweisZeigen(Uebersetzt(Hinweis, QStringLiteral("Kein Spieler ist startbereit !")),
                      Uebersetzt(Hinweis, QStringLiteral("Spieler der Starterliste startbereit setzen "
                                                         "(Knopf an der Startnummer oder \"alle Spieler startbereit\").")));
        return;
    }
    if (SoundAktiv)
        EnginePorts().ton->Abspielen(QStringLiteral("Start.wav"));
    // Must be read before Durchgang is set below. It decides later whether the starters' results
    // are kept or cleared and whether the lanes resume after their practice throws.
    const bool fortgesetzt = w.Durchgang != 0;
    if (fortgesetzt)
        w.Endstart2 = 0;
    else
        w.Durchgang = static_cast<quint8>(std::clamp(w.StartDurchgang, 0, 255));
    // The occupancy test below works on BahnStarter, so the round's starters must be entered
    // first.
    starterSetzen(w);
    if (BahnenBelegt(w, w.BahnStarter)) {
        HinweisZeigen(Uebersetzt(Hinweis, QStringLiteral("Auf diesen Bahnen ist bereits ein Spiel gestartet !")));
        w.Durchgang = 0;
        return;
    }
    if (w.Durchgang == 0)
        return;
    // One question covers all gaps: after a yes the loop ends, and the lanes without a starter are
    // passed over when the block is started.
    for (int l = std::max<int>(w.ErsteBahn, 1); l <= std::min<int>(w.LetzteBahn, BahnenMax); ++l) {
        if (w.BahnStarter[l] != 0)
            continue;
        if (FrageJaNein(Uebersetzt(Hinweis, QStringLiteral("Es fehlen Bahnbelegungen !")),
                        Uebersetzt(Hinweis, QStringLiteral("Trotzdem starten ?")))
            != mrJa) {
            w.Durchgang = 0;
            return;
        }
        break;
    }
    w.KennungGesendet = 0;
    WettkampfStatusSetzen(&w, TWettkStatus::Starten);
    // The number of the running competition is taken only when it is free; a second competition
    // started alongside does not displace the first.
    if (LaufWettkNr == 0)
        LaufWettkNr = static_cast<quint8>(slot);
    BlockBahnen(w, [&](int l) {
        w.BahnAktiv[l] = 0;
        TSpielerDef *s = ListenSpielerSicher(w, w.BahnStarter[l]);
        if (!s)
            return;
        if (!fortgesetzt)
            SpielerErgebnisLoeschen(*s);
        Bahnen[l].FortsetzenNachProbe = fortgesetzt;
        BahnWartezeit[l] = 0;
        BahnStarten(slot, l);
    });
}

void EinzelBahnBereit(int bahn)
{
    const auto lauf = BahnLauf(bahn);
    if (!lauf || lauf->w.BahnStarter[bahn] == 0)
        return;
    TWettkDef &w = lauf->w;
 int slot = lauf->slot;
    TBahnZustand &b = lauf->b;
    TSpielerDef *s = BahnBereitBinden(w, bahn, w.BahnStarter[bahn]);
    // Asked after this lane has been bound, so that the last lane to report is the one that can
    // begin the competition.
    const bool alleBereit = AlleBereit(w, w.BahnStarter);
    if (s) {
        b.Spielerindex = s->Nummer != 0 ? s->Nummer : b.Spieler;
        if (TMannschaftDef *m = w.MannschaftVon(*s))
            m->Flags5 = 1;
    }
    const int v = steuerung();
    // In mode 1 the number of the block's first lane is used as the target for the whole block, in
    // the other modes the lane's own.
    const int ziel = v == 1 ? w.ErsteBahn : bahn;
    // True at the first start and for a lane resuming after practice. At an ordinary round change
    // SpielLaeuft is 1 and FortsetzenNachProbe false, so the identification stays the same and the
    // competition does not begin a second time.
    const bool neu = !w.SpielLaeuft || b.FortsetzenNachProbe;
    if (neu)
        w.Spielkennung = WettkampfKennung(&w);
    if (b.Ein && v <= 2) {
        SpielernameSenden(bahn);
        if (v == 0)
            BahnNachrichtSenden2(ziel, 230, static_cast<std::uint8_t>(b.Spielerindex));
        if (v == 2)
            KennungSenden(bahn, neu, w.Spielkennung, b.Spielerindex);
        DatumUhrzeitSenden(w, ziel);
        if (v == 0 && neu)
            BahnNachrichtSenden2(bahn, 3, w.Spielkennung);
    }
    if (alleBereit && neu)
        EinzelwettbewerbBeginn(slot);
}

// The value of `art` sets how much is refreshed: the lane's views and the team display always, the
// large and info displays of the slot at the end of a set, and rankings and monitors only after a
// throw.
void EinzelBahnAnsichtenAktualisieren(int bahn, int art)
{
    const auto lauf = BahnLauf(bahn);
    if (!lauf)
        return;
    TWettkDef &w = lauf->w;
 int slot = lauf->slot;
    TBahnZustand &b = lauf->b;
    BahnAnsichten([&](IBahnAnsicht &a) {
        a.BahnAktualisieren(bahn);
        a.BahnNachrichtVerarbeitet(bahn);
    });
    TAnzeigePort *anzeige = EnginePorts().anzeige;
    anzeige->MannschaftsanzeigeBahnAktualisieren(bahn);
    if (art == AnsichtSatzende) {
        anzeige->GrossanzeigeAktualisieren(slot);
        anzeige->InfoanzeigeSpielSenden(slot, false);
    }
    if (art != AnsichtWurf)
        return;
    anzeige->GrossanzeigeRanglisteAktualisieren(slot, b.Spieler);
    anzeige->GrossanzeigeStarterAktualisieren(slot, b.Spieler);
    anzeige->InfoanzeigeBahnSenden(bahn);
    auto monitor = [](int l) {
        BahnAnsichten([&](IBahnAnsicht &a) { a.MonitorWurfSenden(l); });
        EnginePorts().anzeige->MonitorErgebnisSenden(l);
        EnginePorts().anzeige->MonitorAktualisieren(l);
    };
    if (w.Wertungsart == TWertungsart::DirekterVergleich || w.Wertungsart == TWertungsart::Paarkegeln) {
        monitor(bahn);
        // Partners are found by the distance from the first lane. In a block 3 to 5, lane 3 gives
        // 4 and lane 4 gives 3, but lane 5 gives 6, which the range test below drops.
        const int partner = (bahn - w.ErsteBahn) % 2 == 0 ? bahn + 1 : bahn - 1;
        if (partner >= w.ErsteBahn && partner <= w.LetzteBahn && partner >= 1 && partner <= MaxBahnen)
            monitor(partner);
    } else if (w.Wertungsart == TWertungsart::Mannschaft) {
        // With team scoring one throw refreshes the monitors of all active lanes, not just the
        // thrower's.
        BlockBahnen(w, [&](int l) {
            if (w.BahnAktiv[l])
                monitor(l);
        });
    } else {
        monitor(bahn);
    }
}

void EinzelwettbewerbBeginn(int slot)
{
    SpielBeginnen(slot, false, [](TWettkDef &w) {
        WettkampfStatusSetzen(&w, TWettkStatus::Gestartet);
        ProtokollBahn("Wettkampfbeginn Bahn ", w.ErsteBahn);
    });
}

void EinzelSatzbeginnBahn(int bahn, const TEinzelRegeln &regeln)
{
    const auto lauf = BahnLauf(bahn);
    if (!lauf)
        return;
    TWettkDef &w = lauf->w;
 int slot = lauf->slot;
    TBahnZustand &b = lauf->b;
    w.SpielLaeuft = 1;
    const bool probe = w.ProbeWert1 > 0 || w.ProbeWert2 > 0;
    TSpielerDef *s = SatzBeginnen(w, bahn, probe, BahnSatzFortsetzenArt);
    if (!s)
        return;
    b.Wurfzeit = Wertebereich::Zehntelminuten(w.Wurfzeit);
    const int v = steuerung();
    const auto wz = static_cast<std::uint8_t>(w.Wurfzeit);
    // Zusatzwert1 holds the number of throws set by the Sudden Victory checks; it is limited
    // before the cast because the message has one byte for it.
    const auto svw = static_cast<std::uint8_t>(std::clamp(w.Zusatzwert1, 0, SuddenVictoryWuerfeMax));
    // Kept as a function because the points must go out at a certain place in the message
    // sequence, which WechselSatzSenden determines when it is handed over there.
    const auto punkte = [&] {
        if (w.Satzpunkte && SaPWand)
            BahnWertSenden(bahn, 231, PunkteText(s->AktiverBlock().SaP));
    };
    // This case must be tested first: a Sudden Victory player is already marked Eingewechselt and
    // would otherwise be moved on to a further set.
    if (s->Eingewechselt && (s->SuddenVictorySatz || s->SuddenVictoryTotal)) {
        if (b.Ein) {
            if (v == 0)
                BahnNachrichtSenden6(bahn, 34, BefehlAufbau, svw, 0, wz, 0);
            else if (v == 2)
                BahnRahmenSenden(bahn, Botschaft::Aufbau30(0, 0, svw, 0, wz));
            if (v == 0 || v == 2) {
                Tasten(w, bahn);
                Druckertaste(w, bahn);
                if (s->StartfolgeNr > 0)
                    BahnNachrichtSenden2(bahn, 34, BefehlVerwarnung);
                punkte();
            }
            Druckerstatus(w, bahn);
        }
    } else if (s->Eingewechselt) {
        // A player who has played set 2 gets set 3; after set 4 the number stays at 4, the last
        // set a result block is summed over.
        SatzWaehlen(*s, std::min(s->AktSatzNr + 1, 4));
        if (TSatzDef *satz = s->AktiverSatz())
            satz->Wuerfe.Wurfzeit = 0;
        WechselSatzSenden(w, bahn, *s, 0, punkte);
    } else {
        SatzWaehlen(*s, 1);
        b.Probe = probe;
        ErsterSatzSenden(w, bahn, probe, 0, regeln.Kegelbild);
    }
    if (TSatzDef *satz = s->AktiverSatz())
        satz->Bahn = static_cast<quint8>(bahn);
    // Set only after the branches above; set earlier, a player's first set would be handled as a
    // change of lanes.
    s->Eingewechselt = 1;
    SatzLaeuft(w, slot, b);
    b.StatusA = 1;
    if (WurfSichern)
        EnginePorts().wurfliste->BahnLoeschen(bahn);
    BlattSatzbeginn(w, bahn);
    w.Phase = b.Probe ? WettkPhase::Probe : WettkPhase::Start;
    EnginePorts().ansicht->PanelAktualisieren(slot);
    AnsichtenBahn(bahn);
    EnginePorts().anzeige->SatzAnzeigen(bahn, false);
    EinzelBahnAnsichtenAktualisieren(bahn, AnsichtSatzbeginn);
}

void EinzelSatzendeBahn(int bahn, const TEinzelRegeln &regeln)
{
    const auto lauf = BahnLauf(bahn);
    if (!lauf)
        return;
    TWettkDef &w = lauf->w;
 int slot = lauf->slot;
    TBahnZustand &b = lauf->b;
    b.FortsetzenNachProbe = false;
    b.SatzBeendet = true;
    b.Spielt = false;
    b.Gestoppt = false;
    KorrekturSchliessen(0);
    b.Zustand = 1;
    b.Einheitkennung = 0;
    BlattSatzende(w, bahn);
    w.Phase = WettkPhase::Bahnwechsel;
    // The starter counts as finished until the plan shows otherwise. If starter 7 ends round 2 and
    // stands on some lane of the block in round 3, Durchgespielt goes back to 0 and the phase
    // becomes Satzende. Index 0 is left out because empty places in the plan are 0 too and would
    // match.
    if (TSpielerDef *s = ListenSpielerSicher(w, b.Spieler)) {
        s->Durchgespielt = 1;
        const int index = w.BahnStarter[bahn];
        BlockBahnen(w, [&](int m) {
            if (index != 0 && planStarter(w, m, w.Durchgang + 1) == index) {
                w.Phase = WettkPhase::Satzende;
                s->Durchgespielt = 0;
            }
        });
    }
    AnsichtenBahn(bahn);
    EinzelBahnAnsichtenAktualisieren(bahn, AnsichtSatzende);
    // Lanes finish at different times; only the one that ends last carries on from here.
    if (!AlleSatzBeendet(w))
        return;
    // Without automatic change the competition halts here, and the round change has to be
    // requested from outside.
    if (!w.AutomBahnw) {
        BlockBahnen(w, [&](int l) { BahnWartezeit[l] = 0; });
        WettkampfStatusSetzen(&w, TWettkStatus::Angehalten);
        return;
    }
    // The waiting times must stand before the lanes are started again, which happens further down
    // in either branch.
    BlockBahnen(w, [&](int l) { BahnWartezeit[l] = w.TimeoutBahnw; });
    if (w.Wertungsart == TWertungsart::DirekterVergleich && regeln.SuddenVictory)
        EinzelSuddenVictorySatzPruefen(slot);
    else
        EinzelDurchgangWechseln(slot, regeln);
}

void EinzelDurchgangWechseln(int slot, const TEinzelRegeln &regeln)
{
    TWettkDef *p = Slot(slot);
    if (!p)
        return;
    TWettkDef &w = *p;
    TEnginePorts &ports = EnginePorts();
    QStringList gruppen;   // of the starters who finished their set
    // Still works on the round just played: the lanes name their old players until they are
    // restarted, so finishing, ranking and uploads must come before Durchgang is raised.
    BlockBahnen(w, [&](int l) {
        if (!w.BahnAktiv[l])
            return;
        TSpielerDef *s = ListenSpielerSicher(w, Bahnen[l].Spieler);
        if (!s)
            return;
        if (s->Durchgespielt) {
            s->Fertig = 1;
            // Each group is entered once, however many of its starters have finished, so a ranking
            // routine passed in `regeln` need not filter duplicates.
            if (!gruppen.contains(s->Gruppe))
                gruppen << s->Gruppe;
        }
        s->SuddenVictorySatz = 0;
    });
    // A ranking given by the rules takes the place of the standard one; the two are not combined.
    if (regeln.Rang)
        regeln.Rang(w, gruppen);
    else
        EinzelRangBerechnen(w);
    const TSpielerDef *erster = ListenSpielerSicher(w, Bahnen[std::max<int>(w.ErsteBahn, 1)].Spieler);
    const bool ersterFertig = erster && erster->Fertig;
    UploadsDurchgang(w, slot, ersterFertig);
    BlockBahnen(w, [&](int l) { ports.anzeige->MonitorAktualisieren(l); });
    // The order matters: the plan is rebuilt for the raised round number, and starterSetzen then
    // copies that round's column.
    ++w.Durchgang;
    planBauen(w);
    starterSetzen(w);
    bool jemand = false;
    for (int l = std::max<int>(w.ErsteBahn, 1); l <= std::min<int>(w.LetzteBahn, BahnenMax); ++l) {
        if (w.BahnStarter[l] == 0) {
            // Only a lane that was in play is released; one that was already empty gets no
            // messages.
            if (w.BahnAktiv[l])
                bahnFreigeben(w, l);
            continue;
        }
        jemand = true;
        Bahnen[l].Wettk = slot;
        // A lane still busy stops the change. The notice is left out while another question is
        // open, but the halt takes effect all the same.
        if (Bahnen[l].Zustand > 1) {
            if (!ports.ansicht->FrageOffen())
                HinweisZeigen(Uebersetzt(Hinweis, QStringLiteral("Bahnen sind noch belegt !")));
            w.Gestoppt = 1;
            // The operator's next round change must come back to this round, not skip it.
            --w.Durchgang;
            WettkampfStatusSetzen(&w, TWettkStatus::Angehalten);
            return;
        }
        BahnStarten(slot, l);
        BahnAnsichten([&](IBahnAnsicht &a) { a.NamenanzeigeAktualisieren(l); });
    }
    // No lane has a starter in the new round, so the plan is played out. The end is left to the
    // timer and not called directly from here.
    if (!jemand) {
        w.InfoanzWert = 1;
        ports.lauf->EndeTimerStarten();
    }
    BlockBahnen(w, [&](int l) { ports.anzeige->MonitorAktualisieren(l); });
}

void EinzelSuddenVictorySatzPruefen(int slot)
{
    TWettkDef *p = Slot(slot);
    if (!p)
        return;
    TWettkDef &w = *p;
    std::vector<int> markiert;
    paare(w, [&](int l, TSpielerDef &a, TSpielerDef &b) {
        const TSatzDef *satz = a.AktiverSatz();
        // A duel is offered only when the set option is on with a throw count above 0, the set
        // points are equal and throws were made; the last test keeps an unplayed 0:0 from counting
        // as a tie.
        if (!w.Zusatzflag3 || w.Zusatzwert3 <= 0 || satzpunkte(a) != satzpunkte(b) || !satz || satz->Wurf == 0
            || EnginePorts().ansicht->FrageOffen())
            return;
        if (FrageJaNein(svFrage(QStringLiteral("Sudden Victory für Satz auf Bahn"), l)) != mrJa)
            return;
        markiert.push_back(l);
        markiert.push_back(l + 1);
        w.Zusatzwert1 = std::min(w.Zusatzwert3, SuddenVictoryWuerfeMax);
        a.SuddenVictorySatz = b.SuddenVictorySatz = 1;
        // Both lanes count as unfinished again, so the block waits for them at the next end of set
        // while the other lanes stay finished.
        Bahnen[l].SatzBeendet = Bahnen[l + 1].SatzBeendet = false;
    });
    // If even one pair plays on, the total is not looked at yet; this check runs again after the
    // extra throws.
    if (!neuStarten(slot, markiert))
        EinzelSuddenVictoryGesamtPruefen(slot);
}

void EinzelSuddenVictoryGesamtPruefen(int slot)
{
    TWettkDef *p = Slot(slot);
    if (!p)
        return;
    TWettkDef &w = *p;
    std::vector<int> markiert;
    paare(w, [&](int l, TSpielerDef &a, TSpielerDef &b) {
        // Only for starters who have played all their sets. With SVictoryErgebnis the totals must
        // be level too: at 2:2 set points and 530 to 525 the pair is asked when the option is off,
        // and not when it is on.
        if (!w.Zusatzflag1 || w.Zusatzwert2 <= 0 || !a.Durchgespielt || a.AktiverBlock().SaP != b.AktiverBlock().SaP
            || a.AktiverBlock().Wurf == 0 || (w.SVictoryErgebnis && a.AktiverBlock().Total != b.AktiverBlock().Total)
            || EnginePorts().ansicht->FrageOffen())
            return;
        if (FrageJaNein(svFrage(QStringLiteral("Sudden Victory für Gesamtergebnis auf Bahn"), l)) != mrJa)
            return;
        markiert.push_back(l);
        markiert.push_back(l + 1);
        w.Zusatzwert1 = std::min(w.Zusatzwert2, SuddenVictoryWuerfeMax);
        // The first Sudden Victory for the total starts with cleared warnings. On a repeat they
        // are kept, and with Zusatzflag2 the two starters change lanes by swapping their
        // BahnStarter entries. The test must come before SuddenVictoryTotal is set below.
        if (!a.SuddenVictoryTotal) {
            for (TSpielerDef *x : {&a, &b}) {
                x->SVVerwarnungen = 0;
                x->SVVerwarnung.setText(QStringLiteral(" "));
            }
        } else if (w.Zusatzflag2) {
            std::swap(w.BahnStarter[l], w.BahnStarter[l + 1]);
        }
        a.SuddenVictoryTotal = b.SuddenVictoryTotal = 1;
        Bahnen[l].SatzBeendet = Bahnen[l + 1].SatzBeendet = false;
    });
    if (!neuStarten(slot, markiert))
        EinzelDurchgangWechseln(slot);
}

void EinzelSatzpunkteBahnpaar(int bahn)
{
    int partner = 0;
    TWettkDef *p = Bahnpaar(bahn, partner);
    if (!p)
        return;
    TWettkDef &w = *p;
    // A lane whose partner plays nothing this round has no duel.
    if (!w.BahnAktiv[bahn] || !w.BahnAktiv[partner] || Bahnen[partner].Wettk != Bahnen[bahn].Wettk)
        return;
    TSpielerDef *a = ListenSpielerSicher(w, Bahnen[bahn].Spieler);
    TSpielerDef *b = ListenSpielerSicher(w, Bahnen[partner].Spieler);
    if (!a || !b)
        return;
    const int ga = Bahnen[bahn].Gesamt, gb = Bahnen[partner].Gesamt;
    // Writes one side of the duel and is called once for each. At 150 to 142 the winner's Holz is
    // the lead of 8, the loser's is 0.
    auto werten = [&](TSpielerDef &s, int eigen, int fremd) {
        TSatzDef *satz = s.AktiverSatz();
        if (satz)
            satz->Holz = eigen > fremd ? eigen - fremd : 0;
        TErgebnisDef &e = s.AktiverBlock();
        // In a Sudden Victory for the total the duel alone decides: SaP is set to twice the pair
        // points, and the early return keeps the sum of the sets from overwriting it.
        if (s.SuddenVictoryTotal) {
            e.SaP = 2.0f * Paarpunkte(eigen, fremd);
            return;
        }
        if (satz)
            satz->SaP = Paarpunkte(eigen, fremd);
        // The sum is built anew from set 1 up to the current one, so calling this again after a
        // further throw or a correction does not count points twice.
        float summe = 0;
        for (int n = 1; n <= std::clamp<int>(s.AktSatzNr, 0, 4); ++n)
            summe += e.Satz[n].SaP;
        e.SaP = summe;
    };
    werten(*a, ga, gb);
    werten(*b, gb, ga);
}

void EinzelSatzpunkteBahnpaarSenden(int bahn)
{
    EinzelSatzpunkteBahnpaar(bahn);
    TWettkDef *p = SlotVonBahn(bahn);
    if (!p || !SaPWand)
        return;
    // Both lanes are sent because one throw can shift the points of either side. The partner may
    // fall outside the lanes, hence the range test.
    for (int l : {bahn, PartnerBahn(*p, bahn)})
        if (l >= 1 && l <= BahnenMax)
            if (TSpielerDef *s = ListenSpielerSicher(*p, Bahnen[l].Spieler))
                BahnWertSenden(l, 231, PunkteText(s->AktiverBlock().SaP));
}

void EinzelwettbewerbFortsetzen(int slot)
{
    TWettkDef *p = Slot(slot);
    if (!p || p->Endstart2)
        return;
    TWettkDef &w = *p;
    w.ErsteBahn = w.ErsteBahnPlan;
    w.LetzteBahn = w.LetzteBahnPlan;
    if (!w.SpielLaeuft || !w.Gestoppt)
        return;
    // All or nothing: a single lane in a blocking state keeps the whole block stopped, and the
    // test runs before the first message is sent.
    bool gesperrt = false;
    BlockBahnen(w, [&](int l) {
        if ((Bahnen[l].Zustand == 2 && !w.BahnAktiv[l]) || (w.BahnAktiv[l] && Bahnen[l].Zustand == 3))
            gesperrt = true;
    });
    if (gesperrt)
        return;
    w.Phase = WettkPhase::Start;
    // Active lanes carry on where they stopped. A lane that has a starter but is not active yet is
    // started from the beginning without a waiting time. One lane still in practice is enough to
    // put the phase back to Probe.
    BlockBahnen(w, [&](int l) {
        TBahnZustand &b = Bahnen[l];
        if (w.BahnAktiv[l]) {
            b.Spielt = true;
            b.Gestoppt = false;
            BahnNachrichtSenden2(l, 34, BefehlLaeuft);
            if (b.Probe)
                w.Phase = WettkPhase::Probe;
        } else if (w.BahnStarter[l] != 0) {
            BahnWartezeit[l] = 0;
            BahnStarten(slot, l);
        }
    });
    w.Gestoppt = 0;
    WettkampfStatusSetzen(&w, TWettkStatus::Gestartet);
    BlockBahnen(w, [&](int l) { AnsichtenBahn(l); });
}

void EinzelwettbewerbEnde(int slot)
{
    TWettkDef *p = Slot(slot);
    if (!p)
        return;
    TWettkDef &w = *p;
    // The ranking is handed over as a function for SpielBeenden to use, ahead of the release of
    // the lanes below.
    SpielBeenden(w, [&] { EinzelRangBerechnen(w); });
    BlockBahnen(w, [&](int l) {
        // Covers lanes in play and also lanes that only carry this slot's number, such as one
        // claimed for a round but never bound to its starter.
        if (!w.BahnAktiv[l] && Bahnen[l].Wettk != slot)
            return;
        BahnBeenden(w, l);
        if (w.BahnAktiv[l])
            bahnFreigeben(w, l);
        // The lane is given up only if it still belongs to this slot, so that a lane held by
        // another competition is not taken from it.
        if (Bahnen[l].Wettk == slot)
            Bahnen[l].Wettk = 0;
    });
    EnginePorts().ansicht->PanelAktualisieren(slot);
    LaufWettkWeitergeben(slot);
    ProtokollBahn("Wettkampfende Bahn ", w.ErsteBahn);
    UploadsEnde(w, slot);
}
