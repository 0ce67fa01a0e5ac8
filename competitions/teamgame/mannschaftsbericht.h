#pragma once
// The team report of an individual competition scored by teams: page 1 one team with its ten
// member rows, totals, place, remarks and report marks; page 2 the list of all teams with
// their totals and places. Edits of page 1 go into the team shown.
#include "competitions/teamgame/berichtmenue.h"
#include "foundation/records.h"
#include "foundation/ui/kindfenster.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QToolButton>
#include <QTableView>
#include <array>
#include <functional>
#include <memory>

class IBahnAnsicht;
class TDatenbank;

// The team-list columns.
enum TMannschaftslisteSpalte : int { mlName = 0, mlGruppe, mlNation, mlVolle, mlAbr, mlFehler, mlTotal, mlRang, mlAnzahl };

class TMannschaftsbericht : public TKindFensterBasis {
    Q_OBJECT
public:
    explicit TMannschaftsbericht(TDatenbank *db, QWidget *parent = nullptr);
    ~TMannschaftsbericht() override;

    void AnsichtZeigen(int seite) override;
    void ChildBefehl(int code, int parameter) override;
    // Team index (into the slot's teams) or 0 for the first team.
    void MannschaftAnzeigen(int team);
    void MannschaftslisteFuellen();
    void ListenzeileAktualisieren(const TMannschaftDef &m);
    void SpielerzeilenLeeren();
    void StatusAktualisieren();
    // Header click of the list: none -> ascending -> descending -> none for that column.
    void SpalteSortieren(int spalte);
    bool ExportierenClick();
    // A click on a member's name: he becomes the selected starter and his player data show.
    void NameGeklickt(int zeile);
    // The member whose start number the name field of row `zeile` holds becomes the selected
    // starter; his list position, 0 when the row holds none.
    int StarterWaehlen(int zeile);
    void SpaltenFestlegenClick();
    // Popups of the team, nation and group boxes.
    void MannschaftPopup();
    void WertePopup(const QString &art, QComboBox *ziel);
    // "Aktualisieren" and "Großanzeige aktualisieren": refill the list, then the large display.
    void ListeAktualisierenClick();
    // The team shown on page 1 (index into the slot's teams), 0 none.
    int GezeigteMannschaft() const { return m_team; }

    QScrollArea *ScrollBericht, *ScrollListe;
    // page 1
    QComboBox *CMannschaft, *CNation, *CGruppe;
    QToolButton *EMannschaft, *ENation, *EGruppe;
    std::array<QLineEdit *, 11> EName{}, EVolle{}, EAbr{}, EFehler{}, ETotal{};   // rows 1..10
    QLineEdit *ESumVolle, *ESumAbr, *ESumFehler, *ESumTotal, *EPlatz;
    QLabel *LTitel, *LVolle, *LAbr;
    std::array<QLineEdit *, 5> EBemerkung{};
    std::array<QCheckBox *, 10> CB{};   // tags 1..9
    // page 2
    QLabel *LListenTitel;
    QTableView *GridErgebnis;
    QStandardItemModel *Modell;            // rows in team order; a team's row is its Listenzeile - 1
    QSortFilterProxyModel *Sortiert;       // what the grid shows
    QPushButton *BtnAnzeigetafel;
    TBerichtmenue Menue;
    QMenu *PopupListe;
    QAction *MExportieren, *MAktualisieren, *MSpaltenFestlegen;


protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    QWidget *berichtBauen();
    QWidget *listeBauen();
    void menueBauen();
    TWettkDef *slot() const;
    TMannschaftDef *team() const;
    TDatenbank *m_db;
    int m_team = 0;
    bool m_fuellen = false;
    int m_sortSpalte = -1, m_sortStufe = 0;
    std::unique_ptr<IBahnAnsicht> m_ansicht;
};

void MannschaftsberichtRegistrieren(TDatenbank *db);
