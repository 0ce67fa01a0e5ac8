#pragma once
// The address book dialog of the display PCs ("Monitoradresse"): the rows of one kind
// (monitors or info displays) in a list, edited in a panel; closing it writes Varlink.inf.
#include "displays/monitoradresse.h"

#include <QDialog>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;
class QTableView;
class TListenModell;

class TMonitoradresse : public QDialog {
public:
    explicit TMonitoradresse(QWidget *parent = nullptr);

    int Anzeigeart = AnzeigeartMonitor;   // set by the opener before showing
    bool NeuerEintrag = false;
    QString AblageVerzeichnis, AblageAdresse, AblagePort;

    QTableView *Grid;
    TListenModell *Modell;
    QPushButton *BtnSchliessen, *BtnNeu, *BtnAendern, *BtnLoeschen;
    QLabel *LAnzahl, *LSortierung;
    QFrame *PanelBearbeiten;
    QComboBox *CMonitor;
    QLineEdit *EVerzeichnis;
    QToolButton *BtnVerzeichnis;
    QComboBox *EAdresse;
    QLineEdit *EPort;
    QPushButton *BtnOk, *BtnAbbrechen;
    QMenu *PopupBearbeiten;
    QAction *MNeu, *MAusschneiden, *MKopieren, *MEinfuegen, *MLoeschen, *MAllesLoeschen, *MAendern;

    // The book the dialog works on (default: the program's); the Varlink.inf it writes.
    TMonitoradressen *Buch = nullptr;
    QString VarlinkInf;
    int Bahnenanzahl = 16;

    void FormActivate();
    void FormClose();
    void BtnNeuClick();
    void BtnAendernClick();
    void BtnOkClick();
    void BtnAbbrechenClick();
    void ColMonitorCloseUp();
    void BtnLoeschenClick();
    void MAllesLoeschenClick();
    void MKopierenClick();
    void MAusschneidenClick();
    void MEinfuegenClick();
    void KopfGeklickt(int spalte);
    void AnzahlZeigen();
    // The list rows as shown (number, folder, address, port).
    QList<TMonitoradresseZeile> Zeilen() const;

protected:
    void showEvent(QShowEvent *e) override;
    void done(int r) override;

private:
    TMonitoradressen &buch();
    QString bezeichnung() const;   // "Monitor" or "Display"
    void zeileSetzen(int row, const TMonitoradresseZeile &z);
    TMonitoradresseZeile zeile(int row) const;
    void panelOeffnen();
    void sortierungZeigen();
    void sortieren();

    int m_bearbeitet = -1;           // list row being edited
    int m_sortSpalte = 0;
    int m_sortArt = 1;               // 0 none, 1 ascending, 2 descending
};

// Shows the dialog modally for a kind; Varlink.inf is written when it closes.
void MonitoradresseZeigen(QWidget *parent, int anzeigeart);
