#pragma once
// The result board of an individual competition or a training (pages 2 and 3 of the results
// window): the lane grid of who plays now and the result grid of the finished starters of the
// chosen group, with the group and view choice and the export.
#include "foundation/records.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QStandardItemModel>
#include <QString>
#include <QTableView>
#include <QWidget>
#include <functional>

// Columns of both grids (the same positions in each).
enum TTafelSpalte : int {
    tsNummer = 0, tsName, tsGruppe, tsNation, tsVerein, tsMannschaft, tsWurfRang, tsSatz1,
    tsVolle = 11, tsAbr, tsFehler, tsTotal, tsSaP, tsSpieler, tsAnzahl
};

// The Total a view shows ("aktuell", "Vorstart", "Endstart", "Summe"); nullopt keeps the cell.
std::optional<int> AnsichtTotal(const TSpielerDef &s, const QString &ansicht);
// The groups of the choice: "alle Spieler", "alle Gruppen", then each group text of starters
// 1..Starteranzahl in the order of first appearance.
QStringList GruppenAuswahl(TWettkDef &w);
// Places for the group choice (not in a direct comparison); "alle Gruppen" ranks each group.
void GruppenRangBerechnen(TWettkDef &w, const QString &wahl, bool training);

class TErgebnistafel : public QWidget {
    Q_OBJECT
public:
    explicit TErgebnistafel(QWidget *parent = nullptr);

    void ErgebnistafelFuellen();
    void StarterzeileAktualisieren(const TSpielerDef &s);
    void ErgebniszeileAktualisieren(TSpielerDef &s);
    void NeuAnordnen();

    void CGruppeCloseUp(const QString &text);
    void CTotalCloseUp(const QString &text);
    void MListeRangClick();
    // The result grid into a file: HTML for the extension html (any case), else a workbook.
    bool MListeExportierenClick();
    void BtnErgAnzeigetafelClick();
    // Saves both grids' column layouts; only for the user ADMINISTRATOR.
    void MSpaltenFestlegenClick();
    // A click on a row (not in the first column) selects its player.
    void ZelleGeklickt(QTableView *grid, const QModelIndex &i);

    QLabel *LWettkampf;
    QComboBox *CGruppe, *CTotal;
    QTableView *GridStarter, *GridErgebnis;
    QStandardItemModel *ModellStarter, *ModellErgebnis;
    QMenu *PopupErgebnisliste;
    QAction *MListeExportieren, *MListeRang, *MListeAktualisieren, *MSpaltenFestlegen;


private:
    void zeileSchreiben(QStandardItemModel *m, int zeile, const TSpielerDef &s, bool ergebnis, const TWettkDef &w);
    bool training() const;
};
