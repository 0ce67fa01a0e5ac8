#pragma once
// The relay's options window: send timer, time-out, minimising at start, the 20 targets and
// test and service lines to the selected target.
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <functional>

class TVarlinkKern;

class TOptionen : public QDialog {
    Q_OBJECT
public:
    explicit TOptionen(TVarlinkKern &kern, QWidget *parent = nullptr);

    void FormActivate();
    void CMonitorChange();
    void EVerzeichnisButtonClick();
    void BtnSpeichernClick();
    void BtnOkClick();
    void BtnAbbrechenClick();
    void BtnMonitorTestClick();
    void BtnSendenClick();
    void TeamViewerClick();
    void PopupServiceClick(int tag);   // 1 end program, 2 restart, 3 switch off

    // Called when the window closes (the main window clears its status label).
    std::function<void()> beimSchliessen;

    QTabWidget Seiten;
    QCheckBox CBMinimieren;
    QLineEdit ESendetimer;
    QLineEdit ETimeout;
    QComboBox CMonitor;
    QLineEdit EVerzeichnis;
    QToolButton BtnVerzeichnis;
    QComboBox CAdresse;
    QLineEdit EPort;
    QLineEdit ESendedaten;
    QPushButton BtnMonitorTest;
    QPushButton BtnSenden;
    QToolButton BtnService;
    QMenu PopupService;
    QPushButton BtnSpeichern;
    QPushButton BtnOk;
    QPushButton BtnAbbrechen;

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void done(int r) override;

private:
    void zeileSenden(const QByteArray &zeile, bool test);

    TVarlinkKern &m_kern;
};
