#pragma once
// The team game's import from a spreadsheet: the game's template of form kind "Spielerliste"
// and channel "Excel Import" is read at the cells the import field map (IMPORTFELD) gives for
// the identifiers of the game and its twenty rows.
#include "foundation/port.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class TDatenbank;
struct TWettkDef;

// An open workbook: the text of a cell on the sheet chosen last (at first the first sheet).
class ISpielmappe {
public:
    virtual ~ISpielmappe() = default;
    // The first sheet of that name; nothing when the workbook has none.
    virtual void ArbeitsblattWaehlen(const QString &name) = 0;
    // The cell ("B3") as text; empty for an empty cell or a reference that names no cell.
    virtual QString Zelle(const QString &bezug) = 0;
};

// Opens the template of a form group; nullptr (after its notice) when there is none to read.
class ISpielmappeQuelle {
public:
    virtual ~ISpielmappeQuelle() = default;
    virtual std::unique_ptr<ISpielmappe> VorlageOeffnen(const QString &formulargruppe) = 0;
};
class TSpielmappeQuelleFehlt : public ISpielmappeQuelle {
public:
    std::unique_ptr<ISpielmappe> VorlageOeffnen(const QString &) override;
};
inline TPort<ISpielmappeQuelle, TSpielmappeQuelleFehlt> Spielmappe{"Spielmappe"};

// Worksheet and cell of an import field; `Gefunden` false when the map has no entry.
struct TImportZelle {
    QString Tabelle, Zelle;
    bool Gefunden = false;
};
// The entry of `bezeichner` for form group `gruppe` in IMPORTFELD of `db` (none without the table).
TImportZelle ImportfeldZelleSuchen(TDatenbank &db, const QString &gruppe, const QString &bezeichner);

// The identifiers in the order they are read: both team names, game number and match day
// first, then for n = 1..10 the four fields of home row n and of guest row n.
QStringList ExcelImportBezeichner();

// Reads every identifier the map knows from `mappe` into the slot (a worksheet named in the
// map is chosen first); identifiers without an entry leave their target unchanged.
void ExcelSpielUebernehmen(ISpielmappe &mappe, TWettkDef &w, const std::function<TImportZelle(const QString &)> &suchen);
