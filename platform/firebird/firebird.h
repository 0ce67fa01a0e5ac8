#pragma once
// Thin layer over the Firebird client API for what QtSql cannot do: creating and dropping a
// database file and the server services (properties, backup and restore, shutdown and online,
// users). A database name is a plain path (embedded engine, no server) or "host:path" (server).
// Every failure raises TDatenbankFehler.
#include "foundation/datenbankfehler.h"

#include <QString>
#include <QStringList>

// Prepares the embedded engine before its first use: when FIREBIRD_LOCK is not set and the
// engine's default lock folder cannot be used by this user, a lock folder of the user's own is
// named. Safe to call more than once.
void FirebirdUmgebungVorbereiten();

// Loads the embedded engine on a thread of its own while the caller goes on: one attachment to
// the database file `datei` (a plain path), held until FbVorwaermenAbwarten, so the engine's
// libraries, its character sets, ICU and the open database are ready for the next attachment
// of this process. A failure stays silent; the caller's own attachment reports it. An empty
// name does nothing.
void FbVorwaermenStarten(const QString &datei);
// Waits until that attachment is made or has failed, and keeps it.
void FbVorwaermenBereit();
// True while a warm-up runs whose attachment is not made yet (FbVorwaermenBereit would wait).
bool FbVorwaermenLaeuft();
// Lets the attachment go and waits for the thread; every other use of the engine (creating,
// dropping, services) waits for this first. Safe to call any time.
void FbVorwaermenAbwarten();

// The client library shuts its engine down on SIGINT and SIGTERM; after this call it refuses
// that shutdown, so a program that ends itself on these signals keeps its connections until
// it closes them.
void FbSignalabschaltungAbweisen();

// Creates a database file: SQL dialect 3, default character set UTF8, the given page size (the
// engine raises sizes below its minimum 4096). An existing file is never overwritten.
void FbDatenbankErstellen(const QString &name, const QString &benutzer, const QString &kennwort,
                          int seitengroesse);

// Drops (deletes) a database. Fails while another connection holds it.
void FbDatenbankEntfernen(const QString &name, const QString &benutzer, const QString &kennwort);

// Page size of a database (attaches briefly).
int FbSeitengroesse(const QString &name, const QString &benutzer, const QString &kennwort);

// The service manager of a server; an empty server name is the embedded engine of this PC.
class TFbDienst {
public:
    TFbDienst(const QString &server, const QString &benutzer, const QString &kennwort);
    ~TFbDienst();
    TFbDienst(const TFbDienst &) = delete;
    TFbDienst &operator=(const TFbDienst &) = delete;

    void Verbinden();
    void Trennen();
    bool Verbunden() const { return m_handle != 0; }

    QString ServerVersion();       // such as "LI-V3.0.11.33637 Firebird 3.0"
    QString Implementierung();     // such as "Firebird/Linux/AMD/Intel/x64"

    // Backup of a database (path on the server) into a backup file (path on the server);
    // returns when the server has finished.
    void Sichern(const QString &datenbank, const QString &datei);
    // Restore of a backup file into a database; `ersetzen` overwrites an existing database.
    void Wiederherstellen(const QString &datei, const QString &datenbank, bool ersetzen);
    // Forced shutdown after waiting at most `sekunden`; Online brings it back.
    void Herunterfahren(const QString &datenbank, int sekunden);
    void Online(const QString &datenbank);

    QStringList Benutzerliste();
    void KennwortAendern(const QString &benutzer, const QString &kennwort);

private:
    void starten(const QByteArray &spb, const QString &was);
    // `abschluss`: the line a finished backup or restore ends with; output without it failed.
    void ausgabeAbwarten(const QString &was, const char *abschluss = nullptr);
    QString infoText(char art);

    QString m_server;
    QString m_benutzer;
    QString m_kennwort;
    unsigned int m_handle = 0;
};
