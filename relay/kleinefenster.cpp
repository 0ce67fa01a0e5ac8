/*
 * Lets the user choose which targets the send log covers, and gives the shared message boxes the
 * relay's captions. The check boxes are only a working copy of the log's flags: showing the window
 * fills them, Ok writes them back, and Abbrechen leaves the flags alone.
 */
#include "relay/kleinefenster.h"

#include "foundation/ui/hinweise.h"
#include "relay/sendeprotokoll.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TFilter::TFilter(TSendeprotokoll &protokoll, QWidget *parent)
    : QDialog(parent), BtnOk(QStringLiteral("Ok")), BtnAbbrechen(QStringLiteral("Abbrechen")), m_protokoll(protokoll)
{
    setWindowTitle(QStringLiteral("Filter"));
    setModal(true);
    auto *l = new QVBoxLayout(this);
    auto *gm = new QGroupBox(QStringLiteral("Monitorfilter"));
    auto *rm = new QGridLayout(gm);
    for (int i = 0; i < 16; ++i) {
        CBMonitor[i] = new QCheckBox(QStringLiteral("Monitor %1").arg(i + 1));
        // Fills columns of eight from the top: i = 10, "Monitor 11", lands in row 2, column 1.
        rm->addWidget(CBMonitor[i], i % 8, i / 8);
    }
    auto *ga = new QGroupBox(QStringLiteral("Anzeigefilter"));
    auto *ra = new QGridLayout(ga);
    for (int i = 0; i < 4; ++i) {
        CBAnzeige[i] = new QCheckBox(QStringLiteral("Anzeige %1").arg(i + 1));
        ra->addWidget(CBAnzeige[i], i % 2, i / 2);
    }
    l->addWidget(gm);
    l->addWidget(ga);
    auto *k = new QHBoxLayout;
    k->addStretch();
    k->addWidget(&BtnOk);
    k->addWidget(&BtnAbbrechen);
    l->addLayout(k);
    connect(&BtnOk, &QPushButton::clicked, this, &TFilter::BtnOkClick);
    connect(&BtnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

void TFilter::showEvent(QShowEvent *e)
{
    // Reloading at every show discards ticks left over from a cancelled visit.
    FormActivate();
    QDialog::showEvent(e);
}

void TFilter::FormActivate()
{
    for (int i = 0; i < 16; ++i)
        CBMonitor[i]->setChecked(m_protokoll.monitorFilter(i + 1));
    for (int i = 0; i < 4; ++i)
        CBAnzeige[i]->setChecked(m_protokoll.anzeigeFilter(i + 1));
}

void TFilter::BtnOkClick()
{
    // The log counts targets from 1, the arrays from 0. Every flag is written, changed or not.
    for (int i = 0; i < 16; ++i)
        m_protokoll.monitorFilterSetzen(i + 1, CBMonitor[i]->isChecked());
    for (int i = 0; i < 4; ++i)
        m_protokoll.anzeigeFilterSetzen(i + 1, CBAnzeige[i]->isChecked());
    accept();
}

void RelayDialogeAnlegen()
{
    // Must come first: it creates the boxes that the global pointers below refer to.
    DialogeAnlegen();
    Hinweis->setWindowTitle(QStringLiteral("Varlink"));
    HinweisJa->setWindowTitle(QStringLiteral("Programm Ende"));
    // Changing a window flag hides a visible widget, so this belongs here, before the box is first
    // shown.
    HinweisJa->setWindowFlag(Qt::WindowStaysOnTopHint);
    HinweisJa->BtnJa->setDefault(true);
    HinweisKennwort->setWindowTitle(QStringLiteral("Eingabefenster"));
    HinweisKennwort->LKennwort->clear();
    HinweisKennwort->EKennwort->setToolTip(QStringLiteral("Bitte Text eintragen !"));
}
