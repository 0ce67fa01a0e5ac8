#pragma once
// Where the main program finds its files: the program folder (folder of the executable) and the
// data folder that holds "Varnix.inf" with its working folders "Daten", "Export" and "Temp".
#include <QString>

// The shared per-machine folder below which the "Varnix" data folder lies: /var/lib, or the
// folder named by the environment variable VARNIX_DATA_ROOT when it is set and not empty.
QString GemeinsamerDatenordner();

// Folder of the running executable, without a trailing separator.
QString ProgrammordnerErmitteln();

struct TOrdnerRegel {
    QString Programmordner;
    QString Datenordner;
    QString VarnixOrdner;       // "Varnix" below the shared folder
    bool VarnixOrdnerAngelegt = false; // it exists after the derivation
};

// The folder rule: "Varnix" below `gemeinsam` is created with its parents when missing; when
// it holds "Varnix.inf" it is the data folder, otherwise the program folder is.
TOrdnerRegel OrdnerErmitteln(const QString &programmordner, const QString &gemeinsam);

// Joins a folder and a name with "/", without doubling the separator.
QString PfadVerbinden(const QString &ordner, const QString &name);
