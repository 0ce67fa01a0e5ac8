// The results window and the game report follow a team game played on the lane simulator.
#include "competitions/teamgame/ergebnisse.h"
#include "competitions/teamgame/spielbericht.h"
#include "engine/live/mannschaftsspiel.h"
#include "foundation/state.h"
#include "foundation/ui/fensterdispatch.h"
#include "live/livespiel.h"

#include <gtest/gtest.h>

TEST(ErgebnisseLauf, WurfAktualisiertDieHeimsumme)
{
    TLiveSpiel s;
    TWettkDef &w = s.MannschaftsspielAnlegen();
    w.WebUpdate = -1;
    AktWettkNr = 1;
    s.Umgebung.Dialoge.Antworten = {mrNein, mrNein};
    MannschaftsspielStarten(1);
    s.Takt();
    ASSERT_EQ(w.Status, TWettkStatus::Gestartet);
    TErgebnisse f;
    TSpielbericht bericht(nullptr);
    AktivesFenster = faErgebnisse;
    f.AnsichtZeigen(1);
    EXPECT_TRUE(f.Team[0].LTotal->text().isEmpty() || f.Team[0].LTotal->text().toInt() == 0);
    s.Wurf(1, 0x01FF);   // all nine pins for the home player on lane 1
    ASSERT_EQ(w.Heim()->Total, 9);
    EXPECT_EQ(f.Team[0].LTotal->text().trimmed(), QStringLiteral("9"));
    EXPECT_EQ(f.Team[0].Total[1]->text(), w.Spieler[1].AktiverBlock().TotalText.text());
    EXPECT_EQ(bericht.Team[0].Total[1]->text(), w.Spieler[1].AktiverBlock().TotalText.text());
    // rows 5 and 6 stay hidden with four players a side
    EXPECT_FALSE(f.Team[0].Name[5]->isVisibleTo(f.Team[0].G));
    FensterZustandZuruecksetzen();
    AktWettkNr = 0;
}
