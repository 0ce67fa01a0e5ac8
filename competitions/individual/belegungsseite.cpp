// Page 3 of the competition window: the lane allocation grid with its times, export and inputs.
#include "competitions/individual/wettkampfdatenfenster.h"

#include "competitions/common/belegungsgitter.h"
#include "data/settings/einstellungen.h"
#include "engine/scoring/durchgangsplan.h"
#include "foundation/delphitime.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/uiumgebung.h"

#include <QDir>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QTableView>
#include <QTime>
#include <QVBoxLayout>

#include <cmath>

namespace {
QColor stilFarbe(TBelegungStil s)
{
    switch (s) {
    case TBelegungStil::Fehler: return QColor(255, 160, 160);
    case TBelegungStil::Markiert: return QColor(255, 240, 150);
    default: return QColor(Qt::white);
    }
}
} // namespace

void TWettkampfdaten::seiteBelegungBauen()
{
    auto *s = new QWidget;
    auto *v = new QVBoxLayout(s);
    LBahnbelegungBez = new QLabel;
    LBahnbelegungBez->setObjectName(QStringLiteral("LBahnbelegungBez"));
    LBahnbelegungBez->setStyleSheet(QStringLiteral("font-weight: bold"));
    v->addWidget(LBahnbelegungBez);
    LBelegungHinweis = new QLabel;
    LBelegungHinweis->setObjectName(QStringLiteral("LBelegungHinweis"));
    LBelegungHinweis->setStyleSheet(QStringLiteral("color: #a00000"));
    v->addWidget(LBelegungHinweis);
    GridBahnbelegung = BelegungsgitterBauen(this, Modell);
    v->addWidget(GridBahnbelegung, 1);
    LWettkStatus3 = new QLabel;
    LWettkStatus3->setObjectName(QStringLiteral("LWettkStatus3"));
    BtnStarter2 = new QPushButton(QStringLiteral("Starterliste"));
    auto *unten = new QHBoxLayout;
    unten->addWidget(BtnStarter2);
    unten->addWidget(LWettkStatus3, 1);
    v->addLayout(unten);
    ScrollBahnbelegung = SeiteHinzufuegen(QStringLiteral("Einzelkegeln - Bahnbelegung"), QStringLiteral("Einzelkegeln"),
                                          QStringLiteral("Bahnbelegung"), 0x10);
    ScrollBahnbelegung->setWidget(s);
    connect(BtnStarter2, &QPushButton::clicked, this, [this] { AnsichtZeigen(2); });
    connect(GridBahnbelegung, &QTableView::clicked, this,
            [this](const QModelIndex &i) { BelegungZelleKlick(i.row(), i.column()); });
    connect(GridBahnbelegung, &QTableView::doubleClicked, this, [this](const QModelIndex &i) {
        BelegungZelleKlick(i.row(), i.column());
        if (AktSpielerZeile() > 0)
            MSpielerdaten->trigger();
    });
    connect(GridBahnbelegung, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &p) { PopupBahnbelegung->popup(GridBahnbelegung->viewport()->mapToGlobal(p)); });
}

// ---- page 3 ---------------------------------------------------------------------------------

void TWettkampfdaten::BahnbelegungAnzeigen()
{
    TWettkDef *w = slot();
    Modell->setRowCount(0);
    Modell->setColumnCount(1);
    if (!w)
        return;
    DurchgangsbelegungBerechnen(*w, w->StarterVon, w->StarterAnzahl);
    LBelegungHinweis->setText(TextUebersetzen(QStringLiteral("Laufzeit"), BahnbelegungHinweis(*w, w->StarterVon, w->StarterAnzahl)));
    Belegung = BahnbelegungBerechnen(*w, VorwPause);
    Modell->setColumnCount(1 + static_cast<int>(Belegung.Bahnen.size()));
    QStringList titel{TextUebersetzen(QStringLiteral("Tabelle"), QStringLiteral("Startzeit"))};
    for (int b : Belegung.Bahnen)
        titel << QStringLiteral("Bahn ") + QString::number(b);
    Modell->setHorizontalHeaderLabels(titel);
    for (int c = 1; c < Modell->columnCount(); ++c)
        GridBahnbelegung->setColumnWidth(c, 120 * std::max(UiUmgebung().FormSize, 100) / 100);
    Modell->setRowCount(static_cast<int>(Belegung.Zeiten.size()));
    for (int i = 0; i < Belegung.Zeiten.size(); ++i) {
        Modell->setItem(i, 0, new QStandardItem(Belegung.Zeiten[i]));
        for (int c = 0; c < Belegung.Zellen[i].size(); ++c) {
            const TBelegungZelle &z = Belegung.Zellen[i][c];
            auto *item = new QStandardItem(z.Text);
            item->setBackground(stilFarbe(z.Stil));
            Modell->setItem(i, c + 1, item);
        }
    }
}

void TWettkampfdaten::BelegungZelleKlick(int zeile, int spalte)
{
    TWettkDef *w = slot();
    if (!w || spalte < 1 || zeile < 0 || zeile >= Belegung.Zellen.size() || spalte > Belegung.Zellen[zeile].size())
        return;
    starterWaehlen(*w, std::max(Belegung.Zellen[zeile][spalte - 1].Zeile, 0));
    StatusAktualisieren();
}

bool TWettkampfdaten::BahnbelegungExportierenClick()
{
    if (!slot())
        return false;
    const QString vorschlag = QDir(ExportDir.isEmpty() ? QDir::currentPath() : ExportDir).filePath(QStringLiteral("Bahnbelegung.xlsx"));
    const QString datei = ExportDateiWaehlen
        ? ExportDateiWaehlen(vorschlag)
        : QFileDialog::getSaveFileName(this, QString(), vorschlag, QStringLiteral("Excel (*.xlsx);;Webseite (*.html)"));
    if (datei.isEmpty())
        return false;
    QString fehler;
    if (!BahnbelegungExportieren(Belegung, datei, fehler)) {
        HinweisZeigen(TextUebersetzen(QStringLiteral("Hinweis"), QStringLiteral("Die Datei konnte nicht geschrieben werden !")), fehler);
        return false;
    }
    return true;
}

void TWettkampfdaten::StartzeitClick()
{
    TWettkDef *w = slot();
    if (!w)
        return;
    const QTime t = BelegungStartzeitEingeben(delphitime::toTime(w->Startzeit));
    if (!t.isValid())
        return;
    // the day stays, the time of day is the typed one
    w->Startzeit = std::floor(w->Startzeit) + delphitime::fromTime(t);
    geaendert();
    BahnbelegungAnzeigen();
}

void TWettkampfdaten::PausenzeitClick()
{
    if (slot() && BelegungPauseEingeben())
        BahnbelegungAnzeigen();
}
