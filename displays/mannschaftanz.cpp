/*
 * Loads, edits and stores the options of the team displays. FormActivate fills the controls from
 * MannschaftanzWerteLaden, the click handlers keep options that exclude each other apart, and
 * BtnOKClick passes Werte to MannschaftanzWerteSpeichern. Both the loading and the storing choose
 * between the current competition and the program-wide variables by asking AktWettk. Brightness
 * and the alternation interval belong to the program in either case, and their sliders take effect
 * while they are moved, before "Ok".
 */
#include "displays/mannschaftanz.h"

#include "displays/anzeigeregler.h"
#include "displays/mannschaftsanzeige.h"
#include "data/settings/einstellungen.h"
#include "data/settings/register.h"
#include "foundation/records.h"
#include "foundation/state.h"
#include "foundation/ui/uiumgebung.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QVBoxLayout>
#include <algorithm>

TMannschaftanzWerte MannschaftanzWerteLaden()
{
    TMannschaftanzWerte w;
    // The stored brightness is limited to 0..127, the range of the slider in the dialog.
    w.Helligkeit = std::clamp<int>(AnzeigeHelligkeit, 0, 127);
    w.Intervall = MaWechselIntervall;
    if (const TWettkDef *s = AktWettk()) {
        w.Zuschalten = s->MannschZusch;
        w.MaPMannsch = s->MaPMannsch;
        w.MaPErg = s->MaPErg;
        w.MaPErgWechsel = s->MaPErgWechsel;
        w.DifferenzErg = s->DifferenzErg;
    } else {
        w.Zuschalten = ::MannschZusch;
        w.MaPMannsch = ::MaPMannsch;
        w.MaPErg = ::MaPErg;
        w.MaPErgWechsel = ::MaPErgWechsel;
        w.DifferenzErg = ::DifferenzErg;
    }
    return w;
}

void MannschaftanzWerteSpeichern(const TMannschaftanzWerte &w)
{
    // The clamp comes before the cast: 300 becomes 127, while a bare cast to eight bits would give
    // 44.
    AnzeigeHelligkeit = static_cast<u8>(std::clamp(w.Helligkeit, 0, 127));
    MaWechselIntervall = w.Intervall;
    TWettkDef *s = AktWettk();
    if (!s) {
        ::MannschZusch = w.Zuschalten;
        ::MaPMannsch = w.MaPMannsch;
        ::MaPErg = w.MaPErg;
        ::MaPErgWechsel = w.MaPErgWechsel;
        ::DifferenzErg = w.DifferenzErg;
        // The call receives only key names, so the variables must hold their new values before it.
        EinstellungenSchreiben(QStringLiteral("Anzeige"),
                               {QStringLiteral("AnzeigeHelligkeit"), QStringLiteral("MannschZusch"), QStringLiteral("MaPMannsch"),
                                QStringLiteral("MaPErg"), QStringLiteral("MaPErgWechsel"), QStringLiteral("DifferenzErg"),
                                QStringLiteral("MaWechselIntervall")});
        return;
    }
    s->MannschZusch = w.Zuschalten;
    s->MaPMannsch = w.MaPMannsch;
    s->MaPErg = w.MaPErg;
    s->MaPErgWechsel = w.MaPErgWechsel;
    s->DifferenzErg = w.DifferenzErg;
    TMannschaftsanzeige *m = Mannschaftsanzeige();
    // The options are already stored in the competition here; what follows only refreshes the
    // displays, which makes sense just for a running one.
    if (!m || !s->SpielLaeuft || s->Endstart2)
        return;
    const int erste = s->ErsteBahn, letzte = s->LetzteBahn;
    // The assignment is redone because it depends on MannschZusch, which may just have changed. It
    // happens even if the competition does not feed the displays at present.
    m->AnzeigenZuordnen(erste, letzte);
    if (!s->MannschanzAktualisieren)
        return;
    if (s->Phase == WettkPhase::Probe) {
        m->ProbeZeigen(erste);
        m->ProbeZeigen(erste + 1);
    } else {
        // The order matters: blank lines first, then the names, then the results, since a later
        // clearing would wipe what was sent.
        m->AnzeigenLeeren(erste, letzte);
        m->KennungenSenden(erste, letzte);
        // ErgebnisZeigen fills one of the two lines, that of the team whose player is on the given
        // lane, so the first two lanes are both shown.
        m->ErgebnisZeigen(erste);
        m->ErgebnisZeigen(erste + 1);
    }
}

TMannschaftanz::TMannschaftanz(QWidget *parent) : TAnzeigeDialog(parent)
{
    setWindowTitle(QStringLiteral("Mannschaftsanzeige - Konfiguration"));
    auto *haupt = new QVBoxLayout(this);

    auto *anzeige = new QGroupBox(QStringLiteral("Anzeige"), this);
    auto *ag = new QVBoxLayout(anzeige);
    auto *hz = new QHBoxLayout;
    hz->addWidget(new QLabel(QStringLiteral("Helligkeit:"), anzeige));
    TBHelligkeit = new TRegler(anzeige, 0, 127, 10, 10, QStringLiteral("Helligkeit verringern"),
                               QStringLiteral("Helligkeit vergrößern"));
    TBHelligkeit->Schieber->setPageStep(20);
    TBHelligkeit->Einfuegen(hz);
    EHelligkeit = new QLineEdit(anzeige);
    // The field cannot be typed into; its text follows the slider, and the change of the text is
    // what sends the brightness.
    EHelligkeit->setReadOnly(true);
    EHelligkeit->setMaxLength(3);
    EHelligkeit->setMaximumWidth(50);
    hz->addWidget(EHelligkeit);
    ag->addLayout(hz);
    CBZuschalten = new QCheckBox(QStringLiteral("freie Mannschaftsanzeige zuschalten"), anzeige);
    CBZuschalten->setToolTip(QStringLiteral("zusätzlich freie Mannschaftsanzeige für das Ergebnis verwenden"));
    ag->addWidget(CBZuschalten);
    haupt->addWidget(anzeige);

    GBPunktespiel = new QGroupBox(QStringLiteral("Punktespiel"), this);
    auto *pg = new QVBoxLayout(GBPunktespiel);
    auto *wz = new QHBoxLayout;
    TBWechsel = new TRegler(GBPunktespiel, 10000, 100000, 1000, 5000, QStringLiteral("Wechselgeschwindigkeit verringern"),
                            QStringLiteral("Wechselgeschwindigkeit vergrößern"));
    TBWechsel->Schieber->setToolTip(QStringLiteral("Wechselgeschwindigkeit"));
    TBWechsel->Einfuegen(wz);
    pg->addLayout(wz);
    CBMaPMannsch = new QCheckBox(QStringLiteral("MaPunkte in der Mannschaftsanzeige"), GBPunktespiel);
    CBMaPMannsch->setToolTip(QStringLiteral("Mannschaftspunkte werden neben dem Ergebnis angezeigt"));
    CBMaPErgWechsel = new QCheckBox(QStringLiteral("Wechsel von Punkten und Ergebnis"), GBPunktespiel);
    CBMaPErg = new QCheckBox(QStringLiteral("Punkte und Ergebnis anzeigen"), GBPunktespiel);
    for (QCheckBox *c : {CBMaPMannsch, CBMaPErgWechsel, CBMaPErg})
        pg->addWidget(c);
    haupt->addWidget(GBPunktespiel);

    GBErgebnisspiel = new QGroupBox(QStringLiteral("Ergebnisspiel"), this);
    auto *eg = new QVBoxLayout(GBErgebnisspiel);
    CBWurfErgebnis = new QCheckBox(QStringLiteral("Wurf und Ergebnis anzeigen"), GBErgebnisspiel);
    CBDifferenzErgebnis = new QCheckBox(QStringLiteral("Differenz und Ergebnis anzeigen"), GBErgebnisspiel);
    eg->addWidget(CBWurfErgebnis);
    eg->addWidget(CBDifferenzErgebnis);
    haupt->addWidget(GBErgebnisspiel);

    BtnOk = AnzeigeKnopf(this, QStringLiteral("Ok"), QStringLiteral("Änderungen speichern"));
    BtnAbbrechen = AnzeigeKnopf(this, QStringLiteral("Abbrechen"));
    auto *unten = new QHBoxLayout;
    unten->addStretch();
    unten->addWidget(BtnOk);
    unten->addWidget(BtnAbbrechen);
    haupt->addLayout(unten);
    setMinimumWidth(TitelleistenBreite(this));

    connect(TBHelligkeit->Schieber, &QSlider::valueChanged, this,
            [this](int v) { EHelligkeit->setText(QString::number(v)); });
    // The path is slider, text, HelligkeitSenden, so the displays follow each movement at once.
    // m_fuellen keeps FormActivate from sending while it fills the controls.
    connect(EHelligkeit, &QLineEdit::textChanged, this, [this](const QString &t) {
        if (!m_fuellen)
            HelligkeitSenden(t.toInt(), MannschAnzeige, NamenAnzeige);
    });
    connect(TBWechsel->Schieber, &QSlider::valueChanged, this, [](int v) { MaWechselIntervall = WechselIntervall(v); });
    // The handlers use clicked, which setChecked does not emit, so the two boxes can clear each
    // other without a loop. Both may be off; the interval slider is open only while the
    // alternation is on.
    connect(CBMaPErg, &QCheckBox::clicked, this, [this] {
        CBMaPErgWechsel->setChecked(false);
        TBWechsel->Freigeben(false);
    });
    connect(CBMaPErgWechsel, &QCheckBox::clicked, this, [this] {
        CBMaPErg->setChecked(false);
        TBWechsel->Freigeben(CBMaPErgWechsel->isChecked());
    });
    // These two exclude each other as well. With both off, Werte reports DifferenzErg as false,
    // the same as for "Wurf und Ergebnis anzeigen".
    connect(CBWurfErgebnis, &QCheckBox::clicked, this, [this] { CBDifferenzErgebnis->setChecked(false); });
    connect(CBDifferenzErgebnis, &QCheckBox::clicked, this, [this] { CBWurfErgebnis->setChecked(false); });
    connect(CBMaPMannsch, &QCheckBox::clicked, this, [this] { mapMannschKoppeln(); });
    connect(BtnOk, &QPushButton::clicked, this, [this] { BtnOKClick(); });
    connect(BtnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
}

// Ties the two combined modes to the team points: without the points they are closed and cleared.
// Ticking the points again opens them but does not bring back the earlier choice.
void TMannschaftanz::mapMannschKoppeln()
{
    const bool an = CBMaPMannsch->isChecked();
    CBMaPErg->setEnabled(an);
    CBMaPErgWechsel->setEnabled(an);
    if (!an) {
        CBMaPErg->setChecked(false);
        CBMaPErgWechsel->setChecked(false);
        TBWechsel->Freigeben(false);
    }
}

void TMannschaftanz::FormActivate()
{
    HintergrundSetzen(this, ColorAnzeige);
    // Held until the end of the filling, because the setValue and setText calls below fire the
    // same signals as the user's actions.
    m_fuellen = true;
    const TMannschaftanzWerte w = MannschaftanzWerteLaden();
    TBHelligkeit->Schieber->setValue(w.Helligkeit);
    // Set directly as well, since the slider emits nothing when its value stays the same, and the
    // field would then keep its old text.
    EHelligkeit->setText(QString::number(TBHelligkeit->Schieber->value()));
    TBWechsel->Schieber->setValue(WechselPosition(w.Intervall));
    CBZuschalten->setChecked(w.Zuschalten);
    // a free display beside the competition's own needs a second one
    CBZuschalten->setEnabled(MannschAnzeige && MannschAnzeigeAnz >= 2);
    // A competition uses either points or results, so one group is open and the boxes of the other
    // are cleared. With points on, DifferenzErg is shown as off, and "Ok" stores it that way.
    if (const TWettkDef *s = AktWettk()) {
        const bool punkte = s->Punkteanzeige != 0;
        GBPunktespiel->setEnabled(punkte);
        CBMaPMannsch->setEnabled(punkte);
        GBErgebnisspiel->setEnabled(!punkte);
        CBWurfErgebnis->setEnabled(!punkte);
        CBDifferenzErgebnis->setEnabled(!punkte);
        CBMaPMannsch->setChecked(punkte && w.MaPMannsch);
        CBMaPErg->setChecked(punkte && w.MaPErg);
        CBMaPErgWechsel->setChecked(punkte && w.MaPErgWechsel);
        CBDifferenzErgebnis->setChecked(!punkte && w.DifferenzErg);
        CBWurfErgebnis->setChecked(!punkte && !w.DifferenzErg);
    } else {
        // Without a competition both groups stay open, as the defaults serve both kinds; only the
        // team points box depends on the program-wide Punkteanzeige.
        CBMaPMannsch->setChecked(w.MaPMannsch);
        CBMaPErg->setChecked(w.MaPErg);
        CBMaPErgWechsel->setChecked(w.MaPErgWechsel);
        CBDifferenzErgebnis->setChecked(w.DifferenzErg);
        CBWurfErgebnis->setChecked(!w.DifferenzErg);
        CBMaPMannsch->setEnabled(Punkteanzeige);
        GBPunktespiel->setEnabled(true);
        GBErgebnisspiel->setEnabled(true);
        CBWurfErgebnis->setEnabled(true);
        CBDifferenzErgebnis->setEnabled(true);
    }
    CBMaPErgWechsel->setEnabled(CBMaPMannsch->isChecked());
    TBWechsel->Freigeben(CBMaPErgWechsel->isChecked());
    // Comes after the ticks are set, because setChecked does not run the click handlers. Stored
    // values with MaPErg on but MaPMannsch off are thus shown with both off.
    mapMannschKoppeln();
    m_fuellen = false;
}

TMannschaftanzWerte TMannschaftanz::Werte() const
{
    TMannschaftanzWerte w;
    w.Helligkeit = TBHelligkeit->Schieber->value();
    w.Intervall = WechselIntervall(TBWechsel->Schieber->value());
    w.Zuschalten = CBZuschalten->isChecked();
    w.MaPMannsch = CBMaPMannsch->isChecked();
    w.MaPErg = CBMaPErg->isChecked();
    w.MaPErgWechsel = CBMaPErgWechsel->isChecked();
    // CBWurfErgebnis is not read: it stands for the opposite of this value.
    w.DifferenzErg = CBDifferenzErgebnis->isChecked();
    return w;
}

void TMannschaftanz::BtnOKClick()
{
    AnzeigeSicher([this] { MannschaftanzWerteSpeichern(Werte()); });
    accept();
}

void MannschaftanzZeigen(QWidget *parent)
{
    TMannschaftanz *f = AnzeigeFensterErstellen<TMannschaftanz>(parent);
    // Filled before it is shown, so an existing window does not appear with the values of its last
    // use.
    f->FormActivate();
    ModalZeigen(f);
}

// Without a window the pointer is null, and deleting null does nothing.
void MannschaftanzFreigeben() { delete AnzeigeFenster<TMannschaftanz>().data(); }
