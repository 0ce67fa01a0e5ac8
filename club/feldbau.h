#pragma once
// Building blocks of the club dialogs' field pages: named edits and boxes with their input
// limits, a field button, and a caption row of a grid.
#include <QString>
#include <initializer_list>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLineEdit;
class QToolButton;
class QWidget;

namespace feldbau {

// `laenge` 0: no limit.
QLineEdit *Zeile(const char *name, int laenge);
// An editable box that takes no typed text into its list.
QComboBox *Auswahl(const char *name, int laenge);
QToolButton *Knopf(const char *name, const char *hinweis);
QCheckBox *Haken(const char *name, const char *text);
// A row of the grid: the caption, then the widgets side by side.
void Reihe(QGridLayout *g, const char *text, std::initializer_list<QWidget *> w);
// The box shows the text, selecting it when it is in the list.
void Setzen(QComboBox *c, const QString &text);

} // namespace feldbau
