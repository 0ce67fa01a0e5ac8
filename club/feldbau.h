#pragma once
// Building blocks of the club dialogs' field pages: named edits and boxes with their input
// limits, a field button, and a caption row of a grid.
#include "foundation/records_anzeige.h"

#include <QByteArray>
#include <QString>
#include <functional>
#include <initializer_list>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;
class QToolButton;
class QWidget;

namespace feldbau {

// `laenge` 0: no limit.
QLineEdit *Zeile(const char *name, int laenge);
// An editable box that takes no typed text into its list.
QComboBox *Auswahl(const char *name, int laenge);
QToolButton *Knopf(const char *name, const char *hinweis);
// A memo takes at most `laenge` characters while it is typed into or pasted in.
void MemoBegrenzen(QPlainTextEdit *m, int laenge);
QCheckBox *Haken(const char *name, const char *text);
// A row of the grid: the caption, then the widgets side by side; the caption's label.
QLabel *Reihe(QGridLayout *g, const char *text, std::initializer_list<QWidget *> w);
// The box shows the text, selecting it when it is in the list.
void Setzen(QComboBox *c, const QString &text);
// The grid's rows and headers in the program's list font (or the given one); nothing while
// none is set.
void ListenschriftSetzen(QTableWidget *g);
void ListenschriftSetzen(QTableWidget *g, const TFontDef &schrift);

// The picture dialog of a player photo in the program's "Bitmaps" folder, the filter chosen last
// in this run preselected; `waehlen` replaces the dialog (tests). The chosen picture as JPEG bytes
// (a bitmap is converted); empty when nothing readable was chosen.
using TFotoWahl = std::function<QString(const QString &ordner, const QString &filter, QString &gewaehlt)>;
QByteArray FotoWaehlen(QWidget *eltern, const TFotoWahl &waehlen);
// Shows the picture scaled into the label; false, the label emptied, when it is none. A stored
// picture that cannot be decoded leaves the label saying so (FotoNichtLesbar); its bytes stay
// with the record, so a save keeps them as they are.
bool FotoZeigen(QLabel *l, const QByteArray &bild);
QString FotoNichtLesbar();

} // namespace feldbau
