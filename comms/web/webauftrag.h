#pragma once
// The upload job every FTP upload of the web publication reads, and the busy flag that keeps
// two FTP operations of the program apart.
#include <QByteArray>
#include <QString>

struct TWebAuftrag {
    QString FtpHost;
    qint32 FtpPort = 21;
    QString FtpBenutzer;
    QString FtpPasswort;             // in clear in memory only
    QString Pfad;                    // remote folder, parts split at "/" and "\"
    QString Datei;
    QString MySQLHost;
    QString MySQLDatenbank;
    QString MySQLBenutzer;
    QString MySQLPasswort;
    qint32 Art = 0;                  // 1 JavaScript, 2 MySQL, 3 HTML
    QString Adresse;                 // base address of the site's scripts
};

TWebAuftrag &WebAuftrag();

// Set from the start of a connection attempt until the disconnection.
extern bool FtpBeschaeftigt;

// An error of an upload or post; the text is for the user and never holds a password.
struct TWebFehler {
    QString Text;
};

// A file to upload written whole (the old one kept when that fails); throws TWebFehler with the
// reason. With `geheim` it is only for its owner.
void UploaddateiSchreiben(const QString &pfad, const QByteArray &inhalt, bool geheim = false);
