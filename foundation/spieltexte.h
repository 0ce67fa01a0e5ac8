#pragma once
// Small texts shared by the engines, windows, files and printouts: warning marks, point
// texts, file names, sortable dates and leading numbers of preset texts.
#include <QDate>
#include <QString>

int VerwarnungenZaehlen(const QString &marke);   // one per "V" among the first two characters
QString VerwarnungText(int anzahl);              // "", "V", "VV"

// One decimal, cut off: 0.05 → "0.0", 12.5 → "12.5".
QString PunkteText(double wert);
QString PunkteTextKomma(double wert);
// Reads a point value ("." or ","), at most the first 5 characters; *ok false on no number.
float PunkteLesen(const QString &text, bool *ok = nullptr);
// Tenths with a point and no leading zero below 1: 0 → "0.0", 0.5 → ".5", 12.5 → "12.5".
QString ZehntelText(double wert);

// The name without its extension; unchanged when the last "." lies in a folder name or
// starts the name.
QString DateiendungEntfernen(const QString &name);
QString DatumSortierbar(const QDate &datum);     // "yyyy-MM-dd"
// The number at the start of a preset text ("5 Wurf" → 5, "120 Wurf" → 12).
int ZahlAmTextanfang(const QString &text, bool *ok = nullptr);
