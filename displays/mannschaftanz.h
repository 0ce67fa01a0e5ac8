#pragma once
// The team display configuration "Mannschaftsanzeige - Konfiguration": brightness, the
// points/result alternation and the team display options of the current competition, or
// without one the program-wide defaults of the settings file.
#include "displays/fensterhilfe.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class TRegler;

// The values of the dialog.
struct TMannschaftanzWerte {
    int Helligkeit = 60;
    int Intervall = 30000;   // ms
    bool Zuschalten = false, MaPMannsch = false, MaPErg = false, MaPErgWechsel = false, DifferenzErg = false;
};

// The current competition's options or, without one, the program-wide ones.
TMannschaftanzWerte MannschaftanzWerteLaden();
// "Ok": brightness and interval in memory; the competition takes the options (and a running
// one has its team displays fed again), or without one the seven keys go to section
// "Anzeige" of the settings file.
void MannschaftanzWerteSpeichern(const TMannschaftanzWerte &w);

class TMannschaftanz : public TAnzeigeDialog {
public:
    explicit TMannschaftanz(QWidget *parent = nullptr);

    TRegler *TBHelligkeit, *TBWechsel;
    QLineEdit *EHelligkeit;
    QCheckBox *CBZuschalten, *CBMaPMannsch, *CBMaPErgWechsel, *CBMaPErg, *CBWurfErgebnis, *CBDifferenzErgebnis;
    QGroupBox *GBPunktespiel, *GBErgebnisspiel;
    QPushButton *BtnOk, *BtnAbbrechen;

    // The filling of the controls at each showing.
    void FormActivate();
    void BtnOKClick();
    TMannschaftanzWerte Werte() const;

private:
    void mapMannschKoppeln();
    bool m_fuellen = false;
};

// Created when missing, centred and shown modally.
void MannschaftanzZeigen(QWidget *parent);
void MannschaftanzFreigeben();
