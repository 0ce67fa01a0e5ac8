#pragma once
// THinweisUpdate "Achtung !": the offer of an update for the installed version and of an
// upgrade to the next one; at most one of the two boxes is checked.
#include <QDialog>
#include <QString>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

class THinweisUpdate : public QDialog {
public:
    explicit THinweisUpdate(QWidget *parent = nullptr);

    // Fills the lines and boxes from the update state and the listed update version.
    void Setzen(int status, const QString &updateVersion);

    QGroupBox *GBUpdate, *GBNeueVersion;
    QLabel *LHinweis1, *LHinweis2, *LKundendienst1, *LKundendienst2;
    QCheckBox *CBUpdate, *CBUpgrade;
    QPushButton *BtnInformation, *BtnOk, *BtnAbbrechen;
    // The server whose "Sport/Programm/Upgrade.pdf" "Information" opens.
    QString Server;

private:
    void boxGeklickt(QCheckBox *box);
};
