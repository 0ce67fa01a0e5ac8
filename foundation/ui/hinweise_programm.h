#pragma once
// The main program's boxes beside the common ones of foundation/ui/hinweise.h: chip card, display
// upload, progress, monitor start, help and the player popup.
#include "foundation/ui/hinweise.h"

class QCheckBox;
class QLineEdit;
class QProgressBar;
class QTextBrowser;

// Chip-card question: "Ok" (1), "Abbrechen" (3).
class THinweisKarte : public THinweisBasis {
    Q_OBJECT
public:
    explicit THinweisKarte(QWidget *parent = nullptr);
    QLabel *LText1;
    QLabel *LText2;
    QPushButton *BtnOk;
    QPushButton *BtnAbbrechen;
};

// Display-upload choice: "Ok" (1), "Abbrechen" (3).
class THinweisWerbung : public THinweisBasis {
    Q_OBJECT
public:
    explicit THinweisWerbung(QWidget *parent = nullptr);
    QCheckBox *CBWerbung;
    QCheckBox *CBKonfiguration;
    QPushButton *BtnOk;
    QPushButton *BtnAbbrechen;
};

// Progress of a long job; "Abbrechen" (3) closes it and marks the job as cancelled.
class THinweisFortschritt : public THinweisBasis {
    Q_OBJECT
public:
    explicit THinweisFortschritt(QWidget *parent = nullptr);
    void Setzen(int erledigt, int gesamt);
    bool Abgebrochen() const { return m_abgebrochen; }
    void Zuruecksetzen() { m_abgebrochen = false; }
    QLabel *LErledigt;
    QLabel *LGesamt;
    QProgressBar *Fortschritt;
    QPushButton *BtnAbbrechen;

private:
    bool m_abgebrochen = false;
};

// "Starte Monitore !": no buttons; a click on the box hides it.
class THinweisMonitor : public THinweisBasis {
    Q_OBJECT
public:
    explicit THinweisMonitor(QWidget *parent = nullptr);
    void mousePressEvent(QMouseEvent *e) override;
};

// Help text in a rich-text view, "Ok" (1).
class THilfe : public THinweisBasis {
    Q_OBJECT
public:
    explicit THilfe(QWidget *parent = nullptr);
    void Einrichten() override;   // zoom by the dialog zoom
    QTextBrowser *Text;
    QPushButton *BtnOk;
};

// Borderless popup with "Übernehmen" (marks as accepted) and "Schließen".
class TPopup : public QWidget {
    Q_OBJECT
public:
    explicit TPopup(QWidget *parent = nullptr);
    bool Uebernommen() const { return m_uebernommen; }
    void BtnUebernehmenClick();
    void BtnSchliessenClick();
    QWidget *PanelSpieler;
    QPushButton *BtnSpielerinfo;
    QPushButton *BtnSpielerkarte;
    QWidget *PanelWaehlregeln;
    QLineEdit *ELandesvorwahl;
    QLineEdit *EAmtskennziffer;
    QLineEdit *EOrtsvorwahl;
    QLineEdit *ECallByCall;
    QPushButton *BtnUebernehmen;
    QPushButton *BtnSchliessen;

private:
    bool m_uebernommen = false;
};

// Global instances; HinweiseAnlegen creates them together with the common boxes (DialogeAnlegen)
// at start-up, HinweiseFreigeben frees both at exit.
extern THinweisKarte *HinweisKarte;
extern THinweisWerbung *HinweisWerbung;
extern THinweisFortschritt *HinweisFortschritt;
extern THinweisMonitor *HinweisMonitor;
extern THilfe *Hilfe;
extern TPopup *Popup;
void HinweiseAnlegen();
void HinweiseFreigeben();
