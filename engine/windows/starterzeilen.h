#pragma once
// The starter rows of the competition and training windows, the training window's header and
// the training programmes of a starter built from presets.
#include "foundation/records.h"

#include <QString>

// Rows 1..12 show Spielerliste[ListenPosition + r]; other rows are ignored.
void StarterzeileAnzeigen(int zeile);
void StarterlisteAnzeigen();
void TrainingStarterzeileAnzeigen(int zeile);
void TrainingStarterlisteAnzeigen();
void TrainingKopfAnzeigen();

// After a card was read into the card buffer: the player of the team game row whose name edit
// has the focus (guest rows 10..1, then home rows 10..1), when he has not started yet, takes
// the card's data; the focus moves to the next row of the side. False when no row took it.
bool SpielerkarteUebernehmen();

// "Standard", "Normal" or "Individual"; empty programme names become "Standard".
QString TrainingsartText(TSpielerDef &s);
// Programme "Standard" from training preset n (1..4) of the slot, when that preset has throws.
void TrainingssatzStandard(const TWettkDef &w, TTrainingVorwDef &p, int n);
// Programme from the slot's throw preset: full throws, or a clearing series per part.
void TrainingssatzNormal(const TWettkDef &w, TTrainingVorwDef &p);
