// "Wettkampf importieren...": the sheet's first column decides between a team game and an
// individual competition; a cancelled dialog opens nothing.
#include "foundation/ui/datenimport.h"
#include "support/db/portersatz.h"
#include "app/main/wettkampfbefehle.h"
#include "main_fixture.h"

TEST_F(HauptfensterTest, WettkampfImportNachDerErstenSpalte)
{
    WettkampfBefehleRegistrieren();
    QStringList geoeffnet;
    auto oeffnen = [&](TWettkArt art, const char *name) {
        geoeffnet << QString::fromLatin1(name);
        SlotBelegen(1, art);
        AktWettkNr = 1;
        for (int i = 1; i <= MaxStarter; ++i)
            WettkDaten(1).Spielerliste[i] = i;
        for (int j = 1; j <= MaxMannschaften; ++j)
            WettkDaten(1).Mannschaftsliste[j] = j;
        return true;
    };
    HauptfensterDienste().MannschaftsspielNeu = [&] { return oeffnen(TWettkArt::Mannschaftsspiel, "Spiel"); };
    HauptfensterDienste().EinzelwettbewerbNeu = [&] { return oeffnen(TWettkArt::Einzelwettbewerb, "Wettk"); };
    TImportErgebnis blatt;
    bool ok = true;
    TDatenImportErsatz importErsatz([&](const QStringList &, TImportErgebnis &e) {
        e = blatt;
        return ok;
    });

    blatt.Zeilen = {{"Heimmannschaft", "KSV"}, {"Spieler3", "Berg", "Uli"}};
    blatt.Von = 1;
    blatt.Bis = 2;
    Main->Ausfuehren(QStringLiteral("MWettkImport"));
    EXPECT_EQ(geoeffnet, QStringList{"Spiel"});
    EXPECT_EQ(WettkDaten(1).Heim()->Name, QStringLiteral("KSV"));
    EXPECT_EQ(WettkDaten(1).ListenSpieler(3)->Name, QStringLiteral("Berg"));

    ProgrammzustandZuruecksetzen();
    WettkampfBefehleRegistrieren();
    HauptfensterDienste().EinzelwettbewerbNeu = [&] { return oeffnen(TWettkArt::Einzelwettbewerb, "Wettk"); };
    geoeffnet.clear();
    blatt.Zeilen = {{"Name", "Vorname"}, {"Berg", "Uli"}};
    blatt.Von = 2;   // the first row names the columns
    Main->Ausfuehren(QStringLiteral("MMainWettkImport"));
    EXPECT_EQ(geoeffnet, QStringList{"Wettk"});
    EXPECT_EQ(WettkDaten(1).StarterAnzahl, 1);
    EXPECT_EQ(WettkDaten(1).ListenSpieler(1)->Vorname, QStringLiteral("Uli"));

    geoeffnet.clear();
    ok = false;
    Main->Ausfuehren(QStringLiteral("MWettkImport"));
    EXPECT_TRUE(geoeffnet.isEmpty());
}
