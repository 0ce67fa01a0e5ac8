#include "engine/live/mannschaftsspiel.h"
#include "engine/live/wurflog.h"
#include "engine/scoring/wurf.h"
#include "engine/windows/wettkampfliste.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"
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
        auto zeilen = log->Lesen(1, w.Kurzname);
        ASSERT_EQ(zeilen.size(), 2u);
        EXPECT_EQ(zeilen[0].wurfnr, 1);
        EXPECT_EQ(zeilen[0].wurfbild, 0x41FF);
        EXPECT_EQ(zeilen[1].wurfbild, 0x4003);

        EXPECT_EQ(zeilen[0].satz, 1);
        // Another game on the same lane sees none of them and removes none of them.
        EXPECT_TRUE(log->Lesen(1, QStringLiteral("T2")).empty());
        w.Kurzname = QStringLiteral("T2");
        log->BahnLoeschen(1);
        w.Kurzname = QStringLiteral("T1");
        EXPECT_EQ(log->Lesen(1, w.Kurzname).size(), 2u);

        // The replay rebuilds the set from this game's rows.
        TSpielerDef &p = w.Spieler[1];
        p.Ergebnis1.Satz[1] = TSatzDef{};
        WurflisteWiederherstellen(w, 1, p);
        EXPECT_EQ(p.Ergebnis1.Satz[1].Wuerfe.Wurfbild[2], 0x4003);
        // So does the restore of an auto-saved game, whose lanes are bound to nothing.
        p.Ergebnis1.Satz[1] = TSatzDef{};
        Bahnen[1].Wettk = 0;
        WurflisteWiederherstellen(w, 1, p);
        EXPECT_EQ(p.Ergebnis1.Satz[1].Wuerfe.Wurfbild[2], 0x4003);
        Bahnen[1].Wettk = 1;

        // A removed throw leaves the log.
        s.Verwerfen();
        MannschaftWurfLoeschen(1);
        EXPECT_EQ(log->Lesen(1, w.Kurzname).size(), 1u);
        WurfSichern = false;
    }
    Datenbank = nullptr;
}

// A team game's Sudden Victory logs its throws under a key of its own: they never go into a
// set, and the restore of the auto-saved game (whose lanes are bound to nothing) brings the
// Sudden Victory back with them.
TEST(Wurfliste, SuddenVictoryUeberlebtDieWiederherstellung)
{
    TTempDatenbanken dbs;
    Datenbank = &dbs.Db();
    {
        TLiveSpiel s;
        WurfSichern = true;
        TWettkDef &w = s.BisZurSuddenVictory(3);
        ASSERT_EQ(w.TafelIndex, 1);
        s.Takt();   // the Sudden Victory begins on both lanes: the game is saved
        // What the auto-save keeps: the storage has no Sudden Victory fields.
        auto gesichert = std::make_unique<TWettkDef>(w);
        gesichert->SatzpunkteOption3 = 0;
        gesichert->TafelIndex = 0;
        gesichert->Bahntafeln = {};

        s.Wurf(1, 0x01FF);          // 9
        s.Wurf(1, 0x0003);          // 2
        s.Wurf(1, 0x0001);          // 1, then voided: a miss
        MannschaftWurfAlsFehler(1);
        s.Wurf(2, 0x000F);          // 4
        s.Wurf(2, 0x0000);          // a miss
        s.Wurf(2, 0x0007);          // 3, then removed
        MannschaftWurfLoeschen(2);
        const TSuddenVictoryDef t1 = w.Bahntafeln[1][1], t2 = w.Bahntafeln[2][1];
        ASSERT_EQ(t1.Total, 11);
        ASSERT_EQ(t2.Total, 4);
        const int spieler = t1.Spieler;

        // The regular replay of the player's set sees none of them.
        TSpielerDef &p = w.Spieler[spieler];
        const TSatzDef satz = p.AktiverBlock().Satz[p.AktSatzNr];
        const int total = p.AktiverBlock().Total;
        WurflisteWiederherstellen(w, 1, p);
        EXPECT_EQ(p.AktiverBlock().Satz[p.AktSatzNr], satz);

        // The program ends; the restore reads the saved game and the log.
        for (int bahn : {1, 2})
            Bahnen[bahn] = TBahnZustand{};
        WettkBelegt[1] = 0;
        AnzahlSpiele = 0;
        VorwWurf = QStringLiteral("100 Wurf");
        VorwProbe = QStringLiteral("5 min.");
        struct TLeser : ISicherungsleser {
            const TWettkDef *gesichert = nullptr;
            bool Lesen(TDatenbank &, const QString &, TWettkDef &neu) override
            {
                neu = *gesichert;
                return true;
            }
        } leser;
        leser.gesichert = gesichert.get();
        {
            TPortErsatz ersatz(SpielSicherungsleser, static_cast<ISicherungsleser *>(&leser));
            ASSERT_TRUE(AutosicherungWiederherstellen(dbs.Db(), false, QStringLiteral("T1_Temp")));
        }
        TWettkDef &r = *AktWettk();
        EXPECT_EQ(r.SatzpunkteOption3, 1);
        EXPECT_EQ(r.TafelIndex, 1);
        for (auto [pos, t] : {std::pair{1, t1}, std::pair{2, t2}}) {
            const TSuddenVictoryDef &z = r.Bahntafeln[pos][1];
            EXPECT_EQ(z.Spieler, t.Spieler) << pos;
            EXPECT_EQ(z.Total, t.Total) << pos;
            EXPECT_EQ(z.Fehler, t.Fehler) << pos;
            EXPECT_EQ(z.Wurf, t.Wurf) << pos;
            EXPECT_EQ(z.TotalText.text(), t.TotalText.text()) << pos;
            for (int n = 1; n <= t.Wurf; ++n)
                EXPECT_EQ(z.Wurfbild[n], t.Wurfbild[n]) << pos << " " << n;
            EXPECT_FLOAT_EQ(z.SaP, t.SaP) << pos;
            EXPECT_EQ(r.Lanebits[pos], t.Spieler) << pos;
        }
        EXPECT_FLOAT_EQ(r.SVictoryWert1 + r.SVictoryWert2, 1.0f);
        EXPECT_FLOAT_EQ(t1.Spieler > 10 ? r.SVictoryWert2 : r.SVictoryWert1, 1.0f);
        // The match results stay those of the sets.
        EXPECT_EQ(r.Spieler[spieler].AktiverBlock().Total, total);
        WurfSichern = false;
    }
    Datenbank = nullptr;
}

} // namespace
