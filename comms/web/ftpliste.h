#pragma once
// A folder's listing on the FTP server as the browser shows it: the detailed lines (LIST)
// and the names (NLST), entries read from the detailed lines.
#include <QString>
#include <QStringList>

struct TFtpListe {
    QStringList Zeilen;              // LIST, one line per entry as the server sends it
    QStringList Namen;               // NLST

    // A folder line begins with "d" or holds "<DIR>".
    static bool IstOrdner(const QString &zeile);
    // The text after the last blank.
    static QString Name(const QString &zeile);
    // The folders for the tree: names ending in "." are left out.
    QStringList Ordner() const;
};
