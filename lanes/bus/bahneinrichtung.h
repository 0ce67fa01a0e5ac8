#pragma once
// Start-up wiring of the lane bus into the settings read: the lanes' run-time state and send
// states are reset in its step 3. Called once at start-up, before the settings are read.
void BahnbusEinrichten();
