#pragma once
// A row set the data list may show while a record is written through it: closed when the scope
// ends and opened again when it was open at the start, so the list reads it anew.
#include "data/db/datensaetze.h"

struct TWiederOeffnen {
    TDatensaetze &d;
    bool offen = d.Offen();
    ~TWiederOeffnen()
    {
        try {
            d.Schliessen();
            if (offen)
                d.Oeffnen();
        } catch (...) {
            // the list then shows no rows; the record itself is stored
        }
    }
};
