// "Wettkampf importieren...": the sheet's first column decides between a team game and an
// individual competition; a cancelled dialog opens nothing.
#include "foundation/ui/datenimport.h"
#include "support/db/portersatz.h"
#include "app/main/wettkampfbefehle.h"
#include "main_fixture.h"

TEST_F(HauptfensterTest, WettkampfImportNachDerErstenSpalte)
{
    // the engine opens a slot only with throw and practice presets
    const QString wurf = VorwWurf, probe = VorwProbe;
    VorwWurf = QStringLiteral("100 Wurf");
    VorwProbe = QStringLiteral("5 Wurf");
    WettkampfBefehleRegistrieren();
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
    ASSERT_EQ(AnzahlSpiele, 1);
    EXPECT_EQ(AnzahlWettkaempfe, 0);
    TWettkDef &spiel = WettkDaten(AktWettkNr);
    EXPECT_EQ(spiel.Art, TWettkArt::Mannschaftsspiel);
    EXPECT_EQ(spiel.Heim()->Name, QStringLiteral("KSV"));
    EXPECT_EQ(spiel.ListenSpieler(3)->Name, QStringLiteral("Berg"));

    ProgrammzustandZuruecksetzen();
    WettkampfBefehleRegistrieren();
    blatt.Zeilen = {{"Name", "Vorname"}, {"Berg", "Uli"}};
    blatt.Von = 2;   // the first row names the columns
    Main->Ausfuehren(QStringLiteral("MMainWettkImport"));
    ASSERT_EQ(AnzahlWettkaempfe, 1);
    EXPECT_EQ(AnzahlSpiele, 0);
    TWettkDef &wettk = WettkDaten(AktWettkNr);
    EXPECT_EQ(wettk.Art, TWettkArt::Einzelwettbewerb);
    EXPECT_EQ(wettk.StarterAnzahl, 1);
    EXPECT_EQ(wettk.ListenSpieler(1)->Vorname, QStringLiteral("Uli"));

    ok = false;
    Main->Ausfuehren(QStringLiteral("MWettkImport"));
    EXPECT_EQ(AnzahlWettkaempfe + AnzahlSpiele, 1);
    VorwWurf = wurf;
    VorwProbe = probe;
}
