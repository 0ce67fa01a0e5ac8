#pragma once
// Writer for the rich-text subset that RtfLesen reads back: paragraphs with alignment and
// indents, font and colour tables, sizes, bold/italic/underline, text and background colours,
// line breaks and tabs, Windows-1252 text with Unicode escapes for the rest, and pictures as
// PNG.
#include <QByteArray>
#include <QString>

class QTextDocument;

QByteArray RtfSchreiben(const QTextDocument &dokument);
// Writes the file in one piece (a temporary file renamed at the end); false with `fehler`
// (German) when it cannot be written.
bool RtfDateiSchreiben(const QTextDocument &dokument, const QString &pfad, QString *fehler = nullptr);
