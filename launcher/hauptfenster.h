#pragma once
// The launcher's window: waits for the PC's network address, then starts the PC's program.
#include "launcher/starter.h"

#include <QLabel>
#include <QTimer>
#include <QWidget>

class TMain : public QWidget {
    Q_OBJECT
public:
    static constexpr const char *Version = "45.03.005";

    TMain(TStarter &starter, QWidget *parent = nullptr);

    void FormCreate();
    void FormActivate();
    void TimerStartGo();

    // The PC's addresses and the program start; replaceable in tests.
    std::function<QStringList()> adressen;
    TStarter::Startfunktion starten;

    QLabel LBild;
    QLabel LVersion;
    QLabel LHinweis;
    QTimer TimerStart;

signals:
    void fertig();   // the programs were started: the launcher ends

protected:
    void showEvent(QShowEvent *e) override;

private:
    TStarter &m_starter;
};
