#pragma once
// The link from the main program to the relay: a local socket whose server is the relay.
// Each command is one frame: u32 target, u32 byte count (little-endian), then that many bytes
// of Windows-1252 text including its terminating zero. Needs only Qt Core.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace Varlink {

// Longest command text the relay keeps; the receiver stores at most this many bytes + the zero.
constexpr int MaxTextlaenge = 1023;
constexpr int Kopflaenge = 8;
// Longest frame data a connection may announce (a command longer than the relay keeps is
// still taken and cut, up to this); a larger count closes the connection.
constexpr quint32 MaxRahmenlaenge = 1 << 20;   // 1 MiB
// Time-out of one hand-over in milliseconds.
constexpr int Zeitlimit = 200;
// The one byte the relay ever writes back: a command it refused because its queue was full.
constexpr char AntwortVoll = 'V';

// Name of the local server ("Varlink"); tests set their own so that parallel runs do not meet.
QString Servername();
void ServernameSetzen(const QString &name);   // empty: back to "Varlink"

// One frame: target, byte count of `daten`, the bytes.
QByteArray Rahmen(quint32 ziel, const QByteArray &daten);
// The frame of a command text: encoded as Windows-1252 with its terminating zero.
QByteArray TextRahmen(quint32 ziel, const QString &text);

} // namespace Varlink

// Cuts a byte stream into frames. Of each frame's data at most MaxTextlaenge + 1 bytes are kept
// (the rest is skipped as it arrives). A frame announcing more than MaxRahmenlaenge bytes ends
// the stream: no further frame is delivered (fehlerhaft()), the connection is to be closed.
class TVarlinkLeser {
public:
    struct Auftrag {
        quint32 ziel = 0;
        quint32 laenge = 0;      // byte count as announced
        QByteArray daten;        // the first bytes of the data, at most MaxTextlaenge + 1
    };

    void hinzufuegen(const QByteArray &bytes);
    // Takes the next complete frame; false when none is complete yet.
    bool naechster(Auftrag &auftrag);
    void zuruecksetzen();
    // A frame announced more than MaxRahmenlaenge bytes; its count.
    bool fehlerhaft() const { return m_fehlerhaft; }
    quint32 abgewiesenLaenge() const { return m_abgewiesen; }

private:
    QByteArray m_puffer;
    qsizetype m_pos = 0;
    bool m_imKopf = true;
    Auftrag m_aktuell;
    quint32 m_offen = 0;       // bytes of the current frame's data still to come
    bool m_fehlerhaft = false;
    quint32 m_abgewiesen = 0;
};
