#pragma once
// The output of a competition slot on the printer channels: form and printer choice, the
// ranking, the rows of a list and the copies, all in one print job.
#include <QString>

class QWidget;
class TAuswahlFormular;
struct TWettkDef;

// The ranking before an output: an individual competition by its print group; a finished team
// game, with the place points when its first lane is of kind "Schere".
void AusgabeRangBerechnen(TWettkDef &w);

// The rows of a list of the (untranslated) kind in the sort order of the form dialog, filling
// the slot's print list: the throws of both blocks for "Wurfliste", the rounds for
// "Bahnbelegung", the sorted teams or starters of the print group otherwise ("Ergebnis" sorts
// by the kind itself); in a team game the filled player places. The print and the preview
// both take their rows from here.
int AusgabeZeilen(TWettkDef &w, const QString &art, const QString &sortierung);

// "Drucker": the chosen copies on the chosen printer; "Fax": once on the chosen (fax) printer.
// False when nothing was printed (cancelled, or the form is missing: the reason was shown).
bool WettkampfDrucken(TWettkDef &w, const QString &kanal, QWidget *eltern);

// The form dialog preset for a channel (group, kind or "Mannschaftsbericht" when the team
// report is active; the printer box only for "Drucker" and "Fax") and shown; false when
// cancelled or no form was chosen (then the reason was shown).
bool WettkampfFormularWaehlen(TWettkDef &w, const QString &kanal, TAuswahlFormular &d);
// A form file of the catalogue in the forms folder, which becomes the current folder.
QString FormularPfad(const QString &formular);
// The report binding on the slot for the (untranslated) kind; a team report binds its team
// (BerichtMannschaftWaehlen). False, nothing to print, when a team report has no team.
bool WettkampfBindungSetzen(TWettkDef &w, const QString &art, const QString &bezeichnung, const QString &titel);
