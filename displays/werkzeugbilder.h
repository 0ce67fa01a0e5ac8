#pragma once
// The pictures of the display windows' tool buttons, drawn in code: the formatting buttons of
// the text pages, the save and delete buttons beside the name choosers, the file choice and
// the arrows of the speed bars.
#include <QIcon>
#include <QString>

class QToolButton;
class QWidget;

enum class TWerkzeugbild {
    Speichern,
    Loeschen,
    Fett,
    Kursiv,
    Unterstrichen,
    Textfarbe,
    Hintergrundfarbe,
    Absatzfarbe,
    EinzugMehr,
    EinzugWeniger,
    Einfuegen,
    Bild,
    Ordner,
    Links,
    Rechts,
};

QIcon Werkzeugbild(TWerkzeugbild bild);
// A tool button that shows only its picture; the hint is its tool tip and its text.
QToolButton *AnzeigeWerkzeug(QWidget *parent, TWerkzeugbild bild, const QString &hinweis);
