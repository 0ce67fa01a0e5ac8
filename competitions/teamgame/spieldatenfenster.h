#pragma once
// The team game window of the main window's child area: page 1 the game data of the current
// slot, page 2 the home and guest teams with their player rows. Every edit writes into the
// slot at once and marks it changed.
#include "foundation/port.h"
#include "foundation/records.h"
#include "foundation/ui/kindfenster.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QSqlRecord>
#include <QLineEdit>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <functional>
#include <memory>

class TDatenbank;
class TKopfAnsicht;
class TMannschaftsSeite;
struct TWettkDef;

// A birth date as typed: kept when it has the form day.month.year (two- or four-digit year);
// otherwise the date it converts to, or `heute` when it does not convert.
QString GebdatumAusEingabe(const QString &text, const QDate &heute);

class TSpieldaten : public TKindFensterBasis {
    Q_OBJECT
public:
    // Saves to `db` (none: nothing is read or written).
    explicit TSpieldaten(TDatenbank *db, QWidget *parent = nullptr);
    ~TSpieldaten() override;
    void DatenbankSetzen(TDatenbank *db);

    // Shows the current slot in every field.
    void SpieldatenAnzeigen();
    // Empties every field for a new game (each change passes into the slot); date today.
    void SpieldatenLoeschen();
    // Redraws player row k (1-20) from the slot.
    void SpielerAnzeigen(int k);

    // Page 1
    QLineEdit *EKurzname, *ESpielnr, *ESpieltag, *EHeim, *EGast, *EHeimVereinsnr, *EGastVereinsnr;
    QLineEdit *ESchiedsrName, *ESchiedsrNr, *ESchiedsrLandesv, *EHeimMannschaftsf, *EGastMannschaftsf;
    QComboBox *CSpielart, *CKlasse, *CGruppe, *CWurf, *CSpieler, *CProbe, *CBahnen, *CBahnwahl;
    QDateEdit *EDatum;
    QPlainTextEdit *MemoText;
    QCheckBox *CBWurfzeit, *CBUebertritt, *CBDurchl, *CBPunktespiel;
    QLabel *LWettkStatus1, *LSpielleiter, *LSpielBez;
    // Pick-list buttons of the header fields and the lane-range button.
    QToolButton *EGruppe, *EKlasse, *ESpielart, *EProbe, *EGastListe, *EBahnen;
    // Filter of the main list: "Filter anwenden" / "Filter löschen".
    QLineEdit *EFilter;
    QAction *FilterAnwenden, *FilterLoeschen;
    // Imports (the league link's entry only while the link is in use).
    QToolButton *BtnImport;
    QMenu *PopupImport;
    QAction *MImportExcel, *MImportLigaweb;
    QPushButton *BtnInfoblock, *BtnSpielleiter, *BtnOptionen, *BtnMannschaft;
    QScrollArea *ScrollSpiel, *ScrollMannschaft;
    // Page 2: the team boxes hold the team fields and the player rows of the team page.
    QGroupBox *GBHeim, *GBGast;
    TMannschaftsSeite *Mannschaftsseite;
    QPushButton *BtnSpieldaten;
    QMenu *PopupMannschaft;
    QLineEdit *EHeimMannschBez, *EGastMannschBez;
    QLabel *LWettkStatus2, *LMannschaftBez;
    // The team line-up store of each team: "Aufstellung holen", "Aufstellung speichern".
    QComboBox *CHeimWebListe, *CGastWebListe;
    // The chosen action of the store on team 1 or 2; the chooser returns to no item.
    void WebListeCloseUp(int team, int eintrag);

    // Menu "Aktuell"
    QAction *MDatenbank, *MSpeichern, *MWettkExport, *MWettkStart, *MWettkAbbrechen, *MWettkSchliessen;
    QAction *MSpielerkarte, *MSpielerdaten, *MWurfliste, *MSpielerinfo, *MSpielerDatenbank;
    QAction *MSpielleiter, *MSchiedsrichter, *MWettkoptionen, *MFiltern, *MMannschaften, *MAlleWurflisten;

    // Menu "Bearbeiten" (header fields, team fields, print text): the edit commands on the
    // focused field.
    QAction *MRueckgaengig, *MAusschneiden, *MKopieren, *MEinfuegen, *MLoeschen, *MAllesMarkieren;
    // Enables the edit commands for the focused field.
    void PopupBearbeitenPopup();
    // The team PopupMannschaft serves: the team box the mouse entered last (1 home, 2 guest).
    int PopupMannschaftTeam() const { return m_popupTeam; }

    // Menu enabling and the run-state texts of the current slot, also in the main window's
    // status fields (title, run state).
    void StatusAktualisieren();
    // The team that the team fields pressed or dropped on last made current: 1 home, 2 guest.
    int AktMannschaft() const { return m_aktMannschaft; }
    void MannschaftWaehlen(int team);
    // Selected player row (1-20), 0 none.
    int GewaehlteZeile() const { return m_zeile; }
    void ZeileWaehlen(int zeile);
    // Code 7 onto MANNSCHAFT: the current team under that short name.
    void MannschaftInDatenbank(const QString &kurzname);
    // Code 7 onto ADRESSEN: the players as addresses.
    void SpielerInDatenbank();
    // The pick list of a kind for a combo box (or EGast); the chosen value passes into the slot.
    void AuswahllisteZeigen(const QString &art, QComboBox *ziel, QLineEdit *zielEdit = nullptr);
    // The lane ranges of the throw preset in CWurf, edited and stored with the preset.
    void BahnvorwahlZeigen();
    // A press on the filter buttons: applies or lifts the list filter.
    void FilterKlick();
    // Check, ask, save into SPIEL; true when the game was written.
    bool SpielSpeichern();
    // Takes over the record selected in the main list (SPIEL: the game, ADRESSEN: the
    // selected player's address).
    void ListeUebernehmen();
    // The list filter of table SPIEL from the header fields (list-view syntax, wildcards * ?).
    QString ListeFiltern() const;
    // A short name no game in SPIEL has: home-guest (or guest), then with 1, 2, … appended;
    // written into EKurzname.
    QString KurznameVorschlagen();
    // "Spielleiter ist Vorname Name" of the slot's director; empty without a name.
    static QString SpielleiterText(const TSpielleiterDef &s);

    // The referee list bound to the referee fields / the director list; both with "Übernehmen".
    void SchiedsrichterZeigen();
    void SpielleiterZeigen();

    // "Spielerinfo...": edits Spielerinfo.dat; a player in play gets it at his lane.
    void SpielerinfoClick();

    void WettkStartClick();
    void WettkExportClick();
    // The player data form of the selected row; with its name field as that field's drop-down.
    void SpielerdatenClick(QWidget *namensfeld = nullptr);
    void WurflisteClick();
    void WettkoptionenClick();
    void FilterdialogClick();
    void MannschaftenClick();
    // "alle Wurflisten drucken": the throw lists of the slot's players.
    void AlleWurflistenClick();
    void LigawebImportClick();
    // "Excel": the slot's game and rows from the cells of the game's spreadsheet template.
    void MImportExcelClick();
    void WettkAbbrechenClick();
    void WettkSchliessenClick();
    // "Wettkampf speichern...": the competition file of the slot.
    bool DateiSpeichernClick();

    void ChildBefehl(int code, int parameter) override;
    // Page 1 or 2 (0 the current one); the slot keeps its changed flag. Nothing without a slot.
    void AnsichtZeigen(int seite) override;

protected:
    bool Speichern() override;
    bool eventFilter(QObject *o, QEvent *e) override;
    void ZeileFallengelassen(QWidget *ziel) override;

private:
    TWettkDef *slot() const;
    // The page builders of the constructor, in this order.
    void felderErstellen();
    void spieldatenSeiteBauen();
    void mannschaftsSeiteBauen();
    void feldaenderungenVerbinden();
    void kopffelderVerbinden();
    void menueAktuellBauen();
    void menueMannschaftBauen();
    void menueBearbeitenBauen();
    void knoepfeVerbinden();
    TDatenbank *m_db;
    int m_zeile = 0;
    bool m_bahnenFuellen = false;   // CBahnen is being refilled: its changes stay out of the slot
    int m_aktMannschaft = 1;
    int m_popupTeam = 1;
    bool m_filterAn = false;
    QPoint m_druckPunkt;
    bool m_ziehenBereit = false;
    std::unique_ptr<TKopfAnsicht> m_kopfAnsicht;
    void BahnenFuellen(TWettkDef &w);
    void titelGeaendert(TWettkDef &w, int team);
    void kurznameGeaendert(TWettkDef &w);
    void bahnwahlFuellen(TWettkDef &w);
    void spielerzahlGesetzt(TWettkDef &w, int index);
    void punktespielGesetzt(TWettkDef &w, bool an);
    void panel();
    void mannschaftUebernehmen(const QSqlRecord &zeile);
    void erstellenSchritte();
    void BahnbereichSetzen(TWettkDef &w, const QString &text);
    void WurfvorwahlGewaehlt(TWettkDef &w, const QString &name);   // selected player row (1-20), 0 none
    void geaendert();
    bool m_anzeigen = false;
};

// Title of a team game: home + " - " + guest; "Spiel " + slot number when home, guest and
// short name are all empty.
QString SpielTitel(TWettkDef &w, int slotNr);

// Services of other subsystems the window calls. Until one is installed the window says in
// German that the function is not available.
class IWettkampfExport {
public:
    virtual ~IWettkampfExport() = default;
    virtual void Exportieren() = 0;   // "Wettkampf exportieren ..."
};
class TWettkampfExportFehlt : public IWettkampfExport {
public:
    void Exportieren() override;
};
inline TPort<IWettkampfExport, TWettkampfExportFehlt> WettkampfExport{"WettkampfExport"};

// The player data form of row 1-20; false when it was not shown or closed without OK.
class ISpielerdatenFormular {
public:
    virtual ~ISpielerdatenFormular() = default;
    virtual bool Zeigen(int zeile) = 0;
    // The same as the drop-down of the row's name field `feld`.
    virtual bool Aufklappen(int zeile, QWidget *feld) = 0;
};
class TSpielerdatenFormularFehlt : public ISpielerdatenFormular {
public:
    bool Zeigen(int zeile) override;
    bool Aufklappen(int zeile, QWidget *) override { return Zeigen(zeile); }
};
inline TPort<ISpielerdatenFormular, TSpielerdatenFormularFehlt> SpielerdatenFormular{"SpielerdatenFormular"};

// The slot's players into the addresses.
class ISpielerSpeichern {
public:
    virtual ~ISpielerSpeichern() = default;
    virtual void Speichern(int slot) = 0;
};
class TSpielerSpeichernFehlt : public ISpielerSpeichern {
public:
    void Speichern(int slot) override;
};
inline TPort<ISpielerSpeichern, TSpielerSpeichernFehlt> SpielerSpeichern{"SpielerSpeichern"};

// The throw lists of every player of slot `slot` printed.
class IAlleWurflisten {
public:
    virtual ~IAlleWurflisten() = default;
    virtual void Drucken(int slot) = 0;
};
class TAlleWurflistenFehlt : public IAlleWurflisten {
public:
    void Drucken(int slot) override;
};
inline TPort<IAlleWurflisten, TAlleWurflistenFehlt> AlleWurflisten{"AlleWurflisten"};

// The import from the league link; false when nothing was imported.
class ILigawebImport {
public:
    virtual ~ILigawebImport() = default;
    virtual bool Importieren() = 0;
};
class TLigawebImportFehlt : public ILigawebImport {
public:
    bool Importieren() override;
};
inline TPort<ILigawebImport, TLigawebImportFehlt> LigawebImport{"LigawebImport"};
// Drag data: a short name dragged out of the window (the main list sends code 7 when a field of
// the window is dropped on it).
inline constexpr const char *KurznameMime = "application/x-varnix-kurzname";
// The notice of a service that is not in this build.
void DienstFehltHinweis(const QString &funktion);
// The engine's status refresh of the current slot reaches the open team game window.
void SpieldatenStatusAnzeigen();

// Registers the window as the team-game kind of the main window: its factory at the child
// dispatch and its kind bit in the main window's services, which enables the main window's
// "Mannschaftsspiel" commands. The windows it makes save to `db`.
void SpieldatenRegistrieren(TDatenbank *db);
