#pragma once
// Helpers of the foundation that need widgets.
#include <QString>

class QGroupBox;

// Font name and size of every label and check box lying directly in the group box; a size of
// 0 or less keeps the size.
void GruppenSchriftSetzen(QGroupBox *gruppe, const QString &schriftname, int groesse);

// Every help button names its file as the argument of one of the help routines (this one,
// HilfedateiPfad or RtfHilfeZeigen), so the list of help files is read from the sources.
// The path of the file `datei` of the help folder; a missing file gets a notice naming it and
// an empty path.
QString HilfedateiPfad(const QString &datei);
// Opens the file `datei` of the help folder on the desktop; a missing file gets the notice. An
// empty name (a page without help) does nothing.
void HilfedateiOeffnen(const QString &datei);
