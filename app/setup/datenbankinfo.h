#pragma once
// The database server dialog TDatenbankinfo: server, protocol, database folder and console
// program; the server version, creating the databases, storing and reconnecting.
#include "app/setup/datenbankinfologik.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TDatenbankinfo : public QDialog {
    Q_OBJECT
public:
    explicit TDatenbankinfo(QWidget *parent = nullptr);

    void FormActivate();
    void EServerButtonClick();
    void EDatenbankpfadButtonClick();
    void EDBKonsoleButtonClick(int knopf);
    void BtnHelpClick();
    void LDBErstellenClick();
    void BtnOkClick();
    TServerFelder Felder() const;
    // The name of the help file in the help folder.
    static QString Hilfedatei();

    QLineEdit *EServer, *EDatenbankpfad, *EDBKonsole;
    QComboBox *CProtokoll;
    QPushButton *BtnServer, *BtnPfad, *BtnKonsoleWaehlen, *BtnKonsoleStarten;
    QLabel *LVersionInfo, *LImplementation;
    QPushButton *LDBErstellen, *BtnHilfe, *BtnOk, *BtnAbbrechen;

protected:
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void versionZeigen(bool melden);
};

extern TDatenbankinfo *Datenbankinfo;
