#pragma once
// The program-end dialog of the main window: "Programm beenden", "Windows beenden" and the
// window's close button.
class IProgrammende;
class TProgende;

void EndePortsInstallieren();
IProgrammende &ProgrammendeKomm();
// The end routine's object (its timer and hooks), created on first use.
TProgende &ProgrammendeAblauf();
