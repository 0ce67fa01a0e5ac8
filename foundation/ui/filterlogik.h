#pragma once
// Saved filter sets of the data list (table FILTERSATZ) and the filter expression they give.
#include "foundation/records.h"

#include <QString>
#include <QStringList>
#include <array>

struct TFilterBedingung {
    QString Feld;                          // column caption as the layout shows it
    int Vergleich = 0;                     // index into the comparison list
    QString Wert;                          // empty: condition off
    QString Verbinden = QStringLiteral("UND");   // "UND" or "ODER" (conditions 2 and 3)
    bool operator==(const TFilterBedingung &) const = default;
};

struct TFiltersatz {
    QString Tabelle;
    QString Name;
    std::array<TFilterBedingung, 3> Bedingung;
    bool operator==(const TFiltersatz &) const = default;
};

// The comparison list: texts in box order and their operator codes.
const QStringList &Vergleichstexte();
int Operatorcode(int vergleich);   // 0 "ist wie" -> 6, 1.. -> 0..5

// The database field of a caption: the last of the 31 layout columns with that caption.
QString FeldZuTitel(const TGridDef &layout, const QString &titel);
// The whole expression of a set for a layout; empty when no condition has a value.
QString FilterAusdruck(const TFiltersatz &satz, const TGridDef &layout);

// Where the sets live. Names are matched exactly (case and trailing blanks count).
class TFiltersatzQuelle {
public:
    virtual ~TFiltersatzQuelle() = default;
    virtual bool TabelleVorhanden() = 0;
    virtual QStringList Namen(const QString &tabelle) = 0;   // ascending NAME
    virtual bool Laden(const QString &tabelle, const QString &name, TFiltersatz &satz) = 0;
    virtual void Speichern(const TFiltersatz &satz) = 0;     // update or append, committed
    virtual void Loeschen(const QString &tabelle, const QString &name) = 0;
};

// Binding to table FILTERSATZ of a QtSql connection (the club database).
class TFiltersatzSql : public TFiltersatzQuelle {
public:
    explicit TFiltersatzSql(QString verbindung) : m_verbindung(std::move(verbindung)) {}
    bool TabelleVorhanden() override;
    QStringList Namen(const QString &tabelle) override;
    bool Laden(const QString &tabelle, const QString &name, TFiltersatz &satz) override;
    void Speichern(const TFiltersatz &satz) override;
    void Loeschen(const QString &tabelle, const QString &name) override;

private:
    QString m_verbindung;
};
