/*
 * Answers a view's requests for rows, columns, cells and headings straight from the attached data
 * set, copying nothing. The set is borrowed, so it must outlive the model or be replaced through
 * DatenSetzen first; with none attached the model has zero rows and columns.
 */
#include "data/db/datenmodell.h"

void TDatenModell::DatenSetzen(const TDatensaetze *daten)
{
    beginResetModel();
    m_daten = daten;
    endResetModel();
}

void TDatenModell::Aktualisieren()
{
    beginResetModel();
    endResetModel();
}

int TDatenModell::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_daten ? 0 : m_daten->Anzahl();
}

int TDatenModell::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_daten ? 0 : static_cast<int>(m_daten->Spalten().size());
}

QVariant TDatenModell::data(const QModelIndex &index, int role) const
{
    if (!m_daten || !index.isValid() || index.row() >= m_daten->Anzahl()
        || index.column() >= m_daten->Spalten().size())
        return QVariant();
    const QVariant &w = m_daten->Wert(index.row(), index.column());
    if (role == Qt::EditRole)
        return w;
    // Binary values give an empty cell; text BLOBs come as strings already if the set names its
    // table, because TDatensaetze::Oeffnen converts them.
    if (role == Qt::DisplayRole)
        return w.typeId() == QMetaType::QByteArray ? QVariant() : QVariant(w.toString());
    return QVariant();
}

QVariant TDatenModell::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || !m_daten || section < 0
        || section >= m_daten->Spalten().size())
        return QAbstractTableModel::headerData(section, orientation, role);
    return m_daten->Spalten().at(section);
}
