/*
 * Builds the updater's main window, captions the shared dialog boxes and drives an installation
 * run from the buttons. FormCreate has the installation read its list and then fills the title and
 * version from it. The install button runs Installieren on the UI thread, with a callback that
 * feeds the progress bar, and shows the result in a notice. Both buttons end in the signal
 * beenden.
 */
#include "updater/fenster.h"

#include "foundation/dialoghook.h"
#include "foundation/ui/hinweise.h"

#include <QApplication>
#include <QFont>
#include <QHBoxLayout>
#include <QVBoxLayout>

void UpdateDialogeAnlegen()
{
    // Hinweis and HinweisKennwort are used right below, so the boxes have to be created first.
    DialogeAnlegen();
    Hinweis->setWindowTitle(QStringLiteral("Update"));
    Hinweis->BtnOk->setText(QStringLiteral("&Schließen"));
    HinweisKennwort->setWindowTitle(QStringLiteral("Programm nicht gefunden !"));
    HinweisKennwort->LKennwort->clear();
}

TMain::TMain(TInstallation &installation, QWidget *parent)
    : QWidget(parent), BtnInstallieren(QStringLiteral("&Installieren")), BtnAbbrechen(QStringLiteral("&Abbrechen")),
      m_installation(installation)
{
    setWindowTitle(QStringLiteral("Update"));
    auto *l = new QVBoxLayout(this);
    LBild.setText(QStringLiteral("Varnix"));
    QFont f = LBild.font();
    f.setPointSize(24);
    f.setBold(true);
    LBild.setFont(f);
    LBild.setAlignment(Qt::AlignCenter);
    // The layout makes this window the parent of its member widgets. As members they are destroyed
    // before QWidget's destructor deletes remaining children, so none is deleted twice.
    l->addWidget(&LBild);
    QFont t = LTitel.font();
    t.setPointSize(14);
    LTitel.setFont(t);
    LTitel.setAlignment(Qt::AlignCenter);
    l->addWidget(&LTitel);
    LVersion.setAlignment(Qt::AlignCenter);
    l->addWidget(&LVersion);
    LLaden.setText(QStringLiteral("Programmteile laden"));
    l->addWidget(&LLaden);
    Fortschritt.setRange(0, 100);
    l->addWidget(&Fortschritt);
    auto *k = new QHBoxLayout;
    k->addStretch();
    k->addWidget(&BtnInstallieren);
    k->addWidget(&BtnAbbrechen);
    l->addLayout(k);
    BtnInstallieren.setDefault(true);
    resize(420, 260);
    connect(&BtnInstallieren, &QPushButton::clicked, this, &TMain::BtnInstallierenClick);
    connect(&BtnAbbrechen, &QPushButton::clicked, this, &TMain::BtnAbbrechenClick);
}

void TMain::FormCreate()
{
    LLaden.hide();
    Fortschritt.hide();
    m_installation.FormCreate();
    // Taken after FormCreate, which refills the list this reference points to.
    const TUpdateListe &l = m_installation.liste();
    LTitel.setText(l.Update.isEmpty() ? QStringLiteral("Update") : l.Update);
    LVersion.setText(m_installation.listeDa() ? QStringLiteral("Version ") + l.Version : m_installation.ListeFehltText());
}

void TMain::BtnInstallierenClick()
{
    // Dialogs opened during the run process events, so an enabled button could start a second run
    // or end the program midway.
    BtnInstallieren.setEnabled(false);
    BtnAbbrechen.setEnabled(false);
    const QString ende = m_installation.Installieren([this](int prozent) {
        LLaden.show();
        Fortschritt.show();
        Fortschritt.setValue(prozent);
        // Draws at once; update() would wait for the event loop, which does not run during the
        // copying.
        repaint();
    });
    Fortschritt.hide();
    HinweisZeigen(ende, m_installation.grund());
    emit beenden();
}

void TMain::BtnAbbrechenClick()
{
    emit beenden();
}
