#pragma once
// The live tests' team game in slot 1, here on lanes 5-8 of an 8-lane installation with two
// team displays, the display feeds created and a bus that records every display and lane
// message in place of the lane bus.
#include "engine/ports.h"
#include "foundation/records.h"
#include "livespiel.h"

#include <utility>
#include <vector>

using TBytes = std::vector<int>;

class TAnzeigeAufzeichnung : public TBahnbusFehlt {
public:
    void BahnSenden(int bahn, const QByteArray &n) override { Bahn.emplace_back(bahn, bytes(n)); }
    void AnzeigeSenden(bool mannschaft, const QByteArray &n) override
    {
        (mannschaft ? Mannschaft : Namen).push_back(bytes(n));
    }
    void Leeren()
    {
        Mannschaft.clear();
        Namen.clear();
        Bahn.clear();
    }
    std::vector<TBytes> Mannschaft, Namen;
    std::vector<std::pair<int, TBytes>> Bahn;

private:
    static TBytes bytes(const QByteArray &n)
    {
        TBytes v;
        for (char c : n)
            v.push_back(static_cast<quint8>(c));
        return v;
    }
};

class TAnzeigeUmgebung {
public:
    TAnzeigeUmgebung();
    ~TAnzeigeUmgebung();
    TAnzeigeUmgebung(const TAnzeigeUmgebung &) = delete;
    TAnzeigeUmgebung &operator=(const TAnzeigeUmgebung &) = delete;

    // Binds lane `bahn` to the slot with player `index` (1-4 home, 11-14 guest) playing.
    void Spieler(int bahn, int index);
    TLiveSpiel Spiel;
    TWettkDef &w;
    TAnzeigeAufzeichnung Bus;

private:
    TEnginePorts m_vorher;
};

// A [234] chunk from its position byte and a text of up to six characters (zero-filled).
TBytes Stueck(int position, const char *text);
// Messages as byte lists.
std::vector<TBytes> AlsBytes(const QList<QByteArray> &l);
// The frames with this identifier from position `ab` on, as byte lists.
std::vector<TBytes> AnKennung(const std::vector<TBahnNachricht> &r, std::size_t ab, int kennung);
