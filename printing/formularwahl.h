#pragma once
// The parts the form dialogs share: the rows of form group, form and designer button, and
// filling the group list and the forms of a group, kind and channel.
#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>

class QComboBox;
class QFormLayout;
class QPushButton;
class QWidget;

// A field with its button at the right.
QWidget *FeldMitKnopf(QWidget *feld, QPushButton *knopf);

// Where the rows' controls go.
struct TFormularzeilen {
    QComboBox *&Gruppe, *&Formular;
    QPushButton *&Gruppen, *&Katalog, *&Gestalten;
};
// "Formulargruppe:", the rows in `mitte`, "Formular:" and the designer button.
void FormularzeilenBauen(QFormLayout *f, const QList<QPair<QString, QWidget *>> &mitte, TFormularzeilen z);

// The pick list "Formulargruppe" with `gruppe` selected (added when the list lacks it).
void FormulargruppenFuellen(QComboBox *box, const QString &gruppe);
// The files of the catalogue rows of group, kind and channel, the first one chosen.
void FormulardateienFuellen(QComboBox *box, const QSqlDatabase &db, const QString &gruppe, const QString &art,
                            const QString &kanal);
