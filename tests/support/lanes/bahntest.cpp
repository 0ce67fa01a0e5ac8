/*
 * Builds a lane bus that runs inside the test process, and takes it down again. TBahnUmgebung
 * fills the global settings, starts the adapter through a factory that yields the loopback
 * adapter, and joins that adapter to the simulator in both directions: a frame sent goes to the
 * simulator, and the simulator's answers go into the adapter's input queue. Nothing moves by
 * itself; a test drives the timer module through Takten or SendenBisLeer and then looks at the
 * frames from Abholen or at the calls the fakes recorded. Since the settings, lanes and registered
 * ports are global, only one environment should exist at a time.
 */
#include "support/lanes/bahntest.h"

#include "foundation/bahnzustand.h"
#include "foundation/state.h"
#include "data/settings/einstellungen.h"
#include "lanes/adapters/canstart.h"
#include "lanes/bus/bahnbus.h"
#include "lanes/bus/bahneinstellungen.h"
#include "lanes/bus/timermodul.h"

#include <algorithm>

// Slots are numbered 1 to 6. For a closed slot or another number `d` stays untouched; otherwise it
// receives a copy, so changing it does not change the slot.
bool TFakeWettkaempfe::Spiel(int slot, TBahnSpielDaten &d) const
{
    if (slot < 1 || slot > 6 || !Offen[slot])
        return false;
    d = Slots[slot];
    return true;
}

bool TFakeWettkaempfe::Spieler(int slot, int spieler, TBahnSpielerDaten &d) const
{
    auto it = Spielerliste.find({slot, spieler});
    if (it == Spielerliste.end())
        return false;
    d = it->second;
    return true;
}

// Only recorded: the slot's data stay as they are, unlike with StatusSetzen, which changes the
// slot and records the call.
void TFakeWettkaempfe::PhaseSetzen(int slot, int phase) { Aufrufe << QStringLiteral("Phase(%1,%2)").arg(slot).arg(phase); }
void TFakeWettkaempfe::StatusSetzen(int slot, int status)
{
    Slots[slot].Status = status;
    Aufrufe << QStringLiteral("Status(%1,%2)").arg(slot).arg(status);
}
// Leaves no entry in Aufrufe; a test sees the effect in Slots.
void TFakeWettkaempfe::BahnwechselLaeuftSetzen(int slot, int wert) { Slots[slot].BahnwechselLaeuft = wert; }
void TFakeWettkaempfe::EndeAnstehendSetzen(int slot, int wert) { Slots[slot].EndeAnstehend = wert; }
void TFakeWettkaempfe::UebernommenesSpielLaeuft(int d) { Aufrufe << QStringLiteral("Uebernommen(%1)").arg(d); }
void TFakeWettkaempfe::SpielUebernehmen() { Aufrufe << QStringLiteral("SpielUebernehmen"); }
void TFakeWettkaempfe::PanelAktualisieren(int slot) { Aufrufe << QStringLiteral("Panel(%1)").arg(slot); }
void TFakeWettkaempfe::StartZuruecknehmen(int slot) { Aufrufe << QStringLiteral("StartZuruecknehmen(%1)").arg(slot); }

// Does more than record: it acknowledges the lane's throw report and then counts up the global
// throw number, so that the lane moves on to its next throw.
void TFakeSpiel::WurfErfassen(int bahn)
{
    ++Erfasst;
    merke(QStringLiteral("WurfErfassen"), bahn);
    BahnWurfmeldungQuittieren(bahn);
    ++Bahnen[bahn].Wurfnummer;
}

void TFakeSpiel::merke(const QString &name, int a, int b)
{
    // -1000 is the default of `b` and means "no second argument": merke("WurfLoeschen", 3) gives
    // "WurfLoeschen(3)", while a second argument of 0 is still written out. A bool appears as 0 or
    // 1.
    Aufrufe << (b == -1000 ? QStringLiteral("%1(%2)").arg(name).arg(a) : QStringLiteral("%1(%2,%3)").arg(name).arg(a).arg(b));
}

// Answers are used up from the front, one per question. Once the script is empty, the standard
// result for that kind of question is returned; `text` is never changed.
int TBahnDialoge::zeigen(const DialogAnfrage &anfrage, QString &)
{
    Fragen.push_back(anfrage);
    if (Antworten.empty())
        return DialogStandardErgebnis(anfrage.art);
    const int r = Antworten.front();
    Antworten.erase(Antworten.begin());
    return r;
}

void BahnProgrammeinstellungenSetzen(int steuerung, int pcEinheit)
{
    Steuerung = static_cast<u8>(steuerung);
    PcEinheit = static_cast<u8>(pcEinheit);
    BahnenAnzahl = 4;
    WurfzeitBahn = true;
    TimeoutSpielende = 1;
    TimeoutBahnw = 10;
    DrEinschalten = true;
    DrStatus = DrSingle = DrZweiBahnen = DrZentral = false;
    CanSendetimer = 10;
    CanEmpfangstimer = 50;
    CanSendeart = 0;
    CanTestmodus = false;
    SoundAktiv = MannschAnzeige = NamenAnzeige = false;
    CANAufzeichnen = CANDatei = CANProtokoll = false;
    CANIn = CANOut = CANWuerfe = CANBahnsteuerung = CANMannschaftanz = CANNamenanz = false;
    for (int n = 1; n <= 16; ++n) {
        CANUnit[n] = false;
        SektionBahn[n] = QStringLiteral("Classic");
    }
}

void BahnProgrammeinstellungenLeeren()
{
    // Sets every value first, so that the lines below only have to clear those that this call
    // leaves non-zero or non-empty.
    BahnProgrammeinstellungenSetzen(0, 0);
    BahnenAnzahl = 0;
    WurfzeitBahn = DrEinschalten = false;
    TimeoutSpielende = TimeoutBahnw = 0;
    CanSendetimer = CanEmpfangstimer = 0;
    for (int n = 1; n <= 16; ++n)
        SektionBahn[n].clear();
}

TBahnUmgebung::TBahnUmgebung(int steuerung, int pcEinheit)
{
    BahnProgrammeinstellungenSetzen(steuerung, pcEinheit);
    BahnEinstellungenUebernehmen();
    CanZustand.CanBusKarte = 1;
    BahnenZuruecksetzen();
    BahnbusZuruecksetzen();
    Timer = std::make_unique<TTimerModul>();
    // Has to be in place before CanAdapterStarten, which gets its adapter here. The caller owns
    // the adapter; Adapter is only a pointer for the test and is needed by the connections below.
    CanAdapterFabrikSetzen([this](int, const QString &) {
        auto a = std::make_unique<TLoopbackAdapter>();
        Adapter = a.get();
        return a;
    });
    CanTimingUebernehmen();
    CanAdapterStarten();
    CanVerbunden = CanKarteOk;
    Simulator = std::make_unique<TBahnSimulator>([this](const TBahnNachricht &r) { Adapter->Einspeisen(r); }, steuerung);
    // Runs inside the adapter's Schreiben, so an answer the simulator gives at once is already in
    // the input queue when the write returns.
    Adapter->BeimSenden = [this](const TBahnNachricht &r) { Simulator->Empfangen(r); };
    BahnWettkaempfe.Setzen(&Wettkaempfe);
    MannschaftsspielBahn.Setzen(&Mannschaft);
    EinzelwettbewerbBahn.Setzen(&Einzel);
    TrainingBahn.Setzen(&Training);
    m_vorher = DialogBackendSetzen(&Dialoge);
}

TBahnUmgebung::~TBahnUmgebung()
{
    // The globals point to members of this object and the factory captures `this`, so all of them
    // are detached before the members are destroyed.
    DialogBackendSetzen(m_vorher);
    BahnWettkaempfe.Setzen(nullptr);
    for (auto *port : {&MannschaftsspielBahn, &EinzelwettbewerbBahn, &TrainingBahn})
        port->Setzen(nullptr);
    CanTreiberSchliessen();
    CanAdapterFabrikSetzen({});
    CanVerbunden = false;
    Timer.reset();
    BahnenZuruecksetzen();
    BahnbusZuruecksetzen();
    BahnProgrammeinstellungenLeeren();
    BahnEinst = TBahnEinstellungen{};
    CanZustand = TCanState{};
}

// The returned reference points into Slots, so a test can adjust the slot afterwards. Binding a
// second lane to the same slot adds its bit to BahnAktiv, but sets ErsteBahn and LetzteBahn both
// to the new lane. The player's entry starts empty again with each call.
TBahnSpielDaten &TBahnUmgebung::SlotBinden(int bahn, int slot, int art, int spieler)
{
    TBahnSpielDaten &d = Wettkaempfe.Slots[slot];
    Wettkaempfe.Offen[slot] = true;
    d.Art = art;
    d.Laeuft = true;
    d.Spielkennung = static_cast<std::uint8_t>(0x10 + slot);
    d.Wurf[1] = 25;
    d.Wurf[2] = 25;
    d.Wurfzeit = 20;
    d.ErsteBahn = bahn;
    d.LetzteBahn = bahn;
    d.BahnAktiv |= BahnBit(bahn);
    Bahnen[bahn].Wettk = slot;
    Bahnen[bahn].Spieler = spieler;
    Bahnen[bahn].Spielerindex = spieler;
    Wettkaempfe.Spielerliste[{slot, spieler}] = TBahnSpielerDaten{};
    return d;
}

void TBahnUmgebung::Takten(int runden)
{
    for (int i = 0; i < runden; ++i) {
        SendenBisLeer();
        Timer->Timer3Go();
        Timer->Timer2Go();
        Timer->Timer9Go();
    }
    // Sends what the timers of the last round have queued; in earlier rounds the next pass does
    // that.
    SendenBisLeer();
}

int TBahnUmgebung::SendenBisLeer(int max)
{
    int ticks = 0;
    // The limit ends the loop even if the queues do not drain, so a result equal to `max` can mean
    // that frames are still waiting.
    while (ticks < max && (Bahnbus.CanSendeAnstehend || Bahnbus.BahnSendeMaske)) {
        Timer->Timer8Go();
        ++ticks;
    }
    return ticks;
}

std::vector<TBahnNachricht> TBahnUmgebung::Abholen()
{
    // m_abgeholt is the count of frames already handed out: with 5 fetched and 8 sent, this
    // returns the last 3. Gesendet must therefore not be shortened between calls.
    std::vector<TBahnNachricht> neu(Adapter->Gesendet.begin() + static_cast<std::ptrdiff_t>(m_abgeholt),
                                    Adapter->Gesendet.end());
    m_abgeholt = Adapter->Gesendet.size();
    return neu;
}

std::vector<int> Bytes(const TBahnNachricht &r)
{
    std::vector<int> v;
    for (int i = 0; i < r.Laenge && i < 8; ++i)
        v.push_back(r.Daten[static_cast<std::size_t>(i)]);
    return v;
}

bool Enthalten(const std::vector<std::vector<int>> &rahmen, const std::vector<int> &r)
{
    return std::find(rahmen.begin(), rahmen.end(), r) != rahmen.end();
}

bool FolgeEnthalten(const std::vector<std::vector<int>> &rahmen, const std::vector<std::vector<int>> &folge)
{
    auto it = rahmen.begin();
    for (const auto &f : folge) {
        it = std::find(it, rahmen.end(), f);
        if (it == rahmen.end())
            return false;
        // Continues behind the match, so a frame listed twice must also occur twice. An empty
        // `folge` is always contained.
        ++it;
    }
    return true;
}
