#pragma once
// A test aid for checking the display program in an X session: with VARNIX_WIDGETSTAND naming a
// file, the program writes there every 200 ms its visible boards and texts, in the line format
// of the main program's widget file: window, kind ("bereich" for a board or panel, "text" for a
// label), name, text, x, y, width, height, enabled (tab-separated, global coordinates).
// Off when the variable is not set.
#include <QObject>
#include <QString>
#include <QTimer>

class QWidget;

class TAnzeigeStand : public QObject {
public:
    TAnzeigeStand(const QString &datei, QWidget *fenster);
    // The current lines of the window.
    static QString Stand(const QWidget *fenster);

private:
    QString m_datei;
    QWidget *m_fenster;
    QTimer m_timer;
};
