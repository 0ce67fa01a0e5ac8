#pragma once
// Page 7 "Ergebnisdrucker": the lane printers' throw sheets and game reports.
#include "app/options/seiten/seite.h"

class QPlainTextEdit;
struct TWurfblattBoxen;
class QPushButton;

struct TErgebnisdruckerFelder {
    QCheckBox *CBDruckerstatus = nullptr, *CBDrEinschalten = nullptr, *CBDrOn = nullptr, *CBDrWurfblatt = nullptr,
              *CBDrZweiBahnen = nullptr, *CBDrZentral = nullptr, *CBDrSparmodus = nullptr, *CBDrKopf = nullptr,
              *CBDrFuss = nullptr, *CBDrBahndrucker = nullptr, *CBDrGrafik = nullptr;
    QPushButton *BtnDruckerport = nullptr;
    QComboBox *CKopien = nullptr;
    QPlainTextEdit *MemoDrucktext = nullptr;
};

class TSeiteErgebnisdrucker : public TFelderSeite<TSeiteErgebnisdrucker, TErgebnisdruckerFelder> {
public:
    TSeiteErgebnisdrucker(TErgebnisdruckerFelder &ui, IOptionenRahmen &rahmen);
    static void Felder(TFeldtabelle &t, TErgebnisdruckerFelder &ui, TOptionenWerte &w);
    void Freigeben() override;
    // "Druckerport": the printer set-up; after its OK the printers are read again.
    void BtnDruckerportClick();
    void DruckerNeuLaden();

protected:
    // Throw-sheet switches show only while a lane printer is in use.
    void vorZeigen(TOptionenWerte &w) override;
    void nachZeigen(const TOptionenWerte &) override { m_zeigend = false; }

private:
    TWurfblattBoxen boxen() const;
    bool m_imEinsatz = false;
    bool m_zeigend = false;
};
