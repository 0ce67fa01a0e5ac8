#pragma once
// A test aid for driving the real program in an X session: with VARNIX_WIDGETSTAND naming a
// file, the program writes there every 200 ms where its visible windows, buttons, fields, labels,
// open menus, the child-window area and the lanes window's scroll boxes lie on the screen, so
// that a test can click them with synthetic input and check their sizes; for the main window
// also its tool and status bars, the fonts of its data list, control centre, status bar and
// menu bar ("schrift": family|points), whether it can be moved, and the last sound it played
// ("klang"), the focused widget ("fokus") and, first, the number of the write ("stand"). One line
// per widget:
// window, kind, name, text, x, y, width, height, enabled (tab-separated, global coordinates).
#include <QObject>
#include <QString>
#include <QTimer>

class TWidgetStand : public QObject {
public:
    explicit TWidgetStand(const QString &datei, QObject *parent = nullptr);
    // The current lines (also what the timer writes).
    static QString Stand();

private:
    void schreiben();
    QString m_datei;
    QTimer m_timer;
    qint64 m_nummer = 0;
};
