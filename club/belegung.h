#pragma once
// "Bahnbelegung": the booking plan of a day (view 1 "Bahnbelegung - Belegungsplan": lanes
// across, time steps down, a calendar) and the editor of one booking with all bookings in the
// main window's data list (view 2 "Bahnbelegung - Belegungsliste").
#include "club/adressbuch.h"
#include "club/belegungsplan.h"
#include "foundation/port.h"
#include "foundation/ui/kindfenster.h"

#include <QPoint>
#include <QTimer>
#include <array>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;
class QTimeEdit;
class QToolButton;
class TDatenbank;
class TKalender;

// The booking window's prints through the report layer.
class IBelegungsdruck {
public:
    virtual ~IBelegungsdruck() = default;
    // The address fax card "AdresseFax.crd" (kind "Adresse") on the shown booking's contact data.
    virtual void Fax(TAdressAusgabe wie, const QString &titel) = 0;
    // The designer on the list project "Spielplan.lst" with nothing declared.
    virtual void PlanFormular() = 0;
};
class TBelegungsdruckFehlt : public IBelegungsdruck {
public:
    void Fax(TAdressAusgabe, const QString &) override;
    void PlanFormular() override;
};
inline TPort<IBelegungsdruck, TBelegungsdruckFehlt> Belegungsdruck{"Belegungsdruck"};

// The date of weekday `wochentag` (1 Monday ... 7 Sunday) in the week of `tag`.
QDate TagDerWoche(const QDate &tag, int wochentag);

class TBelegung : public TKindFensterBasis {
    Q_OBJECT
public:
    explicit TBelegung(TDatenbank *db, QWidget *parent = nullptr);
    ~TBelegung() override;

    void AnsichtZeigen(int seite) override;
    void ChildBefehl(int code, int parameter) override;

    // --- view 1
    // The plan rebuilt for a date; the date label shows it (with the time for today).
    void PlanZeigen(const QDate &tag);
    void KalenderUmschalten();
    // A double click on a plan cell: a booked lane cell opens its booking in view 2.
    void PlanDoppelklick(int zeile, int spalte);
    const TBelegungsplan &Plan() const { return m_plan; }

    // --- view 2
    void BelegungNeu();
    bool BelegungPruefen();
    bool DatensatzSpeichern();
    void DatensatzLaden();
    void BelegungLeeren();
    TBelegungZeile BelegungSchreiben() const;
    // A contact column of the shown booking as the address prints read it ("NUMMER" is the
    // address number).
    QString Adressfeld(const QString &spalte) const;
    // "eMail...": from the club, to nobody yet, the current mail text as the body.
    void EmailSenden();
    void BelegungLesen(const TBelegungZeile &b);
    // "einmalige Belegung" switches the repeating fields off (and clears them) or on.
    void EinmaligGeaendert();
    // A weekday box was ticked: the only one ticked, the start date moves onto that weekday.
    void WochentagGeklickt(int tag);
    void AbDatumGeaendert();
    // The time buttons: 1 "von" up, 2 down, 3 "bis" up, 4 down, 15 minutes each.
    void ZeitSchritt(int taste);
    // The filter button: on, the booking list is filtered by the editor's fields; off, lifted.
    void FilterKlick();
    bool FilterAn() const { return m_filterAn; }
    // "Spalten festlegen": the administrator stores the plan's column layout.
    void SpaltenFestlegen();
    // The search buttons of number, short name and address number: the data list moves to the
    // row with the field's value, which is then loaded. Nothing while the list has no table.
    void Suchen(QLineEdit *feld);
    void KurznameErzeugen();
    // The salutation pick list with the box as its target.
    void AnredenZeigen();
    // The drop-down of the address group: the group list as a popup, its number into the field.
    void AdressgruppeWaehlen();
    // Entering the address number or group: the data list shows the addresses of that group.
    void DatenlisteAdressgruppeOeffnen();

    QLabel *LBahnbelegungDatum;
    QToolButton *BtnBelegungKalender, *BtnBahnenSchalten, *BtnBelegungsliste;
    QFrame *PanelBelegungKalender;
    TKalender *Kalender;
    QTableWidget *GridBahnbelegung;

    QLineEdit *EBelegungsnr, *EKurzname, *EAdressnr, *EAdressgruppe, *ETitel, *EVorname, *EName, *EStrasse, *EPlz,
        *EOrt, *ETel, *EMobil, *EFax, *EEmail;
    QComboBox *CAnrede, *CZeitspanne;
    QPlainTextEdit *MemoBemerkung;
    QCheckBox *CBEinmalig, *CBAutomatisch;
    QToolButton *BtnBelegung, *BtnBelegungsplan, *EBelegungFilter, *BtnAdressgruppe;
    QToolButton *BtnBelegungsnrSuchen, *BtnKurznameSuchen, *BtnAdressnrSuchen, *EKurznameErzeugen, *EAnrede;
    QLabel *LAdressgruppeBez;
    QFrame *PanelBelegung;
    QDateEdit *EDatum, *EAbDatum;
    QTimeEdit *EVon, *EBis;
    QToolButton *EVonBtnUp, *EVonBtnDown, *EBisBtnUp, *EBisBtnDown;
    std::array<QCheckBox *, 7> Wochentage{};
    std::array<QCheckBox *, BelegungBahnen> Bahnen{};

protected:
    bool eventFilter(QObject *o, QEvent *e) override;
    // "yes" in the closing question.
    bool Speichern() override { return DatensatzSpeichern(); }

private:
    void planSeiteBauen();
    void menuesBauen();
    void editorSeiteBauen();
    void planAnzeigen();
    void listeOeffnen(const QString &kurzname);
    void geaendert();
    void gruppeBezeichnungZeigen();

    TDatenbank *m_db;
    TBelegungsplan m_plan;
    QString m_kurzname;       // the booking shown
    QTimer m_zeitTimer;
    int m_zeitTaste = 0;
    bool m_laden = false;     // fields are being filled: no changed flag
    bool m_filterAn = false;
    // the left button went down on the booking number: leaving the field drags it
    QPoint m_druckPunkt;
    bool m_ziehBereit = false;
};

TBelegung *Belegungsfenster();
// The window's factory for the dispatch.
void BelegungRegistrieren(TDatenbank *db);
