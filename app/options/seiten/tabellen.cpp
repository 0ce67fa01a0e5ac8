/*
 * Shows the table groups as tickable entries in four lists and creates or deletes the tables of
 * the ticked groups. Each entry carries its index into Tabellengruppen(), which leads back from
 * the screen to the group. After creating or deleting, TabellenstatusAnzeigen renews the status
 * texts. Without a database the buttons do nothing and the entries keep the texts they have.
 */
#include "app/options/seiten/tabellen.h"

#include "foundation/state.h"
#include "data/db/datenbank.h"
#include "app/options/optionenaktionen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

using namespace seitenbau;

TSeiteTabellen::TSeiteTabellen(TTabellenFelder &u, IOptionenRahmen &rahmen)
    : TFelderSeite(21, QStringLiteral("PanelTabellen"), u, rahmen)
{
    auto *l = spalte(this);
    const QStringList listen = TabellenlistenNamen();
    auto *reihe = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        auto *s = new QVBoxLayout;
        // TabellenlistenNamen() has to give at least four names, one for each list.
        s->addWidget(new QLabel(listen[i]));
        ui.CBTabellen[i] = new QListWidget;
        s->addWidget(ui.CBTabellen[i]);
        reihe->addLayout(s);
    }
    for (int g = 0; g < Tabellengruppen().size(); ++g) {
        // Liste counts from 1, so a group with Liste 1 goes into CBTabellen[0]; a value outside 1
        // to 4 would miss the array.
        auto *i = new QListWidgetItem(Tabellengruppen()[g].Text, ui.CBTabellen[Tabellengruppen()[g].Liste - 1]);
        i->setFlags(i->flags() | Qt::ItemIsUserCheckable);
        i->setCheckState(Qt::Unchecked);
        // The position in a list is not the group's index, because the groups are spread over four
        // lists; so the index is stored with the entry.
        i->setData(Qt::UserRole, g);
    }
    l->addLayout(reihe);
    auto *k = new QHBoxLayout;
    ui.BtnTabellenErstellen = new QPushButton(QStringLiteral("Erstellen"));
    ui.BtnTabellenErstellen->setToolTip(QStringLiteral("Tabellen erstellen"));
    ui.BtnTabellenLoeschen = new QPushButton(QStringLiteral("Löschen"));
    ui.BtnTabellenLoeschen->setToolTip(QStringLiteral("Tabellen löschen"));
    ui.BtnWurflisteLeeren = new QPushButton(QStringLiteral("Wurfliste leeren"));
    ui.BtnWurflisteLeeren->setToolTip(QStringLiteral("alle Daten der Wurfliste löschen"));
    k->addWidget(ui.BtnTabellenErstellen);
    k->addWidget(ui.BtnTabellenLoeschen);
    k->addWidget(ui.BtnWurflisteLeeren);
    l->addLayout(k);
    connect(ui.BtnTabellenErstellen, &QPushButton::clicked, this, [this] { BtnTabellenErstellenClick(); });
    connect(ui.BtnTabellenLoeschen, &QPushButton::clicked, this, [this] { BtnTabellenLoeschenClick(); });
    connect(ui.BtnWurflisteLeeren, &QPushButton::clicked, this, [this] { BtnWurflisteLeerenClick(); });
}

void TSeiteTabellen::TabellenstatusAnzeigen()
{
    if (!Datenbank)
        return;
    TabellenVerbinden(*Datenbank);
    for (QListWidget *liste : ui.CBTabellen)
        for (int i = 0; i < liste->count(); ++i) {
            QListWidgetItem *item = liste->item(i);
            const TTabellengruppe &g = Tabellengruppen()[item->data(Qt::UserRole).toInt()];
            // Built anew from g.Text, so that repeated calls do not add one status after another.
            item->setText(g.Text + QStringLiteral(" (") + GruppenStatusText(GruppenStatus(*Datenbank, g)) + QLatin1Char(')'));
        }
}

QList<int> TSeiteTabellen::GewaehlteGruppen() const
{
    QList<int> g;
    // Goes list by list, so the indexes need not come out in rising order.
    for (QListWidget *liste : ui.CBTabellen)
        for (int i = 0; i < liste->count(); ++i)
            if (liste->item(i)->checkState() == Qt::Checked)
                g << liste->item(i)->data(Qt::UserRole).toInt();
    return g;
}

void TSeiteTabellen::BtnTabellenErstellenClick()
{
    if (!Datenbank)
        return;
    // With nothing ticked, an empty list is passed on.
    TabellenErstellen(*Datenbank, GewaehlteGruppen());
    TabellenstatusAnzeigen();
}

void TSeiteTabellen::BtnTabellenLoeschenClick()
{
    if (!Datenbank)
        return;
    TabellenLoeschen(*Datenbank, GewaehlteGruppen());
    TabellenstatusAnzeigen();
}

void TSeiteTabellen::BtnWurflisteLeerenClick()
{
    if (Datenbank)
        WurflisteLeerenFragen(*Datenbank);
}
