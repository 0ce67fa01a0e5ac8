/*
 * Moves a slider by two arrow buttons and sends brightness values over the lane bus. Pressing an
 * arrow stores a direction, steps once and starts the repeat timer; releasing it stops the timer
 * and clears the direction. TRegler sends nothing itself, it only changes the value of Schieber.
 */
#include "displays/anzeigeregler.h"
#include "displays/werkzeugbilder.h"

#include "displays/fensterhilfe.h"
#include "displays/namensanzeige.h"
#include "engine/ports.h"
#include "lanes/bus/bahnbus.h"

#include <QBoxLayout>
#include <QSlider>
#include <QToolButton>
#include <algorithm>

void HelligkeitSenden(int wert, bool mannschaft, bool namen)
{
    if (!CanAktiv)
        return;
    // The value travels as one byte. Clamping keeps it between 0 and 127, so 200 goes out as 127
    // and -5 as 0.
    const QByteArray n = QByteArray{} + char(Bahnanzeige::Helligkeit) + char(std::clamp(wert, 0, 127));
    if (mannschaft)
        EnginePorts().bahnbus->AnzeigeSenden(true, n);
    if (namen)
        EnginePorts().bahnbus->AnzeigeSenden(false, n);
}

TRegler::TRegler(QWidget *parent, int min, int max, int tick, int schritt, const QString &hinweisAb,
                 const QString &hinweisAuf)
    : QObject(parent), Schritt(schritt)
{
    // Slider and buttons become children of the parent widget, not of TRegler, and get their place
    // in a row through Einfuegen.
    Schieber = new QSlider(Qt::Horizontal, parent);
    Schieber->setRange(min, max);
    Schieber->setTickInterval(tick);
    Schieber->setTickPosition(QSlider::TicksBelow);
    Schieber->setPageStep(schritt);
    Schieber->setSingleStep(schritt);
    BtnAb = AnzeigeWerkzeug(parent, TWerkzeugbild::Links, hinweisAb);
    BtnAuf = AnzeigeWerkzeug(parent, TWerkzeugbild::Rechts, hinweisAuf);
    BtnAb->setObjectName(QStringLiteral("ab"));
    BtnAuf->setObjectName(QStringLiteral("auf"));
    Timer.setInterval(200);
    connect(&Timer, &QTimer::timeout, this, [this] { TimerGo(); });
    connect(BtnAb, &QToolButton::pressed, this, [this] { Druecken(-1); });
    connect(BtnAuf, &QToolButton::pressed, this, [this] { Druecken(1); });
    connect(BtnAb, &QToolButton::released, this, [this] { Loslassen(); });
    connect(BtnAuf, &QToolButton::released, this, [this] { Loslassen(); });
}

void TRegler::Druecken(int richtung)
{
    Richtung = richtung;
    TimerGo();
    Timer.start();
}

void TRegler::Loslassen()
{
    Timer.stop();
    Richtung = 0;
}

void TRegler::TimerGo()
{
    // QSlider bounds the value to its range: at 95 with Schritt 10 and a maximum of 100, a step
    // right ends at 100.
    Schieber->setValue(Schieber->value() + Richtung * Schritt);
}

void TRegler::Freigeben(bool an)
{
    for (QWidget *w : {static_cast<QWidget *>(BtnAb), static_cast<QWidget *>(Schieber), static_cast<QWidget *>(BtnAuf)})
        w->setEnabled(an);
}

void TRegler::Einfuegen(QBoxLayout *zeile)
{
    zeile->addWidget(BtnAb);
    zeile->addWidget(Schieber, 1);
    zeile->addWidget(BtnAuf);
}
