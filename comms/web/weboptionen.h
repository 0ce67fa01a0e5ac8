#pragma once
// Window "Website": the web publication's settings of the current slot or, without one, the
// program-wide ones of the club, on six pages picked in a tree.
#include "comms/web/webwerte.h"

#include <QDialog>
#include <functional>

class QLineEdit;
class QPushButton;
class QStackedWidget;
class QStatusBar;
class QTreeWidget;
class QTreeWidgetItem;
class TSeiteWebserver;
class TSeiteWebsiteLive;
class TSeiteLiveticker;
class TSeiteErgebnisdienst;
class TSeiteSpielbericht;
class TSeiteSpielHolen;
struct TWettkDef;

class TWeboptionen : public QDialog {
public:
    explicit TWeboptionen(QWidget *parent = nullptr);

    QTreeWidget *TreeSeiten;
    QStackedWidget *Seiten;
    TSeiteWebserver *Webserver;
    TSeiteWebsiteLive *WebsiteLive;
    TSeiteLiveticker *Liveticker;
    TSeiteErgebnisdienst *Ergebnisdienst;
    TSeiteSpielbericht *Spielbericht;
    TSeiteSpielHolen *SpielHolen;
    QPushButton *BtnOk, *BtnAbbrechen;
    QStatusBar *StatusBar;

    // The scope of this opening and its slot (nullptr in the program-wide scope); in the team
    // scope the settings of the active team window.
    TWebBereich Bereich = TWebBereich::Programm;
    int SlotNr = 0;
    TWettkDef *Mannschaftswerte = nullptr;

    // Page 1-6.
    void SeiteZeigen(int n);
    // First activation after opening: the scope and the controls.
    void FormActivate();
    void BtnOkClick();
    // A password field left with characters other than letters, digits, "-", "." and "_".
    bool KennwortExit(QLineEdit *feld);
    void BtnFtpEinstellungenClick();
    void BtnFtpServerClick();
    // A path button: the FTP browser on the field's folder, writing the chosen one into `ziel`.
    void PfadKnopfClick(QLineEdit *pfad, QLineEdit *ziel);
    void BtnUpdateSendenClick();
    // "Site erstellen": the job from the window, then the variant of the slot's kind and the
    // checked mode (the HTML mode uploads the current page).
    void BtnSiteErstellenClick();
    bool SpielSiteJavaScriptErstellen();
    bool SpielSiteMySQLErstellen();
    bool WettkSiteJavaScriptErstellen(TWettkDef *slot);
    bool WettkSiteMySQLErstellen(TWettkDef *slot);
    // The ticker page's "Update senden": the slot's full post with the page's values; the slot
    // keeps its own association, club, password and code.
    void BtnLivetickerSendenClick();
    // "Bericht senden": the job from the page, then the web report of the current slot.
    void BtnBerichtSendenClick();
    // The result service's buttons: "Ergebnis übertragen", "Übertragungsbericht", "Spiel holen"
    // and the result page's button.
    void BtnWebergebnisSendenClick();
    void BtnDumpSpeichernClick();
    void BtnWebspielHolenClick();
    void EWebseiteButtonClick();
    // The save dialog of "Übertragungsbericht" (tests replace it): the chosen file, empty when cancelled.
    std::function<QString(const QString &vorschlag)> DumpDateiWaehlen;
    // The web page window on the ticker service: admission (8) or the ticker (4).
    void LivetickerSeiteZeigen(int seite);
    void EBtnWebUpdateAdresseClick();
    void BtnWebseiteBetrachtenClick();
    // The form catalogue of the channel (and the slot's group and kind) to pick from; the field
    // shows the description of the form taken.
    void KatalogZeigen(const QString &ausgabe, QLineEdit *feld);
    // The report designer on the form the layout field names (looked up by its description).
    void LayoutGestalten(QLineEdit *layout);
    // The pick list `art` of the value lists window; "Übernehmen" fills `ziel`.
    void WertelisteZeigen(const QString &art, QLineEdit *ziel);

    // Closes after the disconnection.
    void done(int r) override;

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;
    // Keys go to the main window's function keys first.
    void keyPressEvent(QKeyEvent *e) override;

private:
    bool m_initialisiert = false;
    TWebwerte m_werte;
    void fuellen();
    TWebwerte lesen() const;
    void auftragFuellen(const QString &pfad) const;
    // The result page's address and group, then the post (or the file) when the post box is checked.
    void ergebnisseiteSenden(const QString &datei);
};

// The window of this run, made at its first use.
TWeboptionen &WeboptionenFenster();
// Shows it modally; true with OK.
bool WeboptionenZeigen();
// The texts of the window "Website" and the FTP browser for the translation table.
void WebTexteAnmelden();
