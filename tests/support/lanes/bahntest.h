#pragma once
// Shared fixtures of the lane tests: a fake slot store and engine, a recording dialog backend,
// and a set-up that opens the loopback adapter through the real adapter start.
#include "foundation/dialoghook.h"
#include "lanes/bus/bahnspiel.h"
#include "lanes/simulator/bahnsimulator.h"
#include "support/lanes/loopback_adapter.h"

#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <vector>

class TFakeWettkaempfe : public IBahnWettkaempfe {
public:
    Array1<TBahnSpielDaten, 6> Slots{};
    Array1<bool, 6> Offen{};
    std::map<std::pair<int, int>, TBahnSpielerDaten> Spielerliste;
    QStringList Aufrufe;
    int Lauf = 0;

    bool Spiel(int slot, TBahnSpielDaten &d) const override;
    bool Spieler(int slot, int spieler, TBahnSpielerDaten &d) const override;
    void PhaseSetzen(int slot, int phase) override;
    void StatusSetzen(int slot, int status) override;
    void BahnwechselLaeuftSetzen(int slot, int wert) override;
    void EndeAnstehendSetzen(int slot, int wert) override;
    int LaufWettk() const override { return Lauf; }
    void UebernommenesSpielLaeuft(int durchgang) override;
    void SpielUebernehmen() override;
    void PanelAktualisieren(int slot) override;
    void StartZuruecknehmen(int slot) override;
    void SpielerWurfzeitSetzen(int slot, int spieler, int zehntel) override
    {
        Aufrufe << QStringLiteral("SpielerWurfzeitSetzen(%1,%2,%3)").arg(slot).arg(spieler).arg(zehntel);
    }
};

// Records every kind routine as "Name(args)".
class TFakeSpiel : public IBahnSpiel {
public:
    QStringList Aufrufe;
    int Erfasst = 0;
    void WurfErfassen(int bahn) override;
    void WurfAlsFehler(int bahn, int art) override { merke(QStringLiteral("WurfAlsFehler"), bahn, art); }
    void WurfWiederherstellen(int bahn) override { merke(QStringLiteral("WurfWiederherstellen"), bahn); }
    void WurfLoeschen(int bahn) override { merke(QStringLiteral("WurfLoeschen"), bahn); }
    void VerwarnungSpieler(int bahn, bool t) override { merke(QStringLiteral("VerwarnungSpieler"), bahn, t); }
    void VerwarnungZuruecknehmen(int bahn) override { merke(QStringLiteral("VerwarnungZuruecknehmen"), bahn); }
    void AuswechslungSpieler(int bahn, int s) override { merke(QStringLiteral("AuswechslungSpieler"), bahn, s); }
    void BahnWiederherstellen(int bahn) override { merke(QStringLiteral("BahnWiederherstellen"), bahn); }
    void BahnSatzFortsetzen(int bahn, bool neu) override { merke(QStringLiteral("BahnSatzFortsetzen"), bahn, neu); }
    void SatzendeBahn(int bahn) override { merke(QStringLiteral("SatzendeBahn"), bahn); }
    void SatzbeginnBahn(int bahn) override { merke(QStringLiteral("SatzbeginnBahn"), bahn); }
    void BahnBereit(int bahn) override { merke(QStringLiteral("BahnBereit"), bahn); }
    void WurfzahlUebernehmen(int bahn, int v) override { merke(QStringLiteral("WurfzahlUebernehmen"), bahn, v); }
    void GesamtUebernehmen(int bahn, int v) override { merke(QStringLiteral("GesamtUebernehmen"), bahn, v); }
    void TotalUebernehmen(int bahn, int v) override { merke(QStringLiteral("TotalUebernehmen"), bahn, v); }
    void FehlerUebernehmen(int bahn, int v) override { merke(QStringLiteral("FehlerUebernehmen"), bahn, v); }
    void WettkEnde(int slot) override { merke(QStringLiteral("WettkEnde"), slot); }
    void KegelbildSenden(int bahn) override { merke(QStringLiteral("KegelbildSenden"), bahn); }
    void TrainingswurfartSenden(int bahn, int art) override { merke(QStringLiteral("TrainingswurfartSenden"), bahn, art); }
    void Nachricht230Ignorieren(int, int, int, int) override {}

    void merke(const QString &name, int a, int b = -1000);
};

// Records the questions and answers them from a script (default: the safe answer).
class TBahnDialoge : public DialogBackend {
public:
    std::vector<DialogAnfrage> Fragen;
    std::vector<int> Antworten;
    int zeigen(const DialogAnfrage &anfrage, QString &text) override;
};

// The program-wide lane settings as a fresh settings file gives them (control variant and PC
// unit as given); the lane code takes them at the adapter start and the start of lane operation.
void BahnProgrammeinstellungenSetzen(int steuerung, int pcEinheit);
// Back to the state before any settings were read.
void BahnProgrammeinstellungenLeeren();

// Lane bus with the loopback adapter opened through the adapter start, a simulator on it, the
// fake slots and engines registered. Everything is reset when it is destroyed. Tests change
// BahnEinst afterwards, or the program settings before a new adapter start or lane start.
class TBahnUmgebung {
public:
    explicit TBahnUmgebung(int steuerung = 0, int pcEinheit = 1);
    ~TBahnUmgebung();

    // Binds lane `bahn` to slot `slot` of kind `art` with a player; the slot runs.
    TBahnSpielDaten &SlotBinden(int bahn, int slot, int art, int spieler = 1);
    // Runs Timer8 until the queues are empty (at most `max` ticks); returns the ticks.
    int SendenBisLeer(int max = 10000);
    // `runden` ticks of receiving, the hand-over of throws and the lane start sequence, each
    // after the queues are sent; then the queues once more.
    void Takten(int runden = 20);
    // Lane-bound frames the adapter accepted since the last call, as data-byte lists.
    std::vector<TBahnNachricht> Abholen();

    TLoopbackAdapter *Adapter = nullptr;
    std::unique_ptr<TBahnSimulator> Simulator;
    TFakeWettkaempfe Wettkaempfe;
    TFakeSpiel Mannschaft, Einzel, Training;
    TBahnDialoge Dialoge;
    std::unique_ptr<class TTimerModul> Timer;

private:
    std::size_t m_abgeholt = 0;
    DialogBackend *m_vorher = nullptr;
};

// Data bytes of a frame as a list, for comparisons.
std::vector<int> Bytes(const TBahnNachricht &r);

// True when `folge` occurs in `rahmen` in this order (other frames may lie between).
bool FolgeEnthalten(const std::vector<std::vector<int>> &rahmen, const std::vector<std::vector<int>> &folge);
bool Enthalten(const std::vector<std::vector<int>> &rahmen, const std::vector<int> &r);
