#pragma once
// The outputs of the club windows above the club layer: the ToDo window's prints, the cover
// sheet and mail text editors and the club's mail job.
#include "club/kindausgabe.h"

#include <QString>
#include <QStringList>

class QWidget;

// The plain-text lines of a mail text file (a relative name is taken in the data folder): RTF
// content as RTF, ".rvf" as the editor's own format, else plain text; empty when the file does
// not exist.
QStringList MailtextZeilen(const QString &datei);

// A card or label project of the forms folder for the print kind set before: printed,
// previewed or opened in the designer; `serie` prints one card per ticked row of the data list.
// `eltern` null: the main window.
void KarteAusgeben(const QString &projekt, TAdressAusgabe wie, const QString &titel, bool serie = false,
                   QWidget *eltern = nullptr);

void AufgabendiensteInstallieren();
