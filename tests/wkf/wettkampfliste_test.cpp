/*
 * Checks two things against a temporary club database: deleting competitions from the list window,
 * and rebuilding a game from its automatic backup. The fixture resets the program state before a
 * test and again after it, answers the windows' questions from a script and lets a test prepare
 * the throws of a lane. The deletion test compares the row counts of three tables with the
 * scripted answers. The restore test replaces the backup reader with a lambda, so the slot's
 * contents come from the test and the throws from the recording ports.
 */
#include "engine/slots/vorgaben.h"
#include "engine/windows/infoblock.h"
#include "engine/windows/wettkampfliste.h"
#include "foundation/bahnzustand.h"
#include "foundation/state.h"
#include "data/settings/einstellungen.h"
#include "support/db/tempdatenbank.h"
#include "support/engine/aufzeichnende_ports.h"
#include "support/scripted_dialogs.h"

#include <QSqlQuery>
#include <QTableView>
#include "wkf_hilfe.h"

#include <gtest/gtest.h>
#include <functional>
#include <optional>

namespace {

class Wettkampfliste : public DatenbankTest {
protected:
    TAufzeichnendePorts ports;
    ScriptedDialogs dialoge;

    void SetUp() override
    {
        DatenbankTest::SetUp();
        SlotUmgebungSetzen(ports);
    }
    void TearDown() override
    {
        ZustandZuruecksetzen();
        DatenbankTest::TearDown();
    }
    // Returns the first column of the first row. A failed query or an empty result gives -1, which
    // cannot be mistaken for a count of 0.
    int anzahl(const QString &sql)
    {
        QSqlQuery q(db().DBClubdaten.Db());
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        return q.next() ? q.value(0).toInt() : -1;
    }
};

TEST_F(Wettkampfliste, LoeschenFragtJeZeileVonUntenNachOben)
{
    // Gives each game rows in TEMPSPIEL, SPIELER and INFOBLOCK, so that the checks below can tell
    // whether a deletion reached the dependent tables too.
    for (const char *n : {"Spiel 1_Temp", "Spiel 2_Temp", "Spiel 3_Temp"}) {
        dbs().Sql(TDbArt::Club, QStringLiteral("INSERT INTO TEMPSPIEL (KURZNAME, BAHNEN) VALUES ('%1', 'Bahn 1 bis 4')").arg(n));
        dbs().Sql(TDbArt::Club, QStringLiteral("INSERT INTO SPIELER (WETTKART, WETTKNAME, NUMMER) VALUES ('Spiel', '%1', 1)").arg(n));
        InfoblockSpeichern(db(), QStringLiteral("Spiel"), QString::fromUtf8(n), TInfozeilen{});
    }
    TWettkListe liste(db(), false);
    ASSERT_EQ(liste.GridDBView->model()->rowCount(), 3);
    EXPECT_EQ(liste.GridDBView->model()->index(1, 1).data().toString(), QStringLiteral("Bahn 1 bis 4"));
    liste.GridDBView->selectAll();
    // The answers are used from the bottom row up: 7 keeps Spiel 3, 6 deletes Spiel 2, and 2
    // leaves Spiel 1 in place. Two games therefore remain.
    dialoge.antworten(7).antworten(6).antworten(2);
    liste.Loeschen();
    EXPECT_EQ(dialoge.anfragen().front().zeile1, QStringLiteral("Wettkampf Spiel 3_Temp wirklich löschen ?"));
    EXPECT_EQ(anzahl("SELECT COUNT(*) FROM TEMPSPIEL"), 2);
    EXPECT_EQ(anzahl("SELECT COUNT(*) FROM TEMPSPIEL WHERE KURZNAME = 'Spiel 2_Temp'"), 0);
    EXPECT_EQ(anzahl("SELECT COUNT(*) FROM SPIELER WHERE WETTKNAME = 'Spiel 2_Temp'"), 0);
    EXPECT_EQ(anzahl("SELECT COUNT(*) FROM INFOBLOCK WHERE WETTKNAME = 'Spiel 2_Temp'"), 0);
    // The neighbour's block is still complete, so the deletion went by name. Its 14 rows come from
    // storing an empty TInfozeilen.
    EXPECT_EQ(anzahl("SELECT COUNT(*) FROM INFOBLOCK WHERE WETTKNAME = 'Spiel 1_Temp'"), 14);
    EXPECT_EQ(liste.GridDBView->model()->rowCount(), 2);
}

TEST_F(Wettkampfliste, WiederherstellenSpieltDieWuerfeNach)
{
    TInfozeilen info;
    info[2] = QStringLiteral("Halle");
    InfoblockSpeichern(db(), QStringLiteral("Spiel"), QStringLiteral("Spiel 2_Temp"), info);
    // Set inside the lambda while the restore runs and compared afterwards, so it has to live
    // outside it.
    int ersetzt = 0;
    struct TLeser : ISicherungsleser {
        std::function<bool(TDatenbank &, const QString &, TWettkDef &)> lesen;
        bool Lesen(TDatenbank &db, const QString &name, TWettkDef &w) override { return lesen(db, name, w); }
    } leser;
    // Held in an optional so that the replacement can be ended before the last check instead of at
    // the end of the test.
    std::optional<TPortErsatz<decltype(SpielSicherungsleser), ISicherungsleser>> ersatz;
    ersatz.emplace(SpielSicherungsleser, &leser);
    leser.lesen = [&](TDatenbank &, const QString &name, TWettkDef &w) {
        w.Kurzname = name;
        w.Durchgang = 1;
        w.Bahnen = QStringLiteral("Bahn 1 bis 4");
        w.ErsteBahnPlan = 1;
        w.LetzteBahnPlan = 4;
        // The player planned on lane 1 was replaced by player 7.
        BahnwechselPlanWaehlen(w);
        ersetzt = BahnwechselPlanSpieler(w, 1, 1);
        w.Spieler[ersetzt].Ersatz = 7;
        w.Spieler[7].AktSatzNr = 1;
        w.Spieler[ersetzt].AktSatzNr = 1;
        return true;
    };
    // Two throws for lane 1. Player 7, the substitute, must end up with both: Wurf is 2 and the
    // second image is 0x41FF.
    ports.wurfliste.zeilen[1] = {{1, 0x4011, 0}, {2, 0x41FF, 4}};
    ASSERT_TRUE(AutosicherungWiederherstellen(db(), false, QStringLiteral("Spiel 2_Temp")));
    TWettkDef &w = *AktWettk();
    // The restored game carries its name without the "_Temp" ending under which it was requested.
    EXPECT_EQ(w.Kurzname, QStringLiteral("Spiel 2"));
    EXPECT_EQ(w.Gestoppt, 1);
    EXPECT_EQ(w.Infozeilen[2], QStringLiteral("Halle"));
    ASSERT_GT(ersetzt, 0);
    // The lane still points to the planned player, while the throws are stored with the
    // substitute; the planned player's first image stays 0.
    EXPECT_EQ(w.Lanebits[1], ersetzt);
    EXPECT_EQ(w.Spieler[7].AktiverBlock().Satz[1].Wuerfe.Wurfbild[2], 0x41FF);
    EXPECT_EQ(w.Spieler[7].AktiverBlock().Wurf, 2);
    EXPECT_EQ(w.Spieler[ersetzt].AktiverBlock().Satz[1].Wuerfe.Wurfbild[1], 0);

    ersatz.reset();
    EXPECT_FALSE(AutosicherungWiederherstellen(db(), false, QStringLiteral("x")));
    EXPECT_EQ(AnzahlSpiele, 1) << "no slot without a reader";
}

} // namespace
