// The team game window's imports: the spreadsheet template and the team line-up store.
#include "competitions/teamgame/aufstellung.h"
#include "competitions/teamgame/excelimport.h"
#include "competitions/teamgame/spieldatenfenster.h"
#include "data/db/datenbank.h"
#include "data/settings/einstellungen.h"
#include "foundation/records.h"

// Nothing is changed unless the slot holds a game and the template for its Formulargruppe opens;
// otherwise the handler returns before the game is marked or redrawn.
void TSpieldaten::MImportExcelClick()
{
    TWettkDef *w = slot();
    if (!w)
        return;
    std::unique_ptr<ISpielmappe> mappe = Spielmappe->VorlageOeffnen(w->Formulargruppe);
    if (!mappe)
        return;
    const QString gruppe = w->Formulargruppe;
    // Without a database each lookup yields a default TImportZelle instead of a cell for the form
    // group.
    ExcelSpielUebernehmen(*mappe, *w, [this, &gruppe](const QString &bezeichner) {
        return m_db ? ImportfeldZelleSuchen(*m_db, gruppe, bezeichner) : TImportZelle{};
    });
    Geaendert = true;
    SpieldatenAnzeigen();
}

// Entry 1 stores the line-up and entry 0 fetches it; only a successful fetch marks the game
// changed and redraws it. Any other entry just falls through to the reset of the box.
void TSpieldaten::WebListeCloseUp(int team, int eintrag)
{
    TWettkDef *w = slot();
    if (w && (eintrag == 0 || eintrag == 1)) {
        TAufstellungsspeicher speicher;
        speicher.Server = Aufstellungsserver;
        speicher.Kundennr = Kundennummer;
        const QString mannschaft = (team == 2 ? EGastMannschBez : EHeimMannschBez)->text();
        if (eintrag == 1) {
            speicher.Speichern(*w, team, mannschaft);
        } else if (speicher.Holen(*w, team, mannschaft)) {
            Geaendert = true;
            SpieldatenAnzeigen();
        }
    }
    (team == 2 ? CGastWebListe : CHeimWebListe)->setCurrentIndex(-1);
}
