#pragma once
// Owner-drawn controls whose look follows the mouse: a button, a label and a process tile with
// four states (normal, selected, active, disabled), a line shape and a panel that maps its
// horizontal extent to a time span of the day. The state-dependent looks live in descriptor
// objects with one variant per state; every change of a value calls the descriptor's change
// handler, which the owning control uses to repaint.
#include <QFrame>
#include <QPen>
#include <QPixmap>
#include <QString>
#include <QWidget>
#include <functional>

class QPainter;

enum TAktivZustand : int { azNormal = 0, azSelected = 1, azActive = 2, azDisabled = 3 };

// The state rule shared by all active controls.
int AktivZustandBerechnen(bool freigegeben, bool sichtbar, bool hoverUndDruck, bool gedrueckt, bool mausDrueber);

// Font style set of a text decoration.
enum TSchriftstil : quint8 { fsFett = 1, fsKursiv = 2, fsUnterstrichen = 4, fsDurchgestrichen = 8 };

class TNewPropertyDesc {
public:
    virtual ~TNewPropertyDesc() = default;
    QObject *Owner = nullptr;
    // Returns the descriptor itself.
    TNewPropertyDesc *OnChangeSetzen(std::function<void()> handler);
    const std::function<void()> &OnChange() const { return m_onChange; }

protected:
    void geaendert() const;
    virtual void handlerWeitergeben() {}
    std::function<void()> m_onChange;
};

class TNewTextDecorDesc : public TNewPropertyDesc {
public:
    qint32 Color() const { return m_color; }
    void SetColor(qint32 c);
    quint8 Style() const { return m_style; }
    void SetStyle(quint8 s);
    TNewTextDecorDesc &operator=(const TNewTextDecorDesc &o);

private:
    qint32 m_color = 0x000000;
    quint8 m_style = 0;
};

class TNewColorDecorDesc : public TNewPropertyDesc {
public:
    qint32 Color() const { return m_color; }
    void SetColor(qint32 c);
    bool Visible() const { return m_visible; }
    void SetVisible(bool v);
    TNewColorDecorDesc &operator=(const TNewColorDecorDesc &o);

private:
    qint32 m_color = 0xFFFFFF;
    bool m_visible = true;
};

class TNewBorderDesc : public TNewPropertyDesc {
public:
    const QPen &InnerBorder() const { return m_inner; }
    const QPen &OuterBorder() const { return m_outer; }
    const QPen &Bevel() const { return m_bevel; }
    void SetInnerBorder(const QPen &p);
    void SetOuterBorder(const QPen &p);
    void SetBevel(const QPen &p);
    TNewBorderDesc &operator=(const TNewBorderDesc &o);

private:
    QPen m_inner, m_outer, m_bevel;
};

// Current state and the switch that forces the normal variant.
class TNewRunTimeDesc : public TNewPropertyDesc {
public:
    int Zustand() const { return m_zustand; }
    void ZustandSetzen(int z);
    bool NormalErzwingen() const { return m_normal; }
    void NormalErzwingenSetzen(bool n);
    // The index of the variant in use: normal while forced, else the state's.
    int AktuellerIndex() const { return m_normal ? azNormal : m_zustand; }

protected:
    // State, forcing switch and change handler of another descriptor.
    void laufzeitKopieren(const TNewRunTimeDesc &o)
    {
        m_zustand = o.m_zustand;
        m_normal = o.m_normal;
        m_onChange = o.m_onChange;
    }
    int m_zustand = azNormal;
    bool m_normal = false;
};

// Four plain values (colours, cursor shapes, pens), one per state.
template <typename T>
class TNewRunTimeWerte : public TNewRunTimeDesc {
public:
    const T &Wert(int zustand) const { return m_werte[qBound(0, zustand, 3)]; }
    void WertSetzen(int zustand, const T &w)
    {
        T &ziel = m_werte[qBound(0, zustand, 3)];
        if (ziel == w)
            return;
        ziel = w;
        geaendert();
    }
    const T &Aktuell() const { return Wert(AktuellerIndex()); }
    const T &Normal() const { return Wert(azNormal); }
    const T &Selected() const { return Wert(azSelected); }
    const T &Active() const { return Wert(azActive); }
    const T &Disabled() const { return Wert(azDisabled); }
    void SetNormal(const T &w) { WertSetzen(azNormal, w); }
    void SetSelected(const T &w) { WertSetzen(azSelected, w); }
    void SetActive(const T &w) { WertSetzen(azActive, w); }
    void SetDisabled(const T &w) { WertSetzen(azDisabled, w); }
    void Alle(const T &n, const T &s, const T &a, const T &d)
    {
        m_werte[0] = n;
        m_werte[1] = s;
        m_werte[2] = a;
        m_werte[3] = d;
        geaendert();
    }
    TNewRunTimeWerte &operator=(const TNewRunTimeWerte &o)
    {
        if (this != &o) {
            for (int i = 0; i < 4; ++i)
                m_werte[i] = o.m_werte[i];
            laufzeitKopieren(o);
        }
        return *this;
    }

private:
    T m_werte[4]{};
};

using TNewRunTimeColorDesc = TNewRunTimeWerte<qint32>;
using TNewRunTimeCursorDesc = TNewRunTimeWerte<Qt::CursorShape>;
using TNewRunTimeSimpleBorderDesc = TNewRunTimeWerte<QPen>;

// Four descriptor variants; the change handler is passed on to each of them.
template <typename D>
class TNewRunTimeVarianten : public TNewRunTimeDesc {
public:
    D &Variante(int zustand) { return m_varianten[qBound(0, zustand, 3)]; }
    const D &Variante(int zustand) const { return m_varianten[qBound(0, zustand, 3)]; }
    const D &Aktuell() const { return Variante(AktuellerIndex()); }
    D &Normal() { return m_varianten[azNormal]; }
    D &Selected() { return m_varianten[azSelected]; }
    D &Active() { return m_varianten[azActive]; }
    D &Disabled() { return m_varianten[azDisabled]; }
    TNewRunTimeVarianten &operator=(const TNewRunTimeVarianten &o)
    {
        if (this != &o) {
            for (int i = 0; i < 4; ++i)
                m_varianten[i] = o.m_varianten[i];
            laufzeitKopieren(o);
            handlerWeitergeben();
        }
        return *this;
    }

protected:
    void handlerWeitergeben() override
    {
        for (D &v : m_varianten)
            v.OnChangeSetzen(m_onChange);
    }
    D m_varianten[4];
};

using TNewRunTimeTextDecorDesc = TNewRunTimeVarianten<TNewTextDecorDesc>;
using TNewRunTimeBorderDesc = TNewRunTimeVarianten<TNewBorderDesc>;

class TNewRunTimeColorDecorDesc : public TNewRunTimeVarianten<TNewColorDecorDesc> {
public:
    int SizeX() const { return m_sizeX; }
    int SizeY() const { return m_sizeY; }
    void SetSizeX(int x);
    void SetSizeY(int y);
    TNewRunTimeColorDecorDesc &operator=(const TNewRunTimeColorDecorDesc &o);

private:
    int m_sizeX = 1, m_sizeY = 1;
};

class TNewDescription : public TNewPropertyDesc {
public:
    const QString &Text() const { return m_text; }
    void SetText(const QString &t);
    const QString &Prozess() const { return m_prozess; }
    void SetProzess(const QString &p);
    TNewDescription &operator=(const TNewDescription &o);

private:
    QString m_text, m_prozess;
};

using TNewBorders = TNewRunTimeBorderDesc;
using TNewCursors = TNewRunTimeCursorDesc;
using TNewColors = TNewRunTimeColorDesc;
using TNewColorDecors = TNewRunTimeColorDecorDesc;
using TNewTextDecors = TNewRunTimeTextDecorDesc;

// Hover, press and enable handling of an active control; the state goes to every descriptor
// of the control, its cursor follows the cursor variant and the control repaints.
class TAktivBasis : public QWidget {
    Q_OBJECT
public:
    explicit TAktivBasis(QWidget *parent = nullptr);
    int Zustand() const { return m_zustand; }
    bool HoverUndDruck() const { return m_hoverUndDruck; }
    void HoverUndDruckSetzen(bool an);
    std::function<void()> OnMouseEnter;
    std::function<void()> OnMouseLeave;
    TNewColors Farben;
    TNewCursors Cursor;
    void ZustandNeuBerechnen();

protected:
    virtual void zustandWeitergeben(int zustand);
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void changeEvent(QEvent *e) override;
    void showEvent(QShowEvent *e) override;
    void hideEvent(QHideEvent *e) override;
    QColor aktuelleFarbe() const;

private:
    void maus(bool drueber, const std::function<void()> &handler);
    void taste(QMouseEvent *e, bool gedrueckt);
    bool m_maus = false;
    bool m_gedrueckt = false;
    bool m_hoverUndDruck = true;
    int m_zustand = azNormal;
};

class TCustomActiveButton : public TAktivBasis {
    Q_OBJECT
public:
    explicit TCustomActiveButton(QWidget *parent = nullptr);
    QString Caption;
    TNewBorders Rahmen;

protected:
    void zustandWeitergeben(int zustand) override;
    void paintEvent(QPaintEvent *e) override;
};

class TCustomActiveLabel : public TAktivBasis {
    Q_OBJECT
public:
    explicit TCustomActiveLabel(QWidget *parent = nullptr);
    QString Caption() const { return m_text; }
    void SetCaption(const QString &t);
    Qt::Alignment Ausrichtung = Qt::AlignLeft;
    bool Umbruch = false;
    bool Transparent = false;
    TNewTextDecors Textdekor;
    TNewColorDecors Schatten;
    // The off-screen picture of the current look (rebuilt when stale).
    const QPixmap &Bild();

protected:
    void zustandWeitergeben(int zustand) override;
    void paintEvent(QPaintEvent *e) override;
    void changeEvent(QEvent *e) override;

private:
    void veraltet() { m_bildGueltig = false; }
    QString m_text;
    QPixmap m_bild;
    bool m_bildGueltig = false;
};

class TCustomActiveProzess : public TAktivBasis {
    Q_OBJECT
public:
    explicit TCustomActiveProzess(QWidget *parent = nullptr);
    QString Titel;
    TNewDescription Beschreibung;
    TNewRunTimeSimpleBorderDesc Rahmen;

protected:
    void zustandWeitergeben(int zustand) override;
    void paintEvent(QPaintEvent *e) override;
};

class TCustomLine : public QWidget {
    Q_OBJECT
public:
    explicit TCustomLine(QWidget *parent = nullptr);
    const QPen &Stift() const { return m_pen; }
    void StiftSetzen(const QPen &p);
    int Art() const { return m_art; }
    void ArtSetzen(int art);   // 0 horizontal, 1 vertical, 2 bottom-left to top-right, 3 top-left to bottom-right
    // The line's end points inside the control for its kind; false for kinds that draw nothing.
    bool Strecke(QPointF &von, QPointF &bis) const;

protected:
    void paintEvent(QPaintEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void groesseAnpassen();
    QPen m_pen{Qt::black, 1};
    int m_art = 3;
};

// Position and time of a panel on a day line: pixels per day = 12 x the initial width.
struct TZeitLinie {
    int PixelProTag = 0;
    int Raster = 10;   // minutes; 0 or less: no rounding
    int Minuten(int x) const;   // x * 1440 / pixels per day, rounded up to the raster
    int Pixel(int minuten) const;
};

class TCustomTimePanel : public QFrame {
    Q_OBJECT
public:
    explicit TCustomTimePanel(QWidget *parent = nullptr);
    TZeitLinie Linie;
    // The times always follow the panel's position.
    int StartMinuten() const { return Linie.Minuten(x()); }
    int EndeMinuten() const { return Linie.Minuten(x() + width()); }
    void ZeitSetzen(int start, int ende);
};

// Text helpers of the controls: disabled look (offset highlight, then shadow), a text in one
// colour, and a text's shadow offset by (dx, dy) when either offset is not 0.
void TextDeaktiviertZeichnen(QPainter &p, const QRect &r, int flags, const QString &text);
void TextFarbigZeichnen(QPainter &p, const QRect &r, int flags, const QString &text, const QColor &farbe);
void TextSchattenZeichnen(QPainter &p, const QRect &r, int flags, const QString &text, int dx, int dy,
                          const QColor &farbe);
