/*
 * Pairs a plain struct of widget pointers with the page class that fills it. The pointers are null
 * until the page's constructor has run, and the static Felder works only on the struct and values
 * handed to it.
 */
#pragma once
// Page 2 "Ansicht": main window look, colours, the column layouts' reset.
#include "app/options/seiten/seite.h"

class QPushButton;

struct TAnsichtFelder {
    QCheckBox *CBVerschiebbar = nullptr, *CBHinweise = nullptr, *CBStatusleiste = nullptr, *CBSchalter = nullptr,
              *CBSchalterUnten = nullptr, *CBHintergrund = nullptr;
    QComboBox *CBahnenAnsicht = nullptr, *CSpielernamen = nullptr, *CSpaltenReset = nullptr;
    QLineEdit *EStellen = nullptr, *ELogo = nullptr;
    QPushButton *BtnFarbeProgramm = nullptr, *BtnFarbeGrossanzeige = nullptr, *ESpaltenReset = nullptr;
};

class TSeiteAnsicht : public TFelderSeite<TSeiteAnsicht, TAnsichtFelder> {
public:
    TSeiteAnsicht(TAnsichtFelder &ui, IOptionenRahmen &rahmen);
    static void Felder(TFeldtabelle &t, TAnsichtFelder &ui, TOptionenWerte &w);
    void Uebersetzen() override;

    void ESpaltenResetClick();
};
