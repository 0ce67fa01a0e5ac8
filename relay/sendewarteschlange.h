#pragma once
// The relay's send queue: a ring of fixed slots that lives for the whole run. Commands of the
// main program may fill it up to the last Reserve slots; those are left for the relay's own
// entries (address and port after "Init", keep-alive lines).
#include <QByteArray>
#include <vector>

struct TSendeEintrag {
    int Anzeige = 0;     // display 1..4, or 0
    int Monitor = 0;     // monitor 1..16, or 0
    QByteArray Text;     // at most 1023 bytes, Windows-1252
};

class TSendeWarteschlange {
public:
    static constexpr int Groesse = 8192;
    static constexpr int Reserve = 64;

    TSendeWarteschlange();

    bool leer() const { return m_anzahl == 0; }
    int anzahl() const { return m_anzahl; }
    // A command of the main program: refused when only the reserve is left.
    bool auftragEinreihen(const TSendeEintrag &e);
    // An entry of the relay itself: refused only when the ring is full.
    bool eigenenEinreihen(const TSendeEintrag &e);
    // The entry to handle next (only when not empty).
    const TSendeEintrag &vorne() const { return m_slots[m_lesen]; }
    void entfernen();   // drops the entry at the front
    void leeren();

private:
    bool einreihen(const TSendeEintrag &e, int grenze);

    std::vector<TSendeEintrag> m_slots;
    int m_lesen = 0;
    int m_anzahl = 0;
};
