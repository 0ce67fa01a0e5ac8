#pragma once
// What the foundation's windows need of the program above them: the data-import window. (The
// sound player and the main window's function keys, which the common boxes use too, are ports
// of foundation/ui/uiumgebung.h.)
#include "foundation/port.h"

#include <QStringList>

struct TImportErgebnis;

// The data-import window (printing).
class IDatenImport {
public:
    virtual ~IDatenImport() = default;
    // Shows the import window with the column-name choices; true on OK with the result filled.
    virtual bool Importieren(const QStringList &auswahl, TImportErgebnis &ergebnis) = 0;
};

class TDatenImportFehlt : public IDatenImport {
public:
    bool Importieren(const QStringList &auswahl, TImportErgebnis &ergebnis) override;
};

inline TPort<IDatenImport, TDatenImportFehlt> DatenImport{"DatenImport"};
