/*
 * Draws buttons, labels and process tiles whose look follows the mouse, and adds a plain line, a
 * time panel and text helpers. Mouse, enable and visibility events lead to ZustandNeuBerechnen,
 * which picks one of four states, hands it to the control's descriptor groups and asks for a
 * repaint. The paint methods then read the variant for that state through Aktuell. Descriptors
 * report changed values through a handler, which the controls use to repaint; the label also drops
 * its buffered picture there.
 */
#include "foundation/ui/aktivelemente.h"
#include "foundation/colors.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>

// Disabled outranks everything else, and a hidden control or one without hover effects stays
// normal. Pressing inside gives azActive, dragging out with the button held gives azSelected, and
// releasing outside gives azNormal.
int AktivZustandBerechnen(bool freigegeben, bool sichtbar, bool hoverUndDruck, bool gedrueckt, bool mausDrueber)
{
    if (!freigegeben)
        return azDisabled;
    if (!sichtbar || !hoverUndDruck)
        return azNormal;
    if (gedrueckt)
        return mausDrueber ? azActive : azSelected;
    return mausDrueber ? azSelected : azNormal;
}

// ---------------------------------------------------------------- descriptors

TNewPropertyDesc *TNewPropertyDesc::OnChangeSetzen(std::function<void()> handler)
{
    m_onChange = std::move(handler);
    // Runs after the handler is stored, so that what is passed on is the new one.
    handlerWeitergeben();
    return this;
}

void TNewPropertyDesc::geaendert() const
{
    if (m_onChange)
        m_onChange();
}

namespace {
// Sets a field and signals the change when the value differs.
template <typename T>
void setzen(T &feld, const T &wert, const std::function<void()> &signal)
{
    // Setting an equal value signals nothing and so costs no repaint. The field is written before
    // the signal because the handler may read it straight away.
    if (feld == wert)
        return;
    feld = wert;
    if (signal)
        signal();
}
} // namespace

void TNewTextDecorDesc::SetColor(qint32 c) { setzen(m_color, c, m_onChange); }
void TNewTextDecorDesc::SetStyle(quint8 s) { setzen(m_style, s, m_onChange); }
// Assignment writes the fields directly and therefore signals nothing. The handler is copied too,
// so the target afterwards reports to the same place as its source. The assignments of the colour,
// border and description descriptors work the same way.
TNewTextDecorDesc &TNewTextDecorDesc::operator=(const TNewTextDecorDesc &o)
{
    m_color = o.m_color;
    m_style = o.m_style;
    m_onChange = o.m_onChange;
    return *this;
}

void TNewColorDecorDesc::SetColor(qint32 c) { setzen(m_color, c, m_onChange); }
void TNewColorDecorDesc::SetVisible(bool v) { setzen(m_visible, v, m_onChange); }
TNewColorDecorDesc &TNewColorDecorDesc::operator=(const TNewColorDecorDesc &o)
{
    m_color = o.m_color;
    m_visible = o.m_visible;
    m_onChange = o.m_onChange;
    return *this;
}

void TNewBorderDesc::SetInnerBorder(const QPen &p) { setzen(m_inner, p, m_onChange); }
void TNewBorderDesc::SetOuterBorder(const QPen &p) { setzen(m_outer, p, m_onChange); }
void TNewBorderDesc::SetBevel(const QPen &p) { setzen(m_bevel, p, m_onChange); }
TNewBorderDesc &TNewBorderDesc::operator=(const TNewBorderDesc &o)
{
    m_inner = o.m_inner;
    m_outer = o.m_outer;
    m_bevel = o.m_bevel;
    m_onChange = o.m_onChange;
    return *this;
}

// Clamped to the four variants, so 7 is taken as 3. The comparison uses the clamped value, and a
// real change signals like any other property.
void TNewRunTimeDesc::ZustandSetzen(int z) { setzen(m_zustand, qBound(0, z, 3), m_onChange); }
void TNewRunTimeDesc::NormalErzwingenSetzen(bool n) { setzen(m_normal, n, m_onChange); }

void TNewRunTimeColorDecorDesc::SetSizeX(int x) { setzen(m_sizeX, x, m_onChange); }
void TNewRunTimeColorDecorDesc::SetSizeY(int y) { setzen(m_sizeY, y, m_onChange); }
TNewRunTimeColorDecorDesc &TNewRunTimeColorDecorDesc::operator=(const TNewRunTimeColorDecorDesc &o)
{
    // A hand-written operator= does not assign the base by itself; without this call only the two
    // sizes would be copied.
    TNewRunTimeVarianten<TNewColorDecorDesc>::operator=(o);
    m_sizeX = o.m_sizeX;
    m_sizeY = o.m_sizeY;
    return *this;
}

void TNewDescription::SetText(const QString &t) { setzen(m_text, t, m_onChange); }
void TNewDescription::SetProzess(const QString &p) { setzen(m_prozess, p, m_onChange); }
TNewDescription &TNewDescription::operator=(const TNewDescription &o)
{
    m_text = o.m_text;
    m_prozess = o.m_prozess;
    m_onChange = o.m_onChange;
    return *this;
}

// ---------------------------------------------------------------- base control

namespace {
QPen stift(qint32 farbe, int breite = 1)
{
    return QPen(colors::toQColor(farbe), breite);
}

// Fill colours indexed by state, shared by the button and the process tile.
const qint32 ButtonFarben[4] = {0xD5C9C6, 0xC5B4AF, 0xB39D97, 0xBFE1E6};
} // namespace

TAktivBasis::TAktivBasis(QWidget *parent) : QWidget(parent)
{
    // Without tracking, Qt delivers move events only while a button is held.
    setMouseTracking(true);
    Farben.Owner = this;
    Cursor.Owner = this;
    Farben.OnChangeSetzen([this] { update(); });
    // The cursor group gets no repaint handler here; ZustandNeuBerechnen applies its value when
    // the state changes.
    Cursor.Alle(Qt::ArrowCursor, Qt::PointingHandCursor, Qt::PointingHandCursor, Qt::ArrowCursor);
}

void TAktivBasis::HoverUndDruckSetzen(bool an)
{
    m_hoverUndDruck = an;
    ZustandNeuBerechnen();
}

// Every event handler may call this freely, since an unchanged state returns before any work is
// done. The new state must reach the groups before Cursor.Aktuell is read, or the cursor of the
// previous state would be set.
void TAktivBasis::ZustandNeuBerechnen()
{
    const int z = AktivZustandBerechnen(isEnabled(), isVisible(), m_hoverUndDruck, m_gedrueckt, m_maus);
    if (z == m_zustand)
        return;
    m_zustand = z;
    zustandWeitergeben(z);
    setCursor(Cursor.Aktuell());
    update();
}

// Controls with further state-dependent groups override this, call it first and then pass the
// state to their own groups. A group left out would keep showing its old variant.
void TAktivBasis::zustandWeitergeben(int zustand)
{
    Farben.ZustandSetzen(zustand);
    Cursor.ZustandSetzen(zustand);
}

QColor TAktivBasis::aktuelleFarbe() const
{
    return colors::toQColor(Farben.Aktuell());
}

// Since the handler runs before m_maus changes, it still finds the control in its old state, and
// anything it alters is taken into account by the recalculation after it.
void TAktivBasis::maus(bool drueber, const std::function<void()> &handler)
{
    if (handler)
        handler();   // the handlers run first
    m_maus = drueber;
    ZustandNeuBerechnen();
}

void TAktivBasis::taste(QMouseEvent *e, bool gedrueckt)
{
    if (e->button() != Qt::LeftButton)
        return;
    m_gedrueckt = gedrueckt;
    // The position is tested again because a release can arrive from outside the control while the
    // mouse is grabbed; the state then becomes normal instead of selected.
    m_maus = rect().contains(e->position().toPoint());
    ZustandNeuBerechnen();
}

void TAktivBasis::enterEvent(QEnterEvent *e)
{
    maus(true, OnMouseEnter);
    QWidget::enterEvent(e);
}

void TAktivBasis::leaveEvent(QEvent *e)
{
    maus(false, OnMouseLeave);
    QWidget::leaveEvent(e);
}

void TAktivBasis::mousePressEvent(QMouseEvent *e)
{
    taste(e, true);
    QWidget::mousePressEvent(e);
}

void TAktivBasis::mouseReleaseEvent(QMouseEvent *e)
{
    taste(e, false);
    QWidget::mouseReleaseEvent(e);
}

// Covers dragging with the button held: leaving the rectangle turns azActive into azSelected, and
// coming back restores it. Moves that do not cross the edge change nothing.
void TAktivBasis::mouseMoveEvent(QMouseEvent *e)
{
    const bool drin = rect().contains(e->position().toPoint());
    if (drin != m_maus) {   // across the client edge (the mouse is grabbed while pressed)
        m_maus = drin;
        ZustandNeuBerechnen();
    }
    QWidget::mouseMoveEvent(e);
}

void TAktivBasis::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::EnabledChange)
        ZustandNeuBerechnen();
    else if (e->type() == QEvent::PaletteChange || e->type() == QEvent::StyleChange)
        update();
    QWidget::changeEvent(e);
}

void TAktivBasis::showEvent(QShowEvent *e)
{
    QWidget::showEvent(e);
    // The widget already counts as visible at this point, so a state that was held at normal while
    // hidden is worked out afresh.
    ZustandNeuBerechnen();
}

void TAktivBasis::hideEvent(QHideEvent *e)
{
    QWidget::hideEvent(e);
    // Both flags are dropped so that an old hover or press does not show up again at the next
    // showEvent.
    m_maus = false;
    m_gedrueckt = false;
    ZustandNeuBerechnen();
}

// ---------------------------------------------------------------- button

TCustomActiveButton::TCustomActiveButton(QWidget *parent) : TAktivBasis(parent)
{
    resize(120, 28);
    Farben.Alle(ButtonFarben[0], ButtonFarben[1], ButtonFarben[2], ButtonFarben[3]);
    for (int z = 0; z < 4; ++z) {
        TNewBorderDesc &b = Rahmen.Variante(z);
        b.SetOuterBorder(stift(0x666666));
        // The inner border is the one pen that differs by state: grey when disabled, highlighted
        // otherwise.
        b.SetInnerBorder(stift(z == azDisabled ? 0xAAAAAA : 0x8BD9FE));
        b.SetBevel(stift(0xAAAAAA, 2));
    }
    Rahmen.Owner = this;
    // Connected after the loop, so filling the variants does not ask for repaints.
    Rahmen.OnChangeSetzen([this] { update(); });
}

void TCustomActiveButton::zustandWeitergeben(int zustand)
{
    TAktivBasis::zustandWeitergeben(zustand);
    Rahmen.ZustandSetzen(zustand);
}

void TCustomActiveButton::paintEvent(QPaintEvent *)
{
    // With the default size of 120 x 28 and an outer pen of width 1, h is 0, c is 120, d is 28 and
    // r is 9. The bevel then runs from (1,1) to (120,28), the outer border from (0,0) to (119,27)
    // and the inner one from (1,1) to (118,26).
    const TNewBorderDesc &b = Rahmen.Aktuell();
    const int w = b.OuterBorder().width();
    const int h = w / 2;
    const int c = width() - w + (w != 0 ? 1 : 0);
    const int d = height() - w + (w != 0 ? 1 : 0);
    const int r = qMin(c, d) / 3;
    // Without an outer border one pixel is taken off instead, which keeps the right and bottom
    // edges inside the widget.
    const int eins = w == 0 ? 1 : 0;
    auto runde = [](QPainter &p, int x1, int y1, int x2, int y2, int ecke) {
        // The corner value is a diameter, while drawRoundedRect expects radii, hence the halving.
        p.drawRoundedRect(QRectF(x1, y1, x2 - x1, y2 - y1), ecke / 2.0, ecke / 2.0);
    };
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(aktuelleFarbe());
    p.setPen(b.Bevel());
    // Drawn first and one pixel further right and down than the outer border, whose fill then
    // covers all but a rim along those two sides.
    runde(p, h + 1, h + 1, h + c, h + d, r + 10);
    p.setPen(b.OuterBorder());
    runde(p, h, h, h + width() - w - eins, h + height() - w - eins, r);
    p.setBrush(Qt::NoBrush);
    p.setPen(b.InnerBorder());
    runde(p, h + 1, h + 1, h + c - 2, h + d - 2, r);
    p.setPen(palette().color(QPalette::ButtonText));
    p.drawText(QRect(0, 0, c, d), Qt::AlignCenter, Caption);
}

// ---------------------------------------------------------------- label

TCustomActiveLabel::TCustomActiveLabel(QWidget *parent) : TAktivBasis(parent)
{
    resize(70, 16);
    QFont f(QStringLiteral("Arial"));
    f.setPointSize(10);
    setFont(f);
    const qint32 schatten = colors::systemfarbe(colors::SysBtnShadow);
    const qint32 licht = colors::systemfarbe(colors::SysBtnHighlight);
    Farben.Alle(colors::clBtnFace, colors::clBtnFace, colors::clBtnFace, colors::clBtnFace);
    Textdekor.Normal().SetColor(colors::clBlack);
    Textdekor.Selected().SetColor(colors::clBlack);
    Textdekor.Active().SetColor(0x0000FF);
    Textdekor.Active().SetStyle(fsUnterstrichen);
    Textdekor.Disabled().SetColor(schatten);
    Schatten.Normal().SetVisible(false);
    Schatten.Selected().SetColor(schatten);
    // A shadow that is switched off can still carry a colour, so making the disabled one visible
    // later needs no further setting.
    Schatten.Active().SetVisible(false);
    Schatten.Disabled().SetColor(licht);
    Schatten.Disabled().SetVisible(false);
    // Replaces the base class's plain repaint. Marking the picture outdated is essential, because
    // update alone would draw the old buffered one again.
    auto neu = [this] {
        veraltet();
        update();
    };
    Farben.OnChangeSetzen(neu);
    Textdekor.OnChangeSetzen(neu);
    Schatten.OnChangeSetzen(neu);
    Textdekor.Owner = this;
    Schatten.Owner = this;
}

void TCustomActiveLabel::SetCaption(const QString &t)
{
    if (t == m_text)
        return;
    m_text = t;
    veraltet();
    update();
}

void TCustomActiveLabel::zustandWeitergeben(int zustand)
{
    TAktivBasis::zustandWeitergeben(zustand);
    Textdekor.ZustandSetzen(zustand);
    Schatten.ZustandSetzen(zustand);
    // The picture holds the colours and style of the previous state, so it must be rebuilt before
    // the repaint that ZustandNeuBerechnen requests next.
    veraltet();
}

void TCustomActiveLabel::changeEvent(QEvent *e)
{
    if (e->type() == QEvent::FontChange || e->type() == QEvent::PaletteChange)
        veraltet();
    TAktivBasis::changeEvent(e);
}

// Returns the buffered picture and renders it only when it is marked outdated or the widget's size
// has changed, so a resize needs no handling of its own. Background, shadow and text are painted
// in that order, which leaves the text on top.
const QPixmap &TCustomActiveLabel::Bild()
{
    if (m_bildGueltig && m_bild.size() == size())
        return m_bild;
    const TNewTextDecorDesc &t = Textdekor.Aktuell();
    const TNewColorDecorDesc &s = Schatten.Aktuell();
    QFont f = font();
    // The state's style decides these four attributes in both directions: bold set on the widget's
    // own font is removed when fsFett is missing.
    f.setBold(t.Style() & fsFett);
    f.setItalic(t.Style() & fsKursiv);
    f.setUnderline(t.Style() & fsUnterstrichen);
    f.setStrikeOut(t.Style() & fsDurchgestrichen);
    m_bild = QPixmap(size());
    m_bild.fill(aktuelleFarbe());
    QPainter p(&m_bild);
    p.setFont(f);
    const int flags = static_cast<int>(Ausrichtung) | Qt::TextShowMnemonic | Qt::TextExpandTabs
                      | (Umbruch ? Qt::TextWordWrap : 0);
    const QString text = m_text.isEmpty() ? QStringLiteral(" ") : m_text;
    if (s.Visible()) {
        // For right-aligned text the shadow falls to the left, since a shift to the right would
        // push it out of the widget. A SizeX of 2 becomes -2.
        const int dx = (Ausrichtung & Qt::AlignRight) ? -Schatten.SizeX() : Schatten.SizeX();
        TextSchattenZeichnen(p, rect(), flags, text, dx, Schatten.SizeY(), colors::toQColor(s.Color()));
    }
    TextFarbigZeichnen(p, rect(), flags, text, colors::toQColor(t.Color()));
    p.end();
    m_bildGueltig = true;
    return m_bild;
}

void TCustomActiveLabel::paintEvent(QPaintEvent *)
{
    const QPixmap &bild = Bild();
    QPainter p(this);
    if (!Transparent) {
        p.drawPixmap(0, 0, bild);
        return;
    }
    // the background colour left out
    QPixmap ohne = bild;
    // The mask is set on a copy, so the buffered picture stays complete for later paints. Pixels
    // are chosen by colour alone: text or shadow in exactly the background colour would disappear
    // as well.
    ohne.setMask(bild.createMaskFromColor(aktuelleFarbe(), Qt::MaskInColor));
    p.drawPixmap(0, 0, ohne);
}

// ---------------------------------------------------------------- process tile

TCustomActiveProzess::TCustomActiveProzess(QWidget *parent) : TAktivBasis(parent)
{
    resize(110, 48);
    Farben.Alle(ButtonFarben[0], ButtonFarben[1], ButtonFarben[2], ButtonFarben[3]);
    Rahmen.Alle(stift(0x000000), stift(0x666666), stift(0x666666), stift(0x666666));
    Rahmen.Owner = this;
    Beschreibung.Owner = this;
    Rahmen.OnChangeSetzen([this] { update(); });
    Beschreibung.OnChangeSetzen([this] { update(); });
}

void TCustomActiveProzess::zustandWeitergeben(int zustand)
{
    TAktivBasis::zustandWeitergeben(zustand);
    // Only the frame is passed on here; the description text is the same in every state.
    Rahmen.ZustandSetzen(zustand);
}

void TCustomActiveProzess::paintEvent(QPaintEvent *)
{
    const QPen &pen = Rahmen.Aktuell();
    const int h = pen.width() / 2;
    const int ecke = qMin(width(), height()) / 3;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(aktuelleFarbe());
    p.setPen(pen);
    // The inset of half the pen plus one keeps the whole stroke inside. A tile of 110 x 48 with
    // pen width 1 gives a frame of 108 x 46 with a corner radius of 8.
    const QRectF r = QRectF(rect()).adjusted(h + 1, h + 1, -(h + 1), -(h + 1));
    p.drawRoundedRect(r, ecke / 2.0, ecke / 2.0);
    p.setPen(palette().color(QPalette::WindowText));
    const int zeile = fontMetrics().height();
    // drawText with a point places the baseline, so the ascent is added to get a top margin. The
    // description follows one line height below; neither text is wrapped.
    p.drawText(QPoint(h + 10, h + 5 + fontMetrics().ascent()), Titel);
    p.drawText(QPoint(h + 10, h + 5 + zeile + fontMetrics().ascent()), Beschreibung.Text());
}

// ---------------------------------------------------------------- line

TCustomLine::TCustomLine(QWidget *parent) : QWidget(parent)
{
    resize(50, 50);
}

void TCustomLine::StiftSetzen(const QPen &p)
{
    m_pen = p;
    groesseAnpassen();
    update();
}

void TCustomLine::ArtSetzen(int art)
{
    m_art = art;
    groesseAnpassen();
    update();
}

// Horizontal (0) and vertical (1) lines are kept exactly as thick as the pen, at least one pixel,
// so a pen of width 0 still shows. resize comes back here through resizeEvent, and the comparison
// with b ends that loop. The diagonals keep whatever size they are given.
void TCustomLine::groesseAnpassen()
{
    const int b = qMax(1, m_pen.width());
    if (m_art == 0 && height() != b)
        resize(width(), b);
    else if (m_art == 1 && width() != b)
        resize(b, height());
}

void TCustomLine::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    groesseAnpassen();
}

bool TCustomLine::Strecke(QPointF &von, QPointF &bis) const
{
    // Moving the ends in by half the pen keeps the stroke inside: a pen of 4 in a 50 x 50 widget
    // runs from 2 to 48. Kind 2 rises from bottom left to top right, kind 3 falls from top left,
    // and any other kind draws nothing.
    const qreal i = m_pen.width() / 2.0;
    const qreal r = width() - i, u = height() - i;
    switch (m_art) {
    case 0: von = {i, i}; bis = {r, i}; return true;
    case 1: von = {i, i}; bis = {i, u}; return true;
    case 2: von = {i, u}; bis = {r, i}; return true;
    case 3: von = {i, i}; bis = {r, u}; return true;
    default: return false;
    }
}

void TCustomLine::paintEvent(QPaintEvent *)
{
    QPointF a, b;
    if (!Strecke(a, b))
        return;
    QPainter p(this);
    p.setPen(m_pen);
    p.drawLine(a, b);
}

// ---------------------------------------------------------------- time panel

int TZeitLinie::Minuten(int x) const
{
    if (PixelProTag <= 0)
        return 0;
    // Computed in 64 bits, since x * 1440 leaves the int range at about 1.49 million pixels. With
    // 2220 pixels a day and a raster of 15, x = 100 gives 144000 / 33300 = 4 with a remainder,
    // hence step 5 and 75 minutes; without a raster the result is 64.
    const qint64 z = static_cast<qint64>(x) * 1440;
    if (Raster <= 0)
        return static_cast<int>(z / PixelProTag);
    const qint64 n = static_cast<qint64>(PixelProTag) * Raster;
    qint64 q = z / n;
    // For a negative x the division already rounds towards zero, which is upwards, so only a
    // positive remainder needs the extra step.
    if (z % n > 0)
        ++q;   // up to the next raster step
    return static_cast<int>(q * Raster);
}

int TZeitLinie::Pixel(int minuten) const
{
    // Cuts off fractions: at 2220 pixels a day, 90 minutes give 138. Minuten rounds up to the
    // raster, so with a raster of 15 those 138 pixels lead back to 90.
    return static_cast<int>(static_cast<qint64>(minuten) * PixelProTag / 1440);
}

TCustomTimePanel::TCustomTimePanel(QWidget *parent) : QFrame(parent)
{
    resize(185, 41);
    setFrameShape(QFrame::Panel);
    // Twelve widths make a day, so the initial width of 185 pixels stands for two hours. Later
    // resizing does not change this scale here.
    Linie.PixelProTag = 12 * width();
}

void TCustomTimePanel::ZeitSetzen(int start, int ende)
{
    const int links = Linie.Pixel(start);
    // The width is the difference of two converted positions rather than a converted duration, so
    // a panel ending at 90 and one starting at 90 meet without a gap or overlap from rounding.
    setGeometry(links, y(), Linie.Pixel(ende) - links, height());
}

// ---------------------------------------------------------------- text helpers

void TextDeaktiviertZeichnen(QPainter &p, const QRect &r, int flags, const QString &text)
{
    // The light copy goes down first, one pixel right and below, and the dark text over it gives
    // the engraved look.
    TextFarbigZeichnen(p, r.translated(1, 1), flags, text, colors::toQColor(colors::systemfarbe(colors::SysBtnHighlight)));
    TextFarbigZeichnen(p, r, flags, text, colors::toQColor(colors::systemfarbe(colors::SysBtnShadow)));
}

void TextFarbigZeichnen(QPainter &p, const QRect &r, int flags, const QString &text, const QColor &farbe)
{
    // Saving and restoring leaves the caller's pen as it was.
    p.save();
    p.setPen(farbe);
    p.drawText(r, flags, text);
    p.restore();
}

void TextSchattenZeichnen(QPainter &p, const QRect &r, int flags, const QString &text, int dx, int dy,
                          const QColor &farbe)
{
    // Without an offset the shadow would lie exactly beneath the text, so it is not drawn at all.
    if (dx == 0 && dy == 0)
        return;
    TextFarbigZeichnen(p, r.translated(dx, dy), flags, text, farbe);
}
