/*
 * Plays a local video file and paints its frames itself. abspielen creates the player on first
 * use, the sink then delivers each frame as an image to m_bild, and paintEvent draws the latest
 * one. The end of the media and playback errors both set m_ende and emit videoEnde, so the owner
 * can move on in either case; beenden clears that state.
 */
#include "display_program/videoanzeige.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QStringList>
#include <QAudioOutput>
#include <QMediaDevices>
#include <QPainter>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>

namespace {

// Looks for the playback plugin file in the folders from the environment variable and in the usual
// system folders; one hit is enough.
bool GStreamerWiedergabeVorhanden()
{
    QStringList ordner;
    const QString eigener = qEnvironmentVariable("GST_PLUGIN_SYSTEM_PATH_1_0");
    if (!eigener.isEmpty())
        ordner = eigener.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    ordner << QStringLiteral("/usr/lib/x86_64-linux-gnu/gstreamer-1.0") << QStringLiteral("/usr/lib/aarch64-linux-gnu/gstreamer-1.0")
           << QStringLiteral("/usr/lib/i386-linux-gnu/gstreamer-1.0") << QStringLiteral("/usr/lib/gstreamer-1.0")
           << QStringLiteral("/usr/local/lib/gstreamer-1.0");
    for (const QString &o : ordner)
        if (QFileInfo::exists(o + QStringLiteral("/libgstplayback.so")))
            return true;
    return false;
}

} // namespace

TVideoanzeige::TVideoanzeige(QWidget *parent) : QWidget(parent) {}

TVideoanzeige::~TVideoanzeige()
{
    if (m_player) {
        // Disconnected first, so that stopping cannot call the handlers of an object being
        // destroyed.
        m_player->disconnect(this);
        m_player->stop();
    }
}

void TVideoanzeige::spielerAnlegen()
{
    if (m_player)
        return;
    // The GStreamer backend cannot even create a player without its playback plugin; then
    // the FFmpeg backend plays. A backend chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND") && !GStreamerWiedergabeVorhanden())
        qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    // Must come after the environment variable is set, because Qt chooses its media backend when
    // multimedia is first used.
    m_player = new QMediaPlayer(this);
    m_sink = new QVideoSink(this);
    // Without a sound device the video plays silent.
    if (!QMediaDevices::defaultAudioOutput().isNull()) {
        m_audio = new QAudioOutput(this);
        m_player->setAudioOutput(m_audio);
    }
    m_player->setVideoSink(m_sink);
    connect(m_sink, &QVideoSink::videoFrameChanged, this, [this](const QVideoFrame &f) {
        m_bild = f.toImage();
        update();
    });
    connect(m_player, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus s) {
        if (s == QMediaPlayer::EndOfMedia || s == QMediaPlayer::InvalidMedia) {
            m_ende = true;
            emit videoEnde();
        }
    });
    // A broken file can report both an error and InvalidMedia, so receivers of videoEnde must cope
    // with a second signal.
    connect(m_player, &QMediaPlayer::errorOccurred, this, [this](QMediaPlayer::Error e, const QString &) {
        if (e != QMediaPlayer::NoError) {
            m_ende = true;
            emit videoEnde();
        }
    });
}

bool TVideoanzeige::abspielen(const QString &datei)
{
    spielerAnlegen();
    m_ende = false;
    // Drops the last frame of the previous video, which would otherwise be painted until the first
    // new one arrives.
    m_bild = QImage();
    m_player->setSource(QUrl::fromLocalFile(datei));
    if (m_player->error() != QMediaPlayer::NoError)
        return false;
    m_player->play();
    return true;
}

void TVideoanzeige::beenden()
{
    if (m_player) {
        m_player->stop();
        m_player->setSource(QUrl());
    }
    m_bild = QImage();
    m_ende = false;
    update();
}

bool TVideoanzeige::amEnde() const
{
    if (m_ende)
        return true;
    if (!m_player)
        return false;
    // A length of 0 means nothing is loaded or the length is not known yet, and must not count as
    // the end.
    const qint64 laenge = m_player->duration();
    return laenge > 0 && m_player->position() >= laenge;
}

void TVideoanzeige::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    if (m_bild.isNull())
        return;
    // Fits the frame inside the widget and centres it: 1920 x 1080 in 800 x 800 becomes 800 x 450
    // with 175 black pixels above and below.
    const QSize z = m_bild.size().scaled(size(), Qt::KeepAspectRatio);
    const QRect r(QPoint((width() - z.width()) / 2, (height() - z.height()) / 2), z);
    p.drawImage(r, m_bild);
}
