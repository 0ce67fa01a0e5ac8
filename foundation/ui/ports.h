#pragma once
// What the foundation's windows need of the program above them: the sound player, the main
// window's function keys and the data-import window.
#include "foundation/port.h"

#include <QStringList>

class QKeyEvent;
struct TImportErgebnis;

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

// The data-import window (printing).
class IDatenImport {
public:
    virtual ~IDatenImport() = default;
    // Shows the import window with the column-name choices; true on OK with the result filled.
    virtual bool Importieren(const QStringList &auswahl, TImportErgebnis &ergebnis) = 0;
};

class TDatenImportFehlt : public IDatenImport {
public:
    bool Importieren(const QStringList &auswahl, TImportErgebnis &ergebnis) override;
};

inline TPort<IDatenImport, TDatenImportFehlt> DatenImport{"DatenImport"};
