#pragma once
// The password recovery dialog TKennwortabfrage: the answer to the security question opens the
// fields for a new administrator password.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

class TKennwortabfrage : public QDialog {
    Q_OBJECT
public:
    explicit TKennwortabfrage(QWidget *parent = nullptr);

    void FormActivate();
    void BtnKennwortLesenClick();
    void BtnKennwortSetzenClick();
    // Re-enables the check when the wait after wrong answers is over (ticked by TimerSperre).
    void TimerSperreGo();

    QLabel *LGedaechtnisfrage, *LAntwort, *LNeu, *LWiederholen, *LWarten;
    QLineEdit *EGedaechtnisfrage, *EAntwort, *ENeuesKennwort, *ENeuesKennwortWiederholen;
    QPushButton *BtnKennwortLesen, *BtnKennwortSetzen, *BtnSchliessen;
    QTimer *TimerSperre;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void neuSichtbar(bool an);
    QString m_antwort;
};
