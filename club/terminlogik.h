#pragma once
// Window-free rules of the appointments: the month sheet of the calendar and the quarter-hour
// steps of the time buttons.
#include <QDate>
#include <QTime>
#include <array>

// Six week rows of seven days, Monday first: the day number of each cell and its kind
// (1 previous month, 2 the month shown, 3 next month).
struct TMonatsblatt {
    static constexpr int Zellen = 42;
    std::array<int, Zellen> Tag{};
    std::array<int, Zellen> Art{};
};

TMonatsblatt MonatAufbauen(int monat, int jahr);
// The day of a cell (0..41) of the sheet of that month; invalid for a cell out of range.
QDate KalenderTag(const TMonatsblatt &blatt, int monat, int jahr, int zelle);

// The first move of a time button: from a quarter hour 15 minutes on or back, else to the next
// or previous quarter hour; seconds are dropped and midnight wraps.
QTime ZeitSchritt(const QTime &zeit, bool hoch);
