#pragma once
// The lane bus in the settings read: step 3 resets the lanes' run-time state and send states.
#include "data/settings/ports.h"

class TBahnbusZustand : public IBahnzustand {
public:
    void Zuruecksetzen() override;
};
