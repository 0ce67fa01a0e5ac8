#pragma once
// The data-import window belongs to the printing subsystem; windows of the foundation reach it
// through the DatenImport port (foundation/ui/ports.h).
#include <QList>
#include <QString>
#include <QStringList>

struct TImportErgebnis {
    bool Hinzufuegen = false;     // the "hinzufügen" box: keep the present values
    int Von = 1;                  // "ab Zeile", 1-based
    int Bis = 0;                  // "bis", included
    QStringList Spalten;          // per import column the chosen name ("undefiniert" = none)
    QList<QStringList> Zeilen;    // cells per import row
};

// The import window; false (after a notice) when none is installed.
bool DatenImportAusfuehren(const QStringList &auswahl, TImportErgebnis &ergebnis);
