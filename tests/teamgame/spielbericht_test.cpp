// The game report: the team totals written back once the game has finished, the rows by
// player count and state, and the throw statistics of a team.
#include "competitions/teamgame/spielbericht.h"
#include "competitions/teamgame/spielberichtlogik.h"
#include "foundation/state.h"
#include "foundation/ui/fensterdispatch.h"
#include "foundation/wurfcodierung.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// Each test works on the global competition slot 1, so both SetUp and TearDown reset it. The
// active slot number and the window state are global too and are put back at the end.
class SpielberichtTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        w = &WettkDaten(1);
        Zuruecksetzen(*w);
        w->Art = TWettkArt::Mannschaftsspiel;
        w->Mannschaftsliste[1] = 1;
        w->Mannschaftsliste[2] = 2;
        w->SpielerJeMannschaft = 6;
        // Row n shows player n, so the tests can use row and player numbers interchangeably.
        for (int n = 1; n <= 20; ++n) {
            w->Spielerliste[n] = n;
            w->Spieler[n].Spielername.setText(QStringLiteral("Spieler %1").arg(n));
        }
        AktWettkNr = 1;
    }
    void TearDown() override
    {
        FensterZustandZuruecksetzen();
        Zuruecksetzen(*w);
        AktWettkNr = 0;
    }
    TMannschaftDef &heim() { return w->Mannschaften[1]; }
    TMannschaftDef &gast() { return w->Mannschaften[2]; }
    TWettkDef *w = nullptr;
};

TEST_F(SpielberichtTest, SummenUndDifferenz)
{
    struct Fall {
        int heim, gast, heimDiff, gastDiff;
    };
    // Only the leading team carries a difference and the other holds 0, never a negative number:
    // 300 against 350 gives 0 and 50.
    for (const Fall &f : {Fall{350, 300, 50, 0}, Fall{300, 350, 0, 50}, Fall{320, 320, 0, 0}}) {
        // Guest first, then home: in the second case the guest's 350 meets the home total of 350
        // left from the case before, so the 50 appears only if the home call updates the guest's
        // difference as well.
        BerichtTotalSetzen(*w, 2, QString::number(f.gast));
        BerichtTotalSetzen(*w, 1, QString::number(f.heim));
        EXPECT_EQ(heim().Wert4, f.heimDiff) << f.heim << "/" << f.gast;
        EXPECT_EQ(gast().Wert4, f.gastDiff) << f.heim << "/" << f.gast;
        EXPECT_EQ(heim().TotalText.text(), QStringLiteral("0%1").arg(f.heim));
    }
    // An empty text stays empty and is not padded to zeros.
    BerichtTotalSetzen(*w, 1, QString());
    EXPECT_TRUE(heim().TotalText.text().isEmpty());
    // Wert3 counts towards the total: 12 + 0 + 5 = 17, shown with four digits as 0017.
    gast().Wert3 = 5;
    BerichtVolleSetzen(gast(), "12");
    BerichtAbrSetzen(gast(), "0");
    EXPECT_EQ(gast().Total, 17);
    EXPECT_EQ(gast().TotalText.text(), QStringLiteral("0017"));
}

TEST_F(SpielberichtTest, SummenErstNachDemSpielEditierbar)
{
    // Stays in place for the typing below, where it makes 250 into a total of 350.
    heim().Abr = 100;
    TSpielbericht f(nullptr);
    AktivesFenster = faSpielbericht;
    f.AnsichtZeigen(1);
    EXPECT_TRUE(f.Team[0].EVolle->isReadOnly());

    w->Endstart2 = 1;
    gast().Volle = 300;
    gast().Total = 300;
    // The fields unlock only when the report is filled again after Endstart2 has changed.
    f.BerichtFuellen();
    TBerichtTeam &t = f.Team[0];
    ASSERT_FALSE(t.EVolle->isReadOnly());
    // Selected first so that the typed digits replace the old content. The new total of 350 leads
    // the guest's 300 by 50.
    t.EVolle->selectAll();
    QTest::keyClicks(t.EVolle, "250");
    EXPECT_EQ(heim().Volle, 250);
    EXPECT_EQ(heim().Total, 350);
    EXPECT_EQ(t.ETotal->text(), QStringLiteral("350"));
    EXPECT_EQ(heim().Wert4, 50);
    EXPECT_EQ(gast().Wert4, 0);
}

TEST_F(SpielberichtTest, ZeilenNachAnzahlUndZustand)
{
    // Four players leave rows 5 and 6 unused, while row 7 still shows the substitute entered in
    // Ersatz1.
    w->SpielerJeMannschaft = 4;
    heim().Ersatz1 = 7;
    w->Spieler[2].Eingewechselt = 1;
    w->Spieler[2].Fertig = 1;   // finished wins over started
    w->Spieler[3].Eingewechselt = 1;
    TSpielbericht f(nullptr);
    AktivesFenster = faSpielbericht;
    f.AnsichtZeigen(1);
    TBerichtTeam &t = f.Team[0];
    // isVisibleTo asks whether the field would show if its group box did, so the check does not
    // depend on the window being on screen.
    EXPECT_FALSE(t.Name[5]->isVisibleTo(t.GB));
    EXPECT_FALSE(t.Name[6]->isVisibleTo(t.GB));
    EXPECT_TRUE(t.Name[4]->isVisibleTo(t.GB));
    EXPECT_EQ(t.Name[7]->text(), QStringLiteral("Spieler 7"));
    EXPECT_EQ(t.Name[2]->palette().color(QPalette::Base), QColor(0x7e, 0x8e, 0xbc));   // 12357246 = 0xBC8E7E
    EXPECT_EQ(t.Name[3]->palette().color(QPalette::Base), QColor(0xdc, 0xe0, 0xed));   // 15589596 = 0xEDE0DC
    EXPECT_EQ(t.Name[1]->palette().color(QPalette::Base), QColor(Qt::white));
    // without points play no SaP or MaP field
    EXPECT_FALSE(t.SaP[1]->isVisibleTo(t.GB));
    EXPECT_FALSE(t.EMaP->isVisibleTo(t.GBGes));
}

TEST_F(SpielberichtTest, StatistikNurUeberDieEigeneMannschaft)
{
    w->Wurf1 = 2;
    w->Wurf2 = 2;
    // One player of each team gets identical throws, so any difference afterwards comes from the
    // team chosen for counting.
    for (int n : {1, 11}) {
        TSpielerDef &s = w->Spieler[n];
        s.Eingewechselt = s.Fertig = 1;
        TWuerfeDef &x = s.AktiverBlock().Satz[1].Wuerfe;
        x.Wurfbild[1] = Wurfbit::Geworfen | 0x0003;   // pins 1 and 2: alley throw on the left
        x.Wurfbild[2] = Wurfbit::Geworfen | 0x0001;
        x.Wurfbild[3] = Wurfbit::Geworfen | 0x0007;
        x.Wurfstatus[3] = Wurfbit::Abgeraeumt;
        // A leftover count: in the home player it must still be 9 afterwards, which shows that his
        // block was not counted again.
        x.Statistikzaehler[6] = 9;
    }
    // False selects the guest team here: player 11 is evaluated and player 1 is left alone.
    BerichtStatistikZaehlen(*w, false);
    const TWuerfeDef &gast = w->Spieler[11].AktiverBlock().Satz[1].Wuerfe;
    EXPECT_EQ(gast.Statistikzaehler[2], 1);
    EXPECT_EQ(gast.Ausgewertet[1], 1);
    EXPECT_EQ(w->Spieler[1].AktiverBlock().Satz[1].Wuerfe.Statistikzaehler[6], 9);   // home untouched
}

} // namespace
