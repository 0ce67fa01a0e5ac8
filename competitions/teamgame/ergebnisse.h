#pragma once
// The results window of the current slot: page 1 the board of a team game (total view and set
// view of both teams), pages 2 and 3 the result board of an individual competition and of a
// training (TErgebnistafel). It follows the lanes while it is the active window.
#include "foundation/records.h"
#include "foundation/ui/kindfenster.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <memory>

class TErgebnistafel;
class IBahnAnsicht;

// The pin lead of a team as the board shows it: home right-aligned in four places, guest as
// plain digits; empty for 0.
QString PlusText(int plus, bool heim);

// The labels of one team on the board.
struct TTafelTeam {
    QGroupBox *G = nullptr, *GS = nullptr;   // total view, set view
    std::array<QLabel *, 9> Name{}, Volle{}, Abr{}, Fehler{}, Total{};        // rows 1..8
    std::array<QLabel *, 9> SName{}, STotal{}, SSaP{};
    std::array<std::array<QLabel *, 9>, 5> Satz{};                           // [set 1..4][row]
    std::array<QLabel *, 9> Ersetzt{}, SErsetzt{}, Ersatz{}, SErsatz{};      // rows 7, 8
    QLabel *HeaderVolle = nullptr, *HeaderAbr = nullptr;
    QLineEdit *ETeam = nullptr;
    QLabel *LTotal = nullptr, *LPlus = nullptr, *LWurf = nullptr, *LPunkte = nullptr;
};

class TErgebnisse : public TKindFensterBasis {
    Q_OBJECT
public:
    explicit TErgebnisse(QWidget *parent = nullptr);
    ~TErgebnisse() override;

    void AnsichtZeigen(int seite) override;
    int Seite() const override { return m_seite; }
    void ChildBefehl(int code, int parameter) override;

    // page 1
    void SpielergebnisKopfAnzeigen();
    void GesamttafelAnzeigen();
    void SatztafelAnzeigen();
    void SpielerErgebnisAnzeigen(int n);
    void BtnSatzTotalClick();
    // "Hintergrundfarbe...": the child area's colour, stored as ColorErgebnisse.
    void HintergrundfarbeClick();
    // A lane message of lane `bahn` was handled.
    void BahnGeaendert(int bahn);

    QScrollArea *ScrollSpielergebnis, *ScrollErgebnistafel;
    std::array<TTafelTeam, 2> Team;   // 0 home, 1 guest
    QLabel *LSpielBez, *LHeaderPunkte;
    QPushButton *BtnSatzTotal;
    TErgebnistafel *Tafel;

private:
    QWidget *teamSeiteBauen();
    void teamBauen(TTafelTeam &t, const QString &seite);
    void kopfSummen(TWettkDef &w);
    // The view the slot's Satzergebnis chooses, laid out and filled.
    void ansichtZeigen(TWettkDef &w);
    void ansichtLayout(TWettkDef &w, bool satz);
    void spielerTexte(TWettkDef &w, int team, int zeile, const TSpielerDef &s, bool mitSaP);
    std::unique_ptr<IBahnAnsicht> m_ansicht;
    int m_seite = 1;
};

// Registers the window's kind with the dispatch.
void ErgebnisseRegistrieren();
