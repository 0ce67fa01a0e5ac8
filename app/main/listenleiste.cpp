/*
 * Builds the clickable images of the list bar from one table of command names and hints. An
 * image's object name is at once its command, the key of its drawing and the key for finding the
 * label again, so one event filter can serve the whole bar. The labels are created once; a change
 * of the bar's height only gives them freshly drawn pictures. Two of the commands are registered
 * here as well, and they are passed on to the child window.
 */
#include "app/main/listenleiste.h"

#include "foundation/ui/befehle.h"
#include "foundation/ui/befehlsnamen.h"
#include "app/main/hauptfenster.h"
#include "foundation/ui/kindfenster.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

struct TBildDef {
    const char *Name, *Hinweis;
};

// The order of the entries is the order in the bar, and it must also match the member list in
// ListenleisteBilderBauen, which is walked in step with this table.
const std::vector<TBildDef> &bilder()
{
    static const std::vector<TBildDef> b{
        {Befehl::IAuswaehlen, "Datensatz auswählen"}, {Befehl::IAendern, "Datensatz speichern"},
        {Befehl::ILoeschen, "Datensatz löschen"},     {Befehl::IPrint, "Liste drucken"},
        {Befehl::IFormular, "Formular erstellen"},    {Befehl::IFilter, "Liste filtern"},
        {Befehl::IFestlegen, "Tabellenhöhe festlegen"},
    };
    return b;
}

const QColor kStrich(0x2F, 0x3A, 0x4F);

// Clicks on the images: the left button carries out the image's command; the right button on
// "Datensatz speichern" opens its menu.
class TBildKlick : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *o, QEvent *e) override
    {
        // Without a main window there is nothing to carry out a command, so the event goes on as
        // usual.
        if (e->type() != QEvent::MouseButtonPress || !Main)
            return QObject::eventFilter(o, e);
        auto *m = static_cast<QMouseEvent *>(e);
        const QString name = o->objectName();
        if (m->button() == Qt::RightButton && name == QLatin1String(Befehl::IAendern)) {
            // The click counts as handled even if the menu does not exist, so a right click here
            // never reaches the label itself.
            if (QMenu *menue = Main->Popups[QStringLiteral("PopupSpeichern")])
                menue->popup(m->globalPosition().toPoint());
            return true;
        }
        if (m->button() == Qt::LeftButton) {
            Main->Ausfuehren(name);
            return true;
        }
        return QObject::eventFilter(o, e);
    }
};

} // namespace

const QStringList &ListenleisteBildnamen()
{
    static const QStringList n = [] {
        QStringList l;
        for (const TBildDef &b : bilder())
            l << QString::fromLatin1(b.Name);
        return l;
    }();
    return n;
}

// Draws the picture anew at each call; nothing is cached. The shapes are vector drawings, so they
// stay sharp at any height.
QPixmap ListenleisteBild(const QString &name, int hoehe)
{
    // This check also guards the last branch below: it has no name test and draws "IFestlegen" for
    // whatever is left. A new table entry therefore needs its own branch, or it gets that picture.
    if (!ListenleisteBildnamen().contains(name))
        return {};
    // Heights under 8 are raised to 8, so zero or a negative height still gives a usable picture.
    const int h = std::max(8, hoehe);
    QPixmap bild(h, h);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    // The pen is scaled too: at a height of 24 the factor is 1.5, and the 1.2 wide stroke becomes
    // 1.8 pixels.
    p.scale(h / 16.0, h / 16.0);   // drawn on a 16 × 16 grid
    QPen stift(kStrich, 1.2);
    p.setPen(stift);
    if (name == QLatin1String("IAuswaehlen")) {
        // a sheet with an arrow pointing into it
        p.setBrush(Qt::white);
        p.drawRect(QRectF(6, 2, 8, 12));
        p.setBrush(QColor(0x2E, 0x7D, 0x32));
        p.drawPolygon(QPolygonF({QPointF(1, 6), QPointF(6, 6), QPointF(6, 3.5), QPointF(10, 8), QPointF(6, 12.5),
                                 QPointF(6, 10), QPointF(1, 10)}));
    } else if (name == QLatin1String(Befehl::IAendern)) {
        // a floppy disk
        p.setBrush(QColor(0x3F, 0x6F, 0xB5));
        p.drawRoundedRect(QRectF(2, 2, 12, 12), 1.5, 1.5);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 2, 7, 4.5));
        p.setBrush(QColor(0xD0, 0xD8, 0xE8));
        p.drawRect(QRectF(4, 9, 8, 5));
    } else if (name == QLatin1String("ILoeschen")) {
        // a red cross
        stift.setColor(QColor(0xC6, 0x28, 0x28));
        stift.setWidthF(2.6);
        stift.setCapStyle(Qt::RoundCap);
        p.setPen(stift);
        p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
        p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
    } else if (name == QLatin1String("IPrint")) {
        // a printer with a sheet
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 1.5, 7, 5));
        p.setBrush(QColor(0x9E, 0xA7, 0xB8));
        p.drawRoundedRect(QRectF(1.5, 6, 13, 6), 1, 1);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(4.5, 10, 7, 4.5));
    } else if (name == QLatin1String("IFormular")) {
        // a form with lines and a pencil stroke
        p.setBrush(Qt::white);
        p.drawRect(QRectF(2.5, 1.5, 9, 13));
        for (qreal y : {4.5, 7.0, 9.5})
            p.drawLine(QPointF(4.5, y), QPointF(9.5, y));
        stift.setColor(QColor(0xE0, 0x8E, 0x0B));
        stift.setWidthF(2.2);
        p.setPen(stift);
        p.drawLine(QPointF(9, 13), QPointF(14.5, 7.5));
    } else if (name == QLatin1String("IFilter")) {
        // a funnel
        p.setBrush(QColor(0x5C, 0x6C, 0x9C));
        p.drawPolygon(QPolygonF({QPointF(1.5, 2.5), QPointF(14.5, 2.5), QPointF(9.5, 8.5), QPointF(9.5, 14),
                                 QPointF(6.5, 12.5), QPointF(6.5, 8.5)}));
    } else {
        // "Tabellenhöhe festlegen": a bar between two arrows, with a pin
        stift.setWidthF(1.6);
        p.setPen(stift);
        p.drawLine(QPointF(2, 8), QPointF(14, 8));
        p.setBrush(kStrich);
        p.drawPolygon(QPolygonF({QPointF(8, 1), QPointF(11, 4.5), QPointF(5, 4.5)}));
        p.drawPolygon(QPolygonF({QPointF(8, 15), QPointF(11, 11.5), QPointF(5, 11.5)}));
        p.setBrush(QColor(0xC6, 0x28, 0x28));
        p.drawEllipse(QPointF(13, 8), 1.8, 1.8);
    }
    return bild;
}

void ListenleisteBilderBauen(TMain &main, QHBoxLayout &leiste)
{
    auto *klick = new TBildKlick(&main);
    // With IUnten at index 3, the first six images go to the indexes 4 to 9, since the index is
    // raised before each insertion. If IUnten is not in the layout, the index is -1 and stays so,
    // and each image is appended at the end in table order.
    int nach = leiste.indexOf(main.IUnten);
    // Addresses of the main window's members, in table order; a swapped entry would put a label
    // into the wrong member without any error.
    QLabel **ziel[] = {&main.IAuswaehlen, &main.IAendern, &main.ILoeschen, &main.IPrint,
                       &main.IFormular,   &main.IFilter,  &main.IFestlegen};
    int i = 0;
    for (const TBildDef &b : bilder()) {
        auto *l = new QLabel(main.Splitter);
        l->setObjectName(QString::fromLatin1(b.Name));
        l->setToolTip(QString::fromUtf8(b.Hinweis));
        l->setStatusTip(l->toolTip());
        l->setCursor(Qt::PointingHandCursor);
        l->setPixmap(ListenleisteBild(l->objectName(), 16));
        l->installEventFilter(klick);
        if (l->objectName() == QLatin1String("IFestlegen"))
            leiste.addWidget(l);   // at the right end of the bar
        else
            leiste.insertWidget(nach < 0 ? leiste.count() : ++nach, l);
        *ziel[i++] = l;
    }
    main.IFestlegen->hide();   // for the administrator only
}

// Finds the labels by object name below the splitter and skips those not there. Each picture is
// two pixels lower than the bar: a bar of 24 gives 22, and a bar of 6 gives the minimum of 8.
void ListenleisteBilderGroesse(TMain &main, int hoehe)
{
    for (const QString &n : ListenleisteBildnamen())
        if (auto *l = main.Splitter->findChild<QLabel *>(n))
            l->setPixmap(ListenleisteBild(n, std::max(8, hoehe - 2)));
}

void ListenleisteBefehleRegistrieren()
{
    BefehlRegistrieren(Befehl::IAuswaehlen, [] { KindBefehlSenden(cbDatensatzLaden); });
    BefehlRegistrieren(Befehl::IAendern, [] { KindBefehlSenden(cbDatensatzSpeichern); });
}
