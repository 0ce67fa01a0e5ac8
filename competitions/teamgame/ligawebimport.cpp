/*
 * Copies the next league game into a team game slot: header values first, then the players row by
 * row, each completed from the addresses when a database is given. The service applies this to the
 * current slot, and only if that is a team game.
 */
#include "competitions/teamgame/ligawebimport.h"

#include "competitions/teamgame/spielallgemein.h"
#include "competitions/teamgame/spielspeicher.h"
#include "data/db/datenbank.h"
#include "engine/scoring/datensaetze.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/records.h"

#include <algorithm>

bool LigawebSpielUebernehmen(ILigawebDaten *daten, TWettkDef &w, TDatenbank *db)
{
    if (!daten) {
        HinweisZeigen(TextNachGruppe(QStringLiteral("Hinweis"), QStringLiteral("Ligaweb ist nicht aktiv !")));
        return false;
    }
    w.Spielnummer = QString::number(daten->SpielNr());
    w.Spieltag = QString::number(daten->SpieltagNr());
    const int anzahl = daten->SpielCount();
    // Keeps the full count, though the loop below reads at most ten players a team.
    w.SpielerJeMannschaft = anzahl;
    for (int team = 1; team <= 2; ++team)
        SpielMannschaft(w, team).Name = daten->Mannschaft(team == 1);
    for (int i = 0; i < std::min(anzahl, 10); ++i)
        for (const bool heim : {true, false}) {
            // Index 0 gives home row 1 and guest row 11, index 9 rows 10 and 20.
            const int zeile = heim ? i + 1 : i + 11;
            TSpielerDef *s = w.ListenSpieler(zeile);
            if (!s) {
                // A row without a starter gets the one of its own number, row 13 starter 13, so
                // the second lookup finds it.
                w.Spielerliste[zeile] = zeile;
                s = w.ListenSpieler(zeile);
            }
            s->Vorname = daten->Vorname(heim, i);
            s->Name = daten->Nachname(heim, i);
            s->Passnr = daten->Passnummer(heim, i);
            if (db)
                SpielerAdresseSuchen(*db, s->Passnr, s->Name, s->Vorname, *s);
            // Comes after the address search, which may have completed the record the name is
            // built from.
            SpielernameBilden(w, *s);
        }
    return true;
}

bool TLigawebImportDienst::Importieren()
{
    TWettkDef *w = AktWettk();
    if (!w || w->Art != TWettkArt::Mannschaftsspiel)
        return false;
    return LigawebSpielUebernehmen(LigawebBibliothek->Laden(), *w, Datenbank);
}
