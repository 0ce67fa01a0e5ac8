#pragma once
// The main window's commands on the data list as a whole (filter, search, marks, deleting the
// marked rows, import, export, print, column editing, list height), installed in the command
// registry, and the list's binding to the table a child window chose.
#include "foundation/ui/filterdialog.h"

class IDatenlisteTabelle;
class TDatenbank;
class TDatenmenge;
class TDatenmengeListe;

// The filter dialog's data list: the bound table's filter and the main window's filter menu.
class TListenfilterDatenliste : public IListenfilter {
public:
    void FilterSetzen(const QString &ausdruck, bool an) override;
    void FiltermenueSetzen(const QStringList &namen) override;
};

// The table the data list shows; set by the child window that binds the list, nullptr while
// none does (the commands then do nothing).
extern IDatenlisteTabelle *DatenlisteTabelle;

#include <QString>
#include <QStringList>
#include <functional>

class QAbstractItemModel;

// Binds the grid to a data set of the data module: column 0 is the check column, then one
// column per field of the data set; the layout of AktSpaltenLayout (captions and fields by
// position) decides which show. The focused row is the data set's current record. Refills the
// filter menu for the list and shows the list's name on the list bar.
void DatenlisteBinden(TDatenbank &db, TDatenmenge &daten, const QStringList &titel, const QStringList &felder);
void DatenlisteLoesen();
// Reads the rows again after the data set changed; marks stay with their records.
void DatenlisteNeuLaden();
// The bound table; nullptr while the list shows none of the data module.
TDatenmengeListe *GebundeneDatenliste();

// The list as it shows (columns after the check column, rows in the view's order) into a file:
// TabelleExportieren. The file written, empty with the reason when it cannot be written.
QString DatenlisteExportieren(const QAbstractItemModel &sicht, const QString &datei, QString &fehler);
void MListeExportierenClick();

// "Speichern und weiter": after saving a record the child windows move on to the next mark.
extern bool SpeichernWeiter;
// The next marked row after the focused one: focused and loaded (ChildBefehl 4), true; none:
// the table is read again, false.
bool NaechsteMarkierung();

// The column last hit by the mouse in the grid (model column of the view), -1 none.
extern int DatenlisteLetzteSpalte;

void DatenlisteBefehleRegistrieren();

void MListeLoeschenClick();
void MMarkierenClick();
void MMarkierungLoeschenClick();
void MSpeichernWeiterClick();
// "Tabellenhöhe festlegen": the child area's height becomes the list's height; written to the
// settings file only for ADMINISTRATOR.
void IFestlegenClick();

// Filter: a saved set by name (empty: the layout's stored set), off, the dialog, the popup.
void MListeFilternClick();
void MFilterClick(const QString &satzname);
void MFilterAufhebenClick();
void MFilterdialogClick();
void IFilterClick();
// Incremental search in the column last clicked (else the first data column).
void MListeSuchenClick();
// Column editing: moving, resizing and hiding while on; saved for ADMINISTRATOR when off.
void MSpaltenBearbeitenClick();
// Print, preview and designer of the list's project "<list name>.lst".
void MListePrintClick();
void MListeVorschauClick();
void MListeFormularClick();
// Import into the bound table through the import dialog.
void MListeImportierenClick();
