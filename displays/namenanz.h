#pragma once
// The name display configuration " Namenanzeige - Konfiguration": what the name displays
// show, brightness and change tempo (page "Steuerung") and the advert lists of kind 1 (page
// "Werbung"), for the current competition or, without one, the program-wide defaults.
#include "displays/fensterhilfe.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class TRegler;
class TWerbelistenSeite;

struct TNamenanzWerte {
    int Helligkeit = 60;
    int Intervall = 30000;   // ms
    bool WerbungOn = false;
    QString Liste;
    bool NamenOn = false;
    int Spielername = 0;     // 0 "nur Name", 1 "Vorname Name", 2 "Name Vorname"
    bool NaMaNameOn = false, NaProbeOn = false, NaSaPOn = false, NaMaErgOn = false, NaVorWechsel = false,
         NaSaPWechsel = false, NaMaNameWechsel = false, NaMaErgWechsel = false, MaNameErgWechsel = false;
};

// The current competition's name display settings or the program-wide ones.
TNamenanzWerte NamenanzWerteLaden();
// "Ok" without the list question: brightness and interval in memory; the competition takes
// the flags (a running one has its lanes refreshed and its adverts restarted), or without
// one the program-wide values are set and written to section "Anzeige". `listeDa`: the list
// chooser has names and the grid has rows (else the competition's adverts go off).
void NamenanzWerteSpeichern(const TNamenanzWerte &w, bool listeDa);

class TNamenanz : public TAnzeigeSeitenDialog {
public:
    explicit TNamenanz(QWidget *parent = nullptr);

    // page 1
    TRegler *TBHelligkeit, *TBWechsel;
    QLineEdit *EHelligkeit;
    QCheckBox *CBNamenOn, *CBMaNameOn, *CBProbeOn, *CBSaPOn, *CBMaErgOn, *CBNaVorWechsel, *CBSaPWechsel,
        *CBMaNameWechsel, *CBMaErgWechsel, *CBMaNameErgWechsel;
    QComboBox *CSpielername;
    // page 2
    TWerbelistenSeite *Werbung;

    void SeiteZeigen(int seite);
    // The filling at each showing.
    void FormActivate();
    TNamenanzWerte Werte() const;
    void BtnOKClick();
    // "Anzeigen" of the advert page after it saved the list.
    void AnzeigenAktion();
    // The eight boxes that exclude each other.
    std::array<QCheckBox *, 8> Ausschliessend() const;

private:
    void regelnAnwenden();
    bool m_fuellen = false;
};

// Created when missing, shown modally at page 1 or 2.
void NamenanzZeigen(QWidget *parent, int seite);
void NamenanzFreigeben();
