#pragma once
// The parameter list of an individual competition (column ALLGEMEIN of WETTKAMPF and
// TEMPWETTK): 96 lines, one value per line.
#include "foundation/records.h"

#include <QStringList>

constexpr int WettkAllgemeinZeilen = 96;

// What a read found beside the slot's fields.
struct TWettkAllgemeinLesung {
    bool Fortsetzbar = false;   // the loaded competition continues (its list said "not finished")
    int GeleseneZeilen = 0;
};

QStringList WettkAllgemeinSchreiben(const TWettkDef &w);
// `mitErgebnissen` and `endstart` are the two choices of the load question. Raises
// KonvertierungsFehler on a number line that does not convert.
TWettkAllgemeinLesung WettkAllgemeinLesen(TWettkDef &w, const QStringList &zeilen, bool mitErgebnissen, bool endstart);

// The scoring kind a scoring text stands for: "Paarkegeln", "Mannschaft", "direkter Vergleich",
// anything else single scoring.
TWertungsart WertungsartAusText(const QString &spielart);
