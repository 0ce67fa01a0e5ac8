#pragma once
// The passwords the program sends (database server, FTP proxy, mail, remote maintenance, league
// link): kept in the desktop's secret store (the port Geheimspeicher) where one runs, the
// settings file then holding only the reference; else scrambled in the settings file (0600), as
// before. A file that still holds such a password moves it into the store at the next start.
#include <QString>

class IniFile;
struct EinstellungsEintrag;

// What the settings file holds in place of a password kept in the store. It holds a blank, which
// a scrambled password never does.
inline const QString GeheimReferenz = QStringLiteral("[im Schlüsselbund]");

// The key kind's read and write (register.cpp). Reading a reference leaves the variables empty
// and the key waiting for GeheimnisseNachladen; nothing of the store is asked while reading.
void KennwortLesen(const IniFile &ini, const EinstellungsEintrag &e, int n, const QString &text);
QString KennwortSchreibtext(const IniFile &ini, const EinstellungsEintrag &e, int n, const QString &wert);

// True while a key read as a reference waits for its value.
bool GeheimnisseOffen();
// Fetches the waiting passwords from the store and moves the ones the settings file still holds
// into it (when a store runs). A store that is locked or refuses, or a password it no longer
// has, is said once per run in German; the key then stays empty. True when a variable changed.
bool GeheimnisseNachladen();
// Forgets the waiting keys and what was said (a new start-up read).
void GeheimnisseZuruecksetzen();
