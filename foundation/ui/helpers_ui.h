#pragma once
// Helpers of the foundation that need widgets.
#include <QString>

class QGroupBox;

// Font name and size of every label and check box lying directly in the group box; a size of
// 0 or less keeps the size.
void GruppenSchriftSetzen(QGroupBox *gruppe, const QString &schriftname, int groesse);

// Opens the file `datei` of the help folder on the desktop; a missing file is reported with its
// path ("ist nicht vorhanden !").
void HilfedateiOeffnen(const QString &datei);
