#pragma once
// Receive buffer between the command server and the message timer: 2000 lines of at most 1023
// characters each, kept per connection. The message timer takes the connections' lines in
// turn, and a full buffer makes room for a connection with few lines waiting by dropping the
// newest line of the one with most: a connection that floods the buffer holds back neither
// the relay's next line nor its place in the buffer.
#include <QString>
#include <QtGlobal>
#include <deque>
#include <vector>

class TEmpfangspuffer {
public:
    static constexpr int Plaetze = 2000;
    static constexpr int MaxZeichen = 1023;

    // Stores the line's first 1023 characters; false when the line was dropped.
    bool schreiben(const QString &zeile, quint64 quelle = 0);
    // Takes the oldest line of the next connection in turn; false when the buffer is empty.
    bool lesen(QString &zeile);
    int anzahl() const { return m_anzahl; }
    int anzahl(quint64 quelle) const;
    bool leer() const { return m_anzahl == 0; }
    bool voll() const { return m_anzahl == Plaetze; }
    void leeren();
    int verworfen() const { return m_verworfen; }   // lines dropped since start

private:
    struct Quelle {
        quint64 id = 0;
        std::deque<QString> zeilen;
    };
    std::vector<Quelle> m_quellen;   // connections with waiting lines, in the order of their turn
    size_t m_naechster = 0;
    int m_anzahl = 0;
    int m_verworfen = 0;
};
