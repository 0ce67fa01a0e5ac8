/*
 * Couples the page to a struct of controls that its caller supplies.
 */
#pragma once
// Page 16 "International": the letters of the lane display.
#include "app/options/seiten/seite.h"

class QPushButton;

struct TInternationalFelder {
    QLineEdit *EZeichenHeim = nullptr, *EZeichenGast = nullptr, *EZeichenProbe = nullptr;
    QPushButton *BtnUebersetzen = nullptr;
};

class TSeiteInternational : public TFelderSeite<TSeiteInternational, TInternationalFelder> {
public:
    TSeiteInternational(TInternationalFelder &ui, IOptionenRahmen &rahmen);
    // Static, and touches no control when loading or taking over, so it needs no page object.
    static void Felder(TFeldtabelle &t, TInternationalFelder &ui, TOptionenWerte &w);
};
