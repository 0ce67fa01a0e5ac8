#pragma once
// The live ticker: a slot's team game or individual competition posted as multipart forms to the
// outside ticker service's input scripts, whole at game start and end, as an update on the timer
// and after sets.
#include "comms/web/sitepost.h"

// The ticker service's base address; tests point it at 127.0.0.1.
extern QString LivetickerAdresse;

namespace Liveticker {

// Team game: the whole game ("/Eingabe/spielupdatealles.php") and the update ("/Eingabe/spielupdate.php").
TFormfelder SpielVoll(const TWettkDef &w);
TFormfelder SpielUpdate(const TWettkDef &w);
// Individual competition ("/Eingabe/wettkupdatealles.php", "/Eingabe/wettkupdate.php").
TFormfelder WettkVoll(const TWettkDef &w);
TFormfelder WettkUpdate(const TWettkDef &w);

} // namespace Liveticker
