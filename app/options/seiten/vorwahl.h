#pragma once
// Page 3 "Vorwahl": the presets of new games and the standard printers.
#include "app/options/seiten/seite.h"

class QPushButton;

struct TVorwahlFelder {
    QComboBox *CWurfvorwahl = nullptr, *CGruppe = nullptr, *CKlasse = nullptr, *CProbe = nullptr,
              *CMannschSort = nullptr;
    QCheckBox *CBPunktespiel = nullptr, *CBNullwurf = nullptr;
    QLineEdit *ESpielerMax = nullptr, *EPause = nullptr, *EMannschSpieler = nullptr;
    QComboBox *EPrinterSpielbericht = nullptr, *EPrinterBrief = nullptr, *EPrinterFax = nullptr;
    QPushButton *BtnWurfvorwahl = nullptr;
    int SchachtSpielbericht = 0, SchachtBrief = 0;   // the trays the printer dialogs chose
};

class TSeiteVorwahl : public TFelderSeite<TSeiteVorwahl, TVorwahlFelder> {
public:
    TSeiteVorwahl(TVorwahlFelder &ui, IOptionenRahmen &rahmen);
    static void Felder(TFeldtabelle &t, TVorwahlFelder &ui, TOptionenWerte &w);
    void Aktivieren() override;
    void Uebersetzen() override;

    // The throw presets of the club database.
    void WurfvorwahlenLaden();

private:
    void druckerWaehlen(QComboBox *ziel, int *schacht);
};
