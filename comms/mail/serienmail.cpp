/*
 * Finds and counts the ticked rows of a table model by its first column, a checkbox state or else
 * a boolean value.
 */
#include "comms/mail/serienmail.h"

#include <QAbstractItemModel>
#include <QVariant>

bool ZeileAngehakt(const QAbstractItemModel &sicht, int zeile)
{
    const QModelIndex i = sicht.index(zeile, 0);
    const QVariant haken = i.data(Qt::CheckStateRole);
    if (haken.isValid())
        return haken.toInt() == Qt::Checked;
    return i.data(Qt::EditRole).toBool();
}

int AngehakteZeilen(const QAbstractItemModel &sicht)
{
    int n = 0;
    for (int r = 0; r < sicht.rowCount(); ++r)
        n += ZeileAngehakt(sicht, r) ? 1 : 0;
    return n;
}

int NaechsteAngehakteZeile(const QAbstractItemModel &sicht, int ab)
{
    // The start row counts too, so go on with the last hit plus one.
    for (int r = std::max(0, ab); r < sicht.rowCount(); ++r)
        if (ZeileAngehakt(sicht, r))
            return r;
    return -1;
}
