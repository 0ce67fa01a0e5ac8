#pragma once
// The team game window of the main window's child area: page 1 the game data of the current
// slot, page 2 the home and guest teams with their player rows. Every edit writes into the
// slot at once and marks it changed.
#include "frame/main/kindfenster.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>

class TDatenbank;
struct TWettkDef;

// Player columns of the team pages and the width each is saved with.
struct TSpielerSpalte {
    const char *Titel;
    int Grenze;        // 0: read-only result column
};
extern const std::array<TSpielerSpalte, 8> SpielerSpalten;

class TSpieldaten : public TKindFensterBasis {
    Q_OBJECT
public:
    explicit TSpieldaten(QWidget *parent = nullptr);
    ~TSpieldaten() override;

    // Shows the current slot in every field.
    void SpieldatenAnzeigen();
    // Empties every field for a new game (each change passes into the slot); date today.
    void SpieldatenLoeschen();
    // Redraws player row k (1-20) from the slot.
    void SpielerAnzeigen(int k);

    // Page 1
    QLineEdit *EKurzname, *ESpielnr, *ESpieltag, *EHeim, *EGast, *EHeimVereinsnr, *EGastVereinsnr;
    QLineEdit *ESchiedsrName, *ESchiedsrNr, *ESchiedsrLandesv, *EHeimMannschaftsf, *EGastMannschaftsf;
    QComboBox *CSpielart, *CKlasse, *CGruppe, *CWurf, *CSpieler, *CProbe, *CBahnen, *CBahnwahl;
    QDateEdit *EDatum;
    QPlainTextEdit *MemoText;
    QCheckBox *CBWurfzeit, *CBUebertritt, *CBDurchl, *CBPunktespiel;
    // Page 2
    QTableWidget *GridHeim, *GridGast;

    void ChildBefehl(int code, int parameter) override;

protected:
    bool Speichern() override;

private:
    TWettkDef *slot() const;
    void geaendert();
    void zelleGeaendert(QTableWidget *grid, int zeile, int spalte);
    bool m_anzeigen = false;
};

// Where the window saves; set by the program at start-up.
void SpieldatenDatenbankSetzen(TDatenbank *db);
// Registers the window as the team-game kind of the main window: its factory at the child
// dispatch and its kind bit in the main window's services, which enables the main window's
// "Mannschaftsspiel" commands.
void SpieldatenRegistrieren();
