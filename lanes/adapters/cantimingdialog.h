#pragma once
// Dialog "CAN Bus Timing": fine tuning of the two bit-timing registers, with the bit rate and
// sample point they give. The options dialog sets Btr0/Btr1, shows it modally and takes them
// back after "Ok".
#include <QDialog>
#include <cstdint>

class QComboBox;
class QLabel;
class QPushButton;

class TCanTiming : public QDialog {
public:
    explicit TCanTiming(QWidget *parent = nullptr);

    std::uint8_t Btr0 = 0;
    std::uint8_t Btr1 = 0;

    QComboBox *CBFrequenzteiler;
    QComboBox *CBSjw;
    QComboBox *CBTiming1;
    QComboBox *CBTiming2;
    QComboBox *CBSamples;
    QLabel *LBitrate;
    QPushButton *BtnOk;
    QPushButton *BtnAbbrechen;

    void FormActivate();     // combo boxes from Btr0/Btr1
    void BtnOkClick();       // Btr0/Btr1 from the combo boxes, then closes with "Ok"
    void WerteAnzeigen();    // bit rate and sample point of the current choice

protected:
    void showEvent(QShowEvent *e) override;

private:
    void registerAusWahl(std::uint8_t &b0, std::uint8_t &b1) const;
};

// Registers the dialog as the CAN timing dialog: it shows the bus timing in use and takes the
// registers over on "Ok".
void CanTimingRegistrieren();
