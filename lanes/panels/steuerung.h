#pragma once
// The on-screen lane keypads "Bahnsteuerung": the Morvak make (control variants 1 and 2) with
// its eleven keys, display panel and pin lamps, and the Brandel make (variant 0) whose operator
// panel is drawn here with its 40 keys, 28 lamps and 14 digits. Both share the lane list and
// the game buttons; the keys' commands are TMorvakTasten and TBrandelTasten.
#include "lanes/bus/bahnspiel.h"
#include "lanes/panels/tastenlogik.h"

#include <QDialog>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>

class QGroupBox;
class QLabel;
class QPushButton;
class QTreeWidget;

// The lane the open keypad shows (0 none).
inline int SteuerungBahn = 0;

class TSteuerungBasis : public QDialog, public IBahnAnsicht {
    Q_OBJECT
public:
    explicit TSteuerungBasis(QWidget *parent);
    ~TSteuerungBasis() override;

    virtual void BahnAnzeigen(int bahn) = 0;
    void BahnNachrichtVerarbeitet(int bahn) override;
    void BtnSpielStartClick();
    void BtnZeitClick(bool start);
    void BtnBahnEinClick();

    QTreeWidget *TreeBahn;
    QGroupBox *GSpiel;
    QPushButton *BtnSpielStart, *BtnZeitStart, *BtnZeitStop, *BtnBahnEin, *BtnOk;

protected:
    void spielKnoepfe(int bahn);
    void bahnWaehlen(int bahn);
    virtual void laneGewaehlt(int bahn) = 0;
    virtual bool brandel() const = 0;
    void keyPressEvent(QKeyEvent *e) override;
    int m_bahn = 1;
};

class TSteuerungMorvak : public TSteuerungBasis {
    Q_OBJECT
public:
    explicit TSteuerungMorvak(QWidget *parent = nullptr);
    void BahnAnzeigen(int bahn) override;
    void WertFeldClick(int code);
    TMorvakTasten &Tasten() { return m_tasten; }

    void Timer1Go();
    QTimer Timer1;   // gives "Wurf ungültig" and "Fehler" back after 1.5 s
    QPushButton *BtnWurfUngueltig, *BtnWurfFehler, *BtnBildLoeschen, *BtnStellen, *BtnStop, *BtnSport, *BtnZeit,
        *BtnUebtrEin, *BtnVerwarnung, *BtnVolle, *BtnAbr;
    std::array<QPushButton *, 9> BtnKegel{};
    QWidget *PAnzeige;
    QLabel *PAnzeigeHolz, *PAnzeigeWurf, *PAnzeigeV, *PAnzeigeTotal, *PAnzeigeGesamt, *PProbe;

protected:
    void laneGewaehlt(int bahn) override;
    bool brandel() const override { return false; }
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void lampenZeigen();
    void latch(QPushButton *b, bool an);
    TMorvakTasten m_tasten{1};
};

// The drawn operator panel of the Brandel control.
class TBrandelTastatur : public QWidget {
    Q_OBJECT
public:
    explicit TBrandelTastatur(QWidget *parent = nullptr);
    QSize sizeHint() const override { return {560, 420}; }
    // The key code at a point of the picture (192-231), -1 outside a key; -2 the Gesamt digits.
    int TasteBei(const QPoint &p) const;
    QRect TastenRechteck(int code) const;
    std::array<bool, 28> Lampen{};
    QString Ziffern = QString(14, QLatin1Char(' '));   // Gesamt 4, Holz 2, Wurf 3, Spieler 2, Vorwahl 3
    std::function<void(int code)> Taste;
    std::function<void()> GesamtGeklickt;

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    int m_gedrueckt = -1;
};

class TSteuerungBrandel : public TSteuerungBasis {
    Q_OBJECT
public:
    explicit TSteuerungBrandel(QWidget *parent = nullptr);
    void BahnAnzeigen(int bahn) override;
    void LLEDGesamtClick();
    TBrandelTastatur *Tastatur;
    QLabel *LKomm, *LSteuerung;

protected:
    void laneGewaehlt(int bahn) override;
    bool brandel() const override { return true; }
};

// Sets the openers of the lanes window; each keypad is built at its first showing, as a child
// of `parent`.
void SteuerungenAnlegen(QWidget *parent);
void SteuerungenFreigeben();
// Opens the keypad of the installed control make on a lane (0 = lane 1), modally.
void SteuerungZeigen(int bahn);
