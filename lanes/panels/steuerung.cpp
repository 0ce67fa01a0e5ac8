/*
 * Drives one bowling lane at a time from a modal keypad window. A common base holds the lane tree
 * and the buttons for match, time and lane power; two derived windows add the keys and digit
 * display of their kind of lane control. Clicks go out as lane messages, through the key classes
 * or to BahnfensterMotor, and the outcome returns in Bahnen[], from which BahnAnzeigen redraws the
 * window. m_bahn and the global SteuerungBahn hold the lane on show. SteuerungenAnlegen must run
 * before SteuerungZeigen, which builds the window matching the settings at its first use;
 * SteuerungenFreigeben ends both.
 */
#include "lanes/panels/steuerung.h"

#include "foundation/bahnzustand.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/ui/hinweise.h"
#include "foundation/ui/uiumgebung.h"
#include "data/settings/einstellungen.h"
#include "lanes/bus/bahnbus.h"
#include "lanes/bus/bahneinstellungen.h"
#include "lanes/bus/bahnempfang.h"
#include "lanes/panels/bahnen.h"
#include "lanes/panels/fenstermotor.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Both stay null until SteuerungZeigen first needs that kind. They are plain pointers to children
// of g_eltern, so SteuerungenFreigeben has to run while that window still exists.
TSteuerungMorvak *g_morvak = nullptr;
TSteuerungBrandel *g_brandel = nullptr;
// the keypads are built at their first showing, as children of this window
QPointer<QWidget> g_eltern;
// Kept apart from g_eltern, because a null parent is also possible: this flag alone decides
// whether SteuerungZeigen may build a window.
bool g_angelegt = false;


QPushButton *knopf(QWidget *p, const QString &text, const QString &hinweis = QString())
{
    auto *b = new QPushButton(text, p);
    b->setToolTip(hinweis);
    return b;
}

// Ordered by key code: the index is the code minus 192, so "Stellen" is 192, the "8" is 200 and
// "Semi" is 231. Eight captions make one row of the drawn keypad; moving an entry changes which
// code its caption stands for.
const char *const BrandelTasten[40] = {
    "Stellen", "Fig.\nStellen", "Fig.", "Abr.\nFig.", "Stop", "Abr.\nKranz", "Abr.", "Volle",
    "8", "7", "6", "5", "4", "3", "2", "1",
    "Gasse", "Sonder-\nspiele", "Drucker", "Karte", "Fehler", "Seile", "Löschen", "9",
    "Gesamt", "Wurf", "Spiel-\nergebnis", "Anz.\nSpieler", "-1", "+1", "Speichern", "Ein/Aus",
    "Timer", "1", "10", "100", "1000", "Lösch\nEin/Aus", "Fehl-\nwurf", "Semi"};

} // namespace

// --- shared part

TSteuerungBasis::TSteuerungBasis(QWidget *parent) : QDialog(parent)
{
    // The base creates its widgets but gives the window no layout. The derived constructors place
    // TreeBahn, GSpiel, BtnBahnEin and BtnOk in their own grids.
    setWindowTitle(QStringLiteral("Bahnsteuerung"));
    TreeBahn = new QTreeWidget(this);
    TreeBahn->header()->hide();
    // A lane count of 0 or less gives the full 16 rows; a larger count than 16 is cut by the loop.
    const int anzahl = BahnEinst.bahnenAnzahl() > 0 ? BahnEinst.bahnenAnzahl() : 16;
    for (int n = 1; n <= 16 && n <= anzahl; ++n)
        new QTreeWidgetItem(TreeBahn, QStringList{QStringLiteral("Bahn %1").arg(n)});
    // Rows count from 0 and lanes from 1, so a click on the first row selects lane 1.
    connect(TreeBahn, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem *i) {
        bahnWaehlen(TreeBahn->indexOfTopLevelItem(i) + 1);
    });
    GSpiel = new QGroupBox(QStringLiteral("Spiel"), this);
    auto *v = new QVBoxLayout(GSpiel);
    BtnSpielStart = knopf(GSpiel, QStringLiteral("Spiel Start"), QStringLiteral("Spiel starten"));
    BtnZeitStart = knopf(GSpiel, QStringLiteral("Zeit Start"), QStringLiteral("Zeit auf allen Bahnen starten"));
    BtnZeitStop = knopf(GSpiel, QStringLiteral("Zeit Stop"), QStringLiteral("Zeit auf allen Bahnen stoppen"));
    for (QPushButton *b : {BtnSpielStart, BtnZeitStart, BtnZeitStop})
        v->addWidget(b);
    BtnBahnEin = knopf(this, QStringLiteral("Bahn Ein"), QStringLiteral("gewählte Bahn einschalten"));
    BtnOk = knopf(this, QStringLiteral("Zurück"), QStringLiteral("Änderungen speichern"));
    connect(BtnSpielStart, &QPushButton::clicked, this, &TSteuerungBasis::BtnSpielStartClick);
    connect(BtnZeitStart, &QPushButton::clicked, this, [this] { BtnZeitClick(true); });
    connect(BtnZeitStop, &QPushButton::clicked, this, [this] { BtnZeitClick(false); });
    connect(BtnBahnEin, &QPushButton::clicked, this, &TSteuerungBasis::BtnBahnEinClick);
    // Takes back the WertEchoSperre that laneGewaehlt sets when a lane is picked in the Brandel
    // window.
    connect(BtnOk, &QPushButton::clicked, this, [this] {
        if (brandel())
            WertEchoSperre = false;
        hide();
        accept();
    });
    // From here on BahnNachrichtVerarbeitet can be called for this window; the destructor has to
    // sign it off again.
    BahnAnsichtAnmelden(this);
}

TSteuerungBasis::~TSteuerungBasis()
{
    BahnAnsichtAbmelden(this);
}

void TSteuerungBasis::BahnNachrichtVerarbeitet(int bahn)
{
    // A hidden window and messages of other lanes need no redraw, as BahnAnzeigen reads the whole
    // lane state afresh whenever a lane is shown.
    if (isVisible() && bahn == m_bahn)
        BahnAnzeigen(bahn);
}

void TSteuerungBasis::bahnWaehlen(int bahn)
{
    if (bahn < 1 || bahn > BahnenMax)
        return;
    // The display comes first, so m_bahn and the buttons already belong to the new lane when
    // laneGewaehlt sends its messages.
    BahnAnzeigen(bahn);
    laneGewaehlt(bahn);
}

void TSteuerungBasis::spielKnoepfe(int bahn)
{
    // Both BahnAnzeigen versions bring the lane into 1 to BahnenMax before they call this, so it
    // indexes Bahnen without a check of its own.
    m_bahn = bahn;
    SteuerungBahn = bahn;
    // The tree may have fewer rows than there are lanes; the item is then null and the selection
    // stays. setCurrentItem does not raise itemClicked, so this does not lead back into
    // bahnWaehlen.
    if (QTreeWidgetItem *i = TreeBahn->topLevelItem(bahn - 1))
        TreeBahn->setCurrentItem(i);
    BtnBahnEin->setText(Bahnen[bahn].Ein ? QStringLiteral("Bahn Aus") : QStringLiteral("Bahn Ein"));
    TWettkDef *w = BahnSlot(bahn);
    // True only with a slot, which is why the lines below may use w->Gestoppt after testing l.
    const bool l = w && w->SpielLaeuft;
    BtnSpielStart->setVisible(l || !brandel());
    BtnSpielStart->setText(w && w->Gestoppt ? QStringLiteral("Spiel Start") : QStringLiteral("Spiel Stop"));
    BtnZeitStart->setVisible(l && !w->Gestoppt);
    BtnZeitStop->setVisible(l && !w->Gestoppt);
}

void TSteuerungBasis::BtnSpielStartClick()
{
    // The button acts on the current competition, not on the slot of the lane shown; without a
    // current one it does nothing.
    TWettkDef *w = AktWettk();
    if (!w)
        return;
    // Fixed before a question opens, so the answer applies to the slot that was current at the
    // click.
    const int slot = AktWettkNr;
    const bool einzel = w->Art == TWettkArt::Einzelwettbewerb;
    const auto frage = [&](const QString &t) {
        return FrageJaNein(brandel() ? TextNachGruppe(QStringLiteral("Laufzeit"), t) : t) == mrJa;
    };
    // The order of the branches decides. A stopped match is resumed even while BahnwechselLaeuft
    // is 2; only a match that is not stopped goes on to the lane change, and that without a
    // question. What is left is stopping a running match or starting one that does not run.
    if (w->SpielLaeuft && w->Gestoppt) {
        if (frage(QStringLiteral("Wettkampf starten ?")))
            BahnfensterMotor->Fortsetzen(slot);
    } else if (w->SpielLaeuft && w->BahnwechselLaeuft == 2) {
        // Set before the motor is called: once the value is no longer 2, a further click falls
        // through to the stop question instead of triggering the change again.
        w->BahnwechselLaeuft = brandel() ? 1 : 0;
        if (einzel)
            BahnfensterMotor->DurchgangWechseln(slot);
        else if (w->Satzpunkte && w->Ausgespielt)
            BahnfensterMotor->SuddenVictoryPruefen(slot);
    } else if (w->SpielLaeuft) {
        if (frage(QStringLiteral("Wettkampf stoppen ?")))
            BahnfensterMotor->Stoppen(slot);
    } else if (frage(QStringLiteral("Wettkampf starten ?"))) {
        BahnfensterMotor->Starten(slot);
    }
    // Read after the motor call, so the caption follows the state that call left; after a "no"
    // nothing has changed. Here the slot of the lane shown counts again.
    if (TWettkDef *lw = BahnSlot(m_bahn)) {
        BtnSpielStart->setText(lw->Gestoppt ? QStringLiteral("Wettkampf Start") : QStringLiteral("Wettkampf Stop"));
        BtnZeitStart->setVisible(!lw->Gestoppt);
        BtnZeitStop->setVisible(!lw->Gestoppt);
    }
    BahnfensterMotor->ChildBefehl(2);
}

void TSteuerungBasis::BtnZeitClick(bool start)
{
    TWettkDef *w = BahnSlot(m_bahn);
    if (!w)
        return;
    // The time command differs by control: Brandel takes 'V' for start and 'T' for stop, the other
    // kind 'W' and 'X'.
    const std::uint8_t code = brandel() ? (start ? 'V' : 'T') : (start ? 'W' : 'X');
    // Goes to the active lanes of the slot, not just the one shown. Lanes count from 1, so an
    // ErsteBahn of 0 is raised to 1, and BahnenMax bounds the upper end.
    for (int n = qMax(1, int(w->ErsteBahn)); n <= w->LetzteBahn && n <= BahnenMax; ++n)
        if (w->BahnAktiv[n])
            BahnNachrichtSenden2(n, 34, code);
}

void TSteuerungBasis::BtnBahnEinClick()
{
    if (Bahnen[m_bahn].Ein)
        BahnAusschalten(m_bahn);
    else
        BahnEinschalten(m_bahn);
    // Switching changes Ein, on which the button caption and the visible keys depend, so the lane
    // is drawn again.
    BahnAnzeigen(m_bahn);
}

void TSteuerungBasis::keyPressEvent(QKeyEvent *e)
{
    // Digit keys pick a lane in the Morvak window only, key 3 for lane 3. A digit above the lane
    // count is swallowed without effect.
    if (!brandel() && e->key() >= Qt::Key_1 && e->key() <= Qt::Key_8) {
        const int bahn = e->key() - Qt::Key_0;
        if (bahn <= BahnEinst.bahnenAnzahl())
            BahnAnzeigen(bahn);
        return;
    }
    // Function keys are offered to the application first; QDialog gets the rest, among them Escape
    // and Enter.
    if (FunktionstasteWeitergeben(e))
        return;
    QDialog::keyPressEvent(e);
}

// --- Morvak

TSteuerungMorvak::TSteuerungMorvak(QWidget *parent) : TSteuerungBasis(parent)
{
    setObjectName(QStringLiteral("SteuerungMorvak"));
    auto *g = new QGridLayout(this);
    auto *tasten = new QWidget(this);
    auto *tg = new QGridLayout(tasten);
    BtnWurfUngueltig = knopf(tasten, QStringLiteral("Wurf ungültig"), QStringLiteral("der letzte Wurf zählt nicht"));
    BtnWurfFehler = knopf(tasten, QStringLiteral("Fehler"), QStringLiteral("der letzte Wurf war ein Fehler"));
    BtnBildLoeschen = knopf(tasten, QStringLiteral("Bild Löschen"), QStringLiteral("Aufstellbild löschen"));
    BtnStellen = knopf(tasten, QStringLiteral("Stellen"), QStringLiteral("gewähltes Bild aufstellen"));
    BtnStop = knopf(tasten, QStringLiteral("Stop"), QStringLiteral("Bahn stoppen"));
    BtnSport = knopf(tasten, QStringLiteral("Bahn Probe"), QStringLiteral("Sportfunktion wählen"));
    BtnZeit = knopf(tasten, QStringLiteral("Zeit Starten"), QStringLiteral("Zeitsteuerung wählen"));
    BtnUebtrEin = knopf(tasten, QStringLiteral("Übertritt ein"), QStringLiteral("Übertrittfunktion wählen"));
    BtnVerwarnung = knopf(tasten, QStringLiteral("Verwarnung"), QStringLiteral("Verwarnung geben"));
    BtnVolle = knopf(tasten, QStringLiteral("Volle"), QStringLiteral("in die Vollen spielen"));
    BtnAbr = knopf(tasten, QStringLiteral("Abräumen"), QStringLiteral("auf Abräumen schalten"));
    const QPushButton *reihe[] = {BtnWurfUngueltig, BtnWurfFehler, BtnBildLoeschen, BtnStellen, BtnStop, BtnSport,
                                  BtnZeit, BtnUebtrEin, BtnVerwarnung, BtnVolle, BtnAbr};
    // Four keys to a row: index 5, the "Bahn Probe" key, lands in row 1, column 1. The cast is
    // needed because the array holds const pointers and addWidget wants a changeable widget.
    for (int i = 0; i < 11; ++i)
        tg->addWidget(const_cast<QPushButton *>(reihe[i]), i / 4, i % 4);
    // Pin keys in the diamond of the pin picture (pin 1 at the front).
    auto *kegel = new QWidget(this);
    auto *kg = new QGridLayout(kegel);
    // Row and column for pins 1 to 9. Row 4 is the bottom of the grid, so pin 1 is at the front
    // and pin 9 at the back; the Brandel keypad draws its pin lamps from the same table.
    const int pos[9][2] = {{4, 2}, {3, 1}, {3, 3}, {2, 0}, {2, 2}, {2, 4}, {1, 1}, {1, 3}, {0, 2}};
    for (int n = 1; n <= 9; ++n) {
        auto *b = new QPushButton(QString::number(n), kegel);
        b->setFixedSize(34, 34);
        b->setStyleSheet(QStringLiteral("border-radius: 17px; background: white; border: 1px solid gray;"));
        kg->addWidget(b, pos[n - 1][0], pos[n - 1][1]);
        BtnKegel[static_cast<std::size_t>(n - 1)] = b;
        connect(b, &QPushButton::clicked, this, [this, n] {
            KlickSpielen();
            m_tasten.Kegel(n);
            lampenZeigen();
        });
    }
    PAnzeige = new QWidget(this);
    PAnzeige->setStyleSheet(QStringLiteral("background: black; color: red; font: bold 20px monospace;"));
    auto *pa = new QHBoxLayout(PAnzeige);
    PAnzeigeHolz = new QLabel(QStringLiteral("0"), PAnzeige);
    PAnzeigeWurf = new QLabel(QStringLiteral("00"), PAnzeige);
    PAnzeigeV = new QLabel(QStringLiteral("Ü"), PAnzeige);
    PAnzeigeTotal = new QLabel(QStringLiteral("0000"), PAnzeige);
    PAnzeigeGesamt = new QLabel(QStringLiteral("000"), PAnzeige);
    PProbe = new QLabel(QStringLiteral("Probe"), PAnzeige);
    PProbe->hide();
    for (QLabel *l : {PAnzeigeHolz, PAnzeigeWurf, PAnzeigeV, PAnzeigeTotal, PAnzeigeGesamt, PProbe})
        pa->addWidget(l);
    // A QLabel has no click signal, so the event filter catches the mouse and finds the value code
    // in the property "wertcode". Labels without that property, such as PAnzeigeHolz, cannot be
    // edited.
    const auto feld = [this](QLabel *l, int code) {
        l->installEventFilter(this);
        l->setProperty("wertcode", code);
    };
    feld(PAnzeigeTotal, 227);
    feld(PAnzeigeWurf, 225);
    feld(PAnzeigeGesamt, 226);
    feld(PAnzeigeV, 229);
    auto *gBahn = new QGroupBox(QStringLiteral("Bahn"), this);
    auto *gb = new QVBoxLayout(gBahn);
    auto *btnDrucker = knopf(gBahn, QStringLiteral("Drucker ein"), QStringLiteral("Bahndrucker einschalten"));
    gb->addWidget(btnDrucker);
    gb->addWidget(BtnBahnEin);
    connect(btnDrucker, &QPushButton::clicked, this, [this] {
        if (DrEinschalten)
            BahnfensterMotor->BahndruckerEinschalten(m_bahn);
    });
    auto *gBahnen = new QGroupBox(QStringLiteral("Bahnen"), this);
    (new QVBoxLayout(gBahnen))->addWidget(TreeBahn);
    g->addWidget(PAnzeige, 0, 0, 1, 2);
    g->addWidget(tasten, 1, 0);
    g->addWidget(kegel, 1, 1);
    g->addWidget(GSpiel, 0, 2);
    g->addWidget(gBahn, 1, 2);
    g->addWidget(gBahnen, 0, 3, 2, 1);
    g->addWidget(BtnOk, 2, 3);

    // The handlers reach m_tasten through this at the moment of the click, because BahnAnzeigen
    // replaces that object whenever it draws a lane.
    for (auto [b, f] : std::initializer_list<std::pair<QPushButton *, void (TMorvakTasten::*)()>>{
             {BtnWurfUngueltig, &TMorvakTasten::WurfUngueltig}, {BtnWurfFehler, &TMorvakTasten::WurfFehler},
             {BtnVolle, &TMorvakTasten::Volle}, {BtnAbr, &TMorvakTasten::Abr}, {BtnStop, &TMorvakTasten::Stop},
             {BtnVerwarnung, &TMorvakTasten::Verwarnung}, {BtnStellen, &TMorvakTasten::Stellen},
             {BtnZeit, &TMorvakTasten::Zeit}, {BtnUebtrEin, &TMorvakTasten::Uebertritt}, {BtnSport, &TMorvakTasten::Sport}})
        connect(b, &QPushButton::clicked, this, [this, f = f] {
            KlickSpielen();
            (m_tasten.*f)();
            // BahnAnzeigen builds a new m_tasten and would lose the pin lamps the key has just
            // left. They are saved before it and put back afterwards, and so also win over the pin
            // picture of the lane.
            const auto lampen = m_tasten.Lampen;
            BahnAnzeigen(m_bahn);
            m_tasten.Lampen = lampen;
            lampenZeigen();
        });
    // Lock time of the two throw keys, in milliseconds.
    Timer1.setInterval(1500);
    Timer1.setSingleShot(true);
    connect(&Timer1, &QTimer::timeout, this, &TSteuerungMorvak::Timer1Go);
    // A second handler on the same buttons; Qt runs it after the one above, so the key has acted
    // before it is locked. The lock keeps a double click from counting twice. Both keys share the
    // timer and each press restarts it: pressed at 0 ms and 1000 ms, both come free at 2500 ms.
    for (QPushButton *b : {BtnWurfUngueltig, BtnWurfFehler})
        connect(b, &QPushButton::clicked, this, [this, b] {
            latch(b, true);
            b->setEnabled(false);
            Timer1.start();
        });
    // Leaves out BahnAnzeigen, which in a running match would fill the lamps from Kegelbild again.
    connect(BtnBildLoeschen, &QPushButton::clicked, this, [this] {
        m_tasten.BildLoeschen();
        lampenZeigen();
    });
    // Scaling and translation come last, when the widgets and their texts exist.
    if (DialogSize > 100)
        FensterSkalieren(this, DialogSize);
    if (International)
        FensterUebersetzen(this, QStringLiteral("Allgemein"));
}

void TSteuerungMorvak::Timer1Go()
{
    Timer1.stop();
    for (QPushButton *b : {BtnWurfUngueltig, BtnWurfFehler}) {
        latch(b, false);
        b->setEnabled(true);
    }
}

void TSteuerungMorvak::latch(QPushButton *b, bool an)
{
    // An empty style sheet gives the button its inherited look back.
    b->setStyleSheet(an ? QStringLiteral("background: #999999; border-style: inset;") : QString());
}

void TSteuerungMorvak::lampenZeigen()
{
    for (std::size_t i = 0; i < 9; ++i)
        BtnKegel[i]->setStyleSheet(QStringLiteral("border-radius: 17px; border: 1px solid gray; background: %1;")
                                       .arg(m_tasten.Lampen[i] ? QStringLiteral("#FF3030") : QStringLiteral("white")));
}

void TSteuerungMorvak::BahnAnzeigen(int bahn)
{
    if (bahn < 1 || bahn > BahnenMax)
        bahn = 1;
    // Every call starts with fresh key state, also a mere redraw of the same lane. A caller that
    // wants to keep the pin lamps must save them first, as the key handler in the constructor
    // does.
    m_tasten = TMorvakTasten(bahn);
    spielKnoepfe(bahn);
    const TBahnZustand &b = Bahnen[bahn];
    for (QPushButton *k : {BtnWurfUngueltig, BtnWurfFehler, BtnBildLoeschen, BtnStellen, BtnStop, BtnSport, BtnZeit,
                           BtnUebtrEin, BtnVerwarnung, BtnVolle, BtnAbr})
        k->setVisible(b.Ein);
    PAnzeige->setVisible(b.Ein);
    // The pressed look follows the status word the lane reported, not the click: bit 0x10 for
    // Volle, 0x20 for Abräumen, 0x4000 for Stop.
    latch(BtnVolle, b.Statuswort & 0x10);
    latch(BtnAbr, b.Statuswort & 0x20);
    latch(BtnStop, b.Statuswort & 0x4000);
    BtnSport->setText(TMorvakTasten::SportText(b.Statuswort));
    BtnZeit->setText(TMorvakTasten::ZeitText(b.StatusA));
    BtnUebtrEin->setText(TMorvakTasten::UebertrittText(b.StatusB));
    TWettkDef *w = BahnSlot(bahn);
    // The player number is checked before it is used as an index; without a slot or a valid number
    // sp is null and the warning field stays blank.
    const TSpielerDef *sp = w && b.Spieler >= 1 && b.Spieler <= MaxStarter ? &w->Spieler[b.Spieler] : nullptr;
    if (b.Ein) {
        const int v = sp ? sp->StartfolgeNr : 0;
        PAnzeigeV->setText(v == 1 ? QStringLiteral("Ü") : v >= 2 ? QStringLiteral("ÜÜ") : QStringLiteral(" "));
        PProbe->hide();
        PAnzeigeHolz->setText(QString::number(b.Holz));
        // Bit 0x100 is tested first and wins when 0x200 is set too: then "Probe" appears and the
        // total is blanked instead of being filled from the lane.
        if (b.Statuswort & 0x100) {
            PProbe->show();
            PAnzeigeV->setText(QStringLiteral(" "));
            PAnzeigeTotal->setText(QStringLiteral("    "));
        } else if (b.Statuswort & 0x200) {
            // A value of zero is shown as fixed zeros, whatever the matching text field holds.
            PAnzeigeTotal->setText(b.Total ? b.TotalText.text() : QStringLiteral("0000"));
            PAnzeigeWurf->setText(b.Wurfnummer ? b.Wurfnummertext.text() : QStringLiteral("00"));
            PAnzeigeGesamt->setText(b.Gesamt ? b.GesamtText.text() : QStringLiteral("000"));
        }
    } else {
        PAnzeigeV->setText(QStringLiteral(" "));
        PAnzeigeTotal->setText(QStringLiteral("0000"));
        PAnzeigeWurf->setText(QStringLiteral("00"));
        PAnzeigeHolz->setText(QStringLiteral("0"));
        PAnzeigeGesamt->setText(QStringLiteral("000"));
    }
    // Only a running match with Endstart2 unset takes the lamps from the lane. Bit 0 is pin 1: a
    // Kegelbild of 5 lights pins 1 and 3. Otherwise the lamps stay as the new m_tasten has them.
    if (w && w->SpielLaeuft && !w->Endstart2)
        for (int n = 1; n <= 9; ++n)
            m_tasten.Lampen[static_cast<std::size_t>(n - 1)] = b.Kegelbild & (1 << (n - 1));
    lampenZeigen();
}

void TSteuerungMorvak::WertFeldClick(int code)
{
    if (!Bahnen[m_bahn].Ein)
        return;
    static const std::pair<int, const char *> titel[] = {{227, "Total:"}, {225, "Wurf:"}, {226, "Gesamt:"}, {229, "Verwarnung:"}};
    QString caption;
    for (const auto &[c, t] : titel)
        if (c == code)
            caption = QString::fromUtf8(t);
    const QLabel *feld = code == 227 ? PAnzeigeTotal : code == 225 ? PAnzeigeWurf : code == 226 ? PAnzeigeGesamt : PAnzeigeV;
    // The input opens with the text now on the display and writes the entry back into the same
    // string; anything but OK sends nothing.
    QString wert = feld->text();
    if (WertEingeben(caption, false, QString(), 1.0f, 0, wert) == mrOk)
        m_tasten.WertEingeben(code, wert);
}

bool TSteuerungMorvak::eventFilter(QObject *o, QEvent *e)
{
    // The release counts as the click and is consumed here; other events go on to the base class.
    if (e->type() == QEvent::MouseButtonRelease && o->property("wertcode").isValid()) {
        WertFeldClick(o->property("wertcode").toInt());
        return true;
    }
    return TSteuerungBasis::eventFilter(o, e);
}

void TSteuerungMorvak::laneGewaehlt(int bahn)
{
    // A lane that is switched off gets no message.
    if (Bahnen[bahn].Ein)
        BahnNachrichtSenden1(bahn, 42);
}

// --- Brandel

TBrandelTastatur::TBrandelTastatur(QWidget *parent) : QWidget(parent)
{
    setMinimumSize(sizeHint());
}

QRect TBrandelTastatur::TastenRechteck(int code) const
{
    // Places codes 192 to 231 in five rows of eight. Code 213 gives i = 21, so column 5 and row 2,
    // at x = 350 and y = 278. Any other code gives an empty rectangle, which contains no point.
    const int i = code - 192;
    if (i < 0 || i >= 40)
        return {};
    return {20 + (i % 8) * 66, 190 + (i / 8) * 44, 60, 38};
}

int TBrandelTastatur::TasteBei(const QPoint &p) const
{
    // Returns -2 for the four Gesamt digits, -1 for no key, else the key code. The area repeats
    // the position and the 28 pixel step of the first digit group in paintEvent, so both must be
    // changed together.
    if (QRect(20, 20, 4 * 28, 44).contains(p))
        return -2;
    for (int c = 192; c <= 231; ++c)
        if (TastenRechteck(c).contains(p))
            return c;
    return -1;
}

void TBrandelTastatur::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), QColor(0x30, 0x34, 0x3C));
    // Digits: Gesamt, Holz, Wurf, Spieler, Vorwahl.
    const int gruppen[5] = {4, 2, 3, 2, 3};
    const char *namen[5] = {"Gesamt", "Holz", "Wurf", "Spieler", "Vorwahl"};
    QFont ziffer(QStringLiteral("Monospace"));
    ziffer.setBold(true);
    ziffer.setPixelSize(32);
    QFont klein(QStringLiteral("Arial"));
    klein.setPixelSize(10);
    // x is the left edge of a group and k the place in Ziffern, which runs on across the groups up
    // to 14. The second group starts at 20 + 4 * 28 + 18 = 150.
    int x = 20, k = 0;
    for (int g = 0; g < 5; ++g) {
        p.setFont(klein);
        p.setPen(Qt::white);
        p.drawText(x, 16, QString::fromLatin1(namen[g]));
        for (int d = 0; d < gruppen[g]; ++d, ++k) {
            const QRect r(x + d * 28, 20, 26, 44);
            p.fillRect(r, Qt::black);
            p.setFont(ziffer);
            p.setPen(QColor(0xFF, 0x20, 0x20));
            // mid gives an empty string past the end, so a Ziffern that is too short leaves dark
            // cells.
            p.drawText(r, Qt::AlignCenter, Ziffern.mid(k, 1));
        }
        x += gruppen[g] * 28 + 18;
    }
    // Lamps 1-19 in a row, the pin lamps 20-28 as the pin diamond.
    for (int i = 0; i < 19; ++i) {
        const QRect r(20 + i * 22, 80, 14, 14);
        p.setPen(Qt::gray);
        p.setBrush(Lampen[static_cast<std::size_t>(i)] ? QColor(0xFF, 0x20, 0x20) : QColor(0x50, 0x10, 0x10));
        p.drawEllipse(r);
    }
    const int pos[9][2] = {{4, 2}, {3, 1}, {3, 3}, {2, 0}, {2, 2}, {2, 4}, {1, 1}, {1, 3}, {0, 2}};
    for (int n = 0; n < 9; ++n) {
        // Index 19 + n is pin lamp 20 + n of the lane. Pin 1 is drawn at x = 492, y = 164, so the
        // diamond ends above the first key row at y = 190.
        const QRect r(460 + pos[n][1] * 16, 100 + pos[n][0] * 16, 14, 14);
        p.setBrush(Lampen[static_cast<std::size_t>(19 + n)] ? QColor(0xFF, 0x20, 0x20) : QColor(0x50, 0x10, 0x10));
        p.drawEllipse(r);
    }
    // Keys.
    p.setFont(klein);
    for (int c = 192; c <= 231; ++c) {
        const QRect r = TastenRechteck(c);
        p.setPen(QColor(0x90, 0x90, 0x90));
        p.setBrush(c == m_gedrueckt ? QColor(0x99, 0x99, 0x99) : QColor(0xE8, 0xE8, 0xE8));
        p.drawRoundedRect(r, 5, 5);
        p.setPen(Qt::black);
        p.drawText(r, Qt::AlignCenter, QString::fromUtf8(BrandelTasten[c - 192]));
    }
}

void TBrandelTastatur::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton)
        return;
    // The press only remembers and marks the key; it takes effect at the release, and only if the
    // pointer is still on the same key, so dragging away cancels it.
    m_gedrueckt = TasteBei(e->position().toPoint());
    // The click sound is for real keys, not for the Gesamt digits (-2).
    if (m_gedrueckt >= 192)
        KlickSpielen();
    update();
}

void TBrandelTastatur::mouseReleaseEvent(QMouseEvent *e)
{
    const int c = m_gedrueckt;
    // Cleared before the callback runs, since that may open an input window: the key must not stay
    // marked meanwhile.
    m_gedrueckt = -1;
    update();
    // A press and release beside the keys gives -1 twice and passes this test, but neither branch
    // below reacts to it.
    if (e->button() != Qt::LeftButton || c != TasteBei(e->position().toPoint()))
        return;
    if (c >= 192 && Taste)
        Taste(c);
    else if (c == -2 && GesamtGeklickt)
        GesamtGeklickt();
}

TSteuerungBrandel::TSteuerungBrandel(QWidget *parent) : TSteuerungBasis(parent)
{
    setObjectName(QStringLiteral("SteuerungBrandel"));
    auto *g = new QGridLayout(this);
    Tastatur = new TBrandelTastatur(this);
    LKomm = new QLabel(this);
    LSteuerung = new QLabel(this);
    LSteuerung->setToolTip(QStringLiteral("Versionsbezeichnung"));
    auto *versionen = new QHBoxLayout;
    versionen->addWidget(new QLabel(QStringLiteral("Kommunikation:"), this));
    versionen->addWidget(LKomm);
    versionen->addWidget(new QLabel(QStringLiteral("Steuerung:"), this));
    versionen->addWidget(LSteuerung);
    auto *gBahnen = new QGroupBox(QStringLiteral("Bahnen"), this);
    (new QVBoxLayout(gBahnen))->addWidget(TreeBahn);
    g->addWidget(Tastatur, 0, 0, 3, 1);
    g->addLayout(versionen, 3, 0);
    g->addWidget(BtnBahnEin, 0, 1);
    g->addWidget(GSpiel, 1, 1);
    g->addWidget(gBahnen, 2, 1);
    g->addWidget(BtnOk, 3, 1);
    // The key object is made anew for each press from the current m_bahn, so unlike the Morvak
    // window this one keeps no key state between presses.
    Tastatur->Taste = [this](int code) { TBrandelTasten(m_bahn).Taste(code); };
    Tastatur->GesamtGeklickt = [this] { LLEDGesamtClick(); };
    if (International)
        FensterUebersetzen(this, QStringLiteral("Allgemein"));
}

void TSteuerungBrandel::BahnAnzeigen(int bahn)
{
    if (bahn < 1 || bahn > BahnenMax)
        bahn = 1;
    spielKnoepfe(bahn);
    // Cleared first, so that a lane that is off does not keep the version texts of the lane shown
    // before.
    LKomm->clear();
    LSteuerung->clear();
    // Not const: showing the lane also writes its digits and pin lamps back into the lane state.
    TBahnZustand &b = Bahnen[bahn];
    BtnBahnEin->setText(b.Ein ? QStringLiteral("Bahn Aus") : QStringLiteral("Bahn Ein"));
    TWettkDef *w = BahnSlot(bahn);
    const TBrandelZiffern z = BrandelZiffernBerechnen(b, w != nullptr, w ? w->Wurf1 : 0, w ? w->Wurf2 : 0);
    BrandelZiffernUebernehmen(b, z);
    // Has to come before the copy below, which hands the lamps to the keypad. Bit n of Kegelbild
    // goes to lamp 20 + n, so pin 1 is lamp 20.
    if (w && w->SpielLaeuft && !w->Endstart2)
        for (int n = 0; n < 9; ++n)
            b.Lampen[20 + n] = b.Kegelbild & (1 << n);
    // Lane lamps count from 1, those of the keypad from 0.
    for (int i = 1; i <= 28; ++i)
        Tastatur->Lampen[static_cast<std::size_t>(i - 1)] = b.Lampen[i];
    if (b.Ein) {
        // Padded to two places and then reversed: "7" becomes "7 " and is shown as " 7", "12" is
        // shown as "21".
        QString spieler = b.Ziffern230.text().leftJustified(2, QLatin1Char(' '));
        std::reverse(spieler.begin(), spieler.end());
        // The keypad cuts this string by position into 4 + 2 + 3 + 2 + 3 digits. Each part has to
        // keep its width, or the digits after it slide into the wrong group.
        Tastatur->Ziffern = z.Gesamt + z.Holz + z.Wurf + spieler + (z.Vorwahl.isEmpty() ? QStringLiteral("   ") : z.Vorwahl);
        LSteuerung->setText(QString::fromLatin1(BahnVersionen[bahn].Steuerung));
        LKomm->setText(QString::fromLatin1(BahnVersionen[bahn].Kommunikation));
    } else {
        Tastatur->Ziffern = QString(14, QLatin1Char(' '));
    }
    BtnSpielStart->setVisible(w && w->SpielLaeuft);
    // Ziffern and Lampen are plain fields, so the keypad repaints only on request.
    Tastatur->update();
}

void TSteuerungBrandel::LLEDGesamtClick()
{
    if (!Bahnen[m_bahn].Ein)
        return;
    QString wert;
    if (WertEingeben(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Gesamt:")), false, QStringLiteral("##0"),
                     1.0f, 0, wert) != mrOk)
        return;
    // Slot and player are looked up after the input has closed. GesamtEingeben gets a null block
    // when the lane has no valid player, and true only for a running match with Endstart2 unset.
    TWettkDef *w = BahnSlot(m_bahn);
    TSpielerDef *sp = w && Bahnen[m_bahn].Spieler >= 1 && Bahnen[m_bahn].Spieler <= MaxStarter ? &w->Spieler[Bahnen[m_bahn].Spieler] : nullptr;
    TBrandelTasten(m_bahn).GesamtEingeben(wert, w && w->SpielLaeuft && !w->Endstart2, sp ? &sp->AktiverBlock() : nullptr);
    BahnAnzeigen(m_bahn);
}

void TSteuerungBrandel::laneGewaehlt(int bahn)
{
    if (!Bahnen[bahn].Ein)
        return;
    // Set before the two messages go out, so it already holds when the lane reacts to them. BtnOk
    // takes it back.
    WertEchoSperre = true;
    BahnNachrichtSenden1(bahn, 42);
    BahnNachrichtSenden1(bahn, 14);
}

// --- instances

void SteuerungenAnlegen(QWidget *parent)
{
    g_eltern = parent;
    g_angelegt = true;
    // Both hooks lead to the same function; which keypad opens depends on the settings, not on the
    // hook called.
    BahnWerkzeuge.SteuerungMorvak = [](int bahn) { SteuerungZeigen(bahn); };
    BahnWerkzeuge.SteuerungBrandel = [](int bahn) { SteuerungZeigen(bahn); };
}

void SteuerungenFreigeben()
{
    // Deleting a null pointer does nothing, so a keypad that was never shown needs no test.
    // Resetting the pointers lets a later SteuerungenAnlegen start afresh.
    delete g_morvak;
    delete g_brandel;
    g_morvak = nullptr;
    g_brandel = nullptr;
    g_eltern = nullptr;
    g_angelegt = false;
    BahnWerkzeuge.SteuerungMorvak = nullptr;
    BahnWerkzeuge.SteuerungBrandel = nullptr;
}

void SteuerungZeigen(int bahn)
{
    // Read at each showing: 0 opens the Brandel keypad, 1 and 2 the Morvak one, any other value
    // nothing. After a change of the setting the other keypad is built when needed, and the first
    // one stays in memory.
    const int v = BahnEinst.Steuerung;
    if (!g_angelegt)
        return;
    TSteuerungBasis *f = nullptr;
    if (v == 0) {
        if (!g_brandel)
            g_brandel = new TSteuerungBrandel(g_eltern);
        f = g_brandel;
    } else if (v == 1 || v == 2) {
        if (!g_morvak)
            g_morvak = new TSteuerungMorvak(g_eltern);
        f = g_morvak;
    }
    if (!f)
        return;
    // The window is filled before it appears; a lane below 1 is taken as lane 1.
    f->BahnAnzeigen(bahn < 1 ? 1 : bahn);
    if (Bahnen[bahn < 1 ? 1 : bahn].Ein)
        BahnNachrichtSenden1(bahn < 1 ? 1 : bahn, 42);
    BildschirmMitte(f);
    ModalZeigen(f);
    // Undoes what spielKnoepfe set, so 0 stands for no lane under control once the window has
    // closed.
    SteuerungBahn = 0;
}
