#pragma once
// The team game windows' output: print, fax and mail through the competition output, preview
// through the form preview, the web report through the upload, cover sheet and mail text in
// the text editor (no word processor on this system: the word module opens the editor too).
#include "competitions/teamgame/spielausgabe.h"

class TSpielausgabeDienst : public ISpielausgabe {
public:
    void Ausgabe(TWettkDef &slot, const QString &routine, QWidget *mailEltern) override;
    void Vorschau(TWettkDef &slot, const QString &kanal) override;
    void Formular(TWettkDef &slot, const QString &kanal) override;
    void Webbericht(TWettkDef &slot) override;
    void DeckblattBearbeiten(TWettkDef &slot) override;
    void MailtextBearbeiten(TWettkDef &slot, bool wordRegel) override;
};

// The file a text opens with in the built-in editor: `datei` when it exists and ends in
// ".rvf" (any case), else empty (an empty document).
QString EditordateiWaehlen(const QString &datei);
