#pragma once
// "Mannschaften - Mannschaftsdaten": one club team with its row fields, its ten player
// positions and the game presets, display and form settings of its settings list; the web,
// display and director lines of the list are held beside the fields.
#include "club/mannschaftspeicher.h"
#include "foundation/port.h"
#include "foundation/ui/kindfenster.h"

#include <array>
#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class TDatenbank;
struct TWettkDef;

// Print kind "Mannschaft" of the open team window through the report layer.
enum class TMannschaftAusgabe { Drucken, Vorschau, Formular };
class IMannschaftsdruck {
public:
    virtual ~IMannschaftsdruck() = default;
    // The card project "Mannschaft.crd" of the forms folder with the window's fields as they stand.
    virtual void Ausgeben(TMannschaftAusgabe wie) = 0;
};
class TMannschaftsdruckFehlt : public IMannschaftsdruck {
public:
    void Ausgeben(TMannschaftAusgabe wie) override;
};
inline TPort<IMannschaftsdruck, TMannschaftsdruckFehlt> Mannschaftsdruck{"Mannschaftsdruck"};

// The mail address book and the mailing lists as drop-downs of the team window's mail fields.
class IMannschaftMail {
public:
    virtual ~IMannschaftMail() = default;
    // The address book: the chosen entry's name into `ziel`; true when one was taken.
    virtual bool AdresseWaehlen(QLineEdit *ziel) = 0;
    // The mailing lists with the list of `ziel` preselected: the chosen list's name into
    // `ziel`; that name, empty when none was taken.
    virtual QString ListeWaehlen(QLineEdit *ziel) = 0;
};
class TMannschaftMailFehlt : public IMannschaftMail {
public:
    bool AdresseWaehlen(QLineEdit *ziel) override;
    QString ListeWaehlen(QLineEdit *ziel) override;
};
inline TPort<IMannschaftMail, TMannschaftMailFehlt> MannschaftMail{"MannschaftMail"};

class TMannschaft : public TKindFensterBasis {
    Q_OBJECT
public:
    explicit TMannschaft(TDatenbank *db, QWidget *parent = nullptr);
    ~TMannschaft() override;

    void AnsichtZeigen(int seite) override;
    void ChildBefehl(int code, int parameter) override;

    void MannschaftsfelderLeeren();
    // The lane choice for five players on four lanes, offered only then.
    void BahnwahlAktualisieren();
    // The notice of the first missing one of name, class and group; false then.
    bool MannschaftPruefen();
    void MannschaftVorgabenSetzen();
    // "neue Mannschaft": asks to save a changed team first (cancel stops).
    void MannschaftNeu();
    // False when the check, the overwrite question or the database stopped it.
    bool DatensatzSpeichern();
    // The data list's row: a team into the window, an address into the current position.
    void DatensatzLaden();
    void SpielerZeigen(int p);
    // A press on a field of position p makes it the current position.
    void PositionWaehlen(int p);

    void SpielerAusschneiden();
    void SpielerKopieren();
    void SpielerEinfuegen();
    void SpielerLoeschen();
    void InhaltEinfuegen();
    void InhaltLoeschen();
    // A player field of position `von` dropped on position `nach`.
    void SpielerFallengelassen(int von, int nach);
    // The game director taken over from the director list: its number goes into the settings list.
    void SpielleiterSetzen(const QString &nummer);
    // The pass-number button of position p: the player's address by pass number or name.
    void PassnrSuchen(int p);
    // Code 7 with the player addresses: the current position into the address book.
    void SpielerInAdressenSpeichern();
    // "Spieler in Datenbank": positions 1-8 whose pass number is not stored yet, one by one.
    void SpielerInDatenbank();
    // "Spielerdaten...": the player data popup on the current position's address; with a name
    // field as that field's drop-down.
    void SpielerdatenZeigen(QWidget *feld = nullptr);
    // The configuration window of a display kind on this team's display settings at a page;
    // "Ok" there marks the team changed. Nothing while that kind is switched off.
    enum class TAnzeigewahl { Gross, Monitor, Info };
    void AnzeigeKonfigurieren(TAnzeigewahl art, int seite = 1);
    // "Spielerkarte...": the chip-card form filled with the current position's player.
    void SpielerkarteZeigen();
    // A name field clicked while a card is in the open reader: the card is read for it.
    void KarteAbfragen(int p);
    // The card read into the focused position, the focus on to the next name field; false
    // when no position has the focus or the card is no player's identity card.
    bool KarteUebernehmen();
    // The settings list as the fields and the held lines make it.
    QStringList AllgemeinListe() const;
    // The settings the web and display dialogs edit while this window is active.
    TWettkDef &Einstellungen() { return *m_einstellungen; }

    TMannschaftPositionen Spieler;
    QString GeladenerKurzname;
    int AktSpielerPos = 0;

    QScrollArea *ScrollMannschaft;
    QLabel *LMannschaftBez;
    QLineEdit *EKurzname, *EMannschaft, *EVerein, *EVereinsnr, *EMannschaftsf, *EVerband;
    QComboBox *CKlasse, *CGruppe;
    QToolButton *EKlasse, *EGruppe, *BtnVerein;
    std::array<QLineEdit *, 11> EName{}, EVorname{}, EPassnr{}, EGebdatum{};   // 1-10
    std::array<QAction *, 11> PassnrSuche{}, Spielerdaten{};                   // 1-10
    // "Vorwahl"
    QComboBox *CWurf, *CSpieler, *CBahnen, *CProbe, *CBahnwahl;
    QToolButton *EWurf, *EProbe, *BtnSpielleiter;
    QCheckBox *CBWurfzeit, *CBUebertritt, *CBDurchl, *CBWurffehler, *CBAutomBahnw, *CBPunktespiel;
    QLineEdit *EAutomBahnw, *ESpielleiter;
    QPlainTextEdit *MemoText;
    // "Anzeige"
    QCheckBox *CBSatzanzeige, *CBPunkteanzeige;
    QPushButton *BtnWebsite, *BtnAnzeigen, *BtnLigaweb;
    QAction *MGrossanzeige, *MMonitoranzeige, *MInfoanzeige;   // the menu of "Anzeige"
    // "Ergebnisformulare"
    QComboBox *CFormulargruppe;
    QToolButton *EFormulargruppe, *BtnFax, *BtnEmail, *BtnEmailListe;
    QLineEdit *EFax, *EEmail, *EEmailListe;
    QMenu *PopupSpieler;
    QAction *MNeu, *MInDatenbank, *MSpielerInDatenbank = nullptr, *MSpielerdaten = nullptr, *MSpielerkarte = nullptr, *MSpAusschneiden, *MSpKopieren, *MSpEinfuegen, *MSpLoeschen,
        *MInhaltEinfuegen, *MInhaltLoeschen;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    bool Speichern() override { return DatensatzSpeichern(); }
    void ZeileFallengelassen(QWidget *ziel) override;

private:
    void seiteBauen();
    void druckmenuesBauen();
    // The groups "Vorwahl", "Anzeige" and "Ergebnisformulare" (mannschaftvorwahl.cpp).
    void vorwahlBauen(QVBoxLayout *spalte);
    void vorwahlVerbinden();
    void vorwahlLeeren();
    void vorwahlVorgaben();
    // Lines 0-20 and the director of the settings into the fields, and back.
    void vorwahlZeigen(const TWettkDef &w);
    void vorwahlSchreiben(TWettkDef &w) const;
    void wurfGewaehlt();
    void memoGeaendert();
    void auswahllisteZeigen(const QString &art, QComboBox *ziel);
    void geaendert();
    // The entries that need a player field with the focus, then the main window's state.
    void statusAktualisieren();
    TMannschaftZeile zeileAusFeldern() const;
    void felderSetzen(const TMannschaftZeile &m);
    void alleSpielerZeigen();
    // A clipboard command on the current position (nothing without one).
    void positionsbefehl(const std::function<void(int)> &befehl, bool allePositionen);
    void feldGeaendert(int p, int spalte, const QString &text);
    int position(QObject *o) const;
    void zieheStarten(int p);

    TDatenbank *m_db;
    std::unique_ptr<TWettkDef> m_einstellungen;   // the settings list's values beside the fields
    bool m_fuellen = false;                       // fields being filled: no change marks
    int m_ziehQuelle = 0;
    bool m_spielerFokus = false;                  // a player field has the focus
    bool m_feldZiehen = false;                    // a team field pressed: leaving it drags
    QPoint m_druckPunkt;
};

// The open team window, or nullptr.
TMannschaft *Mannschaftsfenster();

// Registers the window's kind with the dispatch.
void MannschaftRegistrieren(TDatenbank *db);
// The director number for the open team window (the port of the director list).
class IMannschaftSpielleiter;
IMannschaftSpielleiter &MannschaftSpielleiterDienst();
