#pragma once
// The competition options dialog of the current slot: seven pages chosen in a tree. Opening
// loads the slot into the controls, OK writes them back (TWettkOptionenWerte), "Abbrechen" writes
// nothing.
#include "competitions/options/wettkoptionenlogik.h"
#include "foundation/port.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTimeEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>

class QStackedWidget;

// What the options dialog takes from the address book, the form catalogue and the fax list,
// which lie above this layer; the start-up installs them.
class IWettkoptionenDienste {
public:
    virtual ~IWettkoptionenDienste() = default;
    // the mail address of an address-book entry, empty when not found
    virtual QString MailadresseLesen(const QString &name) = 0;
    // the description of the group's first printer form of the print kind
    virtual QString FormularBezeichnung(const QString &gruppe, const QString &druckart) = 0;
    // the fax list as the drop-down of the field
    virtual void FaxAuswahl(QLineEdit *ziel) = 0;
    // the group's output forms as the drop-down of the field, which takes the chosen description
    virtual void FormularAuswahl(const QString &gruppe, QLineEdit *ziel) = 0;
    // the report designer on the group's form of that description
    virtual void FormularGestalten(const QString &gruppe, const QString &bezeichnung) = 0;
    // the mail address book (an entry's name) and the mailing lists (a list's name) as drop-downs
    virtual void AdressbuchAuswahl(QLineEdit *ziel) = 0;
    virtual void ListenAuswahl(QLineEdit *ziel) = 0;
    // the web upload's FTP connection is open
    virtual bool FtpVerbunden() = 0;
};
class TWettkoptionenDiensteFehlt : public IWettkoptionenDienste {
public:
    QString MailadresseLesen(const QString &) override { return {}; }
    QString FormularBezeichnung(const QString &, const QString &) override { return {}; }
    void FaxAuswahl(QLineEdit *) override;
    void FormularAuswahl(const QString &, QLineEdit *) override;
    void FormularGestalten(const QString &, const QString &) override;
    void AdressbuchAuswahl(QLineEdit *) override;
    void ListenAuswahl(QLineEdit *) override;
    bool FtpVerbunden() override { return false; }
};
inline TPort<IWettkoptionenDienste, TWettkoptionenDiensteFehlt> WettkoptionenDienste{"WettkoptionenDienste"};

class TWettkoptionen : public QDialog {
    Q_OBJECT
public:
    explicit TWettkoptionen(QWidget *parent = nullptr);

    // Loads the current slot into the controls and shows page 1.
    void FormActivate();
    // Writes the controls into the current slot (the OK button, before the dialog closes).
    void BtnOkClick();
    // Cancel and Escape; refused while the web upload's FTP connection is open.
    void reject() override;
    void SeiteZeigen(int seite);
    int Seite() const { return m_seite; }

    // The values shown now.
    TWettkOptionenWerte Eingaben() const;
    void WerteZeigen(const TWettkOptionenWerte &o);

    void LEndstartClick();
    void LQualiNeuClick();
    // "Wettkampfoptionen.pdf" of the help folder on the desktop.
    void BtnWettkHilfeClick();
    void BtnInitialisierenClick();
    void BtnNameAktualisierenClick();

    QTreeWidget *Baum;
    QStatusBar *Status;
    QPushButton *BtnOk, *BtnAbbrechen;
    // page 1
    QLineEdit *EVerband, *ELand, *EBezirk, *EClub, *ESpieltag;
    QTimeEdit *ESpielbeginn, *ESpielende;
    QComboBox *CSpielernamen;
    QCheckBox *CBAutotext;
    // pages 2 and 3
    QComboBox *CFormulargruppe;
    QLineEdit *EFormular, *EFax, *EEmailListe, *EEmailVon, *EEmailAbsender, *EEmailAn, *EEmailBetreff;
    // page 4
    QCheckBox *CBDruckerstatus, *CBDrEinschalten, *CBDrOn, *CBDrWurfblatt, *CBDrZweiBahnen, *CBDrZentral,
        *CBDrSparmodus, *CBDrKopf, *CBDrFuss;
    QPushButton *BtnInitialisieren;
    // page 5
    QComboBox *CWurfwahl1, *CWurfwahl2, *CSpielstatus, *CMannschSort;
    QLineEdit *EWurf1, *EWurf2, *EWurfzeit, *EPause, *EAutomBahnw, *ESpielerAnz, *ESpielerStart, *EMannschSpieler;
    QCheckBox *CBAutomBahnw, *CBWurffehler;
    QPushButton *LQualiNeu;
    // page 6, team game
    QWidget *PanelSpiel;
    QCheckBox *CBStreichspiel, *CBPunktespiel, *CBSVictory1Spiel, *CBSVictory2Spiele;
    QLineEdit *ESVictory1Spiel, *ESVictory2Spiele;
    // page 6, individual competition
    QWidget *PanelSteuerung;
    QCheckBox *CBErgebniswettk, *CBDirekterWettk, *CBMannschaftswertung, *CBPaarkegeln, *CBQuali, *CBAlle,
        *CBQualiSpieler, *CBQualiErgebnis, *CBEndstart, *CBSVictory, *CBSVictoryPunkte, *CBSVictoryErgebnis,
        *CBSVictoryWechsel, *CBSVictorySatz;
    QLineEdit *EQualiSpieler, *EQualiErgebnis, *ESVictory, *ESVictorySatz;
    QPushButton *LEndstart, *BtnWettkHilfe;
    // page 7
    QCheckBox *CBPunkteanzeige, *CBSatzergebnis, *CBVorNachname;
    QPushButton *BtnNameAktualisieren, *BtnFarbe;
    QToolButton *BtnAnzeige;

    // The form group changed: the form of the slot's kind in it.
    void CFormulargruppeChange(const QString &gruppe);
    QToolButton *BtnFax, *EFormulargruppe, *BtnFormular, *EBtnFormular, *BtnEmailListe, *BtnEmailAn, *BtnEmailBetreff;

protected:
    // Refused while the web upload's FTP connection is open.
    void closeEvent(QCloseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    QWidget *seiteAllgemein();
    QWidget *seiteFormulare();
    QWidget *seiteEmail();
    QWidget *seiteDrucken();
    QWidget *seiteVorwahl();
    QWidget *seiteSteuerung();
    QWidget *seiteAnzeige();
    void steuerungVerbinden();
    void druckerVerbinden();
    void vorwahlVerbinden();
    void direktGeaendert();
    void svictoryGeaendert();
    void qualiGeaendert();
    void punktespielGeklickt();
    void wurfblattGeaendert();
    QStackedWidget *m_seiten;
    int m_seite = 1;
    bool m_punktespielBeimOeffnen = false;
    bool m_svGleichstand = false;
    bool m_laden = false;
};

// Opens the dialog of the current slot (created once), modal and centred; true after OK.
bool WettkoptionenZeigen();
// The dialog of the running program, nullptr before the first opening.
TWettkoptionen *Wettkoptionen();
