/*
 * Builds and fills the on-screen lane plan and asks for the two values its times depend on. The
 * grid starts with a time column alone; filling replaces its rows and columns from a finished
 * table and fits its height. The input functions change the slot's start time or the global pause
 * but do not touch the grid, so the plan has to be built and filled again before the new times
 * show.
 */
#include "competitions/common/belegungsgitter.h"

#include "competitions/common/bahnbelegung.h"
#include "data/settings/einstellungen.h"
#include "foundation/delphitime.h"
#include "foundation/dialoghook.h"
#include "foundation/ui/hinweise.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/uiumgebung.h"

#include <QHeaderView>
#include <QStandardItemModel>
#include <QTableView>
#include <QTime>
#include <cmath>

namespace {

// The main window's colours of the three cell styles.
QColor stilfarbe(TBelegungsstil s)
{
    switch (s) {
    case TBelegungsstil::Hervorgehoben: return QColor(0xC0, 0xE0, 0xFF);
    case TBelegungsstil::Fehler: return QColor(0xFF, 0x80, 0x80);
    case TBelegungsstil::Inhalt: break;
    }
    return QColor(Qt::white);
}

} // namespace

QTableView *BelegungsgitterBauen(QObject *modellEltern, QStandardItemModel *&modell)
{
    // The model belongs to modellEltern, while the view is created without a parent and does not
    // take over the model. The caller has to place the view and keep the model alive as long as it
    // is used.
    modell = new QStandardItemModel(0, 1, modellEltern);
    modell->setHorizontalHeaderLabels({QStringLiteral("Startzeit")});
    auto *gitter = new QTableView;
    gitter->setObjectName(QStringLiteral("GridBahnbelegung"));
    gitter->setModel(modell);
    gitter->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gitter->setContextMenuPolicy(Qt::CustomContextMenu);
    return gitter;
}

void BelegungsgitterFuellen(QTableView *gitter, QStandardItemModel *modell, const TBahnbelegungTabelle &t)
{
    // Drops the old items first, so that no cell of a previous, larger plan remains.
    modell->setRowCount(0);
    QStringList titel = t.Spaltentitel();
    // The first title exists even when the plan has no lanes, so this index is valid for an empty
    // table too.
    titel[0] = TextUebersetzen(QStringLiteral("Tabelle"), QStringLiteral("Startzeit"));
    modell->setColumnCount(static_cast<int>(titel.size()));
    modell->setHorizontalHeaderLabels(titel);
    // A form size of 150 gives 180 pixels; sizes below 100 count as 100 and keep 120.
    for (int c = 1; c < titel.size(); ++c)
        gitter->setColumnWidth(c, 120 * std::max(UiUmgebung().FormSize, 100) / 100);
    modell->setRowCount(static_cast<int>(t.Zeilen.size()));
    for (int r = 0; r < t.Zeilen.size(); ++r) {
        const TBelegungszeile &z = t.Zeilen[r];
        auto *zeit = new QStandardItem(z.Startzeit);
        zeit->setTextAlignment(Qt::AlignCenter);
        modell->setItem(r, 0, zeit);
        for (int c = 0; c < z.Zellen.size(); ++c) {
            auto *i = new QStandardItem(z.Zellen[c].Text);
            i->setBackground(stilfarbe(z.Zellen[c].Stil));
            i->setData(static_cast<int>(z.Zellen[c].Stil), Qt::UserRole);
            modell->setItem(r, c + 1, i);
        }
    }
    // as high as its rows
    const int zeile = gitter->verticalHeader()->defaultSectionSize();
    // Counts one extra pixel per row, then adds the header and both frame edges. Ten rows of 30
    // take 310 pixels before header and frame.
    gitter->setFixedHeight(static_cast<int>(t.Zeilen.size()) * (zeile + 1) + gitter->horizontalHeader()->sizeHint().height()
                           + 2 * gitter->frameWidth());
}

bool BelegungStartzeitEingeben(TWettkDef &w)
{
    const QTime vorher = delphitime::toTime(w.Startzeit);
    // A start time that gives no valid clock time is offered as 00:00.
    QString wert = (vorher.isValid() ? vorher : QTime(0, 0)).toString(QStringLiteral("HH:mm"));
    if (WertEingeben(TextUebersetzen(QStringLiteral("Laufzeit"), QStringLiteral("Startzeit:")), true, QString(), 1, 0, wert,
                     TextUebersetzen(QStringLiteral("Hinweis"), QStringLiteral("Startzeit eintragen")))
        != mrOk)
        return false;
    // The single H accepts 9:05 as well as 09:05. Unreadable input returns false just like a
    // cancel and leaves the slot unchanged.
    const QTime t = QTime::fromString(wert.trimmed(), QStringLiteral("H:mm"));
    if (!t.isValid())
        return false;
    // The whole part is the day and the fraction the time: 45000.75 with 09:00 entered becomes
    // 45000.375.
    w.Startzeit = std::floor(w.Startzeit) + delphitime::fromTime(t);
    return true;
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
    // Text that is no whole number, or a negative one, keeps the old pause, yet the function still
    // returns true because OK was pressed.
    if (ok && minuten >= 0)
        VorwPause = minuten;
    return true;
}
