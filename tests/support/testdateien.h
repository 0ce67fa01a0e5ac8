#pragma once
// Small files the tests write.
#include <QByteArray>
#include <QFile>
#include <QString>

// Writes `inhalt` to `pfad`; false when the file cannot be written.
inline bool DateiSchreiben(const QString &pfad, const QByteArray &inhalt)
{
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(inhalt) == inhalt.size();
}

// A short silent wave file: 0.1 s, 8 kHz, 8 bit, mono.
inline QByteArray StilleWelle()
{
    QByteArray wav("RIFF\0\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x40\x1f\0\0\x01\0\x08\0data\0\0\0\0", 44);
    const QByteArray daten(800, '\x80');
    const auto le32 = [&wav](int pos, quint32 v) {
        for (int i = 0; i < 4; ++i)
            wav[pos + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    le32(4, static_cast<quint32>(36 + daten.size()));
    le32(40, static_cast<quint32>(daten.size()));
    return wav + daten;
}
