// The mouse, drag and focus events of the training window's fields.
#include "training/trainingfenster.h"

#include "competitions/teamgame/spieldatenfenster.h"
#include "engine/scoring/startfolge.h"
#include "foundation/state.h"
#include "lanes/bus/timermodul.h"
#include "lanes/cards/chipkarte.h"
#include "training/starterliste.h"

#include <QComboBox>
#include <QDate>
#include <QDrag>
#include <QDropEvent>
#include <QFrame>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollArea>
#include <QWheelEvent>

namespace {

// A press moved 10 pixels or more with the left button held.
bool ziehenBeginnt(QEvent *e, const QPoint &druck)
{
    // The distance is the sum of both axes: 6 right and 4 down make 10 and start a drag, 5 and 4
    // do not. buttons() is needed because a move event names no single button. The cast requires
    // that callers pass mouse events only.
    const auto *m = static_cast<QMouseEvent *>(e);
    return (m->buttons() & Qt::LeftButton) && (m->position().toPoint() - druck).manhattanLength() >= 10;
}

// exec() returns only when the drag has ended, so whatever a caller does after this call happens
// after the drop. Qt disposes of the QDrag, which owns the data.
void ziehen(QObject *quelle, const char *art, const QByteArray &inhalt, Qt::DropAction aktion)
{
    auto *drag = new QDrag(quelle);
    auto *daten = new QMimeData;
    daten->setData(QString::fromLatin1(art), inhalt);
    drag->setMimeData(daten);
    drag->exec(aktion);
}

} // namespace

// Returns the visible row, 1 to 12, that a widget belongs to, or 0 for none. The group box counts
// with its inner line edit too, since that receives the focus and mouse events. The rows must be
// built before this runs, because each group box is dereferenced.
int TTraining::zeileVon(QObject *o) const
{
    for (int k = 1; k <= 12; ++k) {
        const TStarterzeile &z = Zeilen[k];
        if (o == z.EStartnr || o == z.EStarterName || o == z.EStarterVorname || o == z.EStarterPassnr || o == z.CStarterGruppe
            || o == z.CStarterGruppe->lineEdit() || o == z.EStarterProgramm || o == z.EStartfolge)
            return k;
    }
    return 0;
}

// Tests the watched objects in turn: short name, date, the two scroll panels, the list's viewport,
// and then the fields of a starter row. Returning true consumes the event; the others go on to the
// base class, so that the fields keep their normal behaviour.
bool TTraining::eventFilter(QObject *o, QEvent *e)
{
    if (o == EKurzname) {
        switch (e->type()) {
        case QEvent::MouseButtonDblClick:
            KurznameVorschlagen();
            return true;
        case QEvent::MouseButtonPress:
            // The press is only remembered and passed on, so a plain click still places the
            // cursor. The following moves decide whether it becomes a drag.
            m_druck = static_cast<QMouseEvent *>(e)->position().toPoint();
            break;
        case QEvent::MouseMove:
            // the training dragged into the data list, which takes it as its save command
            if (ziehenBeginnt(e, m_druck)) {
                ziehen(this, KurznameMime, EKurzname->text().toUtf8(), Qt::CopyAction);
                return true;
            }
            break;
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto *d = static_cast<QDropEvent *>(e);
            if (d->mimeData()->hasFormat(QString::fromLatin1(DatenlisteMime)))
                d->acceptProposedAction();
            else
                d->ignore();
            // Consumed even when refused, or the line edit would handle the drag itself and could
            // take dropped text as input.
            return true;
        }
        case QEvent::Drop: {
            auto *d = static_cast<QDropEvent *>(e);
            if (d->mimeData()->hasFormat(QString::fromLatin1(DatenlisteMime))) {
                d->acceptProposedAction();
                DatensatzLaden();
            }
            return true;
        }
        default:
            break;
        }
        return TKindFensterBasis::eventFilter(o, e);
    }
    if (o == EDatum && e->type() == QEvent::MouseButtonDblClick) {
        // Setting the text fires textChanged, which carries today's date into the slot.
        EDatum->setText(QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")));
        return true;
    }
    if (o == PanelHeader || o == PanelBottom) {
        if (e->type() == QEvent::DragEnter) {
            // While a drag rests on one of the panels the timer runs, with step -1 at the header
            // and 1 at the bottom. Leaving or dropping stops it.
            MoveSchritt = o == PanelHeader ? -1 : 1;
            TimerMoveStarter.start();
            static_cast<QDragEnterEvent *>(e)->acceptProposedAction();
        } else if (e->type() == QEvent::DragLeave || e->type() == QEvent::Drop) {
            TimerMoveStarter.stop();
        }
        return QObject::eventFilter(o, e);
    }
    if (o == ScrollStarterliste->viewport() && e->type() == QEvent::Wheel) {
        // with Ctrl held each wheel step moves the list by one row
        auto *r = static_cast<QWheelEvent *>(e);
        if (r->modifiers() & Qt::ControlModifier) {
            Rollen(r->angleDelta().y() < 0 ? 1 : -1);
            return true;
        }
        return TKindFensterBasis::eventFilter(o, e);
    }
    const int k = zeileVon(o);
    if (k == 0)
        return TKindFensterBasis::eventFilter(o, e);
    TStarterzeile &z = Zeilen[k];
    switch (e->type()) {
    case QEvent::FocusIn:
        ZeileWaehlen(k);
        if (o == z.EStartfolge) {
            TWettkDef *w = slot();
            TSpielerDef *s = w ? starterliste::Starter(*w, ZeilePosition(k)) : nullptr;
            // The default order is offered only to a start-ready starter whose field is empty; an
            // order already entered stays. It goes into both the field and the record.
            if (s && s->Startbereit && z.EStartfolge->text().isEmpty()) {
                const QString folge = starterliste::StandardStartfolge(*w, ZeilePosition(k));
                z.EStartfolge->setText(folge);
                StartfolgeSetzen(*s, folge);
            }
        }
        break;
    case QEvent::MouseButtonDblClick:
        if (o == z.EStartfolge) {
            StartfolgeDoppelklick(k);
            return true;
        }
        break;
    case QEvent::MouseButtonPress:
        if (o == z.EStarterName || o == z.EStartnr) {
            ZeileWaehlen(k);
            // a card in the open reader is read for this starter
            if (o == z.EStarterName && ChipkarteOk && TimerModul && ChipkarteVorhanden()) {
                TimerModul->KarteWarten = true;
                TimerModul->Timer7.start();
            }
            TWettkDef *w = slot();
            m_druck = static_cast<QMouseEvent *>(e)->position().toPoint();
            // Only the name field of a starter who has not started can begin a drag. 0 means none,
            // and since rows count from 1 it never matches k in the move below.
            m_ziehZeile = w && !starterliste::Gestartet(*w, ZeilePosition(k)) && o == z.EStarterName ? k : 0;
        }
        break;
    case QEvent::MouseMove:
        if (m_ziehZeile == k && ziehenBeginnt(e, m_druck)) {
            // Cleared before the drag, because ziehen() runs until the drop and a later move must
            // not start a second one from the same press.
            m_ziehZeile = 0;
            ziehen(this, StarterMime, QByteArray::number(k), Qt::MoveAction);
            // The drag may have ended over a scroll panel, so the timer is stopped here as well.
            TimerMoveStarter.stop();
            return true;
        }
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *d = static_cast<QDropEvent *>(e);
        TWettkDef *w = slot();
        // A drop needs the name field, a position that allows it, and either a starter row or a
        // data list entry. The other fields of the row refuse.
        const bool erlaubt = o == z.EStarterName && w && starterliste::AblegenErlaubt(*w, ZeilePosition(k))
            && (d->mimeData()->hasFormat(QString::fromLatin1(StarterMime)) || d->mimeData()->hasFormat(QString::fromLatin1(DatenlisteMime)));
        if (erlaubt)
            d->acceptProposedAction();
        else
            d->ignore();
        TimerMoveStarter.stop();
        return true;
    }
    case QEvent::Drop: {
        auto *d = static_cast<QDropEvent *>(e);
        TimerMoveStarter.stop();
        if (o != z.EStarterName)
            return true;
        if (d->mimeData()->hasFormat(QString::fromLatin1(StarterMime))) {
            const int von = d->mimeData()->data(QString::fromLatin1(StarterMime)).toInt();
            // Accepted only if the move succeeded, so a refused one is not reported as done to the
            // drag's source.
            if (StarterAblegen(von, k))
                d->acceptProposedAction();
        } else if (d->mimeData()->hasFormat(QString::fromLatin1(DatenlisteMime))) {
            // spielerUebernehmen() is given no row, so the target row has to be selected before it
            // runs.
            ZeileWaehlen(k);
            spielerUebernehmen();
            d->acceptProposedAction();
        }
        return true;
    }
    case QEvent::Wheel: {
        const int delta = static_cast<QWheelEvent *>(e)->angleDelta().y();
        // Over a row's fields the wheel scrolls the list even without Ctrl: a delta of -120 gives
        // 1, 120 gives -1. Consuming the event also keeps the group box from changing its value
        // while scrolling.
        Rollen(delta < 0 ? 1 : -1);
        return true;
    }
    default:
        break;
    }
    return TKindFensterBasis::eventFilter(o, e);
}
