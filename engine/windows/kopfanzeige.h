#pragma once
// The headers and player rows of the team game and competition windows, filled from the current
// slot through a view interface: the windows register a view that addresses their controls by
// name (EKurzname, CWurf, ...). TWidgetKopfAnsicht serves any window whose controls carry those
// names as object names.
#include <QString>
#include <QStringList>
#include <QtGlobal>

struct TSpielleiterDef;
struct TWettkDef;

class QWidget;

class TKopfAnsicht {
public:
    virtual ~TKopfAnsicht() = default;
    virtual void TextSetzen(const QString &feld, const QString &text) = 0;
    virtual void HakenSetzen(const QString &feld, bool an) = 0;
    virtual void Aktivieren(const QString &feld, bool an) = 0;
    virtual void FarbeSetzen(const QString &feld, qint32 farbe) = 0;
    // Choice lists: the items, the selection (-1 none) and the item texts.
    virtual void EintraegeSetzen(const QString &feld, const QStringList &eintraege) = 0;
    virtual QStringList Eintraege(const QString &feld) const = 0;
    virtual void IndexSetzen(const QString &feld, int index) = 0;
    virtual void SichtbarSetzen(const QString &feld, bool sichtbar) = 0;
    // A scroll bar's maximum and position.
    virtual void BereichSetzen(const QString &feld, int maximum, int position) = 0;
    // Focus and visibility of a control; a view without them reports no focus.
    virtual bool HatFokus(const QString &feld) const { (void)feld; return false; }
    virtual bool IstSichtbar(const QString &feld) const { (void)feld; return true; }
    virtual void FokusSetzen(const QString &feld) { (void)feld; }
    // Top edge of a control within its parent; -1 when the view has no such control.
    virtual int Oben(const QString &feld) const { (void)feld; return -1; }
    virtual void ObenSetzen(const QString &feld, int oben) { (void)feld; (void)oben; }
};

// The registered views; nullptr while the window is not open.
struct TKopfAnsichten {
    TKopfAnsicht *spiel = nullptr;
    TKopfAnsicht *wettkampf = nullptr;
    TKopfAnsicht *training = nullptr;
};
TKopfAnsichten &KopfAnsichten();

void SpieldatenKopfAnzeigen();
void SpieldatenSpielerAnzeigen(int zeile);
// Player row 1..20 of the slot into a view (EHeimName1..10, EGastName1..10 and the first
// name, pass number and birth date edits), coloured by started and finished.
void SpielerzeileFuellen(TKopfAnsicht &a, TWettkDef &w, int zeile);
// Rows 5 and 6 of both teams by the player count (all rows with eight players), and the tops
// of rows 7 and 8 and of the substitute labels for the form zoom `zoom` (percent).
void SpielerzeilenAnordnen(TKopfAnsicht &a, const TWettkDef &w, int zoom);
void WettkampfdatenKopfAnzeigen();
// "Spielleiter ist" with the director's first name (when there is one) and name; empty without a
// name.
QString SpielleiterAnzeigetext(const TSpielleiterDef &s);

// A view over a widget tree: the controls are found by object name (QLineEdit, QLabel,
// QTextEdit, QComboBox, QCheckBox); a name without control is skipped.
class TWidgetKopfAnsicht : public TKopfAnsicht {
public:
    explicit TWidgetKopfAnsicht(QWidget *fenster) : m_fenster(fenster) {}
    void TextSetzen(const QString &feld, const QString &text) override;
    void HakenSetzen(const QString &feld, bool an) override;
    void Aktivieren(const QString &feld, bool an) override;
    void FarbeSetzen(const QString &feld, qint32 farbe) override;
    void EintraegeSetzen(const QString &feld, const QStringList &eintraege) override;
    QStringList Eintraege(const QString &feld) const override;
    void IndexSetzen(const QString &feld, int index) override;
    void SichtbarSetzen(const QString &feld, bool sichtbar) override;
    void BereichSetzen(const QString &feld, int maximum, int position) override;
    bool HatFokus(const QString &feld) const override;
    bool IstSichtbar(const QString &feld) const override;
    void FokusSetzen(const QString &feld) override;
    int Oben(const QString &feld) const override;
    void ObenSetzen(const QString &feld, int oben) override;

private:
    QWidget *m_fenster;
};
