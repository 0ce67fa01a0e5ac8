#pragma once
// "Formular und Drucker": the output form of a group, kind and channel from the catalogue, with
// print group and sort order of an individual competition, printer, paper bin and copies.
#include "platform/report/berichtdruck.h"

#include <QDialog>
#include <QSqlDatabase>
#include <functional>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPrinter;
class QPushButton;
class QSpinBox;

class TAuswahlFormular : public QDialog {
    Q_OBJECT
public:
    explicit TAuswahlFormular(QWidget *parent = nullptr);
    ~TAuswahlFormular() override;

    // Caller's presets before `FormActivate`.
    QString Gruppe, Art, Ausgabeart;
    bool Design = false;
    QSqlDatabase Db;          // the club database (empty: the data module's)

    // After OK.
    QString Bezeichnung, Formular, Drucker;
    // The printer settings kept for the print (those of the set-up dialog when it was used,
    // else the preset paper bin), and whether any were kept.
    TDruckereinstellungen Einrichtung;
    bool Druckereinstellungen = false;
    int Kopien() const;

    // Runs only while no form was chosen in this showing.
    void FormActivate();
    void AuswahlGeaendert();
    void GruppeGeaendert();
    void EBtnFormularClick();
    void KatalogClick();
    void GruppenClick();
    void EDruckerClick();
    void BtnHilfeClick();
    void BtnOkClick();

    // The printer set-up dialog (tests replace it): true on OK.
    std::function<bool(QPrinter &)> EinrichtenDialog;
    QPrinter &Druckerobjekt();

    QGroupBox *GBFormular, *GBDrucker;
    QComboBox *CFormulargruppe, *CFormularart, *EFormular, *CGruppe, *CSortierung, *CDrucker;
    QLineEdit *EAusgabeart;
    QPushButton *EFormulargruppe, *EFormularKatalog, *EBtnFormular, *BtnHilfe, *EDrucker, *BtnOk, *BtnAbbrechen;
    QSpinBox *EKopien;

protected:
    void done(int r) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    QSqlDatabase db() const;
    QString art() const;   // the chosen kind untranslated
    bool m_fuellen = false;
    bool m_eingerichtet = false;
    QString m_gewaehlt;
    QPrinter *m_drucker = nullptr;
};
