/*
 * Builds the seven-page configuration dialog for the info displays and moves settings between its
 * widgets and the stored layouts. The constructor creates and connects the widgets without loading
 * a layout, so Vorbereiten has to run before each showing; it fills them from the team settings,
 * the current competition or the defaults. Werte goes the other way and gathers the widgets into
 * one TInfoWerte, which the Ok, refresh and standard handlers work from. Which displays are chosen
 * lives in m_ausgewaehlt, limited by m_vorhanden to displays with an address. The free functions
 * at the end create, show and delete the window.
 */
#include "displays/infoanzfenster.h"
#include "displays/werkzeugbilder.h"

#include "displays/anzeigefeld.h"
#include "displays/fensterhilfe.h"
#include "displays/fensterseiten.h"
#include "displays/infoanzeige.h"
#include "displays/laufschriftseite.h"
#include "displays/layouttafel.h"
#include "displays/monitoradresse.h"
#include "displays/monitoradressfenster.h"
#include "displays/werbeseiten.h"
#include "data/settings/einstellungen.h"
#include "data/settings/register.h"
#include "foundation/dialoghook.h"
#include "foundation/records.h"
#include "foundation/state.h"
#include "foundation/ui/uiumgebung.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFontComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Labels of the five font choosers on page 6; their order has to match EInfoSchrift, because
// CSchrift and CGroesse are indexed by it.
const char *const schriftTexte[] = {"Header:", "Spaltennamen:", "Spielernamen:", "Ergebnisse:", "Total:"};

} // namespace

TInfoanzFenster::TInfoanzFenster(QWidget *parent)
    : TAnzeigeSeitenDialog(parent, QStringLiteral("Infoanzeige"), LayoutFensterSeiten())
{
    // page 1
    auto *s1 = new QWidget(this);
    auto *l1 = new QVBoxLayout(s1);
    GAnzeige = new QGroupBox(QStringLiteral("Anzeige"), s1);
    auto *ga = new QGridLayout(GAnzeige);
    ga->addWidget(new QLabel(QStringLiteral("Display:"), GAnzeige), 0, 0);
    auto *felder = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        Displayfeld[static_cast<std::size_t>(i)] =
            AnzeigeKnopf(GAnzeige, QStringLiteral("Display %1").arg(i + 1),
                         QStringLiteral("Display %1 wählen oder abwählen").arg(i + 1));
        Displayfeld[static_cast<std::size_t>(i)]->setFixedHeight(28);
        felder->addWidget(Displayfeld[static_cast<std::size_t>(i)]);
        // The array counts from 0 while DisplayKlick and the display numbers count from 1. i is
        // captured by value, since the loop variable is gone by the time of a click.
        connect(Displayfeld[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { DisplayKlick(i + 1); });
    }
    BtnInfoanzeige = AnzeigeKnopf(GAnzeige, QStringLiteral("Display-PCs..."),
                                  QStringLiteral("Adressen und Verzeichnisse der Display-PCs"));
    felder->addWidget(BtnInfoanzeige);
    felder->addStretch();
    ga->addLayout(felder, 0, 1, 1, 3);
    CBDisplaystatus = new QCheckBox(QStringLiteral("Displaystatus anzeigen"), GAnzeige);
    ga->addWidget(CBDisplaystatus, 1, 0, 1, 4);
    CBWechsel = new QCheckBox(QStringLiteral("Spiele wechseln automatisch"), GAnzeige);
    TBWechsel = WechselSpur(GAnzeige, 5000);
    ga->addWidget(CBWechsel, 2, 0);
    // Puts a left and a right arrow in columns 1 and 3 around the bar in column 2 and stores them
    // at index and index + 1. The calls with 0, 4 and 2 together fill the six entries of Pfeile. A
    // click moves the bar by 5000, and QSlider keeps the value within its range, so a click at
    // either end has no effect.
    auto pfeile = [this](QWidget *eltern, QGridLayout *l, int zeile, int index, QSlider *bar) {
        Pfeile[static_cast<std::size_t>(index)] = AnzeigeWerkzeug(eltern, TWerkzeugbild::Links, QStringLiteral("Wechselgeschwindigkeit verringern"));
        Pfeile[static_cast<std::size_t>(index + 1)] = AnzeigeWerkzeug(eltern, TWerkzeugbild::Rechts, QStringLiteral("Wechselgeschwindigkeit vergrößern"));
        l->addWidget(Pfeile[static_cast<std::size_t>(index)], zeile, 1);
        l->addWidget(Pfeile[static_cast<std::size_t>(index + 1)], zeile, 3);
        connect(Pfeile[static_cast<std::size_t>(index)], &QToolButton::clicked, bar,
                [bar] { bar->setValue(bar->value() - 5000); });
        connect(Pfeile[static_cast<std::size_t>(index + 1)], &QToolButton::clicked, bar,
                [bar] { bar->setValue(bar->value() + 5000); });
    };
    ga->addWidget(TBWechsel, 2, 2);
    pfeile(GAnzeige, ga, 2, 0, TBWechsel);
    l1->addWidget(GAnzeige);

    GMannschaft = new QGroupBox(QStringLiteral("Mannschaftsspiel"), s1);
    auto *gm = new QGridLayout(GMannschaft);
    CBTafelWechsel = new QCheckBox(QStringLiteral("Wechsel Satztafel und Ergebnistafel"), GMannschaft);
    TBTafel = WechselSpur(GMannschaft, 5000);
    gm->addWidget(CBTafelWechsel, 0, 0);
    gm->addWidget(TBTafel, 0, 2);
    l1->addWidget(GMannschaft);

    GEinzel = new QGroupBox(QStringLiteral("Einzelwettbewerb"), s1);
    auto *ge = new QGridLayout(GEinzel);
    CSortierung = SortierungAnfuegen(GEinzel, ge);
    CBListeWechsel = new QCheckBox(QStringLiteral("Listenzeilen wechseln"), GEinzel);
    TBListe = WechselSpur(GEinzel, 5000);
    ge->addWidget(CBListeWechsel, 1, 0);
    ge->addWidget(TBListe, 1, 2);
    pfeile(GEinzel, ge, 1, 4, TBListe);
    // the arrows of the team game group move the list bar as well
    pfeile(GMannschaft, gm, 0, 2, TBListe);
    CBSpielbahnen = new QCheckBox(QStringLiteral("Spielbahnen anzeigen"), GEinzel);
    ge->addWidget(CBSpielbahnen, 2, 0);
    l1->addWidget(GEinzel);
    l1->addStretch();
    Seiten->addWidget(s1);

    // pages 2 to 7
    WerbeseitenAnlegen(*this, WerbeartInfo, SeitenartInfoText, SeitenartInfoBild, SeitenartInfoLaufschrift);
    // One number list per layout table. The first two tables belong to the team layout and the
    // last three to the single layout, the split AlsStandardSpeichern relies on with 1 to 2 and 3
    // to 5.
    LayoutseitenAnlegen(*this, schriftTexte,
                        {QList<int>{60, 30, 60, 60, 60, 60}, {60, 0, 40, 40, 40, 40, 40, 0, 0},
                         {60, 120, 100, 100, 100, 60, 0, 60, 60, 60, 60, 60, 60, 60, 60, 60},
                         {60, 120, 100, 100, 100, 60, 60, 60, 60, 60, 60, 60, 60, 60, 60},
                         {60, 120, 120, 120, 60, 60, 60, 60, 60}});

    resize(960, 680);

    SeitenwahlAnbinden(*this, [this](int seite) { SeiteZeigen(seite); });
    // toggled fires only when the check state really changes. Vorbereiten therefore also sets the
    // enabled state of the three bars itself, for the case that a loaded value equals the one
    // already shown.
    connect(CBWechsel, &QCheckBox::toggled, TBWechsel, &QWidget::setEnabled);
    connect(CBListeWechsel, &QCheckBox::toggled, TBListe, &QWidget::setEnabled);
    connect(CBTafelWechsel, &QCheckBox::toggled, TBTafel, &QWidget::setEnabled);
    connect(BtnInfoanzeige, &QPushButton::clicked, this, [this] { BtnInfoanzeigeClick(); });
    connect(BtnStandard6, &QPushButton::clicked, this, [this] { Standard6Click(); });
    connect(BtnStandard7, &QPushButton::clicked, this, [this] { Standard7Click(); });
    connect(BtnAktualisieren6, &QPushButton::clicked, this, [this] { AktualisierenClick(); });
    connect(BtnAktualisieren7, &QPushButton::clicked, this, [this] { AktualisierenClick(); });
    connect(BtnAnzeigefelder6, &QPushButton::clicked, this, [this] { AnzeigefeldZeigen(this, 3); });
    connect(BtnAnzeigefelder7, &QPushButton::clicked, this, [this] { AnzeigefeldZeigen(this, 3); });
    FarbeinstellungAnbinden(BtnFarbeinstellung, 2);
    // A change reported by the tables marks the layout as set by hand; Standard6Click takes the
    // mark back, and Vorbereiten loads it with a competition's layout or the defaults.
    LayoutTafelnVerbinden(Tafeln, [this] { Manuell = true; });
    connect(BtnOk, &QPushButton::clicked, this, [this] { BtnOkClick(); });
    Werbung->AnzeigenAktion = [this] { WerbungAnzeigenClick(); };
    // Capturing this means that WartenMs and the seconds are read at the click, so a later change
    // of either still counts.
    Text->AnzeigenAktion = [this] { InfoTextAnzeigen(*Text->Editor->document(), Text->Sekunden(), WartenMs); };
    Bild->AnzeigenAktion = [this] {
        if (!Bild->Bilddaten.isNull())
            InfoBildAnzeigen(Bild->Bilddaten, Bild->Sekunden(), WartenMs);
    };
}

bool TInfoanzFenster::SeiteOffen(int seite) const { return SeitenknotenOffen(Baum, seite); }

// A page whose tree entry is closed is refused and the current page stays. Only the layout pages 6
// and 7 are remembered: going from page 7 to page 3 leaves m_letzteSeite at 7, so
// AlsStandardSpeichern still saves the single layout.
void TInfoanzFenster::SeiteZeigen(int seite)
{
    if (!SeiteOffen(seite))
        return;
    if (seite >= 6)
        m_letzteSeite = seite;
    SeiteWechseln(*this, *Werbung, *Text, seite);
}

void TInfoanzFenster::LayoutSetzen(const TInfoWerte &w) { LayoutwahlSetzen(*this, w); }

// Loads the window for one showing. With Mannschaft set, only the parts a team has are filled;
// otherwise the current competition supplies the values, or Infoanzeigevorgabe when there is none.
// Both branches leave the stored display choice in maske, which is applied at the end once the
// addresses are known.
void TInfoanzFenster::Vorbereiten()
{
    FensterVorbereitenBeginnen(*this, *Text);
    Text->Geaendert = false;
    Laufschrift->Geaendert = false;
    CBDisplaystatus->setChecked(InfoanzStatus);
    // An earlier showing may have disabled one of the layout entries, so all seven are opened
    // again before the branches below decide anew.
    for (int i = 0; i < 7; ++i)
        Baum->topLevelItem(i)->setDisabled(false);
    std::array<bool, 4> maske{};
    if (Mannschaft) {
        // the team window's list, adverts flag, displays and four team fonts; the rest keeps its content
        const TAnzeigeDef &t = *Mannschaft;
        Werbung->Vorbereiten(t.Werbetext, t.Werbung != 0);
        NurMannschaftsgruppen(Baum, {GEinzel, GLayoutEinzel}, {GMannschaft, GLayoutMannschaft});
        const auto schriften = MannschaftSchriften(t, Infoanzeigevorgabe);
        // Four team fonts face five choosers, so InfoMannschaftSchriftIndex names the chooser for
        // each font; position i alone would not do.
        for (std::size_t i = 0; i < 4; ++i) {
            const auto n = static_cast<std::size_t>(InfoMannschaftSchriftIndex[i]);
            SchriftwahlSetzen(CSchrift[n], CGroesse[n], schriften[i]);
        }
        maske = InfoWerteAusLayout(t).Ausgewaehlt;
    } else {
        const TWettkDef *slot = AktWettk();
        const TAnzeigeDef &d = slot ? slot->Infoanzeige : Infoanzeigevorgabe;
        const TInfoWerte w = InfoWerteAusLayout(d);
        Werbung->Vorbereiten(d.Werbetext, d.Werbung != 0);
        // A stored value outside the list is pulled to its nearest end: 7 selects entry 4 and -1
        // selects entry 0. Passed on unclamped, -1 would leave the box without a selection.
        CSortierung->setCurrentIndex(std::clamp(w.Sortierung, 0, 4));
        Manuell = w.Manuell;
        // Without a competition both kinds of layout stay open, because the defaults cover both.
        // With one, only the groups of its own kind can be edited.
        const bool einzel = slot && slot->Art == TWettkArt::Einzelwettbewerb;
        GEinzel->setEnabled(!slot || einzel);
        GLayoutEinzel->setEnabled(!slot || einzel);
        GMannschaft->setEnabled(!slot || !einzel);
        GLayoutMannschaft->setEnabled(!slot || !einzel);
        // Tree items count from 0, so item 5 is page 6 (team layout) and item 6 is page 7 (single
        // layout). A single competition closes the former, any other kind the latter.
        if (slot)
            Baum->topLevelItem(einzel ? 5 : 6)->setDisabled(true);
        CBSpielbahnen->setChecked(w.Spielbahnen);
        LayoutSetzen(w);
        TBWechsel->setValue(w.WechselPosition);
        TBListe->setValue(w.ListePosition);
        CBListeWechsel->setChecked(w.ListeWechsel);
        maske = w.Ausgewaehlt;
    }
    for (TLayoutTafel *t : Tafeln)
        t->BreitenModus(false);
    TBWechsel->setEnabled(CBWechsel->isChecked());
    TBTafel->setEnabled(CBTafelWechsel->isChecked());
    Text->Kopiedatei = QDir(TempDir).filePath(QStringLiteral("Infoanzeige.txt"));
    Text->Vorbereiten();
    Bild->Vorbereiten();
    Laufschrift->Vorbereiten();
    // Has to run before the selection is worked out, since it refreshes m_vorhanden from the
    // stored addresses.
    DisplaysAnzeigen();
    TBListe->setEnabled(CBListeWechsel->isChecked());
    // A display is selected only if the layout chose it and it has an address. With displays 1 and
    // 2 chosen but an address only for 1, just display 1 ends up selected, and Werte passes on
    // that reduced choice.
    m_ausgewaehlt = {};
    for (int n = 1; n <= 4; ++n)
        if (m_vorhanden[static_cast<std::size_t>(n - 1)] && maske[static_cast<std::size_t>(n - 1)])
            m_ausgewaehlt[static_cast<std::size_t>(n - 1)] = true;
    // The two colour numbers for selected and not selected appear again in DisplayKlick and must
    // stay the same there, or a click would show a different marking than the loaded state.
    for (int n = 1; n <= 4; ++n)
        Displayfeld[static_cast<std::size_t>(n - 1)]->setStyleSheet(
            QStringLiteral("background-color: %1").arg(Farbname(m_ausgewaehlt[static_cast<std::size_t>(n - 1)] ? 11893860 : 15721438)));
}

// Rereads the addresses and hides the fields of displays without one. Such a display also loses
// its selection, so Werte cannot report a display the user no longer sees. Remaining selections
// are kept, which lets BtnInfoanzeigeClick call this in the middle of editing.
void TInfoanzFenster::DisplaysAnzeigen()
{
    for (int n = 1; n <= 4; ++n) {
        const bool da = !Monitoradressen().FeldLesen(AnzeigeartDisplay, n, QStringLiteral("ADRESSE")).isEmpty();
        Displayfeld[static_cast<std::size_t>(n - 1)]->setVisible(da);
        m_vorhanden[static_cast<std::size_t>(n - 1)] = da;
        if (!da)
            m_ausgewaehlt[static_cast<std::size_t>(n - 1)] = false;
    }
}

// Flips the selection of display n, counted from 1; numbers outside 1 to 4 and displays without an
// address are ignored. The change stays in the window until a handler reads it through Werte.
void TInfoanzFenster::DisplayKlick(int n)
{
    if (n < 1 || n > 4 || !m_vorhanden[static_cast<std::size_t>(n - 1)])
        return;
    bool &m = m_ausgewaehlt[static_cast<std::size_t>(n - 1)];
    m = !m;
    Displayfeld[static_cast<std::size_t>(n - 1)]->setStyleSheet(
        QStringLiteral("background-color: %1").arg(Farbname(m ? 11893860 : 15721438)));
}

TInfoWerte TInfoanzFenster::Werte() const
{
    TInfoWerte w;
    // The common reader goes first; the display status and the selection are then set from this
    // window's own members.
    FensterwerteLesen(*this, w);
    w.Displaystatus = CBDisplaystatus->isChecked();
    w.Ausgewaehlt = m_ausgewaehlt;
    return w;
}

// Starts from the current widget values, lets InfoStandardMannschaft overwrite its share and
// writes the whole set back, so edits outside that share go through the round trip.
void TInfoanzFenster::Standard6Click()
{
    TInfoWerte w = Werte();
    InfoStandardMannschaft(w);
    Manuell = false;
    LayoutSetzen(w);
}

// The counterpart for the single layout; unlike Standard6Click it leaves Manuell as it is.
void TInfoanzFenster::Standard7Click()
{
    TInfoWerte w = Werte();
    InfoStandardEinzel(w);
    LayoutSetzen(w);
}

// Saves only one half of the layout as the default, chosen by the layout page opened last: tables
// 3 to 5 with the two table fonts after page 7, otherwise the five fonts with tables 1 and 2.
// Infoanzeigevorgabe is changed in memory first and then written to the settings, so the next
// Vorbereiten without a competition already shows it.
void TInfoanzFenster::AlsStandardSpeichern()
{
    const TInfoWerte w = Werte();
    TAnzeigeDef &d = Infoanzeigevorgabe;
    const bool einzel = m_letzteSeite == 7;
    if (einzel) {
        TafelnUebernehmen(w.Tafeln, d, 3, 5);
        EinzeltabellenSchriftenUebernehmen(w.TabHeader, w.Tab, d);
    } else {
        InfoSchriftenUebernehmen(w.Schriften, d);
        TafelnUebernehmen(w.Tafeln, d, 1, 2);
    }
    static const char *const staemme[] = {"Header", "Spalte", "Spieler", "Ergebnis", "Total"};
    EinstellungenSchreiben(QStringLiteral("Anzeige"), StandardSchluessel(QStringLiteral("Infoanz"), einzel, staemme));
}

void TInfoanzFenster::BtnInfoanzeigeClick()
{
    MonitoradresseZeigen(this, AnzeigeartDisplay);
    DisplaysAnzeigen();
}

// Writes the adverts list and its flag straight into the current competition without waiting for
// Ok. Nothing happens without a competition or a list name.
void TInfoanzFenster::WerbungAnzeigenClick()
{
    TWettkDef *slot = AktWettk();
    if (!slot || Werbung->Listenname().isEmpty())
        return;
    slot->Infoanzeige.Werbung = Werbung->CBWerbungAnzeigen->isChecked() ? 1 : 0;
    slot->Infoanzeige.Werbetext = Werbung->Listenname();
}

// Writes the settings to the displays in use. Without a current competition each of them gets the
// settings; otherwise only those showing it in either block, so competition 3 reaches a display
// with Wettkampf2 = 3 but not one showing 1 and 2. The first failed write ends the whole run,
// leaving the remaining displays as they were. The same bericht is passed to each write.
void TInfoanzFenster::AktualisierenClick()
{
    const TInfoWerte w = Werte();
    TKopierbericht bericht;
    for (int n = 1; n <= 4; ++n) {
        const TInfoanzeigeBelegungDef &b = InfoanzeigeBelegung[n];
        if (!b.Aktiv)
            continue;
        if (AktWettkNr == 0) {
            if (!AnzeigeEinstellungenSchreiben(n, w, WartenMs, &bericht))
                return;
        } else if (b.Wettkampf1 == AktWettkNr || b.Wettkampf2 == AktWettkNr) {
            if (!AnzeigeEinstellungenSchreiben(n, w, WartenMs, &bericht))
                return;
            Infoanz().AktualisierenSenden(AktWettkNr, 0);
        }
    }
}

// The pages ask about unsaved edits first, and only then is Werte read and handed on. A Mannschaft
// that is set directs the result to the team window's settings.
void TInfoanzFenster::BtnOkClick()
{
    Werbung->AenderungSpeichernFragen();
    Text->AenderungSpeichernFragen();
    Laufschrift->AenderungSpeichernFragen();
    InfoOkVerteilen(Werte(), WartenMs, Mannschaft);
    accept();
}

// Deleting a null pointer does nothing, so this may be called when no window exists.
void InfoanzeigeFensterFreigeben() { delete AnzeigeFenster<TInfoanzFenster>().data(); }

void InfoanzeigeFensterErstellen(QWidget *parent) { AnzeigeFensterErstellen<TInfoanzFenster>(parent); }

void InfoanzeigeZeigen(QWidget *parent, int seite)
{
    if (!InfoAnzeige)
        return;
    TInfoanzFenster *fenster = AnzeigeFensterErstellen<TInfoanzFenster>(parent);
    // Vorbereiten must come before SeiteOffen, because it decides which tree entries are closed
    // for the current competition.
    fenster->Vorbereiten();
    fenster->SeiteZeigen(fenster->SeiteOffen(seite) ? seite : 6);
    ModalZeigen(fenster);
}

// With the info displays switched off the && stops early: no window is created and the result is
// false, the same as without Ok.
bool InfoanzeigeMannschaftZeigen(QWidget *parent, TAnzeigeDef &team, int seite)
{
    return InfoAnzeige && AnzeigeFensterMannschaftZeigen<TInfoanzFenster>(parent, team, seite, 6);
}
