#pragma once
// The competition menu's commands that the main window carries itself: loading a competition
// file by its kind, importing one from a sheet and taking over the games running on the lane
// controls.
#include <QString>
#include <functional>

// Loads the file by its first line; false when nothing was loaded (no message).
bool WettkampfDateiLaden(const QString &datei);

// The open dialog of "Wettkampf laden..." (tests replace it): start folder -> file or empty.
// It starts in the folder of the last chosen competition file (WettkampfdateiOrdner), which is
// the data folder until a file was chosen.
extern std::function<QString(const QString &ordner)> WettkampfDateiWaehlen;
void MLadenClick();
// Command 41 to lanes 1..BahnenAnzahl: every lane control that runs a game answers with it.
void MUebernehmenClick();

// "Wettkampf importieren...": the import dialog; a sheet with a "Heimmannschaft" or
// "Gastmannschaft" row becomes a team game, any other sheet an individual competition.
void MWettkImportClick();

void WettkampfBefehleRegistrieren();
