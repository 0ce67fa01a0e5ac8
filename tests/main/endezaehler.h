#pragma once
// The main program's logout and open-work answers for the program end; leaving the event loop
// is counted instead.
#include "app/main/endeverdrahtung.h"
#include "comms/ende/programmende.h"

class TEndeZaehler : public IProgrammendeHaken {
public:
    void Abmelden() override { ProgrammendeHakenMain().Abmelden(); }
    bool NochOffen() override { return ProgrammendeHakenMain().NochOffen(); }
    void Beenden() override { ++beendet; }
    int beendet = 0;
};
