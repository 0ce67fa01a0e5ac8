#pragma once
// What the main window uses of the subsystems above the frame (lanes, engine, displays, club,
// printing, communication). Each subsystem installs its functions at start-up; a function not
// installed does nothing and answers "no". Menu commands are in the command registry.
#include "app/main/hauptfensterregeln.h"
#include "foundation/ui/befehle.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

struct THauptfensterDienste {
    // lanes
    std::function<void()> BahnbetriebStarten;
    std::function<void()> BahnbetriebStoppen;
    std::function<void(int art)> CanAdapterStarten;   // sets CanGestartet and the status text
    std::function<bool()> CanGestartet;
    std::function<bool()> CanAktiv;                    // the lane bus link is on
    std::function<void(bool an)> CanAktivSetzen;
    std::function<void()> BahnabfrageEinschalten;     // throw polling and CAN receive on
    std::function<void()> CanTreiberSchliessen;
    std::function<void(int bahn, int b1, int b2)> BahnNachrichtSenden2;
    std::function<void(int bahn, int b0)> BahnNachrichtSenden1;
    std::function<void(int bahn)> BahnAktualisieren;  // redraws a lane of the lane view
    // engine
    std::function<bool()> MannschaftsspielNeu;
    std::function<bool()> EinzelwettbewerbNeu;
    std::function<bool()> TrainingNeu;
    std::function<void()> WettkampfVorgaben;
    // load a competition file into a new slot; true when loaded
    std::function<bool(const QString &datei)> MannschaftsspielLaden;
    std::function<bool(const QString &datei)> EinzelwettbewerbLaden;
    std::function<bool()> WettkampfSchliessen;
    std::function<void(bool fragen)> WettkampfStartStop;
    std::function<void(int status)> WettkampfStatusSetzen;   // current slot; -1: refresh only
    // displays
    std::function<TAnzeigeStand()> AnzeigeStand;
    // club administration
    std::function<void(const QDate &tag)> SchaltzeitenTag;
    std::function<void(int port, const QString &muster)> RelaisSenden;
    std::function<void()> SchalterAnzeigen;            // lane switching window refresh when visible
    std::function<void()> ErinnerungenPruefen;
    std::function<void(int tage)> AlteTermineLoeschen;
    std::function<void()> TermineHeuteZeigen;
    // communication
    std::function<void()> LigawebLaden;
    std::function<void()> LigawebFreigeben;
    std::function<void()> AnzeigeprogrammeLaden;
    std::function<bool()> InternetErreichbar;         // reachable at the last news check
    std::function<void(int modus)> ProgrammEnde;       // the program-end dialog (0 end, 1 shut down)
    std::function<bool()> SystemAusschalten;           // the system's power-off request; true when accepted
    std::function<void()> VarlinkBeenden;             // relay command "Ende" to target 0
    // frame
    std::function<bool()> SplashSichtbar;             // the start-up window shows
    std::function<void()> Assistent;                  // set-up wizard
    std::function<void()> ChipkarteSchliessen;
    std::function<void(const QString &datei)> SoundSpielen;
};

THauptfensterDienste &HauptfensterDienste();
