#pragma once
// The updater's windows: the main window "Update", and its set-up of the common boxes that show
// the end notice, the yes/no question and the folder prompt.
#include "updater/installation.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>

// The common boxes of foundation/ui/hinweise.h as the updater's dialog backend, with the
// updater's captions: the end notice "Update" with "Schließen", the folder prompt "Programm
// nicht gefunden !" without a field label. Freed by DialogeFreigeben.
void UpdateDialogeAnlegen();

class TMain : public QWidget {
    Q_OBJECT
public:
    explicit TMain(TInstallation &installation, QWidget *parent = nullptr);

    void FormCreate();
    void BtnInstallierenClick();
    void BtnAbbrechenClick();

    QLabel LBild;
    QLabel LTitel;
    QLabel LVersion;
    QLabel LLaden;
    QProgressBar Fortschritt;
    QPushButton BtnInstallieren;
    QPushButton BtnAbbrechen;

signals:
    void beenden();   // the updater ends

private:
    TInstallation &m_installation;
};
