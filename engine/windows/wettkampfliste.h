#pragma once
// "Wettkampfliste": the automatically saved team games (TEMPSPIEL) or individual
// competitions (TEMPWETTK) of the club database, to restore one into a new slot or delete them.
#include "foundation/port.h"

#include <QDialog>
#include <QString>
#include <functional>

class QPushButton;
class QTableView;
class TListenModell;
class TDatenbank;
struct TWettkDef;

// Reads a saved game (header, parameters, starters, and for a competition its lists and
// teams) from the club database into a freshly initialised slot; implemented by the competition
// administration of the kind.
class ISicherungsleser {
public:
    virtual ~ISicherungsleser() = default;
    // True when the game was read.
    virtual bool Lesen(TDatenbank &db, const QString &kurzname, TWettkDef &w) = 0;
};

class TSicherungsleserFehlt : public ISicherungsleser {
public:
    bool Lesen(TDatenbank &, const QString &, TWettkDef &) override { return false; }
};

// Team games (TEMPSPIEL) and individual competitions (TEMPWETTK).
inline TPort<ISicherungsleser, TSicherungsleserFehlt> SpielSicherungsleser{"SpielSicherungsleser"};
inline TPort<ISicherungsleser, TSicherungsleserFehlt> WettkampfSicherungsleser{"WettkampfSicherungsleser"};

class TWettkListe : public QDialog {
public:
    // `einzel`: TEMPWETTK, else TEMPSPIEL.
    TWettkListe(TDatenbank &db, bool einzel, QWidget *parent = nullptr);

    void Aktualisieren();
    // Restores the focused row and closes the window; false when nothing was restored.
    bool Wiederherstellen();
    // Deletes the selected rows, asking for each, the lowest row last.
    void Loeschen();

    QTableView *GridDBView;
    TListenModell *Modell;
    QPushButton *BtnWiederherstellen;
    QPushButton *BtnLoeschen;
    QPushButton *BtnSchliessen;

private:
    TDatenbank &m_db;
    bool m_einzel;
};

// Restores the saved game `kurzname` ("…_Temp") into a new slot: the slot is opened and
// initialised, the game and its info block are read, the name loses its "_Temp", the lane plan
// is rebuilt and the logged throws of every lane are replayed into the player on it.
bool AutosicherungWiederherstellen(TDatenbank &db, bool einzel, const QString &kurzname);
// "Mannschaftsspiel reparieren..." / "Einzelwettbewerb reparieren...".
void AutosicherungenZeigen(bool einzel);
