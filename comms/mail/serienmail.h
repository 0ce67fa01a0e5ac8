#pragma once
// Serial mail over the ticked rows of the main data list: counting and finding the ticks (the
// tick box is column 0).
class QAbstractItemModel;

bool ZeileAngehakt(const QAbstractItemModel &sicht, int zeile);
int AngehakteZeilen(const QAbstractItemModel &sicht);
// The first ticked row from `ab` on, -1 when none is left.
int NaechsteAngehakteZeile(const QAbstractItemModel &sicht, int ab);
