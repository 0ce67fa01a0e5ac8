#pragma once
// The team game window of the main window's child area: page 1 the game data of the current
// slot, page 2 the home and guest teams with their player rows. Every edit writes into the
// slot at once and marks it changed.
#include "foundation/records.h"
#include "frame/main/kindfenster.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QSqlRecord>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <functional>

class TDatenbank;
struct TWettkDef;

// Player columns of the team pages and the width each is saved with.
struct TSpielerSpalte {
    const char *Titel;
    int Grenze;        // 0: read-only result column
};
extern const std::array<TSpielerSpalte, 9> SpielerSpalten;

// A birth date as typed: kept when it has the form day.month.year (two- or four-digit year);
// otherwise the date it converts to, or `heute` when it does not convert.
QString GebdatumAusEingabe(const QString &text, const QDate &heute);

class TSpieldaten : public TKindFensterBasis {
    Q_OBJECT
public:
    explicit TSpieldaten(QWidget *parent = nullptr);
    ~TSpieldaten() override;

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
    QLabel *LWettkStatus1, *LSpielleiter;
    // Page 2
    QTableWidget *GridHeim, *GridGast;
    QLabel *LWettkStatus2;

    // Menu "Aktuell"
    QAction *MDatenbank, *MSpeichern, *MWettkExport, *MWettkStart, *MWettkAbbrechen, *MWettkSchliessen;
    QAction *MSpielerkarte, *MSpielerdaten, *MWurfliste, *MSpielerinfo, *MSpielerDatenbank;
    QAction *MSpielleiter, *MSchiedsrichter, *MWettkoptionen, *MFiltern, *MMannschaften, *MAlleWurflisten;

    // Menu enabling and the run-state texts of the current slot.
    void StatusAktualisieren();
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

private:
    TWettkDef *slot() const;
    int m_zeile = 0;
    bool m_bahnenFuellen = false;   // CBahnen is being refilled: its changes stay out of the slot
    void BahnenFuellen(TWettkDef &w);
    void BahnbereichSetzen(TWettkDef &w, const QString &text);
    void WurfvorwahlGewaehlt(TWettkDef &w, const QString &name);   // selected player row (1-20), 0 none
    void geaendert();
    void zelleGeaendert(QTableWidget *grid, int zeile, int spalte);
    bool m_anzeigen = false;
};

// Title of a team game: home + " - " + guest; "Spiel " + slot number when home, guest and
// short name are all empty.
QString SpielTitel(TWettkDef &w, int slotNr);

// Where the window saves; set by the program at start-up.
void SpieldatenDatenbankSetzen(TDatenbank *db);
// The main list as the window sees it; the main window installs it. Without it the list
// shows no table.
struct TSpieldatenListe {
    std::function<QString()> Tabelle;                 // "SPIEL", "MANNSCHAFT", "ADRESSEN" or empty
    std::function<QSqlRecord()> Gewaehlt;             // the selected record
    std::function<QSqlRecord(int zeile)> Zeile;       // the record at a row position
    std::function<void()> Aktualisieren;              // re-reads the list after a save
};
TSpieldatenListe &SpieldatenListe();

// Registers the window as the team-game kind of the main window: its factory at the child
// dispatch and its kind bit in the main window's services, which enables the main window's
// "Mannschaftsspiel" commands.
void SpieldatenRegistrieren();
