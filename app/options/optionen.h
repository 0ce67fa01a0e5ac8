#pragma once
// The program options dialog "Programmoptionen": a page tree on the left, one page at a time on
// the right. The controls load from the settings in effect at the first activation; OK hands
// the page values to OptionsCommit.
#include "app/options/optionenwerte.h"

#include <QDialog>
#include <QMap>

class IOptionenDienste;
class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QDateEdit;
class QFrame;
class QTimeEdit;
class TInternetTest;

class TOptionen : public QDialog {
public:
    explicit TOptionen(QWidget *parent = nullptr);

    // The services OK acts on; the program's own unless a test sets others.
    IOptionenDienste *Dienste = nullptr;

    void SeiteZeigen(int seite);
    void SeiteMarkieren(int seite);
    int AktuelleSeite() const { return m_seite; }
    bool Aktiviert = false;
    void FormActivate();
    void BtnOkClick();
    // A tree node was chosen: its page is shown unless the node is a group or locked.
    void KnotenGewaehlt(QTreeWidgetItem *knoten);
    QTreeWidgetItem *Knoten(int seite) const;
    bool KnotenGesperrt(int seite) const;

    TOptionenWerte WerteLesen() const;
    void WerteSetzen(const TOptionenWerte &w);
    const TOptionenWerte &Geladen() const { return m_geladen; }

    // Page 2
    void ESpaltenResetClick();
    // Page 3
    void WurfvorwahlenLaden();
    // Page 5
    void CSektionChange();
    void CBahnartChange();
    void CBahnsektionChange();
    void CPcVerbundChange();
    // Page 6
    void CCanBusKarteChange();
    void CCanBusTaktChange();
    void BtnSuchenClick();
    void BtnTimingClick();
    void CBahnChange();
    // Page 8
    void CBSoundClick();
    void ESounddateiChange();
    // Page 10
    void CTextFormularChange();
    void EVorlageBearbeitenClick(QLineEdit *feld);   // rich-text template editing
    void EFormularMannschButtonClick();
    void EFormularEinzelButtonClick();
    // Page 11
    void LInternetTestClick();
    // Page 12
    void BtnTimeClick();
    void BtnZeitEinstellenClick();
    // Page 13
    void BtnTestnachrichtClick();
    // Drop-down of EEmailAn: the names of the mail address book; "Übernehmen" takes one.
    void EEmailAdresseInitPopup();
    void EmailAdresseUebernehmen();
    // Drop-down of EFax: the fax address list, whose "Übernehmen" puts the address in.
    void EFaxInitPopup();
    // Page 21
    void TabellenstatusAnzeigen();
    void BtnTabellenErstellenClick();
    void BtnTabellenLoeschenClick();
    void BtnWurflisteLeerenClick();
    QList<int> GewaehlteGruppen() const;
    // Page 20 / 30
    void BtnDatenbankErstellenClick();
    void BtnKennwortSpeichernClick();
    void BtnKennwortLesenClick();

    // ---- controls (named as the pages name them)
    QTreeWidget *TreeView;
    QStackedWidget *Panel;
    QPushButton *BtnOk, *BtnAbbrechen;
    // 1
    QLineEdit *EDatenDir, *EExportDir, *ETempDir, *EFormularDir;
    QCheckBox *CBInfLoeschen, *CBReturnTaste, *CBInternational;
    QLineEdit *EVorgabeLand, *EVorgabeBezirk, *EVorgabeClub, *EVorgabeOrt, *EVorgabeBahnanlage;
    // 2
    QCheckBox *CBVerschiebbar, *CBHinweise, *CBStatusleiste, *CBSchalter, *CBSchalterUnten, *CBHintergrund;
    QComboBox *CBahnenAnsicht, *CSpielernamen, *CSpaltenReset;
    QLineEdit *EStellen, *ELogo;
    QPushButton *BtnFarbeProgramm, *BtnFarbeGrossanzeige, *ESpaltenReset;
    // 3
    QComboBox *CWurfvorwahl, *CGruppe, *CKlasse, *CProbe, *CMannschSort;
    QCheckBox *CBPunktespiel, *CBNullwurf;
    QLineEdit *ESpielerMax, *EPause, *EMannschSpieler;
    QComboBox *EPrinterSpielbericht, *EPrinterBrief, *EPrinterFax;
    // 4
    QCheckBox *CBMannschAnzeige, *CBNamenAnzeige, *CBPunkteanzeige, *CBSaPAnzeige, *CBSaPEigene, *CBSaPWand,
        *CBMaPMannsch, *CBGrossAnzeige, *CBMonitorAnzeige, *CBInfoAnzeige, *CBSatzergebnis;
    QComboBox *CMannschAnzahl;
    QLineEdit *EMannschStellen, *ENamenStellen, *ESaPStellen;
    // 5
    QComboBox *CBahnenAnzahl, *CBahnsteuerung, *CPcVerbund, *CPcEinheit, *CSektion, *CBahnart, *CBahnsektion,
        *CWurfzeit;
    QCheckBox *CBWurfzeitBahn, *CBWurfnrBahn, *CBWurffehlerBahnw, *CBAutomBahnw, *CBAutotext, *CBWurfSichern;
    QLineEdit *EAutomBahnw, *ETimeoutSpielende;
    // 6
    QComboBox *CCanBusKarte, *CCanBusEinheit, *CCanBusTakt, *CCanSendeart, *CBahn;
    QPushButton *BtnTiming, *BtnSuchen;
    QLabel *LStateKarte, *LCanBusState;
    QLineEdit *ECanSendetimer, *ECanEmpfangstimer, *EAdresse, *EPort;
    QCheckBox *CBCanTestmodus, *CBTcpVerwenden;
    // 7
    QCheckBox *CBDruckerstatus, *CBDrEinschalten, *CBDrOn, *CBDrWurfblatt, *CBDrZweiBahnen, *CBDrZentral,
        *CBDrSparmodus, *CBDrKopf, *CBDrFuss, *CBDrBahndrucker, *CBDrGrafik;
    QPushButton *BtnDruckerport;
    QComboBox *CKopien;
    QPlainTextEdit *MemoDrucktext;
    // 8
    QComboBox *CChipkarte, *CChipkartePort, *CIButton, *CIButtonPort;
    QCheckBox *CBSoundAktiv, *CBClickSoundAktiv, *CBTastSoundAktiv, *CBTouch, *CBDoppelclick;
    QListWidget *CBSound;
    QLineEdit *ESounddatei;
    QSlider *TBDoppelclickSpeed;
    // 9
    QLineEdit *EProgramm[4], *EProgrammName[4];
    // 10
    QComboBox *CTextFormular, *CFormularartMannsch, *CFormularartEinzel;
    QLineEdit *EBriefvorlage, *EFaxvorlage, *EFax, *EFormulargruppeMannsch, *EFormulargruppeEinzel, *EExportdatei;
    QPushButton *BtnFormularMannsch, *BtnFormularEinzel, *BtnExportdateiVariablen, *BtnWurfvorwahl;
    QAction *EFaxAufklappen;
    // 11
    QCheckBox *CBInternetVorhanden;
    QLineEdit *EFtpHost, *EFtpPort, *EFtpKennung, *EFtpPasswort, *EFtpPfad, *EMySQLHost, *EMySQLDatenbank,
        *EMySQLBenutzer, *EMySQLPasswort;
    QPushButton *LFtpStandard, *LFtpServer, *LInternetTest;
    QLabel *LInternetTestErg;
    TInternetTest *InternetTest;
    // 12
    QLineEdit *ETimeHost, *ETimePort, *EZeitUpdate;
    QCheckBox *CBAktStart, *CBZeitUpdate;
    QPushButton *LTimeserverStandard, *BtnTime, *BtnZeitEinstellen, *BtnDatumEinstellen;
    QLabel *LZeit, *LStatus;
    QTimeEdit *EZeit;
    QDateEdit *EDatum;
    // 13
    QCheckBox *CBDirekt, *CBDirektMapi, *CBMapi, *CBEmailSave, *CBEmailAuthent, *CBEmailSSLVerschl;
    QLineEdit *EEmailHost, *EEmailPort, *EEmailKontoname, *EEmailKennung, *EEmailVon, *EEmailAbsender, *EEmailAn,
        *EEmailBetreff;
    QPushButton *LEmailStandard, *BtnTestnachricht, *BtnEmailBetreffVariablen;
    QFrame *EmailAdressPopup;
    QListWidget *EmailAdressListe;
    QPushButton *BtnEmailUebernehmen;
    // 14
    QCheckBox *CBTapiVerwenden, *CBAnrufMelden, *CBPCTel;
    QComboBox *CTapiPort, *CTelefonart, *CTelefonstatus;
    QSlider *TBVolume, *TBGain;
    QLineEdit *ETelLand, *ETelOrt, *ETelAmt, *ECallByCall;
    // 15
    QCheckBox *CBBtVerwenden;
    // 16
    QLineEdit *EZeichenHeim, *EZeichenGast, *EZeichenProbe;
    QPushButton *BtnUebersetzen;
    // 20
    QComboBox *CProtokoll;
    QLineEdit *EServer, *EDatenbankpfad, *EDBKonsole;
    QPushButton *BtnDatenbankErstellen;
    // 21
    QListWidget *CBTabellen[4];
    QPushButton *BtnTabellenErstellen, *BtnTabellenLoeschen, *BtnWurflisteLeeren;
    // 30
    QLineEdit *EPasswort, *EWiederholen, *EFrage, *EAntwort;
    QPushButton *BtnKennwortSpeichern, *BtnKennwortLesen;
    QLabel *LKennwort, *LPassHint;

    // Closing by any way: lane operation runs again when it was stopped.
    void done(int r) override;

protected:
    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;   // the main program's function keys

private:
    QWidget *seite(int nummer, const QString &titel);
    void baueSeiten();
    void baueBaum();
    void sperrenSetzen();
    void druckerWaehlen(QComboBox *ziel, int *schacht);
    void enablingAnwenden();
    void uebersetzen();

    QMap<int, int> m_index;      // page number -> stack index
    int m_seite = 0;
    TOptionenWerte m_geladen;
    Array1<QString, 16> m_bahnSektionen;
    Array1<TTcp, 16> m_tcpBahnen;
    std::array<QString, 7> m_sounddateien;
    int m_tcpBahn = 1;
    int m_schachtSpielbericht = 0, m_schachtBrief = 0;
};

// Which of a template file's names each template kind keeps: Word ".DOT"/".DOC", rich text ".RVF".
bool VorlageBehalten(const QString &datei, bool word);
// The column-layout keys of section Anpassen that a reset choice deletes.
QStringList SpaltenResetSchluessel(const QString &auswahl);

// Opens the options at a page. Only the administrator reaches every page; another user reaches
// the internet and time pages that the main window's labels open, with every other page locked.
bool OptionenOeffnen(int seite);
// Registers the options, FTP options and address options dialogs with the dispatch
// (OptionenDialogZeigen, FtpConfigDialogZeigen, AdressoptionenDialogZeigen).
void OptionenDialogeRegistrieren();
