#pragma once
// The game report of the team game in the current slot: per team eight player rows, the team
// totals (editable once the game has finished), four remark lines and the report's check
// boxes. Every fill rewrites the fields from the slot; every edit goes straight into it.
#include "competitions/teamgame/berichtmenue.h"
#include "foundation/records.h"
#include "foundation/ui/kindfenster.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <array>
#include <memory>

class IBahnAnsicht;
class TDatenbank;

struct TBerichtTeam {
    QGroupBox *GB = nullptr, *GBGes = nullptr;
    std::array<QLineEdit *, 9> Name{}, Volle{}, Abr{}, Total{}, SaP{};   // rows 1..8 (SaP 1..6)
    std::array<QLabel *, 3> Ersatz{};                                    // "Ersatz:" captions
    QLineEdit *EVolle = nullptr, *EAbr = nullptr, *EFehler = nullptr, *ETotal = nullptr, *ESaP = nullptr,
              *EMaP = nullptr;
    QLabel *LVolle = nullptr, *LAbr = nullptr, *LSaP = nullptr, *LMaP = nullptr, *LSaPSpalte = nullptr;
    std::array<QLineEdit *, 5> Bemerkung{};
    QCheckBox *CBSchiedsrichter = nullptr, *CBProtest = nullptr, *CBVerwarnungen = nullptr;
};

class TSpielbericht : public TKindFensterBasis {
    Q_OBJECT
public:
    explicit TSpielbericht(TDatenbank *db, QWidget *parent = nullptr);
    ~TSpielbericht() override;

    void AnsichtZeigen(int seite) override;
    void BerichtFuellen();
    void StatusAktualisieren();
    // The player row that the name fields selected: its player index, 0 none.
    int GewaehlterSpieler() const { return m_spieler; }
    void NameGewaehlt(int team, int zeile);
    void WurflisteDruckenClick();
    void StatistikDruckenClick();

    QScrollArea *ScrollSpielbericht;
    QLabel *LMannschaftBez;
    std::array<TBerichtTeam, 2> Team;
    std::array<QCheckBox *, 8> CBSpiel{};   // tags 1..7
    QMenu *PopupSpieler;
    TBerichtmenue Menue;
    QAction *MSpielerWurfliste, *MSpielerStatistik;

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    QWidget *seiteBauen();
    void teamBauen(TBerichtTeam &t, int team);
    void menuesBauen();
    void summenVerbinden(TBerichtTeam &t, int team);
    TWettkDef *slot() const;
    int spielerIndex(int team, int zeile) const;
    TDatenbank *m_db;
    bool m_fuellen = false;
    int m_spieler = 0;
    std::unique_ptr<IBahnAnsicht> m_ansicht;
};

void SpielberichtRegistrieren(TDatenbank *db);
