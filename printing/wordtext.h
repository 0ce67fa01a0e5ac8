#pragma once
// The word-processor service of the letters, serial letters, mail texts and text templates.
// No word processor is driven on this system: opening says so and hands the file with the
// caller's caption to the built-in editor, whose close steps keep the document.
#include <QString>

class TWordtext {
public:
    // False while a document opened here is still in the editor (one at a time); else the
    // notice "Word ist nicht installiert !", then the editor with the file. The caption
    // "Exportvorlage" opens a text template (".csv"/".txt", Windows-1252) that is kept in the
    // forms folder when it was changed.
    bool WordOeffnen(const QString &datei, const QString &titel);
    bool Aktiv() const;

    // The letter fields in the opened document, each at its first occurrence.
    void BriefFelderErsetzen();
    bool WortErsetzen(const QString &platzhalter, const QString &wert);

    // Close steps chosen by the caller after a successful opening.
    void VorlageSchliessen();
    void SerienbriefSchliessen();
    void MailtextSchliessen();
};

TWordtext &Wordtext();
