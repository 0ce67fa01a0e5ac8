#pragma once
// Letters and faxes from their templates, filled with BriefAdresse and the club as sender.
#include "competitions/common/listendialog.h"

#include <QString>

// The template in the word-processor stand-in ("Formulare"/"Wordapp") or the built-in editor
// with the caption; the letter fields are filled in the opened document, which is then a
// letter of its own (closing offers to keep it).
void BriefSchreiben(const QString &vorlage, const QString &titel);

// The info-text editor modally under the caption; RTF in and out. True on OK.
bool InfotextBearbeiten(const QString &titel, QByteArray &text);

// The main menu's picker: hidden when shown, else shown with no target of its own.
void VariablenauswahlUmschalten(QWidget *eltern);

// The letter and fax buttons of the club lists: "Brief" on the letter template, "Fax" on the
// fax template.
class TBriefschreibenVorlage : public IBriefschreiben {
public:
    void Schreiben(const QString &titel) override;
};

// The texts of the letter dialogs for the translation list; once at start-up.
void BriefdiensteAnmelden();
