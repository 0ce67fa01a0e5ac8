#pragma once
// Video surface of the advert panel: a media player whose frames are painted by the widget.
#include <QImage>
#include <QMediaPlayer>
#include <QWidget>

class QAudioOutput;
class QVideoSink;

class TVideoanzeige : public QWidget {
    Q_OBJECT
public:
    explicit TVideoanzeige(QWidget *parent = nullptr);
    ~TVideoanzeige() override;

    // Opens and plays the file; false when the player reports an error at once.
    bool abspielen(const QString &datei);
    void beenden();                 // stop and close
    bool amEnde() const;            // the video has played to its end
    // The player, created at the first video (nullptr before).
    QMediaPlayer *player() const { return m_player; }

signals:
    void videoEnde();               // end of the media or a playback error

protected:
    void paintEvent(QPaintEvent *) override;

private:
    void spielerAnlegen();

    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_audio = nullptr;
    QVideoSink *m_sink = nullptr;
    QImage m_bild;
    bool m_ende = false;
};
