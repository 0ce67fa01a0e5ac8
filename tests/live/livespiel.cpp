/*
 * Drives the real engine step by step against a simulated lane bus, calling the timer handlers
 * directly. The constructor puts the live engine behind the lane ports, the Anlegen methods fill
 * slot 1, and throws, set ends and timer calls then move play on through Takt. Frames collect in
 * m_neu until Gesendet picks out one lane's or Verwerfen drops them. Slot and lane data are
 * global, so two objects at once would disturb each other.
 */
#include "livespiel.h"

#include "engine/live/mannschaftsspiel.h"
#include "engine/ports.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "data/settings/einstellungen.h"
#include "lanes/bus/bahneinstellungen.h"
#include "lanes/bus/timermodul.h"

#include <algorithm>

// m_neustart is declared ahead of Umgebung, and members are built in declaration order; declared
// later, this reset would run over what Umgebung had set up.
TLiveSpiel::TNeustart::TNeustart() { ZustandZuruecksetzen(); }

TLiveSpiel::TLiveSpiel(int steuerung) : Umgebung(steuerung, 1), w(WettkDaten(1))
{
    LiveSpieleRegistrieren();
    BahnWettkaempfe.Setzen(&LiveWettkaempfe());
    MannschaftsspielBahn.Setzen(&LiveMannschaftsspiel());
    EinzelwettbewerbBahn.Setzen(&LiveEinzelwettbewerb());
    TrainingBahn.Setzen(&LiveTraining());
    WurfSichern = false;
    VorwNullwurf = false;
    SaPWand = false;
}

TLiveSpiel::~TLiveSpiel()
{
    // The destructor body runs before the members are destroyed, so the reset happens while
    // Umgebung still exists.
    LiveSpieleAbmelden();
    ZustandZuruecksetzen();
}

namespace {
// Slot 1 of a kind on lanes 1-2: one set per change, 2 + 1 throws, 5 minutes.
void slotAnlegen(TWettkDef &w, TWettkArt art, const QString &kurzname)
{
    WettkBelegt[1] = 1;
    AktWettkNr = 1;
    w.Art = art;
    w.Kurzname = kurzname;
    w.ErsteBahnPlan = 1;
    w.LetzteBahnPlan = 2;
    w.SaetzeProWechsel = 1;
    w.Wurf1 = 2;
    w.Wurf2 = 1;
    w.Wurfzeit = 5;
}

// Ready starters 1..n with their lanes of rounds 1 and 2.
void starterAnlegen(TWettkDef &w, int n, int (*bahn)(int starter, int runde))
{
    w.StarterVon = 1;
    w.StarterAnzahl = n;
    for (int i = 1; i <= n; ++i) {
        w.Spielerliste[i] = i;
        TSpielerDef &s = w.Spieler[i];
        s.Nummer = i;
        s.Startbereit = 1;
        // Startfolge is indexed by round and holds the lane, 0 for none. bahn is a plain function
        // pointer, so a lambda passed for it cannot capture.
        s.Startfolge[1] = static_cast<quint8>(bahn(i, 1));
        s.Startfolge[2] = static_cast<quint8>(bahn(i, 2));
        s.Spielername.setText(QStringLiteral("Starter %1").arg(i));
        s.AktErgebnis = 1;
    }
}
} // namespace

TWettkDef &TLiveSpiel::MannschaftsspielAnlegen()
{
    slotAnlegen(w, TWettkArt::Mannschaftsspiel, QStringLiteral("T1"));
    w.Saetze = 1;
    w.SpielerJeMannschaft = 4;
    w.Spielkennung = 0x11;
    for (int i = 1; i <= 20; ++i) {
        w.Spielerliste[i] = i;
        TSpielerDef &s = w.Spieler[i];
        s.Nummer = i;
        s.Heimspieler = i <= 10;
        s.Mannschaft = i <= 10 ? 1 : 2;
        s.Spielername.setText(QStringLiteral("Sp%1").arg(i));
        s.AktErgebnis = 1;
    }
    w.Mannschaftsliste[1] = 1;
    w.Mannschaftsliste[2] = 2;
    w.MannschaftAnzahl = 2;
    w.Mannschaften[1].Name = QStringLiteral("Heim");
    w.Mannschaften[2].Name = QStringLiteral("Gast");
    for (int i = 1; i <= 4; ++i) {
        w.Mannschaften[1].Mitglieder[i] = i;
        w.Mannschaften[2].Mitglieder[i] = i + 10;
    }
    return w;
}

TWettkDef &TLiveSpiel::BisZurSuddenVictory(int svWuerfe)
{
    MannschaftsspielAnlegen();
    w.Satzpunkte = 1;
    w.SVictory1Spiel = 1;
    w.Zusatzwert1 = svWuerfe;
    Umgebung.Dialoge.Antworten = {mrJa};
    MannschaftsspielStarten(1);
    Takt();
    // Both lanes throw 17 pins a round, 68 after four, so the game is level. Throw frames are
    // dropped before the set ends and round 4 is not continued, which leaves the frames of its set
    // ends for the caller.
    for (int runde = 1; runde <= 4; ++runde) {
        for (int bahn : {1, 2})
            for (std::uint16_t bild : {0x01FF, 0x001F, 0x0007})
                Wurf(bahn, bild);
        Verwerfen();
        Satzende(1);
        Satzende(2);
        if (runde < 4)
            Weiter();
    }
    return w;
}

TWettkDef &TLiveSpiel::EinzelwettbewerbAnlegen()
{
    slotAnlegen(w, TWettkArt::Einzelwettbewerb, QStringLiteral("E1"));
    DuelleSetzen(w);
    // Starters 1 and 3 share lane 1, so 3 has to wait for the next round.
    starterAnlegen(w, 3, [](int i, int runde) { return runde == 1 ? (i == 2 ? 2 : 1) : 0; });
    return w;
}

void TLiveSpiel::DuelleSetzen(TWettkDef &w)
{
    w.Wertungsart = TWertungsart::DirekterVergleich;
    w.Satzpunkte = 1;
    w.Zusatzflag3 = 1;
    w.Zusatzwert3 = 2;
    w.AutomBahnw = 1;
    w.TimeoutBahnw = 0;
}

TWettkDef &TLiveSpiel::TrainingAnlegen()
{
    slotAnlegen(w, TWettkArt::Training, QStringLiteral("TR1"));
    w.AutomBahnw = 0;
    starterAnlegen(w, 2, [](int i, int runde) { return runde == 1 ? i : 3 - i; });
    return w;
}

void TLiveSpiel::Takt(int runden)
{
    for (int i = 0; i < runden; ++i) {
        Umgebung.SendenBisLeer();
        abholen();
        Umgebung.Timer->Timer3Go();
        Umgebung.Timer->Timer2Go();
        Umgebung.Timer->Timer9Go();
    }
    // The timers of the last pass may have queued frames; without this flush Gesendet would miss
    // them.
    Umgebung.SendenBisLeer();
    abholen();
}

void TLiveSpiel::Wurf(int bahn, std::uint16_t kegel, std::uint8_t flags)
{
    Umgebung.Simulator->Wurf(bahn, kegel, flags);
    Takt(2);
}

void TLiveSpiel::Satzende(int bahn)
{
    Umgebung.Simulator->Taste(bahn, 116);
    Takt(2);
}

void TLiveSpiel::Weiter()
{
    w.Status = TWettkStatus::Fortsetzen;
    w.BahnwechselLaeuft = 1;
    Umgebung.Timer->TimerBahnWechselGo();
    Takt();
}

void TLiveSpiel::EndeTimer()
{
    // Stops once the value is 0; the limit of 5 keeps a value that never falls from hanging the
    // test.
    for (int i = 0; i < 5 && w.InfoanzWert != 0; ++i)
        Umgebung.Timer->TimerWettkEndeGo();
    Takt(2);
}

void TLiveSpiel::abholen()
{
    for (const TBahnNachricht &r : Umgebung.Abholen())
        m_neu.push_back(r);
}

std::vector<std::vector<int>> TLiveSpiel::Gesendet(int bahn)
{
    abholen();
    std::vector<std::vector<int>> aus;
    std::vector<TBahnNachricht> rest;
    for (const TBahnNachricht &r : m_neu) {
        // Lane n starts at 0x608 + 8 * (n - 1): 0x610 gives 8 / 8 + 1 = 2. The lower bound below
        // is needed because signed division rounds toward zero, so 0x601 would also come out as
        // lane 1.
        const int n = (r.Kennung - 0x608) / 8 + 1;
        if (r.Kennung >= 0x608 && n == bahn)
            aus.push_back(Bytes(r));
        else
            rest.push_back(r);
    }
    // Frames of other lanes stay for a later call.
    m_neu = rest;
    return aus;
}

void TLiveSpiel::Verwerfen()
{
    // Collecting first matters: frames still waiting in Umgebung would otherwise turn up in the
    // next Gesendet.
    abholen();
    m_neu.clear();
}
