#pragma once
// Receive buffer between the command server and the message timer: a ring of 2000 lines of at
// most 1023 characters each. A line is refused only while 2000 lines are waiting.
#include <QString>
#include <vector>

class TEmpfangspuffer {
public:
    static constexpr int Plaetze = 2000;
    static constexpr int MaxZeichen = 1023;

    TEmpfangspuffer();
    // Stores the line's first 1023 characters; false (line dropped) when the buffer is full.
    bool schreiben(const QString &zeile);
    // Takes the oldest line; false when the buffer is empty.
    bool lesen(QString &zeile);
    int anzahl() const { return m_anzahl; }
    bool leer() const { return m_anzahl == 0; }
    bool voll() const { return m_anzahl == Plaetze; }
    void leeren();
    int verworfen() const { return m_verworfen; }   // lines dropped since start

private:
    std::vector<QString> m_plaetze;
    int m_lesen = 0;
    int m_anzahl = 0;
    int m_verworfen = 0;
};
