#pragma once
// The installation test of the service page: while it runs, every frame a lane sends is
// listed there besides its normal handling.
#include "foundation/port.h"
#include "lanes/bus/bahnempfang.h"

inline bool AnlagentestAktiv = false;

class IAnlagentestAnzeige {
public:
    virtual ~IAnlagentestAnzeige() = default;
    virtual void Antwort(int bahn, int laenge, const TBahnDaten &daten) = 0;
    // A worded line, such as a lane unit's version.
    virtual void Zeile(const QString &zeile) = 0;
};
class TAnlagentestAnzeigeFehlt : public IAnlagentestAnzeige {
public:
    void Antwort(int, int, const TBahnDaten &) override {}
    void Zeile(const QString &) override {}
};
inline TPort<IAnlagentestAnzeige, TAnlagentestAnzeigeFehlt> AnlagentestAnzeige{"AnlagentestAnzeige"};
