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

// "Standard", "Normal" or "Individual"; empty programme names become "Standard".
QString TrainingsartText(TSpielerDef &s);
// Programme "Standard" from training preset n (1..4) of the slot, when that preset has throws.
void TrainingssatzStandard(const TWettkDef &w, TTrainingVorwDef &p, int n);
// Programme from the slot's throw preset: full throws, or a clearing series per part.
void TrainingssatzNormal(const TWettkDef &w, TTrainingVorwDef &p);
