/*
 * Paints the advert area: child surfaces stacked over the same rectangle, with a version strip
 * across the foot. A picture is stored unscaled by laden() or bildSetzen(), which ask for a
 * repaint, and paintEvent() fits it to the size the surface has then. The idle picture is drawn in
 * code and renewed from resizeEvent() when its size no longer matches.
 */
#include "display_program/werbepanel.h"

#include "display_program/einstellungen.h"
#include "display_program/videoanzeige.h"
#include "foundation/colors.h"

#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>

bool TBildflaeche::laden(const QString &datei)
{
    QImageReader leser(datei);
    // Turns the picture by the orientation stored in the file, such as EXIF data. If reading
    // fails, the previous picture stays.
    leser.setAutoTransform(true);
    const QImage b = leser.read();
    if (b.isNull())
        return false;
    bildSetzen(b);
    return true;
}

void TBildflaeche::bildSetzen(const QImage &bild)
{
    m_bild = bild;
    update();
}

void TBildflaeche::leeren()
{
    m_bild = QImage();
    update();
}

void TBildflaeche::paintEvent(QPaintEvent *)
{
    if (m_bild.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // A 1600x800 picture on a 1000x1000 surface becomes 1000x500 and starts at (0, 250).
    const QSize z = m_bild.size().scaled(size(), Qt::KeepAspectRatio);
    p.drawImage(QRect(QPoint((width() - z.width()) / 2, (height() - z.height()) / 2), z), m_bild);
}

TWerbepanel::TWerbepanel(const QString &versionstext, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PanelWerbung"));
    QPalette p = palette();
    p.setColor(QPalette::Window, colors::toQColor(Hintergrundfarbe));
    setPalette(p);
    setAutoFillBackground(true);

    // Creation order is stacking order: ImageGround starts above Image and REText, PanelVersion
    // above them all. Video needs its own hide(), or it would appear together with the panel.
    Image = new TBildflaeche(this);
    Image->setObjectName(QStringLiteral("Image"));
    REText = new QTextEdit(this);
    REText->setObjectName(QStringLiteral("REText"));
    REText->setReadOnly(true);
    REText->setFrameShape(QFrame::NoFrame);
    REText->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    REText->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    REText->setLineWrapMode(QTextEdit::NoWrap);
    REText->document()->setDocumentMargin(0);
    REText->setTextInteractionFlags(Qt::NoTextInteraction);
    ImageGround = new TBildflaeche(this);
    ImageGround->setObjectName(QStringLiteral("ImageGround"));
    Video = new TVideoanzeige(this);
    Video->setObjectName(QStringLiteral("Video"));
    Video->hide();

    PanelVersion = new QLabel(QStringLiteral("Version ") + versionstext, this);
    PanelVersion->setObjectName(QStringLiteral("PanelVersion"));
    PanelVersion->setAlignment(Qt::AlignCenter);
    QFont f = AnzeigeSchrift(QStringLiteral("Arial"), 0);
    f.setBold(true);
    f.setPixelSize(91);
    PanelVersion->setFont(f);
    QPalette vp = PanelVersion->palette();
    vp.setColor(QPalette::WindowText, Qt::white);
    vp.setColor(QPalette::Window, colors::toQColor(Hintergrundfarbe));
    PanelVersion->setPalette(vp);
    PanelVersion->setAutoFillBackground(true);
}

QImage TWerbepanel::Ruhebild(const QSize &groesse)
{
    const QSize g = groesse.isValid() && !groesse.isEmpty() ? groesse : QSize(1365, 768);
    QImage bild(g, QImage::Format_RGB32);
    QPainter p(&bild);
    QLinearGradient verlauf(0, 0, 0, g.height());
    verlauf.setColorAt(0, QColor(0x1B, 0x3A, 0x6B));
    verlauf.setColorAt(1, QColor(0x04, 0x0C, 0x1E));
    // A new QImage holds undefined pixels, so this fill has to cover the whole rectangle.
    p.fillRect(bild.rect(), verlauf);
    p.setRenderHint(QPainter::Antialiasing);
    // nine pins in their diamond
    const int r = qMax(6, g.height() / 40);
    const QPointF mitte(g.width() / 2.0, g.height() / 2.0);
    const double d = r * 3.2;
    p.setPen(QPen(QColor(0xD8, 0xE2, 0xF0), 2));
    p.setBrush(QColor(0xF4, 0xF6, 0xFA));
    // Rows hold 1, 2, 3, 2 and 1 pins. At 1365x768, r is 19 and d is 60.8, so the two pins of row
    // 1 lie 30.4 left and right of the centre and 54.72 above it.
    for (int zeile = 0; zeile < 5; ++zeile) {
        const int anzahl = zeile < 3 ? zeile + 1 : 5 - zeile;
        for (int i = 0; i < anzahl; ++i) {
            const double x = mitte.x() + (i - (anzahl - 1) / 2.0) * d;
            const double y = mitte.y() + (zeile - 2) * d * 0.9;
            p.drawEllipse(QPointF(x, y), r, r);
        }
    }
    return bild;
}

void TWerbepanel::resizeEvent(QResizeEvent *)
{
    const QRect r = rect();
    Image->setGeometry(r);
    REText->setGeometry(r);
    ImageGround->setGeometry(r);
    // Drawing the idle picture at panel size spares paintEvent() any scaling; an unchanged size
    // skips the redraw.
    if (ImageGround->bild().size() != r.size())
        ImageGround->bildSetzen(Ruhebild(r.size()));
    Video->setGeometry(r.adjusted(4, 4, -4, -4));
    PanelVersion->setGeometry(0, r.height() - 102, r.width(), 102);
}
