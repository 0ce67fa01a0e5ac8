#pragma once
// What a menu entry, a tool button and a navigation entry of the main window run, as tables:
// the main window's own commands by entry name, the navigation by category and entry. Tests run
// them without the window's controls; the window only forwards its clicks here.
#include <QString>
#include <QtGlobal>
#include <vector>

// An entry the main window carries out itself, with the child-window kinds it opens (0: none;
// any one of the bits suffices: without it the entry is not in this build).
struct TEigenerBefehl {
    const char *Name;
    quint16 Kindarten;
    void (*Ausfuehren)();
};
const std::vector<TEigenerBefehl> &EigeneBefehle();

// A menu entry or tool button: "MEintrag1".."MEintrag6" select their slot; an entry this build
// carries runs its own command or the registered one. False when nothing ran.
bool EintragAusfuehren(const QString &eintrag);

// One row of the navigation: a category (nullptr: any) and an entry of it (nullptr: any, ""
// the category itself), German names. The first row that fits runs.
struct TNavigationsEintrag {
    const char *Kategorie;
    const char *Eintrag;
    void (*Ausfuehren)(const QString &eintrag);
};
const std::vector<TNavigationsEintrag> &Navigation();

// A click in the navigation (German names; an empty entry: the category itself).
void NavigationAusfuehren(const QString &kategorie, const QString &eintrag);
