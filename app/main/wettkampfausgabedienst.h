#pragma once
// The output of a slot on every channel (print, fax, PDF, the three mails, the export) and its
// form editing, as the start-up installs them.
#include <QString>

class IWettkampfausgabe;
class IWettkampfExport;
class QWidget;
struct TWettkDef;

IWettkampfausgabe &Wettkampfausgabedienst();
// "Wettkampf exportieren" of the team game and competition windows, on the current slot.
IWettkampfExport &WettkampfExportdienst();

// A mail channel ("eMail mit Jpg", "eMail mit Pdf", "eMail mit xls"): the files put into the
// mail request as its attachments, then the mail window; nothing when the form was not chosen.
// `anSpielleiter`: the mail goes to the current slot's game director (his address, subject and
// mail text from the address book), whatever recipient or mailing list the game names.
void WettkampfMailZeigen(TWettkDef &w, const QString &kanal, QWidget *eltern, bool anSpielleiter = false);
