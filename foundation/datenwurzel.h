#pragma once
// Where the programs of the suite keep their files on Linux, never in the program folder (which
// may be read-only): below the data root VARNIX_DATA_ROOT when it is set and not empty, else in
// the user's XDG folders.
#include <QString>

// VARNIX_DATA_ROOT, else $XDG_DATA_HOME (default ~/.local/share); without a trailing "/".
QString VarnixDatenwurzel();
// VARNIX_DATA_ROOT, else $XDG_CONFIG_HOME (default ~/.config); without a trailing "/".
QString VarnixEinstellungswurzel();
// "Varnix" below each: the data folder (databases, Daten, Export, Temp, the register of
// installed programs) and the folder of the settings file "Varnix.inf". With VARNIX_DATA_ROOT
// both are the same folder.
QString VarnixDatenordner();
QString VarnixEinstellungsordner();
