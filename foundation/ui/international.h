#pragma once
// The translation window: edits table INTERNATIONAL for one language, builds and cleans the
// list of all texts of the program, imports and exports it.
#include "foundation/ui/uebersetzung.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStandardItemModel;
class QTableView;

class TInternational : public QDialog {
    Q_OBJECT
public:
    explicit TInternational(QWidget *parent = nullptr);
    void Einrichten();

    // False (and the window stays closed) when table INTERNATIONAL does not exist.
    bool FormActivate();
    QString Sprache() const;
    void CBSpracheChange();
    void Laden();                      // the rows of the chosen language, position kept
    void Sortieren(int spalte);        // header click: ascending, descending, unsorted
    QString Statustext() const;
    QList<TUebersetzungZeile> Angezeigt() const;   // rows in view order
    QList<int> Markiert() const;                   // marked view rows, ascending

    void BtnNeuClick();
    void ZeileDoppelklick(int zeile);
    void BtnEintragOkClick();
    void BtnNeueListeClick();
    void BtnBereinigenClick();
    void BtnLoeschenClick();
    void BtnAllesLoeschenClick();
    void BtnAusschneidenClick();
    void BtnKopierenClick();
    void BtnEinfuegenClick();
    void BtnExportierenClick();
    void BtnImportierenClick();

    QComboBox *CBSprache;
    QTableView *Grid;
    QCheckBox *CBBezeichnungAendern;
    QPushButton *BtnNeu, *BtnNeueListe, *BtnBereinigen, *BtnLoeschen, *BtnAllesLoeschen, *BtnAusschneiden,
        *BtnKopieren, *BtnEinfuegen, *BtnExportieren, *BtnImportieren, *BtnSchliessen;
    QWidget *PanelEintrag;
    QLineEdit *EGruppe, *EBezeichnung, *ESubst;
    QPushButton *BtnEintragOk;
    QLabel *LStatus;

    void showEvent(QShowEvent *e) override;

private:
    bool listeErlaubt();
    void zeileGeaendert(int zeile);
    void fehler(const std::exception &e);
    QStandardItemModel *m_modell;
    QList<TUebersetzungZeile> m_zeilen;   // as loaded, index = item row
    int m_sortSpalte = 0;
    int m_sortArt = 1;                    // 0 none, 1 ascending, 2 descending
    TUebersetzungZeile m_ablage;
    bool m_ablageVoll = false;
    bool m_laden = false;
};

extern TInternational *InternationalFenster;
// The program's language window, built at its first use; freed at the end.
TInternational *InternationalFensterHolen();
void InternationalFensterFreigeben();

// The texts of the foundation's own windows for the text list.
void FoundationTexteRegistrieren();
