#pragma once
// The competition options, the game report, the team report and the results window of the running program:
// the options port and the child-window kinds.
class TDatenbank;

void WettkampfoptionenInstallieren();
void ErgebnisfensterRegistrieren(TDatenbank *db);
