/*
 * Joins the lane code and the engine to the run functions of team game, individual competition and
 * training. The lane code reads slots through TLiveWettkaempfe, which copies them into plain data
 * and offers a few setters, and reports its events to the IBahnSpiel object of the game's kind.
 * Those classes build on one another, each overriding what its kind does differently. The other
 * way round, TLiveLauf picks the run function by the slot's kind and TLiveBahnbus puts the
 * engine's messages on the lane queues. LiveSpieleRegistrieren puts the ports in place and
 * LiveSpieleAbmelden takes them out again.
 */
#include "engine/live/live.h"

#include "engine/live/einzelwettbewerb.h"
#include "engine/live/lanehilfe.h"
#include "engine/live/liveupload.h"
#include "engine/live/mannschaftsspiel.h"
#include "engine/live/training.h"
#include "engine/live/wurflog.h"
#include "engine/ports.h"
#include "engine/scoring/rang.h"
#include "engine/slots/wettkampf.h"
#include "engine/scoring/wurf.h"
#include "foundation/bahnzustand.h"
#include "foundation/state.h"
#include "lanes/bus/bahnbotschaften.h"
#include "lanes/bus/bahnbus.h"
#include "lanes/bus/bahneinstellungen.h"
#include "lanes/bus/bahnempfang.h"
#include "lanes/bus/bahnspiel.h"
#include "lanes/bus/timermodul.h"
#include "lanes/printers/wurfblattdrucker.h"

#include <algorithm>
#include <cstring>

using namespace Live;

namespace {

// Builds one bit per lane. With `spieler` it marks the lanes that have a player, found in Lanebits
// for the team game and in BahnStarter for the other kinds; without it, the active lanes.
std::uint16_t maske(const TWettkDef &w, bool spieler)
{
    std::uint16_t m = 0;
    for (int l = 1; l <= MaxBahnen; ++l) {
        const bool an = spieler ? (w.Art == TWettkArt::Mannschaftsspiel ? w.Lanebits[l] != 0 : w.BahnStarter[l] != 0)
                                : w.BahnAktiv[l] != 0;
        if (an)
            m = static_cast<std::uint16_t>(m | BahnBit(l));
    }
    return m;
}

// The slots as the lane code reads them.
class TLiveWettkaempfe : public IBahnWettkaempfe {
public:
    bool Spiel(int slot, TBahnSpielDaten &d) const override
    {
        // For a slot that is not open, `d` stays exactly as the caller passed it, so the result
        // has to be checked before `d` is used.
        const TWettkDef *p = Slot(slot);
        if (!p)
            return false;
        const TWettkDef &w = *p;
        // The reset clears what an earlier call left in `d`; fields skipped below, such as the
        // substitutes of a missing team, then hold their defaults.
        d = TBahnSpielDaten{};
        d.Art = static_cast<int>(w.Art);
        d.Laeuft = w.SpielLaeuft != 0;
        d.Beendet = w.Endstart2 != 0;
        d.Spielkennung = w.Spielkennung;
        d.Status = static_cast<int>(w.Status);
        d.ProbeWuerfe = w.ProbeWert1;
        d.ProbeMinuten = w.ProbeWert2;
        d.Wurf[1] = w.Wurf1;
        d.Wurf[2] = w.Wurf2;
        d.Wurfwahl[1] = w.Wurfwahl1;
        d.Wurfwahl[2] = w.Wurfwahl2;
        d.Wurfzeit = w.Wurfzeit;
        d.Uebertritt = w.Uebertragung != 0;
        d.Durchlaeufer = w.Durchlauf != 0;
        d.WurffehlerBahnwechsel = w.WurffehlerBahnw != 0;
        d.DrOn = w.DrOn != 0;
        d.DrWurfblatt = w.DrWurfblatt != 0;
        d.DrZweiBahnen = w.DrZweiBahnen != 0;
        d.DrZentral = w.DrZentral != 0;
        d.NamenAnzeige = w.NamenOn != 0;
        d.ErsteBahn = w.ErsteBahn;
        d.LetzteBahn = w.LetzteBahn;
        d.BahnAktiv = maske(w, false);
        d.BahnSpielerMaske = maske(w, true);
        d.BahnwechselLaeuft = w.BahnwechselLaeuft;
        d.AutomBahnwechsel = w.AutomBahnw != 0;
        d.EndeAnstehend = w.InfoanzWert;
        // Heim() and Gast() are called on a non-const record. The cast serves just that; nothing
        // is written through it.
        TWettkDef &v = const_cast<TWettkDef &>(w);
        // Entries 0 and 1 belong to the home team, 2 and 3 to the guests, so a missing team does
        // not shift the other's places.
        if (const TMannschaftDef *h = v.Heim()) {
            d.Ersatz[0] = h->Ersatz1;
            d.Ersatz[1] = h->Ersatz2;
        }
        if (const TMannschaftDef *g = v.Gast()) {
            d.Ersatz[2] = g->Ersatz1;
            d.Ersatz[3] = g->Ersatz2;
        }
        return true;
    }

    bool Spieler(int slot, int spieler, TBahnSpielerDaten &d) const override
    {
        TWettkDef *w = Slot(slot);
        if (!w)
            return false;
        // The number comes from the lane side, so it is looked up with the checked access; an
        // unknown player ends the call before `d` is touched.
        TSpielerDef *s = ListenSpielerSicher(*w, spieler);
        if (!s)
            return false;
        d = TBahnSpielerDaten{};
        d.Heimspieler = s->Heimspieler != 0;
        // The warnings are kept in StartfolgeNr; WechselSatzSenden tests the same field before it
        // sends the warning to a lane.
        d.Verwarnungen = s->StartfolgeNr;
        d.Eingewechselt = s->Eingewechselt != 0;
        d.Startbereit = s->Startbereit != 0;
        // Without an active set the set values keep their defaults from the reset.
        if (const TSatzDef *satz = s->AktiverSatz()) {
            d.SatzVolle = satz->Volle;
            d.SatzAbr = satz->Abr;
            d.SatzFehler = satz->Fehler;
            d.SatzGesamt = satz->Total;
            d.SatzWuerfe = satz->Wurf;
            // the picture of the set's clearing throws since the rack was last set up
            d.StehendeKegel = StehendesBild(satz, satz->Wurf, w->Wurf1);
        }
        // Runs over the whole chain of replaced players, whereas SatzFehler above covers this
        // player's current set alone.
        d.FehlerMitErsetzten = KettenFehler(*w, *s);
        // Copies at most one byte less than the target holds, so its last byte keeps the zero from
        // the reset and ends the text. The second limit keeps the read inside the source.
        std::memcpy(d.Anzeigename.data(), s->Spielername.bytes.data(),
                    std::min(d.Anzeigename.size() - 1, s->Spielername.bytes.size()));
        if (TMannschaftDef *m = w->MannschaftVon(*s)) {
            d.HatMannschaft = true;
            // The members count from 1 in the record and from 0 in the lane's data.
            for (int i = 1; i <= 10; ++i)
                d.Mitglieder[static_cast<std::size_t>(i - 1)] = m->Mitglieder[i];
        }
        return true;
    }

    void PhaseSetzen(int slot, int phase) override
    {
        // The number is cast unchecked, so the caller has to pass a valid value of TWettkPhase.
        if (TWettkDef *w = Slot(slot))
            w->Phase = static_cast<TWettkPhase>(phase);
    }
    void StatusSetzen(int slot, int status) override
    {
        // Writes the field directly, without going through WettkampfStatusSetzen as
        // StartZuruecknehmen does. The value must be one of TWettkStatus.
        if (TWettkDef *w = Slot(slot))
            w->Status = static_cast<TWettkStatus>(status);
    }
    void BahnwechselLaeuftSetzen(int slot, int wert) override
    {
        // The field is one byte: 300 is held at 255, where a bare cast would leave 44.
        if (TWettkDef *w = Slot(slot))
            w->BahnwechselLaeuft = static_cast<quint8>(std::clamp(wert, 0, 255));
    }
    void EndeAnstehendSetzen(int slot, int wert) override
    {
        // The field is unsigned: -1 becomes 0, where a bare cast would make it 65535.
        if (TWettkDef *w = Slot(slot))
            w->InfoanzWert = static_cast<quint16>(std::max(wert, 0));
    }
    int LaufWettk() const override { return LaufWettkNr; }
    void SpielerWurfzeitSetzen(int slot, int spieler, int zehntel) override
    {
        // Slot, player and set are checked in turn; if one is missing, the time is dropped
        // silently.
        if (TWettkDef *w = Slot(slot))
            if (TSpielerDef *s = ListenSpielerSicher(*w, spieler))
                if (TSatzDef *satz = s->AktiverSatz())
                    satz->Wuerfe.Wurfzeit = std::max(zehntel, 0);
    }
    void StartZuruecknehmen(int slot) override
    {
        TWettkDef *w = Slot(slot);
        if (!w)
            return;
        // The active marks go in both cases below, so the lanes have to report ready again before
        // they count as active.
        for (int l = 1; l <= MaxBahnen; ++l)
            w->BahnAktiv[l] = 0;
        // A game already running is merely halted and keeps its round and phase. One that had not
        // begun goes back to preparation with round 0.
        if (w->SpielLaeuft) {
            WettkampfStatusSetzen(w, TWettkStatus::Angehalten);
        } else {
            w->Durchgang = 0;
            w->Bahnwechselplan = 0;
            w->Phase = WettkPhase::Vorbereitung;
            // The lane function keys are given up here without being handed to another running
            // slot, as LaufWettkWeitergeben would do.
            if (LaufWettkNr == slot)
                LaufWettkNr = 0;
            WettkampfStatusSetzen(w, TWettkStatus::Neu);
        }
        // Comes after the status change, so the panel is refreshed from the new state.
        EnginePorts().ansicht->PanelAktualisieren(slot);
    }
    // The lane reports the taken-over game running in round `durchgang`.
    void UebernommenesSpielLaeuft(int durchgang) override
    {
        // The call names no slot; it means the one in LaufWettkNr, which SpielUebernehmen sets
        // when it takes over a game. Without an open slot there the report has no effect.
        if (TWettkDef *w = Slot(LaufWettkNr)) {
            w->SpielLaeuft = 1;
            w->Durchgang = static_cast<quint8>(std::clamp(durchgang, 0, 255));
        }
    }
    // A lane hands over its game: a new competition slot takes it while one is free.
    void SpielUebernehmen() override
    {
        // If no new competition can be made, everything stays as it was, LaufWettkNr included.
        if (!EinzelwettbewerbNeu())
            return;
        WettkampfVorgaben();
        // Relies on the new competition being the current slot by now. The later report of the
        // running round finds it through this number.
        LaufWettkNr = AktWettkNr;
        EnginePorts().ansicht->FensterZeigen(TWettkArt::Einzelwettbewerb);
    }
    void PanelAktualisieren(int slot) override { EnginePorts().ansicht->PanelAktualisieren(slot); }
};

class TLiveMannschaftsspiel : public IBahnSpiel {
public:
    // The methods here pass lane events on to the team game. The other two kinds inherit them, so
    // a change in one reaches them too wherever they do not override it.
    void WurfErfassen(int bahn) override { MannschaftWurfErfassen(bahn); }
    void WurfAlsFehler(int bahn, int) override { MannschaftWurfAlsFehler(bahn); }
    void WurfWiederherstellen(int bahn) override { MannschaftWurfWiederherstellen(bahn); }
    void WurfLoeschen(int bahn) override { MannschaftWurfLoeschen(bahn); }
    void VerwarnungSpieler(int bahn, bool mitText) override { MannschaftVerwarnungSpieler(bahn, mitText); }
    void VerwarnungZuruecknehmen(int bahn) override { MannschaftVerwarnungZuruecknehmen(bahn); }
    void AuswechslungSpieler(int bahn, int spieler) override { MannschaftAuswechslungSpieler(bahn, spieler); }
    void BahnWiederherstellen(int bahn) override { MannschaftBahnWiederherstellen(bahn); }
    void BahnSatzFortsetzen(int bahn, bool neu) override { MannschaftBahnSatzFortsetzen(bahn, neu); }
    void SatzendeBahn(int bahn) override { MannschaftSatzendeBahn(bahn); }
    void SatzbeginnBahn(int bahn) override { MannschaftSatzbeginnBahn(bahn); }
    void BahnBereit(int bahn) override { MannschaftBahnBereit(bahn); }
    void WurfzahlUebernehmen(int bahn, int wert) override { MannschaftWurfzahlUebernehmen(bahn, wert); }
    void GesamtUebernehmen(int bahn, int wert) override { MannschaftGesamtUebernehmen(bahn, wert); }
    void TotalUebernehmen(int bahn, int wert) override { MannschaftTotalUebernehmen(bahn, wert); }
    void FehlerUebernehmen(int bahn, int wert) override { MannschaftFehlerUebernehmen(bahn, wert); }
    void WettkEnde(int slot) override { MannschaftsspielEnde(slot); }
    // Only a training has programmed pin pictures.
    void KegelbildSenden(int) override {}
    // The leading :: is needed: without it the name would mean this method, which would call
    // itself without end.
    void TrainingswurfartSenden(int bahn, int wurfart) override { ::TrainingswurfartSenden(bahn, wurfart); }
    void Nachricht230Ignorieren(int, int, int, int) override {}
};

// The engine's lane-bus port on the lane subsystem's queues.
class TLiveBahnbus : public TBahnbusPort {
public:
    void BahnSenden(int bahn, const QByteArray &n) override
    {
        // A CAN frame carries at most 8 data bytes; longer or empty messages are dropped, not
        // split.
        if (n.isEmpty() || n.size() > 8)
            return;
        TBahnNachricht r{};
        r.Laenge = static_cast<std::uint8_t>(n.size());
        for (int i = 0; i < n.size(); ++i)
            r.Daten[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(n[i]);
        BahnRahmenSenden(bahn, r);
    }
    // Display messages go to the common queue under this PC unit's display identifier.
    void AnzeigeSenden(bool mannschaft, const QByteArray &n) override
    {
        const std::int32_t k = mannschaft ? Bahnbus.KennungMannschaftsanzeige : Bahnbus.KennungNamenanzeige;
        // Reads without checking the length, so each case below may use only indexes smaller than
        // its own size.
        const auto b = [&](int i) { return static_cast<std::uint8_t>(n[i]); };
        // Lengths 1, 2, 3 and 8 are handled; a display message of any other length is dropped
        // without notice.
        switch (n.size()) {
        case 1: CanNachrichtSenden1(k, b(0)); break;
        case 2: CanNachrichtSenden2(k, b(0), b(1)); break;
        case 3: CanNachrichtSenden3(k, b(0), b(1), b(2)); break;
        case 8: CanNachrichtSenden8(k, b(0), b(1), b(2), b(3), b(4), b(5), b(6), b(7)); break;
        default: break;
        }
    }
    void WertSenden(int bahn, int code, const QString &text) override
    {
        BahnWertSenden(bahn, static_cast<std::uint8_t>(code), text);
    }
    void BahnStarten(int bahn) override
    {
        // Unlike Live::BahnStarten, this neither binds the lane to a slot nor switches its printer
        // on; a caller that needs those has to do them itself.
        BahnEinschalten(bahn);
        BahnSpielstartAnmelden(bahn);
    }
};

class TLiveLauf : public TLaufPort {
public:
    void Starten(int slot) override
    {
        // A slot that is not open has the kind Keine, matches no branch and is left alone. The
        // same holds for the methods below.
        if (art(slot) == TWettkArt::Mannschaftsspiel)
            MannschaftsspielStarten(slot);
        else if (art(slot) == TWettkArt::Einzelwettbewerb)
            EinzelwettbewerbStarten(slot);
        else if (art(slot) == TWettkArt::Training)
            TrainingStarten(slot);
    }
    void Stoppen(int slot) override
    {
        // The individual competition has no stop of its own and shares the team game's.
        if (art(slot) == TWettkArt::Mannschaftsspiel || art(slot) == TWettkArt::Einzelwettbewerb)
            MannschaftsspielStoppen(slot);
        else if (art(slot) == TWettkArt::Training)
            TrainingStoppen(slot);
    }
    void Fortsetzen(int slot) override
    {
        if (art(slot) == TWettkArt::Mannschaftsspiel)
            MannschaftsspielFortsetzen(slot);
        else if (art(slot) == TWettkArt::Einzelwettbewerb)
            EinzelwettbewerbFortsetzen(slot);
        else if (art(slot) == TWettkArt::Training)
            TrainingFortsetzen(slot);
    }
    void DurchgangWechseln(int slot) override
    {
        // For a team game nothing happens here; its round change does not run through this port.
        if (art(slot) == TWettkArt::Einzelwettbewerb)
            EinzelDurchgangWechseln(slot);
        else if (art(slot) == TWettkArt::Training)
            TrainingDurchgangWechseln(slot);
    }
    void BahnwechselTimerStarten() override
    {
        // TimerModul may be null; the request then has no effect. The same goes for the end timer.
        if (TimerModul)
            TimerModul->TimerBahnWechsel.start();
    }
    void EndeTimerStarten() override
    {
        if (TimerModul)
            TimerModul->TimerWettkEnde.start();
    }

private:
    static TWettkArt art(int slot)
    {
        // The kind is read anew at each call, so it follows a slot that has been closed or reused.
        const TWettkDef *w = Slot(slot);
        return w ? w->Art : TWettkArt::Keine;
    }
};

// The individual competition: its own run, the team game's throw events.
class TLiveEinzelwettbewerb : public TLiveMannschaftsspiel {
public:
    void BahnWiederherstellen(int bahn) override { BahnWiederherstellenArt(bahn); }
    void BahnSatzFortsetzen(int bahn, bool neu) override { BahnSatzFortsetzenArt(bahn, neu); }
    // Runs with the default rules: a duel's set end asks for the set's Sudden Victory, and the
    // ranks come from EinzelRangBerechnen.
    void SatzendeBahn(int bahn) override { EinzelSatzendeBahn(bahn); }
    // With the default rules no pin picture is sent after the set-up.
    void SatzbeginnBahn(int bahn) override { EinzelSatzbeginnBahn(bahn); }
    void BahnBereit(int bahn) override { EinzelBahnBereit(bahn); }
    void WettkEnde(int slot) override { EinzelwettbewerbEnde(slot); }
};

// The throw-sheet printers of the lanes, as the lane subsystem registered them.
class TLiveBlattdrucker : public TBlattdruckerPort {
public:
    void DruckerEinschalten(int bahn) override
    {
        // The hook is read at each call, so a printer registered later is found; without one the
        // call does nothing.
        if (BahnbusHaken.Drucker)
            BahnbusHaken.Drucker->Einschalten(bahn);
    }
    void PortsAus() override
    {
        if (BahnbusHaken.Drucker)
            BahnbusHaken.Drucker->PortsSchliessen();
    }
};

// The training: the individual competition's round run (training.h), the shared throw events,
// the starter's programmed pin pictures; no substitutes.
class TLiveTraining : public TLiveEinzelwettbewerb {
public:
    // What is not overridden here comes from the two classes above: restoring a lane and the end
    // run as in the individual competition, throws and warnings as in the team game.
    void BahnSatzFortsetzen(int bahn, bool neu) override { TrainingSatzFortsetzenBahn(bahn, neu); }
    void SatzendeBahn(int bahn) override { TrainingSatzendeBahn(bahn); }
    void SatzbeginnBahn(int bahn) override { TrainingSatzbeginnBahn(bahn); }
    void BahnBereit(int bahn) override { TrainingBahnBereit(bahn); }
    // Has to be overridden with an empty body, since the inherited method would carry out a team
    // game substitution.
    void AuswechslungSpieler(int, int) override {}
    void KegelbildSenden(int bahn) override { TrainingKegelbildSenden(bahn); }
};

// One object of each class serves all slots and lanes. The ports keep pointers to them and the
// functions below return references, so they have to live as long as the program.
TLiveWettkaempfe zugriff;
TLiveMannschaftsspiel mannschaft;
TLiveEinzelwettbewerb einzel;
TLiveTraining training;
TLiveBahnbus bahnbus;
TLiveLauf lauf;
TLiveWurfliste wurfliste;
TLiveBlattdrucker blattdrucker;

} // namespace

IBahnWettkaempfe &LiveWettkaempfe() { return zugriff; }
IBahnSpiel &LiveMannschaftsspiel() { return mannschaft; }
IBahnSpiel &LiveEinzelwettbewerb() { return einzel; }
IBahnSpiel &LiveTraining() { return training; }

void LiveSpieleRegistrieren()
{
    // Works on a copy of the current ports and replaces four of them; the rest, such as anzeige
    // and ansicht, go back unchanged.
    TEnginePorts p = EnginePorts();
    p.bahnbus = &bahnbus;
    p.lauf = &lauf;
    p.wurfliste = &wurfliste;
    p.blattdrucker = &blattdrucker;
    EnginePortsSetzen(p);
}

void LiveSpieleAbmelden()
{
    TEnginePorts p = EnginePorts();
    // Each port is withdrawn only while it still points to the object from here; one that was
    // replaced in the meantime stays in use.
    if (p.bahnbus == &bahnbus)
        p.bahnbus = nullptr;
    if (p.lauf == &lauf)
        p.lauf = nullptr;
    if (p.wurfliste == &wurfliste)
        p.wurfliste = nullptr;
    if (p.blattdrucker == &blattdrucker)
        p.blattdrucker = nullptr;
    // The copy takes effect with this call; the uploads are reset after the ports are withdrawn.
    EnginePortsSetzen(p);
    LiveUploads().Zuruecksetzen();
}
