#pragma once
// The program options dialog "Programmoptionen": a page tree on the left, one page at a time on
// the right. The pages load from the settings in effect at the first activation; OK hands
// the page values to OptionsCommit. The dialog carries every page's controls under the names
// the pages give them.
#include "app/options/optionenaktionen.h"
#include "app/options/optionenwerte.h"
#include "app/options/seiten/allgemein.h"
#include "app/options/seiten/ansicht.h"
#include "app/options/seiten/anzeige.h"
#include "app/options/seiten/bahnsteuerung.h"
#include "app/options/seiten/bahnverbindung.h"
#include "app/options/seiten/email.h"
#include "app/options/seiten/ergebnisdrucker.h"
#include "app/options/seiten/formulare.h"
#include "app/options/seiten/international.h"
#include "app/options/seiten/internet.h"
#include "app/options/seiten/programme.h"
#include "app/options/seiten/server.h"
#include "app/options/seiten/sicherheit.h"
#include "app/options/seiten/system.h"
#include "app/options/seiten/tabellen.h"
#include "app/options/seiten/telefon.h"
#include "app/options/seiten/vorwahl.h"
#include "app/options/seiten/zeit.h"

#include <QDialog>
#include <QMap>
#include <vector>

class QPushButton;
class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

class TOptionen : public QDialog,
                  public IOptionenRahmen,
                  public TAllgemeinFelder,
                  public TAnsichtFelder,
                  public TVorwahlFelder,
                  public TAnzeigeFelder,
                  public TBahnsteuerungFelder,
                  public TBahnverbindungFelder,
                  public TErgebnisdruckerFelder,
                  public TSystemFelder,
                  public TProgrammeFelder,
                  public TFormulareFelder,
                  public TInternetFelder,
                  public TZeitFelder,
                  public TEmailFelder,
                  public TTelefonFelder,
                  public TBluetoothFelder,
                  public TInternationalFelder,
                  public TServerFelder,
                  public TTabellenFelder,
                  public TSicherheitFelder {
public:
    explicit TOptionen(QWidget *parent = nullptr);

    // The services OK acts on; the program's own unless a test sets others.
    IOptionenDienste *Dienste = nullptr;
    IOptionenDienste &OptionenDienste() override;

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

    TOptionenWerte WerteLesen() const override;
    // Every control whose row holds a setting, page by page in row order.
    std::vector<QWidget *> Steuerelemente() const;
    void WerteSetzen(const TOptionenWerte &w);
    const TOptionenWerte &Geladen() const { return m_geladen; }

    // The pages.
    TSeiteAnsicht &Ansicht() { return *m_ansicht; }
    TSeiteBahnsteuerung &Bahnsteuerung() { return *m_bahnsteuerung; }
    TSeiteBahnverbindung &Bahnverbindung() { return *m_bahnverbindung; }
    TSeiteFormulare &Formulare() { return *m_formulare; }
    TSeiteEmail &Email() { return *m_email; }

    // The page handlers by their former names.
    void ESpaltenResetClick() { m_ansicht->ESpaltenResetClick(); }
    void CSektionChange() { m_bahnsteuerung->CSektionChange(); }
    void CBahnsektionChange() { m_bahnsteuerung->CBahnsektionChange(); }
    void CCanBusTaktChange() { m_bahnverbindung->CCanBusTaktChange(); }
    void BtnSuchenClick() { m_bahnverbindung->BtnSuchenClick(); }
    void EVorlageBearbeitenClick(QLineEdit *feld) { m_formulare->EVorlageBearbeitenClick(feld); }
    void EFormularMannschButtonClick() { m_formulare->EFormularMannschButtonClick(); }
    void EEmailAdresseInitPopup() { m_email->EEmailAdresseInitPopup(); }

    QTreeWidget *TreeView;
    QStackedWidget *Panel;
    QPushButton *BtnOk, *BtnAbbrechen;

    // Closing by any way: lane operation runs again when it was stopped.
    void done(int r) override;

protected:
    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;   // the main program's function keys

private:
    template <class S>
    S *seite();
    void baueSeiten();
    void baueBaum();
    void sperrenSetzen();
    void freigeben();
    void uebersetzen();

    std::vector<TOptionenSeite *> m_seiten;
    QMap<int, int> m_index;      // page number -> stack index
    TSeiteAnsicht *m_ansicht = nullptr;
    TSeiteBahnsteuerung *m_bahnsteuerung = nullptr;
    TSeiteBahnverbindung *m_bahnverbindung = nullptr;
    TSeiteFormulare *m_formulare = nullptr;
    TSeiteEmail *m_email = nullptr;
    int m_seite = 0;
    TOptionenWerte m_geladen;
};

// Opens the options at a page. Only the administrator reaches every page; another user reaches
// the internet and time pages that the main window's labels open, with every other page locked.
bool OptionenOeffnen(int seite);
// Registers the options, FTP options and address options dialogs with the dispatch
// (OptionenDialogZeigen, FtpConfigDialogZeigen, AdressoptionenDialogZeigen).
void OptionenDialogeRegistrieren();
