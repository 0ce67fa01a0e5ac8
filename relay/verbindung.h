#pragma once
// The relay's 20 targets: lane monitors 1..16 at positions 0..15, info displays 1..4 at 16..19.
#include <QString>
#include <QtGlobal>
#include <array>

constexpr int ZielAnzahl = 20;
constexpr int MonitorAnzahl = 16;
constexpr int AnzeigeAnzahl = 4;
constexpr int StandardPort = 8888;

struct TZielverbindung {
    QString Verzeichnis;      // the target PC's program folder as seen from here
    QString Adresse;          // address, host name, "Automatisch" or empty
    qint32 Port = StandardPort;
    qint32 Fehler = 0;        // failed sends since the last reset
    qint32 Status = 2;        // 0 off, 1 reload before the next send, 2 active
    quint8 Flag = 0;
};

using TZieltabelle = std::array<TZielverbindung, ZielAnzahl>;

inline const QString &Automatisch()
{
    static const QString wort = QStringLiteral("Automatisch");
    return wort;
}

// Position 0..19 of a Zielnummer (1..16, 21..24); -1 for any other number.
constexpr int ZielPosition(quint32 zielnummer)
{
    if (zielnummer >= 1 && zielnummer <= 16)
        return static_cast<int>(zielnummer) - 1;
    if (zielnummer >= 21 && zielnummer <= 24)
        return static_cast<int>(zielnummer) - 5;
    return -1;
}

// Zielnummer of a position (1..16, 21..24).
constexpr quint32 ZielnummerVon(int position)
{
    return position < MonitorAnzahl ? static_cast<quint32>(position + 1)
                                    : static_cast<quint32>(position + 5);
}
