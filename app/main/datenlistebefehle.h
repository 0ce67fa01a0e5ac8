#pragma once
// The data list's commands on the whole table, window-free: deleting the marked rows,
// importing a sheet with its skip and fill rules, and the settings keys of a list. Both mass
// changes run in one transaction of the table's database; an error (or a cancel while the old
// rows were being replaced) rolls everything back.
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

// The table the data list shows, as the commands use it.
class IDatenlisteTabelle {
public:
    virtual ~IDatenlisteTabelle() = default;
    virtual QString Name() const = 0;                 // "ADRESSEN", ...
    virtual int Anzahl() const = 0;
    virtual void ZeileLoeschen(int zeile) = 0;        // the rows below move up
    virtual bool FeldVorhanden(const QString &feld) const = 0;
    virtual bool WertVorhanden(const QString &feld, const QString &wert) = 0;
    virtual bool PassnummerVorhanden(const QString &passnummer) = 0;
    virtual QString NaechsteNummer(int stellen) = 0;
    virtual QString KurznameBilden(const QString &vorname, const QString &name) = 0;
    virtual QString GruppenAdressart(const QString &gruppe) = 0;   // ADRESSART of an address group
    virtual void Einfuegen(const QMap<QString, QVariant> &felder) = 0;   // inserts and posts
    virtual void TransaktionStarten() = 0;
    virtual void TransaktionCommit() = 0;
    virtual void TransaktionRollback() = 0;
};

struct TDatenlisteSchritte {
    // ChildBefehl 5 to the active child window before a row is deleted (its position).
    std::function<void(int zeile)> DatensatzEntfernt;
    // The progress display; returns false once the user cancelled.
    std::function<bool(int erledigt, int gesamt)> Fortschritt;
};

// Deletes every marked row (ascending) and drops its mark; returns the rows deleted. Nothing
// is deleted when no row is marked. A database error rolls back, restores the marks and raises.
int MarkierteZeilenLoeschen(IDatenlisteTabelle &t, QList<bool> &marken, const TDatenlisteSchritte &s);

// A layout column of the list: caption and database field.
struct TListenfeld {
    QString Titel;
    QString Feld;
};

struct TImportAuftrag {
    QStringList Spalten;            // captions of the import sheet's columns
    QList<QStringList> Zeilen;      // cells by column
    int Von = 1, Bis = 0;           // 1-based, inclusive
    bool Hinzufuegen = true;        // false: existing rows are replaced after a yes
    QList<TListenfeld> Layout;
};

enum class TImportAusgang { Fertig, KeineAdressgruppe, Abgebrochen };

struct TImportBericht {
    TImportAusgang Ergebnis = TImportAusgang::Fertig;
    int Eingefuegt = 0;
    int Uebersprungen = 0;
};

// Imports the range. `ersetzenFragen` asks "vorhandene Daten löschen ?" (true: yes). Without an
// "Adressgruppe" column nothing is imported into ADRESSEN. A cancel after a replace rolls back
// to the old rows; a cancel of an appending import keeps the rows imported so far. A database
// error rolls back and raises.
TImportBericht DatenImportieren(IDatenlisteTabelle &t, const TImportAuftrag &a, const std::function<bool()> &ersetzenFragen,
                                const TDatenlisteSchritte &s);

// The settings key prefix of a list's column layout and the key of its list height, empty for
// a list that stores none.
QString SpaltenPrefix(const QString &liste);
QString ListenhoeheSchluessel(const QString &liste);

// The table's filter, evaluated on the rows in memory (never sent to the database):
// conditions "FELD op 'wert'" or "FELD op True/False" with op one of =, <>, !=, <, <=, >, >=
// and LIKE (% any text, _ one character, without case), joined by "and" before "or", with
// parentheses. Numbers, dates (dd.MM.yyyy) and flags compare by value. Brackets and joined
// conditions nest at most FilterTiefeMax deep.
constexpr int FilterTiefeMax = 64;
class TListenfilter {
public:
    // False with a German reason when the expression cannot be read; the filter is then empty.
    bool Setzen(const QString &ausdruck, QString &fehler);
    bool Leer() const { return m_knoten.isEmpty(); }
    bool Passt(const std::function<QVariant(const QString &feld)> &wert) const;

    struct TKnoten {
        enum TArt { Und, Oder, Vergleich } Art = Vergleich;
        int Links = -1, Rechts = -1;
        QString Feld, Operator;
        QVariant Wert;
    };

private:
    bool auswerten(int k, const std::function<QVariant(const QString &)> &wert) const;
    QList<TKnoten> m_knoten;
    int m_wurzel = -1;
};

// A filter joined to a list's own condition: both must hold.
QString FilterVerbinden(const QString &filter, const QString &bedingung);

class TDatenbank;
class TDatenmenge;

// The data list's table on a data set of the data module, seen through the table's filter:
// row positions count the rows that pass it. After a rollback the data set is read again, so
// it shows the rows the database kept.
class TDatenmengeListe : public IDatenlisteTabelle {
public:
    TDatenmengeListe(TDatenbank &db, TDatenmenge &daten) : m_db(db), m_daten(daten) { Aktualisieren(); }
    TDatenmenge &Daten() const { return m_daten; }
    TDatenbank &Datenbank() const { return m_db; }
    // The filter text and the filtered flag of the table; false (nothing changed) with the
    // reason when the text cannot be read.
    bool FilterSetzen(const QString &ausdruck, bool gefiltert, QString &fehler);
    const QString &Filter() const { return m_filtertext; }
    bool Gefiltert() const { return m_gefiltert; }
    // Reads the positions again after the data set changed.
    void Aktualisieren();
    // Row index in the data set of a position; -1 outside.
    int Datensatz(int zeile) const;
    QVariant Wert(int zeile, const QString &feld) const;
    QString Name() const override;
    int Anzahl() const override;
    void ZeileLoeschen(int zeile) override;
    bool FeldVorhanden(const QString &feld) const override;
    bool WertVorhanden(const QString &feld, const QString &wert) override;
    bool PassnummerVorhanden(const QString &passnummer) override;
    QString NaechsteNummer(int stellen) override;
    QString KurznameBilden(const QString &vorname, const QString &name) override;
    QString GruppenAdressart(const QString &gruppe) override;
    void Einfuegen(const QMap<QString, QVariant> &felder) override;
    void TransaktionStarten() override;
    void TransaktionCommit() override;
    void TransaktionRollback() override;

private:
    TDatenbank &m_db;
    TDatenmenge &m_daten;
    TListenfilter m_filter;
    QString m_filtertext;
    bool m_gefiltert = false;
    QList<int> m_zeilen;   // rows of the data set that pass the filter
};
