#pragma once
// "Kalender": a month sheet, Monday first, lent to the calendar panels of the appointments
// window. A click on a day picks it and reports it; a double click reports it as well.
#include "club/terminlogik.h"

#include <QDate>
#include <QFrame>
#include <functional>

class QLabel;
class QTableWidget;
class QToolButton;

class TKalender : public QFrame {
    Q_OBJECT
public:
    explicit TKalender(QWidget *parent = nullptr);

    // Shows the month of GewaehltesDatum.
    void FormActivate();
    // Fills the week rows 2..7 of the grid for the month shown.
    void MonatAufbauen();
    void MonatZurueck();
    void MonatVor();
    // Picks the day of a grid cell (row 1..6 of the weeks, column 0..6); false for no day.
    bool TagWaehlen(int zeile, int spalte);

    int AngezeigterMonat = 1;
    int AngezeigtesJahr = 2000;
    QDate GewaehltesDatum;
    TMonatsblatt Blatt;

    // A day clicked (and, for a double click, once more as a new entry).
    std::function<void(const QDate &)> TagGeklickt;
    std::function<void(const QDate &)> TagDoppelklick;

    QLabel *LMonat;
    QToolButton *IZurueck, *IVor;
    QTableWidget *Gitter;

private:
    void beschriften();
};
