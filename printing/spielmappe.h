#pragma once
// The team game's spreadsheet template as the import reads it: the .xlsx file of the game's
// form group (form kind "Spielerliste", channel "Excel Import") from the forms catalogue.
#include "competitions/teamgame/excelimport.h"

class TSpielmappeDienst : public ISpielmappeQuelle {
public:
    std::unique_ptr<ISpielmappe> VorlageOeffnen(const QString &formulargruppe) override;
};

// The workbook `datei` (its first sheet chosen); nullptr with the reason when it cannot be read.
std::unique_ptr<ISpielmappe> XlsxSpielmappeOeffnen(const QString &datei, QString &fehler);
