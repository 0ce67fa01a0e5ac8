/*
 * Draws lines of text that scroll upwards through a widget, moved by a repeating timer. Setters
 * store lines, font and colours and request a repaint; each tick advances one shared pixel offset,
 * from which painting derives where every line lies. Setting or clearing lines resets that offset
 * but leaves the timer as it is.
 */
#include "display_program/laufschrift.h"

#include <QFontMetrics>
#include <QPainter>

TLaufschrift::TLaufschrift(QWidget *parent) : QWidget(parent), m_fuellung(QColor(0x64, 0x7A, 0x9F))
{
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    f.setPixelSize(19);
    setFont(f);
    m_timer.setInterval(SchrittMs);
    connect(&m_timer, &QTimer::timeout, this, &TLaufschrift::schritt);
}

void TLaufschrift::zeilenSetzen(const QStringList &zeilen)
{
    m_zeilen = zeilen;
    m_position = 0;
    update();
}

void TLaufschrift::zeilenLeeren()
{
    m_zeilen.clear();
    m_position = 0;
    update();
}

void TLaufschrift::schriftSetzen(const QFont &f)
{
    setFont(f);
    update();
}

void TLaufschrift::textfarbeSetzen(const QColor &c)
{
    m_text = c;
    update();
}

void TLaufschrift::fuellfarbeSetzen(const QColor &c)
{
    m_fuellung = c;
    update();
}

void TLaufschrift::starten()
{
    m_timer.start();
}

void TLaufschrift::stoppen()
{
    m_timer.stop();
}

int TLaufschrift::gesamthoehe() const
{
    return QFontMetrics(font()).lineSpacing() * static_cast<int>(m_zeilen.size());
}

void TLaufschrift::schritt()
{
    // With a strip 60 high and three lines of 22, the text's lower edge reaches the top at 126;
    // step 127 resets to 0.
    ++m_position;
    // Once the last line has passed the top, the lines enter again from below.
    if (m_position > height() + gesamthoehe())
        m_position = 0;
    update();
}

void TLaufschrift::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), m_fuellung);
    p.setPen(m_text);
    p.setFont(font());
    const QFontMetrics fm(font());
    // At offset 0 the first line starts just below the visible area.
    int y = height() - m_position;
    for (const QString &z : m_zeilen) {
        if (y + fm.lineSpacing() > 0 && y < height())
            p.drawText(QRect(0, y, width(), fm.lineSpacing()), Qt::AlignHCenter | Qt::AlignVCenter, z);
        y += fm.lineSpacing();
    }
}
