#pragma once
// "Wurfvorwahl": lists, creates, changes, deletes, imports, exports and copies the stored throw
// presets (club tables WURFVORW and BAHNVORW) of the program's data module. Standalone from the
// main menu, or as the pop-up of a preset field that it fills on "Übernehmen".
#include "engine/presets/wurfvorwahlrepository.h"
#include "foundation/ui/listeneditor.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>

class QComboBox;
class QLineEdit;
class QMenu;
class QStatusBar;
class QToolButton;
class TDatenbank;

// Grid columns of the window.
enum TWurfvorwahlSpalte {
    ColBezeichnung = 0, ColWurftext1, ColWurfwahl1, ColWurf1, ColWurfAbr1,
    ColWurftext2, ColWurfwahl2, ColWurf2, ColWurfAbr2, ColWurfzeit, ColSaetze,
    ColStartreihe1, ColStartreihe6 = ColStartreihe1 + 5, ColBahnwahl, WurfvorwahlSpalten
};
using TWurfvorwahlZellen = std::array<QString, WurfvorwahlSpalten>;

// The set-mode texts 1..5 (what SAETZE counts).
QStringList WurfvorwahlSatzarten();
// "n Eintrag" below 2 rows, else "n Einträge".
QString WurfvorwahlAnzahlText(int n);
// A stored row as the grid shows it, and the grid row as it is stored (SAETZE = position of the
// set-mode text + 1, "0" when none; an empty number counts 0).
TWurfvorwahlZellen WurfvorwahlZellen(const TWurfvorwahlZeile &z);
TWurfvorwahlZeile WurfvorwahlAusZellen(const TWurfvorwahlZellen &c);

// The stored rows of the data module (`db` null: the program's), ordered by name. The writes
// commit at once; a refused write raises TDatenbankFehler and leaves nothing half written.
QList<TWurfvorwahlZeile> WurfvorwahlTabelleLesen(TDatenbank *db = nullptr);
void WurfvorwahlZeileSpeichern(const TWurfvorwahlZeile &z, TDatenbank *db = nullptr);
void WurfvorwahlZeileLoeschen(const QString &name, TDatenbank *db = nullptr);
void WurfvorwahlBahnlisteLoeschen(const QString &name, TDatenbank *db = nullptr);

// The list editor over WURFVORW; the panel edits a preset in its own controls.
class TWurfvorwahl : public TListenEditor {
public:
    explicit TWurfvorwahl(QWidget *parent = nullptr);

    // Binds the caller's preset combo box and pop-up edit (both may be null) and activates.
    void Binden(QComboBox *combo, QLineEdit *popupEdit);
    void FormActivate();

    // Ok of the panel; false when refused (the offending field is focused, its text selected).
    bool EditorOk();
    // Rows of a separated file, the old rows dropped unless they are kept; the lane lists stay.
    void ImportierenClick() override;
    // Every column, also the hidden ones.
    void ExportierenClick() override;
    // The names in load order into the combo box, its entry kept.
    void SchliessenClick() override;
    // Count and sort order in the status bar.
    void StatusZeigen() override;

    // Cells of a grid row, the names in load order (what Übernehmen hands over).
    TWurfvorwahlZellen Zeile(int r) const;
    QStringList NamenInLadefolge() const;

    QStatusBar *Status;
    QLineEdit *EBezeichnung;
    QToolButton *BtnSuchen;
    QComboBox *CWurfwahl1, *CWurfwahl2, *CBahnen, *CSaetze;
    QLineEdit *EWurf1, *EWurf2, *EWurfAbr1, *EWurfAbr2, *EWurfzeit;
    QToolButton *EBahnen, *ESaetze;
    QMenu *PopupHintergrund;

protected:
    bool SpeicherBereit() const override { return true; }
    QList<QStringList> Lesen() override;
    // The row and its lane list; a refused write raises TDatenbankFehler.
    void Schreiben(const QStringList &zeile) override;
    // The preset and its lane list.
    void Entfernen(const QString &name) override;
    void PanelFuellen(const QStringList &zeile) override;
    QStringList PanelLesen() const override;
    // The name, or the first throw count while a row is changed.
    QWidget *PanelFokus() const override;
    int PanelPruefen(bool neu) override;
    void feldMarkieren(int tag) override;
    bool UebernehmenMoeglich() const override { return true; }
    void Uebernehmen(const QStringList &zeile) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    QWidget *panelBauen();
    void platzFuerPanel();
    void wurfwahlGeaendert(QComboBox *c, QLineEdit *abr);
    void saetzeGeaendert();
    void wurfwahlListenFuellen();
    void classicSetzen();
    void comboFuellen(const QString &text);
    void bahnenBearbeiten();
    void rotationBearbeiten();
    QComboBox *m_combo = nullptr;
    QLineEdit *m_popup = nullptr;
    std::array<QString, 6> m_startfolgen;
};

// The one window, created on first use with that parent and reused.
TWurfvorwahl &Wurfvorwahl(QWidget *parent = nullptr);
// Opens it modally: standalone (both null, "Übernehmen" hidden) or as the pop-up of a preset
// field; true when it ended with "Übernehmen".
bool WurfvorwahlOeffnen(QWidget *parent = nullptr, QComboBox *combo = nullptr, QLineEdit *popupEdit = nullptr);
