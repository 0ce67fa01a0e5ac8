#pragma once
// "Wurfvorwahl": lists, creates, changes, deletes, imports, exports and copies the stored throw
// presets (club tables WURFVORW and BAHNVORW) of the program's data module. Standalone from the
// main menu, or as the pop-up of a preset field that it fills on "Übernehmen".
#include "engine/presets/wurfvorwahlrepository.h"

#include <QDialog>
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

class QComboBox;
class QFrame;
class QLineEdit;
class QMenu;
class QPushButton;
class QStatusBar;
class QTableView;
class TListenModell;
class QToolButton;
class TDatenbank;

// Grid columns of the window.
enum TWurfvorwahlSpalte {
    ColBezeichnung = 0, ColWurftext1, ColWurfwahl1, ColWurf1, ColWurfAbr1,
    ColWurftext2, ColWurfwahl2, ColWurf2, ColWurfAbr2, ColWurfzeit, ColSaetze,
    ColStartreihe1, ColStartreihe6 = ColStartreihe1 + 5, ColBahnwahl, WurfvorwahlSpalten
};
using TWurfvorwahlZellen = std::array<QString, WurfvorwahlSpalten>;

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

class TWurfvorwahl : public QDialog {
public:
    explicit TWurfvorwahl(QWidget *parent = nullptr);

    // Binds the caller's preset combo box and pop-up edit (both may be null) and activates.
    void Binden(QComboBox *combo, QLineEdit *popupEdit);
    void FormActivate();
    void TabelleLaden();
    void AnzahlAnzeigen();

    void Neu();
    void Aendern();
    // Ok of the editor; false when refused (the offending field is focused, its text selected).
    bool EditorOk();
    void EditorAbbrechen();
    void Loeschen();
    void AllesLoeschen();
    void Ausschneiden();
    void Kopieren();
    void Einfuegen();
    void Importieren();
    void Exportieren();
    void SpaltenFestlegen();
    void Uebernehmen();
    void Schliessen();
    // Header click: none -> ascending -> descending -> none; the other columns unsorted.
    void SpalteSortieren(int spalte);
    void MenueZustand();

    // Cells of a grid row, the names in load order (what Übernehmen hands over).
    TWurfvorwahlZellen Zeile(int r) const;
    QStringList NamenInLadefolge() const;
    bool EditorOffen() const;

    QTableView *GridView;
    TListenModell *Modell;
    QStatusBar *Status;
    QFrame *Panel;
    QLineEdit *EBezeichnung;
    QToolButton *BtnSuchen;
    QComboBox *CWurfwahl1, *CWurfwahl2, *CBahnen, *CSaetze;
    QLineEdit *EWurf1, *EWurf2, *EWurfAbr1, *EWurfAbr2, *EWurfzeit;
    QToolButton *EBahnen, *ESaetze;
    QPushButton *BtnOk, *BtnAbbrechen;
    QPushButton *BtnNeu, *BtnAendern, *BtnLoeschen, *BtnImportieren, *BtnExportieren, *BtnUebernehmen,
        *BtnSchliessen;
    QMenu *PopupBearbeiten, *PopupHintergrund;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    QString sortierungsText() const;
    void zeileSetzen(int r, const TWurfvorwahlZellen &c);
    int neueZeile();
    void editorFuellen(const TWurfvorwahlZellen &c);
    void editorOeffnen();
    void editorSchliessen();
    void wurfwahlGeaendert(QComboBox *c, QLineEdit *abr);
    void saetzeGeaendert();
    void wurfwahlListenFuellen();
    void classicSetzen();
    bool zeileLoeschen(int r);
    void comboFuellen(const QString &text);
    void bahnenBearbeiten();
    void rotationBearbeiten();
    QComboBox *m_combo = nullptr;
    QLineEdit *m_popup = nullptr;
    bool m_neu = false;
    bool m_ablage = false;
    TWurfvorwahlZellen m_ablageZeile;
    std::array<QString, 6> m_startfolgen;
    int m_sortSpalte = 0;
    int m_sortRichtung = 1;   // 0 none, 1 ascending, 2 descending
};

// The one window, created on first use with that parent and reused.
TWurfvorwahl &Wurfvorwahl(QWidget *parent = nullptr);
// Opens it modally: standalone (both null, "Übernehmen" hidden) or as the pop-up of a preset
// field; true when it ended with "Übernehmen".
bool WurfvorwahlOeffnen(QWidget *parent = nullptr, QComboBox *combo = nullptr, QLineEdit *popupEdit = nullptr);
