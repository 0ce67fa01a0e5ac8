/*
 * Checks the functions that edit the starter list of a competition slot, and the lane plan made
 * from it. They change the slot directly; many return false when refused and take a callback for
 * rows to redraw, for which the tests often pass {}. Cutting, overwriting and removing leave an
 * undo state that StarterRueckgaengig uses up. Pasting and naming can also create or rename teams,
 * which are reached through Mannschaftsliste. The plan is computed from the slot into a table,
 * which is then exported without the slot.
 */
#include "competitions/common/bahnbelegung.h"
#include "competitions/individual/starterliste.h"
#include "competitions/individual/wettkmannschaften.h"
#include "engine/scoring/datensaetze.h"
#include "foundation/delphitime.h"
#include "foundation/state.h"
#include "support/scripted_dialogs.h"
#include "wettkampfslot.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class StarterlisteTest : public WettkampfSlotTest {
protected:
    // Fills the rows from 1 upwards; an empty string leaves its row without a name.
    void namen(std::initializer_list<const char *> l)
    {
        int k = 1;
        for (const char *n : l)
            StarterNameSetzen(*w, k++, QString::fromLatin1(n), QString(), {});
    }
    QString name(int k) { return StarterInZeile(*w, k).Name; }
};

TEST_F(StarterlisteTest, NamenSetzenStarteranzahl)
{
    namen({"A", "B"});
    // Naming row 30 after two starters stretches the count over the gap, to 30.
    StarterNameSetzen(*w, 30, "C", "Gruppe1", {});
    EXPECT_EQ(w->StarterAnzahl, 30);
    EXPECT_EQ(StarterInZeile(*w, 30).Gruppe, "Gruppe1") << "a new starter takes the competition's group";
    std::vector<int> gezeigt;
    // Clearing the last name takes the count back to the last named row, 2, passing over rows 3 to
    // 29. Row 29 is the first one reported.
    StarterNameSetzen(*w, 30, "", "", [&](int k) { gezeigt.push_back(k); });
    EXPECT_EQ(w->StarterAnzahl, 2);
    EXPECT_EQ(gezeigt.front(), 29);
}

TEST_F(StarterlisteTest, AusschneidenEinfuegenRueckgaengig)
{
    ScriptedDialogs d;
    namen({"A", "B", "C"});
    ASSERT_TRUE(StarterAusschneiden(*w, 1, {}));
    EXPECT_EQ(name(1), "B");
    EXPECT_EQ(name(2), "C");
    EXPECT_EQ(w->StarterAnzahl, 3) << "cutting keeps the rows in use";
    EXPECT_EQ(Rueckgaengigcode, 1001);
    // B has moved up from row 2 but carries start number 1, that of its new row.
    EXPECT_EQ(StarterInZeile(*w, 1).Startnr, 1);
    ASSERT_TRUE(StarterRueckgaengig(*w, {}));
    EXPECT_EQ(name(1), "A");
    EXPECT_EQ(name(2), "B");
    EXPECT_EQ(Rueckgaengigcode, 0);

    // Pasting behind the rows in use shifts nothing.
    StarterKopieren(*w, 2);
    ASSERT_TRUE(StarterEinfuegen(*w, 10, {}));
    EXPECT_EQ(name(10), "B");
    EXPECT_EQ(name(3), "C");
    EXPECT_EQ(w->StarterAnzahl, 10);
    // Pasting into the list moves the rows below down.
    ASSERT_TRUE(StarterEinfuegen(*w, 1, {}));
    EXPECT_EQ(name(1), "B");
    EXPECT_EQ(name(2), "A");
    EXPECT_EQ(StarterInZeile(*w, 2).Nummer, 2);
    EXPECT_EQ(w->StarterAnzahl, 11);

    // "Spielerdaten einfügen" undone brings the starter it overwrote back (not an empty row).
    StarterKopieren(*w, 4);
    ASSERT_TRUE(StarterdatenEinfuegen(*w, 2, {}));
    EXPECT_EQ(name(2), "C");
    ASSERT_TRUE(StarterRueckgaengig(*w, {}));
    EXPECT_EQ(name(2), "A");
    // "Spieler löschen" undone restores the deleted starter, not the clipboard's.
    ASSERT_TRUE(StarterEntfernen(*w, 2, {}));
    EXPECT_EQ(name(2), "B");
    ASSERT_TRUE(StarterRueckgaengig(*w, {}));
    EXPECT_EQ(name(2), "A");

    // A started starter is refused; a move is not undone.
    StarterInZeile(*w, 1).Eingewechselt = 1;
    EXPECT_FALSE(StarterAusschneiden(*w, 1, {}));
    StarterInZeile(*w, 1).Eingewechselt = 0;
    ASSERT_TRUE(StarterVerschieben(*w, 1, 3, {}));
    EXPECT_EQ(name(3), "B");
    EXPECT_EQ(Rueckgaengigcode, 0);
}

TEST_F(StarterlisteTest, StartbereitUndBereinigen)
{
    namen({"A", "", "B", "C", "D"});
    ASSERT_TRUE(StartbereitUmschalten(*w, 3));
    // Set by hand as ready with a lane, so the toggle switches it off and has something to clear.
    StarterInZeile(*w, 4).Startfolge[1] = 2;
    StarterInZeile(*w, 4).Startbereit = 1;
    ASSERT_TRUE(StartbereitUmschalten(*w, 4));
    EXPECT_EQ(StarterInZeile(*w, 4).Startfolge[1], 0) << "not ready clears the lanes";
    ASSERT_TRUE(StartbereitUmschalten(*w, 5));
    // Row 5 is ready and has started, so the readiness of row 3 before it can no longer be
    // changed.
    StarterInZeile(*w, 5).Eingewechselt = 1;
    EXPECT_FALSE(StartbereitUmschalten(*w, 3)) << "a later ready starter has started";

    // Keeps the ready starters, B from row 3 and D from row 5, and closes the gaps. A and C are
    // not ready and go, as does the empty row.
    StartlisteBereinigen(*w, {});
    EXPECT_EQ(name(1), "B");
    EXPECT_EQ(name(2), "D");
    EXPECT_EQ(w->StarterAnzahl, 2);
    EXPECT_TRUE(name(3).isEmpty());
}

TEST_F(StarterlisteTest, MannschaftBeimEinfuegen)
{
    w->Wertungsart = TWertungsart::Mannschaft;
    namen({"A"});
    // Written straight into the record, so no team of that name is in the list and pasting has to
    // ask.
    StarterInZeile(*w, 1).MannschaftName = "Neu";
    StarterKopieren(*w, 1);
    {
        // Lives in its own block, so this script ends before the next one is set up.
        ScriptedDialogs d;
        d.antworten(mrNein);
        // No to the question does not stop the paste; the starter arrives without a team name.
        ASSERT_TRUE(StarterEinfuegen(*w, 2, {}));
        EXPECT_EQ(d.letzte().zeile1, "In die Mannschaftsliste aufnehmen ?");
        EXPECT_TRUE(StarterInZeile(*w, 2).MannschaftName.isEmpty());
    }
    ScriptedDialogs d;
    d.antworten(mrJa);
    ASSERT_TRUE(StarterEinfuegen(*w, 3, {}));
    ASSERT_EQ(w->MannschaftAnzahl, 1);
    EXPECT_EQ(WettkMannschaft(*w, 1).Name, "Neu");
    // The starter holds the record number that the list gives for position 1, not the position
    // itself.
    EXPECT_EQ(StarterInZeile(*w, 3).Mannschaft, w->Mannschaftsliste[1]);
    // With 64 teams no 65th is made.
    w->MannschaftAnzahl = MaxMannschaften;
    StarterInZeile(*w, 1).MannschaftName = "Noch eine";
    StarterKopieren(*w, 1);
    d.antworten(mrJa);
    ASSERT_TRUE(StarterEinfuegen(*w, 4, {}));
    EXPECT_EQ(w->MannschaftAnzahl, MaxMannschaften);
    EXPECT_TRUE(StarterInZeile(*w, 4).MannschaftName.isEmpty());
}

TEST_F(StarterlisteTest, PaareUndEntfernen)
{
    // In pair scoring rows 1 and 2 form team 1 and rows 3 and 4 team 2; naming a row builds the
    // pair's team.
    w->Wertungsart = TWertungsart::Paarkegeln;
    w->VornameVorNachname = 0;
    std::vector<int> gezeigt;
    StarterNameSetzen(*w, 3, "N3", "", {});
    StarterNameSetzen(*w, 4, "N4", "", [&](int k) { gezeigt.push_back(k); });
    // Naming row 4 changes the pair name that row 3 shows as well.
    EXPECT_EQ(gezeigt.front(), 3) << "the partner's row is redrawn";
    ASSERT_EQ(w->MannschaftAnzahl, 2);
    const TMannschaftDef &m = WettkMannschaft(*w, 2);
    EXPECT_EQ(m.Name, "N3-N4");
    EXPECT_EQ(m.Text2, "N3  -  N4");
    EXPECT_EQ(m.Spieler, 2);
    EXPECT_EQ(StarterInZeile(*w, 3).MannschaftName, "N3-N4");
    // With Fest set, a changed player name no longer rewrites the team's name.
    WettkMannschaft(*w, 2).Fest = 1;
    StarterNameSetzen(*w, 4, "X4", "", {});
    EXPECT_EQ(WettkMannschaft(*w, 2).Name, "N3-N4") << "a team taken over keeps its pair name";

    // Renaming renames the members; removing asks when the team has members.
    MannschaftAendern(*w, 2, "Paar", "D", "G", 2);
    EXPECT_EQ(StarterInZeile(*w, 3).MannschaftName, "Paar");
    ScriptedDialogs d;
    d.antworten(mrNein);
    EXPECT_FALSE(MannschaftEntfernen(*w, 1));
    EXPECT_EQ(d.letzte().zeile1, "Diese Mannschaft enthält Spieler !");
    // Gives the other team a name of its own, to show which of the two is left.
    WettkMannschaft(*w, 1).Name = "Erste";
    d.antworten(mrJa);
    ASSERT_TRUE(MannschaftEntfernen(*w, 1));
    EXPECT_EQ(w->MannschaftAnzahl, 1);
    EXPECT_TRUE(StarterInZeile(*w, 3).MannschaftName.isEmpty());
    EXPECT_EQ(WettkMannschaft(*w, 1).Name, "Erste");
    // A team without members goes without a question; every record stays referred to once.
    ASSERT_TRUE(MannschaftEntfernen(*w, 0));
    EXPECT_EQ(w->MannschaftAnzahl, 0);
    // As many different values as entries means that no record number occurs twice. Had a removal
    // doubled one, two teams would later share a record.
    std::set<int> indizes;
    for (int j = 1; j <= MaxMannschaften; ++j)
        indizes.insert(w->Mannschaftsliste[j]);
    EXPECT_EQ(indizes.size(), static_cast<std::size_t>(MaxMannschaften));
}

// Heats of 20 minutes, four sets a group, no trial, pause 10: 09:00, 09:30, 09:50, 10:10, 10:30, 11:00.
TEST_F(StarterlisteTest, BahnbelegungZeitenUndZellen)
{
    // Two lanes are planned. The pause falls after heat 1 and again four heats later, after heat
    // 5: 09:00 + 20 + 10 = 09:30, and 10:30 + 20 + 10 = 11:00.
    w->ErsteBahnPlan = 1;
    w->LetzteBahnPlan = 2;
    w->SaetzeProWechsel = 4;
    w->Wurfzeit = 20;
    w->StarterAnzahl = 3;
    w->Durchgaenge = 6;
    w->Startzeit = delphitime::fromDateTime(QDateTime(QDate(2026, 5, 1), QTime(9, 0)));
    for (int k = 1; k <= 3; ++k)
        w->Spieler[k].Spielername.setText(QStringLiteral("S%1").arg(k));
    w->Spieler[1].Startfolge[1] = 1;
    // The first index is the lane, the second the heat. Starter 1 has lane 1 in heats 1 and 2,
    // lane 2 is taken more than once in heat 1 (-1), and starter 2 has it in heat 2.
    w->Bahnbelegung[1][1] = 1;
    w->Bahnbelegung[1][2] = 1;
    w->Bahnbelegung[2][1] = -1;
    w->Bahnbelegung[2][2] = 2;
    const auto zeiten = [](const TBahnbelegungTabelle &t) {
        QStringList z;
        for (const TBelegungszeile &r : t.Zeilen)
            z << r.Startzeit;
        return z;
    };
    TBahnbelegungTabelle p = BahnbelegungTabelle(*w, 10);
    EXPECT_EQ(zeiten(p), (QStringList{"09:00", "09:30", "09:50", "10:10", "10:30", "11:00"}));
    EXPECT_EQ(p.Zeilen[0].Zellen[0].Stil, TBelegungsstil::Hervorgehoben);
    EXPECT_EQ(p.Zeilen[1].Zellen[0].Stil, TBelegungsstil::Inhalt) << "the same starter a heat later is plain";
    EXPECT_EQ(p.Zeilen[0].Zellen[1].Text, "mehrfach belegt");
    EXPECT_EQ(p.Zeilen[0].Zellen[1].Stil, TBelegungsstil::Fehler);
    EXPECT_EQ(p.Zeilen[1].Zellen[1].Text, "S2");
    // Trial throws and minutes lengthen the pause; a fixed start time resets the clock.
    w->ProbeWert1 = 5;
    w->ProbeWert2 = 2;
    // Starter 1 plays in heats 1 and 2, so the fixed time sets both to 08:00; heat 3 counts on
    // from there to 08:20.
    w->Spieler[1].StartzeitGeaendert = 1;
    w->Spieler[1].Startzeit = delphitime::fromDateTime(QDateTime(QDate(2026, 5, 1), QTime(8, 0)));
    p = BahnbelegungTabelle(*w, 0);
    EXPECT_EQ(zeiten(p).mid(0, 3), (QStringList{"08:00", "08:00", "08:20"}));
    // A slot without a set count yet has no pause, as the starters' planned start times.
    w->SaetzeProWechsel = 0;
    w->Spieler[1].StartzeitGeaendert = 0;
    EXPECT_EQ(zeiten(BahnbelegungTabelle(*w, 0)), (QStringList{"09:00", "09:20", "09:40", "10:00", "10:20", "10:40"}));
    // A value in the plan that is no starter of the list leaves the cell empty and selects nobody.
    w->Bahnbelegung[2][2] = MaxStarter + 1;
    p = BahnbelegungTabelle(*w, 0);
    EXPECT_TRUE(p.Zeilen[1].Zellen[1].Text.isEmpty());
    EXPECT_EQ(p.Zeilen[1].Zellen[1].Position, 0);
    // One lane: no grid.
    w->LetzteBahnPlan = 1;
    EXPECT_TRUE(BahnbelegungTabelle(*w, 0).Bahnen.isEmpty());
}

// The .xlsx export read back with openpyxl.
TEST_F(StarterlisteTest, BahnbelegungExportLesbar)
{
    TBahnbelegungTabelle p;
    p.Bahnen = {1, 2};
    // A cell is its text and its position: a starter's number, 0 for empty or -1 for a lane taken
    // more than once.
    p.Zeilen = {{"09:00", {{"A", 1}, {"mehrfach belegt", -1}}}, {"09:30", {{"", 0}, {"B", 2}}}};
    QTemporaryDir dir;
    const QString xlsx = dir.filePath("Bahnbelegung.xlsx"), html = dir.filePath("Bahnbelegung.HTML");
    QString fehler;
    // Success is reported by returning the path written; fehler explains anything else.
    ASSERT_EQ(BahnbelegungExportieren(p, xlsx, fehler), xlsx) << fehler.toStdString();
    ASSERT_EQ(BahnbelegungExportieren(p, html, fehler), html);
    QFile f(html);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("mehrfach belegt"));
    // The Debian interpreter, which has python3-openpyxl.
    const QString python = QFile::exists("/usr/bin/python3") ? QStringLiteral("/usr/bin/python3")
                                                             : QStandardPaths::findExecutable("python3");
    ASSERT_FALSE(python.isEmpty());
    QProcess pr;
    // Reads column 1 of rows 2 and 3, since row 1 holds the headings and range(2,4) stops before
    // 4. A file that openpyxl cannot load ends the script with a nonzero exit code and the reason
    // on standard error.
    pr.start(python, {"-c", "import openpyxl,sys; ws=openpyxl.load_workbook(sys.argv[1]).active;"
                            "print('|'.join(str(ws.cell(r,1).value) for r in range(2,4)))",
                      xlsx});
    ASSERT_TRUE(pr.waitForFinished(30000));
    ASSERT_EQ(pr.exitCode(), 0) << pr.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromUtf8(pr.readAllStandardOutput()).trimmed(), "09:00|09:30");
}

} // namespace
