/*
 * Runs the card functions against a simulated reader whose memory the tests fill and inspect
 * directly. One path goes from raw bytes through KarteAbfragen into Kartenpuffer and on through
 * SpielerKartendatenLaden into a player record; the other writes a TKartendaten with
 * KarteSchreiben and reads it back with KarteLesen. Reader name, status text and ok flag are
 * globals, so a test that sets the name clears it again. Questions to the user are answered by
 * ScriptedDialogs, whose answers must be queued before the call that asks.
 */
#include "data/settings/einstellungen.h"
#include "foundation/records.h"
#include "lanes/cards/chipkarte.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace {

class Chipkarte : public ::testing::Test {
protected:
    // Does not own the reader: ownership goes to KartenleserSetzen. Tests that call
    // ChipkarteSchliessen themselves do not use this pointer afterwards.
    TSimulierterKartenleser *leser = nullptr;
    void SetUp() override
    {
        auto l = std::make_unique<TSimulierterKartenleser>();
        // The address is taken before the move, because l is empty after it.
        leser = l.get();
        KartenleserSetzen(std::move(l));
    }
    void TearDown() override { ChipkarteSchliessen(); }

    // Writes a text into the simulated card memory as the layout stores it.
    void karteText(int position, const QByteArray &text)
    {
        // The loop runs one step past the text to write the closing zero. Each position takes two
        // bytes of the simulated memory and only the first is set, so position 41 is byte 82.
        for (int i = 0; i <= text.size(); ++i)
            leser->Speicher[static_cast<std::size_t>(2 * (position + i))] = i < text.size() ? static_cast<quint8>(text[i]) : 0;
    }
};

TEST_F(Chipkarte, OhneLeserKeineKarte)
{
    ChipkarteSchliessen();
    EXPECT_FALSE(ChipkarteVorhanden());
    EXPECT_EQ(ChipkarteInitialisieren(0), 0);
    ChipkarteLeser = QStringLiteral("Leser am Tresen");   // a reader PC/SC does not know
    EXPECT_EQ(ChipkarteInitialisieren(2), 0);
    ChipkarteLeser.clear();
    EXPECT_FALSE(ChipkarteOk);
    EXPECT_EQ(Chipkartenstatus, QStringLiteral("Chipkarte nicht gefunden !"));
    TKartendaten d;
    EXPECT_EQ(KarteLesen(d), EKartenergebnis::KeineKarte);
}

TEST_F(Chipkarte, SimulierterLeserAusDenEinstellungen)
{
    ChipkarteSchliessen();
    ChipkarteLeser = QStringLiteral("simulation");
    EXPECT_EQ(ChipkarteInitialisieren(3), 1);
    ChipkarteLeser.clear();
    EXPECT_EQ(Chipkartenstatus, QStringLiteral("Chipkarte Ok !"));
    // The fixture's reader was closed at the start, so a simulated reader found here can only come
    // from the setting.
    ASSERT_NE(dynamic_cast<TSimulierterKartenleser *>(KartenleserObjekt()), nullptr);
    ScriptedDialogs dialoge;
    // Answer 6 agrees to overwrite and 7 declines, as the foreign card test shows with both.
    dialoge.antworten(6);   // the empty card is overwritten
    TKartendaten d;
    d.feld("Name") = QStringLiteral("Kranz");
    ASSERT_EQ(KarteSchreiben(d), EKartenergebnis::Ok);
    TKartendaten zurueck;
    ASSERT_EQ(KarteLesen(zurueck), EKartenergebnis::Ok);
    EXPECT_EQ(zurueck.feld("Name"), QStringLiteral("Kranz"));
}

TEST_F(Chipkarte, SkarteMitDreissigZeichenUndZuLangerName)
{
    EXPECT_EQ(ChipkarteInitialisieren(1), 1);
    EXPECT_EQ(Chipkartenstatus, QStringLiteral("Chipkarte Ok !"));
    karteText(0, "Skarte");
    // The longest surname that fits: 30 characters fill positions 10 to 39 and the zero takes 40,
    // right before the first name at 41.
    karteText(10, QByteArray(30, 'N'));
    karteText(41, "J\xF6rg");
    karteText(72, "123456");
    karteText(79, "01.02.80");
    ASSERT_TRUE(KarteAbfragen());
    TSpielerDef s;
    EXPECT_TRUE(SpielerKartendatenLaden(Kartenpuffer, s));
    EXPECT_EQ(s.Name, QString(30, QLatin1Char('N')));
    EXPECT_EQ(s.Vorname, QStringLiteral("Jörg"));
    EXPECT_EQ(s.Passnr, QStringLiteral("123456"));
    EXPECT_EQ(s.Gebdatum, QStringLiteral("01.02.80"));

    // 31 characters before the zero (the surname runs into the first name)
    karteText(10, QByteArray(31, 'N'));
    // The 31 characters fill 10 to 40 and their zero falls on 41, the start of the first name, so
    // the name has no end within its own field.
    karteText(42, "J");
    ASSERT_TRUE(KarteAbfragen());
    EXPECT_FALSE(SpielerKartendatenLaden(Kartenpuffer, s));

    karteText(0, "Xkarte");
    ASSERT_TRUE(KarteAbfragen());
    EXPECT_FALSE(SpielerKartendatenLaden(Kartenpuffer, s));

    leser->KarteDa = false;
    EXPECT_FALSE(KarteAbfragen());
}

TEST_F(Chipkarte, GeschriebeneKarteLiestAlleFelderZurueck)
{
    ScriptedDialogs dialoge;
    // Both card types are checked at the same positions, so the layout must not depend on the
    // type.
    for (char typ : {'0', '4'}) {
        leser->Kartentyp = typ;
        // Without clearing, the second pass could read back what the first one wrote.
        leser->Speicher.fill(0);
        // With this mark the card already counts as the right kind, so writing asks nothing; the
        // empty request list at the end relies on it.
        karteText(0, "Mitarbeiter");
        TKartendaten d;
        // Each field gets its own letter, so swapped fields show up. The 'W' checked at position
        // 485 is 'A' + 22, and since 22 % 3 is 1, that field is one character short of its width.
        for (std::size_t i = 0; i < Kartenfelder.size(); ++i)   // full width, one short, empty
            d.Felder[i] = i % 3 == 2 ? QString() : QString(Kartenfelder[i].Breite - static_cast<int>(i % 3), QChar(u'A' + int(i)));
        d.feld("Name") = QStringLiteral("Müller");
        d.feld("Datum4") = QStringLiteral("31.12.99");
        ASSERT_EQ(KarteSchreiben(d), EKartenergebnis::Ok);
        EXPECT_EQ(leser->Lampenzustand, 0);
        // every field at its place of the layout, Datum4 at 516 ends before 525
        EXPECT_EQ(leser->Speicher[2 * 485], 'W');
        EXPECT_EQ(leser->Speicher[2 * 516], '3');
        // The eight characters of 31.12.99 fill 516 to 523, so the closing zero lands on 524.
        EXPECT_EQ(leser->Speicher[2 * 524], 0);
        TKartendaten zurueck;
        EXPECT_EQ(KarteLesen(zurueck), EKartenergebnis::Ok);
        EXPECT_EQ(zurueck.Felder, d.Felder) << "type " << typ;
    }
    EXPECT_TRUE(dialoge.anfragen().empty());
}

TEST_F(Chipkarte, FremdeKarteNurNachRueckfrage)
{
    ScriptedDialogs dialoge;
    karteText(0, "Skarte");
    TKartendaten d;
    d.feld("Name") = QStringLiteral("Neu");
    TKartendaten gelesen;
    EXPECT_EQ(KarteLesen(gelesen), EKartenergebnis::FalscheArt);
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Im Leser befindet sich keine Mannschaftskarte !"));

    dialoge.antworten(7);
    EXPECT_EQ(KarteSchreiben(d), EKartenergebnis::Abgebrochen);
    EXPECT_EQ(leser->Speicher[0], 'S');   // untouched
    dialoge.antworten(6);
    EXPECT_EQ(KarteSchreiben(d), EKartenergebnis::Ok);
    EXPECT_EQ(KarteLesen(gelesen), EKartenergebnis::Ok);
    EXPECT_EQ(gelesen.feld("Name"), QStringLiteral("Neu"));
}

TEST_F(Chipkarte, FehlerDesLesersZaehltAlsNichtGetan)
{
    // A reader error is reported with the same result as a missing card, so callers need no
    // separate case for it.
    leser->Fehler = true;
    EXPECT_FALSE(ChipkarteVorhanden());
    TKartendaten d;
    EXPECT_EQ(KarteLesen(d), EKartenergebnis::KeineKarte);
    EXPECT_EQ(KarteSchreiben(d), EKartenergebnis::KeineKarte);
}

} // namespace
