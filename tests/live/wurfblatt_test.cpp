#include "engine/live/bahnfenstermotor.h"
#include "engine/live/mannschaftsspiel.h"
#include "engine/live/wurfblattlauf.h"
#include "foundation/dialoghook.h"
#include "foundation/records_programm.h"
#include "foundation/state.h"
#include "data/settings/einstellungen.h"
#include "lanes/bus/bahneinstellungen.h"
#include "lanes/log/protokoll.h"
#include "lanes/panels/korrekturlogik.h"
#include "lanes/printers/druckersteuerung.h"
#include "lanes/printers/wurfblattdrucker.h"
#include "livespiel.h"

#include <gtest/gtest.h>

namespace {

// The team game of the fixture with PC-driven sheets on printer 1, which serves lanes 1-2.
class Wurfblatt : public ::testing::Test {
protected:
    TLiveSpiel s;
    TWettkDef &w = s.w;

    void SetUp() override
    {
        s.MannschaftsspielAnlegen();
        w.DrWurfblatt = 1;
        w.DrKopf = 1;
        w.DrFuss = 1;
        w.Club = QStringLiteral("KC Probe");
        DruckerDaten[1] = TDruckerDef();
        DruckerDaten[1].Vorhanden = 1;
        DruckerDaten[1].Belegt = 1;
        for (int l : {1, 2}) {
            BahnDrucker[l] = 1;
            BahndruckerEin[l] = true;
        }
    }
    void TearDown() override { WurfblattdruckerZuruecksetzen(); }

    void starten(int antwort = mrJa)
    {
        s.Umgebung.Dialoge.Antworten = {antwort};
        MannschaftsspielStarten(1);
        s.Takt();
        ASSERT_TRUE(Bahnen[1].Spielt && Bahnen[2].Spielt);
    }
    // The sheet bytes written since the last call.
    QByteArray blatt()
    {
        bool vorspann = false;
        const QByteArray b = AusstehendeBytes(DruckerDaten[1], vorspann);
        PufferZuruecksetzen(DruckerDaten[1]);
        return b;
    }
    void werfen()
    {
        s.Wurf(1, 0x01FF);
        s.Wurf(1, 0x001F);
        s.Wurf(1, 0x0003);
        s.Wurf(2, 0x000F);
        s.Wurf(2, 0x0000);
        s.Wurf(2, 0x003F);
    }
};

struct TRundenFall {
    bool zweiBahnen, sparen;
    bool kopf[5], fuss[5];
};
class WurfblattRunden : public Wurfblatt, public ::testing::WithParamInterface<TRundenFall> {};

// Head and foot by round: two lanes per printer (head in odd rounds, foot after even ones);
// central printing on two lanes, with paper saving like the two-lane sheet, without it a
// whole sheet per round.
TEST_P(WurfblattRunden, KopfUndFussJeRunde)
{
    const TRundenFall &f = GetParam();
    w.DrZweiBahnen = f.zweiBahnen;
    w.DrZentral = !f.zweiBahnen;
    w.DrSparmodus = f.sparen;
    starten();
    for (int runde = 1; runde <= 4; ++runde) {
        SCOPED_TRACE(runde);
        const QByteArray beginn = blatt();
        EXPECT_EQ(beginn.contains("KC Probe"), f.kopf[runde]);
        EXPECT_TRUE(beginn.contains(f.zweiBahnen ? "/Bahn 1" : "Bahn 1"));
        EXPECT_TRUE(beginn.contains(f.zweiBahnen ? "/Bahn 2" : "Bahn 2"));
        werfen();
        EXPECT_FALSE(blatt().isEmpty());   // the throw entries
        s.Satzende(1);
        s.Satzende(2);
        const QByteArray ende = blatt();
        EXPECT_FALSE(ende.isEmpty());      // the result lines
        EXPECT_EQ(ende.count("Gut Holz"), f.fuss[runde] ? (f.zweiBahnen ? 2 : 1) : 0);
        if (runde < 4)
            s.Weiter();
    }
}
INSTANTIATE_TEST_SUITE_P(Live, WurfblattRunden,
                         ::testing::Values(TRundenFall{true, false, {false, true, false, true, false}, {false, false, true, false, true}},
                                           TRundenFall{false, true, {false, true, false, true, false}, {false, false, true, false, true}},
                                           TRundenFall{false, false, {false, true, true, true, true}, {false, true, true, true, true}}));

class WurfblattFall : public Wurfblatt, public ::testing::WithParamInterface<int> {};

TEST_P(WurfblattFall, ModusJeSpiel)
{
    const int modus = GetParam();   // 0 one printer per lane, 1 two lanes, 2 central
    w.DrZweiBahnen = modus == 1;
    w.DrZentral = modus == 2;
    w.DrSparmodus = 1;
    starten();
    const QByteArray beginn = blatt();
    // The lane unit prints its own sheet with one printer per lane.
    EXPECT_EQ(beginn.isEmpty(), modus == 0);
    s.Wurf(1, 0x0007);
    EXPECT_EQ(blatt().isEmpty(), modus == 0);
    MannschaftWurfAlsFehler(1);
    EXPECT_EQ(blatt().isEmpty(), modus == 0);
    MannschaftWurfWiederherstellen(1);
    EXPECT_EQ(blatt().isEmpty(), modus == 0);
    MannschaftVerwarnungSpieler(1, true);
    EXPECT_EQ(blatt().isEmpty(), modus == 0);
    // A warning from a foul throw marks the throw itself, not a second time.
    MannschaftVerwarnungSpieler(1, false);
    EXPECT_TRUE(blatt().isEmpty());
}
INSTANTIATE_TEST_SUITE_P(Live, WurfblattFall, ::testing::Values(0, 1, 2));

TEST_F(Wurfblatt, AbgelehnterDruckSchreibtNichts)
{
    w.DrZweiBahnen = 1;
    starten(mrNein);
    EXPECT_EQ(w.DrWurfblatt, 0);
    werfen();
    s.Satzende(1);
    s.Satzende(2);
    EXPECT_TRUE(blatt().isEmpty());
}

TEST_F(Wurfblatt, SpielendeGibtDenDruckerFrei)
{
    w.DrZweiBahnen = 1;
    starten();
    IBahnDrucker *vorher = BahnbusHaken.Drucker;
    WurfblattdruckerAnmelden();
    for (int runde = 1; runde <= 4; ++runde) {
        werfen();
        s.Satzende(1);
        s.Satzende(2);
        if (runde < 4)
            s.Weiter();
    }
    EXPECT_EQ(DruckerDaten[1].Belegt, 1);
    s.EndeTimer();
    EXPECT_EQ(DruckerDaten[1].Belegt, 0);
    BahnbusHaken.Drucker = vorher;
}

// A team game's Sudden Victory marks voided, restored, warned and corrected throws on the
// two-lane sheet, sends the values counted from its throws, and keeps the set's throws apart.
TEST_F(Wurfblatt, MarkenImSuddenVictory)
{
    w.DrZweiBahnen = 1;
    w.Satzpunkte = 1;
    w.SVictory1Spiel = 1;
    w.Zusatzwert1 = 2;
    starten();
    s.Umgebung.Dialoge.Antworten = {mrJa};
    for (int runde = 1; runde <= 4; ++runde) {
        for (int bahn : {1, 2}) {
            s.Wurf(bahn, 0x01FF);
            s.Wurf(bahn, 0x001F);
            s.Wurf(bahn, 0x0007);
        }
        s.Satzende(1);
        s.Satzende(2);
        if (runde < 4)
            s.Weiter();
    }
    ASSERT_EQ(w.SatzpunkteOption3, 1);
    s.Takt();
    s.Wurf(1, 0x01FF);
    s.Wurf(2, 0x000F);
    blatt();
    s.Verwerfen();
    const TSuddenVictoryDef &t1 = w.Bahntafeln[1][1], &t2 = w.Bahntafeln[2][1];
    ASSERT_FLOAT_EQ(t1.SaP, 1.0f);

    MannschaftWurfAlsFehler(1);
    EXPECT_TRUE(blatt().contains("\bX"));
    EXPECT_EQ(t1.Total, 0);
    EXPECT_EQ(t1.Fehler, 1);
    EXPECT_FLOAT_EQ(t2.SaP, 1.0f);
    s.Takt(1);
    const auto werte = s.Gesendet(1);
    EXPECT_TRUE(FolgeEnthalten(werte, {{35, 225, 0, 0, 1}, {35, 232, 0, 0, 1}, {35, 228, 0, 0, 1}, {35, 229, 0, 0, 1}}));

    MannschaftWurfWiederherstellen(1);
    EXPECT_TRUE(blatt().contains("\b9"));
    EXPECT_EQ(t1.Total, 9);
    EXPECT_FLOAT_EQ(t1.SaP, 1.0f);

    // The warning's flag word goes to the Sudden Victory throw, not to the set's last throw.
    const std::uint16_t satzStatus = w.Spieler[14].Ergebnis1.Satz[1].Wuerfe.Wurfstatus[3];
    MannschaftVerwarnungSpieler(1, true);
    EXPECT_TRUE(blatt().contains("\bV"));
    EXPECT_EQ(t1.Wurfstatus[1] & 0x0080, 0x0080);
    EXPECT_EQ(w.Spieler[14].Ergebnis1.Satz[1].Wuerfe.Wurfstatus[3], satzStatus);
    MannschaftVerwarnungZuruecknehmen(1);
    EXPECT_EQ(t1.Wurfstatus[1] & 0x0080, 0);

    // A correction on lane 2 through the lane runs: its mark and the pair's set points.
    BahnfensterMotor.Setzen(&LiveBahnfensterMotor());
    TKorrekturLogik(2).SuddenVictoryKorrigieren(QStringLiteral("9"));
    BahnfensterMotor.Setzen(nullptr);
    EXPECT_TRUE(blatt().contains("\b9"));
    EXPECT_EQ(t2.Total, 9);
    EXPECT_FLOAT_EQ(t1.SaP, 0.5f);
    EXPECT_FLOAT_EQ(t2.SaP, 0.5f);

    // Removing the throw counts the throws left from the Sudden Victory's two.
    s.Verwerfen();
    MannschaftWurfLoeschen(1);
    s.Takt(1);
    EXPECT_TRUE(Enthalten(s.Gesendet(1), {35, 232, 0, 0, 2}));
    EXPECT_EQ(t1.Wurf, 0);
}

// Central printing on six lanes with two printers: a competition writes one head and one foot
// per printer, a team game only on the first lane of the block.
TEST(WurfblattZentral, KopfUndFussJeDrucker)
{
    for (const TWettkArt art : {TWettkArt::Einzelwettbewerb, TWettkArt::Mannschaftsspiel}) {
        SCOPED_TRACE(static_cast<int>(art));
        TLiveSpiel s;
        TWettkDef &w = s.EinzelwettbewerbAnlegen();
        w.Art = art;
        w.ErsteBahn = 1;
        w.LetzteBahn = 6;
        w.Durchgang = 1;
        w.DrWurfblatt = w.DrZentral = w.DrKopf = w.DrFuss = 1;
        w.Club = QStringLiteral("KC Probe");
        for (int p : {1, 2})
            DruckerDaten[p] = TDruckerDef();
        for (int l = 1; l <= 6; ++l) {
            Bahnen[l].Wettk = 1;
            BahndruckerEin[l] = true;
            BahnDrucker[l] = l <= 3 ? 1 : 2;
            w.BahnAktiv[l] = 1;
        }
        auto bytes = [](int p) {
            bool vorspann = false;
            const QByteArray b = AusstehendeBytes(DruckerDaten[p], vorspann);
            PufferZuruecksetzen(DruckerDaten[p]);
            return b;
        };
        for (int l = 1; l <= 6; ++l)
            Live::BlattSatzbeginn(w, l);
        const bool einzel = art == TWettkArt::Einzelwettbewerb;
        EXPECT_EQ(bytes(1).count("KC Probe"), 1);
        EXPECT_EQ(bytes(2).count("KC Probe"), einzel ? 1 : 0);
        for (int l = 1; l <= 6; ++l) {
            Bahnen[l].SatzBeendet = true;
            Live::BlattSatzende(w, l);
        }
        // The team game's foot goes with the lane that ended last.
        EXPECT_EQ(bytes(1).count("Gut Holz"), einzel ? 1 : 0);
        EXPECT_EQ(bytes(2).count("Gut Holz"), 1);
        WurfblattdruckerZuruecksetzen();
    }
}

// The foul bit in part 2 warns the player and marks the throw; in part 1 it does neither.
TEST(WurfFoul, VerwarntNurImAbraeumen)
{
    TLiveSpiel s;
    TWettkDef &w = s.MannschaftsspielAnlegen();
    MannschaftsspielStarten(1);
    s.Takt();
    ASSERT_TRUE(Bahnen[1].Spielt);
    s.Wurf(1, 0x0003, 0x02);   // part 1 (2 throws)
    EXPECT_EQ(w.Spieler[1].StartfolgeNr, 0);
    EXPECT_EQ(w.Mannschaften[1].Flags1, 0);
    s.Wurf(1, 0x0003);
    s.Wurf(1, 0x0001, 0x02);   // part 2
    EXPECT_EQ(w.Spieler[1].StartfolgeNr, 1);
    EXPECT_EQ(w.Spieler[1].Startfolgetext.text(), QStringLiteral("V"));
    EXPECT_EQ(w.Mannschaften[1].Flags1, 1);
    EXPECT_EQ(w.Spieler[1].Ergebnis1.Satz[1].Wuerfe.Wurfstatus[3] & 0x0082, 0x0082);
    EXPECT_EQ(Bahnen[1].Gesamt, 5);   // a foul warning keeps the pins
}

// The run's event lines reach the lane log when logging is on.
TEST(LiveProtokoll, SpielbeginnUndSpielende)
{
    TLiveSpiel s;
    s.MannschaftsspielAnlegen();
    BahnEinst.CANAufzeichnen = true;
    BahnEinst.CANDatei = false;
    BahnEinst.ImProtokoll = true;
    BahnProtokoll().Zeilen.clear();
    MannschaftsspielStarten(1);
    s.Takt();
    for (int runde = 1; runde <= 4; ++runde) {
        s.Satzende(1);
        s.Satzende(2);
        if (runde < 4)
            s.Weiter();
    }
    s.EndeTimer();
    QStringList texte;
    for (const TProtokollZeile &z : BahnProtokoll().Zeilen)
        if (z.Byte == 0)
            texte << z.Text;
    EXPECT_EQ(texte, (QStringList{QStringLiteral("Spielbeginn Bahn 1"), QStringLiteral("Spielbeginn Bahn 2"),
                                  QStringLiteral("Spielende Bahn 1")}));
    BahnProtokoll().Zeilen.clear();
    BahnEinst.CANAufzeichnen = false;
}

} // namespace
