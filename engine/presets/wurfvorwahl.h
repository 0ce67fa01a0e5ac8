#pragma once
// A slot takes a stored throw preset over by name (exact, case-sensitive). Every operation does
// nothing (false, empty) when the preset tables are missing or the name is empty.
#include "foundation/records.h"

#include <QString>
#include <QStringList>

// Set modes of a preset: 1 "1 Satz" … 5 "frei definiert".
QString SatzartText(int satzart);                      // empty outside 1-5
// Throw kinds 0-8 of the preset lists ("Volle" … "Abr. Kranz rechte Gasse").
QString WurfwahlText(int wurfwahl);                    // empty outside 0-8

// Copies throw kinds, throws, clearing rules, throw time and set mode into the slot. A preset
// with a value outside its range (foundation/wertebereiche.h) is not taken: a notice, false.
bool WurfvorwahlLaden(TWettkDef &w, const QString &name);
// The same and the preset's lane choice.
void WurfvorwahlBahnwahlLaden(TWettkDef &w, const QString &name);
QString BahnwahlLesen(const QString &name);
// Reads the free rotation of positions 1..n into the slot's Startfolgen; true when the preset exists.
bool SpielerfolgeLesen(TWettkDef &w, const QString &name, int positionen);
// Replaces the preset's lane list; false when the database refused (old rows kept, its message shown).
bool BahnlisteSpeichern(const QString &name, const QStringList &bahnen);
// The preset's lane list in its stored order.
void BahnlisteLaden(const QString &name, QStringList &liste);
bool WurfvorwahlVorhanden(const QString &name);
// Names of all presets, ascending (the fillers of the preset choices).
QStringList WurfvorwahlNamen();
