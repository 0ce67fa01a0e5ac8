#pragma once
// The file, mail and template channels of a slot's output: a PDF in the data folder, the
// attachments of the JPEG, PDF and spreadsheet mails, the export in one of seven formats, the
// preview of a spreadsheet form and the editing of a slot's form.
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;
struct TWettkDef;

// The save dialog (title, proposed path, filter in Qt form) → the chosen path or empty; tests
// set their own, null restores the system's dialog.
using TSpeicherwahl = std::function<QString(const QString &titel, const QString &vorschlag, const QString &filter)>;
void WettkampfSpeicherwahlSetzen(TSpeicherwahl f);

// The default export name: the "ExportDatei" pattern ("Spielbericht" when empty) with the
// file-name placeholders of the slot, safe for a file name.
QString ExportdateiName(const TWettkDef &w);

// "Pdf": form dialog, save dialog in the data folder (kind + ".pdf"), the PDF written and opened
// on the desktop. False when cancelled or nothing was written (the reason was shown).
bool WettkampfPdf(TWettkDef &w, QWidget *eltern);

// "eMail mit Jpg" (a picture per page, kind + "01.jpg" …), "eMail mit Pdf" (kind + ".pdf"),
// "eMail mit xls" (a report as workbook, or a spreadsheet template filled under the export
// name): the files in the temporary folder. `gewaehlt` false when the form dialog was
// cancelled; a form that is missing or cannot be filled gives no attachment.
struct TMailausgabe {
    bool Gewaehlt = false;
    QStringList Anhaenge;
};
TMailausgabe WettkampfMailDateien(TWettkDef &w, const QString &kanal, QWidget *eltern);

// "Wettkampf exportieren": the export dialog, a save dialog in the export folder, then a text
// or spreadsheet template filled or the report written in the chosen format. A filled
// workbook is opened on the desktop; one chosen into the forms folder is written to the
// temporary folder instead, so the template stays as it is. False when nothing was written.
bool WettkampfExportieren(TWettkDef &w, QWidget *eltern);

// The preview of the slot's form for a channel; a spreadsheet form is filled into the export
// folder under the export name and opened on the desktop.
void WettkampfVorschau(TWettkDef &w, const QString &kanal, QWidget *eltern);

// The designer on the chosen form, or for "eMail mit xls" the template on the desktop with the
// placeholder picker. Nothing while a game of any slot runs, or when cancelled.
void WettkampfFormular(TWettkDef &w, const QString &kanal, QWidget *eltern);
