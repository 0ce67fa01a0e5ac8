/*
 * Declares a modal-capable QDialog that keeps its pages in one stacked widget and its input fields
 * as public members. EingabenLesen gathers what the pages hold into one TAssistentEingaben value.
 * The page-order functions and AssistentAusfuehren in assistentlogik.cpp take that value, so the
 * set-up logic runs without touching a widget of the wizard. Lane addresses and printer choices
 * are kept in private arrays as well, because the dialog has one set of fields for up to 16 lanes
 * and 4 printers.
 */
#pragma once
// The set-up wizard TAssistent: the pages of a new installation; "Ausführen" runs the set-up of
// assistentlogik.h with the choices of all pages.
#include "app/setup/assistentlogik.h"

#include <QDialog>
#include <map>

class QCheckBox;
// Forward declarations are enough for the two private functions that return these types by value;
// the complete types are needed only where those functions are defined or called.
struct TAnzeigeBoxen;
struct TWurfblattBoxen;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QWidget;

class TAssistent : public QDialog {
    Q_OBJECT
public:
    explicit TAssistent(QWidget *parent = nullptr);

    // the start state of each showing
    void FormActivate();
    // This is the value to pass to AssistentWeiter or AssistentZurueck to find the neighbouring
    // page.
    TAssistentSeite Seite() const { return m_seite; }
    void SeiteZeigen(TAssistentSeite s);
    // the choices of all pages
    TAssistentEingaben EingabenLesen() const;

    void BtnWeiterClick();
    void BtnZurueckClick();
    void BtnAusfuehrenClick();
    void BtnEmailClick();
    void BtnTimingClick();
    void BtnSuchenClick();
    void BtnDruckerportClick();
    void EDatenbankpfadButtonClick();
    void EPrinterSpielberichtButtonClick();
    void EmailStandardClick();
    void CBDatenbankClick();
    // The clicked box comes in as a parameter, so one handler can serve several boxes.
    void DatenbankartClick(QCheckBox *gewaehlt);
    void VerzeichnisClick(QCheckBox *gewaehlt);
    void CPcVerbundChange();
    void CCanBusKarteChange();
    void CCanBusTaktChange();
    void CBahnChange();
    void CAnzahlDruckerChange();
    void CDruckerChange();
    void CSchnittstelleChange();
    void EmailClick();

    // page area and buttons
    QStackedWidget *Panel;
    // The widget pointers from here down have no initialiser, so none may be read before it has
    // been assigned.
    QPushButton *BtnZurueck, *BtnAbbrechen, *BtnWeiter, *BtnAusfuehren;
    // installation
    QPlainTextEdit *MInstallation;
    QComboBox *CDistributor;
    // database
    QCheckBox *CBDatenbank, *CBLokaleDatenbank, *CBServerDatenbank, *CBTabellen;
    QLineEdit *EServer, *EDatenbankpfad, *EAdminKennwort, *EAdminWiederholen;
    QComboBox *CProtokoll;
    QPushButton *BtnDatenbankpfad;
    // club
    QLineEdit *EName, *EBahnanlage, *EAnschrift, *EPlz, *EOrt, *ELand, *EEmail;
    QPushButton *BtnEmail;
    // folders
    QCheckBox *CBProgrammverz, *CBUserverz;
    QLineEdit *EDatenDir, *EExportDir, *ETempDir, *EFormularDir;
    // lane control
    QComboBox *CBahnenAnzahl, *CPcVerbund, *CBahnsteuerung, *CPcEinheit, *CSektion;
    // lane link
    QCheckBox *CBCanBus, *CBLan;
    QComboBox *CCanBusKarte, *CCanBusTakt, *CCanBusEinheit;
    QCheckBox *CBCankarte;
    QPushButton *BtnSuchen, *BtnTiming;
    QLabel *LCanBusState;
    QComboBox *CBahn;
    QLineEdit *EAdresse, *EPort;
    // printers
    QCheckBox *CBDrWurfblatt, *CBDrZweiBahnen, *CBDrZentral, *CBDrSparmodus, *CBDrKopf, *CBDrFuss,
        *CBDruckerstatus, *CBDrEinschalten;
    QPushButton *BtnDruckerport, *BtnPrinter;
    QLineEdit *EPrinter;
    QComboBox *CAnzahlDrucker, *CDrucker, *CSchnittstelle, *CDrBahnVon, *CDrBahnBis, *CEmulation;
    QPushButton *BtnTest;
    // displays
    QCheckBox *CBMannschAnzeige, *CBNamenAnzeige, *CBMonitorAnzeige, *CBInfoAnzeige, *CBGrossAnzeige;
    QComboBox *CMannschAnzahl;
    QLineEdit *EMannschStellen, *ENamenStellen;
    QCheckBox *CBPunkteanzeige, *CBSaPAnzeige, *CBSaPEigene, *CBSaPWand, *CBMaPMannsch;
    QLineEdit *ESaPStellen;
    // presets
    QCheckBox *CBWurfvorw, *CBGruppen, *CBKlassen, *CBSpielarten, *CBProbe, *CBFormulare;
    // e-mail
    QLineEdit *EEmailHost, *EEmailPort, *EEmailKontoname, *EEmailKennung, *EEmailVon, *EEmailAbsender;
    QPushButton *LEmailStandard;
    QCheckBox *CBEmailAuthent, *CBMapi, *CBEmailSSLVerschl;
    // CAN timing
    QComboBox *CTeiler, *CSJW, *CTiming1, *CTiming2, *CSamples;

protected:
    void showEvent(QShowEvent *e) override;

private:
    void knoepfe();
    void timingSpeichern();
    void ordnerFuellen();
    void druckerFelderZeigen();
    TAnzeigeBoxen anzeigeBoxen() const;
    TWurfblattBoxen wurfblattBoxen() const;

    TAssistentSeite m_seite = TAssistentSeite::Installation;
    // The map holds plain pointers and deletes no page when it is destroyed.
    std::map<TAssistentSeite, QWidget *> m_seiten;
    QString m_basis;
    quint8 m_takt0 = 0, m_takt1 = 0;
    // Same element types and bounds as Tcp and Drucker in TAssistentEingaben, which the run reads
    // from index 1, up to 16 lanes and 4 printers. The braces start every entry with its default
    // values.
    Array1<TAssistentEingaben::TTcpEintrag, 16> m_tcp{};
    Array1<TAssistentEingaben::TDruckerWahl, 4> m_drucker{};
    // Starts at 1, as does the lane below, because printers and lanes are counted from 1.
    int m_druckerGezeigt = 1;
    int m_bahnGezeigt = 1;
    int m_schacht = 0;
    bool m_fuellen = false;
    // what "Druckerport" edits: the wizard's own copy of section [Drucker]
    TDruckerWerte m_druckerwerte;
    bool m_druckerport = false;
};

extern TAssistent *Assistent;
