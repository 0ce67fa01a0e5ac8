#pragma once
// The building blocks of a game window's header page: the caption grid, a field with its pick
// button, the filter field of the data list.
class QAction;
class QGridLayout;
class QLineEdit;
class QToolButton;
class QWidget;

// The grid of a header page: per cell a caption and its control.
class TKopfRaster {
public:
    explicit TKopfRaster(QWidget *seite);
    // The caption in grid column 2 * spalte, the control beside it.
    void Feld(int zeile, int spalte, const char *titel, QWidget *w);
    // The control and its pick button in one box.
    static QWidget *MitKnopf(QWidget *w, QToolButton *knopf);
    QGridLayout *Gitter;
};

// The read-only filter field with its buttons "Filter löschen" and "Filter anwenden" (pictures
// of `stil`'s style).
QLineEdit *FilterfeldBauen(QWidget *stil, QAction *&loeschen, QAction *&anwenden);
