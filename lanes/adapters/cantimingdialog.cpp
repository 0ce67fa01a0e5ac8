/*
 * Lets the user tune the two CAN timing registers through five combo boxes and shows the resulting
 * bit rate and sample point at once. Showing the dialog splits Btr0 and Btr1 into box positions,
 * each change recomputes the label from temporary registers, and only "Ok" writes the members
 * back. The caller therefore sets Btr0 and Btr1 before showing and reads them after acceptance, as
 * the factory at the end does with CanZustand.
 */
#include "lanes/adapters/cantimingdialog.h"

#include "foundation/colors.h"
#include "foundation/ui/fensterdispatch.h"
#include "foundation/ui/uiumgebung.h"
#include "foundation/state.h"
#include "data/settings/einstellungen.h"
#include "platform/can/cantiming.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QComboBox *liste(QWidget *eltern, const QStringList &eintraege)
{
    auto *cb = new QComboBox(eltern);
    cb->addItems(eintraege);
    return cb;
}

// Both ends are included. The box position is what goes into the register choice, so with a start
// of 1 the entry "1" stands for field value 0.
QStringList zahlen(int von, int bis)
{
    QStringList l;
    for (int i = von; i <= bis; ++i)
        l << QString::number(i);
    return l;
}

// A register field outside the list keeps its value unless the user picks another one.
int feld(const QComboBox *cb, int bisher)
{
    return cb->currentIndex() < 0 ? bisher : cb->currentIndex();
}

void klick()
{
    // Connected to pressed, so the sound comes when the button goes down, while the action waits
    // for clicked.
    if (ClickSoundAktiv)
        Klang->Abspielen(QStringLiteral("Click.wav"));
}

} // namespace

TCanTiming::TCanTiming(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("CAN Bus Timing"));
    setToolTip(QStringLiteral("CAN Timing Feinabstimmung"));
    CBFrequenzteiler = liste(this, zahlen(1, 8));
    CBSjw = liste(this, zahlen(1, 4));
    CBTiming1 = liste(this, zahlen(1, 16));
    CBTiming2 = liste(this, zahlen(1, 8));
    CBSamples = liste(this, {QStringLiteral("1"), QStringLiteral("3")});
    LBitrate = new QLabel(this);
    BtnOk = new QPushButton(QStringLiteral("Ok"), this);
    BtnAbbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);

    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Frequenzteiler:"), CBFrequenzteiler);
    form->addRow(QStringLiteral("SJW:"), CBSjw);
    form->addRow(QStringLiteral("Timing1:"), CBTiming1);
    form->addRow(QStringLiteral("Timing2:"), CBTiming2);
    form->addRow(QStringLiteral("Samples:"), CBSamples);
    // The box only arranges the buttons; its own accepted and rejected signals are not connected,
    // so the clicked connections below do the closing.
    auto *knoepfe = new QDialogButtonBox(this);
    knoepfe->addButton(BtnOk, QDialogButtonBox::AcceptRole);
    knoepfe->addButton(BtnAbbrechen, QDialogButtonBox::RejectRole);
    auto *spalte = new QVBoxLayout(this);
    spalte->addLayout(form);
    spalte->addWidget(LBitrate);
    spalte->addWidget(knoepfe);

    // A colour of 0 leaves the normal palette in place.
    if (ColorHinweis != 0) {
        QPalette p = palette();
        p.setColor(QPalette::Window, colors::toQColor(ColorHinweis));
        setPalette(p);
        setAutoFillBackground(true);
    }
    // A percentage of the natural size: 150 gives one and a half times the size hint, 100 or less
    // changes nothing. It has to follow the layout, which determines the hint.
    if (DialogSize > 100)
        resize(sizeHint() * DialogSize / 100);

    connect(BtnOk, &QPushButton::pressed, this, &klick);
    connect(BtnAbbrechen, &QPushButton::pressed, this, &klick);
    connect(BtnOk, &QPushButton::clicked, this, [this] { BtnOkClick(); });
    connect(BtnAbbrechen, &QPushButton::clicked, this, &QDialog::reject);
    for (QComboBox *cb : {CBFrequenzteiler, CBSjw, CBTiming1, CBTiming2, CBSamples})
        connect(cb, &QComboBox::currentIndexChanged, this, [this] { WerteAnzeigen(); });
}

void TCanTiming::showEvent(QShowEvent *e)
{
    // Fills the boxes before the window appears, so registers set after construction are still
    // picked up.
    FormActivate();
    QDialog::showEvent(e);
}

void TCanTiming::FormActivate()
{
    const TCanTimingWahl w = CanTimingAusRegistern(Btr0, Btr1);
    // The register can hold a larger divider than the eight listed. A field value of 12 selects no
    // entry (-1), and registerAusWahl then keeps the 12.
    CBFrequenzteiler->setCurrentIndex(w.Frequenzteiler < CBFrequenzteiler->count() ? w.Frequenzteiler : -1);
    CBSjw->setCurrentIndex(w.Sjw);
    CBTiming1->setCurrentIndex(w.Timing1);
    CBTiming2->setCurrentIndex(w.Timing2);
    CBSamples->setCurrentIndex(w.Samples);
    // Needed even though changed boxes refresh the label themselves: a box already at the right
    // position sends no signal.
    WerteAnzeigen();
}

void TCanTiming::registerAusWahl(std::uint8_t &b0, std::uint8_t &b1) const
{
    // Read before b0 and b1 are written, because BtnOkClick passes Btr0 and Btr1 themselves as the
    // targets.
    const TCanTimingWahl bisher = CanTimingAusRegistern(Btr0, Btr1);
    TCanTimingWahl w;
    w.Frequenzteiler = feld(CBFrequenzteiler, bisher.Frequenzteiler);
    w.Sjw = feld(CBSjw, bisher.Sjw);
    w.Timing1 = feld(CBTiming1, bisher.Timing1);
    w.Timing2 = feld(CBTiming2, bisher.Timing2);
    w.Samples = feld(CBSamples, bisher.Samples);
    CanTimingNachRegistern(w, b0, b1);
}

void TCanTiming::WerteAnzeigen()
{
    std::uint8_t b0 = 0, b1 = 0;
    registerAusWahl(b0, b1);
    // Fixed to German whatever the system locale, so 83333 bit/s reads "83,3".
    const QLocale de(QLocale::German, QLocale::Germany);
    LBitrate->setText(QStringLiteral("Bitrate: %1 kBit/s, Abtastpunkt: %2 %")
                          .arg(de.toString(CanBitrate(b0, b1) / 1000.0, 'f', 1),
                               de.toString(CanAbtastpunkt(b0, b1), 'f', 1)));
}

void TCanTiming::BtnOkClick()
{
    // Must come before accept, whose accepted signal makes the factory's handler copy both
    // registers.
    registerAusWahl(Btr0, Btr1);
    accept();
}

void CanTimingRegistrieren()
{
    DialogFabrikRegistrieren(TDialogArt::CanTiming, [] {
        auto *d = new TCanTiming(QApplication::activeWindow());
        d->Btr0 = CanZustand.BTR0;
        d->Btr1 = CanZustand.BTR1;
        // Cancelling leaves CanZustand untouched. After "Ok" only the registers change here; the
        // next CanAdapterStarten sees the difference and reopens the bus.
        QObject::connect(d, &QDialog::accepted, d, [d] {
            CanZustand.BTR0 = d->Btr0;
            CanZustand.BTR1 = d->Btr1;
        });
        return d;
    });
}
