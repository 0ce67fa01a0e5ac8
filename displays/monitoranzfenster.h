#pragma once
// The monitor configuration window "Monitoranzeige": six pages chosen in a tree (control,
// adverts, text, picture, layout, international terms). It loads the program-wide monitor
// settings and the current competition's advert switch, stores them on "Ok" and hands the
// layout and the adverts to the monitor PCs (displays/monitorkonfiguration.h).
#include "displays/monitorkonfiguration.h"

#include "displays/fensterhilfe.h"

#include <array>

class QCheckBox;
class QComboBox;
class QFontComboBox;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QStandardItemModel;
class QTableView;
class QTreeWidget;
class TBildSeite;
class TTextSeite;
class TWerbelistenSeite;

class TMonitoranzFenster : public TAnzeigeSeitenDialog {
public:
    explicit TMonitoranzFenster(QWidget *parent = nullptr);

    // page 1
    QCheckBox *CBMonitorstatus, *CBVideoMax, *CBErgebnisse, *CBErgebnistafel, *CBWurftafel, *CBWechsel,
        *CBSpielerinfo;
    QLineEdit *EWechselzeit1, *EWechselzeit2;
    QPushButton *BtnMonitor;
    // pages 2 to 4
    TWerbelistenSeite *Werbung;
    TTextSeite *Text;
    TBildSeite *Bild;
    // page 5, fonts in the order of EMonitorSchrift
    std::array<QFontComboBox *, 6> CSchrift;
    std::array<QComboBox *, 6> CGroesse;
    std::array<QPushButton *, 5> BtnFarbe;
    std::array<qint32, 5> Farben{};
    QPushButton *BtnStandard, *BtnFarbeinstellung, *BtnAktualisieren, *BtnAnzeigefelder;
    // page 6
    QTableView *Begriffe;
    QStandardItemModel *Modell;
    QPushButton *BtnNeueListe, *BtnBegriffeAktualisieren;

    // Wait of the distribution per monitor (tests shorten it).
    int WartenMs = 1000;
    // The team window's monitor settings while the window edits them, else nullptr.
    TAnzeigeDef *Mannschaft = nullptr;

    void SeiteZeigen(int seite);
    // After the zoom scaling: wider name choosers, colour fields as high as the size boxes.
    void ZoomAnpassen(int prozent);
    // The showing steps: everything from the settings and the current competition.
    void Vorbereiten();
    TMonitorWerte Werte() const;
    void WerteSetzen(const TMonitorWerte &w);
    void BegriffeLaden();
    void TafelwahlAnpassen();

    void BtnOkClick();
    void AktualisierenClick();
    void StandardClick();
    void NeueListeClick();
    void BtnMonitorClick();
    void FarbeClick(int i);
    void WerbungAnzeigenClick();
    void TextAnzeigenClick();
    void BildAnzeigenClick();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
};

// Shows the window modally at a page (the main menu's entries and the competition options).
void MonitoranzeigeZeigen(QWidget *parent, int seite);
// The same on the team window's advert list and switch; true after "Ok". Nothing while the
// monitors are switched off.
bool MonitoranzeigeMannschaftZeigen(QWidget *parent, TAnzeigeDef &team, int seite);
// Creates the window when it is missing (the start-up of the monitors).
void MonitoranzeigeErstellen(QWidget *parent);
// Frees the window (the monitors were switched off in the options).
void MonitoranzeigeFreigeben();
