#pragma once
// "Formular und Drucker": the output form of a group, kind and channel from the catalogue, with
// printer and copies for printing.
#include <QDialog>
#include <QSqlDatabase>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

class TAuswahlFormular : public QDialog {
    Q_OBJECT
public:
    explicit TAuswahlFormular(QWidget *parent = nullptr);

    // Caller's presets before `FormActivate`.
    QString Gruppe, Art, Ausgabeart;
    bool Design = false;
    QSqlDatabase Db;          // the club database (empty: the data module's)

    // After OK.
    QString Bezeichnung, Formular, Drucker;
    int Kopien() const;

    void FormActivate();
    void AuswahlGeaendert();
    void EBtnFormularClick();
    void BtnOkClick();

    QGroupBox *GBFormular, *GBDrucker;
    QComboBox *CFormulargruppe, *CFormularart, *EFormular, *CDrucker;
    QLineEdit *EAusgabeart;
    QPushButton *EBtnFormular, *BtnOk, *BtnAbbrechen;
    QSpinBox *EKopien;

private:
    QSqlDatabase db() const;
    bool m_fuellen = false;
};
