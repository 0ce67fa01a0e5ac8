/*
 * Builds the main window and tray icon and turns clicks, ticks and close requests into calls on
 * the core, which holds the settings and decides when the program ends. Three things share the
 * hidden state: hiding sets it, showing clears it, and the close handler reads it to choose
 * between asking and ending at once. A repeating timer hides the window after start if the options
 * say so, and nearly every user action stops it first. The log and options windows are handed in
 * after construction, before the start-up routine runs.
 */
#include "relay/hauptfenster.h"

#include "foundation/dialoghook.h"
#include "relay/optionen.h"
#include "relay/protokollfenster.h"
#include "relay/varlinkkern.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {

// All sizes follow from the rectangle's height. For the icon's 30 x 18 the iris is 10.8 wide (18 *
// 0.6) and the pupil a third of that, 3.6, while the outline stays at its minimum of 1.
void augeMalen(QPainter &p, const QRectF &r, bool farbig)
{
    p.setRenderHint(QPainter::Antialiasing);
    const QColor rand = farbig ? QColor(20, 60, 140) : QColor(90, 90, 90);
    const QColor iris = farbig ? QColor(40, 140, 220) : QColor(150, 150, 150);
    p.setPen(QPen(rand, qMax(1.0, r.height() / 20)));
    p.setBrush(Qt::white);
    p.drawEllipse(r);
    const qreal d = r.height() * 0.6;
    const QRectF innen(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
    p.setBrush(iris);
    p.drawEllipse(innen);
    p.setBrush(Qt::black);
    p.drawEllipse(innen.adjusted(d / 3, d / 3, -d / 3, -d / 3));
}

} // namespace

QIcon VarlinkSymbol()
{
    QPixmap bild(32, 32);
    // A new pixmap has undefined content; without the fill, the area around the eye would show it.
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    augeMalen(p, QRectF(1, 7, 30, 18), true);
    return QIcon(bild);
}

TAugeBild::TAugeBild(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(200, 120);
}

void TAugeBild::farbigSetzen(bool farbig)
{
    m_farbig = farbig;
    update();
}

void TAugeBild::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRectF r = rect();
    // The eye is twice as wide as high, so h is bounded by both sides: at 200 x 120 it is min(96,
    // 80) = 80, giving an eye of 160 x 80.
    const qreal h = qMin(r.height() * 0.8, r.width() * 0.4);
    augeMalen(p, QRectF(r.center().x() - h, r.center().y() - h / 2, 2 * h, h), m_farbig);
}

void TAugeBild::enterEvent(QEnterEvent *)
{
    farbigSetzen(true);
}

void TAugeBild::leaveEvent(QEvent *)
{
    farbigSetzen(false);
}

// The buttons, labels and picture are members, yet the layouts give them Qt parents. That is sound
// because members are destroyed before the QWidget base deletes its children, and each removes
// itself from its parent.
TMain::TMain(TVarlinkKern &kern, QWidget *parent) : QMainWindow(parent), m_kern(kern)
{
    setWindowTitle(QStringLiteral("Varlink"));
    setWindowIcon(VarlinkSymbol());
    setWindowFlags(Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(682, 460);

    auto *mitte = new QWidget;
    auto *l = new QVBoxLayout(mitte);
    auto *leiste = new QHBoxLayout;
    struct Knopf {
        QToolButton *k;
        const char *text;
        const char *hinweis;
    };
    const Knopf knoepfe[] = {
        {&BtnProtokoll, "Sendeprotokoll", "Sendeprotokoll"},
        {&BtnOptionen, "Optionen", "Optionen"},
        {&BtnProgramm, "Programm beenden", "Programm beenden"},
    };
    for (const Knopf &k : knoepfe) {
        k.k->setText(QString::fromUtf8(k.text));
        k.k->setToolTip(QString::fromUtf8(k.hinweis));
        k.k->setStatusTip(QString::fromUtf8(k.hinweis));
        leiste->addWidget(k.k);
    }
    leiste->addStretch();
    l->addLayout(leiste);
    l->addWidget(&ImageAuge, 1);
    LVersion.setAlignment(Qt::AlignRight);
    l->addWidget(&LVersion);
    setCentralWidget(mitte);
    statusBar()->addPermanentWidget(&LStatus);

    QAction *minimieren = PopupProgramm.addAction(QStringLiteral("Minimieren"), this, &TMain::PopupMinimierenClick);
    minimieren->setStatusTip(QStringLiteral("als Icon verkleinern"));
    QAction *ende = PopupProgramm.addAction(QStringLiteral("Programm beenden"), this, &TMain::PopupProgrammEndeClick);
    ende->setStatusTip(QStringLiteral("Anwendung beenden"));
    BtnProgramm.setMenu(&PopupProgramm);
    // A click opens the menu directly, so this button needs no clicked connection below.
    BtnProgramm.setPopupMode(QToolButton::InstantPopup);

    PopupIcon.addAction(QStringLiteral("Varlink anzeigen"), this, &TMain::PopupShowApplClick);
    PopupIcon.addAction(QStringLiteral("Varlink minimieren"), this, &TMain::PopupMinimierenClick);
    PopupIcon.addSeparator();
    PopupIcon.addAction(QStringLiteral("&Beenden"), this, &TMain::PopupProgrammEndeClick);
    TrayIcon.setIcon(VarlinkSymbol());
    TrayIcon.setToolTip(QStringLiteral("Varlink aufrufen"));
    TrayIcon.setContextMenu(&PopupIcon);
    connect(&TrayIcon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason r) {
        if (r == QSystemTrayIcon::DoubleClick)
            PopupShowApplClick();
    });

    // Not single-shot: it ticks every 4 seconds until a handler stops it.
    TimerMinimieren.setInterval(4000);
    connect(&TimerMinimieren, &QTimer::timeout, this, &TMain::TimerMinimierenGo);
    connect(&BtnProtokoll, &QToolButton::clicked, this, &TMain::BtnProtokollSendenClick);
    connect(&BtnOptionen, &QToolButton::clicked, this, &TMain::BtnOptionenClick);
}

// The pointers are not owned and may be null; the button handlers test them before use.
void TMain::fensterSetzen(TOptionen *optionen, TProtokoll *protokoll)
{
    m_optionen = optionen;
    m_protokoll = protokoll;
    if (m_optionen)
        m_optionen->beimSchliessen = [this] { StatusLoeschen(); };
}

void TMain::FormCreate()
{
    statusBar()->clearMessage();
    LStatus.clear();
    // Loaded before the next test, which needs the Minimieren option from the file.
    m_kern.EinstellungenLaden();
    if (m_kern.einstellungen().Minimieren)
        TimerMinimieren.start();
    m_kern.protokoll().aufzeichnen(false);
    LVersion.setText(QString::fromLatin1(Version));
    if (QSystemTrayIcon::isSystemTrayAvailable())
        TrayIcon.show();
}

void TMain::verstecken()
{
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        TrayIcon.show();
        hide();
    } else {
        // Without a notification area the window stays reachable in the task bar.
        showMinimized();
    }
    // Also set when merely minimised, so closing from the task bar ends without a question, just
    // as when hidden.
    m_versteckt = true;
}

void TMain::TimerMinimierenGo()
{
    // Read again at each tick, so switching the option off while the timer runs keeps the window
    // open.
    if (m_kern.einstellungen().Minimieren)
        verstecken();
}

void TMain::PopupMinimierenClick()
{
    verstecken();
}

void TMain::PopupShowApplClick()
{
    // Without the stop, the next tick would hide the window again within 4 seconds.
    TimerMinimieren.stop();
    showNormal();
    raise();
    activateWindow();
    m_versteckt = false;
}

void TMain::PopupProgrammEndeClick()
{
    // Stopped and shown first, so that the question appears over a visible window and no tick
    // hides it meanwhile.
    TimerMinimieren.stop();
    showNormal();
    raise();
    m_versteckt = false;
    ProgrammEndeFragen();
}

void TMain::ProgrammEndeFragen()
{
    if (FrageJaNein(QStringLiteral("Programm wirklich beenden ?")) == mrJa)
        m_kern.BeendenBestaetigt();
}

// There are three cases. Once the core has ended, the close is simply accepted. A hidden window is
// closed and the core told to end, without asking. A visible one refuses the close and asks; a
// "Ja" then goes to the core instead of closing the window here.
void TMain::closeEvent(QCloseEvent *e)
{
    if (m_kern.beendet()) {
        e->accept();
        return;
    }
    if (m_versteckt) {
        e->accept();
        m_kern.TimerEndeGo();
        return;
    }
    TimerMinimieren.stop();
    e->ignore();
    ProgrammEndeFragen();
}

void TMain::contextMenuEvent(QContextMenuEvent *e)
{
    PopupProgramm.popup(e->globalPos());
}

// Works as a switch: a second click hides the log window again.
void TMain::BtnProtokollSendenClick()
{
    TimerMinimieren.stop();
    if (!m_protokoll)
        return;
    if (m_protokoll->isVisible()) {
        m_protokoll->hide();
        return;
    }
    m_protokoll->move(595, 180);
    m_kern.protokoll().modusSetzen();
    m_protokoll->show();
}

void TMain::BtnOptionenClick()
{
    TimerMinimieren.stop();
    if (!m_optionen)
        return;
    if (QScreen *s = screen()) {
        const QRect r = s->availableGeometry();
        // Before its first show a dialog has no final size, so it is fitted before centring. A
        // screen centre of (960, 540) and a dialog centre of (200, 150) put its corner at (760,
        // 390).
        m_optionen->adjustSize();
        m_optionen->move(r.center() - m_optionen->rect().center());
    }
    m_optionen->exec();
}

void TMain::StatusLoeschen()
{
    LStatus.clear();
}
