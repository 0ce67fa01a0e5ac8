#pragma once
// The service page "Service": recording of the lane-bus traffic into the log window and the
// record file with its filters, markers, clearing and the test report by mail, a hand-made
// lane-bus message, the installation test of the lanes, the remote-maintenance address and
// window, the update offer and the product's web site.
#include "foundation/port.h"
#include "lanes/bus/anlagentest.h"

#include <QDialog>
#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// What the page needs from the main program.
class IServiceUmgebung {
public:
    virtual ~IServiceUmgebung() = default;
    virtual void InfoPruefen() = 0;            // the news and update check
    virtual bool InternetErreichbar() = 0;     // that check reached the update server
    virtual void UpdateAnbieten() = 0;
    virtual void ProtokollUmschalten() = 0;    // the lane log window shown or hidden
    virtual void FernwartungUmschalten() = 0;  // the remote-maintenance window shown or hidden
};
class TServiceUmgebungFehlt : public IServiceUmgebung {
public:
    void InfoPruefen() override {}
    bool InternetErreichbar() override { return false; }
    void UpdateAnbieten() override;
    void ProtokollUmschalten() override;
    void FernwartungUmschalten() override;
};
inline TPort<IServiceUmgebung, TServiceUmgebungFehlt> ServiceUmgebung{"ServiceUmgebung"};

class TService : public QDialog, public IAnlagentestAnzeige {
    Q_OBJECT
public:
    explicit TService(QWidget *parent = nullptr);
    ~TService() override;

    void BtnOkClick();
    void BtnMarkeClick();
    void BtnLoeschenClick();
    void BtnMailSendenClick();
    void BtnCanSendenClick();
    void BtnAnlagetestClick();
    void BtnFernwartungClick();
    void EFernwAdresseKnopfClick();
    void LServiceseiteClick();

    // The installation test's answers while it runs.
    void Antwort(int bahn, int laenge, const TBahnDaten &daten) override;
    void Zeile(const QString &zeile) override;

    // Opens an address through the desktop; tests replace it.
    std::function<void(const QString &)> AdresseOeffnen;

    QCheckBox *CBAufzeichnen, *CBDatei, *CBProtokoll;
    std::array<QCheckBox *, 16> CBUnit{};
    QCheckBox *CBKommend, *CBGehend, *CBWuerfe, *CBBahnsteuerung, *CBMannschaftsanz, *CBNamenanz;
    QPushButton *BtnProtokoll, *BtnMarke, *BtnLoeschen, *BtnMailSenden;
    QComboBox *CSendenAdresse;
    std::array<QLineEdit *, 8> EDaten{};
    QPushButton *BtnCanSenden, *BtnAnlagetest;
    QPlainTextEdit *MemoTest;
    QLineEdit *EFernwAdresse;
    QPushButton *EFernwAdresseKnopf, *BtnFernwartung;
    QLabel *LUpdate, *LServiceseite;
    QPushButton *BtnOk, *BtnAbbrechen;

protected:
    void showEvent(QShowEvent *e) override;
    void done(int ergebnis) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void FormShow();
    void zustandSetzen();       // enabled states after a change of the three recording boxes
    void aufzeichnungGeaendert();
    void anlagentestBeenden();
};

// The program's service page, created on first use.
TService &ServiceFenster();
