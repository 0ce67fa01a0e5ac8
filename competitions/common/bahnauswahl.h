#pragma once
// The lane-range choice of the competition and training windows: the slot's range text and
// lanes, the throw preset's ranges in the choice, and the range editor over the choice.
#include <QString>

class QComboBox;
class QWidget;
struct TWettkDef;

// The range text (20 characters) into the slot and, when it reads, its first and last lane.
void BahnbereichUebernehmen(TWettkDef &w, const QString &text);
// The first and last lane of the slot's range text into its lane plan, when the text reads.
void BahnplanAusBereich(TWettkDef &w);
// The ranges of the slot's throw preset into the choice: the slot's range selected when the
// preset offers it, else the first one.
void BahnvorwahlenFuellen(QComboBox &bahnen, const TWettkDef &w);
// The throw preset `name` taken into the slot; "Keine Wurfvorwahl vorhanden !" when a named
// preset is missing. True when a preset was taken.
bool WurfvorwahlUebernehmen(TWettkDef &w, const QString &name);
// The range editor over the choice, modal; the edited ranges stored with the preset
// `wurfvorwahl` and the shown range taken into the slot.
void BahnvorwahlBearbeiten(QWidget *eltern, QComboBox &bahnen, const QString &wurfvorwahl, TWettkDef &w);
