#pragma once

// Fontconfig's start (its configuration files and the font list from its caches) on a thread of
// its own from the program's first line on, so Qt's font database finds it done when the main
// window measures its first text.
void SchriftenVorabLaden();
// Waits for that thread; at once when it was not started or is over.
void SchriftenVorabAbwarten();

// The image format modules on a thread of their own: the first picture read asks every one of
// them whether it reads the picture, so the tool buttons' first picture would load them all.
// Started once the application object stands.
void BildformateVorabLaden();
// Waits for that thread; at once when it was not started or is over.
void BildformateVorabAbwarten();

// The font engines of the fonts the settings name for the main window's lists, buttons and
// tables, loaded ahead of the main window's use of them (on the thread that uses them).
void SchriftenDerEinstellungenLaden();
