#pragma once
// Read-only table model over the rows of a data set, query or table object, for the grids of
// the lists. The owner calls Aktualisieren after reopening or changing the rows.
#include "data/db/datensaetze.h"

#include <QAbstractTableModel>

class TDatenModell : public QAbstractTableModel {
public:
    explicit TDatenModell(QObject *parent = nullptr) : QAbstractTableModel(parent) {}

    void DatenSetzen(const TDatensaetze *daten);
    void Aktualisieren();
    const TDatensaetze *Daten() const { return m_daten; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    const TDatensaetze *m_daten = nullptr;
};
