#pragma once
// The training window of the main window's child area: view 1 the training data, view 2 the
// starter list, view 3 the lane plan of the current training slot. Every edit writes into the
// slot at once and marks it changed; the slot reaches the club database (TRAINING, SPIELER) or
// a competition file only on the user's command.
#include "foundation/array1.h"
#include "foundation/ui/kindfenster.h"
#include "competitions/common/bahnbelegung.h"

#include <QPoint>
#include <QTimer>
#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QScrollArea;
class QScrollBar;
class QStandardItemModel;
class QTableView;
class QToolButton;
class TDatenbank;
class TKopfAnsicht;
class TTrainingSpieler;
struct TSpielerDef;
struct TWettkDef;

// The controls of one visible starter row.
struct TStarterzeile {
    QLineEdit *EStartnr = nullptr;
    QToolButton *BStartbereit = nullptr, *BNichtStartbereit = nullptr;
    QLineEdit *EStarterName = nullptr, *EStarterVorname = nullptr, *EStarterPassnr = nullptr;
    QToolButton *BPassnr = nullptr;
    QComboBox *CStarterGruppe = nullptr;
    QLineEdit *EStarterProgramm = nullptr;
    QToolButton *BProgramm = nullptr;
    QLineEdit *EStartfolge = nullptr;
    QToolButton *BStartfolge = nullptr;
};

class TTrainingBahnAnsicht;

class TTraining : public TKindFensterBasis {
    Q_OBJECT
public:
    explicit TTraining(TDatenbank *db, QWidget *parent = nullptr);
    ~TTraining() override;

    // TKindFensterBasis
    void AnsichtZeigen(int seite) override;
    void ChildBefehl(int code, int parameter) override;

    void StatusAktualisieren();
    // Check, ask, save into TRAINING; true when the training was written.
    bool DatensatzSpeichern();
    // Takes over the data list's current row (a training, or a player for the selected starter).
    void DatensatzLaden();
    void FilterKlick();
    QString FilterAusFeldern() const;
    // Double click on EKurzname: the first free short name from the training name.
    void KurznameVorschlagen();
    void NeuerDatensatz();

    // View 1
    QScrollArea *ScrollTraining;
    QLineEdit *EKurzname, *ETraining, *EDatum, *EStartzeit, *ETrainingsleiter, *EFilter;
    QComboBox *CGruppe, *CTrainingvorw, *CWurf, *CStartart, *CProbe, *CBahnen;
    QToolButton *EGruppe, *ETrainingvorw, *EProbe, *EBahnen, *BtnFilter;
    Array1<QPushButton *, 4> PanelSatz;
    QCheckBox *CBWurfzeit, *CBUebertritt, *CBDurchl;
    QPushButton *BtnTeilnehmer;
    QLabel *LWettkBez, *LTrainingStatus1;
    int AktSatz = 1;

    // View 2
    QScrollArea *ScrollStarterliste;
    Array1<TStarterzeile, 12> Zeilen;
    QScrollBar *ScrollBar;
    QLabel *LStarterlisteBez, *LTrainingStatus2;
    QFrame *PanelHeader, *PanelBottom;
    QTimer TimerMoveStarter;
    int MoveSchritt = 0;
    QMenu *PopupSpieler, *PopupStarterliste, *PopupStartfolge;
    QAction *MRueckgaengig, *MAusschneiden, *MKopieren, *MEinfuegen, *MLoeschen, *MDatenEinfuegen, *MDatenLoeschen,
        *MWurfliste2;
    QAction *MAlleStartbereit, *MAbPositionStartbereit, *MBereinigen, *MDefinieren, *MBerechnen;
    TTrainingSpieler *TrainingSpieler;

    // View 3
    QScrollArea *ScrollBahnbelegung;
    QTableView *GridBahnbelegung;
    QStandardItemModel *Modell;
    QLabel *LBahnbelegungBez, *LTrainingStatus3;
    QLabel *LBelegungHinweis;   // what keeps the plan from starting
    QToolButton *BtnStarter1;
    QMenu *PopupBahnbelegung;
    QAction *MDrucken, *MExportieren, *MStartzeit, *MPausenzeit, *MSpielerdatenBelegung;
    TBahnbelegungTabelle Belegung;

    // PopupAktuell and PopupBearbeiten
    QAction *MSpeichern, *MStart, *MAbbrechen, *MSchliessen, *MSpielerkarte, *MSpielerdaten, *MWurfliste,
        *MSpielerinfo, *MTrainingsdaten, *MStartliste, *MBahnbelegung;

    // Starter list
    int ZeilePosition(int zeile) const;   // list position shown in row 1..12
    void ZeileWaehlen(int zeile);
    void StarterlisteAnzeigen();
    void StartbereitKlick(int zeile);
    void PassnrKlick(int zeile);
    void ProgrammKlick(int zeile);
    void StartfolgeKlick(int zeile);
    void StartfolgeDoppelklick(int zeile);
    void StartfolgeDefinieren();
    // A starter dragged from row `von` dropped onto row `nach`.
    bool StarterAblegen(int von, int nach);
    void Rollen(int schritte);
    void TimerMoveStarterTimer();
    void KlemmbrettBefehl(QAction *befehl);
    void BereinigenClick();
    void SpielerinfoClick();

    // Lane plan
    void BahnbelegungAnzeigen();
    void BahnbelegungZelleKlick(int zeile, int spalte);
    void BahnbelegungDoppelklick(int zeile, int spalte);
    bool BahnbelegungExportierenClick();
    void StartzeitClick();
    void PausenzeitClick();
    // The player data popup of the selected starter; with its name field as that field's drop-down.
    void SpielerdatenClick(QWidget *namensfeld = nullptr);
    void WurflisteClick();

    void TrainingAbbrechenClick();
    // A lane of the running training changed: the starter list or the lane plan on show.
    void BahnAnzeigen(int bahn);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    TWettkDef *slot() const;
    void datenseiteBauen();
    void starterseiteBauen();
    void bahnseiteBauen();
    void menuesBauen();
    void datenfelderVerbinden();
    void starterfelderVerbinden(int zeile);
    void namenSetzen();
    void geaendert();
    void datenAnzeigen();
    void felderLeeren();
    void satzWaehlen(int satz);
    void bahnenFuellen(TWettkDef &w);
    void bahnbereichSetzen(TWettkDef &w, const QString &text);
    void wurfvorwahlGewaehlt(TWettkDef &w, const QString &name);
    void auswahllisteZeigen(const QString &art, QComboBox *ziel);
    void bahnvorwahlZeigen();
    void spielerUebernehmen();
    void startfolgeBearbeiten(QLineEdit *feld, TSpielerDef &s);
    // Selects the row; its starter unless he has started (or, with `nurStartbereit`, is not ready).
    TSpielerDef *zeileNehmen(int zeile, bool nurStartbereit);
    int zeileVon(QObject *o) const;
    TDatenbank *m_db;
    std::unique_ptr<TKopfAnsicht> m_kopfAnsicht;
    std::unique_ptr<TTrainingBahnAnsicht> m_bahnAnsicht;
    bool m_anzeigen = false;
    bool m_bahnenFuellen = false;
    bool m_filterAn = false;
    QPoint m_druck;
    int m_ziehZeile = 0;
};

// The engine's status refresh of the current slot reaches the open training window.
void TrainingStatusAnzeigen();
// Registers the window as the training kind of the main window; its windows save into `db`.
void TrainingRegistrieren(TDatenbank *db);
// What "Exportieren..." of the lane plan asks for (proposed file -> chosen file, empty a cancel);
// tests set it, unset the save dialog asks.
// Drag data of a starter row inside the window.
inline constexpr const char *StarterMime = "application/x-varnix-trainingsstarter";
