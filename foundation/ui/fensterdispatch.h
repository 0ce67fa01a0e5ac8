#pragma once
// Child-window dispatch: the show routine of each of the twelve child kinds of the main window,
// the program-wide record of the open and the active child window, the choice of the next
// active one after a close, and the dialog routines of the option dialogs that live only while
// shown. The foundation links no subsystem: each subsystem registers the factory of its kinds
// and dialogs at start-up.
#include "foundation/port.h"
#include <QString>
#include <QtGlobal>
#include <array>
#include <functional>

class QDialog;
class QWidget;

enum TFensterArt : quint16 {
    faClubdaten = 0x1,
    faWettkampfdaten = 0x2,
    faSpieldaten = 0x4,
    faTraining = 0x8,
    faBahnen = 0x10,
    faSpielbericht = 0x20,
    faMannschaft = 0x40,
    faMannschaftsbericht = 0x80,
    faErgebnisse = 0x200,
    faAdressen = 0x400,
    faAufgaben = 0x800,
    faBelegung = 0x1000,
};

// What the dispatch needs of a child window.
class TKindFenster {
public:
    virtual ~TKindFenster() = default;
    // Brings the window to the front and activates it (the activation contract).
    virtual void NachVorne() = 0;
    // Shows page n (n >= 1).
    virtual void AnsichtZeigen(int seite) = 0;
    // The page the window shows now.
    virtual int Seite() const = 0;
    // Right after the dispatch created the window (the teams kind fills the defaults of a new
    // team here and clears its changed flag).
    virtual void NeuAngelegt() {}
};

// Creates the window of a kind, hosted in the main window's child-window area; the window
// announces itself with KindFensterAnmelden while it is being created.
using TKindFabrik = std::function<TKindFenster *()>;
void KindFabrikRegistrieren(TFensterArt art, TKindFabrik fabrik);

// The translation collector's walk: every registered child kind whose window is not open and
// every registered option dialog, each built hidden, handed to `sammeln` with the group its texts
// are translated in, then freed; the dispatch's record of open and active windows is as before.
void RegistrierteFensterSammeln(const std::function<void(QWidget *fenster, const QString &gruppe)> &sammeln);

// --- program-wide state
extern quint16 OffeneFenster;
extern quint16 AktivesFenster;
extern int AktiveSeite;
extern TKindFenster *AktuellesFenster;
extern QWidget *Arbeitsseite;
extern bool ArbeitsseiteFokussiert;
extern QDialog *OffenerDialog;
extern QDialog *OffeneKalenderoptionen;

// The open window of a kind, nullptr while none.
TKindFenster *KindFenster(TFensterArt art);
// The child window's own creation and close (they set and clear the kind's bit).
void KindFensterAnmelden(TFensterArt art, TKindFenster *fenster);
void KindFensterAbmelden(TFensterArt art);

// The show routine of a kind: page 0 keeps the window's page (a new window shows page 1). A kind
// whose window this program does not have shows the notice that it is not available.
void FensterZeigen(TFensterArt art, int seite);
void ClubdatenFensterZeigen(int seite);
void WettkampfdatenFensterZeigen(int seite);
void SpieldatenFensterZeigen(int seite);
void TrainingFensterZeigen(int seite);
void BahnenFensterZeigen(int seite);
void SpielberichtFensterZeigen(int seite);
void MannschaftFensterZeigen(int seite);
void MannschaftsberichtFensterZeigen(int seite);
void ErgebnisseFensterZeigen(int seite);
void AdressenFensterZeigen(int seite);
void AufgabenFensterZeigen(int seite);
void BelegungFensterZeigen(int seite);

// --- choosing the next active window
struct TSlotAuswahl {
    bool Knopf = false;       // the slot has a button in the control centre's list
    bool Ausgewaehlt = false; // that button is the selected one
    int Art = 0;              // 1 team game, 2 individual competition, 4 training
};
struct TAktivWahl {
    quint16 Aktiv = 0;   // the new AktivesFenster
    int Slot = 0;        // slot to select in the control centre, 0 none
};
// The plain rule: with a team-game, competition or training window open, the first slot of
// 1..6 with a selected button of one of those kinds decides (else the active kind stays);
// otherwise the first open kind of club data, teams, game report, team report, lane view,
// results, addresses, appointments, bookings.
TAktivWahl AktivesFensterWaehlen(quint16 offene, quint16 aktiv, const std::array<TSlotAuswahl, 6> &plaetze);

// The control centre's view of the slots and its selection (the main window).
class ISlotAuswahl {
public:
    virtual ~ISlotAuswahl() = default;
    virtual TSlotAuswahl Abfrage(int slot) = 0;
    virtual void WettkampfAuswaehlen(int slot) = 0;
};

class TSlotAuswahlFehlt : public ISlotAuswahl {
public:
    TSlotAuswahl Abfrage(int) override { return {}; }
    void WettkampfAuswaehlen(int) override {}
};

inline TPort<ISlotAuswahl, TSlotAuswahlFehlt> SlotAuswahl{"SlotAuswahl"};
void AktivesFensterNeuBestimmen();
void AktivesFensterZeigen();

// --- option dialogs
enum class TDialogArt {
    Optionen, Adressoptionen, Anpassen, Anmeldedaten, Spielerkarte, CanTiming, FtpConfig, Kalenderoptionen,
    Druckereinrichtung
};
using TDialogFabrik = std::function<QDialog *()>;
// `seiteZeigen` opens a page before the dialog is shown (Optionen, Kalenderoptionen).
void DialogFabrikRegistrieren(TDialogArt art, TDialogFabrik fabrik,
                              std::function<void(QDialog *, int)> seiteZeigen = {});
// Creates, (centres,) shows modally and frees the dialog; true when it closed with OK (1).
// Without a registered factory: false.
bool DialogZeigen(TDialogArt art, int seite = 0);
bool OptionenDialogZeigen(int seite);
bool AdressoptionenDialogZeigen();
bool AnpassenDialogZeigen();
bool AnmeldedatenDialogZeigen();
bool SpielerkarteDialogZeigen();
bool CanTimingDialogZeigen();
bool FtpConfigDialogZeigen();
bool KalenderoptionenDialogZeigen(int seite);
// How modal showing runs (tests replace it to answer without blocking); default QDialog::exec.
void DialogAusfuehrenSetzen(std::function<int(QDialog *)> ausfuehren);

// The printer set-up dialog ("Druckerport"); true when it closed with OK and wrote the section.
bool DruckereinrichtungStarten();

// Back to the start state (no window open or active); the kinds' registrations stay.
void FensterZustandZuruecksetzen();
