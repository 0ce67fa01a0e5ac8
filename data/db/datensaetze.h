#pragma once
// The three kinds of data-module object over one table: a read query (`Query` + stem), an
// editable data set (`DataSet` + stem) and the table object (`Table` + stem). Each reads its rows
// into memory when opened; a write goes to the database at once, inside the connection's
// transaction when one is started, otherwise committed by itself. Every value is a bound
// parameter; table and column names come from the schema only. Failures raise TDatenbankFehler.
#include "data/db/schema.h"
#include "foundation/datenbankfehler.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

class TDatenbank;

class TDatensaetze {
public:
    TDatensaetze(TDatenbank *db, TDbArt art, const QString &tabelle = QString());
    virtual ~TDatensaetze() = default;
    TDatensaetze(const TDatensaetze &) = delete;
    TDatensaetze &operator=(const TDatensaetze &) = delete;

    // The select statement (written in code, never from input); parameters as ":Name".
    void SqlSetzen(const QString &sql);
    const QString &Sql() const { return m_sql; }
    void ParameterSetzen(const QString &name, const QVariant &wert);
    void ParameterLeeren() { m_parameter.clear(); }

    virtual void Oeffnen();
    virtual void Schliessen();
    bool Offen() const { return m_offen; }

    int Anzahl() const { return static_cast<int>(m_zeilen.size()); }
    bool Leer() const { return m_zeilen.isEmpty(); }
    // Record number of the current row from 1; -1 when there is none.
    int Satznummer() const;
    bool Eof() const { return m_pos >= Anzahl(); }
    void Erster() { m_pos = 0; }
    void Naechster();
    void Vorheriger();
    void Letzter() { m_pos = Anzahl() > 0 ? Anzahl() - 1 : 0; }
    bool GeheZu(int satznummer);

    // Exact search (whole value, with case) from the first row; found: current row.
    bool Suchen(const QStringList &spalten, const QVariantList &werte);
    bool Suchen(const QString &spalte, const QVariant &wert);

    // Value of a column of the current row (null without a row). Text blobs come as QString.
    virtual QVariant Feld(const QString &spalte) const;
    QString FeldText(const QString &spalte) const { return Feld(spalte).toString(); }
    int FeldIndex(const QString &spalte) const;   // -1 when the column is unknown
    const QStringList &Spalten() const { return m_spalten; }
    const QVariant &Wert(int zeile, int spalte) const { return m_zeilen[zeile][spalte]; }

    TDbArt Datenbank() const { return m_art; }
    const QString &Tabelle() const { return m_tabelle; }

    // Exact comparison of two values as the searches use it.
    static bool WerteGleich(const QVariant &a, const QVariant &b);

protected:
    int spalteOderFehler(const QString &spalte) const;

    TDatenbank *m_db;
    TDbArt m_art;
    QString m_tabelle;
    QString m_sql;
    QHash<QString, QVariant> m_parameter;
    QStringList m_spalten;
    QHash<QString, int> m_index;     // upper-case column name -> index
    QVector<QVector<QVariant>> m_zeilen;
    int m_pos = 0;
    bool m_offen = false;
};

// Read query.
class TAbfrage : public TDatensaetze {
public:
    using TDatensaetze::TDatensaetze;
};

// Editable data set over one schema table.
class TDatenmenge : public TDatensaetze {
public:
    enum TZustand { Lesen, Aendern, Einfuegen };

    // `schluessel`: the row key (a write addresses rows by its old values); `loeschschluessel`:
    // the columns by which a delete removes rows (a group when it is shorter than the row key).
    TDatenmenge(TDatenbank *db, const TTabellenSchema &t, const QString &bedingung,
                const QString &ordnung, const QString &schluessel, const QString &loeschschluessel);

    void Oeffnen() override;
    void Schliessen() override;
    TZustand Zustand() const { return m_zustand; }

    void Bearbeiten();                  // edit the current row
    void Anfuegen();                    // start a new row (all columns null)
    void FeldSetzen(const QString &spalte, const QVariant &wert);
    void Speichern();                   // post: insert or update
    void Abbrechen();                   // cancel
    void Loeschen();                    // delete by the delete key
    QVariant Feld(const QString &spalte) const override;

    const QStringList &Schluessel() const { return m_schluessel; }
    const QStringList &Loeschschluessel() const { return m_loeschschluessel; }

private:
    bool passt(const QVector<QVariant> &zeile, const QStringList &spalten,
               const QVector<QVariant> &werte) const;

    QStringList m_schluessel;
    QStringList m_loeschschluessel;
    TZustand m_zustand = Lesen;
    QVector<QVariant> m_puffer;
};

// Closes a row set when the scope ends, also on failure.
struct TSchliessen {
    TDatensaetze &d;
    ~TSchliessen() { d.Schliessen(); }
};

// Table object: existence, creation, dropping and plain browsing in the primary key's order.
class TTabelle : public TDatensaetze {
public:
    TTabelle(TDatenbank *db, const TTabellenSchema &t);
    bool Vorhanden();
    bool Anlegen();
    bool Entfernen(QString *fehler = nullptr);
    const TTabellenSchema &Schema() const { return m_schema; }

private:
    const TTabellenSchema &m_schema;
};
