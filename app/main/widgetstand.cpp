/*
 * Writes a text picture of the visible user interface to a file at a fixed interval, one record
 * per line with tab-separated fields. The timer calls schreiben, which puts a running number in
 * front of the text from Stand. Stand walks the top-level windows, then the main window with its
 * parts, and last the keyboard focus. The helpers append to one string passed along by reference,
 * and zeile is the single place where a record is formatted, so a change to the fields belongs
 * there.
 */
#include "app/main/widgetstand.h"
#include "foundation/dateischreiben.h"

#include "app/main/hauptfenster.h"
#include "foundation/ui/fensterdispatch.h"
#include "lanes/panels/bahnen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSaveFile>
#include <QListWidget>
#include <QScrollArea>
#include <QTabBar>
#include <QTextEdit>
#include <QTableView>
#include <QToolButton>
#include <QTreeWidget>

namespace {

// Tab and line break separate fields and records, so one inside a text would shift the columns or
// split the record. "Bahn\t1" becomes "Bahn 1".
QString bereinigt(QString t)
{
    t.replace(QLatin1Char('\t'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return t;
}

// A record has nine fields: window, kind, name, text, x, y, width, height and a flag. An enabled
// button at 10,20 of size 80 by 24 ends in 10, 20, 80, 24, 1. The flag usually means enabled, but
// some callers pass visible or active instead.
void zeile(QString &aus, const QString &fenster, const char *art, const QString &name, const QString &text,
           const QRect &r, bool aktiv)
{
    aus += QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\t%7\t%8\t%9\n")
               .arg(bereinigt(fenster), QLatin1String(art), bereinigt(name), bereinigt(text))
               .arg(r.x())
               .arg(r.y())
               .arg(r.width())
               .arg(r.height())
               .arg(aktiv ? 1 : 0);
}

// Screen coordinates put the records of different windows into one common system.
QRect global(const QWidget *w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

// The rows of a table view in sight: name = row number, text = the cells joined by " | ".
void tabellenZeilen(QString &aus, const QString &fenster, QTableView *t)
{
    const QAbstractItemModel *m = t->model();
    if (!m)
        return;
    const QRect sicht = t->viewport()->rect();
    for (int r = 0; r < m->rowCount(); ++r) {
        QRect z;
        QStringList zellen;
        for (int c = 0; c < m->columnCount(); ++c) {
            if (t->isColumnHidden(c))
                continue;
            const QModelIndex i = m->index(r, c);
            // The row's rectangle grows cell by cell: cells 100 and 50 pixels wide side by side
            // give a row 150 wide. Hidden columns were skipped above and add neither width nor
            // text.
            z = z.united(t->visualRect(i));
            zellen << m->data(i).toString();
        }
        // Clipping to the viewport drops rows that are scrolled away and shortens those cut off at
        // the edge. A row 20 high starting at 190 in a viewport 200 high is reported with height
        // 10.
        z = z.intersected(sicht);
        if (z.isEmpty())
            continue;
        zeile(aus, fenster, "zeile", QString::number(r + 1), zellen.join(QStringLiteral(" | ")),
              QRect(t->viewport()->mapToGlobal(z.topLeft()), z.size()), t->isEnabled());
    }
}

// Buttons, fields, labels, tabs, list entries and table rows below `f` in sight.
void inhaltZeilen(QString &aus, const QString &name, QWidget *f)
{
    // findChildren searches all levels below f, so nested panels need no recursion here.
    for (QWidget *w : f->findChildren<QWidget *>()) {
        // isVisible is also false when a parent is hidden, which leaves out pages that are not in
        // front.
        if (!w->isVisible())
            continue;
        // A widget is reported under the first kind that fits, so the order matters. The edit line
        // of a drop-down is passed over because the drop-down itself reports the text, and
        // QListWidget has to come before QListView, its base class.
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            zeile(aus, name, "knopf", b->objectName(), b->text(), global(b), b->isEnabled());
        else if (auto *e = qobject_cast<QLineEdit *>(w); e && !qobject_cast<QComboBox *>(e->parentWidget()))
            zeile(aus, name, "feld", e->objectName(), e->text(), global(e), e->isEnabled());
        else if (auto *c = qobject_cast<QComboBox *>(w))
            zeile(aus, name, "feld", c->objectName(), c->currentText(), global(c), c->isEnabled());
        else if (auto *te = qobject_cast<QTextEdit *>(w))
            zeile(aus, name, "feld", te->objectName(), te->toPlainText(), global(te), te->isEnabled());
        else if (auto *l = qobject_cast<QLabel *>(w); l && !l->text().isEmpty())
            zeile(aus, name, "text", l->objectName(), l->text(), global(l), l->isEnabled());
        else if (l && !l->objectName().isEmpty() && !l->pixmap().isNull())
            zeile(aus, name, "bild", l->objectName(), l->toolTip(), global(l), l->isEnabled());
        else if (auto *tb = qobject_cast<QTabBar *>(w)) {
            for (int i = 0; i < tb->count(); ++i)
                zeile(aus, name, "reiter", tb->objectName(), tb->tabText(i),
                      QRect(tb->mapToGlobal(tb->tabRect(i).topLeft()), tb->tabRect(i).size()), tb->isTabEnabled(i));
        } else if (auto *lw = qobject_cast<QListWidget *>(w)) {
            for (int i = 0; i < lw->count(); ++i) {
                // Entries are clipped like table rows, so an entry scrolled out of the list leaves
                // no record.
                const QRect r = lw->visualItemRect(lw->item(i)).intersected(lw->viewport()->rect());
                if (!r.isEmpty() && !lw->item(i)->isHidden())
                    zeile(aus, name, "eintrag", lw->objectName(), lw->item(i)->text(),
                          QRect(lw->viewport()->mapToGlobal(r.topLeft()), r.size()), lw->isEnabled());
            }
        } else if (auto *tw = qobject_cast<QTreeWidget *>(w)) {
            // The iterator visits the items of all levels; those below a collapsed parent have an
            // empty rectangle and drop out. The text is that of the first column.
            for (QTreeWidgetItemIterator it(tw); *it; ++it) {
                const QRect r = tw->visualItemRect(*it).intersected(tw->viewport()->rect());
                if (!r.isEmpty() && !(*it)->isHidden())
                    zeile(aus, name, "eintrag", tw->objectName(), (*it)->text(0),
                          QRect(tw->viewport()->mapToGlobal(r.topLeft()), r.size()), tw->isEnabled());
            }
        } else if (auto *t = qobject_cast<QTableView *>(w))
            tabellenZeilen(aus, name, t);
        else if (auto *lv = qobject_cast<QListView *>(w); lv && lv->model()) {
            // a plain list view, as the open list of a drop-down
            for (int i = 0; i < lv->model()->rowCount(lv->rootIndex()); ++i) {
                const QModelIndex x = lv->model()->index(i, lv->modelColumn(), lv->rootIndex());
                const QRect r = lv->visualRect(x).intersected(lv->viewport()->rect());
                if (!r.isEmpty() && !lv->isRowHidden(i))
                    zeile(aus, name, "eintrag", lv->objectName(), x.data().toString(),
                          QRect(lv->viewport()->mapToGlobal(r.topLeft()), r.size()), lv->isEnabled());
            }
        }
    }
}

void fensterZeilen(QString &aus, QWidget *f)
{
    // A window without an object name goes by its title, so that its records can still be told
    // apart.
    const QString name = f->objectName().isEmpty() ? f->windowTitle() : f->objectName();
    zeile(aus, name, "fenster", f->objectName(), f->windowTitle(), global(f), f->isActiveWindow());
    // The text holds family and size, such as "Arial|9". Qt gives -1 as the point size when the
    // font was set in pixels.
    zeile(aus, name, "schrift", f->objectName(), f->font().family() + QLatin1Char('|') + QString::number(f->font().pointSizeF()),
          global(f), true);
    inhaltZeilen(aus, name, f);
}

} // namespace

TWidgetStand::TWidgetStand(const QString &datei, QObject *parent) : QObject(parent), m_datei(datei)
{
    // At 200 ms the file is rewritten up to five times a second. The timer needs a running event
    // loop, which a modal dialog provides too, so dialogs appear in the file while they are open.
    m_timer.setInterval(200);
    connect(&m_timer, &QTimer::timeout, this, &TWidgetStand::schreiben);
    m_timer.start();
}

// Collects the state without touching the file or the counter.
QString TWidgetStand::Stand()
{
    QString aus;
    for (QWidget *f : QApplication::topLevelWidgets()) {
        if (!f->isVisible())
            continue;
        // An open menu is a top-level widget of its own. Its entries are actions, not child
        // widgets, so they are read from the menu and placed by actionGeometry.
        if (auto *m = qobject_cast<QMenu *>(f)) {
            for (QAction *a : m->actions())
                if (!a->isSeparator() && a->isVisible())
                    zeile(aus, QStringLiteral("Menue"), "eintrag", a->objectName(), a->text(),
                          QRect(m->mapToGlobal(m->actionGeometry(a).topLeft()), m->actionGeometry(a).size()), a->isEnabled());
            continue;
        }
        // The main window is left out of this loop because its parts are written one by one below,
        // under names of their own.
        if (f == Main)
            continue;
        fensterZeilen(aus, f);
    }
    if (Main && Main->isVisible()) {
        zeile(aus, QStringLiteral("Main"), "fenster", Main->objectName(), Main->windowTitle(), global(Main),
              Main->isActiveWindow());
        // The record takes its name from the key in Knoepfe and prefers the tooltip as text,
        // falling back to the caption when there is none.
        for (const auto &[name, k] : Main->Knoepfe)
            if (k->isVisible())
                zeile(aus, QStringLiteral("Main"), "knopf", name, k->toolTip().isEmpty() ? k->text() : k->toolTip(),
                      global(k), k->isEnabled());
        zeile(aus, QStringLiteral("Main"), "bereich", QStringLiteral("Kindbereich"), QString(), global(Main->Kindbereich()),
              Main->Kindbereich()->isVisible());
        // the active child window's page, the navigation and the data list
        inhaltZeilen(aus, QStringLiteral("Kind"), Main->Kindbereich());
        inhaltZeilen(aus, QStringLiteral("Navigation"), Main->PRegie);
        if (Main->Grid->isVisible())
            tabellenZeilen(aus, QStringLiteral("Liste"), Main->Grid);
        inhaltZeilen(aus, QStringLiteral("Listenleiste"), Main->Splitter);
        // what the settings steer on the window: bars, fonts, frame and the last sound
        for (QWidget *w : {Main->PSchalter, Main->PStatusBar})
            zeile(aus, QStringLiteral("Main"), "bereich", w->objectName(), QString(), global(w), w->isVisible());
        for (QWidget *w : {static_cast<QWidget *>(Main->Grid), static_cast<QWidget *>(Main->ListViewButton),
                           static_cast<QWidget *>(Main->StatusBar), static_cast<QWidget *>(Main->Knoepfe[QStringLiteral("MBtnWettkampf")])})
            zeile(aus, QStringLiteral("Main"), "schrift", w->objectName(),
                  w->font().family() + QLatin1Char('|') + QString::number(w->font().pointSizeF()), global(w), w->isVisible());
        // The value stands in the text field: "1" while the window has its normal frame, "0" once
        // the frameless flag is set.
        zeile(aus, QStringLiteral("Main"), "eigenschaft", QStringLiteral("Verschiebbar"),
              Main->windowFlags().testFlag(Qt::FramelessWindowHint) ? QStringLiteral("0") : QStringLiteral("1"), global(Main), true);
        zeile(aus, QStringLiteral("Main"), "eigenschaft", QStringLiteral("ColorMain"),
              Main->centralWidget()->palette().color(QPalette::Window).name(), global(Main), true);
        // A sound has no place on the screen, so the empty rectangle gives zeros for position and
        // size.
        zeile(aus, QStringLiteral("Main"), "klang", QStringLiteral("LetzterKlang"), Main->LetzterKlang, QRect(), true);
        // The cast gives null when the lane window does not exist or is of another type, and the
        // two scroll areas are then left out.
        if (auto *b = dynamic_cast<TBahnen *>(KindFenster(faBahnen)))
            for (QScrollArea *s : {b->Scroll4Bahnen, b->Scroll6Bahnen})
                zeile(aus, QStringLiteral("Main"), "bereich", s == b->Scroll4Bahnen ? QStringLiteral("Scroll4Bahnen")
                                                                                     : QStringLiteral("Scroll6Bahnen"),
                      QString(), global(s), s->isVisible());
    }
    // where keys go: the focused widget (a drop-down for its edit line) in its window, and
    // whether that window is the active one (text "liste" while the open list of a drop-down
    // has it)
    if (QWidget *fokus = QApplication::focusWidget()) {
        // The edit line's focus is credited to its drop-down, so the name matches the "feld"
        // record written for that drop-down.
        QWidget *w = qobject_cast<QComboBox *>(fokus->parentWidget()) ? fokus->parentWidget() : fokus;
        // Worked out before w may be replaced below: the open list counts as active because it is
        // the active popup, even if its window is not the active one.
        const bool aktiv = w->window()->isActiveWindow() || w->window() == QApplication::activePopupWidget();
        QString liste;
        // The open list sits in a popup whose parent is the drop-down. Switching w to the
        // drop-down makes the window determined next the one that holds it, not the popup.
        if (auto *c = qobject_cast<QComboBox *>(w->window()->parentWidget()); c && w->window()->windowType() == Qt::Popup) {
            w = c;
            liste = QStringLiteral("liste");
        }
        QWidget *f = w->window();
        const QString fenster = f == Main ? QStringLiteral("Main") : f->objectName().isEmpty() ? f->windowTitle() : f->objectName();
        zeile(aus, fenster, "fokus", w->objectName(), liste, global(w), aktiv);
    }
    return aus;
}

void TWidgetStand::schreiben()
{
    // a number of its own per write, so that a reader can tell a new state from an old one
    QString aus;
    // The number stands in the name field of the first record. It is raised before use, so the
    // first write carries 1 and the second 2.
    zeile(aus, QString(), "stand", QString::number(++m_nummer), QString(), QRect(), true);
    // The whole text is built before the file is written, so a record is not put out while widgets
    // are still being read.
    DateiSchreiben(m_datei, (aus + Stand()).toUtf8());
}
