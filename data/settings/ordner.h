#pragma once
// Where the main program finds its files: the program folder (folder of the executable) with
// the shipped forms, pictures and sounds, the data folder with the working folders "Daten",
// "Export" and "Temp", and the folder of the settings file "Varnix.inf" (foundation/datenwurzel.h).
#include <QString>

// Folder of the running executable, without a trailing separator.
QString ProgrammordnerErmitteln();

struct TOrdnerRegel {
    QString Programmordner;
    QString Datenordner;           // "Varnix" below the data root
    QString Einstellungsordner;    // "Varnix" below the settings root; holds "Varnix.inf"
    bool VarnixOrdnerAngelegt = false; // both exist after the derivation
};

// The folder rule: "Varnix" below `datenwurzel` is the data folder and "Varnix" below
// `einstellungswurzel` the settings folder, both created with their parents when missing.
TOrdnerRegel OrdnerErmitteln(const QString &programmordner, const QString &datenwurzel,
                             const QString &einstellungswurzel);

// Joins a folder and a name with "/", without doubling the separator.
QString PfadVerbinden(const QString &ordner, const QString &name);
