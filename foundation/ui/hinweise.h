#pragma once
// The common message and input boxes: created once at start-up, reused for every message, each
// reached through one global instance. The dialog functions of foundation/dialoghook.h reach
// the five question boxes through THinweisFenster, the backend these windows install.
#include "foundation/dialoghook.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTextBrowser;
class QTimeEdit;
class QToolButton;
class QWidget;

// Box widths for the notice size percent p and the widest label w (integer arithmetic).
int HinweisBreite(int p, int w);        // THinweis
int HinweisJaBreite(int p, int w);      // THinweisJa
int HinweisMultiBreite(int p, int w);   // THinweisMulti, before widening to the buttons
int HinweisOkBreite(int p, int w);      // THinweisOk
int HinweisKennwortBreite(int p, int w);

// Shared look of the boxes: a fixed-size dialog whose result for the title bar's close is set
// per box.
class THinweisBasis : public QDialog {
    Q_OBJECT
public:
    explicit THinweisBasis(QWidget *parent, int schliessenErgebnis);
    // Background colour, zoom and translation as the settings say (after construction).
    virtual void Einrichten();
    void reject() override;   // title bar, Escape
    void keyPressEvent(QKeyEvent *e) override;

protected:
    QPushButton *knopf(const QString &text, int ergebnis);
    int prozent() const;
    // Fonts by the percent above 100; boxes of a fixed layout also scale their geometry.
    void skalieren(int prozent);
    int m_schliessenErgebnis;
    bool m_festeGeometrie = false;
    bool m_skaliert = false;
};

// Two-line notice, "Ok" (1); stays on top.
class THinweis : public THinweisBasis {
    Q_OBJECT
public:
    explicit THinweis(QWidget *parent = nullptr);
    void Vorbereiten(const QString &zeile1, const QString &zeile2);   // texts as given
    QLabel *LText1;
    QLabel *LText2;
    QPushButton *BtnOk;
};

// Two-line yes/no question: "Ja" (6), "Nein" (7, has the focus), title bar 2.
class THinweisJa : public THinweisBasis {
    Q_OBJECT
public:
    explicit THinweisJa(QWidget *parent = nullptr);
    void Vorbereiten(const QString &zeile1, const QString &zeile2);
    QLabel *LText1;
    QLabel *LText2;
    QPushButton *BtnJa;
    QPushButton *BtnNein;
};

// One-line yes/no/cancel question: "Ja" (6, focus), "Nein" (7), "Abbrechen" (2).
class THinweisMulti : public THinweisBasis {
    Q_OBJECT
public:
    explicit THinweisMulti(QWidget *parent = nullptr);
    void Vorbereiten(const QString &text);
    QLabel *LText;
    QPushButton *BtnJa;
    QPushButton *BtnNein;
    QPushButton *BtnAbbrechen;
};

// One-line OK/cancel box: "Ok" (1, focus), "Abbrechen" (3).
class THinweisOk : public THinweisBasis {
    Q_OBJECT
public:
    explicit THinweisOk(QWidget *parent = nullptr);
    void Vorbereiten(const QString &text);
    QLabel *LText;
    QPushButton *BtnOk;
    QPushButton *BtnAbbrechen;
};

// Password or text prompt: "Ok" (1, focus), "Abbrechen" (3).
class THinweisKennwort : public THinweisBasis {
    Q_OBJECT
public:
    explicit THinweisKennwort(QWidget *parent = nullptr);
    // Empties the field; masked: every character shows as a substitute.
    void Vorbereiten(const QString &prompt, bool maskiert);
    QString Text() const;
    QLabel *LText;
    QLabel *LKennwort;
    QLineEdit *EKennwort;
    QPushButton *BtnOk;
    QPushButton *BtnAbbrechen;
};

// Chip-card question: "Ok" (1), "Abbrechen" (3).
class THinweisKarte : public THinweisBasis {
    Q_OBJECT
public:
    explicit THinweisKarte(QWidget *parent = nullptr);
    QLabel *LText1;
    QLabel *LText2;
    QPushButton *BtnOk;
    QPushButton *BtnAbbrechen;
};

// Display-upload choice: "Ok" (1), "Abbrechen" (3).
class THinweisWerbung : public THinweisBasis {
    Q_OBJECT
public:
    explicit THinweisWerbung(QWidget *parent = nullptr);
    QCheckBox *CBWerbung;
    QCheckBox *CBKonfiguration;
    QPushButton *BtnOk;
    QPushButton *BtnAbbrechen;
};

// Progress of a long job; "Abbrechen" (3) closes it and marks the job as cancelled.
class THinweisFortschritt : public THinweisBasis {
    Q_OBJECT
public:
    explicit THinweisFortschritt(QWidget *parent = nullptr);
    void Setzen(int erledigt, int gesamt);
    bool Abgebrochen() const { return m_abgebrochen; }
    void Zuruecksetzen() { m_abgebrochen = false; }
    QLabel *LErledigt;
    QLabel *LGesamt;
    QProgressBar *Fortschritt;
    QPushButton *BtnAbbrechen;

private:
    bool m_abgebrochen = false;
};

// "Starte Monitore !": no buttons; a click on the box hides it.
class THinweisMonitor : public THinweisBasis {
    Q_OBJECT
public:
    explicit THinweisMonitor(QWidget *parent = nullptr);
    void mousePressEvent(QMouseEvent *e) override;
};

// Help text in a rich-text view, "Ok" (1).
class THilfe : public THinweisBasis {
    Q_OBJECT
public:
    explicit THilfe(QWidget *parent = nullptr);
    void Einrichten() override;   // zoom by the dialog zoom
    QTextBrowser *Text;
    QPushButton *BtnOk;
};

// Window-free stepping of the input box. Values are held as whole units of 1/Skala (so tenths
// step without drift); mode 2 steps in half units and skips the fractions above .5.
class TEingabeSchritt {
public:
    void FormatSetzen(const QString &format);   // "0", "0.0", "#0.00", ...
    void SchrittSetzen(float schritt);
    void ModusSetzen(int modus) { m_modus = modus; }
    int Nachkommastellen() const { return m_stellen; }

    qint64 Einheiten(double wert) const;
    double Wert(qint64 einheiten) const;
    qint64 Hoch(qint64 wert) const;
    qint64 Runter(qint64 wert) const;
    qint64 Eingetippt(qint64 wert) const;       // a typed value: mode 2 cuts .6 to .9
    QString Text(qint64 wert) const;            // in the value format, decimal comma
    bool Lesen(const QString &text, qint64 &wert) const;   // "," or "."

    static int ZeitHoch(int minuten) { return qMin(minuten + 15, 23 * 60 + 59); }
    static int ZeitRunter(int minuten) { return qMax(minuten - 15, 0); }

private:
    qint64 skala() const;
    int m_stellen = 0;
    qint64 m_schritt = 1;   // in units
    int m_modus = 0;
};

// One-value input box with repeat buttons: "Ok" (1), "Abbrechen" (3).
class TEingabefenster : public THinweisBasis {
    Q_OBJECT
public:
    explicit TEingabefenster(QWidget *parent = nullptr);
    void Einrichten() override;   // zoom by the dialog zoom

    // Configuration by the caller before showing.
    void Konfigurieren(const QString &eingabe, bool zeit, const QString &format, float schritt, int modus);
    void WertSetzen(double wert);
    double Wert() const;
    void ZeitSetzen(int minuten);
    int Zeit() const;
    // The shown value as text ("HH:mm" with the time edit); setting it ignores unreadable text.
    QString Text() const;
    void TextSetzen(const QString &text);

    void BtnHochClick();
    void BtnRunterClick();
    void EWertFertig();

    QLabel *LEingabe;
    QLineEdit *EWert;
    QTimeEdit *EZeit;
    QToolButton *BtnHoch;
    QToolButton *BtnRunter;
    QPushButton *BtnOk;
    QPushButton *BtnAbbrechen;
    TEingabeSchritt Schritt;

private:
    qint64 m_wert = 0;
};

// Borderless popup with "Übernehmen" (marks as accepted) and "Schließen".
class TPopup : public QWidget {
    Q_OBJECT
public:
    explicit TPopup(QWidget *parent = nullptr);
    bool Uebernommen() const { return m_uebernommen; }
    void BtnUebernehmenClick();
    void BtnSchliessenClick();
    QWidget *PanelSpieler;
    QPushButton *BtnSpielerinfo;
    QPushButton *BtnSpielerkarte;
    QWidget *PanelWaehlregeln;
    QLineEdit *ELandesvorwahl;
    QLineEdit *EAmtskennziffer;
    QLineEdit *EOrtsvorwahl;
    QLineEdit *ECallByCall;
    QPushButton *BtnUebernehmen;
    QPushButton *BtnSchliessen;

private:
    bool m_uebernommen = false;
};

// The backend that shows the real boxes for the dialog functions: sizes and centres the box,
// plays the notice or question sound and shows it modally.
class THinweisFenster : public DialogBackend {
public:
    THinweisFenster();
    ~THinweisFenster() override;
    int zeigen(const DialogAnfrage &anfrage, QString &text) override;
    bool hinweisSichtbar() const override;
};

// Global instances; created and installed by HinweiseAnlegen at start-up, freed by
// HinweiseFreigeben at exit.
extern THinweis *Hinweis;
extern THinweisJa *HinweisJa;
extern THinweisMulti *HinweisMulti;
extern THinweisOk *HinweisOk;
extern THinweisKennwort *HinweisKennwort;
extern THinweisKarte *HinweisKarte;
extern THinweisWerbung *HinweisWerbung;
extern THinweisFortschritt *HinweisFortschritt;
extern THinweisMonitor *HinweisMonitor;
extern TEingabefenster *Eingabefenster;
extern THilfe *Hilfe;
extern TPopup *Popup;
void HinweiseAnlegen();
void HinweiseFreigeben();

// The input box through the dialog backend (so tests answer it by script): configured as
// TEingabefenster::Konfigurieren, started at `wert` (a number in the value format, or "HH:mm"
// with the time edit), shown modally; 1 or 3, and on 1 the entered value in the same form.
int WertEingeben(const QString &eingabe, bool zeit, const QString &format, float schritt, int modus,
                 QString &wert);

// Centres a window on the screen it is on (or the primary one).
void BildschirmMitte(QWidget *w);
