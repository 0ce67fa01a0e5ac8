#pragma once
// The commands of the address, view, extras, window and help menus of the main window. Those
// that open windows of later subsystems go through their ports (app/ports.h); such an entry is
// installed only while its port is (call the registration again after installing), otherwise
// the refresh keeps it disabled.
#include <QString>
#include <QUrl>

// The two pages of the online help on the server of the version check ([Internet]
// Updateserver); an empty URL while no server is set.
QUrl OnlineHilfeAdresse(const QString &pfad);

// The web info window with one of its pages (0 newsletter and tips, 1 info, 2 teams on the
// server) on the product's web server ([Internet] Updateserver), the customer number the lane
// controls reported or else [Internet] Kundennr; without a server it says that setting is missing.
void WebinfoZeigen(int seite);

// "Regiezentrum": hides the control centre, or gives it back the width it had.
void RegiezentrumUmschalten();
// "Formular öffnen" / "Formular schließen": the child-window area 480 high or closed.
void FormularbereichSetzen(int hoehe);
// "Mitgliederinfo...": the text of "Mitgliederinfo.dat" in the data folder edited; written back
// only on OK. False when nothing was written.
bool MitgliederinfoBearbeiten();
// "Telefon...": asks for a number; during a call hangs up whatever was typed, else dials a
// number that is not empty.
void TelefonBefehl();
// "eMail...": an empty job to the default mail program's dialog (EmailStandard 2) or to the
// program's own mail form.
void EmailBefehl();
// The database console ([Server] DBKonsole), started without a shell in its own folder.
bool DatenbankKonsoleStarten();

void ExtrasBefehleRegistrieren();
