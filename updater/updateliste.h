#pragma once
// Update.inf: the list of program parts to delete and to copy, and the version rules.
#include "foundation/versionen.h"

#include <QMap>
#include <QString>

struct TKopierEintrag {
    QString Quelle;    // relative to the start folder
    QString Ziel;      // relative to the install folder
    QString Sha256;    // "Copy<n>SHA256": the source's checksum, lower case hex
};

struct TUpdateListe {
    QString Update;          // title
    QString Programm;        // program file of the installation
    QString ProgrammName;    // the product's key in the register
    QString Version;         // "1.2.3", or "*" for no version check
    int LoeschAnzahl = 0;    // counted lines, gaps included
    int KopierAnzahl = 0;
    QMap<int, QString> Loeschen;          // entry n (1..50)
    QMap<int, TKopierEintrag> Kopieren;   // entry n (1..50)

    bool ohneVersion() const { return Version == QStringLiteral("*"); }
};

// Reads the lines of the text; unknown keys and section lines are skipped.
TUpdateListe UpdatelisteLesen(const QString &text);
// Reads the file; a missing or unreadable file gives an empty list.
TUpdateListe UpdatelisteLaden(const QString &pfad);

