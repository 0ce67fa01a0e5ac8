#pragma once
// The relay's main window "Varlink": version, status bar, the buttons for the send log, the
// options and the program end, and the icon in the notification area.
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolButton>

class TVarlinkKern;
class TOptionen;
class TProtokoll;

// The eye picture: grey, coloured while the mouse is over it.
class TAugeBild : public QWidget {
public:
    explicit TAugeBild(QWidget *parent = nullptr);
    bool farbig() const { return m_farbig; }
    void farbigSetzen(bool farbig);

protected:
    void paintEvent(QPaintEvent *e) override;
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;

private:
    bool m_farbig = false;
};

class TMain : public QMainWindow {
    Q_OBJECT
public:
    static constexpr const char *Version = "45.03.011";

    TMain(TVarlinkKern &kern, QWidget *parent = nullptr);
    // The windows created after the main window.
    void fensterSetzen(TOptionen *optionen, TProtokoll *protokoll);

    void FormCreate();
    void BtnProtokollSendenClick();
    void BtnOptionenClick();
    void PopupShowApplClick();
    void PopupMinimierenClick();
    void PopupProgrammEndeClick();
    void TimerMinimierenGo();
    void ProgrammEndeFragen();
    void StatusLoeschen();

    bool versteckt() const { return m_versteckt; }

    TAugeBild ImageAuge;
    QLabel LVersion;
    QLabel LStatus;
    QToolButton BtnProtokoll;
    QToolButton BtnOptionen;
    QToolButton BtnProgramm;
    QMenu PopupProgramm;
    QMenu PopupIcon;
    QSystemTrayIcon TrayIcon;
    QTimer TimerMinimieren;

protected:
    void closeEvent(QCloseEvent *e) override;
    void contextMenuEvent(QContextMenuEvent *e) override;

private:
    void verstecken();

    TVarlinkKern &m_kern;
    TOptionen *m_optionen = nullptr;
    TProtokoll *m_protokoll = nullptr;
    bool m_versteckt = false;
};

// The picture of the program (window and tray icon), drawn in code.
QIcon VarlinkSymbol();
