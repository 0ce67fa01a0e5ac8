#include "competitions/common/belegungsgitter.h"

#include <QStandardItemModel>
#include <QTableView>

QTableView *BelegungsgitterBauen(QObject *modellEltern, QStandardItemModel *&modell)
{
    modell = new QStandardItemModel(0, 1, modellEltern);
    modell->setHorizontalHeaderLabels({QStringLiteral("Startzeit")});
    auto *gitter = new QTableView;
    gitter->setObjectName(QStringLiteral("GridBahnbelegung"));
    gitter->setModel(modell);
    gitter->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gitter->setContextMenuPolicy(Qt::CustomContextMenu);
    return gitter;
}
