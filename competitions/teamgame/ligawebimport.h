#pragma once
// The import of the next league game from the league link's library into the current team game.
#include "competitions/teamgame/spieldatenfenster.h"
#include "foundation/port.h"

#include <QString>

class TDatenbank;
struct TWettkDef;

// What the league link's library gives of the next game; player index i counts from 0.
class ILigawebDaten {
public:
    virtual ~ILigawebDaten() = default;
    virtual int SpielNr() = 0;
    virtual int SpieltagNr() = 0;
    virtual int SpielCount() = 0;
    // home (true) and guest team
    virtual QString Mannschaft(bool heim) = 0;
    virtual QString Vorname(bool heim, int i) = 0;
    virtual QString Nachname(bool heim, int i) = 0;
    virtual QString Passnummer(bool heim, int i) = 0;
};

// The loaded library; nullptr while it is not usable.
class ILigawebBibliothek {
public:
    virtual ~ILigawebBibliothek() = default;
    virtual ILigawebDaten *Laden() = 0;
};
class TLigawebBibliothekFehlt : public ILigawebBibliothek {
public:
    ILigawebDaten *Laden() override { return nullptr; }
};
inline TPort<ILigawebBibliothek, TLigawebBibliothekFehlt> LigawebBibliothek{"LigawebBibliothek"};

// Game number, match day, player count, team names and at most ten players a team (home rows
// 1.., guest rows 11..), each completed from the addresses of `db` when found there. Without
// data: the notice "Ligaweb ist nicht aktiv !" and false.
bool LigawebSpielUebernehmen(ILigawebDaten *daten, TWettkDef &w, TDatenbank *db);

// The team game window's league import: the current slot from the loaded library, the players
// completed from the data module's addresses.
class TLigawebImportDienst : public ILigawebImport {
public:
    bool Importieren() override;
};
