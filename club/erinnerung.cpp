/*
 * Shows reminders in a modal, frameless dialog, sorted by time, and opens the full text of one in
 * a popup on a double click. Fuellen replaces the rows of a three-column model whose last column
 * is hidden and feeds the popup. A single instance is kept in the global Erinnerung:
 * ErinnerungAnlegen creates it, and ErinnerungFreigeben or the parent's deletion ends it.
 */
#include "club/erinnerung.h"

#include "data/settings/einstellungen.h"
#include "foundation/ui/uiumgebung.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

TErinnerung *Erinnerung = nullptr;

namespace {

QLabel *kopfleiste(const QString &text, QWidget *eltern)
{
    auto *l = new QLabel(text, eltern);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    // Without this the label would not paint the window colour set in the palette below.
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    // 10975068 as a stored colour: blue 0xA7, green 0x77, red 0x5C
    p.setColor(QPalette::Window, QColor(0x5C, 0x77, 0xA7));
    p.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(p);
    l->setContentsMargins(6, 3, 6, 3);
    return l;
}

} // namespace

TErinnerung::TErinnerung(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Erinnerung"));
    setWindowTitle(QStringLiteral("Erinnerung"));
    setToolTip(QStringLiteral("Erinnerung an einen Termin"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setModal(true);
    resize(531, 264);
    HintergrundSetzen(this, 14337464);

    auto *panel = new QFrame(this);
    panel->setAutoFillBackground(true);
    QPalette weiss = panel->palette();
    weiss.setColor(QPalette::Window, Qt::white);
    panel->setPalette(weiss);
    LTitel = kopfleiste(QStringLiteral("Erinnerung"), panel);

    // The third column holds the full text. It is hidden in the view but still read by
    // ListeDoppelklick and Zeile.
    Modell = new QStandardItemModel(0, 3, this);
    Modell->setHorizontalHeaderLabels({QStringLiteral("Zeit"), QStringLiteral("Beschreibung"), QStringLiteral("Text")});
    Liste = new QTableView(panel);
    Liste->setObjectName(QStringLiteral("Liste"));
    Liste->setModel(Modell);
    Liste->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Liste->setSelectionBehavior(QAbstractItemView::SelectRows);
    Liste->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Comes after setModel, since the view has no columns to hide before that.
    Liste->setColumnHidden(2, true);
    Liste->horizontalHeader()->setStretchLastSection(true);
    Liste->setColumnWidth(0, 60);
    Liste->installEventFilter(this);
    connect(Liste, &QTableView::doubleClicked, this, [this](const QModelIndex &i) { ListeDoppelklick(i.row()); });

    // As a Qt::Popup the panel is a window of its own despite its parent, so it can reach beyond
    // the dialog and is placed in screen coordinates.
    PanelTermin = new QFrame(this, Qt::Popup);
    PanelTermin->setObjectName(QStringLiteral("PanelTermin"));
    PanelTermin->resize(300, 150);
    auto *kopf = kopfleiste(QStringLiteral("Termin"), PanelTermin);
    MText = new QPlainTextEdit(PanelTermin);
    MText->setReadOnly(true);
    MText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto *pl = new QVBoxLayout(PanelTermin);
    pl->setContentsMargins(0, 0, 0, 0);
    pl->addWidget(kopf);
    pl->addWidget(MText);
    kopf->installEventFilter(this);
    // Mouse events of a text edit arrive at its viewport, so the filter must sit there for a click
    // on the text to close the panel.
    MText->viewport()->installEventFilter(this);

    BtnOk = new QPushButton(QStringLiteral("Ok"), this);
    BtnOk->setObjectName(QStringLiteral("BtnOk"));
    QFont f = BtnOk->font();
    f.setBold(true);
    BtnOk->setFont(f);
    BtnOk->setDefault(true);
    BtnOk->setToolTip(QStringLiteral("Änderungen speichern"));
    connect(BtnOk, &QPushButton::clicked, this, &QDialog::accept);

    auto *innen = new QVBoxLayout(panel);
    innen->setContentsMargins(0, 0, 0, 0);
    innen->addWidget(LTitel);
    innen->addWidget(Liste);
    auto *aussen = new QVBoxLayout(this);
    aussen->addWidget(panel, 1);
    aussen->addWidget(BtnOk, 0, Qt::AlignRight);

    if (DialogSize > 100) {
        FensterSkalieren(this, DialogSize);
        // Column widths are scaled separately, in whole pixels: at a DialogSize of 125 the time
        // column goes from 60 to 75. The hidden column is left out.
        for (int s = 0; s < 2; ++s)
            Liste->setColumnWidth(s, Liste->columnWidth(s) * DialogSize / 100);
    }
    FensterUebersetzen(this, QStringLiteral("Allgemein"));
}

void TErinnerung::Fuellen(const QList<TErinnerungZeile> &zeilen)
{
    Modell->removeRows(0, Modell->rowCount());
    QList<TErinnerungZeile> sortiert = zeilen;
    // Stable, so reminders of equal time keep the order of the list passed in: 09:30 A, 08:00 B,
    // 09:30 C becomes B, A, C.
    std::stable_sort(sortiert.begin(), sortiert.end(),
                     [](const TErinnerungZeile &a, const TErinnerungZeile &b) { return a.Zeit < b.Zeit; });
    for (const TErinnerungZeile &z : sortiert)
        Modell->appendRow({new QStandardItem(z.Zeit.toString(QStringLiteral("hh:mm"))), new QStandardItem(z.Beschreibung),
                           new QStandardItem(z.Text)});
}

int TErinnerung::Zeilen() const { return Modell->rowCount(); }

// Includes the hidden text column. A row outside the model gives three empty strings.
QStringList TErinnerung::Zeile(int zeile) const
{
    QStringList l;
    for (int s = 0; s < 3; ++s)
        l << Modell->index(zeile, s).data().toString();
    return l;
}

void TErinnerung::ListeDoppelklick(int zeile)
{
    Liste->setFocus();
    if (zeile < 0 || zeile >= Modell->rowCount())
        return;
    Liste->setCurrentIndex(Modell->index(zeile, 0));
    MText->setPlainText(Modell->index(zeile, 2).data().toString());
    const QRect r = Liste->visualRect(Modell->index(zeile, 0));
    // visualRect is relative to the viewport, hence the mapping to the screen; the panel opens at
    // the lower left corner of the row.
    PanelTermin->move(Liste->viewport()->mapToGlobal(r.bottomLeft()));
    PanelTermin->show();
}

void TErinnerung::PanelSchliessen() { PanelTermin->hide(); }

void TErinnerung::keyPressEvent(QKeyEvent *e)
{
    if (FunktionstasteWeitergeben(e))
        return;
    QDialog::keyPressEvent(e);
}

bool TErinnerung::eventFilter(QObject *o, QEvent *e)
{
    // The list has the focus and would get the keys before the dialog, so function keys are passed
    // on here. For other keys false lets the table handle them as usual.
    if (o == Liste && e->type() == QEvent::KeyPress)
        return FunktionstasteWeitergeben(static_cast<QKeyEvent *>(e));
    // Besides the list only the panel's heading and text are filtered, so a press on either closes
    // the panel.
    if (o != Liste && e->type() == QEvent::MouseButtonPress)
        PanelSchliessen();
    return QDialog::eventFilter(o, e);
}

void ErinnerungAnlegen(QWidget *eltern)
{
    // An existing dialog is kept, and the new parent is then ignored.
    if (Erinnerung)
        return;
    Erinnerung = new TErinnerung(eltern);
    // Resets the global when the parent deletes the dialog, so no dangling pointer remains and
    // ErinnerungAnlegen can create a new one.
    QObject::connect(Erinnerung, &QObject::destroyed, [] { Erinnerung = nullptr; });
}

void ErinnerungFreigeben()
{
    // Deleting a null pointer does nothing, so this may be called without a dialog.
    delete Erinnerung;
    Erinnerung = nullptr;
}
