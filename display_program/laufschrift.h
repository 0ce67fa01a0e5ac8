#pragma once
// Ticker control: its lines scroll upwards through the strip, one pixel every 40 ms, and start
// again from the bottom when the last line has left the top.
#include <QColor>
#include <QFont>
#include <QStringList>
#include <QTimer>
#include <QWidget>

class TLaufschrift : public QWidget {
    Q_OBJECT
public:
    static constexpr int SchrittMs = 40;

    explicit TLaufschrift(QWidget *parent = nullptr);

    void zeilenSetzen(const QStringList &zeilen);
    const QStringList &zeilen() const { return m_zeilen; }
    void zeilenLeeren();
    void schriftSetzen(const QFont &f);
    void textfarbeSetzen(const QColor &c);
    void fuellfarbeSetzen(const QColor &c);
    QColor textfarbe() const { return m_text; }
    QColor fuellfarbe() const { return m_fuellung; }

    void starten();
    void stoppen();
    bool laeuft() const { return m_timer.isActive(); }
    // One scroll step (the timer's handler).
    void schritt();
    int position() const { return m_position; }
    int gesamthoehe() const;   // height of all lines

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QStringList m_zeilen;
    QColor m_text = Qt::white;
    QColor m_fuellung;
    QTimer m_timer;
    int m_position = 0;        // pixels scrolled since the lines entered at the bottom
};
