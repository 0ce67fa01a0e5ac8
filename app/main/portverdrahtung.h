#pragma once
// The one place that installs the implementations of the lower layers' ports, in start-up order
// (foundation, data, lanes, engine, competitions, club, printing). A port left out here stays with
// its inert class, and the wiring test fails.
#include <QString>
#include <QStringList>

void PortsInstallieren();
// The display configuration ports (part of PortsInstallieren); registers the display menu's
// entries again.
void AnzeigenPortsInstallieren();

class IFormulare;
// The form catalogue and preview that PortsInstallieren installs (for tests of the menus).
IFormulare &Formulardienst();
class IWettkampfausgabe;
// The output of a slot that PortsInstallieren installs (for tests of the menus).
IWettkampfausgabe &Wettkampfausgabedienst();

// The names the main data list's layouts take when a list is shown ("Clubdaten", "Adressen", …).
QStringList ListenLayoutNamen();

// Every port with whether an implementation other than its inert class serves it, one line each
// ("Name<TAB>ja|nein"), the lower layers' ports and the engine's.
QStringList PortStand();
// Writes PortStand() into a file (UTF-8); false when it cannot be written.
bool PortStandSchreiben(const QString &datei);
