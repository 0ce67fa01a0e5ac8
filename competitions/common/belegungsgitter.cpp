#include "competitions/common/belegungsgitter.h"

#include "data/settings/einstellungen.h"
#include "foundation/dialoghook.h"
#include "foundation/ui/hinweise.h"
#include "foundation/ui/uebersetzung.h"

#include <QStandardItemModel>
#include <QTableView>
#include <QTime>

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

QTime BelegungStartzeitEingeben(const QTime &vorher)
{
    QString wert = (vorher.isValid() ? vorher : QTime(0, 0)).toString(QStringLiteral("HH:mm"));
    if (WertEingeben(TextUebersetzen(QStringLiteral("Laufzeit"), QStringLiteral("Startzeit:")), true, QString(), 1, 0, wert,
                     TextUebersetzen(QStringLiteral("Hinweis"), QStringLiteral("Startzeit eintragen")))
        != mrOk)
        return {};
    return QTime::fromString(wert.trimmed(), QStringLiteral("H:mm"));
}

bool BelegungPauseEingeben()
{
    QString wert = QString::number(VorwPause);
    if (WertEingeben(TextUebersetzen(QStringLiteral("Laufzeit"), QStringLiteral("Pause:")), false, QStringLiteral("0"), 1, 0,
                     wert, TextUebersetzen(QStringLiteral("Hinweis"), QStringLiteral("Minuten eintragen")))
        != mrOk)
        return false;
    bool ok = false;
    const int minuten = wert.trimmed().toInt(&ok);
    if (ok && minuten >= 0)
        VorwPause = minuten;
    return true;
}
