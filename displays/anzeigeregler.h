#pragma once
// The brightness and tempo rows of the lane-bus display windows: a slider with two arrow
// buttons that move it by a step at once and again every 200 ms while held, and the sending
// of the brightness to the displays.
#include <QObject>
#include <QTimer>

class QBoxLayout;
class QSlider;
class QToolButton;
class QWidget;

// [239, value] to the team display identifier (`mannschaft`) and to the name display
// identifier (`namen`), only while the lane bus is open.
void HelligkeitSenden(int wert, bool mannschaft, bool namen);

// The interval of a tempo slider position and back (right is faster).
constexpr int WechselPosition(int intervall) { return 110000 - intervall; }
constexpr int WechselIntervall(int position) { return 110000 - position; }

class TRegler : public QObject {
public:
    // Slider min..max (ticks every `tick`), moved by `schritt` per press or tick.
    TRegler(QWidget *parent, int min, int max, int tick, int schritt, const QString &hinweisAb, const QString &hinweisAuf);

    QSlider *Schieber;
    QToolButton *BtnAb, *BtnAuf;
    QTimer Timer;   // 200 ms while an arrow is held
    int Schritt;
    int Richtung = 0;

    void Druecken(int richtung);
    void Loslassen();
    void TimerGo();
    void Freigeben(bool an);
    // Arrow down, slider, arrow up into `zeile`.
    void Einfuegen(QBoxLayout *zeile);
};
