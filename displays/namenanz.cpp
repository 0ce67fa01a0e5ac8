/*
 * Edits what the name displays show and their advert list. The values travel in a TNamenanzWerte:
 * loaded from the current competition, or from the program-wide settings when there is none,
 * spread over the controls, and collected again on Ok. Brightness and change interval are
 * program-wide in both cases. The check boxes keep each other consistent through signals, so
 * FormActivate relies on the same rules as a click by the user.
 */
#include "displays/namenanz.h"

#include "displays/anzeigeregler.h"
#include "displays/namensanzeige.h"
#include "displays/namenwerbung.h"
#include "displays/werbeseiten.h"
#include "data/settings/einstellungen.h"
#include "data/settings/register.h"
#include "foundation/records.h"
#include "foundation/state.h"
#include "foundation/ui/uiumgebung.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSlider>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// The ten flags shared by the values, the competition and the program-wide settings.
template <class W, class S>
void flagsKopieren(W &ziel, const S &quelle)
{
    // Copying goes by member name, so both types need these ten members. The name format is called
    // Spielername in one place and NamenOption in another and is therefore copied separately by
    // the callers.
    ziel.NamenOn = quelle.NamenOn;
    ziel.NaMaNameOn = quelle.NaMaNameOn;
    ziel.NaProbeOn = quelle.NaProbeOn;
    ziel.NaSaPOn = quelle.NaSaPOn;
    ziel.NaMaErgOn = quelle.NaMaErgOn;
    ziel.NaVorWechsel = quelle.NaVorWechsel;
    ziel.NaSaPWechsel = quelle.NaSaPWechsel;
    ziel.NaMaNameWechsel = quelle.NaMaNameWechsel;
    ziel.NaMaErgWechsel = quelle.NaMaErgWechsel;
    ziel.MaNameErgWechsel = quelle.MaNameErgWechsel;
}

struct TProgrammweit {
    // The members are references, so flagsKopieren reads and writes the global variables
    // themselves through this object. The :: is needed because each member has the same name as
    // its global.
    bool &NamenOn = ::NamenOn, &NaMaNameOn = ::NaMaNameOn, &NaProbeOn = ::NaProbeOn, &NaSaPOn = ::NaSaPOn,
         &NaMaErgOn = ::NaMaErgOn, &NaVorWechsel = ::NaVorWechsel, &NaSaPWechsel = ::NaSaPWechsel,
         &NaMaNameWechsel = ::NaMaNameWechsel, &NaMaErgWechsel = ::NaMaErgWechsel, &MaNameErgWechsel = ::MaNameErgWechsel;
};

bool einzelwertung(const TWettkDef &w)
{
    return w.Wertungsart == TWertungsart::Einzel || w.Wertungsart == TWertungsart::DirekterVergleich;
}

} // namespace

TNamenanzWerte NamenanzWerteLaden()
{
    TNamenanzWerte w;
    // The brightness slider runs from 0 to 127; a stored 200 would be shown as 127.
    w.Helligkeit = std::clamp<int>(AnzeigeHelligkeit, 0, 127);
    w.Intervall = NaWechselIntervall;
    // The current competition has its own flags, advert list and name format; the globals are read
    // only when there is none.
    if (const TWettkDef *s = AktWettk()) {
        w.WerbungOn = s->Namenanzeige.Werbung != 0;
        w.Liste = s->Namenanzeige.Werbetext;
        w.Spielername = s->NamenOption;
        flagsKopieren(w, *s);
    } else {
        w.WerbungOn = NamenanzWerbungOn;
        w.Liste = NamenanzWerbung;
        w.Spielername = Spielername;
        flagsKopieren(w, TProgrammweit{});
    }
    return w;
}

void NamenanzWerteSpeichern(const TNamenanzWerte &w, bool listeDa)
{
    AnzeigeHelligkeit = static_cast<u8>(std::clamp(w.Helligkeit, 0, 127));
    NaWechselIntervall = w.Intervall;
    TWettkDef *s = AktWettk();
    if (!s) {
        // A named object is needed, since the target parameter is a non-const reference and would
        // not bind to a temporary.
        TProgrammweit p;
        flagsKopieren(p, w);
        NamenanzWerbungOn = w.WerbungOn;
        NamenanzWerbung = w.Liste;
        // A combo box without a selection reports -1, which becomes 0 here instead of wrapping to
        // 255 in the unsigned type.
        Spielername = static_cast<u8>(std::clamp(w.Spielername, 0, 2));
        // Only key names are handed over, so the globals above have to be set before this call.
        EinstellungenSchreiben(
            QStringLiteral("Anzeige"),
            {QStringLiteral("AnzeigeHelligkeit"), QStringLiteral("NamenanzWerbungOn"), QStringLiteral("NamenanzWerbung"),
             QStringLiteral("NamenOn"), QStringLiteral("Spielername"), QStringLiteral("NaMaNameOn"), QStringLiteral("NaProbeOn"),
             QStringLiteral("NaSaPOn"), QStringLiteral("NaMaErgOn"), QStringLiteral("NaVorWechsel"),
             QStringLiteral("NaSaPWechsel"), QStringLiteral("NaMaNameWechsel"), QStringLiteral("NaMaErgWechsel"),
             QStringLiteral("MaNameErgWechsel"), QStringLiteral("NaWechselIntervall")});
        return;
    }
    // The flags and the name format are stored before the lanes are refreshed below, so the
    // refresh already meets the new values.
    flagsKopieren(*s, w);
    s->NamenOption = static_cast<quint8>(std::clamp(w.Spielername, 0, 2));
    TNamenanzeige *feed = Namenanzeige();
    // Lanes are refreshed only while play is running. The bounds are limited to 1 and BahnenMax
    // because b indexes BahnAktiv: a first lane of 0 starts the loop at 1.
    if (feed && s->SpielLaeuft)
        for (int b = std::max<int>(s->ErsteBahn, 1); b <= std::min<int>(s->LetzteBahn, BahnenMax); ++b)
            if (s->BahnAktiv[b])
                feed->BahnAktualisieren(b);
    // Adverts count as on only when the box is ticked and a list with lines exists.
    s->Namenanzeige.Werbung = listeDa && w.WerbungOn ? 1 : 0;
    // An empty choice keeps the competition's previous list name.
    if (!w.Liste.isEmpty())
        s->Namenanzeige.Werbetext = w.Liste;
    // WerbungStarten is a replaceable function and may be unset, so it is tested before the call.
    // The timer starts only when the call reports success.
    if (feed && s->NamenanzAktualisieren && feed->WerbungStarten && feed->WerbungStarten(AktWettkNr))
        feed->TimerWerbung.start();
}

TNamenanz::TNamenanz(QWidget *parent)
    : TAnzeigeSeitenDialog(parent, QStringLiteral(" Namenanzeige - Konfiguration"),
                           {QStringLiteral("Steuerung"), QStringLiteral("Werbung")})
{
    auto *s1 = new QWidget(this);
    auto *l1 = new QVBoxLayout(s1);
    auto *gruppe = new QGroupBox(QStringLiteral("Anzeige"), s1);
    auto *g = new QGridLayout(gruppe);
    g->addWidget(new QLabel(QStringLiteral("Helligkeit:"), gruppe), 0, 0);
    auto *hz = new QHBoxLayout;
    TBHelligkeit = new TRegler(gruppe, 0, 127, 10, 10, QStringLiteral("Helligkeit verringern"),
                               QStringLiteral("Helligkeit vergrößern"));
    TBHelligkeit->Einfuegen(hz);
    EHelligkeit = new QLineEdit(gruppe);
    EHelligkeit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}")), EHelligkeit));
    EHelligkeit->setMaximumWidth(50);
    hz->addWidget(EHelligkeit);
    g->addLayout(hz, 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Wechseltempo:"), gruppe), 1, 0);
    auto *wz = new QHBoxLayout;
    // The slider does not hold the interval itself: WechselIntervall and WechselPosition convert
    // between position and interval, and both directions have to be used in pairs.
    TBWechsel = new TRegler(gruppe, 10000, 100000, 1000, 5000, QStringLiteral("Wechselgeschwindigkeit verringern"),
                            QStringLiteral("Wechselgeschwindigkeit vergrößern"));
    TBWechsel->Einfuegen(wz);
    g->addLayout(wz, 1, 1);
    const auto box = [gruppe](const char *text) { return new QCheckBox(QString::fromUtf8(text), gruppe); };
    CBNamenOn = box("Namen anzeigen");
    CBMaNameOn = box("Mannschaftsnamen anzeigen");
    CBProbeOn = box("Probe anzeigen");
    CBSaPOn = box("Satzpunkte anzeigen");
    CBMaErgOn = box("Mannschaftsergebnis anzeigen");
    CBNaVorWechsel = box("Name und Vorname wechseln bei Probe");
    CBSaPWechsel = box("Wechsel von Namen und Satzpunkten");
    CBMaNameWechsel = box("Wechsel von Namen und Mannschaftsname");
    CBMaErgWechsel = box("Wechsel von Namen und Mannschaftsergebnis");
    CBMaNameErgWechsel = box("Wechsel von Mannschaftsname und Ergebnis");
    // The ten boxes take rows 2 to 11, which leaves zeile at 12 for the name format below them.
    int zeile = 2;
    for (QCheckBox *c : {CBNamenOn, CBMaNameOn, CBProbeOn, CBSaPOn, CBMaErgOn, CBNaVorWechsel, CBSaPWechsel,
                         CBMaNameWechsel, CBMaErgWechsel, CBMaNameErgWechsel})
        g->addWidget(c, zeile++, 0, 1, 2);
    CSpielername = new QComboBox(gruppe);
    CSpielername->addItems({QStringLiteral("nur Name"), QStringLiteral("Vorname Name"), QStringLiteral("Name Vorname")});
    g->addWidget(CSpielername, zeile, 0, 1, 2);
    l1->addWidget(gruppe);
    l1->addStretch();
    Seiten->addWidget(s1);

    Werbung = new TWerbelistenSeite(WerbeartText, this);
    Werbung->AnzeigenAktion = [this] { AnzeigenAktion(); };
    Seiten->addWidget(Werbung);

    connect(Baum, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem *k) { SeiteZeigen(k->data(0, Qt::UserRole).toInt()); });
    // Moving the slider to 64 writes "64" into the field, and that text change sends the
    // brightness to the displays. The slider therefore needs no send call of its own.
    connect(TBHelligkeit->Schieber, &QSlider::valueChanged, this,
            [this](int v) { EHelligkeit->setText(QString::number(v)); });
    connect(EHelligkeit, &QLineEdit::textChanged, this, [this] {
        // m_fuellen keeps FormActivate from sending while it fills the field; without name
        // displays nothing is sent either.
        if (!m_fuellen && NamenAnzeige)
            HelligkeitSenden(TBHelligkeit->Schieber->value(), false, true);
    });
    // Writes the global interval at once, before Ok is pressed.
    connect(TBWechsel->Schieber, &QSlider::valueChanged, this, [](int v) { NaWechselIntervall = WechselIntervall(v); });
    // pressed comes from the user only and before the box changes its own state. Clearing the
    // others with setChecked does not emit it, so the boxes do not set each other off, and a
    // second click can still untick the box itself.
    for (QCheckBox *c : Ausschliessend())
        connect(c, &QCheckBox::pressed, this, [this, c] {
            for (QCheckBox *andere : Ausschliessend())
                if (andere != c)
                    andere->setChecked(false);
        });
    // toggled also fires on setChecked, so the rules run after changes made by code as well.
    for (QCheckBox *c : {CBNamenOn, CBMaNameOn, CBProbeOn, CBSaPOn, CBMaErgOn, CBNaVorWechsel, CBSaPWechsel,
                         CBMaNameWechsel, CBMaErgWechsel, CBMaNameErgWechsel})
        connect(c, &QCheckBox::toggled, this, [this] { regelnAnwenden(); });
    connect(BtnOk, &QPushButton::clicked, this, [this] { BtnOKClick(); });
}

std::array<QCheckBox *, 8> TNamenanz::Ausschliessend() const
{
    // CBProbeOn and CBNaVorWechsel are left out: they exclude only each other, which
    // regelnAnwenden takes care of, and may be combined with one of these eight.
    return {CBNamenOn, CBSaPOn, CBMaNameOn, CBMaErgOn, CBSaPWechsel, CBMaNameWechsel, CBMaErgWechsel, CBMaNameErgWechsel};
}

void TNamenanz::regelnAnwenden()
{
    // Tested first, so CBProbeOn wins when both are ticked. setChecked calls this method again
    // through toggled; that ends because setting an unchanged state emits nothing.
    if (CBProbeOn->isChecked())
        CBNaVorWechsel->setChecked(false);
    if (CBNaVorWechsel->isChecked())
        CBProbeOn->setChecked(false);
    // Each of the two boxes is locked while the other is ticked, so the user has to untick one
    // before choosing the other.
    CBNaVorWechsel->setEnabled(!CBProbeOn->isChecked());
    CBProbeOn->setEnabled(!CBNaVorWechsel->isChecked());
    const bool wechsel = CBNaVorWechsel->isChecked() || CBSaPWechsel->isChecked() || CBMaNameWechsel->isChecked() ||
                         CBMaErgWechsel->isChecked() || CBMaNameErgWechsel->isChecked();
    // The tempo matters only for alternating texts, so the slider is released when at least one of
    // the five change boxes is ticked.
    TBWechsel->Freigeben(wechsel);
}

void TNamenanz::SeiteZeigen(int seite)
{
    // Pages count from 1: page 2 is index 1 in the stack and the tree. Other numbers leave the
    // dialog as it is.
    if (seite < 1 || seite > 2)
        return;
    Werbung->EditorSchliessen();
    Seiten->setCurrentIndex(seite - 1);
    Baum->setCurrentItem(Baum->topLevelItem(seite - 1));
}

void TNamenanz::FormActivate()
{
    HintergrundSetzen(this, ColorAnzeige);
    // Has to be set before the first control is filled, otherwise opening the dialog would send a
    // brightness.
    m_fuellen = true;
    const TNamenanzWerte w = NamenanzWerteLaden();
    TBHelligkeit->Schieber->setValue(w.Helligkeit);
    // Set explicitly because the slider emits no signal when it already stands on the loaded
    // value, and the field would then keep its old text.
    EHelligkeit->setText(QString::number(TBHelligkeit->Schieber->value()));
    TBWechsel->Schieber->setValue(WechselPosition(w.Intervall));
    const TWettkDef *s = AktWettk();
    // without a competition no list is chosen
    AnzeigeSicher([&] { Werbung->Vorbereiten(s ? w.Liste : QString(), w.WerbungOn); });
    const std::pair<QCheckBox *, bool> boxen[] = {
        {CBNamenOn, w.NamenOn},           {CBMaNameOn, w.NaMaNameOn},         {CBProbeOn, w.NaProbeOn},
        {CBSaPOn, w.NaSaPOn},             {CBMaErgOn, w.NaMaErgOn},           {CBNaVorWechsel, w.NaVorWechsel},
        {CBSaPWechsel, w.NaSaPWechsel},   {CBMaNameWechsel, w.NaMaNameWechsel}, {CBMaErgWechsel, w.NaMaErgWechsel},
        {CBMaNameErgWechsel, w.MaNameErgWechsel}};
    for (const auto &[c, an] : boxen) {
        // An earlier activation may have locked the box. Ticking it below runs regelnAnwenden, so
        // if both CBProbeOn and CBNaVorWechsel are stored as on, the second ends up unticked.
        c->setEnabled(true);
        c->setChecked(an);
    }
    CSpielername->setCurrentIndex(std::clamp(w.Spielername, 0, 2));
    // With individual scoring there are no team values to show. The five team boxes are unticked
    // as well as locked, so Ok stores them as off.
    if (s && einzelwertung(*s))
        for (QCheckBox *c : {CBMaNameOn, CBMaErgOn, CBMaNameWechsel, CBMaErgWechsel, CBMaNameErgWechsel}) {
            c->setChecked(false);
            c->setEnabled(false);
        }
    // Needed once more at the end, as the loop may have enabled CBNaVorWechsel again after
    // CBProbeOn had locked it.
    regelnAnwenden();
    m_fuellen = false;
}

TNamenanzWerte TNamenanz::Werte() const
{
    TNamenanzWerte w;
    w.Helligkeit = TBHelligkeit->Schieber->value();
    // Taken from the slider through the same conversion as its signal, so it does not depend on
    // the slider having been moved.
    w.Intervall = WechselIntervall(TBWechsel->Schieber->value());
    w.WerbungOn = Werbung->CBWerbungAnzeigen->isChecked();
    w.Liste = Werbung->Listenname();
    w.NamenOn = CBNamenOn->isChecked();
    w.Spielername = CSpielername->currentIndex();
    w.NaMaNameOn = CBMaNameOn->isChecked();
    w.NaProbeOn = CBProbeOn->isChecked();
    w.NaSaPOn = CBSaPOn->isChecked();
    w.NaMaErgOn = CBMaErgOn->isChecked();
    w.NaVorWechsel = CBNaVorWechsel->isChecked();
    w.NaSaPWechsel = CBSaPWechsel->isChecked();
    w.NaMaNameWechsel = CBMaNameWechsel->isChecked();
    w.NaMaErgWechsel = CBMaErgWechsel->isChecked();
    w.MaNameErgWechsel = CBMaNameErgWechsel->isChecked();
    return w;
}

void TNamenanz::BtnOKClick()
{
    // Asked first, so that listeDa and Werte below see the list as it stands after the answer.
    Werbung->AenderungSpeichernFragen();
    const bool listeDa = Werbung->CWerbeliste->count() > 0 && !Werbung->Logik.Zeilen.isEmpty();
    AnzeigeSicher([&] { NamenanzWerteSpeichern(Werte(), listeDa); });
    accept();
}

void TNamenanz::AnzeigenAktion()
{
    TWettkDef *s = AktWettk();
    const QString name = Werbung->Listenname();
    // Showing adverts needs both a current competition and a chosen list; otherwise the button
    // does nothing.
    if (!s || name.isEmpty())
        return;
    // Goes straight into the competition without waiting for Ok; the other controls of the dialog
    // are not stored here.
    s->Namenanzeige.Werbung = Werbung->CBWerbungAnzeigen->isChecked() ? 1 : 0;
    s->Namenanzeige.Werbetext = name;
    // NamenanzWerteSpeichern tests this flag, so a later Ok starts the adverts again with the
    // values saved then.
    s->NamenanzAktualisieren = 1;
    TNamenanzeige *feed = Namenanzeige();
    AnzeigeSicher([&] {
        if (feed && feed->WerbungStarten && feed->WerbungStarten(AktWettkNr))
            feed->TimerWerbung.start();
    });
}

void NamenanzZeigen(QWidget *parent, int seite)
{
    TNamenanz *f = AnzeigeFensterErstellen<TNamenanz>(parent);
    // The controls are filled before the page is chosen and the dialog shown, so a dialog that is
    // used again starts from the current values.
    f->FormActivate();
    f->SeiteZeigen(seite);
    ModalZeigen(f);
}

// When the pointer is null, delete does nothing.
void NamenanzFreigeben() { delete AnzeigeFenster<TNamenanz>().data(); }
