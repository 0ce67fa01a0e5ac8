#pragma once
// Backup and restore of the databases, window-free. Both go through the database server's
// backup and restore services: a database in use is never copied as a file. Backups lie below
// the chosen folder in the layout of the database folder: "Club.fbk" for the global database,
// "Club" + number + "/Clubdaten.fbk" for each club database.
#include <QString>
#include <QStringList>

class TDatenbank;

// Whether work is open that a backup or restore must not run under: a competition slot or a
// child window of the main window.
class TArbeitsstand {
public:
    virtual ~TArbeitsstand() = default;
    virtual bool SlotOderFensterOffen() const = 0;
};
// The program's state: the taken slots and the open child windows.
class TProgrammArbeitsstand : public TArbeitsstand {
public:
    bool SlotOderFensterOffen() const override;
};
// Nothing is ever open.
class TKeinArbeitsstand : public TArbeitsstand {
public:
    bool SlotOderFensterOffen() const override { return false; }
};

// Which databases: "Alles" both, "Clubdaten" the global one, "Wettkampfdaten" every club's.
struct TSicherungAuswahl {
    bool Alles = false;
    bool Clubdaten = false;
    bool Wettkampfdaten = false;
    bool Leer() const { return !Alles && !Clubdaten && !Wettkampfdaten; }
};

struct TSicherungErgebnis {
    QStringList Erledigt;     // database files done
    QStringList Fehler;       // German messages, one per database that failed
};

// The backup files and their databases (paths relative to the two folders).
struct TSicherungPaar {
    QString Datenbank;        // relative to the database folder, such as "Club001/Clubdaten.gdb"
    QString Datei;            // relative to the backup folder, such as "Club001/Clubdaten.fbk"
    QString Clubnummer;       // empty for the global database
};

class TSicherung {
public:
    // The runs go through the data module's server service.
    TSicherung(TDatenbank &db, const TArbeitsstand &stand);

    // Empty when the run may start, otherwise the German notice why not.
    QString Sperrgrund() const;

    // The databases of a choice: the global one and the clubs of table CLUB.
    QList<TSicherungPaar> Paare(const TSicherungAuswahl &a);

    // Backup into `ordner` (created when missing).
    TSicherungErgebnis Sichern(const TSicherungAuswahl &a, const QString &ordner);
    // Backup of the global database through the server's backup service onto the tape device
    // `geraet`; a missing device is reported.
    TSicherungErgebnis BandSichern(const QString &geraet);
    // Restore of the backups found in `ordner` over the databases; the connections are closed
    // before and opened again afterwards. A pair without a backup file is reported.
    TSicherungErgebnis Wiederherstellen(const TSicherungAuswahl &a, const QString &ordner);

private:
    QString datenbankPfad(const QString &relativ) const;   // path on the server

    TDatenbank &m_db;
    const TArbeitsstand &m_stand;
};
