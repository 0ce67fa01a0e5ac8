#pragma once
// What the header pages of the game and competition windows share: fields whose every change
// passes into the current slot, the two-line print text, and the referee, director and player
// info dialogs opened from them.
#include "foundation/records.h"

#include <QPoint>
#include <QString>
#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QObject;
class QTextEdit;
class QPlainTextEdit;
class QWidget;
class TDatenbank;

struct TFeldbindung {
    QObject *Kontext = nullptr;
    // The slot a change goes into; nullptr while the window fills its fields itself.
    std::function<TWettkDef *()> Slot;
    std::function<void()> Geaendert;

    void Text(QLineEdit *e, std::function<void(TWettkDef &, const QString &)> setzen) const;
    void Kombi(QComboBox *c, std::function<void(TWettkDef &, const QString &, int)> setzen) const;
    void Haken(QCheckBox *c, std::function<void(TWettkDef &, bool)> setzen) const;
    void Datum(QDateEdit *e) const;   // the slot's date
    // At most two lines (a third is taken away at once) into the slot's print texts of 80
    // characters. `fuellen` (true, then false) brackets the memo's own correction.
    void Drucktext(QPlainTextEdit *memo, std::function<void(bool)> fuellen) const;
    void Drucktext(QTextEdit *memo, std::function<void(bool)> fuellen) const;
};

// Leaving the short-name field with the left button down (10 pixels from where it was pressed)
// drags its text onto the main list, which then saves the game or competition. True when the
// drag ran; `bereit` is then cleared.
bool KurznameZiehen(QLineEdit *feld, const QPoint &druck, class QMouseEvent *e, bool &bereit);

// A drag over a field that takes rows of the main list: accepted when it carries one.
void ListenzeileAnnehmen(class QDragMoveEvent *e);

// The referee list, modal, in pick mode for the three referee fields.
void SchiedsrichterWaehlen(QWidget *eltern, TDatenbank *db, QLineEdit *name, QLineEdit *landesverband, QLineEdit *nummer);
// The director list, modal, in pick mode; the label then shows the slot's director.
void SpielleiterWaehlen(QWidget *eltern, TDatenbank *db, TWettkDef &w, QLabel *anzeige);
// "Spielerinfo...": edits Spielerinfo.dat under `titel`; a starter playing on a lane gets it there.
void SpielerinfoBearbeiten(QWidget *eltern, const QString &titel, const TSpielerDef &s, bool spielt);
