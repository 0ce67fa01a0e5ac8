#pragma once
// Entry points of the set-up windows for the main window: the first-run wizard, backup and
// restore, the database server dialog, password recovery, the user logins editor and the
// calendar options (the last two through the foundation's dialog dispatch).
class QWidget;

// Shows the set-up wizard modally, centred; true when "Ausführen" ran.
bool AssistentStarten();
// Shows the backup dialog: mode 1 "Backup", mode 2 "Wiederherstellung".
void DatensicherungZeigen(int modus);
void DatenbankinfoZeigen();
void KennwortabfrageZeigen();

// Installs all of the above where the program looks for them: the wizard as the main window's
// first-start service, the menu commands MDBSichern, MDBWiederherstellen, MDBEigenschaften and
// MMainKennwort, the dialog factories of "Anmeldedaten" and "Kalenderoptionen", and the iButton
// probe of the settings reader. Called once at start-up.
void SetupRegistrieren();
