#include "competitions/common/ergebnisliste.h"
#include "competitions/common/zeilenliste.h"
#include "foundation/wurfcodierung.h"
#include "foundation/bahnzustand.h"
#include "foundation/helpers.h"
#include "lanes/bus/timermodul.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

std::unique_ptr<TWettkDef> neuerWettkampf()
{
    auto w = std::make_unique<TWettkDef>();
    w->Art = TWettkArt::Einzelwettbewerb;
    w->Wurfzeit = 9;
    w->QualiSpieler = 3;   // places 1 to 3 reach the final start
    return w;
}

void satzFuellen(TSatzDef &satz, int wuerfe, int volle, int abr, float sap)
{
    satz.Wurf = static_cast<quint16>(wuerfe);
    satz.WurfText.setText(QString::number(wuerfe));
    satz.VolleText.setText(QString::number(volle));
    satz.AbrText.setText(QString::number(abr));
    satz.FehlerText.setText("1");
    satz.SaP = sap;
    for (int i = 1; i <= wuerfe; ++i) {
        satz.Wuerfe.Wurfbild[i] = static_cast<quint16>(Wurfbit::Geworfen | i);
        satz.Wuerfe.Wurfstatus[i] = static_cast<quint16>(i % 3);
    }
}

// A starter carrying only what the list holds, with its derived values already consistent,
// so that writing and reading it gives the same record back.
TSpielerDef gefuellterStarter()
{
    TSpielerDef s;
    s.Startbereit = 1;
    s.Startgebuehr = 1;
    s.StartzeitGeaendert = 1;
    s.Startzeit = 0.5625;   // 13:30:00
    s.Qualifiziert = 1;
    s.Platz = 2;
    s.Startfolgetext.setText("V");
    s.StartfolgeNr = 1;
    s.Eingewechselt = 1;
    s.Fertig = 1;
    s.Bahn = 3;
    s.Ersetzt = 7;
    s.Wertung = 1;
    s.AktSatzNr = 3;
    s.AktSatz1 = s.AktSatz2 = 3;
    s.Zustand = 90;   // throw time 9 x 10
    s.Ersatz = 12;
    s.AktErgebnis = 1;
    for (TErgebnisDef *b : {&s.Ergebnis1, &s.Ergebnis2}) {
        b->VolleText.setText(b == &s.Ergebnis1 ? "0250" : "0222");
        b->AbrText.setText("0120");
        b->FehlerText.setText("3");
        b->WurfText.setText("12");
        b->BonusText.setText("15");
        b->SaP = b == &s.Ergebnis1 ? 1.5f : 2.0f;
        b->MaP = 0.5f;
        satzFuellen(b->Satz[1], 4, 30, 20, 1.0f);
        satzFuellen(b->Satz[2], 5, 41, 0, 0.5f);
        satzFuellen(b->Satz[3], 3, 27, 9, 0.0f);
        ErgebnisblockAbleiten(*b);
    }
    s.Ergebnis1.Platz = 2;
    return s;
}

TEST(WettkErgebnisse, RundreiseGibtGleichenStarter)
{
    auto w = neuerWettkampf();
    w->Spieler[5] = gefuellterStarter();
    const QStringList zeilen = WettkErgebnisseSchreiben(*w, 1, 5);
    ASSERT_EQ(zeilen.size(), WettkErgebnisZeilen);

    TSpielerDef r;
    WettkErgebnisseLesen(*w, r, zeilen, true, false);
    EXPECT_TRUE(r == w->Spieler[5]);
    EXPECT_EQ(r.Ergebnis1.TotalText.text(), " 370");
    EXPECT_EQ(r.Ergebnis2.Satz[2].TotalText.text(), " 41");
    EXPECT_EQ(r.Ergebnis2.Satz[4].TotalText.text(), "");   // no throws: no zero shown
    EXPECT_EQ(r.Ergebnis1.Satz[2].Wuerfe.Wurfbild[5], Wurfbit::Geworfen | 5);
    EXPECT_EQ(w->EndstartAktiv, 0);
}

TEST(WettkErgebnisse, FesteZeilenUndIhreTexte)
{
    auto w = neuerWettkampf();
    w->Spieler[5] = gefuellterStarter();
    w->Spieler[5].Ergebnis1.Platz = 5;   // evaluated at saving: place 5 does not qualify
    const QStringList zeilen = WettkErgebnisseSchreiben(*w, 1, 5);
    const struct {
        int zeile;
        const char *text;
    } faelle[] = {
        {0, "True"},           // ready to start
        {3, "13:30:00"},       // planned start, long time format
        {4, "False"},          // qualification as evaluated now
        {5, "5"},              // the place of the block in use
        {6, "V"},
        {13, "90"},            // not on a lane: throw time x 10
        {14, "12"},            // substitute
        {15, "0250"},          // block 1, Volle
        {20, "1,5"},           // block 1, set points with a decimal comma
        {22, "4"},             // block 1, set 1: throw count
        {28, "16385.1,16386.2,16387.0,16388.1;"},   // block 1, set 1: throws
        {50, "0222"},          // first line of block 2
        {55, "2"},             // block 2, set points
        {84, ";"},             // block 2, set 4: no throws
    };
    for (const auto &f : faelle)
        EXPECT_EQ(zeilen[f.zeile], QString::fromUtf8(f.text)) << f.zeile;
    EXPECT_EQ(w->Spieler[5].Qualifiziert, 1);   // the slot's starter itself is not changed
}

TEST(WettkErgebnisse, RestwurfzeitVonDerLaufendenBahn)
{
    auto w = neuerWettkampf();
    w->Spieler[5] = gefuellterStarter();
    w->Spieler[5].Fertig = 0;
    const TBahnZustand alt = Bahnen[2];
    Bahnbetrieb = true;
    Bahnen[2].Wettk = 1;
    Bahnen[2].Spieler = 5;
    Bahnen[2].Wurfzeit = 37;
    const QString aufBahn = WettkErgebnisseSchreiben(*w, 1, 5)[13];
    const QString andererSlot = WettkErgebnisseSchreiben(*w, 2, 5)[13];
    Bahnbetrieb = false;
    Bahnen[2] = alt;
    EXPECT_EQ(aufBahn, "37");
    EXPECT_EQ(andererSlot, "90");
}

TEST(WettkErgebnisse, KurzeListeUndNurLfZeilenenden)
{
    auto w = neuerWettkampf();
    w->Spieler[5] = gefuellterStarter();
    const QStringList zeilen = WettkErgebnisseSchreiben(*w, 1, 5);

    // LF-only and CR-only line ends read like CR LF.
    for (const char *umbruch : {"\n", "\r"}) {
        const QString text = zeilenliste::Verbinden(zeilen).replace("\r\n", umbruch);
        TSpielerDef r;
        WettkErgebnisseLesen(*w, r, zeilenliste::Teilen(text), true, false);
        EXPECT_TRUE(r == w->Spieler[5]) << umbruch;
    }

    // Cut inside block 1: what the list has is read, the rest keeps its values.
    TSpielerDef r;
    r.Ergebnis2.VolleText.setText("9");
    r.Ergebnis1.Satz[4].SaP = 4.0f;
    WettkErgebnisseLesen(*w, r, zeilen.mid(0, 29), true, false);
    EXPECT_EQ(r.Ergebnis1.Total, 370);
    EXPECT_EQ(r.Ergebnis1.Satz[1].Wuerfe.Wurfbild[4], Wurfbit::Geworfen | 4);
    EXPECT_EQ(r.Ergebnis1.Satz[2].VolleText.text(), "");
    EXPECT_FLOAT_EQ(r.Ergebnis1.Satz[4].SaP, 4.0f);
    EXPECT_EQ(r.Ergebnis2.VolleText.text(), "9");
    EXPECT_EQ(r.Ergebnis2.Volle, 9);

    // Two lines only, even with results: the planned start keeps its value.
    TSpielerDef k;
    k.Startzeit = 0.25;
    WettkErgebnisseLesen(*w, k, zeilen.mid(0, 2), true, false);
    EXPECT_EQ(k.Startgebuehr, 1);
    EXPECT_EQ(k.StartzeitGeaendert, 0);
    EXPECT_DOUBLE_EQ(k.Startzeit, 0.25);
    EXPECT_EQ(k.AktErgebnis, 1);
    TSpielerDef leer;
    WettkErgebnisseLesen(*w, leer, {}, true, false);
    EXPECT_EQ(leer.Startbereit, 0);
}

TEST(WettkErgebnisse, TexteAufIhreBreiteGekuerztUndZahlfehler)
{
    auto w = neuerWettkampf();
    w->Spieler[5] = gefuellterStarter();
    QStringList zeilen = WettkErgebnisseSchreiben(*w, 1, 5);
    const struct {
        int zeile;
        const char *text;
        int verwarnungen;
    } faelle[] = {{6, "VVVV", 2}, {6, "xV", 1}, {6, "", 0}};
    for (const auto &f : faelle) {
        zeilen[6] = QString::fromUtf8(f.text);
        TSpielerDef r;
        WettkErgebnisseLesen(*w, r, zeilen, true, false);
        EXPECT_EQ(r.Startfolgetext.text(), QString::fromUtf8(f.text).left(3));
        EXPECT_EQ(r.StartfolgeNr, f.verwarnungen) << f.text;
    }
    zeilen[15] = "012345";   // block 1 Volle: 4 characters
    zeilen[19] = "1234";     // block 1 Bonus: 3 characters
    zeilen[26] = "12345";    // block 1, set 1 Wurf: 4 characters
    zeilen[50] = "0123456";  // block 2 Volle
    TSpielerDef r;
    WettkErgebnisseLesen(*w, r, zeilen, true, false);
    EXPECT_EQ(r.Ergebnis1.VolleText.text(), "0123");
    EXPECT_EQ(r.Ergebnis1.BonusText.text(), "123");
    EXPECT_EQ(r.Ergebnis1.Bonus, 123);
    EXPECT_EQ(r.Ergebnis1.Satz[1].WurfText.text(), "1234");
    EXPECT_EQ(r.Ergebnis2.VolleText.text(), "0123");

    for (int zeile : {5, 13, 20, 57}) {
        QStringList falsch = WettkErgebnisseSchreiben(*w, 1, 5);
        falsch[zeile] = "abc";
        TSpielerDef f;
        EXPECT_THROW(WettkErgebnisseLesen(*w, f, falsch, true, false), KonvertierungsFehler) << zeile;
    }
}

// The load choices: with results, final start, and the slot already in its final start.
TEST(WettkErgebnisse, LadewahlUndEndstart)
{
    const struct {
        bool mitErgebnissen, endstart, slotEndstart, qualifiziert;
        int block, startbereit;
        bool bahnenBleiben, fertigBleibt;
    } faelle[] = {
        {true, false, false, true, 1, 0, true, true},    // list says not ready: stays so
        {true, true, false, false, 2, 0, false, false},  // final start, not qualified
        {true, true, false, true, 2, 1, true, false},    // final start, qualified
        {true, false, true, false, 2, 0, false, true},   // slot in its final start
        {true, false, true, true, 2, 1, true, true},
        {false, false, true, false, 1, 0, true, true},   // without results the slot's flag does nothing
        {false, true, false, true, 2, 1, true, false},   // final start without results: record's qualification
        {false, true, false, false, 2, 0, false, false},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(testing::Message() << f.mitErgebnissen << f.endstart << f.slotEndstart << f.qualifiziert);
        auto w = neuerWettkampf();
        TSpielerDef s = gefuellterStarter();
        s.Startbereit = 0;
        s.Ergebnis1.Platz = f.qualifiziert ? 1 : 9;
        w->Spieler[5] = s;
        const QStringList zeilen = WettkErgebnisseSchreiben(*w, 1, 5);

        w->EndstartAktiv = f.slotEndstart ? 1 : 0;
        TSpielerDef r;
        r.AktErgebnis = 2;
        r.Qualifiziert = f.qualifiziert ? 1 : 0;   // what the record held before (read without results)
        r.Fertig = 1;
        r.Startfolge[1] = 4;
        r.Startfolge[4] = 2;
        WettkErgebnisseLesen(*w, r, zeilen, f.mitErgebnissen, f.endstart);
        EXPECT_EQ(r.AktErgebnis, f.block);
        EXPECT_EQ(r.Startbereit, f.startbereit);
        EXPECT_EQ(r.Startfolge[1] != 0, f.bahnenBleiben);
        EXPECT_EQ(r.Startfolge[4] != 0, f.bahnenBleiben);
        EXPECT_EQ(r.Fertig, f.fertigBleibt ? 1 : 0);
        EXPECT_EQ(w->EndstartAktiv, f.endstart || f.slotEndstart ? 1 : 0);
        if (f.mitErgebnissen) {
            // The stored place lands in the block in use from now on.
            EXPECT_EQ(r.AktiverBlock().Platz, f.qualifiziert ? 1 : 9);
            EXPECT_EQ(r.Ergebnis1.Total, 370);
        } else {
            EXPECT_EQ(r.Ergebnis1.Total, 0);   // results stay as they were
            EXPECT_EQ(r.Startfolgetext.text(), "");
            EXPECT_EQ(r.Platz, 0);
        }
    }
}

} // namespace
