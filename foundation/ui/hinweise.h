#pragma once
// The common message and input boxes: created once at start-up, reused for every message, each
// reached through one global instance. The dialog functions of foundation/dialoghook.h reach
// them through THinweisFenster, the backend these windows install. The main program's further
// boxes are in foundation/ui/hinweise_programm.h.
#include "foundation/dialoghook.h"

#include <QDialog>
#include <QString>
#include <initializer_list>

class QLabel;
class QLineEdit;
class QPushButton;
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
    // Layout at the percent pz: button size and gap at 100, the widest line of a label, a label
    // centred in the width w, buttons side by side centred in it.
    static constexpr int KnopfB = 80;
    static constexpr int KnopfH = 25;
    static constexpr int Abstand = 8;
    static int textBreite(const QLabel *l);
    // The width at which the title bar shows the whole window title.
    int titelBreite() const;
    static void zentrieren(QLabel *l, int w, int y, int pz);
    static void knoepfeSetzen(int w, int y, std::initializer_list<QWidget *> k, int pz);
    // Fonts by the percent above 100; boxes of a fixed layout also scale their geometry.
    void skalieren(int prozent);
    int m_schliessenErgebnis;
    bool m_festeGeometrie = false;
    bool m_skaliert = false;
};

// Two-line notice, "Ok" (1); stays on top. The second line may span several.
class THinweis : public THinweisBasis {
    Q_OBJECT
public:
    explicit THinweis(QWidget *parent = nullptr);
    void Vorbereiten(const QString &zeile1, const QString &zeile2);   // texts as given
    QLabel *LText1;
    QLabel *LText2;
    QPushButton *BtnOk;
};

// Two-line yes/no question: "Ja" (6), "Nein" (7), title bar 2; the default button (Nein) has the
// focus.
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
    // `knopf` names the OK button ("Ok" when empty).
    void Vorbereiten(const QString &text, const QString &knopf = QString());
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

// The backend that shows the real boxes for the dialog functions: sizes and centres the box,
// plays the notice or question sound and shows it modally.
class THinweisFenster : public DialogBackend {
public:
    THinweisFenster();
    ~THinweisFenster() override;
    int zeigen(const DialogAnfrage &anfrage, QString &text) override;
    bool hinweisSichtbar() const override;
};

// Global instances; created and installed as the dialog backend by DialogeAnlegen at start-up,
// freed by DialogeFreigeben at exit.
extern THinweis *Hinweis;
extern THinweisJa *HinweisJa;
extern THinweisMulti *HinweisMulti;
extern THinweisOk *HinweisOk;
extern THinweisKennwort *HinweisKennwort;
extern TEingabefenster *Eingabefenster;
void DialogeAnlegen();
void DialogeFreigeben();

// Creates a box of each pointer's type and sets them up (after all are created); frees the boxes
// and clears the pointers.
template <typename... T>
void BoxenAnlegen(T *&...box)
{
    ((box = new T), ...);
    (box->Einrichten(), ...);
}
template <typename... T>
void BoxenFreigeben(T *&...box)
{
    ((delete box, box = nullptr), ...);
}

// The input box through the dialog backend (so tests answer it by script): configured as
// TEingabefenster::Konfigurieren, started at `wert` (a number in the value format, or "HH:mm"
// with the time edit), shown modally; 1 or 3, and on 1 the entered value in the same form.
// `hinweis` is the tool tip of the value field.
int WertEingeben(const QString &eingabe, bool zeit, const QString &format, float schritt, int modus,
                 QString &wert, const QString &hinweis = QString());

// Centres a window on the screen it is on (or the primary one).
void BildschirmMitte(QWidget *w);
