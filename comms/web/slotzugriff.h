#pragma once
// Read access to a slot's player order and team list for the web files and posts: a free
// place reads as an empty record.
#include "foundation/records_wettk.h"

namespace Slotzugriff {

inline const TSpielerDef &Spieler(const TWettkDef &w, int n)
{
    static const TSpielerDef leer;
    const TSpielerDef *p = const_cast<TWettkDef &>(w).ListenSpieler(n);
    return p ? *p : leer;
}

inline const TMannschaftDef &Mannschaft(const TWettkDef &w, int m)
{
    static const TMannschaftDef leer;
    const TMannschaftDef *p = const_cast<TWettkDef &>(w).ListenMannschaft(m);
    return p ? *p : leer;
}

} // namespace Slotzugriff
