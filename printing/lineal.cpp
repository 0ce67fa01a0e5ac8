/*
 * Draws a centimetre ruler for a text editor and lets the user drag the left, first line and right
 * indents. The indents are not stored here: painting and hit testing read them from the paragraph
 * at the cursor. A mouse press picks the mark, moving and releasing write the new indent into the
 * document, and the repaint shows it. Positions are widget pixels counted from ursprung(), the
 * left edge of the text.
 */
#include "printing/lineal.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolTip>

#include <algorithm>
#include <cmath>

TLineal::TLineal(QTextEdit *editor, QWidget *parent) : QWidget(parent), m_editor(editor)
{
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    if (editor) {
        // The marks belong to the paragraph at the cursor, and scrolling shifts the zero point, so
        // both call for a repaint.
        connect(editor, &QTextEdit::cursorPositionChanged, this, qOverload<>(&QWidget::update));
        connect(editor->horizontalScrollBar(), &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
    }
}

QSize TLineal::sizeHint() const { return {400, fontMetrics().height() + 12}; }

void TLineal::RaenderSetzen(double linksCm, double rechtsCm, double seiteCm)
{
    m_links = std::max(0.0, linksCm);
    m_rechts = std::max(0.0, rechtsCm);
    // Leaves at least some text width: margins of 2 and 2.5 cm on a 4 cm page give a page of 5.5
    // cm.
    m_seite = seiteCm > m_links + m_rechts ? seiteCm : m_links + m_rechts + 1.0;
    update();
}

// At 96 dpi this is about 37.8 pixels.
double TLineal::PunkteProCm() const { return logicalDpiX() / 2.54; }

int TLineal::ursprung() const
{
    if (!m_editor)
        return 0;
    const QWidget *v = m_editor->viewport();
    // Both positions are mapped to the common window because ruler and viewport need not be parent
    // and child. A viewport 10 pixels to the right, a document margin of 4 and a scroll of 30 give
    // -16.
    const int x = v->mapTo(window(), QPoint(0, 0)).x() - mapTo(window(), QPoint(0, 0)).x();
    return x + static_cast<int>(m_editor->document()->documentMargin()) - m_editor->horizontalScrollBar()->value();
}

int TLineal::textbreite() const
{
    if (!m_editor)
        return width();
    // textWidth() is -1 while the document has no fixed width; then the viewport counts. The
    // document margin comes off on both sides.
    const qreal w = m_editor->document()->textWidth();
    return static_cast<int>((w > 0 ? w : m_editor->viewport()->width()) - 2 * m_editor->document()->documentMargin());
}

int TLineal::MarkeX(TMarke m) const
{
    if (!m_editor)
        return -1;
    const QTextBlockFormat f = m_editor->textCursor().blockFormat();
    const int o = ursprung();
    switch (m) {
    case TMarke::Links: return o + static_cast<int>(std::lround(f.leftMargin()));
    // The first line indent is relative to the left margin and may be negative.
    case TMarke::Erstzeile: return o + static_cast<int>(std::lround(f.leftMargin() + f.textIndent()));
    case TMarke::Rechts: return o + textbreite() - static_cast<int>(std::lround(f.rightMargin()));
    case TMarke::Keine: break;
    }
    return -1;
}

TLineal::TMarke TLineal::MarkeBei(const QPoint &p) const
{
    // The upper half reaches only the first line mark, the lower half the other two. Without an
    // indent, first line and left mark share one x and can still be picked apart. The tolerance is
    // 5 pixels.
    const bool oben = p.y() < height() / 2;
    for (TMarke m : {TMarke::Erstzeile, TMarke::Links, TMarke::Rechts})
        if ((m == TMarke::Erstzeile) == oben && std::abs(MarkeX(m) - p.x()) <= 5)
            return m;
    return TMarke::Keine;
}

void TLineal::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    const double ppc = PunkteProCm();
    const int o = ursprung();
    const int textEnde = o + static_cast<int>(std::lround((m_seite - m_links - m_rechts) * ppc));
    const QColor rand = palette().mid().color();
    p.fillRect(QRect(o - static_cast<int>(std::lround(m_links * ppc)), 0, static_cast<int>(std::lround(m_links * ppc)), height()), rand);
    p.fillRect(QRect(textEnde, 0, static_cast<int>(std::lround(m_rechts * ppc)), height()), rand);
    p.setPen(palette().text().color());
    const int unten = height() - 1;
    // Steps in quarter centimetres from the text edge. At 96 dpi step 4 lies 38 pixels along and
    // is labelled 1; half and quarter marks are shorter.
    for (int viertel = 0;; ++viertel) {
        const int x = o + static_cast<int>(std::lround(viertel * ppc / 4));
        if (x > width())
            break;
        if (viertel % 4 == 0) {
            p.drawLine(x, unten, x, unten - 6);
            if (viertel > 0)
                p.drawText(QRect(x - 15, 0, 30, unten - 6), Qt::AlignCenter, QString::number(viertel / 4));
        } else {
            p.drawLine(x, unten, x, unten - (viertel % 2 == 0 ? 4 : 2));
        }
    }
    auto dreieck = [&](int x, bool oben) {
        // The upper triangle points down from the top edge, the lower ones up from the bottom.
        const int y = oben ? 0 : height();
        const int d = oben ? 6 : -6;
        const QPoint pkt[3] = {{x - 5, y}, {x + 5, y}, {x, y + d}};
        p.setBrush(palette().button());
        p.drawPolygon(pkt, 3);
    };
    dreieck(MarkeX(TMarke::Erstzeile), true);
    dreieck(MarkeX(TMarke::Links), false);
    dreieck(MarkeX(TMarke::Rechts), false);
}

void TLineal::mousePressEvent(QMouseEvent *e)
{
    m_zieht = e->button() == Qt::LeftButton ? MarkeBei(e->position().toPoint()) : TMarke::Keine;
}

void TLineal::mouseMoveEvent(QMouseEvent *e)
{
    // Mouse tracking delivers moves without a pressed button too, so m_zieht decides whether this
    // is a drag.
    if (m_zieht != TMarke::Keine)
        ziehen(e->position().toPoint().x());
}

void TLineal::mouseReleaseEvent(QMouseEvent *e)
{
    if (m_zieht != TMarke::Keine)
        ziehen(e->position().toPoint().x());
    m_zieht = TMarke::Keine;
}

// The dragged indent of every paragraph of the selection, in the editor's pixels.
void TLineal::ziehen(int x)
{
    if (!m_editor)
        return;
    QTextCursor c = m_editor->textCursor();
    QTextBlockFormat f = c.blockFormat();
    const int breite = textbreite();
    const double links = f.leftMargin(), rechts = f.rightMargin();
    const double pos = std::clamp(static_cast<double>(x - ursprung()), 0.0, static_cast<double>(breite));
    // Holds just the dragged property, so the merge below leaves the paragraphs' other formatting
    // alone.
    QTextBlockFormat neu;
    switch (m_zieht) {
    case TMarke::Links:
        // the first line keeps its place
        neu.setLeftMargin(std::min(pos, breite - rechts - 10));
        // With left margin 20 and indent 15 the first line starts at 35; dragging the margin to 30
        // makes the indent 5.
        neu.setTextIndent(links + f.textIndent() - neu.leftMargin());
        break;
    case TMarke::Erstzeile:
        // Dragging to 10 with a left margin of 20 gives -10, a hanging indent.
        neu.setTextIndent(std::min(pos, breite - rechts - 10) - links);
        break;
    case TMarke::Rechts:
        // Measured from the right edge, not below 0, and leaving 10 pixels to the left margin.
        neu.setRightMargin(std::max(0.0, std::min(breite - pos, breite - links - 10)));
        break;
    case TMarke::Keine:
        return;
    }
    c.mergeBlockFormat(neu);
    update();
}

bool TLineal::event(QEvent *e)
{
    if (e->type() == QEvent::ToolTip) {
        auto *h = static_cast<QHelpEvent *>(e);
        QString text;
        // Uses the same hit test as dragging. Off the marks, the page margins are named, and over
        // the text the empty string hides the tip.
        switch (MarkeBei(h->pos())) {
        case TMarke::Links: text = QStringLiteral("Linker Einzug"); break;
        case TMarke::Erstzeile: text = QStringLiteral("Einzug erste Zeile"); break;
        case TMarke::Rechts: text = QStringLiteral("Rechter Einzug"); break;
        case TMarke::Keine: {
            const int x = h->pos().x(), o = ursprung();
            if (x < o)
                text = QStringLiteral("Linker Rand");
            else if (x >= o + static_cast<int>(std::lround((m_seite - m_links - m_rechts) * PunkteProCm())))
                text = QStringLiteral("Rechter Rand");
            break;
        }
        }
        if (text.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(h->globalPos(), text, this);
        return true;
    }
    return QWidget::event(e);
}
