/*
 * Builds a board window and runs its panels, colours, adverts, videos, ticker and view change. The
 * constructor creates the boards and the advert panel first and applies colours, fonts and
 * geometry afterwards, because these steps reach into the widgets. Slot selects the competition
 * and with it the layout; without a valid slot the default layout serves. Timers drive the motion:
 * one moves the ticker, one changes the view or page, one looks for the end of a video.
 */
#include "displays/anzeigetafel.h"

#include "data/settings/einstellungen.h"
#include "displays/medienvorschau.h"
#include "foundation/colors.h"
#include "foundation/records.h"
#include "foundation/state.h"
#include "platform/medien/medien.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextBrowser>
#include <QTimer>

namespace {

// Sets both roles because plain widgets are filled with Window, item views and text browsers with
// Base. Without autoFillBackground a plain child widget would let its parent show through.
void hintergrund(QWidget *w, qint32 farbe)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colors::toQColor(farbe));
    p.setColor(QPalette::Base, colors::toQColor(farbe));
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace

TLaufband::TLaufband(QWidget *parent) : QWidget(parent)
{
    Timer = new QTimer(this);
    Timer->setInterval(40);
    connect(Timer, &QTimer::timeout, this, &TLaufband::Schritt);
}

void TLaufband::Schritt()
{
    // Measured with the same separator that paintEvent draws. With a width of 800 and a text of
    // 300 pixels, Position runs from 800 down to -300; the next step, -302, puts it back to 800.
    const int laenge = fontMetrics().horizontalAdvance(Zeilen.join(QStringLiteral("   ")));
    Position -= 2;
    if (Position < -laenge)
        Position = width();
    update();
}

void TLaufband::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    p.setFont(font());
    // The rectangle is about a million pixels wide, so its right edge does not cut a long text;
    // the widget itself clips what lies outside.
    p.drawText(QRect(Position, 0, 1 << 20, height()), Qt::AlignVCenter | Qt::AlignLeft,
               Zeilen.join(QStringLiteral("   ")));
}

TAnzeige::TAnzeige(int tafel, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), Tafel(tafel)
{
    setWindowTitle(QStringLiteral("Anzeigetafel"));
    setObjectName(QStringLiteral("Anzeigetafel%1").arg(tafel));
    hintergrund(this, 0x885F4D);
    const QList<QScreen *> schirme = QGuiApplication::screens();
    // An index without a screen, such as -1, or 2 with two screens, gives a window of 1361 by 768
    // at the origin.
    const QRect r = tafel >= 0 && tafel < schirme.size() ? schirme[tafel]->geometry() : QRect(0, 0, 1361, 768);
    if (tafel >= 0 && tafel < schirme.size())
        setScreen(schirme[tafel]);
    // The window is still hidden, so Qt delivers the resize event only when it is shown. By then
    // the panels that resizeEvent uses exist.
    setGeometry(r);

    PanelErgebnis = new QWidget(this);
    teamBoardBauen();
    PanelEinzelergebnis = new QWidget(this);
    einzelBoardBauen();
    PanelEinzelergebnis->hide();

    PanelWerbung = new QWidget(this);
    Image = new QLabel(PanelWerbung);
    Image->setAlignment(Qt::AlignCenter);
    Image->setScaledContents(true);
    REText = new QTextBrowser(PanelWerbung);
    REText->setFrameShape(QFrame::NoFrame);
    REText->hide();
    PanelWerbung->lower();

    TimerWechsel = new QTimer(this);
    TimerWechsel->setInterval(20000);
    connect(TimerWechsel, &QTimer::timeout, this, &TAnzeige::TimerWechselGo);
    TimerMediaPlayer = new QTimer(this);
    TimerMediaPlayer->setInterval(5000);
    connect(TimerMediaPlayer, &QTimer::timeout, this, &TAnzeige::TimerMediaPlayerGo);

    FarbenSetzen();
    schriftenSetzen();
    teamGeometrie();
}

TAnzeige::~TAnzeige()
{
    VideoAn = false;
}

// Slots count from 1. The initial 0 and numbers above AnzahlSlots give null, which callers have to
// check.
TWettkDef *TAnzeige::slot() const
{
    return Slot >= 1 && Slot <= AnzahlSlots ? &WettkDaten(Slot) : nullptr;
}

const TAnzeigeDef &TAnzeige::layout() const
{
    if (TWettkDef *w = slot())
        return w->Grossanzeige;
    return Grossanzeigevorgabe;
}

void TAnzeige::resizeEvent(QResizeEvent *)
{
    const QRect innen(0, 0, width(), height());
    PanelErgebnis->setGeometry(innen);
    PanelEinzelergebnis->setGeometry(innen);
    PanelWerbung->setGeometry(innen);
    Image->setGeometry(4, 4, width() - 8, height() - 8);
    REText->setGeometry(4, 4, width() - 8, height() - 8);
    if (VideoFlaeche)
        VideoFlaeche->setGeometry(4, 4, width() - 8, height() - 8);
    teamGeometrie();
    gridHoehen();
}

void TAnzeige::showEvent(QShowEvent *)
{
    // the ranking and team grids sort by their first column only
    if (TWettkDef *w = slot(); w && w->Art == TWettkArt::Einzelwettbewerb) {
        GridSpieler->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
        GridMannschaft->horizontalHeader()->setSortIndicator(0, Qt::AscendingOrder);
    }
    WerbungVorne(false);
    PanelLaufschrift->hide();
}

void TAnzeige::FarbenSetzen()
{
    hintergrund(PanelErgebnis, ColorTafel);
    hintergrund(PanelEinzelergebnis, ColorTafel);
    hintergrund(PanelWerbung, ColorTafel);
    hintergrund(PanelTotal, ColorTErgebnisse);
    hintergrund(PanelLaufschrift, ColorTLaufschrift);
    auto text = [](QLabel *l, qint32 farbe) {
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, colors::toQColor(farbe));
        l->setPalette(p);
    };
    for (QLabel *l : {LHeim, LGast, LHeimMannschf, LGastMannschf, LHeimMannschfName, LGastMannschfName})
        text(l, ColorTWettkampf);
    for (int seite = 0; seite < 2; ++seite) {
        // Both views of a side are coloured, whichever is showing, so a later view change needs no
        // new colours.
        for (TTeamBox *b : seite == 0 ? std::array<TTeamBox *, 2>{&GHeim, &GSHeim} : std::array<TTeamBox *, 2>{&GGast, &GSGast}) {
            hintergrund(b->Box, seite == 0 ? ColorTHeim : ColorTGast);
            const qint32 kopf = seite == 0 ? ColorTHeaderHeim : ColorTHeaderGast;
            text(b->Titel, kopf);
            for (TTafelSpalte &s : b->Spalten)
                text(s.Kopf, kopf);
            // TTeamBox has no field for this label, so it is found by its object name; a box
            // without one is passed over.
            if (QLabel *e = b->Box->findChild<QLabel *>(QStringLiteral("Ersatz")))
                text(e, kopf);
        }
    }
    text(LWurfHeim, ColorTWurfHeim);
    text(LWurfGast, ColorTWurfGast);
    text(LTotalHeim, ColorTTotalHeim);
    text(LTotalGast, ColorTTotalGast);
    text(LPlusHeim, ColorTPlusHeim);
    text(LPlusGast, ColorTPlusGast);
    text(LPunkteHeim, ColorTPunkteHeim);
    text(LPunkteGast, ColorTPunkteGast);
}

void TAnzeige::WerbungVorne(bool vorne)
{
    if (vorne) {
        PanelWerbung->show();
        PanelWerbung->raise();
    } else {
        PanelWerbung->lower();
        PanelWerbung->hide();
    }
    // Raised last so that a visible ticker stays above the advert panel.
    PanelLaufschrift->raise();
}

bool TAnzeige::videoAnlegen()
{
    // Surface and player are created at the first video and kept. After a failure both stay null,
    // so the next video tries again.
    if (Video)
        return true;
    MedienBackendWaehlen();
    QString fehler;
    IMedienModul *modul = MedienModul(&fehler);
    if (!modul) {
        // the board shows no message box: the video counts as one that cannot be played
        qWarning("Großanzeige: %s", qPrintable(fehler));
        return false;
    }
    VideoFlaeche = new QWidget(PanelWerbung);
    VideoFlaeche->setGeometry(4, 4, width() - 8, height() - 8);
    Video = modul->VideoErzeugen(VideoFlaeche);
    Video->Flaeche()->setGeometry(0, 0, VideoFlaeche->width(), VideoFlaeche->height());
    return true;
}

void TAnzeige::WerbungAnzeigen(const QString &datei)
{
    switch (MedienartVon(datei)) {
    case TMedienart::Bild:
        VideoAn = false;
        if (VideoFlaeche)
            VideoFlaeche->hide();
        Image->setPixmap(QPixmap(datei));
        Image->show();
        REText->hide();
        break;
    case TMedienart::Video:
        VideoAn = true;
        Image->hide();
        REText->hide();
        if (videoAnlegen()) {
            VideoFlaeche->show();
            // resizeEvent fits VideoFlaeche but not the player's own surface inside it, so that is
            // done before each playback.
            Video->Flaeche()->resize(VideoFlaeche->size());
            Video->Abspielen(datei);
        }
        // Started even if no player could be created: the first check, 5 seconds later, then ends
        // the video state through VideoBeenden.
        TimerMediaPlayer->start();
        break;
    case TMedienart::Keine:
        break;
    }
}

void TAnzeige::TextAnzeigen(const QString &html)
{
    Image->hide();
    if (VideoFlaeche)
        VideoFlaeche->hide();
    REText->setHtml(html);
    REText->show();
}

void TAnzeige::VideoBeenden()
{
    TimerMediaPlayer->stop();
    if (Video)
        Video->Beenden();
    if (VideoFlaeche)
        VideoFlaeche->hide();
    VideoAn = false;
}

// Polls every 5 seconds, so the end of a video can be noticed up to that much late.
void TAnzeige::TimerMediaPlayerGo()
{
    // A video whose length is still unknown (0) was not opened: it counts as ended too.
    if (Video && Video->Position() < Video->Dauer())
        return;
    VideoBeenden();
}

void TAnzeige::LaufschriftStarten(const QStringList &zeilen, const QString &schrift, int groesse, int farbe, int stil)
{
    QFont f(schrift);
    f.setPointSize(groesse > 0 ? groesse : 16);
    f.setBold(stil & SchriftFett);
    f.setItalic(stil & SchriftKursiv);
    CrLaufschrift->setFont(f);
    QPalette p = CrLaufschrift->palette();
    p.setColor(QPalette::WindowText, colors::toQColor(farbe));
    CrLaufschrift->setPalette(p);
    CrLaufschrift->Zeilen = zeilen;
    // The text enters from the right edge; a call while the ticker runs replaces the text and
    // starts over there.
    CrLaufschrift->Position = CrLaufschrift->width();
    CrLaufschrift->Timer->start();
    PanelLaufschrift->show();
    PanelLaufschrift->raise();
}

void TAnzeige::LaufschriftBeenden()
{
    CrLaufschrift->Timer->stop();
    CrLaufschrift->Zeilen.clear();
    PanelLaufschrift->hide();
}

void TAnzeige::TimerWechselGo()
{
    TWettkDef *w = slot();
    if (!w)
        return;
    if (w->Art == TWettkArt::Einzelwettbewerb) {
        blaettern(GridSpieler, ModellSpieler->rowCount(), SpielerPassend, SpielerErste);
        blaettern(GridMannschaft, ModellMannschaft->rowCount(), MannschaftPassend, MannschaftErste);
        return;
    }
    // Any value other than 0 becomes 0, and 0 becomes 1. The flag is kept in the competition's
    // data, not in the board.
    w->Satzergebnis = w->Satzergebnis ? 0 : 1;
    ansichtZeigen();
}
