#pragma once
// Varlink.inf: the relay's options and its targets, and the targets' Start.inf.
#include "relay/verbindung.h"

#include <QString>

struct TVarlinkEinstellungen {
    QString Ordner;                // settings folder
    QString Pfad;                  // full path of Varlink.inf
    bool Minimieren = false;
    int Sendetimer = 5;            // ms
    int Timeout = 1000;            // connect time-out, ms
    int Port = StandardPort;       // [Tcp] Port: told to the monitors after "Init"
    TZieltabelle Ziele;
};

// The folder of the main program's settings file, where it writes Varlink.inf
// (VARNIX_DATA_ROOT/Varnix, else $XDG_CONFIG_HOME/Varnix).
QString GemeinsamerVarnixOrdner();
// The program folder when Varlink.inf lies there; else the common folder when it holds one;
// else the program folder again.
QString EinstellungsordnerErmitteln(const QString &programmordner, const QString &gemeinsam);

// Reads options and targets from e.Pfad: every target active with no failures; an address
// "Automatisch" is resolved from the target's Start.inf, whose [Tcp] Port then gets the
// target's port.
void EinstellungenLaden(TVarlinkEinstellungen &e);

// Section and key names of a target (position 0..19).
QString ZielSektion(int position);
QString ZielSchluessel(int position, const QString &feld);   // feld: Verzeichnis, Adresse, Port

// The three keys of one target from the file (texts empty, port 8888 by default).
void ZielLesen(const QString &pfad, int position, TZielverbindung &v);
// Writes the three keys of one target; false when the file cannot be written.
bool ZielSchreiben(const QString &pfad, int position, const TZielverbindung &v);
// Writes [Optionen] Minimieren, Sendetimer and Timeout.
bool OptionenSchreiben(const TVarlinkEinstellungen &e);

// Path of Start.inf in a target's folder.
QString StartinfPfad(const QString &verzeichnis);
enum class StartinfErgebnis { KeineDatei, Gelesen, Fehler };
// [Tcp] IPAdresse of the Start.inf in the folder, `fehlt` when the key is missing. Without a
// folder or a Start.inf: KeineDatei; a file that cannot be read: Fehler.
StartinfErgebnis StartinfAdresseLesen(const QString &verzeichnis, const QString &fehlt, QString &adresse);
// Writes [Tcp] Port into the Start.inf of the folder; false when it cannot be written.
bool StartinfPortSchreiben(const QString &verzeichnis, int port);

// A port field's number, 8888 when it is none.
int PortAusText(const QString &text);
