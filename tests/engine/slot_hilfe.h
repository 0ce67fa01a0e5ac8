#pragma once
// Small helpers of the engine tests: a slot on the heap and starters with results.
#include "foundation/records.h"

#include <memory>

inline std::unique_ptr<TWettkDef> LeererSlot()
{
    auto w = std::make_unique<TWettkDef>();
    for (int i = 1; i <= MaxStarter; ++i)
        w->Spielerliste[i] = i;
    for (int j = 1; j <= MaxMannschaften; ++j)
        w->Mannschaftsliste[j] = j;
    return w;
}

inline void ErgebnisSetzen(TSpielerDef &s, int total, int abr, int fehler, bool fertig = true)
{
    TErgebnisDef &e = s.AktiverBlock();
    e.Total = static_cast<quint16>(total);
    e.Abr = static_cast<quint16>(abr);
    e.Volle = static_cast<quint16>(total - abr);
    e.Fehler = static_cast<quint16>(fehler);
    s.Fertig = fertig ? 1 : 0;
    s.Wertung = 1;
}
