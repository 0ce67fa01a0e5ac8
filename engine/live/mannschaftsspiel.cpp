/*
 * Runs a team game on a block of lanes, from the start through the sets and lane changes to the
 * final scoring, and resumes or restores single sets for other kinds of competition too. Starting
 * a slot starts its occupied lanes; each lane then reports ready, and the last one to do so opens
 * play. From there each lane begins and ends its own sets, and the last lane to end a set moves
 * the whole slot on to the next round of the plan. The slot's record (Lanebits, BahnAktiv,
 * Durchgang, status) and the lane states in Bahnen are shared by all these steps, so the order in
 * which they are written matters.
 */
#include "engine/live/mannschaftsspiel.h"

#include "engine/live/lanehilfe.h"
#include "engine/live/liveupload.h"
#include "engine/live/wurfblattlauf.h"
#include "engine/ports.h"
#include "engine/run/punkte.h"
#include "engine/scoring/datensaetze.h"
#include "engine/scoring/rang.h"
#include "foundation/spieltexte.h"
#include "engine/scoring/wurf.h"
#include "engine/slots/vorgaben.h"
#include "engine/slots/wettkampf.h"
#include "foundation/bahnzustand.h"
#include "foundation/delphitime.h"
#include "foundation/clock.h"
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

// The side byte for the lane messages: 0 outside a team game, 1 for home, 2 for guests. It relies
// on Heimspieler, which the set begin derives from the lane's player number.
int seite(const TWettkDef &w, const TSpielerDef &s)
{
    if (w.Art != TWettkArt::Mannschaftsspiel)
        return 0;
    return s.Heimspieler ? 1 : 2;
}

// Lane number of a team player within his team (1-10).
int teamnummer(const TBahnZustand &b, const TSpielerDef &s)
{
    // Guests are numbered above 10 in the slot, so index 13 becomes 3 within the guest team.
    return s.Heimspieler ? b.Spielerindex : b.Spielerindex - 10;
}

void statusSetzen(TWettkDef &w, TWettkStatus s) { WettkampfStatusSetzen(&w, s); }

void panel(int slot) { EnginePorts().ansicht->PanelAktualisieren(slot); }

// Throw kind of part 1 on a lane that is not "Classic" (control variant 0).
void wurfartTeil1(const TWettkDef &w, int bahn)
{
    if (steuerung() == 0 && !BahnEinst.classic(bahn))
        TrainingswurfartSenden(bahn, w.Wurfwahl1);
}

// Throws left in the running part after n throws. With 15 + 15 throws, n = 10 gives 5; n = 15
// already counts as part 2 and gives 15; n = 20 gives 10.
int restImTeil(const TWettkDef &w, int n) { return n < w.Wurf1 ? w.Wurf1 - n : w.Wurf1 + w.Wurf2 - n; }

// The misses of the lane as the lane shows them.
int bahnFehler(TWettkDef &w, int bahn)
{
    // With WurffehlerBahnw the misses are counted over the player's whole chain of substitutions;
    // without it, or when no player is bound, the lane's own count stands.
    TSpielerDef *s = ListenSpielerSicher(w, Bahnen[bahn].Spieler);
    if (w.WurffehlerBahnw && s)
        return KettenFehler(w, *s);
    return Bahnen[bahn].Fehler;
}

// Sends a pin picture in the form the control variant expects: variant 0 takes it as it is, the
// others take its complement.
void bildSenden(int bahn, std::uint16_t bild, bool nur13)
{
    if (steuerung() == 0) {
        BahnRahmenSenden(bahn, Botschaft::Kegelbild(bild));
    } else {
        // The mask keeps the nine pin bits, because the inversion also sets the bits above them:
        // 0x003 becomes 0x1FC.
        const std::uint16_t rest = static_cast<std::uint16_t>(~bild & 0x01FF);
        BahnRahmenSenden(bahn, nur13 ? Botschaft::Kegelbild(rest) : Botschaft::Kegelbild65(rest));
    }
}

// The running values of a set to the lane (set continuation and restore).
void laufwerteSenden(TWettkDef &w, int bahn, TSpielerDef &s, bool nur13, bool einzel = false)
{
    // Only reads the lane's counters, so they must be up to date before the call. nur13 (restore)
    // leaves out the team number and the set points and picks the other picture frame; einzel
    // leaves out the same two values outside a team game.
    TBahnZustand &b = Bahnen[bahn];
    // The time goes out as two bytes, high byte first: 300 is sent as 1 and 44.
    if (WurfzeitBahn && b.Wurfzeit != 0)
        BahnNachrichtSenden4(bahn, 34, BefehlWurfzeit, static_cast<std::uint8_t>((b.Wurfzeit >> 8) & 0xFF),
                             static_cast<std::uint8_t>(b.Wurfzeit & 0xFF));
    BahnWertSenden(bahn, 225, Ziffern3(b.Wurfnummer));
    BahnWertSenden(bahn, 226, Ziffern3(b.Gesamt));
    BahnWertSenden(bahn, 227, Ziffern4(b.Total));
    if (!nur13 && !einzel)
        BahnNachrichtSenden2(bahn, 230, static_cast<std::uint8_t>(teamnummer(b, s)));
    BahnWertSenden(bahn, 228, Ziffern3(restImTeil(w, b.Wurfnummer)));
    BahnWertSenden(bahn, 229, Ziffern3(bahnFehler(w, bahn)));
    if (s.StartfolgeNr > 0)
        BahnNachrichtSenden2(bahn, 34, BefehlVerwarnung);
    // The set points are read from the first player of the chain, so a substitute shows the points
    // gained before he came on.
    if (!nur13 && !einzel && SaPWand && w.Satzpunkte)
        BahnWertSenden(bahn, 231, PunkteText(KettenAnfang(w, s).AktiverBlock().SaP));
    // Needed only once a throw of part 2 has been played; up to and including throw Wurf1 no
    // standing picture is sent.
    if (b.Wurfnummer > w.Wurf1)
        bildSenden(bahn, StehendesBild(s.AktiverSatz(), b.Wurfnummer, w.Wurf1), nur13);
}

} // namespace

// ---------------------------------------------------------------- start and handshake

void MannschaftsspielStarten(int slot)
{
    // Prepares the slot and starts its lanes, but does not open play: that happens in
    // MannschaftBahnBereit once all lanes are ready. An unknown slot is ignored.
    TWettkDef *p = Slot(slot);
    if (!p)
        return;
    TWettkDef &w = *p;
    // Without a plan that fits there is no lane to bind; the plan choice has said why.
    if (!BahnwechselPlanFuerStart(w)) {
        // With Durchgang at 0 the next start counts as a new game and begins at round 1.
        w.Durchgang = 0;
        if (w.Status == TWettkStatus::Fortsetzen)
            statusSetzen(w, TWettkStatus::Angehalten);
        return;
    }
    // A game that has reached a round is continued there, unless Endstart2 is set: then it begins
    // again at round 1. Endstart2 is cleared further down, so it has to be read here.
    const bool fortgesetzt = w.Durchgang >= 1 && !w.Endstart2;
    if (!fortgesetzt)
        w.Durchgang = 1;
    BahnSpielerSetzen(w);
    if (BahnenBelegt(w, w.Lanebits)) {
        HinweisZeigen(Uebersetzt(QStringLiteral("Hinweis"), QStringLiteral("Auf diesen Bahnen ist bereits ein Spiel gestartet !")));
        if (w.Status == TWettkStatus::Fortsetzen)
            statusSetzen(w, TWettkStatus::Angehalten);
        // A refused start gives back both the plan and the round, so nothing of it is left for the
        // next attempt.
        w.Bahnwechselplan = 0;
        w.Durchgang = 0;
        return;
    }
    if (SoundAktiv)
        EnginePorts().ton->Abspielen(QStringLiteral("Start.wav"));
    // Control variant 1 sends the game's identifier once per start; clearing the flag lets the
    // first ready lane send it again.
    w.KennungGesendet = 0;
    w.Endstart2 = 0;
    statusSetzen(w, TWettkStatus::Starten);
    // The first slot started becomes the current one and stays so when others start;
    // MannschaftsspielEnde passes it on.
    if (LaufWettkNr == 0)
        LaufWettkNr = static_cast<quint8>(slot);
    // BahnAktiv is cleared for unoccupied lanes too, before they are skipped. FortsetzenNachProbe
    // is set before BahnStarten because the ready handler reads it.
    BlockBahnen(w, [&](int l) {
        w.BahnAktiv[l] = 0;
        if (w.Lanebits[l] == 0)
            return;
        Bahnen[l].FortsetzenNachProbe = fortgesetzt;
        BahnWartezeit[l] = 0;
        BahnStarten(slot, l);
    });
}

void MannschaftBahnBereit(int bahn)
{
    // Answers a lane that reports ready: binds its player, sends what its control variant needs
    // and, when no lane is outstanding, opens play. A lane without a run is ignored.
    const auto lauf = BahnLauf(bahn);
    if (!lauf)
        return;
    TWettkDef &w = lauf->w;
 int slot = lauf->slot;
    TBahnZustand &b = lauf->b;
    TSpielerDef *s = BahnBereitBinden(w, bahn, w.Lanebits[bahn]);
    const bool alleBereit = AlleBereit(w, w.Lanebits);
    if (s)
        b.Spielerindex = s->Nummer;
    const int v = steuerung();
    // Variant 1 is addressed through the first lane of the block, the others lane by lane.
    const int ziel = v == 1 ? w.ErsteBahn : bahn;
    // The identifier is renewed before play and for a lane that continues a game; another lane
    // that becomes ready during play keeps the current one.
    if (!w.SpielLaeuft || b.FortsetzenNachProbe)
        w.Spielkennung = WettkampfKennung(&w);
    if (b.Ein && v <= 2) {
        if (v == 1 && !w.KennungGesendet) {
            BahnNachrichtSenden2(ziel, 12, w.Spielkennung);
            w.KennungGesendet = 1;
        }
        if (v == 0)
            BahnNachrichtSenden2(bahn, 230, static_cast<std::uint8_t>(b.Spielerindex));
        if (v == 2)
            KennungSenden(bahn, !w.SpielLaeuft, w.Spielkennung, b.Spielerindex);
        if (v == 0 || v == 2)
            SpielernameSenden(bahn);
        DatumUhrzeitSenden(w, ziel);
        if (!w.SpielLaeuft) {
            // Variant 1 gets all names and the game's settings in one go, so this waits for the
            // last lane. Trial throws take precedence over trial time when both are set.
            if (v == 1 && alleBereit) {
                BlockBahnen(w, [&](int l) {
                    if (w.Lanebits[l] != 0)
                        SpielernameSenden(l);
                });
                const int e = w.ErsteBahn;
                if (w.ProbeWert1 > 0)
                    BahnNachrichtSenden3(e, 44, 91, w.ProbeWert1);
                else
                    BahnNachrichtSenden3(e, 44, 92, w.ProbeWert2);
                // The total has to fit one byte, hence the remainder: 15 + 15 throws with 2 sets
                // per change give 60.
                BahnNachrichtSenden3(e, 44, 177, static_cast<std::uint8_t>(((w.Wurf1 + w.Wurf2) * w.SaetzeProWechsel) % 256));
                BahnNachrichtSenden3(e, 44, 178, static_cast<std::uint8_t>(w.Wurf1));
                BahnNachrichtSenden3(e, 44, 179, static_cast<std::uint8_t>(w.Wurf2));
                BahnNachrichtSenden3(e, 44, 180, static_cast<std::uint8_t>(w.Wurfzeit));
                BahnNachrichtSenden3(e, 44, 181, static_cast<std::uint8_t>(w.LetzteBahn - w.ErsteBahn + 1));
                BahnNachrichtSenden3(e, 44, 182, static_cast<std::uint8_t>(w.Bahnwahl));
                BahnNachrichtSenden3(e, 44, 183, static_cast<std::uint8_t>(w.SpielerJeMannschaft));
                BahnNachrichtSenden2(e, 3, w.Spielkennung);
            } else if (v == 0) {
                BahnNachrichtSenden2(bahn, 3, w.Spielkennung);
            }
        }
    }
    // Outside the check for b.Ein, so a lane that is not switched on can also be the one that
    // opens play. While a game runs this is skipped, and a late lane cannot begin it twice.
    if (alleBereit && !w.SpielLaeuft)
        MannschaftsspielBeginn(slot);
}

void MannschaftsspielBeginn(int slot)
{
    SpielBeginnen(slot, true, [](TWettkDef &w) {
        statusSetzen(w, TWettkStatus::Starten);
        BlockBahnen(w, [&](int l) {
            if (w.BahnAktiv[l])
                ProtokollBahn("Spielbeginn Bahn ", l);
        });
    });
}

// ---------------------------------------------------------------- sets

void MannschaftSatzbeginnBahn(int bahn)
{
    // Begins a set in one of three ways: as a Sudden Victory, as a further set of a player already
    // on, or as a player's first set. SatzBeginnen is handed the routine for continuing a
    // broken-off set; when it returns no player, nothing more is done here.
    const auto lauf = BahnLauf(bahn);
    if (!lauf)
        return;
    TWettkDef &w = lauf->w;
 int slot = lauf->slot;
    TBahnZustand &b = lauf->b;
    b.Wurfzeit = Wertebereich::Zehntelminuten(w.Wurfzeit);
    const bool probe = w.ProbeWert1 > 0 || w.ProbeWert2 > 0;
    TSpielerDef *s = SatzBeginnen(w, bahn, probe, MannschaftBahnSatzFortsetzen);
    if (!s)
        return;
    // Player numbers 1 to 10 are the home team, higher ones the guests. It must be set before
    // seite is asked for the side byte.
    s->Heimspieler = w.Lanebits[bahn] <= 10;
    const int v = steuerung();
    const auto wz = static_cast<std::uint8_t>(w.Wurfzeit), sd = static_cast<std::uint8_t>(seite(w, *s));
    if (w.SatzpunkteOption3) {
        if (TSuddenVictoryDef *t = Tafel(w, bahn))
            t->Spieler = static_cast<quint8>(b.Spielerindex);
        if (b.Ein) {
            if (v == 0 || v == 2) {
                // A Sudden Victory has a single part: Zusatzwert1 throws and 0 for the second
                // part. The clamp comes before the cut to one byte, so a negative or large value
                // cannot wrap round.
                BahnNachrichtSenden6(bahn, 34, BefehlAufbau, static_cast<std::uint8_t>(std::clamp(w.Zusatzwert1, 0, SuddenVictoryWuerfeMax)), 0, wz, 0);
                Tasten(w, bahn);
                if (s->StartfolgeNr > 0)
                    BahnNachrichtSenden2(bahn, 34, BefehlVerwarnung);
                if (SaPWand)
                    if (TSuddenVictoryDef *t = Tafel(w, bahn))
                        BahnWertSenden(bahn, 231, PunkteText(t->SaP));
                Druckertaste(w, bahn);
            }
            Druckerstatus(w, bahn);
        }
    } else if (s->Eingewechselt) {
        // Moves on to the next set but never past the fourth: 2 becomes 3, 4 stays 4.
        SatzWaehlen(*s, std::min(s->AktSatzNr + 1, 4));
        if (TSatzDef *satz = s->AktiverSatz()) {
            satz->Bahn = static_cast<quint8>(bahn);
            satz->Wuerfe.Wurfzeit = 0;
        }
        WechselSatzSenden(w, bahn, *s, sd, [&] {
            if (SaPWand)
                BahnWertSenden(bahn, 231, w.Satzpunkte ? PunkteText(KettenAnfang(w, *s).AktiverBlock().SaP)
                                                       : QStringLiteral("0.0"));
        });
    } else {
        // Marks the player as on, so his next set takes the branch above. Only this first set can
        // open with trial throws.
        s->Eingewechselt = 1;
        SatzWaehlen(*s, 1);
        if (TSatzDef *satz = s->AktiverSatz()) {
            satz->Bahn = static_cast<quint8>(bahn);
            satz->Wuerfe.Wurfzeit = 0;
        }
        b.Probe = probe;
        ErsterSatzSenden(w, bahn, probe, sd);
    }
    SatzpunkteBahnpaarSenden(bahn);
    SatzLaeuft(w, slot, b);
    // A new set starts without old entries for the lane in the throw log; a continued set
    // (BahnSatzFortsetzenArt) leaves them alone.
    if (WurfSichern)
        EnginePorts().wurfliste->BahnLoeschen(bahn);
    BlattSatzbeginn(w, bahn);
    w.Phase = b.Probe ? WettkPhase::Probe : WettkPhase::Start;
    panel(slot);
    // This display is refreshed for the whole slot, so the first lane does it on behalf of the
    // block.
    if (bahn == w.ErsteBahn)
        EnginePorts().anzeige->MannschaftsanzeigenAktualisieren(slot);
    AnsichtenBahn(bahn);
    EnginePorts().anzeige->SatzAnzeigen(bahn, false);
}

void MannschaftBahnSatzFortsetzen(int bahn, bool probe)
{
    BahnSatzFortsetzenArt(bahn, probe);
}

void BahnSatzFortsetzenArt(int bahn, bool probe)
{
    // Continues a set that was broken off: rebuilds the lane's counters from the stored throws,
    // selects the set again and sends the lane its setup and running values. It serves team games
    // and other competitions; `einzel` separates the two.
    const auto lauf = BahnLauf(bahn);
    if (!lauf)
        return;
    TWettkDef &w = lauf->w;
 int slot = lauf->slot;
    TBahnZustand &b = lauf->b;
    TSpielerDef *s = ListenSpielerSicher(w, b.Spieler);
    if (!s)
        return;
    // The sums below are added to the lane's fields, so old values have to go first or they would
    // count twice.
    BahnErgebnisLoeschen(bahn);
    const int n = std::clamp<int>(s->AktSatzNr, 1, 4);
    // The chain from its earliest player: the throws of set n run through its members in order.
    std::vector<TSpielerDef *> kette;
    // The walk leads back from the current player; inserting at the front turns C, B, A into A, B,
    // C.
    KetteDurchlaufen(w, s, Kettenglied::Ersetzt, [&](TSpielerDef &x) { kette.insert(kette.begin(), &x); });
    // The last throw already taken over. If A was replaced after throw 12 and B has reached 20, A
    // supplies throws 1 to 12 and B 13 to 20.
    int position = 0;
    for (TSpielerDef *x : kette) {
        const TSatzDef &satz = x->AktiverBlock().Satz[n];
        b.Volle = static_cast<std::int16_t>(b.Volle + satz.Volle);
        b.Abr = static_cast<std::int16_t>(b.Abr + satz.Abr);
        b.Fehler = static_cast<std::uint8_t>(b.Fehler + satz.Fehler);
        // Reads at most 100 stored throws, whatever the set's count says.
        const int bis = std::min<int>(satz.Wurf, 100);
        for (int q = position + 1; q <= bis; ++q) {
            const int holz = KegelAusBild(satz.Wuerfe.Wurfbild[q]);
            ++b.Wurfnummer;
            b.Gesamt = static_cast<std::int16_t>(b.Gesamt + holz);
            // The sign is the number of pins as a digit, 7 giving '7', and 'x' for a throw without
            // pins.
            WurfzeichenSetzen(bahn, q, w.Wurf1, holz, holz > 0 ? char('0' + holz) : 'x');
        }
        // Never goes back, so a member with a lower count cannot cause throws to be taken twice.
        position = std::max(position, bis);
    }
    const bool einzel = w.Art != TWettkArt::Mannschaftsspiel;
    b.SatzBeendet = false;
    if (!einzel)
        s->Heimspieler = w.Lanebits[bahn] <= 10;
    b.Total = static_cast<std::int16_t>(KettenTotal(w, *s));
    // The throw time comes from the Zustand field of the chain's first player. Outside a team game
    // a 0 there means the full time.
    b.Wurfzeit = kette.front()->Zustand;
    if (einzel && b.Wurfzeit == 0)
        b.Wurfzeit = Wertebereich::Zehntelminuten(w.Wurfzeit);
    BahnTexteSetzen(bahn);
    s->Eingewechselt = 1;
    s->Bahn = static_cast<quint8>(bahn);
    SatzWaehlen(*s, n);
    if (TSatzDef *satz = s->AktiverSatz())
        satz->Bahn = static_cast<quint8>(bahn);
    if (einzel)
        EinzelSatzpunkteBahnpaarSenden(bahn);
    else
        SatzpunkteBahnpaarSenden(bahn);
    const int v = steuerung();
    const auto w1 = static_cast<std::uint8_t>(w.Wurf1), w2 = static_cast<std::uint8_t>(w.Wurf2),
               wz = static_cast<std::uint8_t>(w.Wurfzeit), sd = static_cast<std::uint8_t>(seite(w, *s));
    b.Probe = probe;
    // A lane in trial gets only the trial setup; the running values follow only when the set
    // itself goes on. A lane that is not switched on is sent neither, but its state is still
    // updated below.
    if (b.Ein) {
        if (probe) {
            ProbeVorgabeSenden(w, bahn, sd);
            if (v == 0 || v == 2)
                Tasten(w, bahn);
        } else {
            if (v == 0) {
                BahnNachrichtSenden6(bahn, 34, BefehlAufbau, w1, w2, wz, sd);
                if (!BahnEinst.classic(bahn)) {
                    BahnWertSenden(bahn, 227, Ziffern4(b.Total));
                    wurfartTeil1(w, bahn);
                }
            } else if (v == 2) {
                BahnRahmenSenden(bahn, Botschaft::Aufbau30(0, 0, w1, w2, wz));
            }
            if (v == 0 || v == 2) {
                Tasten(w, bahn);
                laufwerteSenden(w, bahn, *s, false, einzel);
                Druckertaste(w, bahn);
            }
            Druckerstatus(w, bahn);
        }
    }
    b.Gestoppt = false;
    b.SatzLaeuft = true;
    b.Spielt = true;
    // The slot counts as started only when its last active lane plays again.
    if (AlleAktivenSpielen(w))
        statusSetzen(w, TWettkStatus::Gestartet);
    if (w.Art == TWettkArt::Mannschaftsspiel)
        BlattSatzbeginn(w, bahn);
    w.Phase = b.Probe ? WettkPhase::Probe : WettkPhase::Start;
    panel(slot);
    AnsichtenBahn(bahn);
    EnginePorts().anzeige->SatzAnzeigen(bahn, true);
}

void MannschaftSatzendeBahn(int bahn)
{
    // Closes the set on one lane and, when it is the last lane of the round, moves the slot to the
    // next round, to a Sudden Victory check or to the end.
    const auto lauf = BahnLauf(bahn);
    if (!lauf)
        return;
    TWettkDef &w = lauf->w;
 int slot = lauf->slot;
    TBahnZustand &b = lauf->b;
    TEnginePorts &ports = EnginePorts();
    KorrekturSchliessen(0);
    SatzpunkteBahnpaar(bahn);
    b.FortsetzenNachProbe = false;
    b.SatzBeendet = true;
    b.Spielt = false;
    b.Gestoppt = false;
    // Any value but 2 makes MannschaftsspielFortsetzen start the lane afresh instead of letting
    // the old set run on.
    b.Zustand = 1;
    b.Einheitkennung = 0;
    BlattSatzende(w, bahn);
    TSpielerDef *s = ListenSpielerSicher(w, b.Spieler);
    bool fertig = true;
    if (s) {
        // Finished is assumed and taken back if the plan has the same player on a lane of the
        // block in the next round. Player 3 on lane 1 now and on lane 2 next is not finished;
        // without such a lane he stays finished.
        s->Fertig = 1;
        const int hier = BahnwechselPlanSpieler(w, bahn, w.Durchgang);
        for (int m = std::max<int>(w.ErsteBahn, 1); m <= std::min<int>(w.LetzteBahn, BahnenMax); ++m) {
            if (hier != 0 && hier == BahnwechselPlanSpieler(w, m, w.Durchgang + 1)) {
                s->Fertig = 0;
                break;
            }
        }
        fertig = s->Fertig != 0;
    }
    if (fertig && s)
        ports.anzeige->GrossanzeigeZeileAktualisieren(slot, b.Spieler);
    AnsichtenBahn(bahn);
    // Earlier lanes leave here; the rest runs once per round, with `fertig` describing the player
    // of the lane that ended last.
    if (!AlleSatzBeendet(w))
        return;
    w.Phase = fertig ? WettkPhase::Bahnwechsel : WettkPhase::Satzende;
    UploadsSatzende(w, slot, fertig);
    ++w.Durchgang;
    // Assumed played out until the plan names a player for some lane in the new round. Lanebits is
    // overwritten here with that round's players.
    w.Ausgespielt = 1;
    statusSetzen(w, TWettkStatus::Angehalten);
    Array1<bool, MaxBahnen> naechste{};
    BlockBahnen(w, [&](int l) {
        w.Lanebits[l] = static_cast<quint8>(BahnwechselPlanSpieler(w, l, w.Durchgang));
        if (w.Lanebits[l] != 0) {
            w.Ausgespielt = 0;
            naechste[l] = true;
        }
    });
    // With set points SuddenVictoryPruefen takes over from here; otherwise the end timer is
    // started. Durchgang has already been raised, so the round just played is Durchgang - 1.
    if (w.Ausgespielt) {
        if (w.Satzpunkte) {
            // A Sudden Victory is played by the players of the last round: keep them bound.
            BlockBahnen(w, [&](int l) { w.Lanebits[l] = static_cast<quint8>(BahnwechselPlanSpieler(w, l, w.Durchgang - 1)); });
            SuddenVictoryPruefen(bahn);
        } else {
            w.InfoanzWert = 1;
            ports.anzeige->MonitorAktualisieren(bahn);
            ports.lauf->EndeTimerStarten();
        }
        return;
    }
    // Only lanes with a player in the next round stay active. The waiting time and the timer apply
    // to the automatic lane change; without it the slot stays halted here.
    BlockBahnen(w, [&](int l) {
        w.BahnAktiv[l] = naechste[l] ? 1 : 0;
        BahnWartezeit[l] = w.AutomBahnw ? w.TimeoutBahnw : 0;
    });
    if (w.AutomBahnw) {
        w.BahnwechselLaeuft = 1;
        ports.lauf->BahnwechselTimerStarten();
    }
}

// ---------------------------------------------------------------- stop, continue, restore, end

void MannschaftsspielStoppen(int slot)
{
    // Halts the active lanes but leaves their Zustand and counters alone, which is what lets
    // MannschaftsspielFortsetzen resume the same set.
    TWettkDef *p = Slot(slot);
    if (!p)
        return;
    TWettkDef &w = *p;
    BlockBahnen(w, [&](int l) {
        if (!w.BahnAktiv[l])
            return;
        Bahnen[l].Gestoppt = true;
        BahnNachrichtSenden2(l, 34, BefehlStoppt);
        AnsichtenBahn(l);
    });
    w.Gestoppt = 1;
    w.Phase = WettkPhase::Stop;
    panel(slot);
    statusSetzen(w, TWettkStatus::Gestoppt);
}

void MannschaftsspielFortsetzen(int slot)
{
    TWettkDef *p = Slot(slot);
    if (!p)
        return;
    TWettkDef &w = *p;
    if (!w.SpielLaeuft || !w.Gestoppt || w.Endstart2)
        return;
    // One active lane in Zustand 3 blocks the continuation of all. The check has its own pass so
    // that no lane has been set running by then.
    bool fremd = false;
    BlockBahnen(w, [&](int l) {
        if (w.BahnAktiv[l] && Bahnen[l].Zustand == 3)
            fremd = true;
    });
    if (fremd)
        return;
    w.Phase = WettkPhase::Start;
    BlockBahnen(w, [&](int l) {
        if (!w.BahnAktiv[l])
            return;
        TBahnZustand &b = Bahnen[l];
        // A lane in Zustand 2 still holds its set and only needs the message to run on; any other
        // one is started again. A single lane in trial puts the whole slot in the trial phase.
        if (b.Zustand == 2) {
            b.Spielt = true;
            b.Gestoppt = false;
            BahnNachrichtSenden2(l, 34, BefehlLaeuft);
            if (b.Probe)
                w.Phase = WettkPhase::Probe;
        } else {
            BahnWartezeit[l] = 0;
            BahnStarten(slot, l);
        }
    });
    w.Gestoppt = 0;
    statusSetzen(w, TWettkStatus::Gestartet);
    // A separate pass, so that the views are drawn after the slot's stop flag and status have
    // changed.
    BlockBahnen(w, [&](int l) {
        if (w.BahnAktiv[l])
            AnsichtenBahn(l);
    });
}

void MannschaftBahnWiederherstellen(int bahn)
{
    BahnWiederherstellenArt(bahn);
}

void BahnWiederherstellenArt(int bahn)
{
    // Puts a lane back into its running set. Unlike BahnSatzFortsetzenArt it recomputes nothing:
    // it marks the lane as playing and sends the counters that Bahnen already holds.
    const auto lauf = BahnLauf(bahn);
    if (!lauf)
        return;
    TWettkDef &w = lauf->w;
 int slot = lauf->slot;
    TBahnZustand &b = lauf->b;
    TSpielerDef *s = ListenSpielerSicher(w, b.Spieler);
    if (!s)
        return;
    b.SatzBeendet = false;
    b.Spielt = true;
    b.SatzLaeuft = true;
    b.Zustand = 2;
    w.BahnAktiv[bahn] = 1;
    // A set that is open again ends a pending lane change of a team game.
    if (w.Art == TWettkArt::Mannschaftsspiel)
        w.BahnwechselLaeuft = 0;
    if (AlleAktivenSpielen(w))
        statusSetzen(w, TWettkStatus::Gestartet);
    w.Phase = WettkPhase::Start;
    s->Fertig = 0;
    EnginePorts().anzeige->GrossanzeigeZeileAktualisieren(slot, b.Spieler);
    panel(slot);
    AnsichtenBahn(bahn);
    EnginePorts().anzeige->MonitorErgebnisSenden(bahn);
    const auto sd = static_cast<std::uint8_t>(seite(w, *s));
    BahnNachrichtSenden2(bahn, 3, w.Spielkennung);
    // A lane in trial gets its trial setup and keys and is done; there are no running values to
    // send yet. Throws again take precedence over time.
    if (b.Probe) {
        if (w.ProbeWert1 > 0)
            BahnNachrichtSenden4(bahn, 34, BefehlProbeWuerfe, w.ProbeWert1, sd);
        else
            BahnNachrichtSenden4(bahn, 34, BefehlProbeZeit, w.ProbeWert2, sd);
        Tasten(w, bahn);
        return;
    }
    BahnNachrichtSenden6(bahn, 34, BefehlAufbau, static_cast<std::uint8_t>(w.Wurf1), static_cast<std::uint8_t>(w.Wurf2),
                         static_cast<std::uint8_t>(w.Wurfzeit), sd);
    Tasten(w, bahn);
    laufwerteSenden(w, bahn, *s, true);
}

void MannschaftsspielEnde(int slot)
{
    // Ends the game: has the results computed, then releases each active lane, clears the displays
    // and sends the final uploads.
    TWettkDef *p = Slot(slot);
    if (!p)
        return;
    TWettkDef &w = *p;
    TEnginePorts &ports = EnginePorts();
    // The points and the rank are passed as a callback, so SpielBeenden determines when they are
    // computed. Set points are recalculated only in a game that uses them.
    SpielBeenden(w, [&] {
        if (w.Satzpunkte)
            SatzpunkteBerechnen(w);
        MannschaftspunkteBerechnen(w);
        TabellenpunkteBerechnen(w);
        MannschaftsspielRangBerechnen(w);
    });
    const int v = steuerung();
    BlockBahnen(w, [&](int l) {
        if (!w.BahnAktiv[l])
            return;
        TBahnZustand &b = Bahnen[l];
        w.BahnAktiv[l] = 0;
        BahnBeenden(w, l);
        ports.anzeige->MonitorAktualisieren(l);
        // The lane is released only if it still belongs to this slot.
        if (b.Wettk == slot)
            b.Wettk = 0;
        // Takes back an earlier BefehlStoppt before the closing messages, which only variants 0
        // and 2 get lane by lane.
        BahnNachrichtSenden2(l, 34, BefehlLaeuft);
        if ((v == 0 || v == 2) && b.Ein) {
            BahnNachrichtSenden2(l, 34, BefehlDurchgangEnde);
            BahnNachrichtSenden1(l, 39);
            BahnNachrichtSenden1(l, 4);
        }
        AnsichtenBahn(l);
        BlattFreigeben(l);
    });
    // Variant 1 gets the closing message once, through the first lane, as with its setup.
    if (v == 1 && w.ErsteBahn >= 1)
        BahnNachrichtSenden1(w.ErsteBahn, 4);
    ports.anzeige->MannschaftsanzeigenLoeschen(w.ErsteBahn, w.LetzteBahn);
    panel(slot);
    LaufWettkWeitergeben(slot);
    ProtokollBahn("Spielende Bahn ", w.ErsteBahn);
    // Comes after SpielBeenden, so the final uploads are sent only when the scoring has been
    // handed over.
    UploadsEnde(w, slot);
}
