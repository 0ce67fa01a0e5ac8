/*
 * Draws the tool button pictures with QPainter and builds buttons from them. Werkzeugbild prepares
 * one pixmap per resolution and lets zeichnen choose the shapes, which are put together from the
 * small helpers above it. The helpers share a grid of 20 by 20 units and leave their pen and brush
 * set in the painter, so a shape has to set what it needs before it draws. Later shapes cover
 * earlier ones, which fixes the order within a picture.
 */
#include "displays/werkzeugbilder.h"

#include "displays/fensterhilfe.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QToolButton>

namespace {

// Edge length of the grid in logical units; the fixed coordinates below are made for 20 and do not
// scale with it.
constexpr int Seite = 20;
const QColor Tinte(40, 40, 40);

// A letter in the given style, centred above a free band at the bottom.
void buchstabe(QPainter &p, const QString &text, bool fett, bool kursiv, int unten)
{
    QFont f(QStringLiteral("Sans"));
    // A size in pixels rather than points, so the letter fits the grid whatever the screen's
    // resolution.
    f.setPixelSize(14);
    f.setBold(fett);
    f.setItalic(kursiv);
    p.setFont(f);
    p.setPen(Tinte);
    p.drawText(QRect(0, 0, Seite, Seite - unten), Qt::AlignCenter, text);
}

void farbband(QPainter &p, const QColor &farbe)
{
    // Takes the rows 15 to 18 and leaves one free row below; letters above it need `unten` of 5 or
    // more.
    p.fillRect(QRect(2, Seite - 5, Seite - 4, 4), farbe);
}

void zeilen(QPainter &p, int links, const std::initializer_list<int> &ys)
{
    p.setPen(QPen(Tinte, 1.5));
    for (int y : ys)
        p.drawLine(QPointF(links, y), QPointF(Seite - 2, y));
}

// Outline and fill of the shapes that follow.
void malmittel(QPainter &p, const QPen &rand, const QBrush &fuellung)
{
    p.setPen(rand);
    p.setBrush(fuellung);
}

// A shape filled without an outline.
void flaeche(QPainter &p, const QColor &farbe, const QPolygonF &form)
{
    // The pen stays off afterwards, so an outlined shape that follows must set its own.
    malmittel(p, Qt::NoPen, farbe);
    p.drawPolygon(form);
}

// Two thick strokes with round ends.
void striche(QPainter &p, const QColor &farbe, const QLineF &a, const QLineF &b)
{
    p.setPen(QPen(farbe, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a);
    p.drawLine(b);
}

void pfeil(QPainter &p, bool rechts)
{
    // The left arrow mirrors the right one at x = 10: the tip at 15 becomes 5, the base at 6
    // becomes 14.
    flaeche(p, Tinte, rechts ? QPolygonF{QPointF(6, 4), QPointF(15, 10), QPointF(6, 16)}
                             : QPolygonF{QPointF(14, 4), QPointF(5, 10), QPointF(14, 16)});
}

void einzugPfeil(QPainter &p, bool mehr)
{
    flaeche(p, QColor(30, 90, 170), mehr ? QPolygonF{QPointF(2, 7), QPointF(7, 10), QPointF(2, 13)}
                                         : QPolygonF{QPointF(7, 7), QPointF(2, 10), QPointF(7, 13)});
    // The outer lines span the full width, the two inner ones start at 9 to leave room for the
    // arrow, which ends at 7.
    zeilen(p, 2, {3, 17});
    zeilen(p, 9, {8, 12});
}

void zeichnen(QPainter &p, TWerkzeugbild bild)
{
    using B = TWerkzeugbild;
    // Without a default branch a compiler can warn about a missing value; a value without a case
    // would give an empty, transparent picture.
    switch (bild) {
    case B::Speichern:
        // The save picture is a green plus, the delete picture a red cross.
        striche(p, QColor(20, 120, 40), QLineF(10, 4, 10, 16), QLineF(4, 10, 16, 10));
        break;
    case B::Loeschen:
        striche(p, QColor(180, 30, 30), QLineF(5, 5, 15, 15), QLineF(15, 5, 5, 15));
        break;
    case B::Fett:
        buchstabe(p, QStringLiteral("F"), true, false, 0);
        break;
    case B::Kursiv:
        buchstabe(p, QStringLiteral("K"), false, true, 0);
        break;
    case B::Unterstrichen:
        buchstabe(p, QStringLiteral("U"), false, false, 4);
        zeilen(p, 5, {17});
        break;
    case B::Textfarbe:
        buchstabe(p, QStringLiteral("A"), true, false, 5);
        farbband(p, QColor(200, 20, 20));
        break;
    case B::Hintergrundfarbe:
        // The ground comes first, as the letters are painted over it; it ends above the colour
        // band.
        p.fillRect(QRect(2, 2, Seite - 4, Seite - 8), QColor(255, 230, 60));
        buchstabe(p, QStringLiteral("ab"), false, false, 6);
        farbband(p, QColor(255, 200, 0));
        break;
    case B::Absatzfarbe:
        p.fillRect(QRect(2, 2, Seite - 4, Seite - 8), QColor(170, 210, 255));
        zeilen(p, 4, {5, 9, 13});
        farbband(p, QColor(60, 130, 220));
        break;
    case B::EinzugMehr:
        einzugPfeil(p, true);
        break;
    case B::EinzugWeniger:
        einzugPfeil(p, false);
        break;
    case B::Einfuegen:
        malmittel(p, QPen(Tinte, 1.2), QColor(205, 170, 120));
        p.drawRect(QRectF(3, 3, 11, 14));
        // Only the brush changes, so the front sheet keeps the outline of the back one.
        p.setBrush(Qt::white);
        p.drawRect(QRectF(8, 7, 9, 11));
        break;
    case B::Bild:
        malmittel(p, QPen(Tinte, 1.2), QColor(200, 230, 255));
        p.drawRect(QRectF(2, 4, 16, 12));
        flaeche(p, QColor(60, 150, 60), QPolygonF{QPointF(3, 15), QPointF(8, 9), QPointF(12, 13), QPointF(14, 11), QPointF(17, 15)});
        break;
    // The braces are needed: a later case label may not jump past the initialisation of the path.
    case B::Ordner: {
        malmittel(p, QPen(QColor(150, 110, 20), 1.2), QColor(240, 200, 90));
        QPainterPath m;
        m.moveTo(2, 5);
        m.lineTo(8, 5);
        m.lineTo(10, 7);
        m.lineTo(18, 7);
        m.lineTo(18, 16);
        m.lineTo(2, 16);
        m.closeSubpath();
        p.drawPath(m);
        break;
    }
    case B::Links:
        pfeil(p, false);
        break;
    case B::Rechts:
        pfeil(p, true);
        break;
    }
}

} // namespace

QIcon Werkzeugbild(TWerkzeugbild bild)
{
    QIcon icon;
    // Pixmaps of 20 and 40 pixels; Qt picks the sharper one on screens with doubled resolution.
    for (int faktor : {1, 2}) {
        QPixmap pm(Seite * faktor, Seite * faktor);
        // Keeps the painter's coordinates at 20 by 20 units for both sizes, so zeichnen needs no
        // factor.
        pm.setDevicePixelRatio(faktor);
        // A new pixmap has undefined content, so it must be cleared before painting.
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        zeichnen(p, bild);
        // The painter has to be finished before the pixmap is handed on.
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

QToolButton *AnzeigeWerkzeug(QWidget *parent, TWerkzeugbild bild, const QString &hinweis)
{
    QToolButton *b = AnzeigeWerkzeug(parent, hinweis, hinweis);
    b->setIcon(Werkzeugbild(bild));
    // Matches the grid, so the picture is shown unscaled instead of in the style's own icon size.
    b->setIconSize(QSize(Seite, Seite));
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    return b;
}
