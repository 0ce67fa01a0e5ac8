#pragma once
// The program menu's commands: the configured outside programs and the program end with the
// system's power-off.
#include <QString>
#include <QStringList>

// An outside program's command line split into the program and its arguments, without a
// shell; empty when the line holds no program.
struct TProgrammaufruf {
    QString Programm;
    QStringList Argumente;
    QString Ordner;   // the program's own folder
};
TProgrammaufruf ProgrammaufrufAus(const QString &befehlszeile);

// Outside program n (1..3): started once; while the copy started here runs, its window is
// brought to the front instead. False (with a notice) when it could not be started.
bool AussenprogrammStarten(int n);

// "Windows beenden" / "Programm beenden": nothing while a lane is starting or a game runs;
// otherwise the program-end dialog with mode 1 / 0. Without that dialog the user is logged
// out and the program ends; with mode 1 the system is then asked to power off.
void ProgrammBeendenBefehl(int modus);
// Set when the program ends for a power-off; the entry routine asks the system after the loop.
inline bool AusschaltenNachEnde = false;
// Set when the program-end dialog's routine ended the program: the displays are already off.
inline bool EndeAblaufGelaufen = false;

void ProgrammBefehleRegistrieren();

class TDatenbank;
// "Herunterfahren": after a yes, our own data sets and the club connection are closed, then the
// club database is shut down in the forced mode (5 seconds). "Starten" brings it online and
// connects it again. A server error is shown; false when nothing was done or it failed.
bool ClubdatenbankHerunterfahren(TDatenbank &db, const QString &clubnummer);
bool ClubdatenbankStarten(TDatenbank &db, const QString &clubnummer);
