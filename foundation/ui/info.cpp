/*
 * Shows the start-up and about window and, when it closes, starts the login if nobody is logged
 * in. The owner fills the public data fields first and then calls Einrichten, which copies them
 * into the labels; NextStep drives the progress bar and starts the closing timer at 100. Bus, card
 * and version states come through the InfoStatus port and are read again on each activation.
 * Clicks on child widgets are caught by an event filter, and timer, clicks and links all end in
 * done.
 */
#include "foundation/ui/info.h"
#include "foundation/prozessstart.h"
#include "foundation/state.h"
#include "foundation/ui/uebersetzung.h"
#include "foundation/ui/uiumgebung.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QUrl>
#include <QVBoxLayout>

// Only defined here; nothing in the code below creates or frees the window.
TInfo *Info = nullptr;

namespace {
// The strip at the left edge, painted as a vertical colour gradient. It has no Q_OBJECT because it
// adds no signals or slots.
class Verlauf : public QWidget {
public:
    using QWidget::QWidget;
protected:
    void paintEvent(QPaintEvent *) override;
};
} // namespace

#include <QLinearGradient>
#include <QPainter>

// The logo: nine pins in their diamond, grey or in the product's colours.
static QPixmap logoBild(bool farbig)
{
    // The background stays transparent, so the pins can lie on whatever colour the window has.
    QPixmap bild(48, 48);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    for (int reihe = 0; reihe < 5; ++reihe) {
        // Rows 0 to 4 hold 1, 2, 3, 2 and 1 pins, nine in all.
        const int anzahl = reihe < 3 ? reihe + 1 : 5 - reihe;
        for (int k = 0; k < anzahl; ++k) {
            // The middle pin of the middle row, which gets its own colour in the coloured version.
            const bool koenig = reihe == 2 && k == 1;
            const QColor f = !farbig ? QColor(0xA0, 0xA0, 0xA0) : koenig ? QColor(0xC0, 0x39, 0x2B) : QColor(0x1F, 0x4E, 0x8C);
            p.setPen(Qt::NoPen);
            p.setBrush(f);
            // Centres each row on x 24 with a spacing of 10: row 1 has its pins at x 19 and 29,
            // row 2 at 14, 24 and 34. The rows lie at y 4, 14, 24, 34 and 44.
            p.drawEllipse(QPointF(24 + (k - (anzahl - 1) / 2.0) * 10, 4 + reihe * 10), 4.2, 4.2);
        }
    }
    return bild;
}

void Verlauf::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(0x1F, 0x4E, 0x8C));
    g.setColorAt(1, QColor(0xE8, 0xEE, 0xF6));
    p.fillRect(rect(), g);
}

TInfo::TInfo(QWidget *parent) : QDialog(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Dialog)
{
    setWindowTitle(QStringLiteral("Info"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(true);

    PanelVerlauf = new Verlauf(this);
    PanelVerlauf->setToolTip(QStringLiteral("Zum Beenden auf das Fenster klicken"));
    PanelVerlauf->setFixedWidth(90);
    auto *produkt1 = new QLabel(QStringLiteral("Var"), this);
    auto *produkt2 = new QLabel(QStringLiteral("nix"), this);
    produkt1->setStyleSheet(QStringLiteral("color:#1F4E8C;font-size:28px;font-weight:bold"));
    produkt2->setStyleSheet(QStringLiteral("color:#C0392B;font-size:28px;font-weight:bold"));
    Logo = new QLabel(this);
    Logo->setObjectName(QStringLiteral("Logo"));
    Logo->setPixmap(logoBild(false));
    Logo->setToolTip(QStringLiteral("Website aufrufen"));
    // Without this attribute the label gets no HoverEnter and HoverLeave events, and eventFilter
    // could not switch the logo's colours.
    Logo->setAttribute(Qt::WA_Hover);

    QLabel *hotline = nullptr;
    // Table of the labels to create: the member to fill, the start text and the object name. The
    // pointer to the member lets one loop set them all; "Hotline:" needs no member and goes to a
    // local variable.
    const struct {
        QLabel **label;
        const char *text, *name;
    } labels[] = {
        {&LVersionName, "Version:", "LVersionName"}, {&LVersion, "", "LVersion"}, {&LCopyright1, "", "LCopyright1"},
        {&LCopyright2, "", "LCopyright2"}, {&hotline, "Hotline:", "Label1"}, {&LDistrName, "", "LDistrName"},
        {&LDistrAnschrift, "", "LDistrAnschrift"}, {&LDistrOrt, "", "LDistrOrt"}, {&LDistrTel, "", "LDistrTel"},
        {&LDistrEmail, "", "LDistrEmail"}, {&LDistrWeb, "", "LDistrWeb"}, {&LKundeName, "Kunde:", "LKundeName"},
        {&LKunde, "00000", "LKunde"}, {&LSteuerungName, "Steuerung:", "LSteuerungName"}, {&LSteuerung, "", "LSteuerung"},
        {&LKommName, "Kommunikation:", "LKommName"}, {&LKomm, "", "LKomm"}, {&LCanStatus, "", "LCanStatus"},
        {&LKarteStatus, "", "LKarteStatus"}, {&LLaden, "Programmteile laden", "LLaden"},
    };
    for (const auto &l : labels) {
        *l.label = new QLabel(QString::fromUtf8(l.text), this);
        (*l.label)->setObjectName(QString::fromLatin1(l.name));
    }
    for (QLabel *link : {LCopyright2, LDistrWeb})
        link->setStyleSheet(QStringLiteral("color:#1F4E8C;text-decoration:underline"));
    LCanStatus->setToolTip(QStringLiteral("Can Bus"));
    LKarteStatus->setToolTip(QStringLiteral("Chipkarte"));
    ProgressBar = new QProgressBar(this);
    ProgressBar->setRange(0, 100);
    ProgressBar->setTextVisible(false);

    auto *g = new QGridLayout;
    auto *kopf = new QHBoxLayout;
    kopf->addWidget(produkt1);
    kopf->addWidget(produkt2);
    kopf->addStretch();
    kopf->addWidget(Logo);
    g->addLayout(kopf, 0, 0, 1, 2);
    // Running grid row. paar uses it for both columns and only then moves on, so lines can be
    // added or moved without renumbering the rest.
    int r = 1;
    auto paar = [&](QLabel *a, QLabel *b) {
        g->addWidget(a, r, 0);
        g->addWidget(b, r++, 1);
    };
    paar(LVersionName, LVersion);
    g->addWidget(LCopyright1, r++, 0, 1, 2);
    g->addWidget(LCopyright2, r++, 0, 1, 2);
    paar(hotline, LDistrName);
    for (QLabel *x : {LDistrAnschrift, LDistrOrt, LDistrTel, LDistrEmail, LDistrWeb})
        g->addWidget(x, r++, 1);
    paar(LKundeName, LKunde);
    paar(LSteuerungName, LSteuerung);
    paar(LKommName, LKomm);
    g->addWidget(LCanStatus, r++, 0, 1, 2);
    g->addWidget(LKarteStatus, r++, 0, 1, 2);
    g->addWidget(LLaden, r++, 0, 1, 2);
    g->addWidget(ProgressBar, r++, 0, 1, 2);
    auto *haupt = new QHBoxLayout(this);
    haupt->addWidget(PanelVerlauf);
    haupt->addLayout(g, 1);

    // Has to come after all the child widgets exist, because findChildren only returns those
    // present now. A widget added later would swallow or pass on its clicks without the filter.
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
    HideTimer.setSingleShot(true);
    HideTimer.setInterval(4000);
    connect(&HideTimer, &QTimer::timeout, this, &TInfo::HideTimerTimer);
}

// Call it after the data fields are set, and again after changing them, since the labels hold
// copies. Translation comes last so that it works on the finished texts.
void TInfo::Einrichten()
{
    // Any value other than 1 selects entry 0, which keeps the index inside the array of two.
    const TDistributorDaten &d = Distributoren[Distributor == 1 ? 1 : 0];
    LDistrName->setText(d.Name);
    LDistrAnschrift->setText(d.Anschrift);
    LDistrOrt->setText(d.Ort);
    LDistrTel->setText(d.Tel.isEmpty() ? QString() : QStringLiteral("Tel: ") + d.Tel);
    LDistrEmail->setText(d.Email.isEmpty() ? QString() : QStringLiteral("email: ") + d.Email);
    LDistrWeb->setText(d.Web);
    LVersion->setText(Version);
    LCopyright1->setText(Copyright);
    LCopyright2->setText(Herstellername);
    LCopyright2->setToolTip(HerstellerWeb);
    StatusAnzeigen();
    if (UiUmgebung().International)
        for (QLabel *l : findChildren<QLabel *>())
            l->setText(TextUebersetzen(QStringLiteral("Allgemein"), l->text()));
}

// Values outside 0 to 100 are clamped, so 130 counts as 100. Reaching 100 starts the single-shot
// timer that closes the window after 4 seconds; a further call at 100 starts those 4 seconds
// afresh.
void TInfo::NextStep(int prozent)
{
    ProgressBar->setValue(qBound(0, prozent, 100));
    // Paints at once, so the bar also moves while start-up work keeps the event loop from running.
    repaint();
    if (ProgressBar->value() >= 100)
        HideTimer.start();
}

// With no status provider installed the labels keep their present texts, for example the "00000"
// from the constructor. Longer values are cut to 5 or 13 characters.
void TInfo::StatusAnzeigen()
{
    if (!InfoStatus.Installiert())
        return;
    const TInfoStatus s = InfoStatus->Status();
    LCanStatus->setText(s.CanStatus);
    LKarteStatus->setText(s.KarteStatus);
    LKunde->setText(s.Kunde.left(5));
    LSteuerung->setText(s.Steuerung.left(13));
    LKomm->setText(s.Kommunikation.left(13));
}

// Runs the refresh each time the window becomes active, not just when it is first shown, and then
// leaves the event to QDialog.
bool TInfo::event(QEvent *e)
{
    if (e->type() == QEvent::WindowActivate)
        FormActivate();
    return QDialog::event(e);
}

void TInfo::FormActivate()
{
    StatusAnzeigen();
    const QString sound = QDir(Programmordner).filePath(QStringLiteral("Varnix.wav"));
    if (UiUmgebung().SoundAktiv && QFile::exists(sound))
        KlangSpielen(sound);
    // The request goes out after the status was read above, so the labels at this point show what
    // was known before it.
    InfoStatus->VersionAnfragen();
    repaint();
}

void TInfo::HideTimerTimer()
{
    done(QDialog::Accepted);
}

// The common exit: the timer, a click and Escape all arrive here, the last through
// QDialog::reject. Stopping the timer keeps it from closing a window that was already clicked away
// and opened again.
void TInfo::done(int r)
{
    // the progress part exists only until the first close
    LLaden->hide();
    ProgressBar->hide();
    HideTimer.stop();
    QDialog::done(r);
    if (!InfoAnmeldung->Angemeldet())
        InfoAnmeldung->Starten();
}

void TInfo::Klick()
{
    done(QDialog::Accepted);
}

// An address that already contains a scheme is used as it stands, otherwise https is put in front.
// With no address the click just closes the window.
void TInfo::DistributorWebKlick()
{
    const QString web = Distributoren[Distributor == 1 ? 1 : 0].Web;
    if (!web.isEmpty()) {
        const QString url = web.contains(QStringLiteral("://")) ? web : QStringLiteral("https://") + web;
        // SeiteOeffnen takes precedence when set. The cast to void gives both branches of the
        // conditional the same type.
        SeiteOeffnen ? SeiteOeffnen(url) : (void)DesktopOeffnen(QUrl(url));
    }
    Klick();
}

// Like DistributorWebKlick, but a closing slash is added where missing before the page name, so
// the two never run together.
void TInfo::HerstellerKlick()
{
    if (!HerstellerWeb.isEmpty()) {
        QString url = HerstellerWeb.contains(QStringLiteral("://")) ? HerstellerWeb : QStringLiteral("https://") + HerstellerWeb;
        if (!url.endsWith(u'/'))
            url += u'/';
        url += QStringLiteral("index.html");
        SeiteOeffnen ? SeiteOeffnen(url) : (void)DesktopOeffnen(QUrl(url));
    }
    Klick();
}

// Reached for clicks on the bare window area; those on child widgets are consumed by eventFilter.
void TInfo::mousePressEvent(QMouseEvent *)
{
    Klick();
}

bool TInfo::eventFilter(QObject *o, QEvent *e)
{
    // Hovering only swaps the picture. Returning false lets the label go on handling the event
    // itself.
    if (o == Logo && (e->type() == QEvent::HoverEnter || e->type() == QEvent::HoverLeave)) {
        Logo->setPixmap(logoBild(e->type() == QEvent::HoverEnter));
        return false;
    }
    // The link labels and the logo open their page and then close; any other child just closes.
    // Returning true stops the press here, otherwise it could travel up to mousePressEvent and
    // close the window a second time.
    if (e->type() == QEvent::MouseButtonPress) {
        if (o == LDistrWeb)
            DistributorWebKlick();
        else if (o == LCopyright2 || o == Logo)
            HerstellerKlick();
        else
            Klick();
        return true;
    }
    return QDialog::eventFilter(o, e);
}
