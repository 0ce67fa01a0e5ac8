#pragma once
// The lane power switching: the day's switching times from the bookings, the relay ports and
// the window "Bahnen schalten", created once on the main window.
class TBahnSchalten;

void BahnschaltungInstallieren();
// The start-up step: the window is created and sets up the relay ports of the wired lanes.
void BahnSchaltenAnlegen();
// The window when it was created; nullptr before.
TBahnSchalten *BahnSchaltenFenster();
