/*
 * Edits a single colour with channel inputs and a colour plane, or a whole scheme on a preview of
 * the display or the monitor. The working colour lives in Logik: the inputs change it there, and
 * anzeigen copies it back to the fields, the sliders and the new-colour box. Preview colours are
 * kept in the widgets, loaded through Farbwert on showing and stored by BtnOkClick, so a cancel
 * leaves the settings as they were. Startfarbe and the mode must be set before the dialog is
 * shown, because showEvent loads from them.
 */
#include "foundation/ui/farbe.h"
#include "foundation/colors.h"
#include "foundation/inifile.h"
#include "foundation/state.h"
#include "foundation/ui/hinweise.h"
#include "foundation/ui/uiumgebung.h"

#include <QApplication>
#include <QColorDialog>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHash>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>

TFarbe *Farbe = nullptr;

namespace {

// This and the next two stores are function-local statics: each is built on first use, so it can
// be reached while other globals are still being initialised.
TFarbBindung &bindung()
{
    static TFarbBindung b;
    return b;
}

QHash<QString, qint32> &eigeneWerte()
{
    static QHash<QString, qint32> w;
    return w;
}

std::function<int(TFarbe *)> &ausfuehren()
{
    static std::function<int(TFarbe *)> f;
    return f;
}

const char *const MimeFarbe = "application/x-varnix-farbe";
// Indexed by the column from modusSpalte. The first two columns share a section, so their keys
// must differ (ColorHeim, ColorTHeim); the third has its own and may reuse them.
const char *const Sektionen[3] = {"Color", "Color", "Infoanz"};

// Modes 1, 2 and 4 give columns 0, 1 and 2 of the arrays in AnzeigeTeile. Modes 0 and 3 give -1,
// which callers must test before indexing.
int modusSpalte(int modus)
{
    return modus == 1 ? 0 : modus == 2 ? 1 : modus == 4 ? 2 : -1;
}

// Monitor value groups: representative first.
const QStringList &kopfNamen()
{
    // All these headings share the key FontBezeichnungColor. Only LMTWurf also stands in
    // MonitorTeile, so its colour is the one BtnOkClick stores.
    static const QStringList n = {"LMTWurf", "LMTTotal", "LMTPlus", "LMTSaP", "LMTMaP",
                                  "LMSWurf", "LMSVolle", "LMSAbr", "LMSTotal", "LMSSaP"};
    return n;
}
// The position of a group fixes its key: index 1 belongs to ColorWert2. The first name must be the
// one MonitorTeile lists, since the colour is stored from that label.
const QList<QStringList> &wertGruppen()
{
    static const QList<QStringList> g = {
        {"LMTWurfWert", "LMSWurfWert", "LMSVolleWert", "LMSAbrWert"},
        {"LMTPlusWert", "LMTSaPWert", "LMSSaPWert"},
        {"LMTTotalWert", "LMTMaPWert", "LMSTotalWert"},
    };
    return g;
}

} // namespace

// An empty binding is allowed: Farbwert then takes every value from its own table.
void FarbBindungSetzen(TFarbBindung b)
{
    bindung() = std::move(b);
}

// Asks the binding first and falls back to the own table when there is none or it returns null.
// There the key ignores letter case, and an unknown one is created with 0. That reference points
// into a hash, so use it at once: a later insertion can move the values.
qint32 &Farbwert(const QString &sektion, const QString &schluessel)
{
    if (bindung())
        if (qint32 *v = bindung()(sektion, schluessel))
            return *v;
    return eigeneWerte()[sektion.toLower() + u'/' + schluessel.toLower()];
}

// Writes one key of the section "Color". False without a notice when no settings file is named,
// false with one when saving fails.
bool FarbeSpeichern(const QString &schluessel, qint32 farbe)
{
    if (Einstellungsdatei.isEmpty())
        return false;
    IniFile ini(Einstellungsdatei);
    ini.writeInt(QStringLiteral("Color"), schluessel, farbe);
    QString fehler;
    if (ini.save(&fehler))
        return true;
    HinweisZeigen(QStringLiteral("Die Einstellungsdatei konnte nicht geschrieben werden !"), fehler);
    return false;
}

// The three keys and three defaults of a line belong to modes 1, 2 and 4 in that order. A null key
// means the part is neither loaded nor stored in that mode, though its default still applies:
// LWettkampf has no key in mode 1 but gets 0xDBC0B7 from BtnStandardClick. Names must equal the
// object names set in the constructor, or Teil does not find the part.
const std::vector<TFarbTeil> &AnzeigeTeile()
{
    using namespace colors;
    constexpr qint32 U = FarbeUnveraendert;
    static const std::vector<TFarbTeil> t = {
        {"PSpiel", true, {"ColorSpieldaten", "ColorTafel", "ColorTafel"}, {0xDBC0B7, 0x9F7A64, 0x9F7A64}},
        {"PHeim", true, {"ColorHeim", "ColorTHeim", "ColorHeim"}, {cl3DLight, 0xFFFFFF, 0x643D31}},
        {"PGast", true, {"ColorGast", "ColorTGast", "ColorGast"}, {cl3DLight, 0xFFFFFF, 0x643D31}},
        {"LHeim", false, {"ColorHeaderHeim", "ColorTHeaderHeim", "ColorHeaderHeim"}, {0x5B423C, 0x643D31, 0x8E2BCA}},
        {"LGast", false, {"ColorHeaderGast", "ColorTHeaderGast", "ColorHeaderGast"}, {0x5B423C, 0x643D31, 0x8E2BCA}},
        {"LWettkampf", false, {nullptr, "ColorTWettkampf", "ColorWettkampf"}, {0xDBC0B7, 0x643D31, 0xFFFFFF}},
        {"PErgebnisse", true, {nullptr, "ColorTErgebnisse", "ColorErgebnisse"}, {0xDBC0B7, 0xFFFFFF, 0xA66C60}},
        {"LTotalHeim", false, {"ColorTotalHeim", "ColorTTotalHeim", "ColorTotalHeim"}, {0, 0, 0}},
        {"LTotalGast", false, {"ColorTotalGast", "ColorTTotalGast", "ColorTotalGast"}, {0, 0, 0}},
        {"LWurfHeim", false, {"ColorWurfHeim", "ColorTWurfHeim", "ColorWurfHeim"}, {0, 0, 0}},
        {"LWurfGast", false, {"ColorWurfGast", "ColorTWurfGast", "ColorWurfGast"}, {0, 0, 0}},
        {"LPlusHeim", false, {"ColorPlusHeim", "ColorTPlusHeim", "ColorPlusHeim"}, {0, 0, 0}},
        {"LPlusGast", false, {"ColorPlusGast", "ColorTPlusGast", "ColorPlusGast"}, {0, 0, 0}},
        {"LPunkteHeim", false, {"ColorPunkteHeim", "ColorTPunkteHeim", "ColorPunkteHeim"}, {0, 0, 0}},
        {"LPunkteGast", false, {"ColorPunkteGast", "ColorTPunkteGast", "ColorPunkteGast"}, {0, 0, 0}},
        {"LSpieler", false, {"ColorSpieler", "ColorTSpieler", "ColorSpieler"}, {0, 0, 0xFFFFFF}},
        {"LSpielerGestartet", false, {"ColorGestartet", "ColorTGestartet", "ColorGestartet"}, {0xEDE0DC, 0x5B423C, 0xFFFFFF}},
        {"LSpielerFertig", false, {"ColorFertig", "ColorTFertig", "ColorFertig"}, {0xBC8E7E, 0xFF0000, 0xFFFFFF}},
        {"LSpielerErg", false, {"ColorSpielerErg", "ColorTSpielerErg", "ColorSpielerErg"}, {0, 0, 0xFFFFFF}},
        {"LSpielerSatz", false, {"ColorSpielerSatz", "ColorTSpielerSatz", "ColorSpielerSatz"}, {0, 0, 0xFFFFFF}},
        {"LSpielerGew", false, {"ColorSpielerGew", "ColorTSpielerGew", "ColorSpielerGew"}, {0, 0, 0xFFFFFF}},
        {"PHinweis", true, {"ColorHinweis", nullptr, nullptr}, {clBtnFace, clBtnFace, clBtnFace}},
        {"PLaufschrift", true, {nullptr, "ColorTLaufschrift", "ColorLaufschrift"}, {U, 0xAF8472, U}},
    };
    return t;
}

// The keys of mode 3, all in the section "Monitor". LMTWurf and the three value labels stand for
// the other labels of their group, which take their colours through kopfNamen and wertGruppen.
const std::vector<TMonitorTeil> &MonitorTeile()
{
    static const std::vector<TMonitorTeil> t = {
        {"PanelMonitoranz", true, "ColorTafel", 0x774633},
        {"PanelMannschaft", true, "ColorTafel1", 0x774633},
        {"PanelSpieler", true, "ColorTafel2", 0x774633},
        {"LMMannschaft", false, "FontMannschaftColor", 0xEAFDA8},
        {"LMSpieler", false, "FontSpielerColor", 0xBCD702},
        {"LMBahn", false, "FontBahnColor", FarbeUnveraendert},
        {"LMStatus", false, "FontStatusColor", 0x4080FF},
        {"LMTWurf", false, "FontBezeichnungColor", 0xFFFFFF},
        {"LMTWurfWert", false, "ColorWert1", 0xAEE9FF},
        {"LMTPlusWert", false, "ColorWert2", 0x24E2FD},
        {"LMTTotalWert", false, "ColorWert3", 0x2802DB},
    };
    return t;
}

// ---------------------------------------------------------------- channel logic

int TFarbLogik::RundenGerade(int zaehler, int nenner)
{
    // Also keeps a plane of width or height 0 from dividing by zero.
    if (nenner <= 0)
        return 0;
    const int q = zaehler / nenner, r = zaehler % nenner;
    // Halves go to the even neighbour: 5/2 stays 2, 7/2 becomes 4. A negative numerator has a
    // negative remainder and is just cut toward zero, so callers bound their results.
    if (2 * r > nenner || (2 * r == nenner && (q % 2) != 0))
        return q + 1;
    return q;
}

// Red sits in the low byte: 0x643D31 gives R 49, G 61 and B 100.
void TFarbLogik::FarbeSetzen(qint32 farbe)
{
    const qint32 rgb = colors::toRgb(farbe);
    R = rgb & 0xFF;
    G = (rgb >> 8) & 0xFF;
    B = (rgb >> 16) & 0xFF;
    hellNachziehen();
}

int TFarbLogik::Kanalwert(Kanal k) const
{
    return k == Blau ? B : k == Gruen ? G : R;
}

// Returns the value really stored, so 300 gives 255 and -5 gives 0.
int TFarbLogik::KanalSetzen(Kanal k, int wert)
{
    wert = qBound(0, wert, 255);
    (k == Blau ? B : k == Gruen ? G : R) = wert;
    hellNachziehen();
    return wert;
}

// Brightness is the largest channel. While the user holds the brightness slider it stays as it is,
// otherwise the slider's own changes would feed back into it.
void TFarbLogik::hellNachziehen()
{
    if (!HellFokus)
        Hell = std::max({R, G, B});
}

// Moves all three channels by the same step or none of them, which keeps their differences. With R
// 250, G 100 and B 0, a step of 10 would take red to 260, so nothing changes.
void TFarbLogik::HelligkeitSchieben(int d)
{
    if (R + d < 0 || G + d < 0 || B + d < 0 || R + d > 255 || G + d > 255 || B + d > 255)
        return;
    R += d;
    G += d;
    B += d;
}

// The two channels that are not fixed form the axes, the second one growing upwards: red and green
// for Blau, red and blue for Gruen, green and blue for Rot. With blue fixed at 100 in a plane of
// 158, the point (79, 157) has a = 128 and b = 0, giving 0x640080.
qint32 TFarbLogik::Ebenenpunkt(int x, int y, int breite, int hoehe) const
{
    // The cap matters on large planes: at width 1024 the last point 1023 rounds to 256, which
    // would spill into the next channel.
    const int a = qMin(255, RundenGerade(x * 256, breite));
    const int b = qMin(255, RundenGerade((hoehe - 1 - y) * 256, hoehe));
    switch (Fix) {
    case Blau: return a + b * 256 + B * 65536;
    case Gruen: return a + G * 256 + b * 65536;
    case Rot: return R + a * 256 + b * 65536;
    }
    return 0;
}

QImage TFarbLogik::Ebene(int breite, int hoehe) const
{
    QImage img(breite, hoehe, QImage::Format_RGB32);
    for (int y = 0; y < hoehe; ++y) {
        auto *zeile = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < breite; ++x) {
            const qint32 c = Ebenenpunkt(x, y, breite, hoehe);
            // Repacked because QRgb holds blue in the low byte, while the colour numbers here hold
            // red there.
            zeile[x] = qRgb(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
        }
    }
    return img;
}

// Places the marker by red and green whatever Fix says, so it fits only a plane with Blau fixed;
// both callers set that first. Green 0 gives y = hoehe, one row below the plane.
QPoint TFarbLogik::Markierung(int breite, int hoehe) const
{
    return {R * breite / 256, hoehe - G * hoehe / 256};
}

// Reads the two free channels from a marker position and leaves the fixed one alone. The axes must
// stay the same as in Ebenenpunkt.
void TFarbLogik::AusMarkierung(QPoint p, int breite, int hoehe)
{
    const int x = qMin(255, RundenGerade(p.x() * 256, breite));
    // The lower bound catches the row below the plane: y = 158 of 158 gives 255 - 256 = -1, which
    // becomes 0.
    const int y = qBound(0, 255 - RundenGerade(p.y() * 256, hoehe), 255);
    switch (Fix) {
    case Blau: R = x; G = y; break;
    case Gruen: R = x; B = y; break;
    case Rot: G = x; B = y; break;
    }
    hellNachziehen();
}

// ---------------------------------------------------------------- dialog

namespace {
// Fewer points than the 256 channel steps, so neighbouring positions skip values: x = 79 reads as
// 128, x = 80 as 130. Exact values come from the fields and sliders.
constexpr int Ebenengroesse = 158;

QFrame *feld(QWidget *eltern, const char *name, int w, int h)
{
    auto *f = new QFrame(eltern);
    f->setObjectName(QString::fromLatin1(name));
    // The frame needs its background filled, since teilFarbeSetzen colours it through the
    // palette's Window role and a child widget would otherwise show its parent through.
    f->setFrameShape(QFrame::Panel);
    f->setFrameShadow(QFrame::Sunken);
    f->setAutoFillBackground(true);
    f->setMinimumSize(w, h);
    return f;
}

QLabel *text(QWidget *eltern, const char *name, const char *t)
{
    auto *l = new QLabel(QString::fromUtf8(t), eltern);
    l->setObjectName(QString::fromLatin1(name));
    l->setAlignment(Qt::AlignCenter);
    return l;
}
} // namespace

TFarbe::TFarbe(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Farbeinstellung"));
    auto *haupt = new QVBoxLayout(this);
    // Ties the dialog to the size its layout asks for, so it shrinks and grows as ModusSetzen
    // hides and shows the panels.
    haupt->setSizeConstraint(QLayout::SetFixedSize);

    // colour panel
    PanelFarbe = new QWidget(this);
    auto *fl = new QGridLayout(PanelFarbe);
    Image = new QLabel(PanelFarbe);
    Image->setFixedSize(Ebenengroesse, Ebenengroesse);
    // A child of the plane and in no layout: its pos() is in plane coordinates and can be handed
    // to AusMarkierung directly.
    Point = new QFrame(Image);
    Point->setFrameShape(QFrame::Box);
    Point->setFixedSize(5, 5);
    fl->addWidget(Image, 0, 0, 6, 1);
    fl->addWidget(new QLabel(QStringLiteral("Fixe Farbe:"), PanelFarbe), 0, 1);
    BtnBlau = new QPushButton(QStringLiteral("Blau"), PanelFarbe);
    BtnGruen = new QPushButton(QStringLiteral("Grün"), PanelFarbe);
    BtnRot = new QPushButton(QStringLiteral("Rot"), PanelFarbe);
    auto *fix = new QHBoxLayout;
    for (QPushButton *b : {BtnBlau, BtnGruen, BtnRot}) {
        // Without this, Enter would press a focused channel button instead of the default button
        // Ok.
        b->setAutoDefault(false);
        fix->addWidget(b);
    }
    fl->addLayout(fix, 0, 2, 1, 2);
    auto kanal = [&](int zeile, const char *titel, QLineEdit *&e, QSlider *&tb) {
        fl->addWidget(new QLabel(QString::fromUtf8(titel), PanelFarbe), zeile, 1);
        e = new QLineEdit(PanelFarbe);
        // Lets numbers above 255 be typed; KanalEingabe then limits them, so 999 turns into 255 in
        // the field.
        e->setValidator(new QIntValidator(0, 99999, e));
        e->setMaximumWidth(50);
        fl->addWidget(e, zeile, 2);
        tb = new QSlider(Qt::Horizontal, PanelFarbe);
        tb->setRange(0, 255);
        fl->addWidget(tb, zeile, 3);
    };
    kanal(1, "Blau:", EBlau, TBBlau);
    kanal(2, "Grün:", EGruen, TBGruen);
    kanal(3, "Rot:", ERot, TBRot);
    fl->addWidget(new QLabel(QStringLiteral("Helligkeit:"), PanelFarbe), 4, 1);
    TBHell = new QSlider(Qt::Horizontal, PanelFarbe);
    TBHell->setRange(0, 255);
    fl->addWidget(TBHell, 4, 2, 1, 2);
    PFarbeNeu = feld(PanelFarbe, "PFarbeNeu", 60, 40);
    PFarbeNeu->setToolTip(QStringLiteral("neue Farbe"));
    PFarbeAlt = feld(PanelFarbe, "PFarbeAlt", 60, 40);
    PFarbeAlt->setToolTip(QStringLiteral("ursprüngliche Farbe"));
    auto *boxen = new QHBoxLayout;
    boxen->addWidget(PFarbeNeu);
    boxen->addWidget(PFarbeAlt);
    fl->addLayout(boxen, 5, 1, 1, 3);
    haupt->addWidget(PanelFarbe);

    // display preview
    PanelAnzeige = new QWidget(this);
    auto *al = new QVBoxLayout(PanelAnzeige);
    auto *spiel = feld(PanelAnzeige, "PSpiel", 420, 150);
    al->addWidget(spiel);
    auto *sl = new QGridLayout(spiel);
    auto *heim = feld(spiel, "PHeim", 120, 60);
    auto *gast = feld(spiel, "PGast", 120, 60);
    auto *hl = new QVBoxLayout(heim);
    hl->addWidget(text(heim, "LHeim", "Heimmannschaft"));
    auto *gl = new QVBoxLayout(gast);
    gl->addWidget(text(gast, "LGast", "Gastmannschaft"));
    sl->addWidget(heim, 0, 0);
    sl->addWidget(text(spiel, "LWettkampf", "Wettkampf"), 0, 1);
    sl->addWidget(gast, 0, 2);
    auto *erg = feld(spiel, "PErgebnisse", 400, 50);
    auto *el = new QGridLayout(erg);
    int sp = 0;
    // The caption follows from the letters of the name: T is "Total", W is "Wurf", "Pl" is
    // "Differenz" and any other is "Punkte". A new name has to fit this pattern.
    for (const char *n : {"LTotalHeim", "LWurfHeim", "LPlusHeim", "LPunkteHeim"})
        el->addWidget(text(erg, n, n[1] == 'T' ? "Total" : n[1] == 'W' ? "Wurf" : n[1] == 'P' && n[2] == 'l' ? "Differenz" : "Punkte"), 0, sp++);
    el->addWidget(text(erg, "LDoppelpunkt", ":"), 0, sp++);
    for (const char *n : {"LTotalGast", "LWurfGast", "LPlusGast", "LPunkteGast"})
        el->addWidget(text(erg, n, n[1] == 'T' ? "Total" : n[1] == 'W' ? "Wurf" : n[1] == 'P' && n[2] == 'l' ? "Differenz" : "Punkte"), 0, sp++);
    sl->addWidget(erg, 1, 0, 1, 3);
    auto *spl = new QHBoxLayout;
    spl->addWidget(text(spiel, "LSpieler", "Spieler"));
    spl->addWidget(text(spiel, "LSpielerGestartet", "Spieler gestartet"));
    spl->addWidget(text(spiel, "LSpielerFertig", "Spieler fertig"));
    spl->addWidget(text(spiel, "LSpielerErg", "Total"));
    spl->addWidget(text(spiel, "LSpielerSatz", "Satz"));
    spl->addWidget(text(spiel, "LSpielerGew", "Satz gewonnen"));
    sl->addLayout(spl, 2, 0, 1, 3);
    auto *hinweis = feld(PanelAnzeige, "PHinweis", 420, 24);
    (new QHBoxLayout(hinweis))->addWidget(new QLabel(QStringLiteral("Hinweistafel"), hinweis));
    al->addWidget(hinweis);
    auto *lauf = feld(PanelAnzeige, "PLaufschrift", 420, 24);
    (new QHBoxLayout(lauf))->addWidget(new QLabel(QStringLiteral("Laufschrift"), lauf));
    al->addWidget(lauf);
    haupt->addWidget(PanelAnzeige);

    // monitor preview
    PanelMonitor = new QWidget(this);
    auto *ml = new QVBoxLayout(PanelMonitor);
    auto *mon = feld(PanelMonitor, "PanelMonitoranz", 420, 160);
    ml->addWidget(mon);
    auto *monl = new QVBoxLayout(mon);
    auto *kopf = new QHBoxLayout;
    kopf->addWidget(text(mon, "LMBahn", "Bahn"));
    kopf->addWidget(text(mon, "LMStatus", "Status"));
    monl->addLayout(kopf);
    // Builds the object names from prefix and column: "LMT" and "Wurf" give the heading LMTWurf
    // and the value label LMTWurfWert. The colour tables look these names up, so prefix and column
    // texts must not change alone.
    auto tafel = [&](const char *name, const char *titelName, const char *titel,
                     std::initializer_list<std::pair<const char *, const char *>> spalten, const char *praefix) {
        auto *p = feld(mon, name, 400, 50);
        auto *g = new QGridLayout(p);
        g->addWidget(text(p, titelName, titel), 0, 0, 2, 1);
        int c = 1;
        for (const auto &s : spalten) {
            g->addWidget(text(p, (QByteArray(praefix) + s.first).constData(), s.first), 0, c);
            g->addWidget(text(p, (QByteArray(praefix) + s.first + "Wert").constData(), s.second), 1, c);
            ++c;
        }
        monl->addWidget(p);
    };
    tafel("PanelMannschaft", "LMMannschaft", "Mannschaft",
          {{"Wurf", "1000"}, {"Total", "1000"}, {"Plus", "10"}, {"SaP", "12.0"}, {"MaP", "4.0"}}, "LMT");
    tafel("PanelSpieler", "LMSpieler", "Spieler",
          {{"Wurf", "120"}, {"Volle", "100"}, {"Abr", "50"}, {"Total", "150"}, {"SaP", "2.0"}}, "LMS");
    haupt->addWidget(PanelMonitor);

    // buttons
    PanelKnoepfe = new QWidget(this);
    auto *kl = new QHBoxLayout(PanelKnoepfe);
    BtnStandard = new QPushButton(QStringLiteral("Standard"), PanelKnoepfe);
    BtnOk = new QPushButton(QStringLiteral("Ok"), PanelKnoepfe);
    BtnOk->setToolTip(QStringLiteral("Änderungen speichern"));
    BtnOk->setDefault(true);
    BtnAbbrechen = new QPushButton(QStringLiteral("Abbrechen"), PanelKnoepfe);
    kl->addWidget(BtnStandard);
    kl->addStretch();
    kl->addWidget(BtnOk);
    kl->addWidget(BtnAbbrechen);
    haupt->addWidget(PanelKnoepfe);

    // drag and drop, presses, double clicks
    QList<QWidget *> teile{PFarbeNeu, PFarbeAlt};
    // Each of these parts needs the event filter to be pressed and dropped on. LDoppelpunkt is
    // added by hand because it has no line in the colour table.
    for (const auto &t : AnzeigeTeile())
        teile << Teil(QString::fromLatin1(t.Name));
    teile << Teil(QStringLiteral("LDoppelpunkt"));
    for (QWidget *w : PanelMonitor->findChildren<QWidget *>())
        if (!w->objectName().isEmpty())
            teile << w;
    for (QWidget *w : teile)
        if (w) {
            w->setAcceptDrops(true);
            w->installEventFilter(this);
        }
    Image->installEventFilter(this);
    Point->installEventFilter(this);
    TBHell->installEventFilter(this);

    connect(BtnBlau, &QPushButton::clicked, this, [this] { FixSetzen(TFarbLogik::Blau); });
    connect(BtnGruen, &QPushButton::clicked, this, [this] { FixSetzen(TFarbLogik::Gruen); });
    connect(BtnRot, &QPushButton::clicked, this, [this] { FixSetzen(TFarbLogik::Rot); });
    // textEdited comes only from typing, not from setText, so anzeigen can refill the fields
    // without calling back into KanalEingabe.
    connect(EBlau, &QLineEdit::textEdited, this, [this](const QString &t) { KanalEingabe(TFarbLogik::Blau, t); });
    connect(EGruen, &QLineEdit::textEdited, this, [this](const QString &t) { KanalEingabe(TFarbLogik::Gruen, t); });
    connect(ERot, &QLineEdit::textEdited, this, [this](const QString &t) { KanalEingabe(TFarbLogik::Rot, t); });
    // A slider reports valueChanged for setValue as well, hence the test of m_sperre while
    // anzeigen is filling it.
    connect(TBBlau, &QSlider::valueChanged, this, [this](int v) { if (!m_sperre) KanalEingabe(TFarbLogik::Blau, QString::number(v)); });
    connect(TBGruen, &QSlider::valueChanged, this, [this](int v) { if (!m_sperre) KanalEingabe(TFarbLogik::Gruen, QString::number(v)); });
    connect(TBRot, &QSlider::valueChanged, this, [this](int v) { if (!m_sperre) KanalEingabe(TFarbLogik::Rot, QString::number(v)); });
    connect(TBHell, &QSlider::valueChanged, this, &TFarbe::HellBewegt);
    connect(BtnOk, &QPushButton::clicked, this, &TFarbe::BtnOkClick);
    connect(BtnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    connect(BtnStandard, &QPushButton::clicked, this, &TFarbe::BtnStandardClick);
    // Must stay behind the creation of the last button, because findChildren only sees those that
    // exist by now.
    for (QPushButton *b : findChildren<QPushButton *>())
        connect(b, &QPushButton::pressed, this, [] { KlickSpielen(); });
    // Comes last since it shows and hides panels built above; the dialog starts with the colour
    // panel alone.
    ModusSetzen(0);
}

void TFarbe::Einrichten()
{
    FensterSkalieren(this, UiUmgebung().DialogSize);
    FensterUebersetzen(this, QStringLiteral("Allgemein"));
}

QWidget *TFarbe::Teil(const QString &name) const
{
    return findChild<QWidget *>(name);
}

// Limits the mode to 0..4 and picks the preview: the display for 1, 2 and 4, the monitor for 3,
// none for 0. It loads no colours; FormActivate does so on showing.
void TFarbe::ModusSetzen(int modus)
{
    m_modus = qBound(0, modus, 4);
    PanelAnzeige->setVisible(m_modus == 1 || m_modus == 2 || m_modus == 4);
    PanelMonitor->setVisible(m_modus == 3);
    groesseAnpassen();
}

void TFarbe::groesseAnpassen()
{
    // The layout has to take in the changed visibility first, or adjustSize would work with the
    // old size hint.
    if (layout())
        layout()->activate();
    adjustSize();
}

// A label takes the colour for its text, other widgets for their background. A missing part and
// the value FarbeUnveraendert are skipped, so tables may name either without a test by the caller.
void TFarbe::teilFarbeSetzen(QWidget *teil, qint32 farbe)
{
    if (!teil || farbe == FarbeUnveraendert)
        return;
    QPalette p = teil->palette();
    if (qobject_cast<QLabel *>(teil))
        p.setColor(QPalette::WindowText, colors::toQColor(farbe));
    else
        p.setColor(QPalette::Window, colors::toQColor(farbe));
    teil->setPalette(p);
    // Keeps the number exactly as given, so that TeilFarbe returns it without a round trip through
    // QColor.
    teil->setProperty("farbe", farbe);
}

// Prefers the number stored by teilFarbeSetzen. A part that was never coloured answers with its
// palette colour, a null part with 0.
qint32 TFarbe::TeilFarbe(QWidget *teil) const
{
    if (!teil)
        return 0;
    const QVariant v = teil->property("farbe");
    if (v.isValid())
        return v.toInt();
    return colors::fromQColor(teil->palette().color(qobject_cast<QLabel *>(teil) ? QPalette::WindowText : QPalette::Window));
}

// Fills the preview of the current mode from the settings; mode 0 has no preview and loads
// nothing. Parts without a key in this mode keep the colour they have.
void TFarbe::schemaLaden()
{
    const int sp = modusSpalte(m_modus);
    if (sp >= 0) {
        for (const auto &t : AnzeigeTeile())
            if (t.Schluessel[sp])
                teilFarbeSetzen(Teil(QString::fromLatin1(t.Name)),
                                Farbwert(QString::fromLatin1(Sektionen[sp]), QString::fromLatin1(t.Schluessel[sp])));
    } else if (m_modus == 3) {
        for (const auto &t : MonitorTeile())
            teilFarbeSetzen(Teil(QString::fromLatin1(t.Name)),
                            Farbwert(QStringLiteral("Monitor"), QString::fromLatin1(t.Schluessel)));
        const qint32 kopf = Farbwert(QStringLiteral("Monitor"), QStringLiteral("FontBezeichnungColor"));
        for (const QString &n : kopfNamen())
            teilFarbeSetzen(Teil(n), kopf);
        // Gives every label of a group the colour of its key, g = 0 reading ColorWert1.
        for (int g = 0; g < wertGruppen().size(); ++g) {
            const qint32 f = Farbwert(QStringLiteral("Monitor"), QStringLiteral("ColorWert%1").arg(g + 1));
            for (const QString &n : wertGruppen()[g])
                teilFarbeSetzen(Teil(n), f);
        }
    }
}

// Puts the dialog back to the start colour on each showing. Both boxes start equal; afterwards the
// new-colour box follows the channels.
void TFarbe::FormActivate()
{
    teilFarbeSetzen(PFarbeNeu, Startfarbe);
    teilFarbeSetzen(PFarbeAlt, Startfarbe);
    // Must precede FarbeSetzen: a flag left over from an earlier showing would keep the brightness
    // at its old value.
    Logik.HellFokus = false;
    Logik.FarbeSetzen(Startfarbe);
    // Set before the plane is drawn and the marker placed, because Markierung assumes red and
    // green as axes. Reading the marker back would lose precision: red 255 lands on x = 157, which
    // reads as 254.
    Logik.Fix = TFarbLogik::Blau;
    ebeneZeichnen();
    // The marker shows red and green; the channels keep their exact values (reading them back
    // from the marker would change the caller's colour before anything was touched).
    Point->move(Logik.Markierung(Ebenengroesse, Ebenengroesse));
    anzeigen();
    schemaLaden();
    if (m_modus == 3)
        PanelMonitor->raise();
    else if (m_modus != 0)
        PanelAnzeige->raise();
}

// Draws the plane for the fixed channel's present value and colours that channel's button; the
// other two turn white.
void TFarbe::ebeneZeichnen()
{
    Image->setPixmap(QPixmap::fromImage(Logik.Ebene(Ebenengroesse, Ebenengroesse)));
    auto faerben = [](QPushButton *b, bool an, QColor c) {
        QPalette p = b->palette();
        p.setColor(QPalette::Button, an ? c : QColor(Qt::white));
        b->setPalette(p);
    };
    faerben(BtnBlau, Logik.Fix == TFarbLogik::Blau, Qt::blue);
    faerben(BtnGruen, Logik.Fix == TFarbLogik::Gruen, Qt::green);
    faerben(BtnRot, Logik.Fix == TFarbLogik::Rot, Qt::red);
}

// Shows the state of Logik everywhere. m_sperre is set meanwhile, because moving the first slider
// would otherwise start a new input before the others are filled.
void TFarbe::anzeigen()
{
    m_sperre = true;
    EBlau->setText(QString::number(Logik.B));
    EGruen->setText(QString::number(Logik.G));
    ERot->setText(QString::number(Logik.R));
    TBBlau->setValue(Logik.B);
    TBGruen->setValue(Logik.G);
    TBRot->setValue(Logik.R);
    // A brightness slider the user is holding is not moved under the hand. Otherwise it follows,
    // and m_hellAlt with it, as the start for the next difference.
    if (!Logik.HellFokus) {
        TBHell->setValue(Logik.Hell);
        m_hellAlt = Logik.Hell;
    }
    m_sperre = false;
    teilFarbeSetzen(PFarbeNeu, Logik.Farbe());
}

// The marker stays where it is and is read with the new axes, so the two free channels change.
// From R 200, G 50, B 10 the marker stands at (123, 128); fixing Rot makes that G 199 and B 48.
void TFarbe::FixSetzen(TFarbLogik::Kanal k)
{
    Logik.Fix = k;
    ebeneZeichnen();
    Logik.AusMarkierung(Point->pos(), Ebenengroesse, Ebenengroesse);
    anzeigen();
}

// Common way for fields and channel sliders. Text that is no number, such as an emptied field,
// counts as 0.
void TFarbe::KanalEingabe(TFarbLogik::Kanal k, const QString &text)
{
    bool ok = false;
    const int v = text.toInt(&ok);
    Logik.KanalSetzen(k, ok ? v : 0);
    anzeigen();   // a value above 255 shows "255"
    // Only the fixed channel alters the plane's picture; the other two are its axes. The plane is
    // not redrawn here but on the next press of a channel button.
    if (k == Logik.Fix) {
        QPushButton *b = k == TFarbLogik::Blau ? BtnBlau : k == TFarbLogik::Gruen ? BtnGruen : BtnRot;
        QPalette p = b->palette();
        p.setColor(QPalette::Button, Qt::white);   // the plane no longer matches
        b->setPalette(p);
    }
}

void TFarbe::HellBewegt(int wert)
{
    if (m_sperre)
        return;
    // Acts on the distance moved, not the position: from 100 to 108, the colour 100/60/20 becomes
    // 108/68/28. m_hellAlt advances even if HelligkeitSchieben refuses the step, so the next
    // difference counts from the slider's place.
    if (Logik.HellFokus) {
        Logik.HelligkeitSchieben(wert - m_hellAlt);
        m_hellAlt = wert;
        anzeigen();
    }
}

// Keeps the marker's corner within 0..157 and then takes the channels from it. A drag outside the
// plane therefore stops at its edge.
void TFarbe::MarkerSetzen(QPoint p)
{
    p = QPoint(qBound(0, p.x(), Ebenengroesse - 1), qBound(0, p.y(), Ebenengroesse - 1));
    Point->move(p);
    Logik.AusMarkierung(p, Ebenengroesse, Ebenengroesse);
    anzeigen();
}

// On a label only the text colour changes. On a frame the channels are reloaded from the
// new-colour box, so a drop on that box becomes the working colour and any other target leaves it
// in place.
void TFarbe::FarbeAblegen(QWidget *ziel, qint32 farbe)
{
    teilFarbeSetzen(ziel, farbe);
    if (qobject_cast<QLabel *>(ziel))
        return;
    // a panel or box: the channels follow the new-colour box again
    Logik.FarbeSetzen(TeilFarbe(PFarbeNeu));
    // Fixed before drawing and placing the marker, as in FormActivate.
    Logik.Fix = TFarbLogik::Blau;
    ebeneZeichnen();
    Point->move(Logik.Markierung(Ebenengroesse, Ebenengroesse));
    anzeigen();
}

// Changes the preview alone; the settings follow with Ok. Parts whose default is FarbeUnveraendert
// keep their colour, and mode 0 does nothing.
void TFarbe::BtnStandardClick()
{
    const int sp = modusSpalte(m_modus);
    if (sp >= 0) {
        for (const auto &t : AnzeigeTeile())
            teilFarbeSetzen(Teil(QString::fromLatin1(t.Name)), t.Standard[sp]);
    } else if (m_modus == 3) {
        for (const auto &t : MonitorTeile())
            teilFarbeSetzen(Teil(QString::fromLatin1(t.Name)), t.Standard);
        for (const QString &n : kopfNamen())
            teilFarbeSetzen(Teil(n), 0xFFFFFF);
        // Repeats the defaults of the three value labels in MonitorTeile for their whole groups,
        // in group order; change both places together.
        const qint32 werte[3] = {0xAEE9FF, 0x24E2FD, 0x2802DB};
        for (int g = 0; g < 3; ++g)
            for (const QString &n : wertGruppen()[g])
                teilFarbeSetzen(Teil(n), werte[g]);
    }
}

void TFarbe::BtnOkClick()
{
    // Taken from the box, which anzeigen keeps equal to the channels. EinzelfarbeWaehlen reads
    // this result after the dialog closes.
    NeueFarbe = TeilFarbe(PFarbeNeu);
    const int sp = modusSpalte(m_modus);
    // The preview colours go back into the settings first, since the refresh and the file below
    // both read them through Farbwert.
    if (sp >= 0) {
        for (const auto &t : AnzeigeTeile())
            if (t.Schluessel[sp])
                Farbwert(QString::fromLatin1(Sektionen[sp]), QString::fromLatin1(t.Schluessel[sp])) =
                    TeilFarbe(Teil(QString::fromLatin1(t.Name)));
    } else if (m_modus == 3) {
        for (const auto &t : MonitorTeile())
            Farbwert(QStringLiteral("Monitor"), QString::fromLatin1(t.Schluessel)) = TeilFarbe(Teil(QString::fromLatin1(t.Name)));
    }
    UiUmgebungAuffrischen();   // the notice colour is one of them
    // every setting of all four schemes is written, in every mode
    if (!Einstellungsdatei.isEmpty()) {
        IniFile ini(Einstellungsdatei);
        for (int s = 0; s < 3; ++s)
            for (const auto &t : AnzeigeTeile())
                if (t.Schluessel[s])
                    ini.writeInt(QString::fromLatin1(Sektionen[s]), QString::fromLatin1(t.Schluessel[s]),
                                 Farbwert(QString::fromLatin1(Sektionen[s]), QString::fromLatin1(t.Schluessel[s])));
        for (const auto &t : MonitorTeile())
            ini.writeInt(QStringLiteral("Monitor"), QString::fromLatin1(t.Schluessel),
                         Farbwert(QStringLiteral("Monitor"), QString::fromLatin1(t.Schluessel)));
        QString fehler;
        // A failed save is reported but the dialog still closes as accepted; the new colours then
        // hold in memory.
        if (!ini.save(&fehler))
            HinweisZeigen(QStringLiteral("Die Einstellungsdatei konnte nicht geschrieben werden !"), fehler);
    }
    accept();
}

// Handles the presses, drags and drops of all parts in one place. True means the widget itself no
// longer sees the event.
bool TFarbe::eventFilter(QObject *o, QEvent *e)
{
    auto *w = qobject_cast<QWidget *>(o);
    if (o == TBHell) {
        if (e->type() == QEvent::FocusIn || e->type() == QEvent::MouseButtonPress) {
            Logik.HellFokus = true;
            // The filter runs before the slider reacts, so this is the value from before the press
            // moves it. Returning false below lets the slider work as usual.
            m_hellAlt = TBHell->value();
        } else if (e->type() == QEvent::FocusOut) {
            Logik.HellFokus = false;
        }
        return false;
    }
    if (o == Image && e->type() == QEvent::MouseButtonPress) {
        // The offset puts the middle of the 5 by 5 marker on the clicked point.
        MarkerSetzen(static_cast<QMouseEvent *>(e)->position().toPoint() - QPoint(2, 2));
        return true;
    }
    if (o == Point && e->type() == QEvent::MouseMove) {
        // The position arrives relative to the marker and is converted to plane coordinates. The
        // offset keeps the pointer at the marker's lower right pixel.
        MarkerSetzen(Point->mapToParent(static_cast<QMouseEvent *>(e)->position().toPoint()) - QPoint(4, 4));
        return true;
    }
    if (!w)
        return false;
    const bool box = w == PFarbeNeu || w == PFarbeAlt;
    switch (e->type()) {
    case QEvent::MouseButtonDblClick:
        if (box) {
            m_doppelklick = true;
            const QColor c = QColorDialog::getColor(colors::toQColor(TeilFarbe(w)), this);
            // A cancelled colour dialog returns an invalid colour, and the box stays as it is.
            if (c.isValid())
                FarbeAblegen(w, colors::fromQColor(c));
            return true;
        }
        break;
    case QEvent::MouseButtonPress:
        if (m_doppelklick) {   // the press after a double click starts no drag
            m_doppelklick = false;
            return true;
        }
        m_druck = static_cast<QMouseEvent *>(e)->position().toPoint();
        m_ziehQuelle = w;
        // From the box the colour of a pressed part can then be dragged on to another part or to
        // the new-colour box; only the two boxes start drags.
        if (!box)
            teilFarbeSetzen(PFarbeAlt, TeilFarbe(w));   // shows the part's colour
        return true;
    case QEvent::MouseMove:
        // A drag starts 10 pixels from the press, counted as horizontal plus vertical way: 6 and 4
        // are enough. Shorter moves remain a click.
        if (m_ziehQuelle == w && box && (static_cast<QMouseEvent *>(e)->buttons() & Qt::LeftButton)
            && (static_cast<QMouseEvent *>(e)->position().toPoint() - m_druck).manhattanLength() >= 10) {
            // Cleared before exec, which returns only after the drop, so that further moves do not
            // start a second drag.
            m_ziehQuelle = nullptr;
            auto *drag = new QDrag(w);
            auto *mime = new QMimeData;
            // The colour travels as decimal text, which the drop reads back with toInt. The drag
            // takes ownership of the data object.
            mime->setData(QString::fromLatin1(MimeFarbe), QByteArray::number(TeilFarbe(w)));
            drag->setMimeData(mime);
            drag->exec(Qt::CopyAction);
            return true;
        }
        break;
    case QEvent::DragEnter:
    case QEvent::DragMove:
        // Both events must be accepted, or Qt sends no drop. Their classes derive from QDropEvent,
        // so one cast serves for both.
        if (static_cast<QDropEvent *>(e)->mimeData()->hasFormat(QString::fromLatin1(MimeFarbe))) {
            static_cast<QDropEvent *>(e)->acceptProposedAction();
            return true;
        }
        break;
    case QEvent::Drop: {
        auto *d = static_cast<QDropEvent *>(e);
        if (d->mimeData()->hasFormat(QString::fromLatin1(MimeFarbe))) {
            FarbeAblegen(w, d->mimeData()->data(QString::fromLatin1(MimeFarbe)).toInt());
            d->acceptProposedAction();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return false;
}

void TFarbe::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    FormActivate();
}

// Lets the user pick one colour and applies it to the setting and the window. A cancel changes
// nothing; after a choice the result is true even if the file could not be written.
bool HintergrundfarbeWaehlen(QWidget *fenster, qint32 &einstellung, const QString &schluessel)
{
    qint32 f = einstellung;
    if (!EinzelfarbeWaehlen(f))
        return false;
    einstellung = f;
    // the program-wide setting too, so that a copy filled from it later keeps the colour
    Farbwert(QStringLiteral("Color"), schluessel) = f;
    // Comes after the new value is stored, so that the refresh can already find it.
    UiUmgebungAuffrischen();
    HintergrundSetzen(fenster, f);
    // Needed although Ok has written the file already: at that time Farbwert still held the old
    // colour for this key.
    FarbeSpeichern(schluessel, f);
    return true;
}

// Replaces exec in EinzelfarbeWaehlen; an empty function brings exec back.
void FarbdialogAusfuehrenSetzen(std::function<int(TFarbe *)> f)
{
    ausfuehren() = std::move(f);
}

// Uses the shared dialog, or one of its own that is destroyed on return. `farbe` is the start
// colour and is overwritten only when the dialog was accepted.
bool EinzelfarbeWaehlen(qint32 &farbe)
{
    std::unique_ptr<TFarbe> eigen;
    TFarbe *d = Farbe;
    if (!d) {
        eigen = std::make_unique<TFarbe>();
        d = eigen.get();
    }
    d->Startfarbe = farbe;
    d->ModusSetzen(0);
    // Mode 0 has no scheme, so the button would have no effect.
    d->BtnStandard->hide();
    BildschirmMitte(d);
    // Start colour and mode are set by now, as showing the dialog loads them at once.
    const int r = ausfuehren() ? ausfuehren()(d) : d->exec();
    if (r != QDialog::Accepted)
        return false;
    farbe = d->NeueFarbe;
    return true;
}
