#pragma once
// All program-wide record types.
#include <memory>
#include "foundation/records_anzeige.h"
#include "foundation/records_programm.h"
#include "foundation/records_wettk.h"

// Returns a record to its zero state (empty texts, zero numbers, no links) in place, so a
// slot of several MB is never built as a temporary on the stack.
template <typename T>
void Zuruecksetzen(T &record)
{
    std::destroy_at(&record);
    std::construct_at(&record);
}
