/*
 * Compares the exact command bytes built for a printer and checks the bookkeeping of its send
 * buffer. The command functions only append to the QByteArray they are given, so the tests clear
 * it between calls or let two commands follow each other on purpose. The emulation in TDruckerDef
 * decides the units and the form of a command. The buffer functions keep their read and write
 * positions in the same TDruckerDef, so there the order of calls matters.
 */
#include "foundation/records_programm.h"
#include "lanes/printers/druckersteuerung.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// The cast to unsigned char matters where char is signed: byte 255 would otherwise become -1 and
// match no expected value.
std::vector<int> bytes(const QByteArray &a)
{
    std::vector<int> v;
    for (char c : a)
        v.push_back(static_cast<unsigned char>(c));
    return v;
}

TDruckerDef drucker(int emulation)
{
    TDruckerDef d;
    d.Emulation = static_cast<quint8>(emulation);
    d.FormFeed = 1;
    return d;
}

// StartFeed may be negative, which means paper backwards.
struct Vorschubfall {
    int startFeed, emulation;
    std::vector<int> erwartet;
};

TEST(Druckersteuerung, StartvorschubInStueckenBis255)
{
    // Emulation 1 scales the feed by 6/5, so 600 becomes 720, while emulation 0 takes it as it is.
    // A command holds its count in one byte, so longer feeds are split. A negative feed uses
    // command 106 with the positive amount, and a zero feed gives no command at all.
    const Vorschubfall faelle[] = {
        {600, 1, {27, 74, 255, 27, 74, 255, 27, 74, 210}},   // 720 = 255 + 255 + 210
        {-30, 0, {27, 106, 30}},
        {255, 0, {27, 74, 255}},
        {256, 0, {27, 74, 255, 27, 74, 1}},
        {0, 1, {}},
        {100, 2, {}},                                         // unknown emulation moves nothing
    };
    for (const auto &f : faelle) {
        TDruckerDef d = drucker(f.emulation);
        d.StartFeed = f.startFeed;
        QByteArray a;
        StartVorschub(d, a);
        EXPECT_EQ(bytes(a), f.erwartet) << "StartFeed " << f.startFeed << " Emulation " << f.emulation;
    }
}

TEST(Druckersteuerung, EndvorschubMitSeitenvorschub)
{
    TDruckerDef d = drucker(0);
    d.EndFeed = 40;
    QByteArray a;
    EndVorschub(d, a);
    // The form feed, 12, comes after the end feed and only while FormFeed is set.
    EXPECT_EQ(bytes(a), (std::vector<int>{27, 74, 40, 12}));
    d.FormFeed = 0;
    a.clear();
    EndVorschub(d, a);
    EXPECT_EQ(bytes(a), (std::vector<int>{27, 74, 40}));
}

TEST(Druckersteuerung, SeitenlaengeNachEmulation)
{
    TDruckerDef d = drucker(0);
    d.PageLength = 3960;
    QByteArray a;
    SeitenlaengeSetzen(d, a);
    // The length is sent low byte first: 120 + 15 * 256 = 3960.
    EXPECT_EQ(bytes(a), (std::vector<int>{27, 40, 67, 2, 0, 120, 15}));
    d.Emulation = 1;
    a.clear();
    SeitenlaengeSetzen(d, a);
    // Emulation 1 takes the length in whole inches, 3960 / 360 = 11.
    EXPECT_EQ(bytes(a), (std::vector<int>{27, 67, 0, 11}));
}

TEST(Druckersteuerung, EinrichtenMitUndOhneSeitenlaenge)
{
    TDruckerDef d = drucker(1);
    QByteArray a;
    DruckerEinrichten(d, a);
    EXPECT_EQ(bytes(a), (std::vector<int>{27, 64, 27, 77, 27, 82, 2, 13}));
    d.PageLength = 3960;
    a.clear();
    DruckerEinrichten(d, a);
    // The page length goes in just before the closing carriage return; with no length set, as
    // above, that command is left out altogether.
    EXPECT_EQ(bytes(a), (std::vector<int>{27, 64, 27, 77, 27, 82, 2, 27, 67, 0, 11, 13}));
}

TEST(Druckersteuerung, PapierVorUndZurueckUmgerechnet)
{
    TDruckerDef d = drucker(1);
    QByteArray a;
    PapierVor(d, a, 50);
    PapierZurueck(d, a, 25);
    // Both ways are scaled by 6/5: 50 gives 60 and 25 gives 30.
    EXPECT_EQ(bytes(a), (std::vector<int>{27, 74, 60, 27, 106, 30}));
}

TEST(Druckersteuerung, KegelbildAlleGefallen)
{
    QByteArray a;
    KegelbildGrafik(a, 0x1FF);
    // The header announces 34 columns, which is five groups of six columns with four blank ones
    // between them. A fallen pin is one dot row across its six columns; the middle group holds
    // three pins, 1 + 8 + 64 = 73.
    EXPECT_EQ(bytes(a), (std::vector<int>{27, 76, 34, 0, 8, 8, 8, 8, 8, 8, 0, 34, 34, 34, 34, 34, 34, 0, 73, 73, 73,
                                          73, 73, 73, 0, 34, 34, 34, 34, 34, 34, 0, 8, 8, 8, 8, 8, 8}));
}

TEST(Druckersteuerung, KegelbildStehendeKegelAlsQuadrat)
{
    QByteArray a;
    // A standing pin is two dots high and two columns wide in the middle of its six columns: one
    // alone gives 3 * 8 = 24, two in a group give 3 * 2 + 3 * 32 = 102.
    KegelbildGrafik(a, 0x001);   // only pin 1 fallen
    // group 3: pin 1 bar (1), pins 5 and 9 standing: 3*8 + 3*64 in columns 3 and 4
    EXPECT_EQ(bytes(a), (std::vector<int>{27, 76, 34, 0, 0, 0, 24, 24, 0, 0, 0, 0, 0, 102, 102, 0, 0, 0, 1, 1, 217, 217,
                                          1, 1, 0, 0, 0, 102, 102, 0, 0, 0, 0, 0, 24, 24, 0, 0}));
}

TEST(Druckersteuerung, PufferNimmtNurGanzeAbschnitte)
{
    TDruckerDef d;
    EXPECT_TRUE(PufferAnhaengen(d, QByteArray(4000, 'x')));
    EXPECT_FALSE(PufferAnhaengen(d, QByteArray(97, 'y')));   // 96 free
    EXPECT_EQ(d.PufferSchreiben, 4000);
    EXPECT_TRUE(PufferAnhaengen(d, QByteArray(96, 'y')));
    // The Vorspann has its own room of 101 bytes, so it still takes data while the main buffer is
    // full.
    EXPECT_FALSE(VorspannAnhaengen(d, QByteArray(102, 'v')));
    EXPECT_TRUE(VorspannAnhaengen(d, QByteArray(101, 'v')));

    bool vorspann = false;
    // The Vorspann is sent before the main buffer. The flag says which of the two the bytes came
    // from, and the same choice must go back to BytesGesendet, or the wrong read position moves.
    EXPECT_EQ(AusstehendeBytes(d, vorspann).size(), 101);
    EXPECT_TRUE(vorspann);
    BytesGesendet(d, true, 101);
    EXPECT_EQ(d.VorspannSchreiben, 0);   // ran empty: back to the start
    EXPECT_EQ(AusstehendeBytes(d, vorspann).size(), 4096);
    EXPECT_FALSE(vorspann);
    BytesGesendet(d, false, 10);
    EXPECT_EQ(d.PufferLesen, 10);
    // Only 4086 bytes are left here, so the read position stops at 4096; the buffer is then empty
    // and both positions return to 0.
    BytesGesendet(d, false, 5000);       // never past the write position
    EXPECT_EQ(d.PufferLesen, 0);
    EXPECT_EQ(d.PufferSchreiben, 0);
}

} // namespace
