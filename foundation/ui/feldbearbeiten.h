#pragma once
// The edit menu of a child window's page: undo, cut, copy, paste, delete and select all on the
// edit field that has the focus (the text of a box's edit line too).
class QMenu;
class QWidget;

QMenu *FeldBearbeitenMenue(QWidget *eltern);
