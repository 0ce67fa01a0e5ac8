/*
 * Exercises the global competition state: a row of large slot records whose tables link to one
 * another by number, not by address. The tests write through the bounds-checked tables, then
 * resolve the stored numbers with the slot's accessors and compare the resulting addresses. They
 * pin down that 0 means "none" and gives a null pointer, while a stored number beyond its table
 * throws when it is resolved. All tests work on the same global slots and selection variables, so
 * each one depends on a reset before it starts.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "foundation/records.h"
#include "foundation/state.h"

namespace {

// The records under test are globals, not members, so the fixture holds no data and only brackets
// each test with a reset.
class RecordsTest : public ::testing::Test {
protected:
    // Several tests rely on the zeros this leaves, such as an unset link that must resolve to
    // null.
    void SetUp() override { ZustandZuruecksetzen(); }
    // Resetting afterwards as well keeps large test data and selected slots from leaking into
    // other tests of the same program.
    void TearDown() override { ZustandZuruecksetzen(); }
};

// Set-up as the engine does it: list entry n refers to record n.
void listenVerknuepfen(TWettkDef &w)
{
    // Counting starts at 1 because entry 0 is refused by these tables. The ranking lists are not
    // filled here, so a test that needs a rank sets it itself.
    for (int n = 1; n <= MaxStarter; ++n) {
        w.Spielerliste[n] = n;
        w.Spieler[n].Nummer = n;
    }
    for (int n = 1; n <= MaxMannschaften; ++n)
        w.Mannschaftsliste[n] = n;
}

TEST_F(RecordsTest, TablesRefuseIndexesOutsideTheirBounds)
{
    TWettkDef &w = WettkDaten(1);
    // Each access is wrapped in a function so that it runs inside the expectation below. Written
    // directly into the table, the first refused index would throw while the table is being built.
    struct Fall {
        const char *name;
        std::function<void()> zugriff;
        bool erlaubt;
    };
    // Most limits are probed at the last valid index and the one after it, for example 300 and 301
    // for starters. Kegelbild differs from the other tables: its index 0 is valid, and 51 is the
    // first one refused.
    const Fall faelle[] = {
        {"Spieler[300]", [&] { w.Spieler[300].Nummer = 1; }, true},
        {"Spieler[301]", [&] { w.Spieler[301].Nummer = 1; }, false},
        {"Spieler[0]", [&] { w.Spieler[0].Nummer = 1; }, false},
        {"Spielerliste[301]", [&] { w.Spielerliste[301] = 1; }, false},
        {"Rangliste[301]", [&] { w.Rangliste[301] = 1; }, false},
        {"Mannschaften[64]", [&] { w.Mannschaften[64].Platz = 1; }, true},
        {"Mannschaften[65]", [&] { w.Mannschaften[65].Platz = 1; }, false},
        {"Mannschaftsliste[65]", [&] { w.Mannschaftsliste[65] = 1; }, false},
        {"Mannschaftsrangliste[65]", [&] { w.Mannschaftsrangliste[65] = 1; }, false},
        {"Bahnbelegung[16][1216]", [&] { w.Bahnbelegung[16][1216] = -1; }, true},
        {"Bahnbelegung[17][1]", [&] { w.Bahnbelegung[17][1] = 1; }, false},
        {"Bahnbelegung[1][1217]", [&] { w.Bahnbelegung[1][1217] = 1; }, false},
        {"Bahntafeln[7][1]", [&] { w.Bahntafeln[7][1].Spieler = 1; }, false},
        {"Bahntafeln[6][11]", [&] { w.Bahntafeln[6][11].Spieler = 1; }, false},
        {"Satz[5]", [&] { w.Spieler[1].Ergebnis1.Satz[5].Bahn = 1; }, false},
        {"Wurfbild[101]", [&] { w.Spieler[1].Ergebnis1.Satz[1].Wuerfe.Wurfbild[101] = 1; }, false},
        {"Kegelbild[0]", [&] { w.Trainingsvorwahlen[1].Kegelbild[0] = 1; }, true},
        {"Kegelbild[51]", [&] { w.Trainingsvorwahlen[1].Kegelbild[51] = 1; }, false},
        {"Tabelle(6)", [&] { w.Grossanzeige.Tabelle(6).Breite[1] = 1; }, false},
        {"WettkDaten(0)", [] { WettkDaten(0); }, false},
        {"WettkDaten(7)", [] { WettkDaten(7); }, false},
        {"SpaltenLayouts(28)", [] { SpaltenLayouts(28).Name = "x"; }, true},
        {"SpaltenLayouts(29)", [] { SpaltenLayouts(29); }, false},
        {"DruckerDaten[5]", [] { DruckerDaten[5].Vorhanden = 1; }, false},
        {"TcpBahnen[17]", [] { TcpBahnen[17].Port = 1; }, false},
    };
    for (const Fall &f : faelle) {
        if (f.erlaubt)
            EXPECT_NO_THROW(f.zugriff()) << f.name;
        else
            EXPECT_THROW(f.zugriff(), std::out_of_range) << f.name;
    }
    // A refused write leaves the neighbours untouched.
    EXPECT_EQ(w.Spieler[300].Nummer, 1);
    EXPECT_EQ(w.Mannschaften[64].Platz, 1);
}

// A link is a plain number, so storing 301 or 65 succeeds. The bounds check comes when an accessor
// uses that number as an index, which keeps a damaged link from reaching foreign memory.
TEST_F(RecordsTest, StoredLinkOutsideTheTableIsRefusedWhenResolved)
{
    TWettkDef &w = WettkDaten(1);
    w.Spielerliste[1] = 301;
    w.Mannschaftsliste[1] = 65;
    w.Spieler[2].Mannschaft = 65;
    EXPECT_THROW(w.ListenSpieler(1), std::out_of_range);
    EXPECT_THROW(w.ListenMannschaft(1), std::out_of_range);
    EXPECT_THROW(w.MannschaftVon(w.Spieler[2]), std::out_of_range);
    EXPECT_EQ(w.ListenSpieler(2), nullptr); // 0 = none
    EXPECT_EQ(w.MannschaftVon(w.Spieler[3]), nullptr);
}

// Assigning a slot copies its numbers, and the copy's accessors look them up in the copy's own
// tables. Rank 1 holds 300, so it leads to kopie.Spieler[300] and not to the original's starter.
// With stored addresses the copy would still point into the original.
TEST_F(RecordsTest, CopiedSlotLinksOnlyIntoItself)
{
    TWettkDef &original = WettkDaten(1);
    listenVerknuepfen(original);
    original.Rangliste[1] = 300;
    original.Mannschaftsrangliste[1] = 2;
    original.Spieler[300].Mannschaft = 2;
    original.Spieler[300].Vorname = "Anna";
    original.Spieler[300].Foto = QByteArray("\xFF\xD8\xFF", 3);
    original.Mannschaften[2].Texte = QStringList{"a", "b", "c", "d"};
    original.Mannschaften[2].Mitglieder[1] = 300;
    original.ListeGruppe = QStringList{"Herren"};

    TWettkDef &kopie = WettkDaten(2);
    kopie = original;

    EXPECT_EQ(kopie.ListenSpieler(300), &kopie.Spieler[300]);
    EXPECT_EQ(kopie.RanglistenSpieler(1), &kopie.Spieler[300]);
    EXPECT_EQ(kopie.RanglistenMannschaft(1), &kopie.Mannschaften[2]);
    EXPECT_EQ(kopie.MannschaftVon(kopie.Spieler[300]), &kopie.Mannschaften[2]);
    EXPECT_EQ(kopie.Heim(), &kopie.Mannschaften[1]);
    EXPECT_EQ(kopie.Gast(), &kopie.Mannschaften[2]);
    EXPECT_EQ(&kopie.Spieler[kopie.Mannschaften[2].Mitglieder[1]], &kopie.Spieler[300]);

    // Changing the copy leaves the original as it was.
    kopie.ListenSpieler(300)->Vorname = "Berta";
    // Qt's byte arrays and lists share their data after a copy and separate on the first write, so
    // these writes must not show up in the original.
    kopie.Spieler[300].Foto[0] = 0;
    kopie.Mannschaften[2].Texte[0] = "geändert";
    kopie.ListeGruppe.append("Damen");
    EXPECT_EQ(original.Spieler[300].Vorname, "Anna");
    EXPECT_EQ(original.Spieler[300].Foto, QByteArray("\xFF\xD8\xFF", 3));
    EXPECT_EQ(original.Mannschaften[2].Texte[0], "a");
    EXPECT_EQ(original.ListeGruppe, QStringList{"Herren"});

    // A starter copied into the clipboard keeps its index links, not addresses.
    SpielerAblage[1] = original.Spieler[300];
    EXPECT_EQ(SpielerAblage[1].Mannschaft, 2);
}

TEST_F(RecordsTest, SlotsLiveInOneStableHeapBlockOfExpectedSize)
{
    // Wide bounds rather than an exact size leave room for small changes to the record, yet catch
    // a table that was dropped or grew by a lot.
    EXPECT_GT(sizeof(TWettkDef), 3u * 1024 * 1024);
    EXPECT_LT(sizeof(TWettkDef), 5u * 1024 * 1024);
    EXPECT_GT(sizeof(TSpielerDef), 10u * 1024);

    TWettkDef *erster = &WettkDaten(1);
    for (int n = 1; n <= AnzahlSlots; ++n) {
        EXPECT_EQ(&WettkDaten(n), erster + (n - 1));
        EXPECT_EQ(&WettkDaten(n), &WettkDaten(n)); // same block on every call
    }
    // References and pointers to a slot taken before a reset must stay usable, so the reset has to
    // clear the records in place.
    ZustandZuruecksetzen();
    EXPECT_EQ(&WettkDaten(1), erster); // reset keeps the slots where they are
}

// A number outside the slots, 0 or 7, gives null here, whereas WettkDaten throws for the same
// number. The slot need not be marked as taken: 3 and 6 resolve without any entry in WettkBelegt.
TEST_F(RecordsTest, CurrentAndRunningSlotFollowTheirNumbers)
{
    EXPECT_EQ(AktWettk(), nullptr);
    EXPECT_EQ(LaufWettk(), nullptr);
    AktWettkNr = 3;
    LaufWettkNr = 6;
    EXPECT_EQ(AktWettk(), &WettkDaten(3));
    EXPECT_EQ(LaufWettk(), &WettkDaten(6));
    AktWettkNr = 7;
    EXPECT_EQ(AktWettk(), nullptr);
}

// A selection resolves only if the slot number is valid, the slot is marked as taken and the index
// lies within the table. Any failed condition gives null, not an exception.
TEST_F(RecordsTest, SelectedStarterAndTeamAreSlotAndIndex)
{
    EXPECT_EQ(AktSpieler(), nullptr);
    EXPECT_EQ(AktMannschaft(), nullptr);
    AktSpielerSlot = 2;
    AktSpielerIndex = 17;
    AktMannschaftSlot = 2;
    AktMannschaftIndex = 64;
    EXPECT_EQ(AktSpieler(), nullptr);   // slot 2 is not taken
    WettkBelegt[2] = 1;
    EXPECT_EQ(AktSpieler(), &WettkDaten(2).Spieler[17]);
    EXPECT_EQ(AktMannschaft(), &WettkDaten(2).Mannschaften[64]);
    // Each pair breaks one condition alone: slot too low, slot too high, index too low, index too
    // high. Slot 2 is taken by now, so the last two fail on the index.
    for (auto [slot, index] : {std::pair{0, 1}, std::pair{7, 1}, std::pair{2, 0}, std::pair{2, MaxStarter + 1}}) {
        AktSpielerSlot = static_cast<quint8>(slot);
        AktSpielerIndex = index;
        EXPECT_EQ(AktSpieler(), nullptr) << slot << " " << index;
    }
    AktMannschaftIndex = MaxMannschaften + 1;
    EXPECT_EQ(AktMannschaft(), nullptr);
    ZustandZuruecksetzen();
    EXPECT_EQ(AktMannschaftSlot, 0);
    EXPECT_EQ(AktSpielerNr, 0);
}

// The values go mostly into the last entries of the tables, so a reset that clears only part of a
// table is noticed.
TEST_F(RecordsTest, ResetReturnsEverythingToZero)
{
    for (int n = 1; n <= AnzahlSlots; ++n) {
        TWettkDef &w = WettkDaten(n);
        listenVerknuepfen(w);
        w.Kurzname = "Spiel_Temp";
        w.Art = TWettkArt::Einzelwettbewerb;
        w.Status = TWettkStatus::Gestartet;
        w.Bahnbelegung[16][1216] = -1;
        w.Spieler[17].AktErgebnis = 2;
        w.Spieler[17].Ergebnis2.Satz[4].Wuerfe.Wurfbild[100] = 0x41FF;
        w.Spieler[17].Foto = "jpeg";
        w.Mannschaften[64].Texte = QStringList{"x"};
        w.Bahntafeln[6][10].SaP = 0.5f;
        w.Grossanzeige.Mannschaftstafel.Breite[21] = 90;
        w.Trainingsvorwahlen[4].Name = "Standard";
        w.ListeNation = QStringList{"GER"};
    }
    AktWettkNr = 2;
    LaufWettkNr = 2;
    WettkBelegt[2] = 1;
    AnzahlSpiele = 1;
    SpielerAblage[2].Vorname = "X";
    DatenDir = "/daten";
    SektionBahn[16] = "Schere";
    BriefAdresse.Name = "Muster";
    AktClub.Kurzname = "KSV";
    DruckerDaten[4].Puffer[4095] = 7;
    DruckerDaten[4].PufferSchreiben = 4096;
    CanZustand.StatusText = "offen";
    TcpBahnen[16].Port = 8888;
    FtpEinstellungen.ProxyPasswort = "geheim";
    Grossanzeigevorgabe.Kopf.Name = "Arial";
    SpaltenLayouts(28).Titel[31] = "Ort";
    Mailwert = 5;

    ZustandZuruecksetzen();

    // The reference record lives on the heap because several megabytes could overflow the stack.
    // Comparing whole records also covers fields that were not set above.
    const auto leer = std::make_unique<TWettkDef>();
    for (int n = 1; n <= AnzahlSlots; ++n)
        EXPECT_TRUE(WettkDaten(n) == *leer) << "slot " << n;
    // Confirms that the reference itself starts at zero; otherwise equal but wrong defaults would
    // pass the comparison.
    EXPECT_EQ(leer->Spielerliste[1], 0);
    EXPECT_EQ(leer->Status, TWettkStatus::Neu);
    EXPECT_EQ(AktWettk(), nullptr);
    EXPECT_EQ(LaufWettk(), nullptr);
    EXPECT_EQ(WettkBelegt[2], 0);
    EXPECT_EQ(AnzahlSpiele, 0);
    EXPECT_TRUE(SpielerAblage[2] == TSpielerDef{});
    EXPECT_TRUE(DatenDir.isEmpty());
    EXPECT_TRUE(SektionBahn[16].isEmpty());
    EXPECT_TRUE(BriefAdresse == TAdresseDef{});
    EXPECT_TRUE(AktClub == TClubDef{});
    EXPECT_EQ(DruckerDaten[4].Puffer[4095], 0);
    EXPECT_EQ(DruckerDaten[4].PufferSchreiben, 0);
    EXPECT_TRUE(CanZustand == TCanState{});
    EXPECT_EQ(TcpBahnen[16].Port, 0);
    EXPECT_TRUE(FtpEinstellungen.ProxyPasswort.isEmpty());
    EXPECT_TRUE(Grossanzeigevorgabe == TAnzeigeDef{});
    EXPECT_TRUE(SpaltenLayouts(28) == TGridDef{});
    // The cleared value must hold nothing at all, which is different from holding 0.
    EXPECT_FALSE(Mailwert.isValid());
}

// AktErgebnis selects the block, and each block has its own set number. After the switch to 2 the
// active set is null although AktSatz1 is still 2, because AktSatz2 is 0. Set 5 throws, as a block
// has only four.
TEST_F(RecordsTest, ActiveBlockAndSetFollowTheirNumbers)
{
    TSpielerDef &s = WettkDaten(1).Spieler[1];
    EXPECT_EQ(&s.AktiverBlock(), &s.Ergebnis1);
    EXPECT_EQ(s.AktiverSatz(), nullptr);

    s.AktSatz1 = 2;
    EXPECT_EQ(s.AktiverSatz(), &s.Ergebnis1.Satz[2]);
    s.AktErgebnis = 2; // final start: its own current set
    EXPECT_EQ(&s.AktiverBlock(), &s.Ergebnis2);
    EXPECT_EQ(&s.AktiveSuddenVictory(), &s.Anzeige2);
    EXPECT_EQ(s.AktiverSatz(), nullptr);
    s.AktSatz2 = 4;
    EXPECT_EQ(s.AktiverSatz(), &s.Ergebnis2.Satz[4]);
    s.AktSatz2 = 5;
    EXPECT_THROW(s.AktiverSatz(), std::out_of_range);
}

TEST_F(RecordsTest, SetsPerLaneChangeFromThePreset)
{
    // Each pair is the preset followed by the expected sets per change. 3 is raised to 4, and 5 is
    // held at 4.
    const int faelle[][2] = {{0, 0}, {1, 1}, {2, 2}, {3, 4}, {4, 4}, {5, 4}};
    for (const auto &f : faelle)
        EXPECT_EQ(SaetzeProWechselAusSaetze(f[0]), f[1]) << f[0];
}

// Text that is too long is cut at the end without an error: "10000" fits the total but becomes
// "1000" in VolleText, and a name of 60 characters keeps 51.
TEST_F(RecordsTest, ScoreTextsHoldTheirWidth)
{
    TErgebnisDef e;
    e.TotalText.setText("10000");
    e.VolleText.setText("10000");
    EXPECT_EQ(e.TotalText.text(), "10000");
    EXPECT_EQ(e.VolleText.text(), "1000");
    TSpielerDef s;
    s.Spielername.setText(QString(60, QChar('a')));
    EXPECT_EQ(s.Spielername.text().size(), 51);
}

} // namespace
