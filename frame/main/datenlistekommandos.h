#pragma once
// The main window's commands on the data list as a whole ("Datensatz löschen", "Datensätze
// markieren", "Markierung aufheben", "Speichern und weiter", "Tabellenhöhe festlegen"),
// installed in the command registry.
class IDatenlisteTabelle;


// The table the data list shows; set by the child window that binds the list, nullptr while
// none does (the commands then do nothing).
extern IDatenlisteTabelle *DatenlisteTabelle;

#include <QString>
#include <functional>

class QAbstractItemModel;

// The list as it shows (columns after the check column, rows in the view's order) into a file:
// an HTML page when the extension is ".html" (any case), otherwise a workbook. False with the
// reason when the file cannot be written.
bool DatenlisteExportieren(const QAbstractItemModel &sicht, const QString &datei, QString &fehler);
// The save dialog of the export (tests replace it): proposed file -> chosen file or empty.
extern std::function<QString(const QString &vorschlag)> ExportDateiWaehlen;
void MListeExportierenClick();

// "Speichern und weiter": after saving a record the child windows move on to the next mark.
extern bool SpeichernWeiter;

void DatenlisteBefehleRegistrieren();

void MListeLoeschenClick();
void MMarkierenClick();
void MMarkierungLoeschenClick();
void MSpeichernWeiterClick();
// "Tabellenhöhe festlegen": the child area's height becomes the list's height; written to the
// settings file only for ADMINISTRATOR.
void IFestlegenClick();
