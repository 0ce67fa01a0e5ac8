#pragma once
// Colour dialog: a single colour (mode 0) or a whole colour scheme on a preview board (modes 1
// game windows, 2 large display, 3 monitor, 4 info display), stored in the settings file.
#include <QDialog>
#include <QImage>
#include <QString>
#include <functional>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QWidget;

// Where the scheme colours live: the settings module binds its variables by section and key;
// unbound keys are kept in the dialog's own table.
using TFarbBindung = std::function<qint32 *(const QString &sektion, const QString &schluessel)>;
void FarbBindungSetzen(TFarbBindung bindung);
qint32 &Farbwert(const QString &sektion, const QString &schluessel);

// Writes one colour to section Color of the settings file at once; false when it cannot be
// written.
bool FarbeSpeichern(const QString &schluessel, qint32 farbe);

// One part of a preview and its settings per mode.
struct TFarbTeil {
    const char *Name;      // object name of the control
    bool Panel;            // background (panel) or text colour (label)
    const char *Schluessel[3];   // key in mode 1 (Color), mode 2 (Color), mode 4 (Infoanz); nullptr: not stored
    qint32 Standard[3];    // Standard in modes 1, 2, 4; 0x7FFFFFFF: unchanged
};
const std::vector<TFarbTeil> &AnzeigeTeile();
struct TMonitorTeil {
    const char *Name;         // the part, for a group its representative
    bool Panel;
    const char *Schluessel;   // section Monitor
    qint32 Standard;          // 0x7FFFFFFF: unchanged
};
const std::vector<TMonitorTeil> &MonitorTeile();
constexpr qint32 FarbeUnveraendert = 0x7FFFFFFF;

// Window-free channel logic of the dialog.
class TFarbLogik {
public:
    enum Kanal { Blau, Gruen, Rot };
    int R = 0, G = 0, B = 0;
    int Hell = 0;
    Kanal Fix = Blau;
    bool HellFokus = false;

    static int RundenGerade(int zaehler, int nenner);   // halves to the even neighbour
    void FarbeSetzen(qint32 farbe);                     // system colours resolved
    qint32 Farbe() const { return R + G * 256 + B * 65536; }
    // A channel edit: above 255 becomes 255 (returned for display), below 0 becomes 0.
    int KanalSetzen(Kanal k, int wert);
    int Kanalwert(Kanal k) const;
    void HelligkeitSchieben(int d);   // only when all three stay within 0..255
    // Plane pixel (x, y from the top) for the fixed channel's current value.
    qint32 Ebenenpunkt(int x, int y, int breite, int hoehe) const;
    QImage Ebene(int breite, int hoehe) const;
    // Marker position from red and green (fixed blue).
    QPoint Markierung(int breite, int hoehe) const;
    // Reads the two free channels from the marker's top-left.
    void AusMarkierung(QPoint p, int breite, int hoehe);

private:
    void hellNachziehen();
};

class TFarbe : public QDialog {
    Q_OBJECT
public:
    explicit TFarbe(QWidget *parent = nullptr);
    void Einrichten();

    int Modus() const { return m_modus; }
    void ModusSetzen(int modus);
    qint32 Startfarbe = 0;
    qint32 NeueFarbe = 0;

    void FormActivate();
    void BtnOkClick();
    void BtnStandardClick();
    void FixSetzen(TFarbLogik::Kanal k);
    void KanalEingabe(TFarbLogik::Kanal k, const QString &text);
    void HellBewegt(int wert);
    void MarkerSetzen(QPoint mausPunkt);
    // A colour dropped on a part (by object name) or on one of the two boxes.
    void FarbeAblegen(QWidget *ziel, qint32 farbe);
    qint32 TeilFarbe(QWidget *teil) const;
    QWidget *Teil(const QString &name) const;

    bool eventFilter(QObject *o, QEvent *e) override;
    void showEvent(QShowEvent *e) override;

    TFarbLogik Logik;
    QLabel *Image;
    QFrame *Point;
    QPushButton *BtnBlau, *BtnGruen, *BtnRot;
    QLineEdit *EBlau, *EGruen, *ERot;
    QSlider *TBBlau, *TBGruen, *TBRot, *TBHell;
    QFrame *PFarbeNeu, *PFarbeAlt;
    QPushButton *BtnOk, *BtnAbbrechen, *BtnStandard;
    QWidget *PanelAnzeige, *PanelMonitor, *PanelFarbe, *PanelKnoepfe;

private:
    void anzeigen();
    void ebeneZeichnen();
    void teilFarbeSetzen(QWidget *teil, qint32 farbe);
    void schemaLaden();
    void groesseAnpassen();
    int m_modus = 0;
    int m_hellAlt = 0;
    bool m_sperre = false;
    QPoint m_druck;
    QWidget *m_ziehQuelle = nullptr;
    bool m_doppelklick = false;
};

extern TFarbe *Farbe;

// Mode 0 call contract: Startfarbe, no "Standard", modal; true with the new colour on OK.
bool EinzelfarbeWaehlen(qint32 &farbe);
// A window's background menu entry: mode 0 with the window's colour; on OK the window and the
// setting take the new colour, written to section Color at once.
bool HintergrundfarbeWaehlen(QWidget *fenster, qint32 &einstellung, const QString &schluessel);
// How the colour dialog is run by EinzelfarbeWaehlen (tests replace it); default exec.
void FarbdialogAusfuehrenSetzen(std::function<int(TFarbe *)> f);
