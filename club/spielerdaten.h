#pragma once
// "Spieler": all data of one player of a slot in one dialog: address, player data, start data
// of a competition, results with their correction at the PC or at lane and PC, info text and
// photo. OK writes the dialog into the player; "Abbrechen" discards the edits.
#include "club/spielerergebnis.h"
#include "foundation/array1.h"
#include "foundation/port.h"

#include <QByteArray>
#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QToolButton;
class TDatenbank;
struct TSpielerDef;
class TSpielerdatenBahnAnsicht;

// The controls of one set box.
struct TSatzboxFelder {
    QGroupBox *Box = nullptr;
    QLineEdit *EWurf = nullptr, *EVolle = nullptr, *EAbr = nullptr, *EFehler = nullptr, *ETotal = nullptr,
              *EPunkte = nullptr;
    QLabel *LPunkte = nullptr;
};

// The start receipt of a player ("Startbeleg.crd", kind "Startbeleg") through the report layer.
class IStartbeleg {
public:
    virtual ~IStartbeleg() = default;
    virtual void Drucken(int slot, int spieler, QWidget *eltern) = 0;
    virtual void Formular(QWidget *eltern) = 0;
};
class TStartbelegFehlt : public IStartbeleg {
public:
    void Drucken(int, int, QWidget *) override;
    void Formular(QWidget *) override;
};
inline TPort<IStartbeleg, TStartbelegFehlt> Startbeleg{"Startbeleg"};

class TSpielerdaten : public QDialog {
    Q_OBJECT
public:
    explicit TSpielerdaten(TDatenbank *db, QWidget *parent = nullptr);
    ~TSpielerdaten() override;
    void DatenbankSetzen(TDatenbank *db) { m_db = db; }

    // Fills the dialog from player `spieler` (list position) of slot `slot`; false when there is none.
    bool FormActivate(int slot, int spieler);
    // A team window's player record: only the address page, OK stores its fields back into it.
    void MannschaftsspielerActivate(TSpielerDef &s);
    TSpielerDef *Mannschaftsspieler() const { return m_satz; }
    // Stores the dialog into the player and closes with OK.
    void BtnOkClick();
    // The correction of the results; `anBahn` also sends the lane its total.
    void BtnUebernehmenClick(bool anBahn);
    void PunkteBerechnen();
    void RangBerechnen();
    // The sets played on the player's current lane shown afresh; called after each message of a
    // lane whose current player is the one shown, while the dialog is visible.
    void SatzwerteAnzeigen();
    void BahnGemeldet(int bahn);
    // The pass-number search: the address with that pass number into the fields.
    void AdresseSuchen();
    void InfoFuellen();
    // BriefAdresse from the address page (no number, no PO box); the letter ("Brief") or fax
    // ("Fax") template on it.
    void BriefSchreiben(const QString &titel);
    void EmailSenden();
    // The pick-list buttons: "Anrede", "Gruppe" (over the slot's list), "Verein", "Verband";
    // the team button the competition's teams.
    void AuswahlZeigen(const QString &art, QComboBox *ziel);
    void MannschaftWaehlen();
    // "Qualifikation neu berechnen": the box as the rules give it; the player is changed on OK only.
    void QualifikationNeuBerechnen();
    // "Hilfe" of the start receipt: "Hilfe_Startbeleg.rtf" of the help folder.
    void StartbelegHilfe();
    void HintergrundfarbeClick();

    // The name field whose drop-down the dialog is (none when opened from a menu); a bound
    // dialog is lower and opens under its field.
    void FeldBinden(QWidget *feld) { m_feld = feld; }
    QWidget *GebundenesFeld() const { return m_feld; }

    int Slot() const { return m_slot; }
    int Spieler() const { return m_spieler; }

    QTabWidget *Seiten;
    // Adresse
    QLineEdit *EKurzname, *ETitel, *EVorname, *EName, *EStrasse, *EPlz, *EOrt, *ELand, *ETel, *EMobil, *EFax, *EEmail;
    QComboBox *CAnrede;
    QToolButton *EAnrede, *EGruppe, *EVerein, *EVerband, *BtnMannschaft;
    QPushButton *BtnBrief, *BtnFax, *BtnEmail, *BtnSpielerkarte;
    // dial the field's number, or hang up while a call is up; nothing for an empty field
    QPushButton *BtnTel, *BtnMobil;
    // Spieler
    QLineEdit *ENation, *EMannschaft, *EVereinsnr, *EPassnr, *EGebdatum, *ELetztesSpiel, *ELetztPlatzierung,
        *EPlatzierung, *EStartfolge;
    QComboBox *CGruppe, *CVerein, *CVerband;
    QCheckBox *CBMannschWertung;
    QPushButton *BtnPassnr;
    // Start
    QCheckBox *CBStartbereit, *CBQuali, *CBStartgebuehr;
    QLineEdit *EStartnr, *EStartzeit, *EStammspieler, *EVorstartVolle, *EVorstartAbr, *EVorstartFehler, *EVorstartTotal;
    QGroupBox *GBVorstart;
    QLabel *LQualiNeu;
    QPushButton *BtnDruckbeleg;
    QMenu *PopupDrucken, *PopupColor;
    QAction *MFormulardruck, *MFormular, *MHilfe, *MHintergrundfarbe;
    // Ergebnisse
    QLineEdit *EVolle, *EAbr, *EFehler, *ETotal, *EWurf, *EBonus, *ESaP, *EMaP;
    QLabel *LVolle, *LAbr;
    Array1<TSatzboxFelder, 4> Boxen;
    QPushButton *BtnAusbessernPC, *BtnAusbessernPCBahn, *BtnPunkteNeu, *BtnRangNeu;
    QPushButton *BtnWurfliste;   // the player's throw list, modal
    // Info
    QPlainTextEdit *MemoSpieler;
    QLabel *ImageSpieler, *LSpielerName, *LSpielerAlter, *LSpielerVerein, *LSpielerNation;
    QAction *MFoto, *MFotoLoeschen;
    // Replaces the picture dialog (tests).
    std::function<QString(const QString &ordner, const QString &filter, QString &gewaehlt)> FotoDateiWaehlen;
    QPushButton *BtnOk, *BtnAbbrechen;

private:
    // The pick-list buttons, the start receipt menu and the background menu; zoom and translation.
    void zusatzBauen();
    void adresseBauen(QWidget *seite);
    void spielerBauen(QWidget *seite);
    void startBauen(QWidget *seite);
    void ergebnisseBauen(QWidget *seite);
    void infoBauen(QWidget *seite);
    void ergebnisseFuellen();
    void boxGeaendert();
    void summeGeaendert();
    TSatzboxen boxwerte() const;
    bool einzel() const;

    // Size, caption, salutations and the first page for the player shown.
    void kopfZeigen(const TSpielerDef &s);
    // The team window's mode (spielerdatenmannschaft.cpp): pages 2-4 off, or all on again.
    void seitenFreigeben(bool alle);
    void mannschaftsspielerSpeichern();

    TDatenbank *m_db;
    int m_slot = 0, m_spieler = 0;
    TSpielerDef *m_satz = nullptr;   // the team window's record while it is shown
    QPointer<QWidget> m_feld;
    bool m_fuellen = false;
    QByteArray m_foto;
    std::array<TSatzanzeige, 4> m_anzeige{};
    std::unique_ptr<TSpielerdatenBahnAnsicht> m_bahnAnsicht;
};

// The dialog of the program, created on first use.
TSpielerdaten *SpielerdatenDialog(TDatenbank *db);
// Shown modally for a player of a slot, centred, or as the drop-down of the name field `feld`;
// true when it closed with OK.
bool SpielerdatenZeigen(TDatenbank *db, int slot, int spieler, QWidget *feld = nullptr);
// A team window's player in the same two ways.
bool MannschaftsspielerZeigen(TDatenbank *db, TSpielerDef &s, QWidget *feld = nullptr);
