#pragma once
// The user logins editor TAnmeldedaten: all logins of all clubs in a list, one edited at a time
// in the panel below it.
#include "app/setup/anmeldedatenlogik.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QStandardItemModel;
class QTableView;

class TAnmeldedaten : public QDialog {
    Q_OBJECT
public:
    explicit TAnmeldedaten(QWidget *parent = nullptr);

    void FormActivate();
    void ListeLaden();
    void BtnNeuClick();
    void BtnAendernClick();
    void BtnLoeschenClick();
    void BtnOkClick();
    void BtnAbbrechenClick();
    void EAnmeldenameButtonClick();
    void MAusschneidenClick();
    void MKopierenClick();
    void MEinfuegenClick();
    void MAllesLoeschenClick();
    void MSpaltenFestlegenClick();
    void PopupBearbeitenUp();

    // one list row
    TLoginZeile Zeile(int row) const;
    bool Wartend() const { return m_neu; }
    bool PanelOffen() const;

    QTableView *GridView;
    QStandardItemModel *Modell;   // columns Sp* of the logic
    QGroupBox *GroupBox;
    QLineEdit *EAnmeldename, *EPasswort, *EWiederholen;
    QPushButton *BtnSuchen;
    QCheckBox *CBNeedPassw;
    QComboBox *CClub;
    QPushButton *BtnOk, *BtnAbbrechen;
    QPushButton *BtnSchliessen, *BtnNeu, *BtnAendern, *BtnLoeschen;
    QMenu *PopupBearbeiten;
    QAction *MNeu, *MAusschneiden, *MKopieren, *MEinfuegen, *MLoeschen, *MAllesLoeschen, *MAendern, *MSpaltenFestlegen;

private:
    void zeileSetzen(int row, const TLoginZeile &z);
    void panelOeffnen();
    void panelSchliessen();
    void zeileLoeschen(int row);
    QList<int> ausgewaehlt() const;

    bool m_neu = false;
    bool m_ablageVoll = false;
    TLoginZeile m_ablage;
};
