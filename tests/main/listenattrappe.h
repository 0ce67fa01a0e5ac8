#pragma once
// A data list without a database: showing a table makes `layout` the list layout in use, as
// the real list does with the layout of its table.
#include "competitions/common/datenlistebindung.h"
#include "foundation/ui/spaltenlayout.h"

#include <QSqlRecord>

struct TListeMitLayout : TDatenlisteFehlt {
    QString tabelle;
    TGridDef *layout = nullptr;
    QString Tabelle() override { return tabelle; }
    void Zeigen(const TDatenlistenInhalt &i) override
    {
        tabelle = i.Tabelle;
        AktSpaltenLayout = layout;
    }
    bool Positionieren(const QString &, const QString &) override { return false; }
    QSqlRecord Gewaehlt() override { return {}; }
    QSqlRecord Zeile(int) override { return {}; }
    void Aktualisieren() override {}
    void FilterSetzen(const QString &, bool) override {}
};
