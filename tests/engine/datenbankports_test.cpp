/*
 * Runs the engine's storage ports against real test databases instead of recording fakes. The
 * fixture builds the ports over the databases and installs them globally, so engine functions such
 * as WurflisteWiederherstellen reach the tables without being handed a database. The tests follow
 * data from the tables into a slot and back, and check that a missing table or data module stays
 * silent. Ports and the global Datenbank pointer outlive a test unless they are reset, so each
 * test has to leave them cleared.
 */
#include "engine/datenbankports.h"
#include "engine/presets/wurfvorwahl.h"
#include "engine/presets/wurfvorwahlrepository.h"
#include "engine/scoring/wurf.h"
#include "slot_hilfe.h"
#include "support/db/tempdatenbank.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace {

// The engine's ports over a fresh pair of databases.
class DatenbankPorts : public DatenbankTest {
protected:
    // The fixture owns the ports; the engine gets raw pointers to them, so they must live until
    // the ports are reset.
    std::unique_ptr<TDatenbankWurfliste> wurfliste;
    std::unique_ptr<TDatenbankAutoSicherung> sicherung;
    std::unique_ptr<TDatenbankWurfvorwahlRepository> vorwahlen;
    void SetUp() override
    {
        DatenbankTest::SetUp();
        wurfliste = std::make_unique<TDatenbankWurfliste>(&db());
        sicherung = std::make_unique<TDatenbankAutoSicherung>(&db());
        vorwahlen = std::make_unique<TDatenbankWurfvorwahlRepository>(&db());
        // Starts from the installed set, so the ports not replaced here stay as they are.
        TEnginePorts p = EnginePorts();
        p.wurfliste = wurfliste.get();
        p.autoSicherung = sicherung.get();
        p.wurfvorwahl = vorwahlen.get();
        EnginePortsSetzen(p);
    }
    void TearDown() override
    {
        // Comes first, while the objects behind the installed pointers and their database still
        // exist.
        EnginePortsZuruecksetzen();
        DatenbankTest::TearDown();
    }
};

TEST_F(DatenbankPorts, WurflisteWirdInDenAktuellenSatzGezaehlt)
{
    auto w = LeererSlot();
    w->Art = TWettkArt::Einzelwettbewerb;
    // The first five throws count as Volle, the later ones as Abr: 15 + 3 = 18.
    w->Wurf1 = 5;
    TSpielerDef &s = w->Spieler[1];
    s.AktSatzNr = 1;
    // Seven logged throws on lane 2: pins 1, 2, 3 (keyed), a miss, 9, 1, 2; one on lane 3.
    const std::uint16_t bilder[7] = {0x0001, 0x0003, 0x2003, 0x0000, 0x41FF, 0x0100, 0x0006};
    for (int n = 1; n <= 7; ++n)
        wurfliste->Speichern(2, n, n == 5 ? 4 : 0, bilder[n - 1]);
    // The same lane and throw number replace the first entry, so the count stays 7. 0x0010 has one
    // bit set like the 0x0001 before it, so the first throw is still worth one pin.
    wurfliste->Speichern(2, 1, 0x0108, 0x0010);   // logged again: the later values count
    wurfliste->Speichern(3, 1, 0, 0x01FF);
    ASSERT_TRUE(wurfliste->Vorhanden());

    WurflisteWiederherstellen(*w, 2, s);
    const TSatzDef &t = s.Ergebnis1.Satz[1];
    EXPECT_EQ(t.Wurf, 7);
    // Logged as 0x0010: restoring adds the flag 0x4000 to a plain pin pattern.
    EXPECT_EQ(t.Wuerfe.Wurfbild[1], 0x4010);
    EXPECT_EQ(t.Wuerfe.Wurfstatus[1], 0x08);    // the table keeps the low byte
    EXPECT_EQ(t.Wuerfe.Wurfbild[5], 0x41FF);    // a flagged word stays as it was
    EXPECT_EQ(t.Wuerfe.Wurfstatus[5], 4);
    EXPECT_EQ(t.Volle, 1 + 2 + 3 + 0 + 9);      // throws 1-5
    EXPECT_EQ(t.Abr, 1 + 2);                    // throws 6 and 7
    EXPECT_EQ(t.Fehler, 1);
    EXPECT_EQ(s.Ergebnis1.Total, 18);
    EXPECT_EQ(s.Ergebnis1.TotalText.text(), QStringLiteral("  18"));

    // Only the rows of this lane may go; the throw on lane 3 must survive.
    wurfliste->BahnLoeschen(2);
    EXPECT_TRUE(wurfliste->Lesen(2, QString()).empty());
    EXPECT_EQ(wurfliste->Lesen(3, QString()).size(), 1u);
}

TEST_F(DatenbankPorts, OhneTabelleOderDatenbankGeschiehtNichts)
{
    ScriptedDialogs dialoge;
    dbs().Sql(TDbArt::Global, QStringLiteral("DROP TABLE WURFLISTE"));
    db().KatalogVergessen(TDbArt::Global);
    EXPECT_FALSE(wurfliste->Vorhanden());
    // Writing without the table must pass quietly. The hint count at the end of the test covers
    // this call too.
    wurfliste->Speichern(1, 1, 0, 0x0001);
    EXPECT_TRUE(wurfliste->Lesen(1, QString()).empty());

    // Without a data module the program's ports do nothing.
    EnginePortsZuruecksetzen();
    // The default ports fall back on this global, so the checks below mean nothing unless it is
    // null.
    ASSERT_EQ(Datenbank, nullptr);
    EXPECT_FALSE(EnginePorts().wurfliste->Vorhanden());
    EXPECT_FALSE(WurfvorwahlVorhanden(QStringLiteral("100 Wurf")));
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 0);
}

TEST_F(DatenbankPorts, WurfvorwahlUndBahnlisteAusDerClubdatenbank)
{
    ScriptedDialogs dialoge;
    dbs().Sql(TDbArt::Club,
              QStringLiteral("INSERT INTO WURFVORW (BEZEICHNUNG, WURFWAHL1, WURF1, WURFABR1, WURFWAHL2, WURF2, "
                             "WURFABR2, WURFZEIT, SAETZE, BAHNWAHL) "
                             "VALUES ('120 Wurf', 0, 15, 0, 3, 15, 0, 12, '3', 'Bahn 1 bis 4')"));
    auto w = LeererSlot();
    ASSERT_TRUE(WurfvorwahlVorhanden(QStringLiteral("120 Wurf")));
    WurfvorwahlBahnwahlLaden(*w, QStringLiteral("120 Wurf"));
    EXPECT_EQ(w->Wurf2, 15);
    EXPECT_EQ(w->Wurfzeit, 12);
    // The text '3' from the table becomes set mode 3, which brings four sets per change with it.
    EXPECT_EQ(w->Saetze, 3);
    EXPECT_EQ(w->SaetzeProWechsel, 4);
    EXPECT_EQ(w->Bahnen, QStringLiteral("Bahn 1 bis 4"));
    EXPECT_EQ(BahnwahlLesen(QStringLiteral("120 Wurf")), QStringLiteral("Bahn 1 bis 4"));

    ASSERT_TRUE(BahnlisteSpeichern(QStringLiteral("120 Wurf"), {QStringLiteral("Bahn 1 bis 4"), QStringLiteral("Bahn 3 und 4")}));
    // The old entry shows that loading replaces the list and does not append to it.
    QStringList liste{QStringLiteral("alt")};
    BahnlisteLaden(QStringLiteral("120 Wurf"), liste);
    EXPECT_EQ(liste, (QStringList{QStringLiteral("Bahn 1 bis 4"), QStringLiteral("Bahn 3 und 4")}));

    // A refused list keeps the old rows and shows the database's message.
    EXPECT_FALSE(BahnlisteSpeichern(QStringLiteral("120 Wurf"), {QString(31, QLatin1Char('x'))}));
    ASSERT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 1);
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Die Bahnliste konnte nicht gespeichert werden !"));
    EXPECT_FALSE(dialoge.letzte().zeile2.isEmpty());
    BahnlisteLaden(QStringLiteral("120 Wurf"), liste);
    EXPECT_EQ(liste.size(), 2);
    // The failed save must not leave its transaction open, or later writes would end up inside it.
    EXPECT_FALSE(db().TransClubdaten.Aktiv());

    // Without installed ports the engine reads the program's data module.
    EnginePortsZuruecksetzen();
    // Set by hand and cleared below, since the pointer would otherwise still refer to this test's
    // database in later tests. The checks in between are EXPECT, so a failure cannot skip the
    // clearing.
    Datenbank = &db();
    EXPECT_TRUE(WurfvorwahlVorhanden(QStringLiteral("120 Wurf")));
    EXPECT_TRUE(EnginePorts().wurfliste->Vorhanden());
    Datenbank = nullptr;
}

} // namespace
