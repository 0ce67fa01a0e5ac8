#pragma once
// The info display configuration window "Infoanzeige": seven pages chosen in a tree (control,
// adverts, text, picture, ticker, team layout, single table layout). It loads the current
// competition's info display layout or the defaults, stores them on "Ok" and offers to load
// the adverts and the settings onto the display PCs (displays/infokonfiguration.h).
#include "displays/infokonfiguration.h"

#include "displays/fensterhilfe.h"
#include "displays/werbeseiten.h"

#include <array>

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QGroupBox;
class QPushButton;
class QSlider;
class QStackedWidget;
class QToolButton;
class QTreeWidget;
class TBildSeite;
class TLaufschriftSeite;
class TLayoutTafel;
class TTextSeite;
class TWerbelistenSeite;

class TInfoanzFenster : public TAnzeigeSeitenDialog {
public:
    explicit TInfoanzFenster(QWidget *parent = nullptr);

    // page 1
    std::array<QPushButton *, 4> Displayfeld;
    QPushButton *BtnInfoanzeige;
    QCheckBox *CBDisplaystatus, *CBWechsel, *CBTafelWechsel, *CBListeWechsel, *CBSpielbahnen;
    QSlider *TBWechsel, *TBTafel, *TBListe;
    std::array<QToolButton *, 6> Pfeile;   // left/right of the three bars
    QComboBox *CSortierung;
    QGroupBox *GAnzeige, *GMannschaft, *GEinzel;
    // pages 2 to 5
    TWerbelistenSeite *Werbung;
    TTextSeite *Text;
    TBildSeite *Bild;
    TLaufschriftSeite *Laufschrift;
    // page 6: fonts in the order of EInfoSchrift; page 7: the two table fonts
    std::array<QFontComboBox *, 5> CSchrift;
    std::array<QComboBox *, 5> CGroesse;
    QFontComboBox *CTabHeader, *CTab;
    QComboBox *CTabHeaderGroesse, *CTabGroesse;
    std::array<TLayoutTafel *, 5> Tafeln;
    QPushButton *BtnStandard6, *BtnFarbeinstellung, *BtnAktualisieren6, *BtnAnzeigefelder6;
    QPushButton *BtnStandard7, *BtnAktualisieren7, *BtnAnzeigefelder7;
    QGroupBox *GLayoutEinzel, *GLayoutMannschaft;

    bool Manuell = false;
    int WartenMs = 1000;
    // The team window's info display settings while the window edits them, else nullptr.
    TAnzeigeDef *Mannschaft = nullptr;

    void SeiteZeigen(int seite);
    // After the zoom scaling: wider name choosers.
    void ZoomAnpassen(int prozent) { NamenwahlVerbreitern(this, prozent); }
    bool SeiteOffen(int seite) const;
    void Vorbereiten();
    // The activation step: display fields and selection marks.
    void DisplaysAnzeigen();
    TInfoWerte Werte() const;
    void LayoutSetzen(const TInfoWerte &w);
    void DisplayKlick(int n);
    void BtnOkClick();
    void AktualisierenClick();
    void Standard6Click();
    void Standard7Click();
    void AlsStandardSpeichern();
    void BtnInfoanzeigeClick();
    void WerbungAnzeigenClick();

protected:

private:
    std::array<bool, 4> m_ausgewaehlt{};
    std::array<bool, 4> m_vorhanden{};   // the display has an address: its field is shown
    int m_letzteSeite = 6;
};

// Shows the window modally at a page; nothing while the info displays are switched off.
void InfoanzeigeZeigen(QWidget *parent, int seite);
// The same on the team window's settings; true after "Ok".
bool InfoanzeigeMannschaftZeigen(QWidget *parent, TAnzeigeDef &team, int seite);
void InfoanzeigeFensterErstellen(QWidget *parent);
void InfoanzeigeFensterFreigeben();
