#pragma once
// The editor's ruler: a centimetre scale from the left edge of the text, the page margins as
// grey bands, and the indents of the paragraph at the caret (left, first line, right), which
// can be dragged.
#include <QPointer>
#include <QWidget>

class QTextEdit;

class TLineal : public QWidget {
    Q_OBJECT
public:
    enum class TMarke { Keine, Links, Erstzeile, Rechts };

    explicit TLineal(QTextEdit *editor, QWidget *parent = nullptr);

    // The page's left and right margins and its width, in centimetres.
    void RaenderSetzen(double linksCm, double rechtsCm, double seiteCm);
    double RandLinks() const { return m_links; }
    double RandRechts() const { return m_rechts; }

    // Where a marker stands on the ruler (x in the ruler's pixels).
    int MarkeX(TMarke m) const;
    // The marker at a point: the first-line marker in the upper half, the left and right
    // indents in the lower half.
    TMarke MarkeBei(const QPoint &p) const;
    double PunkteProCm() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    bool event(QEvent *e) override;

private:
    int ursprung() const;     // x of the text's left edge
    int textbreite() const;   // width of the editor's text area
    void ziehen(int x);
    QPointer<QTextEdit> m_editor;
    double m_links = 2.5, m_rechts = 2.5, m_seite = 21.0;
    TMarke m_zieht = TMarke::Keine;
};
