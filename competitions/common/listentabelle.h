#pragma once
// A club list kept in one table of the club database, keyed by its text column NUMMER: the
// columns with their list captions and edit widths, and loading, storing, deleting and
// replacing entries. Every value is bound; table and column names come from the fixed column
// table of the list. Errors raise TDatenbankFehler.
#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

class TDatenbank;

struct TListenSpalte {
    QString Titel;       // list caption
    QString Spalte;      // table column
    int Breite = 0;      // edit width = column width
    bool Verborgen = false;
};

// One entry: its texts in tag order (tag 0 = NUMMER).
using TListenEintrag = QStringList;

class TListenTabelle {
public:
    TListenTabelle(QString tabelle, std::vector<TListenSpalte> spalten);

    const QString &Tabelle() const { return m_tabelle; }
    const std::vector<TListenSpalte> &Spalten() const { return m_spalten; }
    int Tag(const QString &spalte) const;   // -1 when the list has no such column

    // Nothing (empty) when the table is missing in the club database.
    QList<TListenEintrag> Laden(TDatenbank &db) const;
    void Speichern(TDatenbank &db, const TListenEintrag &e) const;   // update or insert by NUMMER
    void Loeschen(TDatenbank &db, const QString &nummer) const;
    bool NummerVorhanden(TDatenbank &db, const QString &nummer) const;
    // Import rows by caption: every list column whose caption is one of `titel` takes that
    // cell; other columns stay empty. With `ersetzen` the old entries go first, all in one
    // transaction; rows without a number are skipped. Returns the number of stored rows.
    int Importieren(TDatenbank &db, const QStringList &titel, const QList<QStringList> &zeilen, bool ersetzen) const;

private:
    void speichernOhneTransaktion(TDatenbank &db, const TListenEintrag &e) const;
    QString m_tabelle;
    std::vector<TListenSpalte> m_spalten;
};

// Rows of a separated text file (";", tab or ","; the first row holds the captions), read as
// UTF-8 when valid, else Windows-1252. Empty when the file cannot be read.
QList<QStringList> TrenntextLesen(const QString &datei);
