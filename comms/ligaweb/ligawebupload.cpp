/*
 * Hands an occupied slot from 1 to 6 to the league link for upload.
 */
#include "comms/ligaweb/ligaweblink.h"
#include "comms/web/webupload.h"
#include "foundation/state.h"

bool TWebUpload::LigawebSenden(int slot)
{
    if (slot < 1 || slot > 6 || !WettkBelegt[slot])
        return false;
    return LigawebLink().ErgebnisseSenden(WettkDaten(slot));
}
