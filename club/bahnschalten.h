#pragma once
// "Bahnen schalten": the operator switches lanes by hand and gives a switched-on lane a
// run-down time after which it switches itself off. Works on the program's lane records; the
// relay boards are reached through the relay ports.
#include "club/bahnschaltenlogik.h"

#include <QDialog>
#include <QTimer>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class TRelaisSchnittstellen;

class TBahnSchalten : public QDialog {
    Q_OBJECT
public:
    // Sets up the relay port of every wired lane.
    TBahnSchalten(TBahnSchaltungen &bahnen, TRelaisSchnittstellen &ports, QWidget *parent = nullptr);

    // The lanes' state into their fields.
    void SchalterAnzeigen();
    bool SchnittstelleEinstellen(int port);
    // Port 0 sends nothing; a port that does not open shows its reason.
    void RelaisSenden(int port, const QString &muster);

    // Handlers of the lane fields (k = 1..16), the timer and the buttons.
    void EBahnClick(int k);
    void EBahnButtonClick(int k);
    void EBahnValidate(int k);
    void TimerSchaltenGo();
    void BtnUpClick() { schritt(1); }
    void BtnDownClick() { schritt(-1); }

    QLabel *LKopf;
    std::array<QLabel *, 16> LBahn{};
    std::array<QLineEdit *, 16> EBahn{};
    std::array<QToolButton *, 16> BtnAus{}, BtnEin{};   // "nicht startbereit", "startbereit"
    QPushButton *BtnUp, *BtnDown, *BtnSchliessen;
    QTimer TimerSchalten;

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void FormActivate();
    void schritt(int richtung);
    void timerSetzen(bool an);
    void knoepfeZeigen(int k);

    TBahnSchaltungen &m_bahnen;
    TRelaisSchnittstellen &m_ports;
    std::array<QWidget *, 16> m_feld{};
    int m_gemerkt = 0;   // lane of the field clicked last
};
