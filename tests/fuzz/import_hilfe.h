#pragma once
// What both import targets do with a table read: its bounds hold, and the two competition
// imports fill a slot from it (the slot as the engine leaves it after opening).
#include "foundation/records.h"
#include "printing/datenimportlogik.h"

#include <memory>

inline void TabelleImportieren(const TImportTabelle &t, std::uint8_t wahl)
{
    FUZZ_PRUEFEN(t.Zeilen.size() <= ImportZeilenMax);
    int breiteste = 0;
    for (const QStringList &z : t.Zeilen) {
        FUZZ_PRUEFEN(z.size() <= ImportSpaltenMax);
        breiteste = std::max<int>(breiteste, static_cast<int>(z.size()));
    }
    FUZZ_PRUEFEN(breiteste <= t.Spalten && t.Spalten <= ImportSpaltenMax);
    FUZZ_PRUEFEN(t.Gekuerzt == !GrenzenHinweis(t).isEmpty());

    auto w = std::make_unique<TWettkDef>();
    for (int i = 1; i <= MaxStarter; ++i)
        w->Spielerliste[i] = i;
    for (int j = 1; j <= MaxMannschaften; ++j)
        w->Mannschaftsliste[j] = j;
    bool offen = false;
    TImportSlot slot;
    slot.MannschaftsspielNeu = [&] {
        offen = true;
        w->Art = TWettkArt::Mannschaftsspiel;
        w->MannschaftAnzahl = 2;
        return true;
    };
    slot.EinzelwettbewerbNeu = [&] {
        offen = true;
        w->Art = TWettkArt::Einzelwettbewerb;
        return true;
    };
    slot.WettkampfVorgaben = [] {};
    slot.Aktuell = [&] { return offen ? w.get() : nullptr; };

    TImportErgebnis e;
    e.Zeilen = t.Zeilen;
    e.Von = wahl & 1 ? 1 : 2;
    e.Bis = static_cast<int>(t.Zeilen.size());
    if (ImportartErmitteln(e.Zeilen) == QLatin1String("MSpiel")) {
        MannschaftsspielImportieren(e, slot);
    } else {
        WettkampfImportieren(e, slot);
        FUZZ_PRUEFEN(w->StarterAnzahl >= 0 && w->StarterAnzahl <= MaxStarter);
        FUZZ_PRUEFEN(w->MannschaftAnzahl >= 0 && w->MannschaftAnzahl <= MaxMannschaften);
        // a second import appended behind the first
        e.Hinzufuegen = true;
        WettkampfImportieren(e, slot);
        FUZZ_PRUEFEN(w->StarterAnzahl <= MaxStarter && w->MannschaftAnzahl <= MaxMannschaften);
    }
}
