#include "anzeigetest.h"

#include "displays/namensanzeige.h"
#include "foundation/bahnzustand.h"
#include "foundation/state.h"
#include "data/settings/einstellungen.h"

#include <gtest/gtest.h>

namespace {

std::vector<TBytes> stuecke(int bahn, const QString &text, int breite)
{
    std::vector<TBytes> aus;
    const QByteArray z = Bahnanzeige::Zeile(Bahnanzeige::Umlautfrei(text, breite), breite);
    for (const QByteArray &n : Bahnanzeige::Textstuecke(bahn, z, breite)) {
        TBytes v;
        for (char c : n)
            v.push_back(static_cast<quint8>(c));
        aus.push_back(v);
    }
    return aus;
}

std::vector<int> positionen(const std::vector<TBytes> &r)
{
    std::vector<int> p;
    for (const TBytes &b : r)
        p.push_back(b.at(1));
    return p;
}

TEST(Namenanzeigezeile, StueckeJeBreiteUndBahn)
{
    // "Müller" on lane 3 at the default width: two chunks, the last byte of the second is 0
    EXPECT_EQ(stuecke(3, QStringLiteral("Müller"), 11),
              (std::vector<TBytes>{{234, 0x31, 'M', 'u', 'e', 'l', 'l', 'e'}, {234, 0x37, 'r', ' ', ' ', ' ', ' ', 0}}));
    const struct {
        int bahn, breite;
        std::vector<int> pos;
    } faelle[] = {
        {16, 11, {0x01, 0x07}},
        {3, 30, {0x31, 0x37, 0x3D, 0x33, 0x39}},   // offset + 1 OR-ed, not added
        {3, 45, {0x31, 0x37, 0x3D, 0x33, 0x39}},   // wider than the line buffer: 30
        {3, 0, {}},
        {1, 6, {0x11}},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(positionen(stuecke(f.bahn, QString(), f.breite)), f.pos) << f.bahn << " " << f.breite;
}

TEST(Namenanzeigezeile, TexteUndMannschaftsergebnis)
{
    EXPECT_EQ(Bahnanzeige::Zeile(Bahnanzeige::Umlautfrei(QStringLiteral("Ärger"), 11), 11).left(12),
              QByteArray("AErger     \0", 12));
    TAnzeigeUmgebung u;
    u.w.Satzpunkte = 1;
    u.w.Mannschaften[1].MaP = 2.0f;
    u.w.Mannschaften[1].TotalText.setText(QStringLiteral("0534"));
    u.w.Mannschaften[1].WurfText.setText(QStringLiteral("0120"));
    const TSpielerDef &heim = u.w.Spieler[1];
    EXPECT_EQ(Bahnanzeige::Mannschaftsergebnis(u.w, heim, 11, true), QByteArray("H 2.0  0534"));
    EXPECT_EQ(Bahnanzeige::Mannschaftsergebnis(u.w, heim, 11, false), QByteArray("2.0 0534   "));
    u.w.Satzpunkte = 0;
    EXPECT_EQ(Bahnanzeige::Mannschaftsergebnis(u.w, heim, 11, true), QByteArray("H 0120 0534"));
    EXPECT_EQ(Bahnanzeige::Mannschaftsergebnis(u.w, u.w.Spieler[11], 6, true).left(2), QByteArray("G "));
}

class Namenanzeige : public ::testing::Test {
protected:
    TAnzeigeUmgebung u;
    TNamenanzeige &n = *::Namenanzeige();
    void SetUp() override
    {
        u.w.NamenanzAktualisieren = 1;
        u.w.NamenOn = 1;
        u.Spieler(5, 1);
        u.w.Spieler[1].Name = QStringLiteral("Müller");
        n.Wettk[5] = 1;
        n.Aktiv = true;
    }
    std::vector<TBytes> name5() { return stuecke(5, QStringLiteral("Müller"), 11); }
};

TEST_F(Namenanzeige, EntscheidungJePhase)
{
    n.BahnAktualisieren(5);
    EXPECT_EQ(u.Bus.Namen, name5());

    // a stopped competition leaves the line as it is; the phases around play blank it
    for (int phase : {int(WettkPhase::Stop), int(WettkPhase::Start | WettkPhase::Stop)}) {
        u.Bus.Leeren();
        u.w.Phase = static_cast<TWettkPhase>(phase);
        n.BahnAktualisieren(5);
        EXPECT_TRUE(u.Bus.Namen.empty()) << phase;
    }
    for (int phase : {1, 2, 32, 64, 128}) {
        u.Bus.Leeren();
        u.w.Phase = static_cast<TWettkPhase>(phase);
        n.BahnAktualisieren(5);
        EXPECT_EQ(u.Bus.Namen, stuecke(5, QString(), 11)) << phase;
    }
    // a lane without a binding is blanked unless its unit is active
    u.Bus.Leeren();
    n.BahnAktualisieren(9);
    EXPECT_EQ(u.Bus.Namen, stuecke(9, QString(), 11));
    u.Bus.Leeren();
    Bahnen[9].Einheitkennung = 0x21;
    n.BahnAktualisieren(9);
    EXPECT_TRUE(u.Bus.Namen.empty());
    // practice shows the practice text, the name display switched off for the slot nothing
    u.w.Phase = WettkPhase::Probe;
    u.w.NaProbeOn = 1;
    Bahnen[5].Probe = true;
    u.Bus.Leeren();
    n.BahnAktualisieren(5);
    EXPECT_EQ(u.Bus.Namen, stuecke(5, QStringLiteral("PROBE"), 11));
    u.w.NamenanzAktualisieren = 0;
    u.Bus.Leeren();
    n.BahnAktualisieren(5);
    EXPECT_TRUE(u.Bus.Namen.empty());
}

TEST_F(Namenanzeige, SatzpunkteUndMannschaftstexte)
{
    u.w.NamenOn = 0;
    u.w.NaSaPOn = 1;
    u.w.Punkteanzeige = 1;
    u.w.Spieler[1].Ergebnis1.SaP = 1.5f;
    n.BahnAktualisieren(5);
    EXPECT_EQ(u.Bus.Namen, stuecke(5, QStringLiteral("1.5"), 11));
    // the team text goes to every lane of the slot that plays
    u.w.NaSaPOn = 0;
    u.w.NaMaNameOn = 1;
    u.Spieler(6, 11);
    u.Bus.Leeren();
    n.BahnAktualisieren(5);
    EXPECT_EQ(u.Bus.Namen, stuecke(5, QStringLiteral("Kegelfreunde Süd"), 11));   // lane 6 not bound yet
    n.Wettk[6] = 1;
    u.Bus.Leeren();
    n.BahnAktualisieren(5);
    std::vector<TBytes> erwartet = stuecke(5, QStringLiteral("Kegelfreunde Süd"), 11);
    for (const TBytes &b : stuecke(6, QStringLiteral("Gut Holz"), 11))
        erwartet.push_back(b);
    EXPECT_EQ(u.Bus.Namen, erwartet);
}

TEST_F(Namenanzeige, GestoppteBahnWechseltStopUndBahn)
{
    Bahnen[5].Gestoppt = true;
    n.BahnAktualisieren(5);
    EXPECT_EQ(u.Bus.Namen, stuecke(5, QStringLiteral("STOP"), 11));
    EXPECT_TRUE(n.TimerWechsel.isActive());
    for (const char *wort : {"BAHN", "STOP", "BAHN"}) {
        u.Bus.Leeren();
        for (int i = 0; i < 3; ++i)   // 30000 ms: a step every third tick
            n.TimerWechselGo();
        EXPECT_EQ(u.Bus.Namen, stuecke(5, QString::fromLatin1(wort), 11)) << wort;
        EXPECT_TRUE(n.TimerWechsel.isActive());
    }
}

TEST_F(Namenanzeige, SatzpunktwechselOhnePunktestand)
{
    u.w.NaSaPWechsel = 1;
    u.w.Punkteanzeige = 0;
    NaWechselIntervall = 10000;   // one step per tick
    const std::vector<std::vector<TBytes>> erwartet{name5(), {}, name5(), {}};
    for (std::size_t i = 0; i < erwartet.size(); ++i) {
        u.Bus.Leeren();
        n.TimerWechselGo();
        EXPECT_EQ(u.Bus.Namen, erwartet[i]) << i;
    }
    // with the scoring on, the set points come in between
    u.w.Punkteanzeige = 1;
    u.w.Spieler[1].Ergebnis1.SaP = 2.0f;
    u.Bus.Leeren();
    n.TimerWechselGo();
    n.TimerWechselGo();
    std::vector<TBytes> beide = name5();
    for (const TBytes &b : stuecke(5, QStringLiteral("2.0"), 11))
        beide.push_back(b);
    EXPECT_EQ(u.Bus.Namen, beide);
}

TEST_F(Namenanzeige, WechselOhneWechselnderBahnHaeltDenTimerAn)
{
    // no alternating lane: a step refreshes the lane fully and the timer stays off
    NaWechselIntervall = 10000;
    n.TimerWechsel.start();
    n.TimerWechselGo();
    EXPECT_EQ(u.Bus.Namen, name5());
    EXPECT_FALSE(n.TimerWechsel.isActive());
}

TEST(Namenanzeigeschalten, ErsteEinschaltungUndBindung)
{
    TAnzeigeUmgebung u;
    MannschAnzeige = false;
    TNamenanzeige &n = *::Namenanzeige();
    u.Spieler(5, 1);
    u.w.NamenanzAktualisieren = 1;
    u.w.NamenOn = 1;
    // before any switch-on the lane refresh does nothing
    NamenanzeigeBahnAktualisieren(5);
    EXPECT_TRUE(u.Bus.Namen.empty());

    n.Wettk[7] = 3;   // another competition's lane inside the range stays bound to it
    NamenanzeigeSchalten();
    EXPECT_EQ(u.Bus.Mannschaft, (std::vector<TBytes>{{238, 0, 0}}));
    ASSERT_GE(u.Bus.Namen.size(), 4u);
    EXPECT_EQ(u.Bus.Namen[0], (TBytes{238, 8, 11}));
    EXPECT_EQ(u.Bus.Namen[1], (TBytes{239, 60}));
    EXPECT_EQ(u.Bus.Namen[2], (TBytes{236, 1}));
    // lane 5's player has started: its name follows
    EXPECT_EQ(std::vector<TBytes>(u.Bus.Namen.begin() + 3, u.Bus.Namen.end()), stuecke(5, QStringLiteral("Name1"), 11));
    EXPECT_EQ(n.Wettk[5], 1);
    EXPECT_EQ(n.Wettk[6], 1);
    EXPECT_EQ(n.Wettk[7], 3);

    // a second competition switched on: no second [236]
    WettkBelegt[2] = 1;
    AktWettkNr = 2;
    WettkDaten(2).ErsteBahn = 1;
    WettkDaten(2).LetzteBahn = 2;
    WettkDaten(2).NamenanzAktualisieren = 1;
    u.Bus.Leeren();
    NamenanzeigeSchalten();
    EXPECT_EQ(u.Bus.Namen, (std::vector<TBytes>{{238, 8, 11}, {239, 60}}));
    // switched off: its lanes are blanked
    WettkDaten(2).NamenanzAktualisieren = 0;
    u.Bus.Leeren();
    NamenanzeigeSchalten();
    std::vector<TBytes> erwartet{{238, 8, 11}, {239, 60}};
    for (int b : {1, 2})
        for (const TBytes &s : stuecke(b, QString(), 11))
            erwartet.push_back(s);
    EXPECT_EQ(u.Bus.Namen, erwartet);
}

} // namespace
