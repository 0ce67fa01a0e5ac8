#pragma once
// Export templates filled with a slot's vocabulary: text templates (.csv, .txt) in every
// occurrence, spreadsheet templates (.xlsx, .xltx) on their first four sheets. Templates of the
// old binary spreadsheet format (.xls, .xlt) are filled in the office suite's spreadsheet;
// without it they cannot be filled.
#include <QString>

struct TWettkDef;

enum class TVorlagenart { Keine, Text, Tabelle, AltesTabellenformat };
TVorlagenart VorlagenartVon(const QString &datei);

// The slot's vocabulary into the template, written under `ziel` (an existing file is replaced;
// the template itself stays as it is unless it is the target). False when nothing was written;
// the reason was shown ("… kann nicht gefüllt werden" for the old format).
bool VorlageFuellen(TWettkDef &w, const QString &vorlage, const QString &ziel);

// The same on the text of a text template (every occurrence, in the vocabulary's order).
QString TextvorlageFuellen(TWettkDef &w, const QString &text);

// Template editing with the placeholder picker shown: a text template (.csv, .txt) in the
// program's editor (after the word-processor notice when that is set), where the picker types
// its placeholders; a spreadsheet template in the office suite (the picker writes into the
// active cell), without it on the desktop, the placeholders then go to the clipboard. Nothing
// for an empty name.
void VorlageBearbeiten(const QString &datei);
