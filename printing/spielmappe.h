#pragma once
// The team game's spreadsheet template as the import reads it: the workbook of the game's form
// group (form kind "Spielerliste", channel "Excel Import") from the forms catalogue; an .xlsx
// is read directly, an old .xls/.xlt (or .xltx) through the office suite's .xlsx copy of it.
#include "competitions/teamgame/excelimport.h"

class TSpielmappeDienst : public ISpielmappeQuelle {
public:
    std::unique_ptr<ISpielmappe> VorlageOeffnen(const QString &formulargruppe) override;
};

// The workbook `datei` (its first sheet chosen); nullptr with the reason when it cannot be read.
std::unique_ptr<ISpielmappe> XlsxSpielmappeOeffnen(const QString &datei, QString &fehler);
// Any of the template formats; without the office suite only .xlsx.
std::unique_ptr<ISpielmappe> SpielmappeOeffnen(const QString &datei, QString &fehler);
