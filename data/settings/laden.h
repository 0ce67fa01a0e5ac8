#pragma once
// The start-up read of the settings file. Its side effects on later subsystems (database,
// switching schedule, display windows, card readers, main-window controls) go through the ports
// of data/settings/ports.h.
#include "data/settings/ports.h"
#include "foundation/ui/uiumgebung.h"

#include <QString>

// Card reader state after the read; the status text is the one the about window shows:
// "Chipkarte Ok !", "Chipkarte nicht gefunden !" or the translated "Chipkarte nicht vorhanden !".
inline bool KartenleserBereit = false;
inline QString Chipkartenstatus;
// Operating-system version text read at start.
inline QString Systemversion;

// TMain.EinstellungenLaden: the whole start-up read, the program folder from the executable.
void EinstellungenLaden();
// The same with a given program folder (tests, tools).
void EinstellungenLadenAus(const QString &programmordner);
// The database user "SYSDBA" and its password: the administrator password, else the server's
// default administrator password.
void DatenbankAnmeldungSetzen();
// After the first paint: the passwords kept in the desktop's secret store are fetched, those
// still in the settings file move there (data/settings/geheimnisse.h). True when a password
// changed; the database login is then set again.
bool GeheimnisseNachDemStart();
// The global database file the start-up read will attach with the local protocol, read from the
// settings file without setting anything; empty for a server or when the file is missing.
QString GlobaleDatenbankVorab(const QString &programmordner);

// Fills the window library's copy of the settings (TUiUmgebung) from the program-wide variables.
// Run by the start-up read and by every writer of one of those settings; the window library
// reaches it through the port UiUmgebungQuelle.
class TUiUmgebungAusEinstellungen : public IUiUmgebungQuelle {
public:
    void Fuellen(TUiUmgebung &u) override;
};
void UiUmgebungFuellen();

// Hints of the game-time buttons: the translated "Spielzeit stoppen mit" / "Spielzeit starten
// mit", a blank and the text of function key 8 / 9.
QString SpielzeitStopHinweis();
QString SpielzeitStartHinweis();


// Folder step alone: derives Programmordner and Datenordner and sets the folder variables.
void OrdnerVariablenSetzen(const QString &programmordner);
// The data folder and all below it the user's alone while the databases are opened embedded.
void DatenordnerSchuetzen();
