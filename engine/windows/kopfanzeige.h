#pragma once
// The headers and player rows of the team game and competition windows, filled from the current
// slot through a view interface: the windows register a view that addresses their controls by
// name (EKurzname, CWurf, ...). TWidgetKopfAnsicht serves any window whose controls carry those
// names as object names.
#include <QString>
#include <QStringList>
#include <QtGlobal>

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
void WettkampfdatenKopfAnzeigen();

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

private:
    QWidget *m_fenster;
};
