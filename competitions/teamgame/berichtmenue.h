#pragma once
// The "Aktuell" menu both report windows share: save as a competition file (no proposed
// name), export, chip card, player data, throw list, game directors, referees, options.
#include <QMenu>
#include <functional>

class TDatenbank;

struct TBerichtmenue {
    QAction *MSpeichern = nullptr, *MExportieren = nullptr, *MSpielerkarte = nullptr, *MSpielerdaten = nullptr,
            *MWurfliste = nullptr, *MSpielleiter = nullptr, *MSchiedsrichter = nullptr, *MWettkoptionen = nullptr;
};

struct TBerichtmenueZiel {
    std::function<bool()> SlotDa;              // the window's kind of slot is current
    std::function<int()> Spieler;              // selected player: row for the player data form
    std::function<int()> SpielerIndex;         // and index into the slot's starters; 0 none
    std::function<void()> Aktualisieren;       // after the player data or the options changed
};

// Fills `menue` and returns its entries.
TBerichtmenue BerichtmenueBauen(QWidget *fenster, QMenu *menue, TDatenbank *db, const TBerichtmenueZiel &ziel);
// Enables the entries that need a selected player or the chip-card reader.
void BerichtmenueAktualisieren(const TBerichtmenue &m, bool spielerGewaehlt);
