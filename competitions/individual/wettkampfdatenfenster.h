#pragma once
// The individual competition window of the main window's child area: page 1 the header of the
// current slot with the list filter, page 2 the starter list (12 rows over the slot's starter
// table), page 3 the lane allocation. Every edit writes into the slot at once and marks it
// changed; the rows and the header are drawn by the engine through the control names.
#include "competitions/common/bahnbelegung.h"
#include "foundation/array1.h"
#include "foundation/records.h"
#include "foundation/ui/kindfenster.h"

#include <QTimer>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QScrollBar;
class QStandardItemModel;
class QTableView;
class QTextEdit;
class QToolButton;
class TDatenbank;
class TKopfAnsicht;

class TWettkampfdaten : public TKindFensterBasis {
    Q_OBJECT
public:
    explicit TWettkampfdaten(TDatenbank *db, QWidget *parent = nullptr);
    ~TWettkampfdaten() override;

    // Page 1, 2 or 3 (0 the current one); the slot keeps its changed flag. Nothing without a slot.
    void AnsichtZeigen(int seite) override;
    void ChildBefehl(int code, int parameter) override;
    // Menu enabling by selected starter and run state; the run-state texts on all pages and in
    // the main window's status fields.
    void StatusAktualisieren();
    // Check, ask, save into WETTKAMPF with lists and teams; true when written.
    bool WettkampfInDatenbankSpeichern();
    // The record of the main list: a competition on page 1 (run state 0), an address on page 2.
    void ListeneintragUebernehmen();
    // Empties the slot's starters and teams and every field for a new competition.
    void WettkampfdatenLoeschen();
    // Header and visible rows from the slot.
    void Anzeigen();
    // The list filter of WETTKAMPF from the header fields (list-view syntax, quoted values).
    QString FilterSetzen() const;
    void FilterKlick();
    // A short name no stored competition has: the competition name, then with 1, 2, ...
    QString KurznameVorschlagen();

    // Page 2: the selected table row (0 none) and row commands.
    int AktSpielerZeile() const;
    void ZeileWaehlen(int r);               // visible row 1..12
    void ZeileAnzeigen(int k);              // table row k, when visible
    // The starter of row k was edited in the player data: his row and the lane plan show it.
    void StarterdatenUebernommen(int k);
    void ListeAnzeigen();
    void Bildlauf(int anfang);              // first shown row (1..)
    void TimerMoveStarterTimer();
    void StartnrKlick(int r);
    void StartfolgeDefinieren();
    void MannschaftLoeschenClick();
    void SpielerInDatenbank();
    void StartlisteBereinigenClick();

    // Page 3
    void BahnbelegungAnzeigen();
    void BelegungZelleKlick(int zeile, int spalte);
    bool BahnbelegungExportierenClick();
    void StartzeitClick();
    void PausenzeitClick();

    // Page 1
    QScrollArea *ScrollWettkampf, *ScrollStarterliste, *ScrollBahnbelegung;
    QLineEdit *EWettknr, *EKurzname, *EWettkampf, *EClub, *ESchiedsrName, *ESchiedsrNr, *ESchiedsrLandesv, *EFilter;
    QDateEdit *EDatum;
    QComboBox *CGruppe, *CWurf, *CStartart, *CProbe, *CBahnen;
    QTextEdit *MemoText;
    QCheckBox *CBWurfzeit, *CBUebertritt, *CBDurchl, *CBMannschaftswertung;
    QLabel *LSpielartWert, *LWettkBez, *LSpielleiter, *LWettkStatus1, *LStarterlisteBez, *LWettkStatus2,
        *LBahnbelegungBez, *LWettkStatus3;
    QLabel *LBelegungHinweis;   // page 3: what keeps the plan from starting
    QToolButton *EProbe, *EGruppe, *EBahnen;
    QAction *FilterAnwenden, *FilterLoeschen;
    QPushButton *BtnWettkInfoblock, *BtnSpielleiter, *BtnOptionen, *BtnWettkMannschaft, *BtnStarter1;
    // Page 2
    Array1<QLineEdit *, 12> EStartnr, EStarterName, EStarterVorname, EStarterPassnr, EMannschaft, EStartfolge;
    Array1<QComboBox *, 12> CGruppeZeile;
    Array1<QToolButton *, 12> BStartbereit, BNichtStartbereit;
    QScrollBar *ScrollBar;
    QWidget *PanelHeader, *PanelBottom;
    QList<QObject *> Kopfzeile;   // the column captions over the starter rows
    QPushButton *BtnWettkdaten, *BtnBahnbelegung;
    QTimer TimerMoveStarter;
    int MoveSchritt = 0;
    // Page 3
    QTableView *GridBahnbelegung;
    QStandardItemModel *Modell;
    QPushButton *BtnStarter2;
    TBahnbelegungTabelle Belegung;

    // Menus
    QAction *MDatenbank, *MSpeichern, *MWettkExport, *MWettkStart, *MWettkAbbrechen, *MWettkSchliessen;
    QAction *MSpielerkarte, *MSpielerdaten, *MWurfliste, *MSpielerinfo, *MSpielerDatenbank;
    QAction *MSpielleiter, *MSchiedsrichter, *MMannschaftsliste, *MWettkoptionen, *MWettkampfdaten, *MStartliste,
        *MBahnbelegung;
    QMenu *PopupSpieler, *PopupStarterliste, *PopupStartfolge, *PopupBahnbelegung;
    QAction *MAusschneiden, *MEinfuegen, *MKopieren, *MLoeschen, *MDatenEinfuegen, *MDatenLoeschen, *MRueckg,
        *MMannschaftLoeschen, *MWurfliste2;
    QAction *MAlleStartbereit, *MAbStartbereit, *MBereinigen, *MDefinieren, *MBerechnen;
    QAction *MBelegungDrucken, *MBelegungExport, *MStartzeit, *MPausenzeit, *MBelegungSpielerdaten;


protected:
    bool Speichern() override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    friend class TWettkampfAnsicht;
    TWettkDef *slot() const;
    void geaendert();
    void seiteWettkampfBauen();
    void seiteStarterBauen();
    void seiteBelegungBauen();
    void menuesBauen();
    void kopfVerbinden();
    void zeilenVerbinden();
    void wurfvorwahlGewaehlt(TWettkDef &w, const QString &name);
    void bahnenFuellen(TWettkDef &w);
    void mannschaftswertungGesetzt(TWettkDef &w, bool an);
    void bezeichnungGeaendert(TWettkDef &w);
    void zeilenbefehl(const std::function<bool(TWettkDef &, int)> &befehl);
    void mannschaftPopup(int r);
    void startfolgeEintreten(int r);
    void starterWaehlen(TWettkDef &w, int k);   // table row k (0 none) becomes the selection
    void aendernText(int r, const QString &gruppe);   // the group of row r chosen
    TDatenbank *m_db;
    int m_anzeigen = 0;               // > 0 while fields are filled from the slot
    bool m_filterAn = false;
    bool m_seitenwechsel = false;
    bool m_bahnenFuellen = false;
    int m_ziehZeile = 0;              // visible row a drag began at
    QPoint m_druckPunkt;
    bool m_ziehenBereit = false;
    QString m_letzteGruppe;
    std::unique_ptr<TKopfAnsicht> m_ansicht;
};

// The engine's status refresh reaches the open competition window.
void WettkampfdatenStatusAnzeigen();
// The start time of heat `zeile` (0-based) of the lane booking grid of the individual competition
// window while it is the active child window; false otherwise.
bool BelegungStartzeit(int zeile, double &startzeit);
// Registers the window as the individual-competition kind of the main window; its windows save
// into `db`.
void WettkampfdatenRegistrieren(TDatenbank *db);
