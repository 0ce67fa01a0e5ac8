#pragma once
// The main program's links to the subsystems that hang below the main window: options and
// set-up dialogs, the lane views and sound, the engine's sound port, and the data module's
// connection errors in the status bar.
#include "lanes/bus/bahnspiel.h"

class TDatenbank;
class TMain;

// The lane view of the main window: the lane clock text into LDatum, the relay state, the
// lane-bus state and lane versions of the info window while it is shown.
class THauptfensterBahnAnsicht : public IBahnAnsicht {
public:
    void Uhrzeit(const QString &text) override;
    void StatusAnzeigen() override;
    bool RelaisLaeuft() const override;
};

// A sound file named by the lanes or the engine, played through the main window; a bare name
// is a file of the program folder.
QString SounddateiPfad(const QString &datei);
void HauptfensterSoundSpielen(const QString &datei);

// Shows every new connection error of the data module in the main window's status bar; an
// empty error (the connection came back) clears the text only while it still shows the error.
void DatenbankfehlerAnzeigen(TDatenbank &db, TMain &fenster);

// Installs the options and set-up dialogs, the lane views and sounds, the
// engine's sound port and the foundation texts. Called once before the main window exists.
void UntersystemeVerbinden();
// The start notice of the lanes, created once the main window exists; freed at exit.
void StarthinweisAnlegen();
void StarthinweisFreigeben();
