#pragma once
// The command registry of the main window's menu entries and buttons: each subsystem installs the
// commands it carries out; the main window runs them by entry name (foundation/ui/befehlsnamen.h).
// And the child-window kinds whose windows are built into this program.
#include <QString>
#include <QStringList>
#include <functional>

// Installs the command of a menu entry or button; an empty function removes it.
void BefehlRegistrieren(const QString &eintrag, std::function<void()> befehl);
bool BefehlVorhanden(const QString &eintrag);
// Carries the command out; false when none is installed. A name called without a command is a
// fault of the program: it is logged and kept in FehlendeBefehle, which the tests check.
bool BefehlAusfuehren(const QString &eintrag);
QStringList &FehlendeBefehle();
// The names of the installed commands.
QStringList InstallierteBefehle();

// The child-window kinds (TFensterArt bits) whose windows are built into this program; the main
// window's own commands that open one are usable only then.
quint16 &GebauteKindarten();
