#pragma once
// Reader for the rich-text subset that the system's text pages use: paragraphs, font table,
// sizes, bold/italic/underline, colour table, alignment and indents, tabs and line breaks,
// Windows-1252 and Unicode escapes, and PNG/JPEG pictures (other picture kinds are skipped).
#include <QByteArray>
#include <QString>

class QTextDocument;

struct RtfErgebnis {
    bool ok = false;
    QString fehler;          // German text when ok is false
    int bilder = 0;          // pictures placed
    int bilderUebersprungen = 0;
};

// Replaces the document's contents with the RTF text. A text that does not start with
// "{\rtf" is refused and leaves the document empty.
RtfErgebnis RtfLesen(const QByteArray &rtf, QTextDocument &dokument);
// Reads a file; a missing or unreadable file gives ok = false.
RtfErgebnis RtfDateiLesen(const QString &pfad, QTextDocument &dokument);
