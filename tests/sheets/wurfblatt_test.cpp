/*
 * Compares the bytes printed on a throw sheet, in the layout for two lanes and in the central one,
 * with hand-built sequences. Blatt holds a match, a lane state and a printer, and hands them to
 * the print functions as one TWurfblattLage. The functions append to a QByteArray and move the
 * line counter Zeile of the printer, which decides how far the paper moves next. Tests therefore
 * set Zeile before a call and often check it afterwards.
 */
#include "foundation/bahnzustand.h"
#include "foundation/delphitime.h"
#include "foundation/records.h"
#include "foundation/state.h"
#include "lanes/printers/wurfblatt.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Builds bytes from numbers, including zeros and values above 127.
QByteArray B(std::initializer_list<int> v)
{
    QByteArray a;
    for (int x : v)
        a.append(static_cast<char>(x));
    return a;
}
// Ends at the first zero of the text, so commands with a zero in them go through B.
QByteArray L(const char *s) { return QByteArray(s); }
// Moves to a text column, five units each, low byte first: column 38 is 190, sent as 190 and 0.
QByteArray pos(int spalte) { return B({27, '$', (5 * spalte) & 0xFF, (5 * spalte) >> 8}); }

// The print functions change the printer and the lane state held here, so a Blatt must outlive
// each TWurfblattLage taken from it.
struct Blatt {
    std::unique_ptr<TWettkDef> w = std::make_unique<TWettkDef>();
    TBahnZustand z;
    // Points into the match owned by w, so w must not be replaced.
    TSpielerDef *sp = nullptr;
    TDruckerDef d;

    Blatt()
    {
        w->Wurf1 = 15;
        w->Wurf2 = 15;
        w->ErsteBahn = 1;
        w->LetzteBahn = 4;
        w->Spielerliste[1] = 1;
        sp = &w->Spieler[1];
        sp->Name = QStringLiteral("Müller");
        sp->Vorname = QStringLiteral("Jörg");
        sp->Passnr = QStringLiteral("4711");
        d.Emulation = 0;
        // Printer codes for the umlauts and ß; the tests below use 123 for ä, 125 for ü and 126
        // for ß.
        d.Umlautcodes.data = {91, 92, 93, 123, 124, 125, 126};
        d.FormFeed = 1;
        z.Bahn = 3;
        z.Druckspalte = 4;
    }
    TWurfblattLage lage() { return TWurfblattLage{3, z, *w, sp, d, QString(), QString()}; }
};

TEST(Wurfblatt, KopfOhneDrKopfIstNurVorschubUndCr)
{
    Blatt b;
    b.d.StartFeed = 30;
    b.d.Zeile = 3;
    QByteArray a;
    wurfblatt::KopfZweiBahnen(b.lage(), a);
    // Without DrKopf no text is printed, but the start feed remains. The line counter goes back to
    // 0 because the head begins a new sheet.
    EXPECT_EQ(a, B({27, 'J', 30, 13}));
    EXPECT_EQ(b.d.Zeile, 0);
    a.clear();
    b.d.Zeile = 5;
    wurfblatt::KopfZentral(b.lage(), a);
    EXPECT_EQ(a, B({27, 'J', 30, 13}));
    EXPECT_EQ(b.d.Zeile, 0);
}

TEST(Wurfblatt, KopfZentralMitVereinMannschaftenUndDatum)
{
    Blatt b;
    b.w->DrKopf = 1;
    b.w->Club = QStringLiteral("KSC Würzburg");
    b.w->Datum = delphitime::fromDate(QDate(2026, 12, 19));
    b.w->Mannschaftsliste[1] = 1;
    b.w->Mannschaftsliste[2] = 2;
    b.w->Mannschaften[1].Name = QStringLiteral("Heim");
    b.w->Mannschaften[2].Name = QStringLiteral("Gäste");
    QByteArray a;
    wurfblatt::KopfZentral(b.lage(), a);
    // The teams start at 20, which is Druckspalte 4 * 5, and the date at 160 + 256 = 416. Umlauts
    // appear as printer codes, not as their Windows-1252 bytes.
    const QByteArray e = B({27, 'G', 14}) + L("  KSC W") + B({125}) + L("rzburg") + B({10, 27, 'J', 10, 13, 27, '$', 20, 0})
                         + L("Heim - G") + B({123}) + L("ste") + B({27, '$', 160, 1}) + L("19.12.2026")
                         + B({27, 'H', 13});
    EXPECT_EQ(a, e);
}

TEST(Wurfblatt, SpielerzeileZweiBahnenGoldeneBytes)
{
    Blatt b;
    b.d.Zeile = 3;
    b.sp->Name = QStringLiteral("Abcdefghijklmnopqrstuvwxyzäöüß");   // 30 characters: cut to 25
    QByteArray a;
    wurfblatt::SpielerZweiBahnen(b.lage(), a);
    QByteArray e = B({27, 'j', 50, 27, 'j', 50, 27, 'j', 145, 27, 'J', 90, 27, 'G'}) + pos(4)
                   + L("Abcdefghijklmnopqrstuvwxy") + L("/") + L("4711  ") + B({13}) + pos(38) + L("/Bahn 3")
                   + B({27, 'H', 10, 10, 13});
    EXPECT_EQ(a, e);
    EXPECT_EQ(b.d.Zeile, 1);
}

TEST(Wurfblatt, WurfZweiBahnenMitVollesummeUndMarke)
{
    Blatt b;
    b.d.Zeile = 1;
    // Throw 15 is the last of the first part (Wurf1 is 15), so its sum of 87 is printed as well.
    b.z.Wurfnummer = 15;
    b.z.Wurfspalte = 4 + 2 + 15 + 1;   // gap after ten throws
    b.z.Volle = 87;
    b.z.VolleText.setText(QStringLiteral("87"));
    QByteArray a;
    wurfblatt::WurfZweiBahnen(b.lage(), a, '9', '\xE4');   // ä in Windows-1252
    // Column 22 gives 22 * 5 = 110. The mark is printed raised: paper back by 25, one backspace,
    // the letter, paper forward by 25. Its ä is changed to code 123.
    const QByteArray e = B({27, '$', 110, 0}) + L("9") + B({27, 'j', 25, 8, 123, 27, 'J', 25, 13}) + pos(38) + L(" 87")
                         + B({13});
    EXPECT_EQ(a, e);

    // the Abräumen part moves the paper one line down first
    a.clear();
    b.z.Wurfnummer = 16;
    b.z.Wurfspalte = 7;
    wurfblatt::WurfZweiBahnen(b.lage(), a, '5', 0);
    // The line counter goes from 1 to 2 together with the feed of 50, so further throws of this
    // part need no feed.
    EXPECT_EQ(a, B({27, 'J', 50, 27, '$', 35, 0, '5', 13}));
    EXPECT_EQ(b.d.Zeile, 2);
}

TEST(Wurfblatt, MarkeZweiBahnenSpalteUndSummen)
{
    Blatt b;
    b.d.Zeile = 2;
    b.z.Wurfnummer = 30;   // set over: both sums printed
    b.z.VolleText.setText(QStringLiteral("95"));
    b.z.AbrText.setText(QStringLiteral("40"));
    QByteArray a;
    // Throw 11 lies behind the gap that follows ten throws, so the column is 4 + 2 + 12 = 18.
    wurfblatt::MarkeZweiBahnen(b.lage(), a, 11, 'F');   // Volle throw 11: column c + 2 + 12
    // The old throw is covered by a full block before the raised letter. Throw 11 belongs to the
    // first part, so only its sum, 95, is covered and printed again, raised; the 40 stays as it
    // is.
    const QByteArray e = pos(18) + B({219, 27, 'j', 25, 8, 'F'}) + B({27, 'J', 25, 13}) + pos(38)
                         + B({219, 219, 219, 8, 8, 8, 27, 'j', 25}) + L("95 ") + B({27, 'J', 25, 13});
    EXPECT_EQ(a, e);

    // "V" prints only the raised letter and touches no sum; Abräumen throw 20 is the part's 5th
    a.clear();
    b.d.Zeile = 1;
    wurfblatt::MarkeZweiBahnen(b.lage(), a, 20, 'V');
    // The fifth throw of a part lies before the gap, so its column is 4 + 2 + 5 = 11.
    EXPECT_EQ(a, B({27, 'J', 50}) + pos(4 + 2 + 5) + B({27, 'j', 25, 8, 'V', 27, 'J', 25, 13}));
}

TEST(Wurfblatt, ZentralerWurfMitKegelbildUndAbraeumsumme)
{
    Blatt b;
    b.d.Zeile = 29;
    b.z.Wurfnummer = 30;
    b.z.Wurfnummertext.setText(QStringLiteral("30"));
    b.z.GesamtText.setText(QStringLiteral("134"));
    b.z.FehlerText.setText(QStringLiteral("2"));
    b.z.AbrText.setText(QStringLiteral("47"));
    b.z.Kegelbild = 0x1FF;
    QByteArray a;
    wurfblatt::WurfZentral(b.lage(), a, '9', 0);
    // The same pin picture as KegelbildGrafik gives for nine fallen pins.
    QByteArray bild = B({27, 'L', 34, 0, 8, 8, 8, 8, 8, 8, 0, 34, 34, 34, 34, 34, 34, 0, 73, 73, 73, 73, 73, 73, 0,
                         34, 34, 34, 34, 34, 34, 0, 8, 8, 8, 8, 8, 8});
    // Throw 30 ends the second part (15 + 15), so the sum follows below the line. The paper goes
    // 40 forward and 40 back, which leaves the counter at 30.
    const QByteArray e = B({27, 'J', 30}) + pos(4) + L("30 9 134  2 ") + bild + B({27, 'J', 40, 13}) + pos(4)
                         + B({'A', 'b', 'r', 123}) + L("umen:  47") + B({27, 'j', 40, 13});
    EXPECT_EQ(a, e);
    // This mark makes the next call for the same throw print a correction instead of a new line.
    EXPECT_TRUE(b.z.WurfGedruckt[30]);
    EXPECT_EQ(b.d.Zeile, 30);

    // printed again after a correction: blanks, full block, new value, "K"
    a.clear();
    b.d.Zeile = 30;
    wurfblatt::WurfZentral(b.lage(), a, '8', 0);
    EXPECT_EQ(a, pos(4) + L("   ") + B({219}) + L("8") + L("      K") + B({13}));
}

TEST(Wurfblatt, ZentralKeinNeuerWurfDruecktD)
{
    Blatt b;
    b.d.Zeile = 0;
    b.z.Wurfnummer = 1;
    b.z.Wurfnummertext.setText(QStringLiteral("1"));
    b.z.GesamtText.setText(QStringLiteral("7"));
    b.z.FehlerText.setText(QStringLiteral("0"));
    b.z.KeinNeuerWurf = true;
    QByteArray a;
    wurfblatt::WurfZentral(b.lage(), a, '7', 'W');
    // The D takes the place behind the error count that was blank in the test above. Only the
    // beginning is compared.
    EXPECT_TRUE(a.startsWith(B({27, 'J', 30}) + pos(4) + L(" 1 7 7  0D")));
    // The flag holds for one print and is cleared by it.
    EXPECT_FALSE(b.z.KeinNeuerWurf);
}

TEST(Wurfblatt, SummenMitZweiVerkettetenErsatzspielern)
{
    Blatt b;
    b.w->Spielerliste[2] = 2;
    b.w->Spielerliste[3] = 3;
    b.sp->Ergebnis1.Volle = 100;
    b.sp->Ergebnis1.Abr = 40;
    b.sp->Ergebnis1.Fehler = 3;
    EXPECT_EQ(wurfblatt::SpielerSummen(*b.w, *b.sp).Volle, 100);
    // Ersatz names the substitute by number, and the sum follows the chain from player 1 to 2 to
    // 3: 100 + 20 + 5 = 125 and 3 + 1 = 4 errors.
    b.sp->Ersatz = 2;
    b.w->Spieler[2].Ergebnis1.Volle = 20;
    b.w->Spieler[2].Ersatz = 3;
    b.w->Spieler[3].Ergebnis1.Volle = 5;
    b.w->Spieler[3].Ergebnis1.Fehler = 1;
    const auto s = wurfblatt::SpielerSummen(*b.w, *b.sp);
    EXPECT_EQ(s.Volle, 125);
    EXPECT_EQ(s.Abr, 40);
    EXPECT_EQ(s.Fehler, 4);

    QByteArray a;
    b.d.Zeile = 2;
    b.z.GesamtText.setText(QStringLiteral("140"));
    b.z.TotalText.setText(QStringLiteral("512"));
    wurfblatt::ErgebnisZweiBahnen(b.lage(), a);
    // The first line takes its numbers from the texts of the lane state, the second from the sums
    // over the chain, so 140 and 125 + 40 need not agree.
    const QByteArray e = B({27, 'J', 50}) + pos(4) + B({27, 'G'}) + L("Bahnergebnis: 140   Total: 512") + B({10, 13})
                         + pos(4) + L("TotaVolle: 125 TotaAbr:  40 TotaFehl:   4") + B({27, 'j', 30, 27, 'H', 13});
    EXPECT_EQ(a, e);
    EXPECT_EQ(b.d.Zeile, 3);
}

TEST(Wurfblatt, RuecklaufZumKopf)
{
    Blatt b;
    b.d.Zeile = 16;
    QByteArray a;
    wurfblatt::Ruecklauf(b.lage(), a);
    QByteArray e = B({27, 'j', 50});
    for (int i = 0; i < 15; ++i)
        e += B({27, 'j', 30});
    e += B({27, 'j', 140});
    EXPECT_EQ(a, e);
    EXPECT_EQ(b.d.Zeile, 0);
}

TEST(Wurfblatt, FussZweiBahnenMitDrucktextenInUmlautcodes)
{
    Blatt b;
    b.w->DrFuss = 1;
    b.d.EndFeed = 0;
    // The print texts are set on this copy, while printer and match are still those of b.
    TWurfblattLage l = b.lage();
    l.Drucktext1 = QStringLiteral("Grüße");
    QByteArray a;
    wurfblatt::FussZweiBahnen(l, a);
    // The text starts at 30, which is column 6, and its ü and ß are sent as 125 and 126.
    EXPECT_TRUE(a.startsWith(B({27, 'J', 120, 27, '$', 30, 0, 'G', 'r', 125, 126, 'e', 13})));
    // With EndFeed at 0 no feed stands between the text and the form feed, 12.
    EXPECT_TRUE(a.endsWith(L("wuenscht Gut Holz") + B({12, 13})));
}

} // namespace
