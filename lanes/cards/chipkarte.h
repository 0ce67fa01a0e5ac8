#pragma once
// Player chip cards: the reader behind an interface, the card image in memory, the identity
// layout "Skarte" read for a team game and the player card layout "Mitarbeiter" of the editor.
// The reader types 1-4 are PC/SC readers (the one named by ChipkarteLeser, else the first one
// found); ChipkarteLeser "Simulation" is a card in memory for trying the program without a reader.
#include "data/settings/laden.h"   // Chipkartenstatus
#include "foundation/array1.h"
#include "foundation/port.h"

#include <QString>
#include <array>
#include <memory>

// One reader; address and length count card positions (two bytes each in the image).
class IKartenleser {
public:
    virtual ~IKartenleser() = default;
    // mode 0 reads `laenge` positions from `adresse` into the image, mode 16 writes them.
    virtual bool Speicherkarte(char kartentyp, int modus, int adresse, int laenge, quint8 *puffer) = 0;
    virtual bool Karte(bool &vorhanden) = 0;
    virtual void Lampe(int zustand) = 0;   // 2 reading, 1 writing, 0 idle
    virtual void Freigeben() {}
};

// A card in memory; type "4" cards answer the probe at address 8000, type "0" cards do not.
class TSimulierterKartenleser final : public IKartenleser {
public:
    static constexpr int Positionen = 8192;
    bool KarteDa = true;
    char Kartentyp = '0';
    bool Fehler = false;             // every call fails
    int Lampenzustand = 0;
    std::array<quint8, 2 * Positionen> Speicher{};

    bool Speicherkarte(char kartentyp, int modus, int adresse, int laenge, quint8 *puffer) override;
    bool Karte(bool &vorhanden) override;
    void Lampe(int zustand) override { Lampenzustand = zustand; }
};

// A PC/SC reader with a memory card: card position n is byte n of the card's memory (the second
// byte of a position in the image stays zero). The card type of the probe is not the reader's
// business; a card answers what its memory holds.
namespace pcsc { class TLeser; }
class TPcscKartenleser final : public IKartenleser {
public:
    explicit TPcscKartenleser(std::unique_ptr<pcsc::TLeser> leser);
    ~TPcscKartenleser() override;
    bool Speicherkarte(char kartentyp, int modus, int adresse, int laenge, quint8 *puffer) override;
    bool Karte(bool &vorhanden) override;
    void Lampe(int) override {}
    pcsc::TLeser &Leser() { return *m_leser; }

private:
    std::unique_ptr<pcsc::TLeser> m_leser;
};

// The setting of ChipkarteLeser that chooses the simulated reader.
inline const QString SimulierterLeserName = QStringLiteral("Simulation");

// The card image: one character per two bytes (character in the first byte).
constexpr int KartenPositionen = 526;
struct TSpielerkarteDaten {
    std::array<quint8, 2 * KartenPositionen> Bytes{};
};

inline std::int16_t Kartenleser = -1;   // handle of the open reader; negative = not open
inline bool ChipkarteOk = false;
inline bool KartenleserAktiv = false;  // card polling may run
inline TSpielerkarteDaten Kartenpuffer;

// Installs a reader object (tests, the simulated reader); nullptr closes the reader.
void KartenleserSetzen(std::unique_ptr<IKartenleser> leser);
IKartenleser *KartenleserObjekt();

// Opens the reader of the type (1-4): 1 opened, 0 not.
int ChipkarteInitialisieren(int typ);
// Hook form for the settings read: true when a reader is ready.
bool ChipkarteInitialisieren(int typ, int port);
void ChipkarteSchliessen();
bool ChipkarteVorhanden();

// Text at card position `position` (n = width); true when its zero came within n + 1 characters.
bool KartentextLesen(QString &ziel, const TSpielerkarteDaten &karte, int position, int n);
void KartentextSchreiben(TSpielerkarteDaten &karte, int position, const QString &quelle, int n);

// One poll: reads the identity card into Kartenpuffer; false without a card.
bool KarteAbfragen();
// Takes the card read into the focused player row of a team game (engine).
class ISpielerkartenUebernahme {
public:
    virtual ~ISpielerkartenUebernahme() = default;
    // True when it took the card.
    virtual bool Uebernehmen() = 0;
};

class TSpielerkartenUebernahmeFehlt : public ISpielerkartenUebernahme {
public:
    bool Uebernehmen() override { return false; }
};

inline TPort<ISpielerkartenUebernahme, TSpielerkartenUebernahmeFehlt> SpielerkartenUebernahme{"SpielerkartenUebernahme"};

// Binds the polling timer (Timer7) to the reader; a card read goes to SpielerkartenUebernahme.
void ChipkartenAbfrageAnmelden();
// Name, first name, pass number and birth date of an "Skarte" into the player; false when the
// card is no identity card or a field did not end within its width.
struct TSpielerDef;
bool SpielerKartendatenLaden(const TSpielerkarteDaten &karte, TSpielerDef &spieler);
bool SpielerKartendatenLaden(int spielerindex);   // Spielerliste[i] of the current slot

// The "Mitarbeiter" layout.
struct TKartenfeld {
    const char *Name;
    int Von;
    int Breite;
};
constexpr std::array<TKartenfeld, 24> Kartenfelder = {{
    {"Anrede", 20, 10},        {"Titel", 31, 20},         {"Vorname", 52, 20},       {"Name", 73, 30},
    {"Strasse", 104, 50},      {"Plz", 155, 15},          {"Ort", 171, 20},          {"Land", 192, 20},
    {"Gebdatum", 213, 8},      {"Passnr", 222, 10},       {"Verein", 233, 30},       {"Club", 264, 30},
    {"Klasse", 295, 30},       {"Gruppe", 326, 20},       {"Sparte", 347, 12},       {"Beitrag", 360, 4},
    {"Ersatzspiel1", 365, 30}, {"Datum1", 396, 8},        {"Ersatzspiel2", 405, 30}, {"Datum2", 436, 8},
    {"Ersatzspiel3", 445, 30}, {"Datum3", 476, 8},        {"Ersatzspiel4", 485, 30}, {"Datum4", 516, 8},
}};
constexpr int MitarbeiterLaenge = 525;

// The 24 texts of the layout, in the order of Kartenfelder.
struct TKartendaten {
    std::array<QString, 24> Felder;
    QString &feld(const char *name);
    const QString &feld(const char *name) const;
};

enum class EKartenergebnis { Ok, KeineKarte, Fehler, FalscheArt, Abgebrochen };
// Reads a player card; FalscheArt after the notice "Im Leser befindet sich keine Mannschaftskarte !".
EKartenergebnis KarteLesen(TKartendaten &daten);
// Writes a player card; a card of another kind only after the question. Abgebrochen when the
// question was declined (nothing written).
EKartenergebnis KarteSchreiben(const TKartendaten &daten);
