#pragma once
// "Bahnbelegung": the booking plan of a day (view 1 "Bahnbelegung - Belegungsplan": lanes
// across, time steps down, a calendar) and the editor of one booking with all bookings in the
// main window's data list (view 2 "Bahnbelegung - Belegungsliste").
#include "club/belegungsplan.h"
#include "foundation/ui/kindfenster.h"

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
    void BelegungLesen(const TBelegungZeile &b);
    // "einmalige Belegung" switches the repeating fields off (and clears them) or on.
    void EinmaligGeaendert();
    // A weekday box was ticked: the only one ticked, the start date moves onto that weekday.
    void WochentagGeklickt(int tag);
    void AbDatumGeaendert();
    // The time buttons: 1 "von" up, 2 down, 3 "bis" up, 4 down, 15 minutes each.
    void ZeitSchritt(int taste);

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
    QToolButton *BtnBelegung, *BtnBelegungsplan;
    QFrame *PanelBelegung;
    QDateEdit *EDatum, *EAbDatum;
    QTimeEdit *EVon, *EBis;
    QToolButton *EVonBtnUp, *EVonBtnDown, *EBisBtnUp, *EBisBtnDown;
    std::array<QCheckBox *, 7> Wochentage{};
    std::array<QCheckBox *, BelegungBahnen> Bahnen{};

protected:
    // "yes" in the closing question.
    bool Speichern() override { return DatensatzSpeichern(); }

private:
    void planSeiteBauen();
    void editorSeiteBauen();
    void planAnzeigen();
    void listeOeffnen(const QString &kurzname);
    void geaendert();

    TDatenbank *m_db;
    TBelegungsplan m_plan;
    QString m_kurzname;       // the booking shown
    QTimer m_zeitTimer;
    int m_zeitTaste = 0;
    bool m_laden = false;     // fields are being filled: no changed flag
};

TBelegung *Belegungsfenster();
// The window's factory for the dispatch.
void BelegungRegistrieren(TDatenbank *db);
