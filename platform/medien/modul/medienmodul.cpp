// The media module: Qt Multimedia's sound effect, player and video widget behind the interfaces
// of medienmodul.h. It links only Qt.
#include "platform/medien/medienmodul.h"

#include <QFileInfo>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <QUrl>
#include <QVideoWidget>

namespace {

// Sound effect and interface in one object: the QObject parent owns it, the caller sees only the
// IKlangSpieler side.
class TKlang : public QSoundEffect, public IKlangSpieler {
public:
    explicit TKlang(QObject *eltern) : QSoundEffect(eltern) {}
    void Abspielen(const QString &datei) override
    {
        stop();
        setSource(QUrl::fromLocalFile(datei));
        play();
    }
    void Anhalten() override { stop(); }
};

// The widget is its own surface. Left to QWidget's clean-up of children, the player would still
// exist when the QVideoWidget part is gone, hence the explicit delete in the destructor.
class TVideo : public QVideoWidget, public IVideoSpieler {
public:
    explicit TVideo(QWidget *eltern) : QVideoWidget(eltern), m_player(new QMediaPlayer(this))
    {
        m_player->setVideoOutput(this);
    }
    ~TVideo() override { delete m_player; }   // before the widget it draws into
    QWidget *Flaeche() override { return this; }
    void Abspielen(const QString &datei) override
    {
        // A relative name is made absolute first, since fromLocalFile() would turn it into a
        // relative URL.
        m_player->setSource(QUrl::fromLocalFile(QFileInfo(datei).absoluteFilePath()));
        m_player->play();
    }
    void Beenden() override
    {
        m_player->stop();
        m_player->setSource(QUrl());
    }
    qint64 Position() const override { return m_player->position(); }
    qint64 Dauer() const override { return m_player->duration(); }

private:
    QMediaPlayer *m_player;   // a child of the widget
};

class TMedienModul : public IMedienModul {
public:
    IKlangSpieler *KlangErzeugen(QObject *eltern) override { return new TKlang(eltern); }
    IVideoSpieler *VideoErzeugen(QWidget *eltern) override { return new TVideo(eltern); }
};

} // namespace

// C linkage keeps the name unmangled, so it can be looked up as text. The module object is built
// at the first call and shared by later ones.
extern "C" __attribute__((visibility("default"))) IMedienModul *VarnixMedienModul()
{
    static TMedienModul modul;
    return &modul;
}
