#pragma once
// The correction window "Korrektur Bahn n" of the referee: the player on the lane, the throws
// of the set as editable digit strings, the substitutes, and the lane and game actions. Every
// action works on the lane it shows and closes the window; the work is done by
// TKorrekturLogik.
#include "lanes/bus/bahnspiel.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

class TKorrektur : public QDialog, public IBahnAnsicht {
    Q_OBJECT
public:
    explicit TKorrektur(QWidget *parent = nullptr);
    ~TKorrektur() override;

    // Fills the window from the lane; false (window left empty) for a lane without slot,
    // player or set in play.
    bool BahnAnzeigen(int bahn);
    void BahnNachrichtVerarbeitet(int bahn) override;
    // A throw time from the lane while the input box asks for one: the box shows it.
    void WurfzeitEingabe(int zehntel) override;
    void ErsatzTasteSetzen();

    void EAusbessernButtonClick();
    void BtnProbeClick();
    void BtnStopClick();
    void BtnAbbrechenClick();
    void BtnSpielStartClick();
    void BtnZeitStartClick();
    void BtnZeitStopClick();
    void EErsatzButtonClick();
    void BtnVerwarnungClick();
    void BtnVerwarnungLoeschenClick();
    void BtnWurfNichtClick();
    void BtnWurfNullClick();
    void BtnWurfzeitClick();
    void BtnBahnsteuerungClick();
    void ENameExit();
    // The name field's drop-down: the player data window bound to it, then the lane again.
    void SpielerdatenAufklappen();

    int Bahn() const { return m_bahn; }
    bool Eingewechselt = false;
    QList<int> Ersatzliste;

    QPushButton *BtnProbe, *BtnStop, *BtnAbbrechen, *BtnSpielStart, *BtnZeitStart, *BtnZeitStop;
    QLineEdit *EName, *EVorname, *EPassnr, *EGebdatum;
    QGroupBox *GErsatz;
    QComboBox *CErsatz;
    QPushButton *EErsatz;
    QLineEdit *EVolle, *EAbr;
    QPushButton *BtnAusbessern;
    QPushButton *BtnWurfzeit, *BtnVerwarnung, *BtnVerwarnungLoeschen, *BtnWurfNull, *BtnWurfNicht, *BtnUebernehmen, *BtnZurueck;

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void schliessen();
    int m_bahn = 0;
    bool m_wurfzeitEingabe = false;   // the input box asks for the throw time
};

// The program's correction window, created at start-up; opens it modally on a lane.
void KorrekturAnlegen(QWidget *parent);
void KorrekturFreigeben();
void KorrekturZeigen(int bahn);
TKorrektur *Korrektur();
