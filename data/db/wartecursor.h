#pragma once
// The database-wait cursor of the foundation, under the name the data module's callers use.
#include "foundation/ui/sqlhilfe.h"

using TWarteCursor = sqlhilfe::WarteCursor;
