#pragma once
// Page 4 "Anzeige": the lane display's parts and the other displays.
#include "app/options/seiten/seite.h"

struct TAnzeigeBoxen;

struct TAnzeigeFelder {
    QCheckBox *CBMannschAnzeige = nullptr, *CBNamenAnzeige = nullptr, *CBPunkteanzeige = nullptr,
              *CBSaPAnzeige = nullptr, *CBSaPEigene = nullptr, *CBSaPWand = nullptr, *CBMaPMannsch = nullptr,
              *CBGrossAnzeige = nullptr, *CBMonitorAnzeige = nullptr, *CBInfoAnzeige = nullptr,
              *CBSatzergebnis = nullptr;
    QComboBox *CMannschAnzahl = nullptr;
    QLineEdit *EMannschStellen = nullptr, *ENamenStellen = nullptr, *ESaPStellen = nullptr;
};

class TSeiteAnzeige : public TFelderSeite<TSeiteAnzeige, TAnzeigeFelder> {
public:
    TSeiteAnzeige(TAnzeigeFelder &ui, IOptionenRahmen &rahmen);
    static void Felder(TFeldtabelle &t, TAnzeigeFelder &ui, TOptionenWerte &w);
    void Freigeben() override;

protected:
    // Stored values are shown as they are; the rules act on the user's changes.
    void vorZeigen(TOptionenWerte &) override { m_zeigend = true; }
    void nachZeigen(const TOptionenWerte &) override { m_zeigend = false; }

private:
    TAnzeigeBoxen boxen() const;
    bool m_zeigend = false;
};
