#pragma once
// "Fax senden ?": fax number, sender and cover sheet of a fax. No operation shows it; its
// texts go to the translation list.
#include <QDialog>

class QLineEdit;
class QPushButton;

class TFaxSenden : public QDialog {
    Q_OBJECT
public:
    explicit TFaxSenden(QWidget *parent = nullptr);
    QLineEdit *EFax, *EAbsender, *EDeckblatt;
    QPushButton *BtnOk, *BtnAbbrechen;
};
