#pragma once
// The line lists stored with a training: the 50-line parameter list of the training (column
// ALLGEMEIN of TRAINING) and the 78-line list of each starter (column ERGEBNISSE of SPIELER),
// both layouts of competitions/common/zeilenliste.h. Readers raise KonvertierungsFehler on a
// number line that does not convert.
#include "foundation/records.h"

#include <QStringList>

constexpr int TrainingAllgemeinZeilen = 50;
constexpr int TrainingAllgemeinErgebnisse = 45;   // lines 45-49 only with results
constexpr int TrainingErgebnisZeilen = 78;
constexpr int TrainingStartZeilen = 4;            // lines 0-3 always
constexpr int TrainingProgrammZeile = 50;         // lines 50-77 always

QStringList TrainingAllgemeinSchreiben(const TWettkDef &w);
// With results also lines 45-49; an ended flag of false marks the training stopped.
void TrainingAllgemeinLesen(TWettkDef &w, const QStringList &zeilen, bool mitErgebnissen);

// Starter `index` of slot `slotNr`: the qualification is evaluated now, the throw time of a
// starter playing on a lane is that lane's clock.
QStringList TrainingErgebnisseSchreiben(const TWettkDef &w, int slotNr, int index);
// Lines 0-3 and 50-77 always, 4-49 with results (the numbers then recomputed from the digits).
void TrainingErgebnisseLesen(TSpielerDef &s, const QStringList &zeilen, bool mitErgebnissen);
