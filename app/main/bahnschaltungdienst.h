#pragma once
// The lane power switching as far as this version has it: the day's switching times from the
// bookings and the relay ports; the switching window is not part of it.
void BahnschaltungInstallieren();
