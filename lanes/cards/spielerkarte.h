#pragma once
// The player card editor: reads and writes the "Mitarbeiter" card in the reader.
#include "lanes/cards/chipkarte.h"

#include <QDialog>

class QDateEdit;
class QGroupBox;
class QLineEdit;
class QComboBox;
class QMenu;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class QMouseEvent;

class TSpielerkarte : public QDialog {
    Q_OBJECT
public:
    explicit TSpielerkarte(QWidget *parent = nullptr);

    void FormCreate();
    void FormActivate();
    void FormClose();
    void BtnLesenClick();
    void BtnSpeichernClick();
    void BtnZurueckClick();
    void EGruppeInitPopup();
    void EChange();
    void PopupColorGroundClick();
    void SeiteZeigen(int seite);   // 1-3
    void KnotenWaehlen(const QString &text);

    bool KarteLesenUndZeigen();
    bool LeserFehlt();
    void KartendatenAnzeigen();
    void KartendatenUebernehmen();

    bool Geaendert = false;
    int Seite = 0;
    TKartendaten Daten;
    // The polling timer's state while the editor is open (the lane module's Timer7).
    std::function<void(bool ein)> KartenabfrageSetzen;

    QPushButton *BtnZurueck, *BtnLesen, *BtnSpeichern, *EGruppe;
    QTreeWidget *TreeView;
    QGroupBox *PanelAdressdaten, *PanelSpielerdaten, *PanelErsatzspiele;
    QComboBox *CAnrede, *CGruppe, *CSparte;
    QLineEdit *ETitel, *EVorname, *EName, *EStrasse, *EPlz, *EOrt, *ELand, *EVerein, *EClub, *EKlasse, *EPassnr,
        *EBeitrag;
    QDateEdit *EGebdatum;
    std::array<QLineEdit *, 4> EErsatzspiel;
    std::array<QDateEdit *, 4> EDatum;
    QMenu *Popup;

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
};

// Registers the editor as the player card dialog ("Spielerkarte..." of the menus).
void SpielerkarteRegistrieren();
