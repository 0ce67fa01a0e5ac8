/*
 * Turns the visible part of a window into tab-separated text and hands it to a file writer on a
 * timer. Each tick rebuilds the whole text from the live widgets, so nothing is remembered between
 * two writes.
 */
#include "display_program/anzeigestand.h"

#include "foundation/dateischreiben.h"

#include <QLabel>
#include <QWidget>

namespace {

// Tabs separate the fields and a line feed ends the record, so a label with two lines of text
// would otherwise split its record.
QString bereinigt(QString t)
{
    for (QChar c : {QLatin1Char('\t'), QLatin1Char('\n'), QLatin1Char('\r')})
        t.replace(c, QLatin1Char(' '));
    return t;
}

void zeile(QString &aus, const char *art, const QWidget *w, const QString &text)
{
    const QRect r(w->mapToGlobal(QPoint(0, 0)), w->size());
    aus += QStringLiteral("Anzeige\t%1\t%2\t%3\t%4\t%5\t%6\t%7\t%8\n")
               .arg(QLatin1String(art), bereinigt(w->objectName()), bereinigt(text))
               .arg(r.x())
               .arg(r.y())
               .arg(r.width())
               .arg(r.height())
               .arg(w->isEnabled() ? 1 : 0);
}

} // namespace

TAnzeigeStand::TAnzeigeStand(const QString &datei, QWidget *fenster) : m_datei(datei), m_fenster(fenster)
{
    m_timer.setInterval(200);
    // An empty text is handed on as well, so hiding the window changes what is written.
    connect(&m_timer, &QTimer::timeout, this, [this] { DateiSchreiben(m_datei, Stand(m_fenster).toUtf8()); });
    m_timer.start();
}

QString TAnzeigeStand::Stand(const QWidget *fenster)
{
    QString aus;
    if (!fenster || !fenster->isVisible())
        return aus;
    // the boards and panels in sight, then every label in sight with its text
    for (const QWidget *w : fenster->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (w->isVisible() && !qobject_cast<const QLabel *>(w))
            zeile(aus, "bereich", w, QString());
    // Labels are searched at any depth, while the loop above takes direct children only and leaves
    // labels out, so a label directly in the window is listed once.
    for (const QLabel *l : fenster->findChildren<QLabel *>())
        if (l->isVisible() && !l->text().isEmpty())
            zeile(aus, "text", l, l->text());
    return aus;
}
