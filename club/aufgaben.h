#pragma once
// "ToDo": the appointments and tasks of the club (view 1 "ToDo - Termine") and the match
// schedule of its teams (view 2 "ToDo - Spielplan"), each a list with an entry panel, time
// buttons and the month calendar.
#include "club/kalender.h"
#include "club/kindausgabe.h"
#include "data/db/termine.h"
#include "foundation/ui/kindfenster.h"

#include <QList>
#include <QTimer>
#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTimeEdit;
class QToolButton;
class TDatenbank;

// The prints of the ToDo window through the report layer.
class IAufgabendruck {
public:
    virtual ~IAufgabendruck() = default;
    // A card of kind "Adresse" (project of the forms folder) on the letter addressee.
    virtual void Adresskarte(const QString &projekt, TAdressAusgabe wie, const QString &titel) = 0;
    // "Spielplan.lst" over the matches in the list's own order, with the team shown.
    virtual void Spielplan(const QList<TSpielZeile> &zeilen, const QString &mannschaft, TAdressAusgabe wie,
                           const QString &titel) = 0;
};
class TAufgabendruckFehlt : public IAufgabendruck {
public:
    void Adresskarte(const QString &, TAdressAusgabe, const QString &) override;
    void Spielplan(const QList<TSpielZeile> &, const QString &, TAdressAusgabe, const QString &) override;
};
inline TPort<IAufgabendruck, TAufgabendruckFehlt> Aufgabendruck{"Aufgabendruck"};

class TAufgaben : public TKindFensterBasis {
    Q_OBJECT
public:
    explicit TAufgaben(TDatenbank *db, QWidget *parent = nullptr);
    ~TAufgaben() override;

    void AnsichtZeigen(int seite) override;
    void ChildBefehl(int code, int parameter) override;

    // --- view 1
    // The filter over the loaded rows: `tag` invalid for none (flags of aufgabenlogik.h).
    void TerminFilterSetzen(const QDate &tag, int flags);
    // A filter kind from the menu (the day is today).
    void TerminfilterWaehlen(int art);
    void KalenderDatumUebernehmen(const QDate &tag);
    void KalenderNeuerTermin(const QDate &tag);
    void TerminNeu();
    void TerminAendern();
    void TerminOk();
    void TerminPanelSchliessen();
    void TerminErledigt();
    void TermineLoeschen();       // one question per selected row
    void TermineAllesLoeschen();  // one question for all selected rows
    void TerminTextZeigen();
    // The rows of the list in shown order and whether each is shown by the filter.
    const QList<TTerminZeile> &Terminzeilen() const { return m_termine; }
    bool TerminSichtbar(int zeile) const;

    // --- view 2
    void SpielplanLadenZeigen();
    void SpielNeu();
    void SpielAendern();
    void SpielOk();
    void SpielPanelSchliessen();
    void SpieleLoeschen();
    void SpieleAllesLoeschen();
    void SpielKopieren();
    void SpielAusschneiden();
    void SpielEinfuegen();
    bool SpielplanExportieren();
    void SpielplanImportierenClick();
    void SpielplanKalenderTag(const QDate &tag);
    const QList<TSpielZeile> &Spielzeilen() const { return m_spiele; }
    // The context menu's entries enabled for the list's focus and selection.
    void PopupSpielplanAktualisieren();

    // --- both
    // Time buttons: 1 appointment up, 2 down, 3 match up, 4 down; pressed, then released.
    void ZeitTasteGedrueckt(int taste);
    void ZeitTasteLosgelassen();
    void KalenderUmschalten();
    // "Spalten festlegen": the administrator stores the shown list's column layout.
    void SpaltenFestlegen();

    int Terminfilterart = 0;
    QDate AnsichtDatumTermine, AnsichtDatumSpielplan;
    bool NeueZeile = false;
    int Zeittaste = 0;
    struct {
        TSpielZeile Zeile;
        bool Voll = false;
    } SpielplanAblage;

    // view 1
    QScrollArea *ScrollTermin;
    QLabel *LDatumZeit, *LAnzeige;
    QComboBox *CGruppe;
    QToolButton *EGruppe, *BtnTerminNeu, *BtnTerminLoeschen, *BtnTermine, *BtnAufgaben, *BtnKalender,
        *BtnAufgabentext, *BtnAlles;
    QTableWidget *GridTermin;
    QFrame *PanelTermin, *PanelAufgabentext, *PanelKalenderTermin;
    QDateEdit *ETerminDatum;
    QTimeEdit *ETerminZeit;
    QToolButton *BtnTerminZeitHoch, *BtnTerminZeitRunter;
    QLineEdit *EBeschreibung;
    QPlainTextEdit *MText, *MAufgabentext;
    QCheckBox *CBAufgabe, *CBErinnerung, *CBSound, *CBErledigt;
    QPushButton *BtnTerminOk, *BtnTerminAbbrechen;
    QMenu *PopupTermin, *PopupFilter;
    QAction *MNeu, *MLoeschen, *MAllesLoeschen, *MAendern, *MErledigt, *MSpalten;

    // view 2
    QScrollArea *ScrollSpielplan;
    QLabel *LSpielplanDatum;
    QComboBox *CMannschaft;
    QToolButton *EMannschaft, *BtnSpielplanNeu, *BtnSpielplanLoeschen, *BtnSpielplanKalender;
    QTableWidget *GridSpielplan;
    QFrame *PanelSpielplan, *PanelKalenderSpielplan;
    QDateEdit *ESpielDatum;
    QTimeEdit *ESpielZeit;
    QToolButton *BtnSpielZeitHoch, *BtnSpielZeitRunter;
    QLineEdit *ESpielMannschaft, *ESpielGast;
    QCheckBox *CBHeimspiel, *CBVorrunde;
    QPushButton *BtnSpielOk, *BtnSpielAbbrechen;
    QMenu *PopupSpielplan;
    QAction *MSpNeu, *MSpAendern, *MSpAusschneiden, *MSpKopieren, *MSpEinfuegen, *MSpLoeschen, *MSpAllesLoeschen,
        *MSpExportieren, *MSpImportieren, *MSpSpalten;

    // The print, preview and form menus of both views.
    QAction *MDruckDrucker, *MDruckFax, *MDruckEmail, *MDruckDeckblatt, *MDruckMailtext, *MVorschauDrucker,
        *MVorschauFax, *MFormularDrucker, *MFormularFax;

    TKalender *Kalender;
    QLabel *LAufgabentextKopf;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void termineSeiteBauen();
    void druckmenuesBauen();
    // "Drucker..." of print and preview: the card in view 1, the schedule in view 2.
    void druckerAusgabe(TAdressAusgabe wie);
    void spielplanSeiteBauen();
    void termineAnzeigen();     // the table from m_termine, then the filter
    void spieleAnzeigen();
    // The matches by date and time; the place of `mannschaft`'s match on `datum` (-1 none).
    int spieleSortieren(const QString &mannschaft, const QDate &datum);
    void filterAnwenden();
    void termineOrdnen();
    void gruppenFuellen();
    void mannschaftenFuellen();
    void auswahllisteZeigen(const QString &art, QComboBox *ziel);
    void datumZeitZeigen(QLabel *label, const QDate &tag);
    int fokusZeile(QTableWidget *grid) const;
    // Selected rows, the last selected first.
    QList<int> auswahl(QTableWidget *grid) const;
    // The selected rows, the last selected first: with `frageAlle` one question for all, else one
    // per row (cancel stops); the rows answered yes are deleted.
    void zeilenLoeschen(QTableWidget *grid, const std::function<QString(int)> &frage,
                        const std::function<void(int)> &loeschen, const QString &frageAlle);
    void terminLoeschen(int zeile);
    void spielLoeschen(int zeile);
    void zeitSchritt();
    bool datenbankFehler(const std::function<void()> &schritt);

    TDatenbank *m_db;
    QList<TTerminZeile> m_termine;
    QList<TSpielZeile> m_spiele;
    QDate m_filterTag;
    int m_filterFlags = 0;
    bool m_filterAn = false;
    int m_zeile = -1;          // the appointment in the entry panel
    int m_spielZeile = -1;     // the match in the entry panel
    TSpielZeile m_spielAlt;    // the stored key of the match being changed
    QTimer m_zeitTimer;
};

// Registers the window's kind with the dispatch.
void AufgabenRegistrieren(TDatenbank *db);
// The group shown in the open window; empty while it is closed.
QString AufgabenGruppeAnzeigen();
