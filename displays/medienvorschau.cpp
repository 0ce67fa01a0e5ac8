/*
 * Sorts advert files into pictures and videos by extension and shows one in a window of fixed
 * size. The caller first hands the file to DateiZeigen, which picks the label or the video panel,
 * and then runs the window modally. The player is created at the first video and reused for later
 * ones. Clicks on the visible surface reach FormClick through the event filter, while the timer
 * lets TimerGo close the window after a video.
 */
#include "displays/medienvorschau.h"

#include "displays/werbeseiten.h"
#include "foundation/dialoghook.h"
#include "foundation/ui/uiumgebung.h"
#include "platform/medien/medien.h"

#include <QFileInfo>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>

TMedienart MedienartVon(const QString &datei)
{
    if (datei.isEmpty() || !QFileInfo::exists(datei))
        return TMedienart::Keine;
    // Only the part after the last dot counts, so spot.final.JPG yields jpg and is a picture.
    const QString ext = QFileInfo(datei).suffix().toLower();
    if (ext == u"bmp" || ext == u"jpg" || ext == u"jpeg")
        return TMedienart::Bild;
    if (ext == u"avi" || ext == u"mpg")
        return TMedienart::Video;
    return TMedienart::Keine;
}

void MedienBackendWaehlen()
{
    // Without GStreamer's playback plugin its backend cannot build a player.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")
        && !QFileInfo::exists(QStringLiteral("/usr/lib/x86_64-linux-gnu/gstreamer-1.0/libgstplayback.so")))
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
}

TVorschau::TVorschau(QWidget *parent) : QDialog(parent, Qt::FramelessWindowHint)
{
    setFixedSize(800, 600);
    Bild = new QLabel(this);
    Bild->setGeometry(0, 0, 800, 600);
    Bild->setAlignment(Qt::AlignCenter);
    Bild->setScaledContents(true);
    Bild->setCursor(Qt::PointingHandCursor);
    Bild->hide();
    Panel = new QWidget(this);
    Panel->setGeometry(0, 0, 800, 600);
    Panel->setCursor(Qt::PointingHandCursor);
    Panel->hide();
    Timer = new QTimer(this);
    Timer->setInterval(5000);
    Bild->installEventFilter(this);
    Panel->installEventFilter(this);
    connect(Timer, &QTimer::timeout, this, &TVorschau::TimerGo);
}

bool TVorschau::spielerAnlegen()
{
    if (Video)
        return true;
    // Must run before the module builds a player: Qt Multimedia reads QT_MEDIA_BACKEND when it
    // loads its backend, so a later change would have no effect.
    MedienBackendWaehlen();
    QString fehler;
    IMedienModul *modul = MedienModul(&fehler);
    if (!modul) {
        HinweisZeigen(QStringLiteral("Das Video kann nicht abgespielt werden !"), fehler);
        return false;
    }
    Video = modul->VideoErzeugen(Panel);
    QWidget *flaeche = Video->Flaeche();
    // Leaves a rim of 4 pixels on each side: 792 x 592 in the 800 x 600 panel.
    flaeche->setGeometry(4, 4, Panel->width() - 8, Panel->height() - 8);
    flaeche->setCursor(Qt::PointingHandCursor);
    flaeche->installEventFilter(this);
    flaeche->show();
    return true;
}

void TVorschau::DateiZeigen(const QString &datei)
{
    Art = MedienartVon(datei);
    if (Art == TMedienart::Bild) {
        Panel->hide();
        Bild->setPixmap(QPixmap(datei));
        Bild->show();
    } else if (Art == TMedienart::Video) {
        Bild->hide();
        Panel->show();
        // without the media module the end check closes the window as after a video that cannot be played
        if (spielerAnlegen())
            Video->Abspielen(datei);
        Timer->start();
    }
}

void TVorschau::videoBeenden()
{
    Timer->stop();
    if (Video)
        Video->Beenden();
}

void TVorschau::FormClick()
{
    if (Art == TMedienart::Video)
        videoBeenden();
    reject();
}

void TVorschau::TimerGo()
{
    // A video whose length is still unknown (0) has not been opened: it counts as ended too.
    if (Video && Video->Position() < Video->Dauer())
        return;
    // With a check every 5 seconds, a 12-second video that starts at once is closed after about 15
    // seconds.
    videoBeenden();
    accept();
}

void TVorschau::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton)
        FormClick();
}

bool TVorschau::eventFilter(QObject *o, QEvent *e)
{
    if (e->type() == QEvent::MouseButtonPress && (o == Bild || o == Panel || (Video && o == Video->Flaeche()))) {
        FormClick();
        // Consumes the press, so that it does not travel on to mousePressEvent and run FormClick a
        // second time.
        return true;
    }
    return QDialog::eventFilter(o, e);
}

namespace {
class TVorschauPort : public IMedienvorschau {
public:
    void Zeigen(const QString &datei) override
    {
        TVorschau f;
        f.DateiZeigen(datei);
        f.move(0, 0);
        ModalZeigen(&f);
    }
};
}

void MedienvorschauAnmelden()
{
    // Static, because the hook is given its address and needs it after this function has returned.
    static TVorschauPort port;
    Medienvorschau.Setzen(&port);
}
