#pragma once
// Sound and video of the main program live in the module libvarnix_medien.so beside it: the
// multimedia libraries and the sound and codec libraries they pull in are mapped at the first
// sound or video, not at every start. Both sides see only these interfaces.
#include <QString>

class QObject;
class QWidget;

// Plays sound files one at a time.
class IKlangSpieler {
public:
    virtual ~IKlangSpieler() = default;
    // Stops what plays and plays `datei` (a local file).
    virtual void Abspielen(const QString &datei) = 0;
    virtual void Anhalten() = 0;
};

// A video surface with its player.
class IVideoSpieler {
public:
    virtual ~IVideoSpieler() = default;
    // The surface (the spieler's own widget, a child of the parent it was made in).
    virtual QWidget *Flaeche() = 0;
    // Plays `datei` (a local file) from its start.
    virtual void Abspielen(const QString &datei) = 0;
    // Stops and lets go of the file.
    virtual void Beenden() = 0;
    // Position and length in milliseconds; the length is 0 while unknown (a file not opened).
    virtual qint64 Position() const = 0;
    virtual qint64 Dauer() const = 0;
};

class IMedienModul {
public:
    virtual ~IMedienModul() = default;
    // Both belong to `eltern` (Qt's parent ownership) and go with it.
    virtual IKlangSpieler *KlangErzeugen(QObject *eltern) = 0;
    virtual IVideoSpieler *VideoErzeugen(QWidget *eltern) = 0;
};

inline const QString MedienModuldatei = QStringLiteral("libvarnix_medien.so");
inline constexpr const char *MedienModulFabrik = "VarnixMedienModul";
