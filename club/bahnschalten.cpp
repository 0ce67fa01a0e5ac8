/*
 * Switches up to sixteen lanes and gives each a run-out time after which it goes off. The state
 * lies in the caller's lane list, held by reference; the widgets mirror it. A button click flips
 * the lane, then the relay pattern of its port is computed from the whole list and sent, so the
 * list must change before the send. While a run-out is pending, a one-minute timer works through
 * the list, sends the ports affected and redraws; it belongs to the dialog object and goes on
 * while the dialog is hidden.
 */
#include "club/bahnschalten.h"

#include "club/relaisschnittstellen.h"
#include "data/settings/einstellungen.h"
#include "displays/monitoranzeige.h"
#include "foundation/dialoghook.h"
#include "foundation/ui/uiumgebung.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QIcon lampe(const QColor &farbe)
{
    QPixmap p(14, 14);
    p.fill(Qt::transparent);
    QPainter m(&p);
    m.setRenderHint(QPainter::Antialiasing);
    m.setPen(farbe.darker(150));
    m.setBrush(farbe);
    m.drawEllipse(1, 1, 12, 12);
    return QIcon(p);
}

// Lanes count from 1, arrays from 0. k must be 1 to 16; 0 would wrap to a huge index.
size_t idx(int k) { return static_cast<size_t>(k - 1); }

} // namespace

// Both references are kept, not copied, so the lane list and the ports must outlive the dialog.
TBahnSchalten::TBahnSchalten(TBahnSchaltungen &bahnen, TRelaisSchnittstellen &ports, QWidget *parent)
    : QDialog(parent), m_bahnen(bahnen), m_ports(ports)
{
    setObjectName(QStringLiteral("BahnSchalten"));
    setWindowTitle(QStringLiteral("Steuerung"));
    setModal(true);

    LKopf = new QLabel(QStringLiteral("Bahnen schalten"), this);
    LKopf->setObjectName(QStringLiteral("LKopf"));
    QFont f = LKopf->font();
    f.setBold(true);
    LKopf->setFont(f);

    auto *gitter = new QGridLayout;
    // Takes 0:00 to 23:59 with one or two hour digits: 7:05 passes, 24:00 does not.
    const auto *zeit = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("([01]?\\d|2[0-3]):[0-5]\\d")), this);
    const QIcon aus = lampe(QColor(0xC0, 0x20, 0x20));
    const QIcon ein = lampe(QColor(0x20, 0xA0, 0x20));
    for (int k = 1; k <= 16; ++k) {
        auto *l = new QLabel(QStringLiteral("Bahn %1").arg(k), this);
        l->setObjectName(QStringLiteral("LBahn%1").arg(k));
        auto *feld = new QWidget(this);
        auto *h = new QHBoxLayout(feld);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(1);
        auto *e = new QLineEdit(QStringLiteral("00:00"), feld);
        e->setObjectName(QStringLiteral("EBahn%1").arg(k));
        e->setProperty("tag", k);
        e->setValidator(zeit);
        e->setMaxLength(5);
        e->setReadOnly(true);
        e->setFixedWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("00:000")) + 12);
        e->installEventFilter(this);
        auto *bAus = new QToolButton(feld);
        bAus->setObjectName(QStringLiteral("BtnAus%1").arg(k));
        bAus->setIcon(aus);
        bAus->setToolTip(QStringLiteral("nicht startbereit"));
        auto *bEin = new QToolButton(feld);
        bEin->setObjectName(QStringLiteral("BtnEin%1").arg(k));
        bEin->setIcon(ein);
        bEin->setToolTip(QStringLiteral("startbereit"));
        h->addWidget(e);
        h->addWidget(bAus);
        h->addWidget(bEin);
        // The buttons show the state and not the action: knoepfeZeigen leaves one of the two
        // visible, and clicking it flips the lane.
        for (QToolButton *b : {bAus, bEin})
            connect(b, &QToolButton::clicked, this, [this, k] { EBahnButtonClick(k); });
        connect(e, &QLineEdit::editingFinished, this, [this, k] { EBahnValidate(k); });
        feld->hide();
        l->hide();
        // two columns of eight lanes
        const int zeile = (k - 1) % 8;
        // Lane 11 gives row 10 % 8 = 2 and column 10 / 8 * 2 = 2 for its label; the field goes
        // into column 3.
        const int spalte = (k - 1) / 8 * 2;
        gitter->addWidget(l, zeile, spalte);
        gitter->addWidget(feld, zeile, spalte + 1);
        LBahn[idx(k)] = l;
        EBahn[idx(k)] = e;
        BtnAus[idx(k)] = bAus;
        BtnEin[idx(k)] = bEin;
        m_feld[idx(k)] = feld;
    }
    gitter->setColumnMinimumWidth(2, 24);

    // the up and down buttons keep the caret where it was in the lane field
    BtnUp = new QPushButton(this);
    BtnUp->setObjectName(QStringLiteral("BtnUp"));
    BtnUp->setIcon(style()->standardIcon(QStyle::SP_ArrowUp));
    BtnDown = new QPushButton(this);
    BtnDown->setObjectName(QStringLiteral("BtnDown"));
    BtnDown->setIcon(style()->standardIcon(QStyle::SP_ArrowDown));
    for (QPushButton *b : {BtnUp, BtnDown}) {
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoDefault(false);
    }
    connect(BtnUp, &QPushButton::clicked, this, &TBahnSchalten::BtnUpClick);
    connect(BtnDown, &QPushButton::clicked, this, &TBahnSchalten::BtnDownClick);
    BtnSchliessen = new QPushButton(QStringLiteral("Schließen"), this);
    BtnSchliessen->setObjectName(QStringLiteral("BtnSchliessen"));
    BtnSchliessen->setDefault(true);
    connect(BtnSchliessen, &QPushButton::pressed, this, [] { KlickSpielen(); });
    connect(BtnSchliessen, &QPushButton::clicked, this, [this] { done(3); });

    auto *knoepfe = new QHBoxLayout;
    knoepfe->addWidget(BtnUp);
    knoepfe->addWidget(BtnDown);
    knoepfe->addStretch(1);
    knoepfe->addWidget(BtnSchliessen);
    auto *v = new QVBoxLayout(this);
    v->addWidget(LKopf);
    v->addLayout(gitter);
    v->addStretch(1);
    v->addLayout(knoepfe);

    TimerSchalten.setInterval(60000);
    connect(&TimerSchalten, &QTimer::timeout, this, &TBahnSchalten::TimerSchaltenGo);

    for (const TBahnSchaltungDef &b : m_bahnen)
        if (b.Port > 0)
            SchnittstelleEinstellen(b.Port);
    if (DialogSize > 100)
        FensterSkalieren(this, DialogSize);
    FensterUebersetzen(this, QStringLiteral("Allgemein"));
}

bool TBahnSchalten::SchnittstelleEinstellen(int port)
{
    m_ports.Einstellen(port);
    return true;
}

void TBahnSchalten::RelaisSenden(int port, const QString &muster)
{
    QString fehler;
    if (!m_ports.Senden(port, muster, &fehler))
        HinweisZeigen(fehler);
}

void TBahnSchalten::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    FormActivate();
}

// Runs at each show, since the number of lanes and their state may have changed meanwhile. The
// height is 235 pixels at 100 percent and 352 at 150; a DialogSize below 100 counts as 100.
void TBahnSchalten::FormActivate()
{
    const int prozent = DialogSize > 100 ? DialogSize : 100;
    for (int k = 1; k <= 16; ++k) {
        LBahn[idx(k)]->setVisible(k <= BahnenAnzahl);
        m_feld[idx(k)]->setVisible(k <= BahnenAnzahl);
    }
    resize(width(), 235 * prozent / 100);
    SchalterAnzeigen();
}

void TBahnSchalten::knoepfeZeigen(int k)
{
    const bool ein = m_bahnen[idx(k)].Ein;
    BtnAus[idx(k)]->setVisible(!ein);
    BtnEin[idx(k)]->setVisible(ein);
    EBahn[idx(k)]->setReadOnly(!ein);
}

void TBahnSchalten::SchalterAnzeigen()
{
    for (int k = 1; k <= 16; ++k) {
        knoepfeZeigen(k);
        const TBahnSchaltungDef &b = m_bahnen[idx(k)];
        EBahn[idx(k)]->setText(b.Ein ? AuslaufText(b.Auslauf) : QString());
    }
}

// Objects without the property give 0 and are ignored. The event is passed on, so the click still
// sets the caret.
bool TBahnSchalten::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::MouseButtonPress)
        if (const int k = o->property("tag").toInt(); k >= 1 && k <= 16)
            EBahnClick(k);
    return QDialog::eventFilter(o, e);
}

void TBahnSchalten::EBahnClick(int k) { m_gemerkt = k; }

// A running timer is left alone: starting it anew would lengthen the current minute for the lanes
// already counting.
void TBahnSchalten::timerSetzen(bool an)
{
    if (!an)
        TimerSchalten.stop();
    else if (!TimerSchalten.isActive())
        TimerSchalten.start();
}

void TBahnSchalten::EBahnButtonClick(int k)
{
    TBahnSchaltungDef &b = m_bahnen[idx(k)];
    b.Ein = !b.Ein;
    knoepfeZeigen(k);
    if (b.Ein) {
        if (MonitorAnzeige)
            MonitorEinschalten(k);
        EBahn[idx(k)]->setText(QStringLiteral("00:00"));
    } else {
        if (MonitorAnzeige)
            MonitorAusschalten(k);
        EBahn[idx(k)]->clear();
    }
    // Reset in both directions, so switching this lane may end the last pending run-out and with
    // it the timer.
    b.Auslauf = 0;
    timerSetzen(AuslaufLaeuft(m_bahnen));
    RelaisSenden(b.Port, Relaismuster(m_bahnen, b.Port));
}

void TBahnSchalten::EBahnValidate(int k)
{
    TBahnSchaltungDef &b = m_bahnen[idx(k)];
    // A lane that is off has no run-out; its field is empty and must not be read as a time.
    if (!b.Ein) {
        b.Auslauf = 0;
        timerSetzen(AuslaufLaeuft(m_bahnen));
        return;
    }
    const double auslauf = AuslaufLesen(EBahn[idx(k)]->text());
    if (auslauf < 0) {
        HinweisZeigen(QStringLiteral("Die Auslaufzeit \"%1\" ist keine Uhrzeit (hh:mm) !").arg(EBahn[idx(k)]->text()));
        return;
    }
    b.Auslauf = auslauf;
    // Started for 00:00 as well; the next tick leaves it stopped if no run-out is pending.
    timerSetzen(true);
}

void TBahnSchalten::TimerSchaltenGo()
{
    // Stopped first so that timerSetzen at the end starts a full new minute, or leaves it stopped
    // when m.Laeuft is false.
    TimerSchalten.stop();
    const TAuslaufMinute m = AuslaufMinute(m_bahnen);
    if (MonitorAnzeige)
        for (int k : m.Aus)
            MonitorAusschalten(k);
    if (isVisible())
        SchalterAnzeigen();
    for (int p : m.Ports)
        RelaisSenden(p, Relaismuster(m_bahnen, p));
    timerSetzen(m.Laeuft);
}

// Steps the time in the lane field clicked last; before the first click m_gemerkt is 0 and nothing
// happens. Only the text changes here: the lane's run-out is set by EBahnValidate when editing
// ends.
void TBahnSchalten::schritt(int richtung)
{
    if (m_gemerkt == 0)
        return;
    QLineEdit *e = EBahn[idx(m_gemerkt)];
    const int cursor = e->cursorPosition();
    const QString neu = AuslaufSchritt(e->text(), cursor, richtung);
    if (neu.isEmpty())
        return;
    e->setText(neu);
    // setText puts the caret at the end and clears the modified mark, so both are set again.
    // Without this, the next step would be computed from another caret position.
    e->setCursorPosition(cursor);
    e->setModified(true);
}
