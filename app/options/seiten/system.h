#pragma once
// Page 8 "System": card reader, iButton, sounds, touch keyboard.
#include "app/options/seiten/seite.h"

#include <array>

class QListWidget;
class QSlider;

struct TSystemFelder {
    QComboBox *CChipkarte = nullptr, *CChipkartePort = nullptr, *CIButton = nullptr, *CIButtonPort = nullptr;
    QComboBox *CChipkarteLeser = nullptr;   // the PC/SC readers found; empty text: the first one
    QCheckBox *CBSoundAktiv = nullptr, *CBClickSoundAktiv = nullptr, *CBTastSoundAktiv = nullptr, *CBTouch = nullptr,
              *CBDoppelclick = nullptr;
    QListWidget *CBSound = nullptr;
    QLineEdit *ESounddatei = nullptr;
    QSlider *TBDoppelclickSpeed = nullptr;
    std::array<QString, 7> Sounddateien;   // the file of each sound event as chosen
};

class TSeiteSystem : public TFelderSeite<TSeiteSystem, TSystemFelder> {
public:
    TSeiteSystem(TSystemFelder &ui, IOptionenRahmen &rahmen);
    static void Felder(TFeldtabelle &t, TSystemFelder &ui, TOptionenWerte &w);
    void Freigeben() override;

    void CBSoundClick();
    // The readers PC/SC finds, keeping the text shown.
    void LeserFuellen();
    void ESounddateiChange();

protected:
    void nachZeigen(const TOptionenWerte &w) override;
};
