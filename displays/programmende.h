#pragma once
// What the monitors and info displays get when the main program ends.

// With the relay running, asks "Monitore ausschalten ?": yes shuts down every monitor in use
// (lanes 1 to the lane count) and then the info displays 1-4; no switches the monitor display
// off on every lane and on the info displays. Without a relay nothing is asked or sent.
void AnzeigenBeiProgrammende();
