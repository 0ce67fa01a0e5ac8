#pragma once
// TMain, the main window: banner with the menu bar, tool-button bar, control centre with the
// six slot panels and the category navigation, start page, child-window area, list bar, data
// list with its check column, status bar, and the four timers.
#include "frame/main/hauptfensterregeln.h"
#include "frame/main/kindfenster.h"
#include "frame/main/menuekatalog.h"

#include <QMainWindow>
#include <QTimer>
#include <array>
#include <map>

class QAction;
class QFrame;
class QLabel;
class QListWidget;
class QMenu;
class QStandardItemModel;
class QTableView;
class QToolButton;
class QVBoxLayout;

// The six slot panels' texts, window-free.
struct TSlotPanelText {
    QString Art, Name, Ergebnis, Status, Bahnen;
    bool ErgebnisSetzen = false;   // a training and a phase without text leave a label as it is
    bool StatusSetzen = false;
};
TSlotPanelText SlotPanelText(const TWettkDef &w);

class TMain : public QMainWindow, public IKindRahmen {
    Q_OBJECT
public:
    explicit TMain(QWidget *parent = nullptr);
    ~TMain() override;

    // creation steps after the settings were read (ProgrammCreate without the read)
    void ProgrammCreate();
    void HauptfensterAnordnen() override;
    void HauptfensterAktualisieren() override;
    void BenutzerrechteAnwenden();
    void ProgrammDestroy();
    // true when closing may go on to the program end
    bool ProgrammCloseQuery();

    // control centre
    void WettkEintragMarkieren(int n);
    void WettkPanelAktualisieren(int slot);
    void WettkampfAuswaehlen(int n);
    void KategorieMarkieren(const QString &kategorie, const QString &eintrag) override;
    void KategorieAusfuehren(const QString &kategorie, const QString &eintrag);
    void CategoryClick(const QString &caption);
    void SlotEintragZeigen(int slot, const QString &bezeichnung);
    void SlotEintragEntfernen(int slot);

    // timers and keys
    QTimer TimerAnmelden, TimerAutoSchalten, TimerErinnerung, TimerTabelle;
    void TimerAnmeldenGo();
    void TimerAutoSchaltenGo();
    void TimerErinnerungGo();
    void TimerTabelleGo();
    void ProgrammKeyDown(QKeyEvent *e);
    void FunktionstastenAnwenden();

    // handlers (Part of the window's own commands)
    void BtnLoginClick();
    void BtnRegieClick();
    void BtnBannerClick();
    void BtnNeuClick();
    void BtnHilfeClick();
    void BtnTrainingClick();
    void Ausfuehren(const QString &eintrag);   // a menu entry or tool button was chosen

    // login state shown in the window
    void AnmeldungAnzeigen(const QString &status);
    void NavigationAktivieren(bool an);

    // IKindRahmen
    QWidget *Kindbereich() override { return ScrollPanel; }
    void KindbereichFarbe(qint32 farbe) override;
    void FensterhoeheSetzen(int h, bool listeAusgeblendet) override;
    int Vollhoehe() const override;
    void StatusTextSetzen(const QString &text) override;
    void MenuesEinhaengen(QMenu *druck, QMenu *vorschau, QMenu *formular, QMenu *bearbeiten, QMenu *aktuell) override;
    void MenuesZuruecknehmen() override;
    void StartseiteBilder(bool sichtbar) override;
    void InternationalSperren(bool gesperrt) override;

    // state
    int Regiebreite = 145;
    int Fensterhoehe = 0;
    bool ListeAusgeblendet = false;
    bool SplitterZiehen = false;
    QString TextAusschalten, TextEinschalten;
    QString AktKategorie;                     // caption; empty = none
    std::vector<TKategorieDef> Kategorien;    // CatStandard as it stands (captions)
    std::vector<TKategorieDef> Kategorievorlage;

    // controls
    QWidget *PBanner, *PanelMenu, *PSchalter, *PRegie, *PanelWettk, *PanelStandard, *SplitterVert;
    QWidget *Panel, *ScrollPanel, *Splitter, *GridPanel, *PStatusBar, *Flaeche;
    QLabel *IBanner, *LText, *ILogo, *IKordanek, *LTermine, *LUpdate, *LInfo, *LTabelle;
    QLabel *StatusBar, *LStatus1, *LDatum, *LStatus2, *PanelAnmeldename;
    std::array<QFrame *, 6> PanelWettkN{};
    std::array<std::array<QLabel *, 5>, 6> LWettk{};   // kind, name, score, phase, lanes
    QWidget *CatStandard;
    QVBoxLayout *CatStandardLayout;
    QListWidget *ListViewButton, *CatWettkampf;
    QTableView *Grid;
    QStandardItemModel *GridModell;
    std::map<QString, QMenu *> Popups;
    std::map<QString, QAction *> Aktionen;     // menu entries by name
    std::map<QString, QToolButton *> Knoepfe;  // menu-bar buttons and tool buttons by name

    // state of the last refresh (the rules keep some button states)
    THauptfensterStand Stand;

protected:
    void closeEvent(QCloseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void menuesBauen();
    void schalterBauen();
    void regieBauen();
    void kategorienZeigen();
    void standAnwenden(const THauptfensterStand &s);
    THauptfensterEingabe eingabe() const;
    void datumZeigen();
    int m_splitterStartY = 0;
    int m_splitterVertStartX = 0;
    bool m_splitterVertZiehen = false;
    int m_listeRichtung = 1;
    bool m_zerstoert = false;
    bool m_internationalGesperrt = false;
};

// The main window of the running program, created second at start-up.
extern TMain *Main;
