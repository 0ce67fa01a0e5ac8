/*
 * Shows neighbouring lanes as a row of panels, in a four-lane and a six-lane layout that exist
 * side by side with only one visible. What a panel displays is computed by BahnPanelBerechnen;
 * bahnMalen carries that result into the panel through Fuellen, both after a change of view and
 * when BahnAktualisieren reports a lane. Panels know only their position, so clicks travel back
 * through callbacks, and the window turns position plus first visible lane into a lane number.
 * That number is kept in the global AktBahn, which the menu actions read afterwards. Arbeitsseite
 * tells the wheel handling which scroll box is current.
 */
#include "lanes/panels/bahnen.h"

#include "foundation/bahnzustand.h"
#include "foundation/colors.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/ui/uiumgebung.h"
#include "data/settings/einstellungen.h"
#include "lanes/bus/bahneinstellungen.h"
#include "lanes/panels/fenstermotor.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

const QColor Wertfarbe(0x37, 0x3F, 0x64);
const QColor Titelfarbe(0x50, 0x64, 0x9A);

// Builds a bold label that ignores the mouse, so a press on the text reaches the widget beneath
// it; the lane panels rely on this to be clickable over their whole area.
QLabel *label(QWidget *p, const QString &text, const QColor &farbe, int px = 16)
{
    auto *l = new QLabel(text, p);
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    f.setPixelSize(px);
    l->setFont(f);
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(farbe.name()));
    l->setAttribute(Qt::WA_TransparentForMouseEvents);
    return l;
}

// Group boxes are coloured by style sheet, other widgets through their palette. An invalid colour
// means "leave as is", which lets callers pass on an unset colour without checking it.
void farbeSetzen(QWidget *w, const QColor &c)
{
    if (!c.isValid())
        return;
    if (auto *g = qobject_cast<QGroupBox *>(w)) {
        // The last colour is remembered in a property, so repeated refreshes with the same colour
        // skip the costly re-parsing of the style sheet.
        if (g->property("farbe").toString() == c.name())
            return;
        g->setProperty("farbe", c.name());
        g->setStyleSheet(QStringLiteral("QGroupBox { background-color: %1; border: 1px solid #CFCFCF; margin-top: 16px; }"
                                        "QGroupBox::title { color: #50649A; subcontrol-origin: margin; left: 6px; }")
                             .arg(c.name()));
        return;
    }
    QPalette pal = w->palette();
    pal.setColor(w->backgroundRole(), c);
    w->setPalette(pal);
}

void textfarbe(QLabel *l, const QColor &c)
{
    if (c.isValid())
        l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(c.name()));
}


} // namespace

// --- panel

TBahnPanel::TBahnPanel(int tag, QWidget *parent) : QGroupBox(parent), Tag(tag)
{
    // The texts given to the labels here are placeholders that stand until Fuellen writes real
    // values. The counter r is the next free grid row and must be advanced by whatever occupies a
    // row.
    setAutoFillBackground(true);
    farbeSetzen(this, QColor(0xFF, 0xFC, 0xF0));
    auto *g = new QGridLayout(this);
    g->setVerticalSpacing(2);
    EName = new QLineEdit(this);
    EName->setReadOnly(true);
    EName->setCursor(Qt::PointingHandCursor);
    // The line edit would handle the mouse itself, so its clicks are picked up in eventFilter
    // instead of the panel's own mouse handlers.
    EName->installEventFilter(this);
    MInfo = new QPlainTextEdit(this);
    MInfo->setReadOnly(true);
    MInfo->setFixedHeight(58);
    MInfo->setAttribute(Qt::WA_TransparentForMouseEvents);
    LStatus = label(this, QStringLiteral("Start"), Wertfarbe, 21);
    int r = 0;
    g->addWidget(EName, r++, 0, 1, 3);
    g->addWidget(MInfo, r++, 0, 1, 3);
    g->addWidget(LStatus, r++, 0, 1, 3);
    for (int i = 0; i < 6; ++i) {
        LW[static_cast<std::size_t>(i)] = label(this, QStringLiteral("1111111111"), Qt::black);
        g->addWidget(LW[static_cast<std::size_t>(i)], r, 0, 1, 2);
        // Only the first three of the six throw rows have a sum beside them in column 2; the lower
        // three leave that column empty.
        if (i < 3) {
            LWS[static_cast<std::size_t>(i)] = label(this, QStringLiteral("00"), Wertfarbe);
            g->addWidget(LWS[static_cast<std::size_t>(i)], r, 2);
        }
        ++r;
    }
    // Adds one row with title and right-aligned value and moves r on. The value label is returned
    // through the reference; titelLabel is passed only where the title must be changed or hidden
    // later.
    const auto zeile = [&](const QString &titel, QLabel *&wert, QLabel **titelLabel = nullptr, int spannweite = 2) {
        QLabel *t = label(this, titel, Wertfarbe);
        if (titelLabel)
            *titelLabel = t;
        wert = label(this, QStringLiteral("000"), Wertfarbe);
        wert->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        g->addWidget(t, r, 0);
        g->addWidget(wert, r++, 1, 1, spannweite);
    };
    // A span of 1 keeps column 2 free for the second value of this row. Since zeile has already
    // advanced r, that second label goes to row r - 1.
    zeile(QStringLiteral("Wurf:"), LWurfZ, nullptr, 1);
    LWurfS = label(this, QStringLiteral("000"), Wertfarbe);
    LWurfS->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->addWidget(LWurfS, r - 1, 2);
    zeile(QStringLiteral("Fehler:"), LFehlerS);
    zeile(QStringLiteral("Volle:"), LVolleS, &LVolle);
    zeile(QStringLiteral("Abr.:"), LAbrS, &LAbr);
    zeile(QStringLiteral("Total:"), LTotalS);
    zeile(QStringLiteral("Verwarnung:"), LVerwS);
    zeile(QStringLiteral("Satzpunkte:"), LPunkteS, &LPunkte);
    LMannschaft = label(this, QStringLiteral("Heim"), Wertfarbe, 21);
    LSpielTotal = label(this, QStringLiteral("0000"), Wertfarbe, 21);
    LSpielPlus = label(this, QStringLiteral("0000"), Wertfarbe, 21);
    LSpielPlus->setToolTip(QStringLiteral("positive Mannschaftsdifferenz"));
    g->addWidget(LMannschaft, r, 0);
    g->addWidget(LSpielTotal, r, 1);
    g->addWidget(LSpielPlus, r++, 2);
    // The empty row after the last one takes up all spare height, so the rows above stay together
    // at the top.
    g->setRowStretch(r, 1);
    // With this policy Qt delivers right clicks to mousePressEvent and does not pass a context
    // menu request to the parent; the menu is opened from the press instead.
    setContextMenuPolicy(Qt::PreventContextMenu);
}

void TBahnPanel::Leeren()
{
    EName->clear();
    MInfo->clear();
}

// Works in three stages: title, colour and visibility are always applied, the team labels only
// with MannschaftGesetzt, and everything else only with Gefuellt. bahnMalen uses this to refresh
// just the team scores of a neighbouring panel by clearing Gefuellt.
void TBahnPanel::Fuellen(const TBahnPanelInhalt &p)
{
    setTitle(p.Titel);
    farbeSetzen(this, p.Farbe);
    EName->setVisible(p.Sichtbar);
    MInfo->setVisible(p.Sichtbar);
    if (p.MannschaftGesetzt) {
        LMannschaft->setText(p.Mannschaft);
        LSpielTotal->setText(p.SpielTotal);
        LSpielPlus->setText(p.SpielPlus);
        LMannschaft->setVisible(p.MannschaftSichtbar);
        LSpielTotal->setVisible(p.MannschaftSichtbar);
        LSpielPlus->setVisible(p.MannschaftSichtbar);
    }
    if (!p.Gefuellt)
        return;
    EName->setText(p.Name);
    MInfo->setPlainText(p.Info[0] + QLatin1Char('\n') + p.Info[1] + QLatin1Char('\n') + p.Info[2]);
    LStatus->setText(p.Status);
    // An invalid status colour keeps the previous one, so a blank status does not need a colour of
    // its own.
    textfarbe(LStatus, p.StatusFarbe);
    for (std::size_t i = 0; i < 6; ++i)
        LW[i]->setText(p.Wuerfe[i]);
    for (std::size_t i = 0; i < 3; ++i)
        LWS[i]->setText(p.Zeilensummen[i]);
    LWurfZ->setText(p.Wurf);
    LWurfS->setText(p.Gesamt);
    LFehlerS->setText(p.Fehler);
    LVolle->setText(p.VolleTitel);
    LVolleS->setText(p.Volle);
    LAbr->setText(p.AbrTitel);
    LAbrS->setText(p.Abr);
    LTotalS->setText(p.Total);
    LVerwS->setText(p.Verwarnung);
    LPunkteS->setText(p.Punkte);
    LPunkte->setVisible(p.PunkteSichtbar);
    LPunkteS->setVisible(p.PunkteSichtbar);
}

// Reports the press at once and for every button, because the window has to set AktBahn and open
// the menu before any release arrives.
void TBahnPanel::mousePressEvent(QMouseEvent *e)
{
    KlickSpielen();
    if (Gedrueckt)
        Gedrueckt(Tag, e->button());
}

// Counts as a click only when the left button is released inside the panel; dragging out before
// letting go cancels it.
void TBahnPanel::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && Geklickt)
        Geklickt(Tag);
}

// Gives the name field its own click: a press is reported like one on the panel and then goes on
// to the line edit, while a release is consumed here and, for the left button, leads to the player
// data rather than to Geklickt.
bool TBahnPanel::eventFilter(QObject *o, QEvent *e)
{
    if (o == EName && e->type() == QEvent::MouseButtonPress) {
        if (Gedrueckt)
            Gedrueckt(Tag, static_cast<QMouseEvent *>(e)->button());
    } else if (o == EName && e->type() == QEvent::MouseButtonRelease) {
        if (NameGeklickt && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton)
            NameGeklickt(Tag);
        return true;
    }
    return QGroupBox::eventFilter(o, e);
}

// --- window

TBahnen::TBahnen(QWidget *host) : TKindFensterBasis(faBahnen, host), m_host(host)
{
    setObjectName(QStringLiteral("Bahnen"));
    setWindowTitle(QStringLiteral("Bahnen"));
    setAutoFillBackground(true);
    auto *haupt = new QVBoxLayout(this);
    haupt->setContentsMargins(0, 0, 0, 0);
    haupt->addWidget(PScroll());
    // Builds one complete page and hands the created panels and buttons back through the reference
    // parameters, so both layouts share the same structure and differ only in the number of
    // panels.
    const auto box = [&](int anzahl, std::vector<TBahnPanel *> &panels, QPushButton *&ansicht, QPushButton *&links,
                         QPushButton *&rechts) {
        QScrollArea *sa = SeiteHinzufuegen(QStringLiteral("Bahnen - Bahnanzeige"), QStringLiteral("Bahnen"),
                                           QStringLiteral("Bahnanzeige"), 256);
        sa->setFrameShape(QFrame::NoFrame);
        sa->viewport()->setAutoFillBackground(false);
        // The viewport and both scroll bars are watched so that wheel events over them end in
        // MouseWheel and do not also trigger the scroll area's own scrolling.
        sa->viewport()->installEventFilter(this);
        sa->verticalScrollBar()->installEventFilter(this);
        sa->horizontalScrollBar()->installEventFilter(this);
        auto *w = new QWidget(sa);
        auto *v = new QVBoxLayout(w);
        auto *kopf = new QHBoxLayout;
        QLabel *titel = label(w, QStringLiteral("Bahnen"), Titelfarbe, 21);
        ansicht = new QPushButton(QStringLiteral("Ansicht"), w);
        ansicht->setToolTip(QStringLiteral("Bahnansicht wechseln"));
        links = new QPushButton(QStringLiteral("<"), w);
        rechts = new QPushButton(QStringLiteral(">"), w);
        kopf->addWidget(titel);
        kopf->addStretch(1);
        kopf->addWidget(links);
        kopf->addWidget(rechts);
        kopf->addWidget(ansicht);
        v->addLayout(kopf);
        auto *reihe = new QHBoxLayout;
        // Tags count from 1 and match the position k expected by Panel; they are not lane numbers,
        // since the same panel shows different lanes as the view moves.
        for (int k = 1; k <= anzahl; ++k) {
            auto *p = new TBahnPanel(k, w);
            p->Gedrueckt = [this](int tag, Qt::MouseButton t) { BahnMouseDown(tag, t); };
            p->Geklickt = [this](int tag) { BahnClick(tag); };
            p->NameGeklickt = [this](int tag) { SpielerClick(tag); };
            reihe->addWidget(p);
            panels.push_back(p);
        }
        v->addLayout(reihe, 1);
        sa->setWidget(w);
        return sa;
    };
    // Layout 1 is the four-lane page and layout 2 the six-lane page, so the boxes are created in
    // this order.
    Scroll4Bahnen = box(4, m_panels4, BtnBahnansicht4, BtnLinks4, BtnRechts4);
    Scroll6Bahnen = box(6, m_panels6, BtnBahnansicht, BtnLinks6, BtnRechts6);
    for (QPushButton *b : {BtnBahnansicht4, BtnBahnansicht})
        connect(b, &QPushButton::clicked, this, &TBahnen::BtnBahnansichtClick);
    for (QPushButton *b : {BtnLinks4, BtnLinks6})
        connect(b, &QPushButton::clicked, this, &TBahnen::LinksClick);
    for (QPushButton *b : {BtnRechts4, BtnRechts6})
        connect(b, &QPushButton::clicked, this, &TBahnen::RechtsClick);

    PopupBahn = new QMenu(this);
    MBahndaten = PopupBahn->addAction(QStringLiteral("Bahndaten drucken..."));
    MKorrektur = PopupBahn->addAction(QStringLiteral("Korrektur..."));
    MBahnsteuerung = PopupBahn->addAction(QStringLiteral("Bahnsteuerung..."));
    MSpielerdaten = PopupBahn->addAction(QStringLiteral("Spielerdaten..."));
    connect(MKorrektur, &QAction::triggered, this, &TBahnen::MKorrekturClick);
    connect(MBahnsteuerung, &QAction::triggered, this, &TBahnen::MBahnsteuerungClick);
    connect(MSpielerdaten, &QAction::triggered, this, &TBahnen::MSpielerdatenClick);

    // A ColorBahnen of 0 counts as not set and selects the built-in colour.
    farbeSetzen(this, colors::toQColor(ColorBahnen ? ColorBahnen : 14401719));
    // Translation comes after all widgets and actions have been created, because it replaces texts
    // that already exist. The menu entries are looked up separately, in the group "Menue".
    if (International) {
        FensterUebersetzen(this, QStringLiteral("Fenster"));
        for (QAction *a : PopupBahn->actions())
            a->setText(TextNachGruppe(QStringLiteral("Menue"), a->text()));
    }
    // Scaling only enlarges: with 100 or less the boxes keep the size they were built with.
    if (BahnenSize > 100) {
        FensterSkalieren(Scroll4Bahnen, BahnenSize);
        FensterSkalieren(Scroll6Bahnen, BahnenSize);
    }
    KindFensterAnmelden(faBahnen, this);
    // Registered at the very end, so that a lane update coming in through BahnAktualisieren finds
    // all panels in place.
    BahnAnsichtAnmelden(this);
}

TBahnen::~TBahnen()
{
    BahnAnsichtAbmelden(this);
    // Unregisters only if the entry still points to this object; otherwise destroying an old
    // window would remove a newer one.
    if (KindFenster(faBahnen) == this)
        KindFensterAbmelden(faBahnen);
    // a window destroyed without closing must not leave the dispatch on its pages
    if (Arbeitsseite == Scroll4Bahnen || Arbeitsseite == Scroll6Bahnen)
        Arbeitsseite = nullptr;
}

QScrollArea *TBahnen::scrollbox(int layout)
{
    return layout == 2 ? Scroll6Bahnen : Scroll4Bahnen;
}

// k is the position counted from 1. Positions outside the layout give nullptr, which bahnMalen
// uses to recognise a lane that is not in view.
TBahnPanel *TBahnen::Panel(int layout, int k) const
{
    const auto &v = layout == 2 ? m_panels6 : m_panels4;
    return k >= 1 && k <= static_cast<int>(v.size()) ? v[static_cast<std::size_t>(k - 1)] : nullptr;
}

// Switches to layout 2 or, for any other positive value, to layout 1; 0 or less keeps the present
// layout. The first lane is chosen afresh each time, so an earlier scroll position is lost. The
// base class's AnsichtZeigen is called with its qualified name because the override in this class
// leads straight back here and would recurse without end.
void TBahnen::AnsichtWaehlen(int layout)
{
    const int l = layout > 0 ? (layout == 2 ? 2 : 1) : m_sicht.Layout;
    TWettkDef *akt = AktWettk();
    m_sicht = BahnenSichtWaehlen(l, BahnEinst.bahnenAnzahl(), akt ? akt->ErsteBahn : 1);
    // activation (first showing), page code 256, status text and the layout's scroll box
    TKindFensterBasis::AnsichtZeigen(m_sicht.Layout);
    anzeigen();
    for (int k = 0; k < m_sicht.Breite(); ++k)
        bahnMalen(m_sicht.ErsteBahn + k);
}

// Brings the visible widgets in line with m_sicht and must follow every change to it. It does not
// fill any panel; callers do that afterwards.
void TBahnen::anzeigen()
{
    Scroll4Bahnen->setVisible(m_sicht.Layout == 1);
    Scroll6Bahnen->setVisible(m_sicht.Layout == 2);
    Arbeitsseite = scrollbox(m_sicht.Layout);
    BtnLinks4->setVisible(m_sicht.Layout == 1 && m_sicht.Links);
    BtnRechts4->setVisible(m_sicht.Layout == 1 && m_sicht.Rechts);
    BtnLinks6->setVisible(m_sicht.Layout == 2 && m_sicht.Links);
    BtnRechts6->setVisible(m_sicht.Layout == 2 && m_sicht.Rechts);
}

// Repaints one lane and, with it, the team scores of visible lanes in the same slot, since a throw
// on one lane changes the total its team mates show. This happens even if the lane itself is
// scrolled out of view.
void TBahnen::bahnMalen(int bahn)
{
    if (bahn < 1 || bahn > BahnenMax)
        return;
    const int l = m_sicht.Layout;
    const TBahnPanelInhalt p = BahnPanelBerechnen(bahn);
    // Position of the lane in the view: with ErsteBahn 3, lane 5 is position 3 and lane 2 is
    // position 0, for which Panel returns nullptr.
    const int k = bahn - m_sicht.ErsteBahn + 1;
    // Team scores of the other panels of the same slot follow the painted lane.
    TWettkDef *w = BahnSlot(bahn);
    for (int j = 1; j <= m_sicht.Breite(); ++j) {
        const int lane = m_sicht.ErsteBahn + j - 1;
        // The order of the tests matters: a view may reach past BahnenMax, so lane is checked
        // before it is used as an index. Without a slot there are no team mates to refresh.
        if (j == k || !w || lane > BahnenMax || Bahnen[lane].Wettk != Bahnen[bahn].Wettk || !w->BahnAktiv[lane])
            continue;
        TBahnPanelInhalt andere = BahnPanelBerechnen(lane);
        // Limits Fuellen to title, colour, visibility and team labels, leaving the neighbour's
        // throws and sums untouched.
        andere.Gefuellt = false;
        Panel(l, j)->Fuellen(andere);
    }
    if (TBahnPanel *panel = Panel(l, k))
        panel->Fuellen(p);
}

void TBahnen::BahnAktualisieren(int bahn)
{
    bahnMalen(bahn);
}

// Toggles the layout. BahnenAnsicht holds the number of lanes (4 or 6), whereas AnsichtWaehlen
// expects the layout number (1 or 2).
void TBahnen::BtnBahnansichtClick()
{
    if (m_sicht.Layout == 1) {
        BahnenAnsicht = 6;
        AnsichtWaehlen(2);
    } else {
        BahnenAnsicht = 4;
        AnsichtWaehlen(1);
    }
}

// The view has to be moved first, because both the buttons and the lane numbers of the panels
// follow from the new ErsteBahn.
void TBahnen::LinksClick()
{
    BahnenSichtLinks(m_sicht, BahnEinst.bahnenAnzahl());
    anzeigen();
    for (int k = 0; k < m_sicht.Breite(); ++k)
        if (m_sicht.ErsteBahn + k <= BahnenMax && Bahnen[m_sicht.ErsteBahn + k].Zustand > 0)
            bahnMalen(m_sicht.ErsteBahn + k);
}

void TBahnen::RechtsClick()
{
    BahnenSichtRechts(m_sicht, BahnEinst.bahnenAnzahl());
    anzeigen();
    for (int k = 0; k < m_sicht.Breite(); ++k)
        if (m_sicht.ErsteBahn + k <= BahnenMax && Bahnen[m_sicht.ErsteBahn + k].Zustand > 0)
            bahnMalen(m_sicht.ErsteBahn + k);
}

// Makes the pressed lane the current one for all later actions. With ErsteBahn 5 and tag 2 that is
// lane 6; positions past BahnenMax are ignored and leave AktBahn as it was.
void TBahnen::BahnMouseDown(int tag, Qt::MouseButton taste)
{
    const int bahn = m_sicht.ErsteBahn + tag - 1;
    if (bahn < 1 || bahn > BahnenMax)
        return;
    AktBahn = bahn;
    if (taste == Qt::RightButton) {
        MKorrektur->setEnabled(BahnPanelBerechnen(bahn).KorrekturMoeglich);
        // popup returns without waiting for a choice, so the actions find their lane through
        // AktBahn, which must be set by then.
        PopupBahn->popup(QCursor::pos());
    }
}

// On a lane that is playing a click opens the correction. Otherwise it offers to restore the lane,
// provided the slot's game is running, the lane's Zustand is 1 and throws remain: with Wurf1 and
// Wurf2 of 15 each, throw number 29 still asks, 30 does not. The question stands last in the
// condition so that it appears only when all the rest holds.
void TBahnen::BahnClick(int tag)
{
    const int bahn = m_sicht.ErsteBahn + tag - 1;
    if (bahn < 1 || bahn > BahnenMax)
        return;
    AktBahn = bahn;
    const TBahnZustand &b = Bahnen[bahn];
    if (b.Spielt) {
        MKorrekturClick();
        return;
    }
    TWettkDef *w = BahnSlot(bahn);
    if (w && w->SpielLaeuft && b.Zustand == 1 && b.Wurfnummer < w->Wurf1 + w->Wurf2
        && FrageJaNein(QStringLiteral("Bahn wieder herstellen ?")) == mrJa)
        if (IBahnSpiel *s = BahnSpielVonArt(static_cast<int>(w->Art)))
            s->BahnWiederherstellen(bahn);
}

void TBahnen::SpielerClick(int tag)
{
    BahnMouseDown(tag, Qt::LeftButton);
    MSpielerdatenClick();
}

// Checks again whether a correction is possible, because BahnClick comes here without passing the
// menu entry that may be disabled. An opener that has not been set is skipped, as calling an empty
// std::function would throw.
void TBahnen::MKorrekturClick()
{
    if (AktBahn >= 1 && BahnPanelBerechnen(AktBahn).KorrekturMoeglich && BahnWerkzeuge.Korrektur)
        BahnWerkzeuge.Korrektur(AktBahn);
}

// The configured Steuerung selects the opener: 0 takes the first, 1 and 2 share the second. Other
// values, or an opener that has not been set, do nothing.
void TBahnen::MBahnsteuerungClick()
{
    if (AktBahn < 1)
        return;
    const int v = BahnEinst.Steuerung;
    if (v == 0 && BahnWerkzeuge.SteuerungBrandel)
        BahnWerkzeuge.SteuerungBrandel(AktBahn);
    else if ((v == 1 || v == 2) && BahnWerkzeuge.SteuerungMorvak)
        BahnWerkzeuge.SteuerungMorvak(AktBahn);
}

void TBahnen::MSpielerdatenClick()
{
    if (AktBahn >= 1 && AktBahn <= BahnenMax)
        BahnfensterMotor->SpielerdatenZeigen(Bahnen[AktBahn].Wettk, Bahnen[AktBahn].Spieler);
}

// Scrolls whichever of the two boxes is the current Arbeitsseite and returns false if neither is.
// True means the event belongs to this window, even when the pointer is too low and nothing moves.
bool TBahnen::MouseWheel(int zeigerY, int radDelta)
{
    QScrollArea *box = Arbeitsseite == Scroll4Bahnen ? Scroll4Bahnen : Arbeitsseite == Scroll6Bahnen ? Scroll6Bahnen : nullptr;
    if (!box)
        return false;
    // The list splitter lies right below the child-window area that hosts the window.
    const QWidget *bereich = m_host ? m_host : this;
    // The lower edge of the hosting area in global coordinates, the same system as zeigerY.
    // Without a host the window's own lower edge serves instead.
    const int splitterOben = bereich->mapToGlobal(QPoint(0, bereich->height())).y();
    if (const int schritt = BahnenRadSchritt(zeigerY, splitterOben, radDelta)) {
        QScrollBar *leiste = box->verticalScrollBar();
        // The scroll bar limits the value to its range, so no check is needed at either end.
        leiste->setValue(leiste->value() + schritt);
    }
    return true;
}

void TBahnen::wheelEvent(QWheelEvent *e)
{
    if (!MouseWheel(qRound(e->globalPosition().y()), e->angleDelta().y()))
        QWidget::wheelEvent(e);
}

// Consumes every wheel event over the scroll boxes, whether or not MouseWheel moved anything;
// letting it through would make the scroll area scroll a second time.
bool TBahnen::eventFilter(QObject *o, QEvent *e)
{
    const auto *w = qobject_cast<QWidget *>(o);
    if (e->type() == QEvent::Wheel && w && (Scroll4Bahnen->isAncestorOf(w) || Scroll6Bahnen->isAncestorOf(w))) {
        const auto *r = static_cast<QWheelEvent *>(e);
        MouseWheel(qRound(r->globalPosition().y()), r->angleDelta().y());
        return true;
    }
    return QWidget::eventFilter(o, e);
}

void TBahnen::keyPressEvent(QKeyEvent *e)
{
    // The window sits in the main window's child-window area: the key goes on to the main
    // window, whose handler runs the whole function-key table (places 1 to 13) once.
    e->ignore();
}

// Accepting lets Qt close the window, and Schliessen then does the closing work of the
// child-window base.
void TBahnen::closeEvent(QCloseEvent *e)
{
    e->accept();
    Schliessen();
}

// Only stores a factory; the window is created when the management calls it. The captured area
// pointer must therefore stay valid as long as the factory can be used.
void BahnenfensterRegistrieren(QWidget *arbeitsbereich)
{
    KindFabrikRegistrieren(faBahnen, [arbeitsbereich]() -> TKindFenster * {
        auto *f = new TBahnen(arbeitsbereich);
        // Closing must not delete the object, so the window survives a close and can be shown
        // again.
        f->setAttribute(Qt::WA_DeleteOnClose, false);
        return f;
    });
}
