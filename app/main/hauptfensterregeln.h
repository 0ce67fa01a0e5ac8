#pragma once
// The refresh rules of the main window as a pure function: from the program state to the
// enabled, visible and caption state of every entry the rules govern. The window applies the
// result; tests call the function directly.
#include "foundation/records_wettk.h"

#include <QSet>
#include <QString>
#include <array>
#include <map>
#include <optional>
#include <vector>

// Display state of the current slot and the program-wide display marks, as the displays
// subsystem reports it.
struct TAnzeigeStand {
    bool Mannschanz = false;       // the slot's team display is on
    bool Namenanz = false;         // the slot's name display is on
    bool GrossanzSchirme = false;  // the slot has large-display screens assigned
    bool Grossanz = false;         // the slot's large display is on
    bool GrossanzFrei = false;     // one of its screens is not used by another slot
    bool Monitor = false;          // the slot's monitors are on
    bool Info = false;             // the slot's info displays are on
    bool MonitorOhneSlot = false;  // monitors on without a slot
    bool InfoOhneSlot = false;     // info displays on without a slot
    bool VarlinkStartLaeuft = false;
    bool VarlinkFenster = false;   // the relay program runs
};

struct THauptfensterEingabe {
    bool Angemeldet = false;
    bool DbVerbunden = false;
    QString Benutzer;
    int OffeneSlots = 0;                   // team games + competitions + trainings
    quint16 AktivesFenster = 0;            // kind bit of the active child, 0 none
    bool SlotAktuell = false;
    TWettkArt SlotArt = TWettkArt::Keine;
    TWettkStatus SlotStatus = TWettkStatus::Neu;
    TWertungsart SlotWertung = TWertungsart::Keine;
    QString SlotName;                      // the current slot's short name
    bool ListeHatTabelle = false;
    bool ListeHatZeilen = false;
    bool FilterMarkiert = false;
    bool BahnAktiv = false;                // a lane with lane state 1 or more
    bool MannschAnzeige = false, NamenAnzeige = false, GrossAnzeige = false, MonitorAnzeige = false,
         InfoAnzeige = false;
    bool KartenleserBereit = false;
    int Fensterhoehe = 0;
    std::array<QString, 3> ProgrammNamen;
    TAnzeigeStand Anzeige;
    QString TextEinschalten = QStringLiteral("Einschalten");
    QString TextAusschalten = QStringLiteral("Ausschalten");
    QString TextFiltern = QStringLiteral("Filtern");
    QString TextFilterAufheben = QStringLiteral("Filter aufheben");
    // The entries whose command exists in this build (VerfuegbareBefehle); an entry outside it
    // stays disabled whatever its rule says. Unset: every command counts as there.
    std::optional<QSet<QString>> Verfuegbar;
};

struct TEintragStand {
    std::optional<bool> Aktiv;
    std::optional<bool> Sichtbar;
    std::optional<QString> Text;
    std::optional<QString> Hinweis;    // status-bar hint
    std::optional<int> Bild;           // image index (filter entry)
};

using THauptfensterStand = std::map<QString, TEintragStand>;

// Every rule of the refresh. `vorher` gives the states of the nine competition and output
// buttons that some rules keep; an entry missing there keeps nothing (it is left out).
// The key "Kontextmenue" holds the context menu's name in Text ("PopupMain"/"PopupSetup").
THauptfensterStand HauptfensterRegeln(const THauptfensterEingabe &e, const THauptfensterStand &vorher = {});

bool IstAdministrator(const QString &benutzer);

// The entries usable in this build: the commands installed by the subsystems, the menu-bar
// buttons, and the main window's own commands whose child-window kind is built (`kindarten`).
QSet<QString> VerfuegbareBefehle(const QStringList &installiert, quint16 kindarten);
