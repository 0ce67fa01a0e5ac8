#pragma once

// The start's heap on huge pages where the kernel gives them on request: the start touches some
// 10–20 MB of fresh heap, otherwise one page fault for every 4 KB of it. At the program's first
// line, before any thread: the heap's next growth takes a reserve, which is marked for huge pages.
void StartspeicherVorbereiten();
// After the first paint: the unused reserve goes back to the system, and the heap grows and
// shrinks in the usual small steps again.
void StartspeicherFreigeben();
