#pragma once
// What the foundation's windows need of the program around them: a few settings values and the
// settings file. The values are a copy of the program-wide settings, filled in one place
// (UiUmgebungFuellen of the settings module) by the start-up read and by every writer that
// changes one of them. Sounds and the main window's function keys are ports.
#include "foundation/port.h"

#include <QString>
#include <functional>

class QKeyEvent;
class QWidget;

struct TUiUmgebung {
    bool International = false;         // translation switched on (Allgemein/International)
    QString Sprache = QStringLiteral("Standard");
    int FormSize = 100;                 // zoom percent of the child windows (Anpassen/FormSize)
    int DialogSize = 100;               // zoom percent of the dialogs (Anpassen/DialogSize)
    int HinweisSize = 100;              // zoom and width percent of the message boxes
    qint32 ColorHinweis = -16777201;    // background of the message boxes (button face)
    qint32 ColorExport = -16777201;     // background of the list export
    qint32 ColorFestwerte = -16777201;  // background of the pick-list window
    QString SoundHinweis;               // file of the notice sound; empty = none
    QString SoundFrage;                 // file of the question sound; empty = none
    bool ClickSoundAktiv = false;
    bool SoundAktiv = false;            // System/SoundAktiv
};

TUiUmgebung &UiUmgebung();
// Where the copy comes from: the program-wide settings (the settings module).
class IUiUmgebungQuelle {
public:
    virtual ~IUiUmgebungQuelle() = default;
    virtual void Fuellen(TUiUmgebung &u) = 0;
};
class TUiUmgebungQuelleFehlt : public IUiUmgebungQuelle {
public:
    void Fuellen(TUiUmgebung &) override {}
};
inline TPort<IUiUmgebungQuelle, TUiUmgebungQuelleFehlt> UiUmgebungQuelle{"UiUmgebungQuelle"};

// Fills the copy again from the program-wide settings after one of them changed.
void UiUmgebungAuffrischen();

// Sound output (the main window's player).
class IKlang {
public:
    virtual ~IKlang() = default;
    // Plays a sound file without waiting; a bare name is a file of the program folder.
    virtual void Abspielen(const QString &datei) = 0;
    // The click sound of a button.
    virtual void Klick() = 0;
};

class TKlangFehlt : public IKlang {
public:
    void Abspielen(const QString &) override {}
    void Klick() override {}
};

inline TPort<IKlang, TKlangFehlt> Klang{"Klang"};

// The main window's function keys 7 to 13, pressed in a dialog.
class IFunktionstasten {
public:
    virtual ~IFunktionstasten() = default;
    // True when the key was taken.
    virtual bool Taste(QKeyEvent *e) = 0;
};

class TFunktionstastenFehlt : public IFunktionstasten {
public:
    bool Taste(QKeyEvent *) override { return false; }
};

inline TPort<IFunktionstasten, TFunktionstastenFehlt> Funktionstasten{"Funktionstasten"};

// Plays the click sound when it is on.
void KlickSpielen();
// Plays a sound file when the name is set.
void KlangSpielen(const QString &datei);
// The main window's function keys for a key pressed in a dialog; true when it was taken.
bool FunktionstasteWeitergeben(QKeyEvent *e);

// Scales a window and its children by a percent above 100 (fonts and geometry); 100 or less
// leaves it as built.
void FensterSkalieren(QWidget *fenster, int prozent);
// Passes the window caption and the captions of its labels, buttons, check boxes, group boxes
// and tab pages through the translation of the group; nothing while translation is off. The
// window keeps its group for the translation collector (FensterGruppe).
void FensterUebersetzen(QWidget *fenster, const QString &gruppe);
// The group a window translates its texts in; "Allgemein" when it named none.
QString FensterGruppe(const QWidget *fenster);
// Window background in a stored colour value.
void HintergrundSetzen(QWidget *fenster, qint32 farbe);
// The width a window needs to show its title whole: the bold title bar text beside the window
// icon and the three buttons.
int TitelleistenBreite(const QWidget *fenster);

class QDialog;
// Shows a dialog modally and returns its result. Tests install a runner that answers without
// blocking; nullptr restores QDialog::exec.
int ModalZeigen(QDialog *d);
void ModalAusfuehrenSetzen(std::function<int(QDialog *)> f);
