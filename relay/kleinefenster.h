#pragma once
// The relay's small windows: the filter window of the send log, and the relay's set-up of the
// common boxes that show the foundation's notices, questions and prompts.
#include <QCheckBox>
#include <QDialog>
#include <QPushButton>
#include <array>

class TSendeprotokoll;

class TFilter : public QDialog {
    Q_OBJECT
public:
    explicit TFilter(TSendeprotokoll &protokoll, QWidget *parent = nullptr);

    void FormActivate();   // boxes from the flags
    void BtnOkClick();     // flags from the boxes, close

    std::array<QCheckBox *, 16> CBMonitor{};
    std::array<QCheckBox *, 4> CBAnzeige{};
    QPushButton BtnOk;
    QPushButton BtnAbbrechen;

protected:
    void showEvent(QShowEvent *e) override;

private:
    TSendeprotokoll &m_protokoll;
};

// The common boxes of foundation/ui/hinweise.h as the relay's dialog backend, with the relay's
// captions: notices "Varlink", the program-end question "Programm Ende" (on top, "Ja" is the
// default) and the prompt of a marker row "Eingabefenster". Freed by DialogeFreigeben.
void RelayDialogeAnlegen();
