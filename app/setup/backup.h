#pragma once
// The backup and restore dialog TBackup: mode 1 "Backup" saves the chosen databases through the
// server's backup service into a folder, mode 2 "Wiederherstellung" restores them from such a
// folder after a question.
#include "app/setup/sicherunglogik.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;
class QWidget;

class TBackup : public QDialog {
    Q_OBJECT
public:
    explicit TBackup(QWidget *parent = nullptr);

    int Modus = 1;
    void ModusSetzen(int modus);
    // What is open in the program (null object in tests); not owned.
    void ArbeitsstandSetzen(const TArbeitsstand *stand) { m_stand = stand; }

    void FormActivate();
    void BtnOkClick();
    void EZielverzeichnisButtonClick();
    void PopupColorGroundClick();
    TSicherungAuswahl Auswahl() const;

    QLabel *LSichern, *LZielverzeichnis;
    QTreeWidget *TreeDatenbank;
    QCheckBox *CBDisksicherung, *CBBandsicherung, *CBDateisicherung;
    QLineEdit *EZielverzeichnis;
    QPushButton *BtnZiel, *BtnOk, *BtnAbbrechen;
    QWidget *Panel;

protected:
    void showEvent(QShowEvent *e) override;

private:
    const TArbeitsstand *m_stand = nullptr;
};

extern TBackup *Backup;
