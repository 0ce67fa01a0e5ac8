#pragma once
// The large display configuration window "Großanzeige": seven pages chosen in a tree (control,
// adverts, text, picture, ticker, team layout, single table layout). It edits the current
// competition's large display layout or the defaults, stores them on "Ok" and puts text,
// picture and ticker adverts on the boards of the current competition by hand.
#include "displays/fensterhilfe.h"
#include "displays/grossanzkonfig.h"

#include <QTimer>
#include <array>

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QGroupBox;
class QPushButton;
class QSlider;
class QToolButton;
class TAnzeige;
class TBildSeite;
class TLaufschriftSeite;
class TLayoutTafel;
class TTextSeite;
class TWerbelistenSeite;

class TGrossanz : public TAnzeigeSeitenDialog {
public:
    explicit TGrossanz(QWidget *parent = nullptr);

    // page 1
    std::array<QPushButton *, 5> Bildschirmfeld;
    QCheckBox *CBWechsel, *CBTafelWechsel, *CBListeWechsel, *CBSpielbahnen;
    QSlider *TBWechsel, *TBTafel, *TBListe;
    QComboBox *CSortierung;
    QGroupBox *GAnzeige, *GMannschaft, *GEinzel;
    // pages 2 to 5
    TWerbelistenSeite *Werbung;
    TTextSeite *Text;
    TBildSeite *Bild;
    TLaufschriftSeite *Laufschrift;
    // page 6: header, player names, results, totals; page 7: the two table fonts
    std::array<QFontComboBox *, 4> CSchrift;
    std::array<QComboBox *, 4> CGroesse;
    QFontComboBox *CTabHeader, *CTab;
    QComboBox *CTabHeaderGroesse, *CTabGroesse;
    std::array<TLayoutTafel *, 5> Tafeln;
    QPushButton *BtnStandard6, *BtnFarbeinstellung, *BtnAktualisieren6, *BtnStandard7, *BtnAktualisieren7;
    QGroupBox *GLayoutEinzel, *GLayoutMannschaft;

    bool Manuell = false;
    std::array<bool, 5> Bildschirmauswahl{};
    // The team window's large display settings while the window edits them, else nullptr.
    TAnzeigeDef *Mannschaft = nullptr;
    // The manual text or picture show.
    QTimer TimerEinblendung;   // 1 s
    int Zaehler = 0, Anzeigesekunden = 20;

    void SeiteZeigen(int seite);
    bool SeiteOffen(int seite) const;
    void Vorbereiten();
    TGrossanzWerte Werte() const;
    void LayoutSetzen(const TGrossanzWerte &w);
    void BildschirmKlick(int i);
    void BtnOkClick();
    void AktualisierenClick(bool einzel);
    void Standard6Click();
    void Standard7Click();
    void AlsStandardSpeichern();
    void WerbungAnzeigenClick();
    void TextAnzeigenClick();
    void BildAnzeigenClick();
    void LaufschriftAnzeigenClick();
    void LaufschriftBeendenClick();
    // "Hintergrundfarbe...": the boards' ticker colour, the boards repainted.
    void LaufschriftHintergrundClick();
    void TimerEinblendungGo();
    // The boards of the current competition: existing, visible and bound to it.
    QList<TAnzeige *> TafelnDesWettkampfs() const;

private:
    void feldFaerben(int i);
    void einblenden(int sekunden);
    bool m_werbungGemerkt = false, m_werbungWar = false;
};

// The window of the program (created on first need while "GrossAnzeige" is on).
bool GrossanzeigeErstellen(QWidget *parent);
void GrossanzeigeFreigeben();
// Created when missing, prepared and shown modally at a page (page 6 or 7 when the page is
// closed for the current competition).
void GrossanzeigeZeigen(QWidget *parent, int seite);
// The same on the team window's settings (list, adverts flag, screens, team fonts); true after
// "Ok". Nothing while "GrossAnzeige" is off.
bool GrossanzeigeMannschaftZeigen(QWidget *parent, TAnzeigeDef &team, int seite);
