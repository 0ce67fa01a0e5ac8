/*
 * Declares two kinds of fakes: those that write what they are asked into a common protocol, and
 * those that answer from public fields which the test fills beforehand. The recording ones hold
 * only a reference to the protocol, so one list shows the calls of different ports in the order
 * they came. TAufzeichnendePorts owns the protocol and the fakes and ties their installation to
 * its own lifetime. A test creates it, sets the answers it needs, runs the engine and then reads
 * protokoll.
 */
#pragma once
// Recording fakes of the engine's ports: every call is kept as a line of text, so a test can
// compare what the engine asked of the lanes, windows and displays. Install with
// EnginePortsInstallieren; the destructor restores the inert ports. The display and upload fakes
// record what the tests ask of them; the other calls reach the inert ports' bodies.
#include "engine/ports.h"
#include "engine/presets/wurfvorwahlrepository.h"

#include <QMap>
#include <QStringList>
#include <map>
#include <vector>

// One shared protocol of all fakes, in call order.
struct TPortProtokoll {
    // Grows with each recorded call and is not cleared here; a test that looks at one phase alone
    // has to empty it itself.
    QStringList zeilen;
    void add(const QString &z) { zeilen << z; }
    int anzahl(const QString &anfang) const;
    // Needs the complete line with its arguments, while anzahl is content with its beginning.
    bool enthaelt(const QString &zeile) const { return zeilen.contains(zeile); }
};

class TAufzeichnenderBahnbus : public TBahnbusPort {
public:
    explicit TAufzeichnenderBahnbus(TPortProtokoll &p) : m_p(p) {}
    void BahnSenden(int bahn, const QByteArray &nachricht) override;
    void AnzeigeSenden(bool mannschaft, const QByteArray &nachricht) override;
    void WertSenden(int bahn, int code, const QString &text) override;
    void BahnStarten(int bahn) override;
    // Lane and unchanged bytes of each BahnSenden call, in call order.
    std::vector<std::pair<int, QByteArray>> gesendet;
private:
    // Only a reference: the protocol must outlive the fake. The same holds for the other recording
    // fakes.
    TPortProtokoll &m_p;
};

class TAufzeichnendeWurfliste : public TWurflistePort {
public:
    explicit TAufzeichnendeWurfliste(TPortProtokoll &p) : m_p(p) {}
    // The question itself leaves no line in the protocol; it just returns the flag below, which a
    // test can change at any time.
    bool Vorhanden() override { return vorhanden; }
    void Speichern(int bahn, int wurfnr, int status, std::uint16_t wurfbild) override;
    void EintragLoeschen(int bahn, int wurfnr) override;
    void BahnLoeschen(int bahn) override;
    std::vector<TWurflisteZeile> Lesen(int bahn, const QString &kurzname) override;
    bool vorhanden = true;
    // Filled by the test alone: Speichern does not add rows here and the two delete calls do not
    // remove any, so Lesen keeps returning what was put in.
    std::map<int, std::vector<TWurflisteZeile>> zeilen;   // by lane
private:
    TPortProtokoll &m_p;
};

class TAufzeichnendeAutoSicherung : public TAutoSicherungPort {
public:
    explicit TAufzeichnendeAutoSicherung(TPortProtokoll &p) : m_p(p) {}
    void TempLoeschen(TWettkArt art, const QString &name) override;
    void Sichern(int slot) override;
private:
    TPortProtokoll &m_p;
};

class TAufzeichnendeAnsicht : public TAnsichtPort {
public:
    explicit TAufzeichnendeAnsicht(TPortProtokoll &p) : m_p(p) {}
    void HauptfensterAktualisieren() override;
    void StatusAnzeigen(int slot) override;
    void EintragZeigen(int slot, const QString &bezeichnung, int offeneSlots) override;
    void EintragEntfernen(int slot, int offeneSlots) override;
    void EintragMarkieren(int slot) override;
    void PanelAktualisieren(int slot) override;
    void SpeichernUndSchliessen() override;
    void FensterSchliessen(TWettkArt art, bool letzter) override;
    void FensterZeigen(TWettkArt art) override;
    void BahnenfensterSchliessen() override;
    void StatusLeeren() override;
    // Answers from the field below without a line in the protocol, so repeated questions do not
    // disturb a comparison of the calls.
    bool FrageOffen() override { return frageOffen; }
    bool frageOffen = false;
private:
    TPortProtokoll &m_p;
};

class TAufzeichnendeAnzeige : public TAnzeigeFehlt {
public:
    explicit TAufzeichnendeAnzeige(TPortProtokoll &p) : m_p(p) {}
    void MannschaftsanzeigenLoeschen(int ersteBahn, int letzteBahn) override;
    void NamensanzeigeLoeschen(int bahn) override;
    void SlotAbmelden(int slot) override;
    void MannschaftsanzeigenAktualisieren(int slot) override;
    void MonitorAktualisieren(int bahn) override;
    void AnzeigenFreigeben() override;
private:
    TPortProtokoll &m_p;
};

class TAufzeichnenderBlattdrucker : public TBlattdruckerPort {
public:
    explicit TAufzeichnenderBlattdrucker(TPortProtokoll &p) : m_p(p) {}
    void DruckerEinschalten(int bahn) override;
    void PortsAus() override;
private:
    TPortProtokoll &m_p;
};

class TAufzeichnenderLauf : public TLaufPort {
public:
    explicit TAufzeichnenderLauf(TPortProtokoll &p) : m_p(p) {}
    void Starten(int slot) override;
    void Stoppen(int slot) override;
    void Fortsetzen(int slot) override;
    void DurchgangWechseln(int slot) override;
    void BahnwechselTimerStarten() override;
    void EndeTimerStarten() override;
private:
    TPortProtokoll &m_p;
};

class TAufzeichnenderTon : public TTonPort {
public:
    explicit TAufzeichnenderTon(TPortProtokoll &p) : m_p(p) {}
    // Records the file name as it was passed; no sound is played.
    void Abspielen(const QString &datei) override { m_p.add(QStringLiteral("Ton %1").arg(datei)); }
private:
    TPortProtokoll &m_p;
};

class TAufzeichnenderUpload : public TUploadFehlt {
public:
    explicit TAufzeichnenderUpload(TPortProtokoll &p) : m_p(p) {}
    bool AdressbuchEintrag(const QString &name, QString &adressen, QString &betreff) override;
    QMap<QString, std::pair<QString, QString>> adressbuch;   // entry -> addresses, subject
private:
    TPortProtokoll &m_p;
};

// Pick lists and translations held in memory.
class TFesteWertelisten : public TWertelistenPort {
public:
    // An art without an entry gives an empty list, and the question is not recorded.
    QStringList Liste(const QString &art) override { return listen.value(art); }
    QMap<QString, QStringList> listen;
};

// Throw presets held in memory.
class TSpeicherWurfvorwahlen : public TWurfvorwahlRepository {
public:
    // One flag stands for both tables, so a test cannot have one of them present and the other
    // missing.
    bool WurfvorwahlTabelleVorhanden() override { return tabellenVorhanden; }
    bool BahnvorwahlTabelleVorhanden() override { return tabellenVorhanden; }
    std::optional<TWurfvorwahlZeile> Suchen(const QString &name) override;
    QStringList Namen() override;
    QStringList Bahnliste(const QString &name) override;
    bool BahnlisteErsetzen(const QString &name, const QStringList &bahnen, QString *fehler = nullptr) override;
    bool tabellenVorhanden = true;
    // The order matters for duplicate names, where Suchen takes the first row.
    std::vector<TWurfvorwahlZeile> zeilen;
    // Keyed by name and independent of zeilen: a list can exist without a preset of that name, and
    // the other way round.
    QMap<QString, QStringList> bahnlisten;
};

// All fakes together, installed for the lifetime of the object.
struct TAufzeichnendePorts {
    // Must stay the first member. Members are initialised in the order of declaration and
    // destroyed in reverse, so the protocol exists before a fake takes its reference and after the
    // last one is gone.
    TPortProtokoll protokoll;
    TAufzeichnenderBahnbus bahnbus{protokoll};
    TAufzeichnenderTon ton{protokoll};
    TAufzeichnendeWurfliste wurfliste{protokoll};
    TAufzeichnendeAutoSicherung autoSicherung{protokoll};
    TAufzeichnendeAnsicht ansicht{protokoll};
    TAufzeichnendeAnzeige anzeige{protokoll};
    TAufzeichnenderUpload upload{protokoll};
    TAufzeichnenderBlattdrucker blattdrucker{protokoll};
    TAufzeichnenderLauf lauf{protokoll};
    TFesteWertelisten wertelisten;
    TSpeicherWurfvorwahlen wurfvorwahlen;

    TAufzeichnendePorts();
    ~TAufzeichnendePorts();
    // A copy's fakes would still write into the protocol of the original, and the destructor of
    // whichever object went first would reset the ports for both.
    TAufzeichnendePorts(const TAufzeichnendePorts &) = delete;
    TAufzeichnendePorts &operator=(const TAufzeichnendePorts &) = delete;
};
