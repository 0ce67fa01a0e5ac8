#pragma once
// The texts of the monitor and info display configuration for the translation list: their
// windows (created hidden and collected) and their messages.
void AnzeigekonfigurationTexteAnmelden();
