#pragma once
// Dialog "FTP Einstellungen": time-out, passive mode and proxy of the FTP uploads, edited in
// memory; the web options write them to the settings file.
#include "foundation/records_programm.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class TFtpConfig : public QDialog {
public:
    explicit TFtpConfig(QWidget *parent = nullptr);

    // The options edited; the program's own unless a test sets others.
    TFtpDef *Optionen;

    QLineEdit *ETimeout, *EProxyHost, *EProxyPort, *EProxyUser, *EProxyPasswort;
    QCheckBox *CBPassiv, *CBOhneTls, *CBProxy;
    QComboBox *CProxyTyp;
    QPushButton *BtnOk, *BtnAbbrechen, *BtnFtpStandard;

    void FormActivate();
    void CBProxyChange();
    void BtnFtpStandardClick();
    void BtnOkClick();

protected:
    void showEvent(QShowEvent *e) override;
};
