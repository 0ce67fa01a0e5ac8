/*
 * Builds the modal correction dialog for one lane and turns its buttons into calls on
 * TKorrekturLogik, on the game routine for the slot's kind or on BahnfensterMotor. BahnAnzeigen
 * stores the lane in m_bahn and fills the widgets from Bahnen, the slot and the player; the
 * handlers work on m_bahn, so it has to run before them. The button handlers end in schliessen
 * unless they return early. As a registered lane view the dialog also refills itself while it is
 * open. The free functions at the end manage the single instance and the BahnWerkzeuge.Korrektur
 * hook that opens it.
 */
#include "lanes/panels/korrektur.h"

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
#include "lanes/panels/bahnenlogik.h"
#include "lanes/panels/fenstermotor.h"
#include "lanes/panels/korrekturlogik.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>

namespace {

// Set by KorrekturAnlegen and null again after KorrekturFreigeben; KorrekturZeigen does nothing
// while it is null.
TKorrektur *g_korrektur = nullptr;

QPushButton *knopf(QWidget *p, const QString &text, const QString &hinweis = QString())
{
    auto *b = new QPushButton(text, p);
    if (!hinweis.isEmpty())
        b->setToolTip(hinweis);
    return b;
}

// Digits only; any other character becomes "0".
void nurZiffern(QLineEdit *e)
{
    // textEdited fires for typing but not for setText, so characters such as "k" that BahnAnzeigen
    // loads stay in the field until the user edits it, and the setText below does not call this
    // handler again.
    QObject::connect(e, &QLineEdit::textEdited, e, [e](const QString &t) {
        QString r = t;
        for (QChar &c : r)
            if (!c.isDigit())
                c = QLatin1Char('0');
        if (r != t) {
            // setText moves the cursor to the end. The replacement is one character for one, so
            // the old position still fits and typing in the middle of the string can go on.
            const int pos = e->cursorPosition();
            e->setText(r);
            e->setCursorPosition(pos);
        }
    });
}

bool laeuft(const TWettkDef &w)
{
    return w.SpielLaeuft != 0;
}

} // namespace

// Creates the widgets without lane data; contents, captions and visibility come later from
// BahnAnzeigen.
TKorrektur::TKorrektur(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Korrektur"));
    setWindowTitle(QStringLiteral("Korrektur Bahn "));
    auto *g = new QGridLayout(this);

    auto *gBahn = new QGroupBox(QStringLiteral("Bahn"), this);
    auto *lb = new QVBoxLayout(gBahn);
    BtnProbe = knopf(gBahn, QStringLiteral("Probe starten"));
    BtnStop = knopf(gBahn, QStringLiteral("Bahn Stop"), QStringLiteral("Bahn stoppen"));
    BtnAbbrechen = knopf(gBahn, QStringLiteral("Durchgang beenden"), QStringLiteral("Durchgang abbrechen"));
    for (QPushButton *b : {BtnProbe, BtnStop, BtnAbbrechen})
        lb->addWidget(b);
    auto *gSpiel = new QGroupBox(QStringLiteral("Spiel"), this);
    auto *ls = new QVBoxLayout(gSpiel);
    BtnSpielStart = knopf(gSpiel, QStringLiteral("Spiel Start"), QStringLiteral("Spiel starten"));
    BtnZeitStart = knopf(gSpiel, QStringLiteral("Zeit Start"), QStringLiteral("Zeit auf allen Bahnen starten"));
    BtnZeitStop = knopf(gSpiel, QStringLiteral("Zeit Stop"), QStringLiteral("Zeit auf allen Bahnen stoppen"));
    for (QPushButton *b : {BtnSpielStart, BtnZeitStart, BtnZeitStop})
        ls->addWidget(b);

    auto *gSpieler = new QGroupBox(QStringLiteral("Spieler"), this);
    auto *lsp = new QGridLayout(gSpieler);
    // Adds a labelled field in row r. The fields share ENameExit, which writes the four player
    // fields back together, whichever of them was left. A laenge of 0 would keep Qt's default
    // limit.
    const auto feld = [&](int r, const QString &titel, int laenge) {
        lsp->addWidget(new QLabel(titel, gSpieler), r, 0);
        auto *e = new QLineEdit(gSpieler);
        if (laenge > 0)
            e->setMaxLength(laenge);
        lsp->addWidget(e, r, 1);
        connect(e, &QLineEdit::editingFinished, this, &TKorrektur::ENameExit);
        return e;
    };
    EName = feld(0, QStringLiteral("Name:"), 30);
    EName->setToolTip(QStringLiteral("Spielerdaten"));
    QAction *daten = EName->addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
    daten->setToolTip(QStringLiteral("Spielerdaten"));
    connect(daten, &QAction::triggered, this, &TKorrektur::SpielerdatenAufklappen);
    EVorname = feld(1, QStringLiteral("Vorname:"), 30);
    EPassnr = feld(2, QStringLiteral("Passnr.:"), 10);
    EGebdatum = feld(3, QStringLiteral("Gebdatum:"), 10);

    GErsatz = new QGroupBox(QStringLiteral("Ersatzspieler"), this);
    auto *le = new QHBoxLayout(GErsatz);
    CErsatz = new QComboBox(GErsatz);
    CErsatz->setToolTip(QStringLiteral("Ersatzspieler auswählen"));
    EErsatz = knopf(GErsatz, QStringLiteral("Einwechseln"));
    le->addWidget(CErsatz, 1);
    le->addWidget(EErsatz);

    auto *gKorr = new QGroupBox(QStringLiteral("Korrektur"), this);
    auto *lk = new QGridLayout(gKorr);
    EVolle = new QLineEdit(gKorr);
    EAbr = new QLineEdit(gKorr);
    nurZiffern(EVolle);
    nurZiffern(EAbr);
    BtnAusbessern = knopf(gKorr, QStringLiteral("Ausbessern"));
    lk->addWidget(EVolle, 0, 0);
    lk->addWidget(EAbr, 1, 0);
    lk->addWidget(BtnAusbessern, 0, 1, 2, 1);
    BtnWurfzeit = knopf(gKorr, QStringLiteral("Wurfzeit"), QStringLiteral("Wurfzeit in Minuten"));
    BtnVerwarnung = knopf(gKorr, QStringLiteral("Verwarnung"), QStringLiteral("Verwarnung geben"));
    BtnVerwarnungLoeschen = knopf(gKorr, QStringLiteral("Verwarnung löschen"), QStringLiteral("Verwarnung zurücknehmen"));
    BtnWurfNull = knopf(gKorr, QStringLiteral("Fehler"), QStringLiteral("letzter Wurf war ein Fehlwurf (Holz ungültig)"));
    BtnWurfNicht = knopf(gKorr, QStringLiteral("Wurf zählt nicht"), QStringLiteral("letzter Wurf zählt nicht"));
    int r = 2;
    for (QPushButton *b : {BtnWurfzeit, BtnVerwarnung, BtnVerwarnungLoeschen, BtnWurfNull, BtnWurfNicht})
        lk->addWidget(b, r++, 0, 1, 2);
    BtnUebernehmen = knopf(this, QStringLiteral("Bahnsteuerung"), QStringLiteral("Bahnsteuerung aufrufen"));
    BtnZurueck = knopf(this, QStringLiteral("Zurück"));
    BtnZurueck->setDefault(true);

    g->addWidget(gBahn, 0, 0);
    g->addWidget(gSpiel, 1, 0);
    g->addWidget(gSpieler, 0, 1);
    g->addWidget(GErsatz, 1, 1);
    g->addWidget(gKorr, 0, 2, 2, 1);
    g->addWidget(BtnUebernehmen, 2, 1);
    g->addWidget(BtnZurueck, 2, 2);

    connect(BtnAusbessern, &QPushButton::clicked, this, &TKorrektur::EAusbessernButtonClick);
    connect(EVolle, &QLineEdit::returnPressed, this, &TKorrektur::EAusbessernButtonClick);
    connect(EAbr, &QLineEdit::returnPressed, this, &TKorrektur::EAusbessernButtonClick);
    connect(BtnProbe, &QPushButton::clicked, this, &TKorrektur::BtnProbeClick);
    connect(BtnStop, &QPushButton::clicked, this, &TKorrektur::BtnStopClick);
    connect(BtnAbbrechen, &QPushButton::clicked, this, &TKorrektur::BtnAbbrechenClick);
    connect(BtnSpielStart, &QPushButton::clicked, this, &TKorrektur::BtnSpielStartClick);
    connect(BtnZeitStart, &QPushButton::clicked, this, &TKorrektur::BtnZeitStartClick);
    connect(BtnZeitStop, &QPushButton::clicked, this, &TKorrektur::BtnZeitStopClick);
    connect(EErsatz, &QPushButton::clicked, this, &TKorrektur::EErsatzButtonClick);
    connect(CErsatz, &QComboBox::currentIndexChanged, this, [this] { ErsatzTasteSetzen(); });
    connect(BtnVerwarnung, &QPushButton::clicked, this, &TKorrektur::BtnVerwarnungClick);
    connect(BtnVerwarnungLoeschen, &QPushButton::clicked, this, &TKorrektur::BtnVerwarnungLoeschenClick);
    connect(BtnWurfNull, &QPushButton::clicked, this, &TKorrektur::BtnWurfNullClick);
    connect(BtnWurfNicht, &QPushButton::clicked, this, &TKorrektur::BtnWurfNichtClick);
    connect(BtnWurfzeit, &QPushButton::clicked, this, &TKorrektur::BtnWurfzeitClick);
    connect(BtnUebernehmen, &QPushButton::clicked, this, &TKorrektur::BtnBahnsteuerungClick);
    connect(BtnZurueck, &QPushButton::clicked, this, &TKorrektur::schliessen);

    if (DialogSize > 100)
        FensterSkalieren(this, DialogSize);
    if (International)
        FensterUebersetzen(this, QStringLiteral("Allgemein"));
    // Registered last, because BahnNachrichtVerarbeitet can lead to BahnAnzeigen, which needs the
    // widget pointers set above.
    BahnAnsichtAnmelden(this);
}

TKorrektur::~TKorrektur()
{
    // Without this the list of lane views would keep a pointer to a deleted window.
    BahnAnsichtAbmelden(this);
}

// Loads the lane's present state into the window and can be repeated at will; the handlers use it
// again to refresh. The throw fields are limited so that at most one throw can be added beyond
// those already played.
bool TKorrektur::BahnAnzeigen(int bahn)
{
    m_bahn = bahn;
    setWindowTitle(KorrekturTitel(bahn));
    TKorrekturLogik logik(bahn);
    // A valid lane guarantees slot, player and active set, so the pointers may be dereferenced
    // below. On failure m_bahn already holds the new lane, which is why the handlers check the
    // slot or player again themselves.
    if (!logik.Gueltig()) {
        for (QWidget *w : std::initializer_list<QWidget *>{EVolle, EAbr, GErsatz})
            w->hide();
        return false;
    }
    const TBahnZustand &b = Bahnen[bahn];
    TWettkDef &w = *logik.Slot();
    TSpielerDef &sp = *logik.Spieler();
    const int n = b.Wurfnummer;
    // The same condition as TKorrekturLogik::SuddenVictory. The two must agree, because
    // EAusbessernButtonClick picks the correction routine by that one while the fields shown
    // depend on this one.
    const bool sv = w.SatzpunkteOption3 || sp.SuddenVictorySatz || sp.SuddenVictoryTotal;
    if (sv) {
        const int svw = w.Zusatzwert1;
        // Room for the throws played plus one, up to the limit of the Sudden Victory. With svw 3
        // and n 1 the field takes 2 characters, with n 3 it takes 3. The length is set before the
        // text, since QLineEdit cuts text to the current limit.
        EVolle->setMaxLength(qMax(1, n < svw ? n + 1 : svw));
        EVolle->setVisible(!b.SatzBeendet);
        EVolle->setText(b.VolleWuerfe.text());
        EAbr->hide();
    } else {
        EVolle->setMaxLength(qMax(1, w.Wurf1));
        EVolle->setVisible(w.Wurf1 > 0 && !b.SatzBeendet && !b.Probe);
        EAbr->setMaxLength(qMax(1, w.Wurf2));
        EAbr->setVisible(w.Wurf2 > 0 && !b.SatzBeendet && !b.Probe);
        // While the first half is in play the second field is hidden and the first takes one throw
        // more than played: Wurf1 15 and n 7 give 8 characters. In the second half the same holds
        // for EAbr: n 20 gives 20 - 15 + 1 = 6. Once both halves are full the limits stay at Wurf1
        // and Wurf2.
        if (n < w.Wurf1) {
            EAbr->hide();
            EVolle->setMaxLength(n + 1);
        } else if (n < w.Wurf1 + w.Wurf2) {
            EAbr->setMaxLength(n - w.Wurf1 + 1);
        }
        EVolle->setText(b.VolleWuerfe.text());
        EAbr->setText(b.AbrWuerfe.text());
    }
    AktBahn = bahn;
    EName->setText(sp.Name);
    EVorname->setText(sp.Vorname);
    EPassnr->setText(sp.Passnr);
    EGebdatum->setText(sp.Gebdatum);
    BtnWurfNull->setEnabled(n > 0);
    BtnWurfNicht->setEnabled(n > 0);

    // Signals are off while the box and Ersatzliste are rebuilt, as the index handler would
    // otherwise look at a half-filled list. ErsatzTasteSetzen is called once afterwards instead.
    CErsatz->blockSignals(true);
    CErsatz->clear();
    Ersatzliste.clear();
    // Adds a substitute to the box and his player index to Ersatzliste in one go. Position i in
    // the box must stay position i in the list, because EErsatzButtonClick looks the player up
    // that way.
    const auto kandidat = [&](int index) {
        const TSpielerDef &e = w.Spieler[index];
        CErsatz->addItem((e.Vorname + QLatin1Char(' ') + e.Name).trimmed());
        Ersatzliste << index;
    };
    if (w.Art == TWettkArt::Einzelwettbewerb) {
        GErsatz->setVisible(w.Wertungsart == TWertungsart::Mannschaft);
        // isVisibleTo is used because the dialog itself may still be hidden here, when isVisible
        // would be false. The team places after the regular players are the substitutes: with
        // MannschaftSpieler 4 these are places 5 to 10, less empty places and players already
        // brought in.
        if (TMannschaftDef *m = w.MannschaftVon(sp); m && GErsatz->isVisibleTo(this))
            for (int platz = qMax(1, w.MannschaftSpieler + 1); platz <= 10; ++platz) {
                const int idx = m->Mitglieder[platz];
                if (idx >= 1 && idx <= MaxStarter && !w.Spieler[idx].Eingewechselt)
                    kandidat(idx);
            }
    } else if (w.SatzpunkteOption2) {
        GErsatz->hide();
    } else {
        GErsatz->show();
        // In a team game the substitutes sit at fixed indices of the slot's player table: 7 to 10
        // for the home side, 17 to 20 for the guests. Entries without a name or with Ersetzt set
        // are left out.
        const int von = sp.Heimspieler ? 7 : 17;
        for (int i = von; i <= von + 3; ++i) {
            const TSpielerDef &e = w.Spieler[i];
            if (e.Ersetzt == 0 && (!e.Vorname.isEmpty() || !e.Name.isEmpty()))
                kandidat(i);
        }
    }
    if (CErsatz->count() > 0)
        CErsatz->setCurrentIndex(0);
    CErsatz->blockSignals(false);
    ErsatzTasteSetzen();

    // Captions name the action that the next click performs, so they are the reverse of the
    // present state. The handlers test the same flags again instead of relying on the caption.
    BtnProbe->setText(b.Probe ? QStringLiteral("Probe beenden") : QStringLiteral("Probe starten"));
    BtnStop->setText(b.Gestoppt ? QStringLiteral("Bahn Start") : QStringLiteral("Bahn Stop"));
    BtnSpielStart->setVisible(laeuft(w));
    BtnSpielStart->setText(w.Gestoppt ? QStringLiteral("Spiel Start") : QStringLiteral("Spiel Stop"));
    BtnZeitStart->setVisible(laeuft(w) && !w.Gestoppt);
    BtnZeitStop->setVisible(laeuft(w) && !w.Gestoppt);
    for (QPushButton *k : {BtnWurfNicht, BtnWurfNull, BtnVerwarnung, BtnVerwarnungLoeschen})
        k->setVisible(!b.Probe);
    return true;
}

// Runs for lane messages in general; those of other lanes, or while the window is hidden, must not
// replace what it shows.
void TKorrektur::BahnNachrichtVerarbeitet(int bahn)
{
    if (isVisible() && bahn == m_bahn)
        BahnAnzeigen(bahn);
}

// Enables the substitution button when a candidate is selected and the team may still change. It
// is called after each refill and whenever the selection in the box changes.
void TKorrektur::ErsatzTasteSetzen()
{
    TKorrekturLogik logik(m_bahn);
    TWettkDef *w = logik.Slot();
    TSpielerDef *sp = logik.Spieler();
    bool an = CErsatz->count() > 0 && w && sp;
    // For a team game both substitute places of the side are looked at: if Ersatz1 and Ersatz2
    // both point to players already brought in, the button goes off. The range test comes first in
    // drin because an unused place need not hold a valid player index.
    if (an && w->Art != TWettkArt::Einzelwettbewerb) {
        TMannschaftDef *m = sp->Heimspieler ? w->Heim() : w->Gast();
        const auto drin = [&](int nr) { return nr >= 1 && nr <= MaxStarter && w->Spieler[nr].Eingewechselt; };
        if (m && drin(m->Ersatz1) && drin(m->Ersatz2))
            an = false;
        const int i = CErsatz->currentIndex();
        // One place may still be free while the selected player himself is already in play.
        if (an && i >= 0 && i < Ersatzliste.size() && w->Spieler[Ersatzliste[i]].Eingewechselt)
            an = false;
    }
    EErsatz->setEnabled(an && CErsatz->currentIndex() >= 0);
}

// Common end of the actions: the other views of the lane are refreshed with the changed state
// before the dialog ends.
void TKorrektur::schliessen()
{
    if (m_bahn >= 1)
        BahnfensterMotor->BahnAnsichtenAktualisieren(m_bahn);
    accept();
}

// Hands the typed strings to the routine that matches the play mode. Those routines compare them
// with the stored throws character by character, so unchanged text causes no correction.
void TKorrektur::EAusbessernButtonClick()
{
    TKorrekturLogik logik(m_bahn);
    if (!logik.Gueltig())
        return;
    // Hiding the dialog first does not disturb isVisibleTo below: it reports whether EAbr would be
    // shown within this dialog. isVisible would be false from here on, and the second half would
    // be dropped.
    hide();
    if (logik.SuddenVictory())
        logik.SuddenVictoryKorrigieren(EVolle->text());
    else
        logik.WuerfeKorrigieren(EVolle->text(), EAbr->text(), EAbr->isVisibleTo(this));
    schliessen();
}

// Switches the lane's Probe on or off, depending on its present state. What is sent depends on
// BahnEinst.Steuerung, referred to as v here.
void TKorrektur::BtnProbeClick()
{
    TKorrekturLogik logik(m_bahn);
    TWettkDef *w = logik.Slot();
    if (!w)
        return;
    TBahnZustand &b = Bahnen[m_bahn];
    const int v = BahnEinst.Steuerung;
    if (!b.Probe) {
        b.Probe = true;
        // For v 0 a positive ProbeWert1 takes precedence and goes out with command 91; otherwise
        // ProbeWert2 goes out with 92. For v 2 one message carries both values together with the
        // throw counts and the throw time.
        if (v == 0 && b.Ein) {
            if (w->ProbeWert1 > 0)
                BahnNachrichtSenden4(m_bahn, 34, 91, w->ProbeWert1, 0);
            else
                BahnNachrichtSenden4(m_bahn, 34, 92, w->ProbeWert2, 0);
        } else if (v == 2) {
            BahnNachrichtSenden6(m_bahn, 30, w->ProbeWert2, w->ProbeWert1, static_cast<std::uint8_t>(w->Wurf1),
                                 static_cast<std::uint8_t>(w->Wurf2), static_cast<std::uint8_t>(w->Wurfzeit));
        }
    } else {
        if (!b.Spielt)
            b.SatzLaeuft = true;
        if (b.Spielt) {
            // Cleared before the scan below, otherwise this lane would count itself as still in
            // Probe and the phase would not move on.
            b.Probe = false;
            bool nochProbe = false;
            for (int n = w->ErsteBahn; n <= w->LetzteBahn && n <= BahnenMax; ++n)
                nochProbe = nochProbe || (n >= 1 && w->BahnAktiv[n] && Bahnen[n].Probe);
            // The slot leaves the Probe phase with its last lane. With four active lanes in Probe,
            // ending three of them changes nothing here; the fourth sets the phase to Start.
            if (!nochProbe)
                w->Phase = WettkPhase::Start;
            if (v == 0) {
                if (b.Ein)
                    BahnNachrichtSenden2(m_bahn, 34, 95);
                // For v 0 the lanes of the slot go on together once none is left in Probe. A lane
                // marked FortsetzenNachProbe resumes its set through the routine of the game kind.
                // The other values of v carry on with this one lane straight away.
                if (!nochProbe)
                    for (int n = qMax(1, int(w->ErsteBahn)); n <= w->LetzteBahn && n <= BahnenMax; ++n) {
                        IBahnSpiel *s = BahnSpielVonArt(static_cast<int>(w->Art));
                        if (Bahnen[n].FortsetzenNachProbe && s)
                            s->BahnSatzFortsetzen(n, false);
                        else if (b.Ein)
                            BahnSpielvorgabeSenden(n);
                    }
            } else if (b.Ein) {
                BahnSpielvorgabeSenden(m_bahn);
                BahnNachrichtSenden2(m_bahn, 34, 109);
            }
        }
    }
    // Starting or ending the Probe also lifts a stop of the lane, so the next opening offers "Bahn
    // Stop" again.
    b.Gestoppt = false;
    schliessen();
}

void TKorrektur::BtnStopClick()
{
    TKorrekturLogik(m_bahn).BahnStop();
    schliessen();
}

void TKorrektur::BtnAbbrechenClick()
{
    // Anything but a clear yes returns with the lane untouched and the window still open.
    if (FrageJaNein(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Durchgang abbrechen ?"))) != mrJa)
        return;
    TKorrekturLogik(m_bahn).DurchgangAbbrechen();
    schliessen();
}

// Stops or continues the whole slot, not just this lane, after a question worded for the kind of
// competition. A slot that is not running is left alone.
void TKorrektur::BtnSpielStartClick()
{
    TKorrekturLogik logik(m_bahn);
    TWettkDef *w = logik.Slot();
    if (!w || !laeuft(*w))
        return;
    const bool einzel = w->Art == TWettkArt::Einzelwettbewerb;
    // The engine wants the slot number, whereas logik.Slot() gives the slot's data; the number is
    // taken from the lane.
    const int slot = Bahnen[m_bahn].Wettk;
    if (w->Gestoppt) {
        // Declining the question skips the engine call, but the window is refreshed and closed in
        // either case.
        if (FrageJaNein(TextNachGruppe(QStringLiteral("Hinweis"), einzel ? QStringLiteral("Wettkampf starten ?") : QStringLiteral("Spiel starten ?"))) == mrJa)
            BahnfensterMotor->Fortsetzen(slot);
    } else if (FrageJaNein(TextNachGruppe(QStringLiteral("Hinweis"), einzel ? QStringLiteral("Wettkampf stoppen ?") : QStringLiteral("Spiel stoppen ?"))) == mrJa) {
        BahnfensterMotor->Stoppen(slot);
    }
    BahnAnzeigen(m_bahn);
    schliessen();
}

// Despite being opened for one lane, this and the stop below act on the lanes of the whole slot,
// see ZeitStartStop.
void TKorrektur::BtnZeitStartClick()
{
    TKorrekturLogik(m_bahn).ZeitStartStop(true);
    schliessen();
}

void TKorrektur::BtnZeitStopClick()
{
    TKorrekturLogik(m_bahn).ZeitStartStop(false);
    schliessen();
}

// Brings in the player selected in CErsatz for the one on the lane. The exchange itself is done by
// the routine of the game kind; Eingewechselt tells the caller about it after the window has
// closed.
void TKorrektur::EErsatzButtonClick()
{
    TKorrekturLogik logik(m_bahn);
    TWettkDef *w = logik.Slot();
    TSpielerDef *sp = logik.Spieler();
    if (!w || !sp)
        return;
    TMannschaftDef *m = w->MannschaftVon(*sp);
    if (!m) {
        Eingewechselt = true;
        schliessen();
        return;
    }
    const auto drin = [&](int nr) { return nr >= 1 && nr <= MaxStarter && w->Spieler[nr].Eingewechselt; };
    // The question speaks of a second substitute as soon as either place of the team is taken by a
    // player already brought in.
    const QString frage = drin(m->Ersatz1) || drin(m->Ersatz2) ? QStringLiteral("zweiten Ersatzspieler einsetzen ?")
                                                               : QStringLiteral("Ersatzspieler einsetzen ?");
    if (FrageJaNein(TextNachGruppe(QStringLiteral("Hinweis"), frage)) == mrNein)
        return;
    // The selection is read after the question has been answered, and checked against the list
    // because -1 means no selection.
    const int i = CErsatz->currentIndex();
    if (i < 0 || i >= Ersatzliste.size())
        return;
    if (IBahnSpiel *s = BahnSpielVonArt(static_cast<int>(w->Art)))
        s->AuswechslungSpieler(m_bahn, Ersatzliste[i]);
    Eingewechselt = true;
    schliessen();
}

void TKorrektur::BtnVerwarnungClick()
{
    TKorrekturLogik(m_bahn).Verwarnung();
    schliessen();
}

void TKorrektur::BtnVerwarnungLoeschenClick()
{
    TKorrekturLogik(m_bahn).VerwarnungLoeschen();
    schliessen();
}

void TKorrektur::BtnWurfNichtClick()
{
    TKorrekturLogik(m_bahn).WurfNicht();
    schliessen();
}

void TKorrektur::BtnWurfNullClick()
{
    TKorrekturLogik(m_bahn).WurfNull();
    schliessen();
}

// Asks the lane for its throw time and opens the input box with the stored value at once. The
// answer from the lane can then arrive through WurfzeitEingabe while the box is open.
void TKorrektur::BtnWurfzeitClick()
{
    TKorrekturLogik logik(m_bahn);
    logik.WurfzeitAnfordern();
    // The time is stored in tenths: 25 is offered as "2.5".
    QString wert = QString::number(Bahnen[m_bahn].Wurfzeit / 10.0, 'f', 1);
    const int modus = WurfzeitIntervall == 10 ? 2 : 1;
    // Marks the span in which the input box belongs to the throw time. Without it a time reported
    // by the lane could land in an input box opened for something else.
    m_wurfzeitEingabe = true;
    const int r = WertEingeben(QStringLiteral("Wurfzeit:"), false, QStringLiteral("#0.0"), 0.1f, modus, wert);
    m_wurfzeitEingabe = false;
    // WurfzeitUebernehmen checks the text and ignores unusable or unchanged input, so no check is
    // made here.
    if (r == mrOk)
        logik.WurfzeitUebernehmen(wert);
    schliessen();
}

// Overwrites the text in the box with the reported time, in the same format as the starting value.
// The pointer test covers a report that comes while no box exists.
void TKorrektur::WurfzeitEingabe(int zehntel)
{
    if (m_wurfzeitEingabe && Eingabefenster)
        Eingabefenster->TextSetzen(QString::number(zehntel / 10.0, 'f', 1));
}

// Opens the control window that fits the configured Steuerung through its hook. With the hook
// unset or another value of Steuerung the click just closes this window.
void TKorrektur::BtnBahnsteuerungClick()
{
    const int v = BahnEinst.Steuerung;
    if (v == 0 && BahnWerkzeuge.SteuerungBrandel)
        BahnWerkzeuge.SteuerungBrandel(m_bahn);
    else if ((v == 1 || v == 2) && BahnWerkzeuge.SteuerungMorvak)
        BahnWerkzeuge.SteuerungMorvak(m_bahn);
    schliessen();
}

void TKorrektur::SpielerdatenAufklappen()
{
    // The range is checked here because Bahnen is indexed directly below.
    if (m_bahn < 1 || m_bahn > BahnenMax || !TKorrekturLogik(m_bahn).Spieler())
        return;
    // Saves what has been typed so far, as the reload after the player data window would otherwise
    // replace it with the stored names.
    ENameExit();
    BahnfensterMotor->SpielerdatenAufklappen(Bahnen[m_bahn].Wettk, Bahnen[m_bahn].Spieler, EName);
    BahnAnzeigen(m_bahn);
}

// Writes the four fields into the player as soon as one of them is finished; there is no separate
// save step and closing the window does not undo it.
void TKorrektur::ENameExit()
{
    TSpielerDef *sp = TKorrekturLogik(m_bahn).Spieler();
    if (!sp)
        return;
    sp->Name = EName->text();
    sp->Vorname = EVorname->text();
    sp->Passnr = EPassnr->text();
    sp->Gebdatum = EGebdatum->text();
    // The display name is rebuilt from both parts; trimming removes the stray blank when one of
    // them is empty.
    sp->Spielername.setText((sp->Vorname + QLatin1Char(' ') + sp->Name).trimmed());
}

void TKorrektur::keyPressEvent(QKeyEvent *e)
{
    // Function keys get their chance first, so that they keep working while this modal window has
    // the focus. The rest, such as Escape, is left to QDialog.
    if (FunktionstasteWeitergeben(e))
        return;
    QDialog::keyPressEvent(e);
}

// A repeated call keeps the existing window and merely sets the hook again. With a parent given,
// Qt deletes the window together with it, so KorrekturFreigeben has to run before the parent goes.
void KorrekturAnlegen(QWidget *parent)
{
    if (!g_korrektur)
        g_korrektur = new TKorrektur(parent);
    BahnWerkzeuge.Korrektur = [](int bahn) { KorrekturZeigen(bahn); };
}

// Clears the pointer and the hook too, so that a later request through either finds nothing
// instead of a deleted window.
void KorrekturFreigeben()
{
    delete g_korrektur;
    g_korrektur = nullptr;
    BahnWerkzeuge.Korrektur = nullptr;
}

TKorrektur *Korrektur() { return g_korrektur; }

void KorrekturZeigen(int bahn)
{
    // The window is filled before it is shown, and a lane without slot, player or set in play does
    // not open it.
    if (!g_korrektur || !g_korrektur->BahnAnzeigen(bahn))
        return;
    // Reset for each opening, so that the flag afterwards speaks of this showing and not of an
    // earlier one.
    g_korrektur->Eingewechselt = false;
    BildschirmMitte(g_korrektur);
    ModalZeigen(g_korrektur);
}
