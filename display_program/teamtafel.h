#pragma once
// Team board PanelErgebnis: home team left, guest team right, classic and set view, totals
// strip and the ticker strip at its foot.
#include "display_program/anzeigedaten.h"
#include "display_program/einstellungen.h"

#include <QFrame>
#include <QLabel>
#include <QWidget>
#include <array>
#include <vector>

class TLaufschrift;

// Font tags of the labels.
enum TSchriftTag : int { TagSpalte = 1, TagSpieler = 2, TagErgebnis = 3, TagTotal = 4, TagHeader = 9 };

class TTeamtafel : public QWidget {
    Q_OBJECT
public:
    // Row tops inside a team box (rows 1 to 6) and the substitute offsets below row 6.
    static constexpr int ErsteZeileOben = 50;
    static constexpr int Zeilenabstand = 50;
    static constexpr int Zeilenhoehe = 34;

    explicit TTeamtafel(QWidget *parent = nullptr);

    // One team box: columns as panels, each with a caption and eight row labels.
    struct TBox {
        QFrame *Box = nullptr;
        QLabel *Titel = nullptr;
        std::vector<QWidget *> Spalten;          // column panels
        std::vector<QLabel *> Kopf;              // column captions
        std::vector<std::array<QLabel *, 8>> Zellen;   // [column][row-1]
        QLabel *Ersatz = nullptr;                // "Ersatz"
        std::array<QLabel *, 2> Fuer{};          // "für" labels of rows 7 and 8
        bool Satz = false;
        QLabel *zelle(int spalte, int zeile) const { return Zellen[static_cast<size_t>(spalte)][static_cast<size_t>(zeile - 1)]; }
    };

    // Applies fonts, colours and geometry for the window width.
    void EinstellungenAnwenden(const TAnzeigeEinstellungen &e, int fensterbreite);
    // Header, visible view and totals of a block.
    void ErgebnistafelAnzeigen(const TAnzeigeDaten &b);
    void MannschaftstafelAnzeigen(const TAnzeigeDaten &b);
    void SatztafelAnzeigen(const TAnzeigeDaten &b);
    void SpielerzeileAnzeigen(const TAnzeigeDaten &b, int spieler);
    void SummenAnzeigen(const TAnzeigeDaten &b);

    // controls
    QLabel *LHeim, *LGast, *LHeimMannschf, *LHeimMannschfName, *LGastMannschf, *LGastMannschfName;
    TBox GHeim, GGast, GSHeim, GSGast;
    QFrame *PanelTotal;
    QLabel *LWurfHeimT, *LErgebnisHeimT, *LWurfGastT, *LErgebnisGastT, *LPunkteT;
    QLabel *LWurfHeim, *LErgebnisHeim, *LPlusHeim, *LPunkteHeim;
    QLabel *LWurfGast, *LErgebnisGast, *LPlusGast, *LPunkteGast, *LDoppelpunkt;
    QFrame *PanelLaufschrift;
    TLaufschrift *CrLaufschrift;

    const TBox &box(bool satz, int team) const { return satz ? (team == 0 ? GSHeim : GSGast) : (team == 0 ? GHeim : GGast); }

private:
    void boxBauen(TBox &b, const QString &titel, bool satz);
    void zeileZeichnen(const TAnzeigeDaten &b, const TBox &box, int team, int zeile);
    void zeilenLayout(const TAnzeigeDaten &b, TBox &box, int team);
    TBox &boxRef(bool satz, int team) { return satz ? (team == 0 ? GSHeim : GSGast) : (team == 0 ? GHeim : GGast); }

    TAnzeigeEinstellungen m_e;
};
