#include "engine/live/mannschaftsspiel.h"
#include "engine/live/wurflog.h"
#include "engine/scoring/wurf.h"
#include "data/settings/einstellungen.h"
#include "livespiel.h"
#include "support/db/tempdatenbank.h"

#include <gtest/gtest.h>

namespace {

// The throw log keys its rows by lane, game and set: a restore reads only the lane's game.
TEST(Wurfliste, ZeilenGehoerenZuSpielUndSatz)
{
    TTempDatenbanken dbs;
    Datenbank = &dbs.Db();
    {
        TLiveSpiel s;
        TWettkDef &w = s.MannschaftsspielAnlegen();
        WurfSichern = true;
        MannschaftsspielStarten(1);
        s.Takt();
        s.Wurf(1, 0x01FF);
        s.Wurf(1, 0x0003);
        TWurflistePort *log = EnginePorts().wurfliste;
        ASSERT_TRUE(log->Vorhanden());
        auto zeilen = log->Lesen(1);
        ASSERT_EQ(zeilen.size(), 2u);
        EXPECT_EQ(zeilen[0].wurfnr, 1);
        EXPECT_EQ(zeilen[0].wurfbild, 0x41FF);
        EXPECT_EQ(zeilen[1].wurfbild, 0x4003);

        // Another game on the same lane sees none of them and removes none of them.
        w.Kurzname = QStringLiteral("T2");
        EXPECT_TRUE(log->Lesen(1).empty());
        log->BahnLoeschen(1);
        w.Kurzname = QStringLiteral("T1");
        EXPECT_EQ(log->Lesen(1).size(), 2u);

        // The replay rebuilds the set from this game's rows.
        TSpielerDef &p = w.Spieler[1];
        p.Ergebnis1.Satz[1] = TSatzDef{};
        WurflisteWiederherstellen(w, 1, p);
        EXPECT_EQ(p.Ergebnis1.Satz[1].Wuerfe.Wurfbild[2], 0x4003);

        // A removed throw leaves the log.
        s.Verwerfen();
        MannschaftWurfLoeschen(1);
        EXPECT_EQ(log->Lesen(1).size(), 1u);
        WurfSichern = false;
    }
    Datenbank = nullptr;
}

} // namespace
