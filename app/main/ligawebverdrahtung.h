#pragma once
// The league link of the main window: loading after the login, unloading at the end, the
// dialog "Ligaweb..." on the current slot or the program, and the team game's league import.
class ILigaweb;

void LigawebPortsInstallieren();
ILigaweb &LigawebKomm();
