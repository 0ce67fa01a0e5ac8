/*
 * Declares the page and the struct of its widget pointers, both given to TFelderSeite as template
 * arguments.
 */
#pragma once
// Page 12 "Time": the time server and the PC clock.
#include "app/options/seiten/seite.h"

class QDateEdit;
class QLabel;
class QPushButton;
class QTimeEdit;

// The caller holds this struct; the pointers are null until the page's constructor has filled
// them.
struct TZeitFelder {
    QLineEdit *ETimeHost = nullptr, *ETimePort = nullptr, *EZeitUpdate = nullptr;
    QCheckBox *CBAktStart = nullptr, *CBZeitUpdate = nullptr;
    QPushButton *LTimeserverStandard = nullptr, *BtnTime = nullptr, *BtnZeitEinstellen = nullptr,
                *BtnDatumEinstellen = nullptr;
    QLabel *LZeit = nullptr, *LStatus = nullptr;
    QTimeEdit *EZeit = nullptr;
    QDateEdit *EDatum = nullptr;
};

class TSeiteZeit : public TFelderSeite<TSeiteZeit, TZeitFelder> {
public:
    TSeiteZeit(TZeitFelder &ui, IOptionenRahmen &rahmen);
    // Static: it works on the references passed in, not on a page object.
    static void Felder(TFeldtabelle &t, TZeitFelder &ui, TOptionenWerte &w);
    void Aktivieren() override;

    void BtnTimeClick();
    void BtnZeitEinstellenClick();
};
