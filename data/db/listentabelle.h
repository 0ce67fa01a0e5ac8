#pragma once
// A small list kept in one table of the club database, keyed by one text column: loading,
// storing, deleting and replacing its rows. Values are bound, names come from the fixed column
// list. A missing table reads empty and makes every write a no-operation. Database errors
// raise TDatenbankFehler.
#include "foundation/ui/listeneditor.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

class TDatenbank;

// One row: its texts in tag order.
using TListenEintrag = QStringList;

class TListenTabelle {
public:
    TListenTabelle(QString tabelle, QString schluessel, std::vector<TListenSpalte> spalten);

    const QString &Tabelle() const { return m_tabelle; }
    const QString &Schluessel() const { return m_schluessel; }
    const std::vector<TListenSpalte> &Spalten() const { return m_spalten; }
    int Tag(const QString &spalte) const;   // -1 for a column outside the list
    int SchluesselTag() const { return Tag(m_schluessel); }

    QList<TListenEintrag> Laden(TDatenbank &db) const;   // in key order, values by tag
    // Updates the row of the key or appends it; values are cut to the column widths.
    void Speichern(TDatenbank &db, const TListenEintrag &zeile) const;
    void Loeschen(TDatenbank &db, const QString &schluessel) const;   // exact key
    // True when a non-empty key matches a row the way storing would (trailing blanks ignored).
    bool SchluesselVorhanden(TDatenbank &db, const QString &schluessel) const;
    // True when a row holds exactly that text in the column.
    bool Vorhanden(TDatenbank &db, const QString &spalte, const QString &wert) const;
    // One column of the key's row; empty when the table, the column or the row is missing.
    QString FeldLesen(TDatenbank &db, const QString &schluessel, const QString &spalte) const;
    // Deletes the rows of `alteSchluessel` unless `hinzufuegen`, then stores `zeilen` (rows
    // without a key are skipped), all in one transaction. Returns the stored rows.
    int Ersetzen(TDatenbank &db, const QStringList &alteSchluessel, const QList<TListenEintrag> &zeilen,
                 bool hinzufuegen) const;
    // Import rows by caption: every list column whose caption is one of `titel` takes that
    // cell; other columns stay empty. With `ersetzen` the old rows go first, all in one
    // transaction; rows without a key are skipped. Returns the number of stored rows.
    int Importieren(TDatenbank &db, const QStringList &titel, const QList<QStringList> &zeilen, bool ersetzen) const;

private:
    void speichernOhneTransaktion(TDatenbank &db, const TListenEintrag &zeile) const;
    QString m_tabelle, m_schluessel;
    std::vector<TListenSpalte> m_spalten;
};
