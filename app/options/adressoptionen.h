#pragma once
// Dialog "Adressoptionen": width of address numbers, automatic short name, mail-merge
// template and the address history switches; OK writes them to the settings file.
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

class TAdressoptionen : public QDialog {
public:
    explicit TAdressoptionen(QWidget *parent = nullptr);

    QTabWidget *TabCAdressoptionen;
    QLineEdit *EStellen, *EBriefvorlage;
    QCheckBox *CBAutoKurzname, *CBDruckHistorie, *CBBriefHistorie, *CBFaxHistorie, *CBEmailHistorie, *CBTelHistorie,
        *CBDruckInhaltHistorie, *CBBriefInhaltHistorie, *CBFaxInhaltHistorie, *CBEmailInhaltHistorie;
    QPushButton *BtnVorlageWaehlen, *BtnVorlageBearbeiten, *BtnOk, *BtnAbbrechen;

    void FormActivate();
    void EBriefvorlageButtonClick();
    void EBriefvorlageBearbeitenClick();
    // Takes the controls over and writes them; false when the file could not be saved.
    bool BtnOkClick();

protected:
    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
};
