#pragma once
// The run-state entries of the team game, competition and training windows' record menus.
#include <QString>

class QAction;
struct TWettkDef;

struct TLaufeintraege {
    QAction *Start = nullptr, *Abbrechen = nullptr, *Schliessen = nullptr;
};

// Caption and enabling by the run state of `w`: the start entry reads `art` + " Start" (new,
// stopped, finished), " Stop" (started), both followed by six blanks, or " fortsetzen" (halted)
// and keeps its caption while starting, continuing or ending; it is enabled when new, started,
// stopped or halted. "abbrechen" only when stopped, "schließen" when new or finished. Without a
// slot all three are disabled. Returns the run-state text, empty for a new slot or none.
QString LaufeintraegeSetzen(const TLaufeintraege &e, const TWettkDef *w, const QString &art);

// "… abbrechen": after yes to `frage` the slot's end is requested and it goes to "beenden".
void LaufAbbrechen(TWettkDef *w, const QString &frage);
