#pragma once
// The data-import window belongs to the printing subsystem; windows of the foundation reach it
// through this hook, which that subsystem installs at start-up.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

struct TImportErgebnis {
    bool Hinzufuegen = false;     // the "hinzufügen" box: keep the present values
    int Von = 1;                  // "ab Zeile", 1-based
    int Bis = 0;                  // "bis", included
    QStringList Spalten;          // per import column the chosen name ("undefiniert" = none)
    QList<QStringList> Zeilen;    // cells per import row
};

// Shows the import window with the column-name choices; true on OK with the result filled.
using TDatenImport = std::function<bool(const QStringList &auswahl, TImportErgebnis &ergebnis)>;
void DatenImportSetzen(TDatenImport f);
// False (after a notice) when no import window is installed.
bool DatenImportAusfuehren(const QStringList &auswahl, TImportErgebnis &ergebnis);
