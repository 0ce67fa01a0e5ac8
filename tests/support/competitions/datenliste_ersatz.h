#pragma once
// The main window's data list as a test fakes it: each operation answers through its function
// (unset: the port's default answer); installed for the double's lifetime.
#include "competitions/common/datenlistebindung.h"

#include <QHash>
#include <QSqlField>
#include <QSqlRecord>
#include <functional>

// A record of text columns, as the data list's current row holds it.
inline QSqlRecord TextDatensatz(const QHash<QString, QString> &spalten)
{
    QSqlRecord r;
    for (auto it = spalten.begin(); it != spalten.end(); ++it) {
        QSqlField f(it.key(), QMetaType(QMetaType::QString));
        f.setValue(it.value());
        r.append(f);
    }
    return r;
}

struct TDatenlisteErsatz : IDatenliste {
    std::function<QString()> tabelle;
    std::function<void(const TDatenlistenInhalt &)> zeigen;
    std::function<bool(const QString &feld, const QString &wert)> positionieren;
    std::function<QSqlRecord()> gewaehlt;
    std::function<QSqlRecord(int)> zeile;
    std::function<void()> aktualisieren;
    std::function<void(const QString &filter, bool an)> filterSetzen;
    QAbstractItemModel *sicht = nullptr;
    std::function<void(int)> waehlen;

    QString Tabelle() override { return tabelle ? tabelle() : QString(); }
    void Zeigen(const TDatenlistenInhalt &i) override
    {
        if (zeigen)
            zeigen(i);
    }
    bool Positionieren(const QString &feld, const QString &wert) override
    {
        return positionieren && positionieren(feld, wert);
    }
    QSqlRecord Gewaehlt() override { return gewaehlt ? gewaehlt() : QSqlRecord(); }
    QSqlRecord Zeile(int z) override { return zeile ? zeile(z) : QSqlRecord(); }
    void Aktualisieren() override
    {
        if (aktualisieren)
            aktualisieren();
    }
    void FilterSetzen(const QString &filter, bool an) override
    {
        if (filterSetzen)
            filterSetzen(filter, an);
    }
    QAbstractItemModel *Sicht() override { return sicht; }
    void Waehlen(int z) override
    {
        if (waehlen)
            waehlen(z);
    }

private:
    TPortErsatz<decltype(Datenliste), IDatenliste> m_ersatz{Datenliste, this};
};
