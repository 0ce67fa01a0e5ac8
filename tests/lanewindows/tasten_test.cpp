/*
 * The logic behind both keypads is tested here without any window. Key objects are bound to a lane
 * number and work on the global lane state, changing it and sending frames; the tests set that
 * state directly and compare the byte lists collected for the lane. Reading the list also empties
 * it, so a later check for an empty list covers only the keys pressed since.
 */
#include "lanewindows_fixture.h"

#include "foundation/helpers.h"
#include "lanes/bus/bahneinstellungen.h"
#include "lanes/panels/tastenlogik.h"

using Frames = std::vector<std::vector<int>>;

class TastenTest : public LaneWindowsTest {
protected:
    void SetUp() override
    {
        LaneWindowsTest::SetUp();
        // Keys send only to a lane that is on, so without this the frame lists would stay empty.
        Bahnen[Bahn].Ein = true;
    }
    const int Bahn = 2;
};

TEST_F(TastenTest, TimeKeyCyclesThroughItsStates)
{
    TMorvakTasten t(Bahn);
    QStringList texte;
    for (int i = 0; i < 3; ++i) {
        t.Zeit();
        texte << TMorvakTasten::ZeitText(Bahnen[Bahn].StatusA);
    }
    EXPECT_EQ(Gesendet(Bahn), (Frames{{34, 85}, {34, 87}, {34, 84}}));
    EXPECT_EQ(texte, (QStringList{QStringLiteral("Zeit Start"), QStringLiteral("Zeit Aus"), QStringLiteral("Zeit Ein")}));
    // The state also moves while the lane is off; nothing is sent then.
    Bahnen[Bahn].Ein = false;
    // This key starts from state 0 and moves to 1 although the lane is off.
    t.Uebertritt();
    EXPECT_EQ(Bahnen[Bahn].StatusB, 1);
    EXPECT_EQ(TMorvakTasten::UebertrittText(1), QStringLiteral("Übertritt Wert"));
    EXPECT_TRUE(Gesendet(Bahn).empty());
}

TEST_F(TastenTest, StellenSendsTheLitPins)
{
    TMorvakTasten t(Bahn);
    for (int n : {1, 5, 9})
        t.Kegel(n);
    t.Stellen();
    // A second press puts pin 5 out again: 273 - 16 = 257, sent as 1, 1. After the picture is
    // cleared the key still sends, with both bytes 0.
    t.Kegel(5);
    t.Stellen();
    t.BildLoeschen();
    t.Stellen();
    EXPECT_EQ(Gesendet(Bahn), (Frames{{33, 17, 1}, {33, 1, 1}, {33, 0, 0}}));
}

TEST_F(TastenTest, KeysOfTheMorvakPad)
{
    TMorvakTasten t(Bahn);
    t.WurfUngueltig();
    t.WurfFehler();
    t.Volle();
    t.Abr();
    t.Verwarnung();
    t.Stop();
    // The stop key chooses its frame by this flag: 'n' for a running lane, 'm' for a stopped one.
    Bahnen[Bahn].Gestoppt = true;
    t.Stop();
    EXPECT_EQ(Gesendet(Bahn), (Frames{{34, 'r'}, {34, 'q'}, {34, 'Q'}, {34, 'R'}, {34, 'e'}, {34, 'n'}, {34, 'm'}}));
    Bahnen[Bahn].Ein = false;
    t.Volle();
    t.Stellen();
    EXPECT_TRUE(Gesendet(Bahn).empty());
}

TEST_F(TastenTest, SportKeyBySlotAndStatusWord)
{
    TMorvakTasten t(Bahn);
    Bahnen[Bahn].Statuswort = 0x100;
    // Without a slot the key sends 25 and 25 throws; with one it takes the slot's 15 and 15.
    t.Sport();   // no slot
    SlotAnlegen(Bahn, TWettkArt::Einzelwettbewerb, 15, 15);
    t.Sport();
    WettkDaten(1).Art = TWettkArt::Mannschaftsspiel;
    // The last byte stays 0 in the single competition and becomes 1 for this home player of a team
    // game.
    WettkDaten(1).Spieler[1].Heimspieler = 1;
    t.Sport();
    Bahnen[Bahn].Statuswort = 0x200;
    t.Sport();
    Bahnen[Bahn].Statuswort = 0;
    t.Sport();
    EXPECT_EQ(Gesendet(Bahn), (Frames{{34, 97, 25, 25, 20, 0}, {34, 97, 15, 15, 20, 0}, {34, 97, 15, 15, 20, 1}, {34, 'Y'}, {34, 'Z'}}));
    EXPECT_EQ(TMorvakTasten::SportText(0x100), QStringLiteral("Wettkampf"));
    EXPECT_EQ(TMorvakTasten::SportText(0x200), QStringLiteral("Sport Aus"));
    EXPECT_EQ(TMorvakTasten::SportText(0), QStringLiteral("Probe"));
}

TEST_F(TastenTest, DisplayValueTakesOnlyDigits)
{
    TMorvakTasten t(Bahn);
    BahnEinst.Steuerung = 1;
    // The letter is dropped and the rest is padded with zeros to the field's width: four digits
    // for 227, three for 225. The second byte is the field number minus 64, so 227 gives 163.
    t.WertEingeben(227, QStringLiteral("12a3"));
    t.WertEingeben(225, QStringLiteral("7"));
    EXPECT_EQ(Gesendet(Bahn), (Frames{{35, 163, 0, 1, 2, 3}, {35, 161, 0, 0, 7}}));
}

TEST_F(TastenTest, BrandelKeysAndGesamtInput)
{
    TBrandelTasten t(Bahn);
    WertEchoSperre = true;
    t.Taste(192);
    EXPECT_FALSE(WertEchoSperre);
    // 300 does not fit into a byte and is not sent; the frame list below has only the 192.
    t.Taste(300);
    TBahnZustand &b = Bahnen[Bahn];
    b.Gesamt = 7;
    b.Total = 145;
    TErgebnisDef erg;
    // The total moves by the difference, 145 - 7 + 12 = 150, and the same value goes into the
    // result passed in.
    t.GesamtEingeben(QStringLiteral("12"), true, &erg);
    EXPECT_EQ(b.Total, 150);
    EXPECT_EQ(b.GesamtText.text(), QStringLiteral(" 12"));
    EXPECT_EQ(erg.Total, 150);
    // A leading blank goes out as the blank's code minus '0', 240.
    t.GesamtEingeben(QStringLiteral("x"), true, &erg);
    EXPECT_EQ(b.Gesamt, 12);
    t.GesamtEingeben(QStringLiteral("5"), true, &erg);
    EXPECT_EQ(Gesendet(Bahn), (Frames{{13, 192}, {35, 226, 240, 1, 2}, {35, 226, 240, 1, 2}, {35, 226, 240, 240, 5}}));
}

TEST_F(TastenTest, BrandelDigitMirror)
{
    TBahnZustand &b = Bahnen[Bahn];
    b.GesamtText.setText(QStringLiteral(" 45"));
    b.Wurfnummertext.setText(QStringLiteral("  7"));
    b.Wurfnummer = 7;
    b.Holz = 6;
    const TBrandelZiffern z = BrandelZiffernBerechnen(b, true, 15, 15);
    EXPECT_EQ(z.Gesamt, QStringLiteral("0045"));
    EXPECT_EQ(z.Holz, QStringLiteral("06"));
    EXPECT_EQ(z.Wurf, QStringLiteral("007"));
    // The preset counts down the throws left: 15 + 15 - 7 = 23, padded to three digits.
    EXPECT_EQ(z.Vorwahl, QStringLiteral("023"));
    BrandelZiffernUebernehmen(b, z);
    // The lane keeps these digits in reverse order, last digit first.
    EXPECT_EQ(b.VorwahlZiffern.text(), QStringLiteral("320"));
    EXPECT_TRUE(BrandelZiffernBerechnen(b, false, 15, 15).Vorwahl.isEmpty());
}
