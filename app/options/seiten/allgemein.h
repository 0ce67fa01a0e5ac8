/*
 * Declares the page class and the struct of its control pointers, which the constructor fills and
 * Felder binds to the option values.
 */
#pragma once
// Page 1 "Allgemein": folders, program switches, the lane site's defaults.
#include "app/options/seiten/seite.h"

struct TAllgemeinFelder {
    QLineEdit *EDatenDir = nullptr, *EExportDir = nullptr, *ETempDir = nullptr, *EFormularDir = nullptr;
    QCheckBox *CBInfLoeschen = nullptr, *CBReturnTaste = nullptr, *CBInternational = nullptr;
    QLineEdit *EVorgabeLand = nullptr, *EVorgabeBezirk = nullptr, *EVorgabeClub = nullptr, *EVorgabeOrt = nullptr,
              *EVorgabeBahnanlage = nullptr;
};

class TSeiteAllgemein : public TFelderSeite<TSeiteAllgemein, TAllgemeinFelder> {
public:
    TSeiteAllgemein(TAllgemeinFelder &ui, IOptionenRahmen &rahmen);
    // Static, so that the table can also run without a page window, as in AlleSeitenAbgleichen.
    static void Felder(TFeldtabelle &t, TAllgemeinFelder &ui, TOptionenWerte &w);
    void Aktivieren() override;

protected:
    void nachZeigen(const TOptionenWerte &w) override;
};
