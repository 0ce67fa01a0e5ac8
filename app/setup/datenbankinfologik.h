#pragma once
// The database server settings (section Server), window-free: the server version, creating the
// databases in the chosen place, storing the settings and reconnecting.
#include <QString>
#include <QStringList>

class TDatenbank;

// The protocols offered; the same words the connection builder knows.
inline const QStringList &ServerProtokolle()
{
    static const QStringList p{QStringLiteral("Local"), QStringLiteral("NetBEUI"), QStringLiteral("SPX"),
                               QStringLiteral("TCP")};
    return p;
}

struct TServerFelder {
    QString Server;
    QString Protokoll;
    QString Datenbankpfad;
    QString DBKonsole;
};

// One trailing separator ("\" or "/") of a folder removed.
QString OrdnerOhneTrenner(const QString &ordner);

struct TServerVersion {
    QString Version;            // "Version: " + the server's version
    QString Implementierung;
};
// Asks the server (or the embedded engine for Local) for its version; raises TDatenbankFehler.
TServerVersion ServerVersionLesen(const QString &server, const QString &protokoll);

// "Datenbank erstellen": nothing for an empty folder (false); otherwise the folder becomes the
// database folder in memory, both databases of the logged-in club (club "001" with its first
// club row when none is logged in) are created and connected. Raises TDatenbankFehler.
bool DatenbankErstellen(TDatenbank &db, const TServerFelder &f);

// OK: the four fields into memory and the settings file, then the databases connected when
// "Club.gdb" lies in the folder.
void ServerEinstellungenSpeichern(TDatenbank &db, const TServerFelder &f);
