/*
 * Creates preconfigured Qt widgets, table cells and one group of date and time fields. The widgets
 * get their parent at construction and are owned by it; a cell has no owner until a table takes
 * it, and the Zeitleiste layout none until the caller adds it to another layout. Nothing is
 * connected or remembered here, so the caller keeps the pointers, places the widgets and wires
 * their signals.
 */
#include "club/aufgabenfelder.h"

#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>

QToolButton *AufgabenKnopf(QWidget *eltern, const char *name, const QString &text, const QString &hinweis)
{
    auto *b = new QToolButton(eltern);
    b->setObjectName(QString::fromLatin1(name));
    b->setText(text);
    b->setToolTip(hinweis);
    return b;
}

QLabel *AufgabenKopfleiste(QWidget *eltern, const QString &text)
{
    auto *l = new QLabel(text, eltern);
    l->setStyleSheet(QStringLiteral("background: #5c6fa7; color: white; font-weight: bold; padding: 3px"));
    return l;
}

QTableWidgetItem *AufgabenZelle(const QString &text)
{
    auto *i = new QTableWidgetItem(text);
    // Clears only the edit bit, so the cell can still be selected and focused.
    i->setFlags(i->flags() & ~Qt::ItemIsEditable);
    return i;
}

QTableWidgetItem *AufgabenHaken(bool an)
{
    auto *i = new QTableWidgetItem;
    // Without Qt::ItemIsUserCheckable a click cannot toggle the box. The check state has to be set
    // even for false, since an item without one draws no box at all.
    i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    i->setCheckState(an ? Qt::Checked : Qt::Unchecked);
    return i;
}

QFrame *AufgabenPanel(QWidget *eltern, const char *name, bool rahmen)
{
    auto *p = new QFrame(eltern);
    p->setObjectName(QString::fromLatin1(name));
    // A framed panel comes without a layout and the caller installs its own, as the schedule page
    // does with a grid. A widget accepts only one layout, so adding the box layout here too would
    // block that.
    if (rahmen) {
        p->setFrameShape(QFrame::StyledPanel);
    } else {
        new QVBoxLayout(p);
        p->layout()->setContentsMargins(0, 0, 0, 0);
    }
    p->hide();
    return p;
}

QTableWidget *AufgabenListe(QWidget *eltern, const char *name, const QStringList &titel)
{
    auto *g = new QTableWidget(0, static_cast<int>(titel.size()), eltern);
    g->setObjectName(QString::fromLatin1(name));
    g->setHorizontalHeaderLabels(titel);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::ExtendedSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->horizontalHeader()->setStretchLastSection(true);
    // With this policy the table opens no menu itself but emits customContextMenuRequested, which
    // the caller has to connect.
    g->setContextMenuPolicy(Qt::CustomContextMenu);
    return g;
}

TZeitfelder AufgabenZeitfelder(QWidget *panel, const QString &name)
{
    TZeitfelder f;
    f.Datum = new QDateEdit(panel);
    f.Datum->setObjectName(QStringLiteral("E") + name + QStringLiteral("Datum"));
    f.Datum->setCalendarPopup(true);
    f.Datum->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    f.Zeit = new QTimeEdit(panel);
    f.Zeit->setObjectName(QStringLiteral("E") + name + QStringLiteral("Zeit"));
    f.Zeit->setDisplayFormat(QStringLiteral("hh:mm"));
    f.Zeit->setWrapping(true);
    f.Zeit->setButtonSymbols(QAbstractSpinBox::NoButtons);
    // AufgabenKnopf takes a Latin-1 literal, but this name is put together at run time, so it is
    // set afterwards. "Spiel" gives BtnSpielZeitHoch and BtnSpielZeitRunter.
    f.Hoch = AufgabenKnopf(panel, "", QString(), QString());
    f.Hoch->setObjectName(QStringLiteral("Btn") + name + QStringLiteral("ZeitHoch"));
    f.Hoch->setArrowType(Qt::UpArrow);
    f.Runter = AufgabenKnopf(panel, "", QString(), QString());
    f.Runter->setObjectName(QStringLiteral("Btn") + name + QStringLiteral("ZeitRunter"));
    f.Runter->setArrowType(Qt::DownArrow);
    f.Zeitleiste = new QHBoxLayout;
    f.Zeitleiste->addWidget(f.Zeit);
    f.Zeitleiste->addWidget(f.Hoch);
    f.Zeitleiste->addWidget(f.Runter);
    return f;
}

void AufgabenOkAbbrechen(QWidget *panel, const QString &name, QPushButton *&ok, QPushButton *&abbrechen)
{
    ok = new QPushButton(QStringLiteral("Ok"), panel);
    ok->setObjectName(QStringLiteral("Btn") + name + QStringLiteral("Ok"));
    ok->setToolTip(QStringLiteral("Änderungen speichern"));
    ok->setDefault(true);
    abbrechen = new QPushButton(QStringLiteral("Abbrechen"), panel);
    abbrechen->setObjectName(QStringLiteral("Btn") + name + QStringLiteral("Abbrechen"));
}
