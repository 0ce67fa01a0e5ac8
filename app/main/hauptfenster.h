#pragma once
// TMain, the main window: banner with the menu bar, tool-button bar, control centre with the
// six slot panels and the category navigation, start page, child-window area, list bar, data
// list with its check column, status bar, and the four timers.
#include "foundation/ui/datenliste.h"
#include "app/main/hauptfensterregeln.h"
#include "foundation/ui/kindfenster.h"
#include "app/main/menuekatalog.h"

#include <QMainWindow>
#include <QTimer>
#include <array>
#include <map>

class QAction;
class IKlangSpieler;
class QFrame;
class QLabel;
class QListWidget;
class QMenu;
class QStandardItemModel;
class QSortFilterProxyModel;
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
    // Sounds: the click sound (System/ClickSoundAktiv) and a sound file (System/SoundAktiv);
    // a missing file is skipped.
    void ClickSoundSpielen();
    void SoundSpielen(const QString &datei);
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
    // A key pressed in a dialog: entries 7 to 13.
    void FunktionstasteAusfuehren(int taste, int shift);
    void NaechstesFeld();
    void VorigesFeld();
    void FunktionstastenAnwenden();

    // The view settings on the window (at creation and by the options' OK): Ansicht/Verschiebbar
    // (off: no frame, the window fills the screen), the status bar and the tool bar visible.
    void AnsichtAnwenden();
    // The customisation's fonts and sizes on the window (at creation and by its OK): the data
    // list (Tabelle), the control centre (Regie), the menu bar (Menu), the status bar (Status
    // font scaled by StatusSize above 100) and the tool buttons (SchalterSize above 100).
    void TabellenSchriftAnwenden();
    void RegieSchriftAnwenden();
    void MenueSchriftAnwenden();
    void StatusleisteAnwenden();
    void SchalterGroesseAnwenden();
    // The tool buttons' pictures at the size the settings give them, read ahead of the first paint.
    void SchalterBilderVorladen();
    static constexpr int SchalterBasis = 30;       // tool button and picture at size 100
    static constexpr int SchalterBildBasis = 24;
    // The sound file last played (after the switch and the file check); for the widget report.
    QString LetzterKlang;

    // handlers (Part of the window's own commands)
    void BtnLoginClick();
    void BtnRegieClick();
    void BtnBannerClick();
    void BtnNeuClick();
    void BtnHilfeClick();
    void BtnTrainingClick();
    void BtnWettkStartClick();
    void BtnWettkAbbrechenClick();
    void BtnAdressenClick();
    void MSchliessenClick();
    void MAnzeigeWettkClick();
    void MAnzeigeErgebnistafelClick();
    void MSpielNeuClick();
    void MWettkNeuClick();
    void MInfoClick();
    void MInternationalClick();
    void MClublogoClick();
    // The chosen logo file: shown and stored as Ansicht/Logo; false when it is no picture.
    bool LogoUebernehmen(const QString &datei);
    // language pictures: "deutsch", "english", "français", each with its bright twin
    QWidget *PanelInternational;
    QLabel *ImageDeutsch, *ImageEngl, *ImageFrance;
    QLabel *ImageDeutschHell, *ImageEnglHell, *ImageFranceHell;
    // The bright twins: all shown but the one of the current language.
    void SprachbilderZeigen();
    // Click on a language picture (0 deutsch, 1 english, 2 français); only for ADMINISTRATOR.
    void SpracheWaehlen(int sprache);
    void LUpdateClick();
    void LInfoClick();
    void LDatumClick();
    // A menu entry or tool button was chosen; nothing when its command is not in this build.
    void Ausfuehren(const QString &eintrag);
    bool Verfuegbar(const QString &eintrag) const;

    // login state shown in the window
    void AnmeldungAnzeigen(const QString &status);
    void NavigationAktivieren(bool an);

    // IKindRahmen
    QWidget *Kindbereich() override { return ScrollPanel; }
    void KindbereichFarbe(const QString &farbschluessel) override;
    void FensterhoeheSetzen(int h, bool listeAusgeblendet) override;
    int Vollhoehe() const override;
    void StatusTextSetzen(const QString &text) override;
    void MenuesEinhaengen(QMenu *druck, QMenu *vorschau, QMenu *formular, QMenu *bearbeiten, QMenu *aktuell) override;
    void MenuesZuruecknehmen() override;
    // "Drucken", "Vorschau", "Druckformular": the print, preview or form menu the active child
    // window hung on the button; nothing without one (the button is then disabled).
    void AusgabemenueZeigen(const QString &knopf);
    void StartseiteBilder(bool sichtbar) override;
    void InternationalSperren(bool gesperrt) override;
    void DatenlisteSchliessen() override;
    void ZustandstextSetzen(const QString &text) override;
    void SlotBeschriftungSetzen(int slot, const QString &zentrale, const QString &menue) override;
    bool Funktionstaste(int qtTaste, Qt::KeyboardModifiers modifier) override;
    void FeldWechseln(bool vorwaerts) override;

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
    QSortFilterProxyModel *GridSicht;
    std::map<QString, QMenu *> Popups;
    std::map<QString, QAction *> Aktionen;     // menu entries by name
    std::map<QString, QToolButton *> Knoepfe;  // menu-bar buttons and tool buttons by name

    // data list: row marks, the sort order remembered at the last header click
    TDatenlisteMarken Markierung;
    TSortierung GemerkteSortierung = TSortierung::Keine;
    QLabel *LZeile;                 // the list bar's caption " Zeile n"
    QLabel *IOben, *IUnten;         // "zum vorhergehenden / nächsten Datensatz"
    // the list bar's command images (listenleiste.h); IFestlegen only for ADMINISTRATOR
    QLabel *IAuswaehlen = nullptr, *IAendern = nullptr, *ILoeschen = nullptr, *IPrint = nullptr,
           *IFormular = nullptr, *IFilter = nullptr, *IFestlegen = nullptr;
    void GridCheckKlick(int zeile, bool shift);
    void GridKopfKlick(int spalte);
    void GridZeileGewechselt(int zeile);

    // state of the last refresh (the rules keep some button states)
    THauptfensterStand Stand;

protected:
    bool event(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void menuesBauen();
    void schalterBauen();
    void regieBauen();
    void kategorienZeigen();
    void kategorienHoehe();
    void standAnwenden(const THauptfensterStand &s);
    THauptfensterEingabe eingabe() const;
    void datumZeigen();
    int m_splitterStartY = 0;
    int m_splitterVertStartX = 0;
    bool m_splitterVertZiehen = false;
    int m_listeRichtung = 1;
    bool m_zerstoert = false;
    bool m_internationalGesperrt = false;
    QString m_kontextmenue = QStringLiteral("PopupSetup");
    IKlangSpieler *m_klang = nullptr;   // from the media module at the first sound; owned by the window
    void klangAbspielen(const QString &datei);
};

// The main window of the running program, created second at start-up.
extern TMain *Main;
