// Derivations of the start-up read and the shared rate table.
#include "data/settings/ableitungen.h"
#include "data/settings/canraten.h"

#include "foundation/records.h"

#include <gtest/gtest.h>
#include <climits>

// An end of 0 means open and is filled with the lane count, here 6. Marks are set only when a
// printer can be reached, through a port or the spooler, and not in single mode. An end beyond 16
// is kept in the definition, but marking stops at lane 16: 15 to 40 marks 15 and 16.
TEST(Druckerbereiche, BisErgaenztUndBahnenMarkiert)
{
    const struct {
        bool single, win;
        int schnittstelle, von, bis;
        int erwartetBis, ersteMarke, letzteMarke;   // 0: none marked
    } faelle[] = {
        {false, false, 1, 1, 0, 6, 1, 6},
        {true, true, 1, 1, 0, 6, 0, 0},
        {false, false, 0, 1, 4, 4, 0, 0},   // no port
        {false, true, 0, 3, 4, 4, 3, 4},    // spooler
        {false, false, 5, 5, 3, 3, 0, 0},   // from above to
        {false, false, 9, 15, 40, 40, 15, 16},
    };
    for (const auto &f : faelle) {
        Array1<TDruckerDef, 4> d{};
        for (TDruckerDef &x : d) {   // printers 2..4 serve no lane (from above to)
            x.BahnVon = 9;
            x.BahnBis = 8;
        }
        // Printer 1 is set after the loop, which gave it the empty range too.
        d[1].Schnittstelle = f.schnittstelle;
        d[1].BahnVon = static_cast<quint8>(f.von);
        d[1].BahnBis = static_cast<quint8>(f.bis);
        const Array1<bool, 16> m = DruckerbereicheVervollstaendigen(d, 6, f.single, f.win);
        EXPECT_EQ(d[1].BahnBis, f.erwartetBis);
        for (int b = 1; b <= 16; ++b) {
            const bool soll = f.ersteMarke > 0 && b >= f.ersteMarke && b <= f.letzteMarke;
            EXPECT_EQ(m[b], soll) << "Bahn " << b << " Schnittstelle " << f.schnittstelle;
        }
    }
}

// Entry i belongs to bit i - 1. 2147483646 has bit 0 clear and bits 1 to 30 set, so entry 1 is
// hidden and 2 to 18 show. An entry above the menu's count is hidden whatever its bit says, and an
// unknown menu has no entries.
TEST(Masken, BitsUndAnzahl)
{
    const int anzahl = MaskeEintragAnzahl(QStringLiteral("mextras"));
    EXPECT_EQ(anzahl, 18);
    EXPECT_FALSE(MaskeSichtbar(2147483646, 1, anzahl));
    for (int i = 2; i <= 18; ++i)
        EXPECT_TRUE(MaskeSichtbar(2147483646, i, anzahl)) << i;
    EXPECT_FALSE(MaskeSichtbar(2147483647, 19, anzahl));   // higher bits ignored
    EXPECT_TRUE(MaskeSichtbar(-1, 27, MaskeEintragAnzahl(QStringLiteral("Schalter"))));
    EXPECT_EQ(MaskeEintragAnzahl(QStringLiteral("Unbekannt")), 0);
}

TEST(Groessen, NurUeberHundertSkaliert)
{
    EXPECT_DOUBLE_EQ(GroessenFaktor(80), 1.0);
    EXPECT_DOUBLE_EQ(GroessenFaktor(100), 1.0);
    EXPECT_DOUBLE_EQ(GroessenFaktor(150), 1.5);
}

// Hours become milliseconds, capped at what an int holds. 596 hours are 2145600000 ms and still
// fit; 597 would be 2149200000, above INT_MAX, 2147483647. Zero and negative hours give 0.
TEST(Zeitabgleich, IntervallPasstInEinenTimer)
{
    EXPECT_EQ(ZeitUpdateIntervallMs(1), 3600000);
    EXPECT_EQ(ZeitUpdateIntervallMs(596), 596 * 3600000);
    EXPECT_EQ(ZeitUpdateIntervallMs(597), INT_MAX);
    EXPECT_EQ(ZeitUpdateIntervallMs(3600), INT_MAX);
    EXPECT_EQ(ZeitUpdateIntervallMs(INT_MAX), INT_MAX);
    EXPECT_EQ(ZeitUpdateIntervallMs(0), 0);
    EXPECT_EQ(ZeitUpdateIntervallMs(-3), 0);
}

TEST(CanRaten, TabelleUndVorgabe)
{
    // Nonzero start values show that a failed lookup clears both outputs: index 8 is refused and
    // leaves 0 and 0.
    std::uint8_t b0 = 9, b1 = 9;
    EXPECT_TRUE(CanRateTiming(4, b0, b1));
    EXPECT_EQ(b0, 0x01);
    EXPECT_EQ(b1, 0x2B);
    EXPECT_FALSE(CanRateTiming(8, b0, b1));
    EXPECT_EQ(b0 | b1, 0);
    EXPECT_STREQ(CanRatenTabelle[0].Text, "1 MBaud (23)");

    // Only a pair of two zeros counts as unset and is filled from the table. 0x03 with 0x00 has
    // one nonzero byte, so it is kept.
    std::uint8_t t0 = 0, t1 = 0;
    EXPECT_TRUE(CanTimingVorgeben(3, t0, t1));
    EXPECT_EQ(t0, 0x00);
    EXPECT_EQ(t1, 0x2B);
    t0 = 0x03;
    t1 = 0x00;
    EXPECT_FALSE(CanTimingVorgeben(4, t0, t1));   // a fine-tuned pair stays
    EXPECT_EQ(t0, 0x03);
}

TEST(Schriften, NachQFont)
{
    TFontDef s;
    s.Name = QStringLiteral("Tahoma");
    s.Groesse = 10;
    s.Stil = SchriftFett;
    const QFont f = SchriftNachQFont(s);
    EXPECT_EQ(f.family(), "Tahoma");
    EXPECT_EQ(f.pointSize(), 10);
    EXPECT_TRUE(f.bold());
    EXPECT_FALSE(f.italic());
}

TEST(Steuerung, UmkehrungBeimUpgrade)
{
    EXPECT_EQ(SteuerungUmkehren(1), 0);
    EXPECT_EQ(SteuerungUmkehren(0), 1);
    // Not a bit flip: 4 gives 1 just as 0 does.
    EXPECT_EQ(SteuerungUmkehren(4), 1);
}

TEST(Funktionstasten, MenuekuerzelUndTastencodes)
{
    EXPECT_EQ(FunktionstasteNachTastenfolge(FunktionstasteLesen(QStringLiteral("Strg+F10"))),
              QKeySequence(Qt::CTRL | Qt::Key_F10));
    // The order of the modifiers in the text does not matter.
    EXPECT_EQ(FunktionstasteNachTastenfolge(FunktionstasteLesen(QStringLiteral("Alt+Strg+F5"))),
              QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_F5));
    // F1 without a modifier yields no menu shortcut.
    EXPECT_TRUE(FunktionstasteNachTastenfolge(FunktionstasteLesen(QStringLiteral("F1"))).isEmpty());
    // These are Windows virtual key codes; a key without an entry, such as F1 here, gives 0.
    EXPECT_EQ(VirtuellerTastencode(Qt::Key_F12), 123);
    EXPECT_EQ(VirtuellerTastencode(Qt::Key_MediaPrevious), 177);
    EXPECT_EQ(VirtuellerTastencode(Qt::Key_F1), 0);
}
