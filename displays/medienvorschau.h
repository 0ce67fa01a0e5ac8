#pragma once
// The media preview of the advert lists: a borderless 800 x 600 window that shows a picture
// or plays a video once. A click closes it; a video closes it by itself at the first 5-second
// check after its end.
#include <QDialog>
#include <QString>

class IVideoSpieler;
class QLabel;
class QTimer;

// Kind of an advert file by its extension (any letter case): picture (.bmp, .jpg, .jpeg),
// video (.avi, .mpg), or none for any other extension and a missing file.
enum class TMedienart { Keine = 0, Bild = 1, Video = 2 };
TMedienart MedienartVon(const QString &datei);
// Before the first player: FFmpeg plays when GStreamer's playback plugin is missing.
void MedienBackendWaehlen();

class TVorschau : public QDialog {
public:
    explicit TVorschau(QWidget *parent = nullptr);

    // Prepares the window for the file; call before showing it.
    void DateiZeigen(const QString &datei);
    // Closes the window (a video is stopped first).
    void FormClick();
    // The end-of-video check.
    void TimerGo();

    TMedienart Art = TMedienart::Keine;
    QLabel *Bild;
    QWidget *Panel;                    // the video's surface
    IVideoSpieler *Video = nullptr;    // surface and player, from the media module at the first video
    QTimer *Timer;

protected:
    void mousePressEvent(QMouseEvent *e) override;
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    bool spielerAnlegen();
    void videoBeenden();
};

// Installs the preview behind the advert lists' "Vorschau".
void MedienvorschauAnmelden();
