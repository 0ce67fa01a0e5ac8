/*
 * Builds the large display's configuration dialog and moves values between its controls, the
 * stored layouts and the boards. Vorbereiten fills the controls from a team's record, the current
 * competition or the program defaults, Werte reads them back, and BtnOkClick stores them where
 * they came from. Because the window object is reused, Vorbereiten has to run before it is shown.
 * The show buttons act on the boards at once, without "Ok". Text and picture shows share one
 * timer, which also pauses the advert cycle while they last.
 */
#include "displays/grossanzfenster.h"
#include "displays/werkzeugbilder.h"

#include "displays/anzeigetafel.h"
#include "displays/fensterseiten.h"
#include "displays/grossanzeige.h"
#include "displays/laufschriftseite.h"
#include "displays/layouttafel.h"
#include "displays/werbeseiten.h"
#include "data/settings/einstellungen.h"
#include "data/settings/register.h"
#include "engine/ports.h"
#include "foundation/records.h"
#include "foundation/state.h"
#include "foundation/ui/farbe.h"
#include "foundation/ui/uiumgebung.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Same order as CSchrift, CGroesse and TGrossanzWerte::Schriften; the index is what ties a label
// to its font.
const char *const schriftTexte[] = {"Header:", "Spielernamen:", "Ergebnisse:", "Total:"};
constexpr qint32 FeldFrei = 0xEFE3DE;
constexpr qint32 FeldGewaehlt = 0xB57C64;

// The slider with its two arrows ("Wechselgeschwindigkeit verringern" / "vergrößern").
void pfeile(QWidget *eltern, QGridLayout *l, int zeile, QSlider *bar, QCheckBox *schalter)
{
    auto *links = AnzeigeWerkzeug(eltern, TWerkzeugbild::Links, QStringLiteral("Wechselgeschwindigkeit verringern"));
    auto *rechts = AnzeigeWerkzeug(eltern, TWerkzeugbild::Rechts, QStringLiteral("Wechselgeschwindigkeit vergrößern"));
    for (QToolButton *b : {links, rechts}) {
        // A held arrow keeps clicking every 200 ms. The slider limits the value to its range, so
        // further steps at either end change nothing.
        b->setAutoRepeat(true);
        b->setAutoRepeatInterval(200);
        QObject::connect(schalter, &QCheckBox::toggled, b, &QWidget::setEnabled);
    }
    l->addWidget(links, zeile, 1);
    l->addWidget(bar, zeile, 2);
    l->addWidget(rechts, zeile, 3);
    QObject::connect(schalter, &QCheckBox::toggled, bar, &QWidget::setEnabled);
    // A higher position means a shorter interval (110000 - position), so the left arrow slows
    // down: from 80000 to 75000 the interval grows from 30000 to 35000.
    QObject::connect(links, &QToolButton::clicked, bar, [bar] { bar->setValue(bar->value() - 5000); });
    QObject::connect(rechts, &QToolButton::clicked, bar, [bar] { bar->setValue(bar->value() + 5000); });
}

} // namespace

// Page 1 is built here, pages 2 to 7 by the shared helpers. Those helpers create the buttons and
// page objects behind the members, so the connections and hooks at the end must stay after them.
TGrossanz::TGrossanz(QWidget *parent)
    : TAnzeigeSeitenDialog(parent, QStringLiteral("Großanzeige"), LayoutFensterSeiten())
{
    // page 1
    auto *s1 = new QWidget(this);
    auto *l1 = new QVBoxLayout(s1);
    GAnzeige = new QGroupBox(QStringLiteral("Anzeige"), s1);
    auto *ga = new QGridLayout(GAnzeige);
    auto *felder = new QHBoxLayout;
    for (int i = 0; i < 5; ++i) {
        // A reference to the array element, so the assignment below fills the member. The click
        // handler copies i, because the loop variable is gone when the click comes.
        QPushButton *&f = Bildschirmfeld[static_cast<size_t>(i)];
        f = AnzeigeKnopf(GAnzeige, QString::number(i + 1));
        f->setFixedSize(36, 28);
        felder->addWidget(f);
        connect(f, &QPushButton::clicked, this, [this, i] { BildschirmKlick(i); });
    }
    felder->addStretch();
    ga->addLayout(felder, 0, 0, 1, 4);
    CBWechsel = new QCheckBox(QStringLiteral("Spiele wechseln automatisch"), GAnzeige);
    ga->addWidget(CBWechsel, 1, 0);
    TBWechsel = WechselSpur(GAnzeige, 10000);
    TBWechsel->setToolTip(QStringLiteral("Wechselgeschwindigkeit"));
    pfeile(GAnzeige, ga, 1, TBWechsel, CBWechsel);
    l1->addWidget(GAnzeige);

    GEinzel = new QGroupBox(QStringLiteral("Einzelwettbewerb"), s1);
    auto *ge = new QGridLayout(GEinzel);
    CSortierung = SortierungAnfuegen(GEinzel, ge);
    CBListeWechsel = new QCheckBox(QStringLiteral("Listenzeilen wechseln"), GEinzel);
    ge->addWidget(CBListeWechsel, 1, 0);
    TBListe = WechselSpur(GEinzel, 10000);
    pfeile(GEinzel, ge, 1, TBListe, CBListeWechsel);
    CBSpielbahnen = new QCheckBox(QStringLiteral("Spielbahnen anzeigen"), GEinzel);
    ge->addWidget(CBSpielbahnen, 2, 0);
    l1->addWidget(GEinzel);

    GMannschaft = new QGroupBox(QStringLiteral("Mannschaftsspiel"), s1);
    auto *gm = new QGridLayout(GMannschaft);
    CBTafelWechsel = new QCheckBox(QStringLiteral("Wechsel Satztafel und Ergebnistafel"), GMannschaft);
    gm->addWidget(CBTafelWechsel, 0, 0);
    TBTafel = WechselSpur(GMannschaft, 10000);
    pfeile(GMannschaft, gm, 0, TBTafel, CBTafelWechsel);
    l1->addWidget(GMannschaft);
    l1->addStretch();
    Seiten->addWidget(s1);

    // pages 2 to 7
    WerbeseitenAnlegen(*this, WerbeartGross, SeitenartGrossText, SeitenartGrossBild, SeitenartGrossLaufschrift);
    LayoutseitenAnlegen(*this, schriftTexte, {});
    resize(960, 680);

    // One tick per second; TimerEinblendungGo counts the ticks up to the chosen duration.
    TimerEinblendung.setInterval(1000);
    connect(&TimerEinblendung, &QTimer::timeout, this, [this] { TimerEinblendungGo(); });
    SeitenwahlAnbinden(*this, [this](int seite) { SeiteZeigen(seite); });
    connect(BtnStandard6, &QPushButton::clicked, this, [this] { Standard6Click(); });
    connect(BtnStandard7, &QPushButton::clicked, this, [this] { Standard7Click(); });
    connect(BtnAktualisieren6, &QPushButton::clicked, this, [this] { AktualisierenClick(false); });
    connect(BtnAktualisieren7, &QPushButton::clicked, this, [this] { AktualisierenClick(true); });
    FarbeinstellungAnbinden(BtnFarbeinstellung, 2);
    // Marks the layout as set by hand; the two standard buttons clear the mark again.
    LayoutTafelnVerbinden(Tafeln, [this] { Manuell = true; });
    connect(BtnOk, &QPushButton::clicked, this, [this] { BtnOkClick(); });
    Werbung->AnzeigenAktion = [this] { WerbungAnzeigenClick(); };
    Text->AnzeigenAktion = [this] { TextAnzeigenClick(); };
    Bild->AnzeigenAktion = [this] { BildAnzeigenClick(); };
    Laufschrift->AnzeigenAktion = [this] { LaufschriftAnzeigenClick(); };
    Laufschrift->BeendenAktion = [this] { LaufschriftBeendenClick(); };
    // the boards' ticker background is the colour setting, not the stored row's
    Laufschrift->BtnHintergrund->disconnect();
    connect(Laufschrift->BtnHintergrund, &QToolButton::clicked, this, [this] { LaufschriftHintergrundClick(); });
}

bool TGrossanz::SeiteOffen(int seite) const { return SeitenknotenOffen(Baum, seite); }

// A request for a closed page is ignored and the page shown so far stays.
void TGrossanz::SeiteZeigen(int seite)
{
    if (SeiteOffen(seite))
        SeiteWechseln(*this, *Werbung, *Text, seite);
}

void TGrossanz::LayoutSetzen(const TGrossanzWerte &w) { LayoutwahlSetzen(*this, w); }

// The colour is how a chosen screen is told from a free one, so this has to follow each change of
// Bildschirmauswahl.
void TGrossanz::feldFaerben(int i)
{
    Bildschirmfeld[static_cast<size_t>(i)]->setStyleSheet(QStringLiteral("background-color: %1")
        .arg(Farbname(Bildschirmauswahl[static_cast<size_t>(i)] ? FeldGewaehlt : FeldFrei)));
}

// Fills the whole window for the next showing. The source is the team record if Mannschaft is set,
// else the current competition, else the defaults.
void TGrossanz::Vorbereiten()
{
    FensterVorbereitenBeginnen(*this, *Text);
    // The previous showing may have closed page 6 or 7 for another kind of competition, so all
    // nodes are opened before the choice is made again.
    for (int i = 0; i < 7; ++i)
        Baum->topLevelItem(i)->setDisabled(false);
    std::array<bool, 5> maske{};
    if (Mannschaft) {
        // the team window's list, adverts flag, screens and team fonts; the rest keeps its content
        const TAnzeigeDef &t = *Mannschaft;
        Werbung->Vorbereiten(t.Werbetext, t.Werbung != 0);
        NurMannschaftsgruppen(Baum, {GEinzel, GLayoutEinzel}, {GMannschaft, GLayoutMannschaft});
        const auto schriften = GrossanzMannschaftSchriften(t);
        for (size_t i = 0; i < 4; ++i)
            SchriftwahlSetzen(CSchrift[i], CGroesse[i], schriften[i]);
        // Only the screen mask is taken from the converted team record; its other values are
        // dropped.
        maske = GrossanzWerteAusLayout(t).Bildschirme;
    } else {
        const TWettkDef *slot = AktWettk();
        const TAnzeigeDef &d = slot ? slot->Grossanzeige : Grossanzeigevorgabe;
        const TGrossanzWerte w = GrossanzWerteAusLayout(d);
        Werbung->Vorbereiten(d.Werbetext, d.Werbung != 0);
        // Takes effect on opening, not only on "Ok": the running change of games gets the stored
        // state and interval, for example 110000 - 80000 = 30000.
        GrossanzeigeLauf().WechselSetzen(w.Wechsel, InfoIntervall(w.WechselPosition));
        CBWechsel->setChecked(w.Wechsel);
        TBWechsel->setValue(w.WechselPosition);
        CBTafelWechsel->setChecked(w.TafelWechsel);
        TBTafel->setValue(w.TafelPosition);
        CBListeWechsel->setChecked(w.ListeWechsel);
        TBListe->setValue(w.ListePosition);
        // Keeps a stored value above 4 from leaving the box without a selected entry; a 9 selects
        // the last one.
        CSortierung->setCurrentIndex(std::clamp(w.Sortierung, 0, 4));
        CBSpielbahnen->setChecked(w.Spielbahnen);
        Manuell = w.Manuell;
        const bool einzel = slot && slot->Art == TWettkArt::Einzelwettbewerb;
        const bool team = slot && slot->Art == TWettkArt::Mannschaftsspiel;
        // Without a competition the defaults are edited, and they hold both kinds, so both groups
        // stay usable.
        GEinzel->setEnabled(!slot || einzel);
        GLayoutEinzel->setEnabled(!slot || einzel);
        GMannschaft->setEnabled(!slot || team);
        GLayoutMannschaft->setEnabled(!slot || team);
        if (slot) {
            // Tree items count from 0, pages from 1: item 6 is page 7 (single tables), item 5 is
            // page 6 (team layout). A single competition closes page 6, any other closes page 7.
            Baum->topLevelItem(6)->setDisabled(!einzel);
            Baum->topLevelItem(5)->setDisabled(einzel);
        }
        LayoutSetzen(w);
        maske = w.Bildschirme;
    }
    for (TLayoutTafel *t : Tafeln)
        t->BreitenModus(false);
    // sliders and arrows follow their check boxes
    for (QCheckBox *cb : {CBWechsel, CBTafelWechsel, CBListeWechsel})
        emit cb->toggled(cb->isChecked());
    Text->Kopiedatei = QDir(TempDir).filePath(QStringLiteral("Grossanzeige.txt"));
    Text->Vorbereiten();
    Bild->Vorbereiten();
    Laufschrift->Vorbereiten();
    // Reset only after the pages are prepared, so a mark left by filling them is gone before the
    // user starts editing.
    Text->Geaendert = false;
    Laufschrift->Geaendert = false;
    // only extra screens that exist can be chosen
    for (int i = 0; i < 5; ++i) {
        const bool da = GrossAnzeige && ZusatzbildschirmPruefen(i);
        Bildschirmfeld[static_cast<size_t>(i)]->setEnabled(da);
        // A stored screen that does not exist now loses its mark, and "Ok" then stores the mask
        // without it. If no mark is left, GrossanzMaske falls back to screen 2.
        Bildschirmauswahl[static_cast<size_t>(i)] = da && maske[static_cast<size_t>(i)];
        feldFaerben(i);
    }
}

// Switches one mark and leaves the others, so several screens can be chosen. The boards do not
// move yet; that takes "Aktualisieren", or a later binding with the mask stored by "Ok".
void TGrossanz::BildschirmKlick(int i)
{
    if (i < 0 || i >= 5 || !Bildschirmfeld[static_cast<size_t>(i)]->isEnabled())
        return;
    Bildschirmauswahl[static_cast<size_t>(i)] = !Bildschirmauswahl[static_cast<size_t>(i)];
    feldFaerben(i);
}

// The helper reads the values it knows from the window; the screens and the change between the two
// team boards are added here.
TGrossanzWerte TGrossanz::Werte() const
{
    TGrossanzWerte w;
    FensterwerteLesen(*this, w);
    w.Bildschirme = Bildschirmauswahl;
    w.TafelWechsel = CBTafelWechsel->isChecked();
    w.TafelPosition = TBTafel->value();
    return w;
}

// Starts from the current values, so unsaved entries outside the team layout survive. Manuell is
// cleared in the member too, because w is dropped after the call.
void TGrossanz::Standard6Click()
{
    TGrossanzWerte w = Werte();
    GrossanzStandardMannschaft(w);
    Manuell = false;
    LayoutSetzen(w);
}

// The same for the single grids and their two fonts; the team fonts and grids pass through
// unchanged.
void TGrossanz::Standard7Click()
{
    TGrossanzWerte w = Werte();
    GrossanzStandardEinzel(w);
    Manuell = false;
    LayoutSetzen(w);
}

// Page 7 stores the single layout as default, any other page the team layout. In memory the
// control values and the screen mask go into the defaults as well, while the file gets just the
// keys named by StandardSchluessel. List name and adverts flag of the defaults stay.
void TGrossanz::AlsStandardSpeichern()
{
    const TGrossanzWerte w = Werte();
    const bool einzel = Seite() == 7;
    GrossanzWerteSpeichern(w, Grossanzeigevorgabe, einzel ? TGrossanzZiel::Einzelwettbewerb : TGrossanzZiel::Mannschaftsspiel,
                           false);
    static const char *const staemme[] = {"Header", "Spieler", "Ergebnis", "Total"};
    EinstellungenSchreiben(QStringLiteral("Anzeige"), StandardSchluessel(QStringLiteral("Grossanz"), einzel, staemme));
}

// Returns an empty list without a current competition, so callers that loop over it need no check
// of their own.
QList<TAnzeige *> TGrossanz::TafelnDesWettkampfs() const
{
    QList<TAnzeige *> l;
    const TWettkDef *slot = AktWettk();
    if (!slot)
        return l;
    for (int i = 0; i < AnzahlTafeln; ++i) {
        TAnzeige *t = GrossanzeigeLauf().Tafeln.Tafel(i);
        // Boards count from 0 but AufTafel from 1: board index 2 is AufTafel[3]. Tafel may return
        // null for a board without a window.
        if (t && t->isVisible() && slot->Grossanzeige.AufTafel[i + 1])
            l << t;
    }
    return l;
}

// Writes list and flag straight into the competition's layout, so "Ok" is not needed. Without a
// chosen list nothing happens.
void TGrossanz::WerbungAnzeigenClick()
{
    TWettkDef *slot = AktWettk();
    if (!slot || Werbung->Listenname().isEmpty())
        return;
    slot->Grossanzeige.Werbung = 1;
    slot->Grossanzeige.Werbetext = Werbung->Listenname();
    GrossanzeigeLauf().WerbungStarten(AktWettkNr);
}

// Starts or restarts the countdown. A second show during a running one must not record the advert
// timer again: it is already stopped, would be remembered as inactive, and the adverts would not
// resume afterwards.
void TGrossanz::einblenden(int sekunden)
{
    Zaehler = 0;
    Anzeigesekunden = sekunden;
    // the advert cycle rests while the show lasts
    if (!m_werbungGemerkt) {
        m_werbungGemerkt = true;
        m_werbungWar = GrossanzeigeLauf().TimerWerbung.isActive();
    }
    GrossanzeigeLauf().TimerWerbung.stop();
    TimerEinblendung.start();
}

void TGrossanz::TextAnzeigenClick()
{
    // With no board to show on, the return comes before einblenden, so the advert cycle keeps
    // running.
    const QList<TAnzeige *> tafeln = TafelnDesWettkampfs();
    if (tafeln.isEmpty())
        return;
    const QString html = Text->Editor->toHtml();
    for (TAnzeige *t : tafeln) {
        t->TextAnzeigen(html);
        t->WerbungVorne(true);
    }
    // Text that is not a number becomes 0, and the first tick then ends the show after about one
    // second.
    einblenden(Text->Sekunden().toInt());
}

void TGrossanz::BildAnzeigenClick()
{
    const QList<TAnzeige *> tafeln = TafelnDesWettkampfs();
    if (tafeln.isEmpty() || Bild->Bildpfad.isEmpty())
        return;
    for (TAnzeige *t : tafeln) {
        t->WerbungAnzeigen(Bild->Bildpfad);
        t->WerbungVorne(true);
    }
    einblenden(Bild->Sekunden().toInt());
}

// With 20 seconds, ticks 1 to 19 return early and tick 20 ends the show. The boards are looked up
// again at that point, so one closed in the meantime is not touched.
void TGrossanz::TimerEinblendungGo()
{
    if (++Zaehler < Anzeigesekunden)
        return;
    for (TAnzeige *t : TafelnDesWettkampfs())
        t->WerbungVorne(false);
    TimerEinblendung.stop();
    // Restarts the advert cycle only if it ran before the show; clearing m_werbungGemerkt below
    // lets the next show record the state afresh.
    if (m_werbungGemerkt && m_werbungWar)
        GrossanzeigeLauf().TimerWerbung.start();
    m_werbungGemerkt = false;
}

// Does not go through einblenden: the ticker has no countdown here and leaves the advert cycle
// alone.
void TGrossanz::LaufschriftAnzeigenClick()
{
    const TLaufschrift l = Laufschrift->Werte();
    for (TAnzeige *t : TafelnDesWettkampfs())
        t->LaufschriftStarten(l.Zeilen, l.Schrift, l.Groesse, l.Farbe, l.Stil);
}

void TGrossanz::LaufschriftBeendenClick()
{
    for (TAnzeige *t : TafelnDesWettkampfs())
        t->LaufschriftBeenden();
}

// Changes the program-wide ticker colour at once, without "Ok". The choice works on a copy, so a
// rejected one leaves the setting as it was.
void TGrossanz::LaufschriftHintergrundClick()
{
    qint32 f = ColorTLaufschrift;
    if (!EinzelfarbeWaehlen(f))
        return;
    ColorTLaufschrift = f;
    for (TAnzeige *t : TafelnDesWettkampfs())
        t->FarbenSetzen();
}

// Applies the layout of page 6 or 7 to the running boards. The competition is unbound under the
// old mask, gets its new mask and is bound again, then redrawn; the mask change has to stay
// between the two.
void TGrossanz::AktualisierenClick(bool einzel)
{
    TWettkDef *slot = AktWettk();
    if (!slot)
        return;
    // the boards open before the re-binding take their marks from the screen fields
    std::array<bool, 5> offen{};
    for (int i = 0; i < AnzahlTafeln; ++i) {
        const TAnzeige *t = GrossanzeigeLauf().Tafeln.Tafel(i);
        offen[static_cast<size_t>(i)] = t && t->isVisible();
    }
    Manuell = true;
    TGrossanzWerte w = Werte();
    TAnzeigeDef &d = slot->Grossanzeige;
    // GrossanzWerteSpeichern is used here as a converter and overwrites d completely enough to
    // touch control values. The old record is put back afterwards, and single fields are copied
    // over from neu.
    const TAnzeigeDef vorher = d;
    GrossanzWerteSpeichern(w, d, einzel ? TGrossanzZiel::Einzelwettbewerb : TGrossanzZiel::Mannschaftsspiel, false);
    // only the layout of the page: the control values wait for "Ok"
    TAnzeigeDef neu = d;
    d = vorher;
    if (einzel) {
        d.Spielbahnen = neu.Spielbahnen;
        // Tabelle counts from 1, so 3 to 5 are the starter, player and team grids of a single
        // competition.
        for (int t = 3; t <= 5; ++t) {
            d.Tabelle(t).Sichtbar = neu.Tabelle(t).Sichtbar;
            d.Tabelle(t).Breite = neu.Tabelle(t).Breite;
            d.Tabelle(t).ZellSchrift = neu.Tabelle(t).ZellSchrift;
        }
    } else {
        d.Kopf = neu.Kopf;
        d.Spieler = neu.Spieler;
        d.Ergebnis = neu.Ergebnis;
        d.Total = neu.Total;
        d.Ergebnistafel = neu.Ergebnistafel;
        d.Satztafel = neu.Satztafel;
    }
    d.Manuell = 1;
    GrossanzeigeLauf().Schaltung.Ausschalten(AktWettkNr);
    d.Art = GrossanzMaskeOffen(d.Art, offen, Bildschirmauswahl);
    GrossanzeigeLauf().Schaltung.Einschalten(AktWettkNr);
    GrossanzeigeLauf().Schaltung.Aktualisieren(AktWettkNr);
}

// Pages with unsaved edits ask first, then the values are read once and stored in one of three
// places. The team and defaults branches return early, as they have no competition whose boards
// need a redraw.
void TGrossanz::BtnOkClick()
{
    Werbung->AenderungSpeichernFragen();
    Text->AenderungSpeichernFragen();
    Laufschrift->AenderungSpeichernFragen();
    const TGrossanzWerte w = Werte();
    if (Mannschaft) {
        GrossanzMannschaftSpeichern(w, *Mannschaft);
        accept();
        return;
    }
    TWettkDef *slot = AktWettk();
    if (!slot) {
        GrossanzVorgabenSpeichern(w);
        accept();
        return;
    }
    // Without a chosen list the competition keeps its stored list name and adverts flag.
    const bool liste = !Werbung->Listenname().isEmpty();
    const TGrossanzZiel ziel =
        slot->Art == TWettkArt::Einzelwettbewerb ? TGrossanzZiel::Einzelwettbewerb : TGrossanzZiel::Mannschaftsspiel;
    GrossanzWerteSpeichern(w, slot->Grossanzeige, ziel, liste);
    GrossanzeigeLauf().WechselSetzen(w.Wechsel, InfoIntervall(w.WechselPosition));
    // The adverts are touched only if the competition holds at least one board.
    bool gebunden = false;
    for (int i = 1; i <= AnzahlTafeln; ++i)
        gebunden = gebunden || slot->Grossanzeige.AufTafel[i];
    if (gebunden) {
        if (Werbung->CBWerbungAnzeigen->isChecked())
            GrossanzeigeLauf().WerbungStarten(AktWettkNr);
        else if (!slot->Grossanzeige.WerbungZeigt)
            GrossanzeigeLauf().Zyklus.WerbungAnzeigen(AktWettkNr);
    }
    GrossanzeigeLauf().Schaltung.Aktualisieren(AktWettkNr);
    EnginePorts().ansicht->HauptfensterAktualisieren();
    accept();
}

// The check must come before the creation; true means that this call made the window.
bool GrossanzeigeErstellen(QWidget *parent)
{
    const bool neu = !AnzeigeFenster<TGrossanz>();
    AnzeigeFensterErstellen<TGrossanz>(parent);
    return neu;
}

// Deleting a null pointer does nothing, so this may be called without a window.
void GrossanzeigeFreigeben() { delete AnzeigeFenster<TGrossanz>().data(); }

void GrossanzeigeZeigen(QWidget *parent, int seite)
{
    if (!GrossAnzeige)
        return;
    TGrossanz *fenster = AnzeigeFensterErstellen<TGrossanz>(parent);
    fenster->Vorbereiten();
    const bool einzel = AktWettk() && AktWettk()->Art == TWettkArt::Einzelwettbewerb;
    // Needs Vorbereiten first, because that decides which pages are open. Asking for page 6 with a
    // single competition leads to page 7.
    fenster->SeiteZeigen(fenster->SeiteOffen(seite) ? seite : (einzel ? 7 : 6));
    ModalZeigen(fenster);
}

bool GrossanzeigeMannschaftZeigen(QWidget *parent, TAnzeigeDef &team, int seite)
{
    return GrossAnzeige && AnzeigeFensterMannschaftZeigen<TGrossanz>(parent, team, seite, 6);
}
