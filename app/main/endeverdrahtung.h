#pragma once
// The program-end dialog of the main window: "Programm beenden", "Windows beenden" and the
// window's close button.
class IProgrammende;
class IProgrammendeHaken;
class TProgende;

void EndePortsInstallieren();
IProgrammende &ProgrammendeKomm();
// What the end routine needs from the main program: logout, open work, leaving the event loop.
IProgrammendeHaken &ProgrammendeHakenMain();
// The end routine's object (its timer and hooks), created on first use.
TProgende &ProgrammendeAblauf();
