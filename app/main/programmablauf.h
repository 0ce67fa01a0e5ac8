#pragma once
// The whole start of the main program: single instance, version and title, the long-lived
// objects in their order, the hooks between the frame and the lanes and the engine, and the
// message loop.
#include <QString>

// Registers the frame's own long-lived objects (data module, main window, timer module,
// login window) and connects the lanes and the engine to the main window.
void StandardStartobjekteRegistrieren();

// Binds the pick-list window to the lists of the club database.
void WertelistenBinden();

// The commands of the main window's menus, tool buttons and list bar; the subsystems' own come
// with UntersystemeVerbinden.
void BefehleRegistrieren();

// The engine's view of the main window: the slots' windows, entries and questions.
class TAnsichtPort;
TAnsichtPort &HauptfensterAnsicht();

// The entry routine; returns the exit code. `argc`/`argv` go to the application object only.
int VarnixAusfuehren(int argc, char **argv);

// The data module's connection settings from the settings read.
void ServerEinstellungenUebernehmen();
