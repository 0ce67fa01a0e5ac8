#pragma once
// The printing services as the windows below reach them: form print and form editor of the
// single result window, template editing, the report designer and the placeholder picker of
// the options dialogs.
#include "club/auswahlliste.h"
#include "competitions/teamgame/spieldatenfenster.h"
#include "lanes/results/einzelergebnis.h"

#include <QString>

class QLineEdit;
class QWidget;
struct TSpielerDef;
struct TWettkDef;

// "Formulardruck...": form and printer choice, then the throw list of the player through the
// list project. False when nothing was printed.
bool WurflisteFormulardruck(TWettkDef &w, TSpielerDef &s, QWidget *eltern = nullptr);
// "Formular...": the designer on "Spieler.lst".
bool WurflisteFormulareditor(TWettkDef &w, QWidget *eltern = nullptr);

// The designer of the form that the catalogue names for group, kind and channel.
bool FormularGestalten(const QString &gruppe, const QString &art, QWidget *eltern,
                       const QString &ausgabe = QStringLiteral("Drucker"));
// The designer of the catalogue row with that description (the web options' layouts): its kind
// and description go to the binding; a card project for ".CRD", else a list project. A
// description without a row or file is reported.
bool FormularGestaltenNachBezeichnung(const QString &bezeichnung, QWidget *eltern);
// Edits the template named in the field in the editor whose close step saves the template
// (mail merge: the serial letter); Word mode says that no word processor is installed first.
void VorlageBearbeiten(QLineEdit *feld, bool word, bool serienbrief);

// A pick list's document in the built-in editor (no word processor on this system).
class TDokumentBearbeitungRichtext : public IDokumentBearbeitung {
public:
    void Bearbeiten(QLineEdit *feld, bool word, const QString &titel) override;
};

// The throw-list forms of the single result window.
class TWurflistenformularDruck : public IWurflistenformular {
public:
    void Drucken(TWettkDef &w, TSpielerDef &s) override;
    void Bearbeiten(TWettkDef &w) override;
};

// "alle Wurflisten drucken": form and printer choice once, then the throw list of every player
// of the slot through the kind "Wurfliste", one after the other in one print. False when
// nothing was printed.
bool AlleWurflistenDrucken(TWettkDef &w, QWidget *eltern = nullptr);

class TAlleWurflistenDruck : public IAlleWurflisten {
public:
    void Drucken(int slot) override;
};

// Connects the form catalogue and the serial-letter setting to the report layer and the rich
// text editor; once at start-up.
void DruckdiensteAnmelden();
