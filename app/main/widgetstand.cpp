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
#include <QScrollArea>
#include <QToolButton>

namespace {

QString bereinigt(QString t)
{
    t.replace(QLatin1Char('\t'), QLatin1Char(' '));
    t.replace(QLatin1Char('\n'), QLatin1Char(' '));
    t.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return t;
}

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

QRect global(const QWidget *w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

void fensterZeilen(QString &aus, QWidget *f)
{
    const QString name = f->objectName().isEmpty() ? f->windowTitle() : f->objectName();
    zeile(aus, name, "fenster", f->objectName(), f->windowTitle(), global(f), f->isActiveWindow());
    for (QWidget *w : f->findChildren<QWidget *>()) {
        if (!w->isVisible())
            continue;
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            zeile(aus, name, "knopf", b->objectName(), b->text(), global(b), b->isEnabled());
        else if (auto *e = qobject_cast<QLineEdit *>(w); e && !qobject_cast<QComboBox *>(e->parentWidget()))
            zeile(aus, name, "feld", e->objectName(), e->text(), global(e), e->isEnabled());
        else if (auto *c = qobject_cast<QComboBox *>(w))
            zeile(aus, name, "feld", c->objectName(), c->currentText(), global(c), c->isEnabled());
        else if (auto *l = qobject_cast<QLabel *>(w); l && !l->text().isEmpty())
            zeile(aus, name, "text", l->objectName(), l->text(), global(l), l->isEnabled());
    }
}

} // namespace

TWidgetStand::TWidgetStand(const QString &datei, QObject *parent) : QObject(parent), m_datei(datei)
{
    m_timer.setInterval(200);
    connect(&m_timer, &QTimer::timeout, this, &TWidgetStand::schreiben);
    m_timer.start();
}

QString TWidgetStand::Stand()
{
    QString aus;
    for (QWidget *f : QApplication::topLevelWidgets()) {
        if (!f->isVisible())
            continue;
        if (auto *m = qobject_cast<QMenu *>(f)) {
            for (QAction *a : m->actions())
                if (!a->isSeparator() && a->isVisible())
                    zeile(aus, QStringLiteral("Menue"), "eintrag", a->objectName(), a->text(),
                          QRect(m->mapToGlobal(m->actionGeometry(a).topLeft()), m->actionGeometry(a).size()), a->isEnabled());
            continue;
        }
        if (f == Main)
            continue;
        fensterZeilen(aus, f);
    }
    if (Main && Main->isVisible()) {
        zeile(aus, QStringLiteral("Main"), "fenster", Main->objectName(), Main->windowTitle(), global(Main),
              Main->isActiveWindow());
        for (const auto &[name, k] : Main->Knoepfe)
            if (k->isVisible())
                zeile(aus, QStringLiteral("Main"), "knopf", name, k->toolTip().isEmpty() ? k->text() : k->toolTip(),
                      global(k), k->isEnabled());
        zeile(aus, QStringLiteral("Main"), "bereich", QStringLiteral("Kindbereich"), QString(), global(Main->Kindbereich()),
              Main->Kindbereich()->isVisible());
        if (auto *b = dynamic_cast<TBahnen *>(KindFenster(faBahnen)))
            for (QScrollArea *s : {b->Scroll4Bahnen, b->Scroll6Bahnen})
                zeile(aus, QStringLiteral("Main"), "bereich", s == b->Scroll4Bahnen ? QStringLiteral("Scroll4Bahnen")
                                                                                     : QStringLiteral("Scroll6Bahnen"),
                      QString(), global(s), s->isVisible());
    }
    return aus;
}

void TWidgetStand::schreiben()
{
    DateiSchreiben(m_datei, Stand().toUtf8());
}
