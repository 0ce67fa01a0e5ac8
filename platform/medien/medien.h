#pragma once
// The main program's way to the media module (medienmodul.h).
#include "platform/medien/medienmodul.h"

// The module, loaded at the first call; nullptr with the reason in `fehler` ("Die Bibliothek
// libvarnix_medien lässt sich nicht laden: …") when it cannot be loaded. A failure is not
// remembered: the next call tries again.
IMedienModul *MedienModul(QString *fehler = nullptr);
