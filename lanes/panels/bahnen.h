#pragma once
// The lanes window "Bahnen": four or six neighbouring lanes side by side, refreshed from the
// lane events; from a lane panel the operator opens the correction, the keypad of the control
// make or the player data, or restores a lane that lost its game.
#include "foundation/ui/fensterdispatch.h"
#include "foundation/ui/kindfenster.h"
#include "lanes/bus/bahnspiel.h"
#include "lanes/panels/bahnenlogik.h"

#include <QGroupBox>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;

// The lane tools the lanes window opens; whoever creates them sets the openers (lane number).
struct TBahnWerkzeuge {
    std::function<void(int)> Korrektur;
    std::function<void(int)> SteuerungBrandel;
    std::function<void(int)> SteuerungMorvak;
};
inline TBahnWerkzeuge BahnWerkzeuge;

// One lane panel of a layout.
class TBahnPanel : public QGroupBox {
    Q_OBJECT
public:
    TBahnPanel(int tag, QWidget *parent);
    void Fuellen(const TBahnPanelInhalt &p);
    void Leeren();

    int Tag;
    QLineEdit *EName;
    QPlainTextEdit *MInfo;
    QLabel *LStatus;
    std::array<QLabel *, 6> LW{};
    std::array<QLabel *, 3> LWS{};
    QLabel *LWurfZ, *LWurfS, *LFehlerS, *LVolle, *LVolleS, *LAbr, *LAbrS, *LTotalS, *LVerwS, *LPunkte, *LPunkteS;
    QLabel *LMannschaft, *LSpielTotal, *LSpielPlus;
    std::function<void(int tag, Qt::MouseButton)> Gedrueckt;
    std::function<void(int tag)> Geklickt;
    std::function<void(int tag)> NameGeklickt;

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;
};

// A child window of the main window: while it is active its content panel (PScroll, holding the
// two scroll boxes as its pages 1 and 2) fills the main window's child-window area; shown on its
// own (tests, pictures) the panel fills the window.
class TBahnen : public TKindFensterBasis, public IBahnAnsicht {
    Q_OBJECT
public:
    explicit TBahnen(QWidget *host = nullptr);
    ~TBahnen() override;

    void AnsichtWaehlen(int layout);
    void BahnAktualisieren(int bahn) override;
    void BtnBahnansichtClick();
    void LinksClick();
    void RechtsClick();
    void BahnMouseDown(int tag, Qt::MouseButton taste);
    void BahnClick(int tag);
    void SpielerClick(int tag);
    void MKorrekturClick();
    void MBahnsteuerungClick();
    void MSpielerdatenClick();
    // Wheel over the form or a scroll box (pointer in global coordinates); true when taken.
    bool MouseWheel(int zeigerY, int radDelta);

    // TKindFenster
    void AnsichtZeigen(int seite) override { AnsichtWaehlen(seite); }
    int Seite() const override { return m_sicht.Layout; }

    const TBahnenSicht &Sicht() const { return m_sicht; }
    TBahnPanel *Panel(int layout, int k) const;
    QScrollArea *Scroll4Bahnen;
    QScrollArea *Scroll6Bahnen;
    QPushButton *BtnBahnansicht4, *BtnBahnansicht, *BtnLinks4, *BtnRechts4, *BtnLinks6, *BtnRechts6;
    QMenu *PopupBahn;
    QAction *MBahndaten, *MKorrektur, *MBahnsteuerung, *MSpielerdaten;

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void wheelEvent(QWheelEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    QScrollArea *scrollbox(int layout);
    void anzeigen();
    void bahnMalen(int bahn);
    TBahnenSicht m_sicht;
    std::vector<TBahnPanel *> m_panels4, m_panels6;
    QWidget *m_host;
};

// Registers the lanes window with the child-window management of the main window, hosted in
// its child-window area: BahnenFensterZeigen(page) then creates or shows it.
void BahnenfensterRegistrieren(QWidget *arbeitsbereich);
