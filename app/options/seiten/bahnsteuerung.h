/*
 * Keeps the page's widget pointers together with a working copy of the lanes' sections, and
 * declares the handlers that move entries between that copy and the combo boxes. Since the copy is
 * in the field struct, the static Felder can reach it without a page object.
 */
#pragma once
// Page 5 "Bahnsteuerung": lane count, controller, linked PCs, sections per lane, throw timing.
#include "app/options/seiten/seite.h"

#include "foundation/array1.h"

struct TBahnsteuerungFelder {
    QComboBox *CBahnenAnzahl = nullptr, *CBahnsteuerung = nullptr, *CPcVerbund = nullptr, *CPcEinheit = nullptr,
              *CSektion = nullptr, *CBahnart = nullptr, *CBahnsektion = nullptr, *CWurfzeit = nullptr;
    QCheckBox *CBWurfzeitBahn = nullptr, *CBWurfnrBahn = nullptr, *CBWurffehlerBahnw = nullptr,
              *CBAutomBahnw = nullptr, *CBAutotext = nullptr, *CBWurfSichern = nullptr;
    QLineEdit *EAutomBahnw = nullptr, *ETimeoutSpielende = nullptr;
    Array1<QString, 16> BahnSektionen;   // the section of each lane as chosen
};

class TSeiteBahnsteuerung : public TFelderSeite<TSeiteBahnsteuerung, TBahnsteuerungFelder> {
public:
    TSeiteBahnsteuerung(TBahnsteuerungFelder &ui, IOptionenRahmen &rahmen);
    static void Felder(TFeldtabelle &t, TBahnsteuerungFelder &ui, TOptionenWerte &w);
    void Freigeben() override;
    void Uebersetzen() override;

    void CSektionChange();
    void CBahnartChange();
    void CBahnsektionChange();
    void CPcVerbundChange();

protected:
    // Goes back to the first lane once the loaded values are in place, and shows its section.
    void nachZeigen(const TOptionenWerte &w) override;
};
