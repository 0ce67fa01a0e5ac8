// The results window: the team game board (rows by player count, the pin lead, substitutes,
// following a lane) and the result board of a competition (groups, places, export).
#include "competitions/teamgame/ergebnisse.h"
#include "competitions/teamgame/ergebnistafel.h"
#include "data/anmeldung.h"
#include "foundation/bahnzustand.h"
#include "foundation/state.h"
#include "foundation/ui/fensterdispatch.h"
#include "foundation/ui/uiumgebung.h"
#include "lanes/bus/bahnspiel.h"
#include "support/arbeitsmappe.h"
#include "support/scripted_dialogs.h"

#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The tests share slot 1 of the global competition data through w. They fill it directly in
// memory, then build a window or board over it and read back its labels and models.
class ErgebnisseTest : public ::testing::Test {
protected:
    // The slot outlives each test, so it is reset on the way in as well as in TearDown. AktWettkNr
    // = 1 makes it the current competition; the tests construct TErgebnistafel without passing a
    // slot number.
    void SetUp() override
    {
        w = &WettkDaten(1);
        Zuruecksetzen(*w);
        AktWettkNr = 1;
    }
    void TearDown() override
    {
        FensterZustandZuruecksetzen();
        // Some tests assign lanes to slot 1. Lanes are global too, so each one is detached here,
        // or a later test would start with lanes that still point at the slot.
        for (int b = 1; b <= BahnenMax; ++b)
            Bahnen[b].Wettk = Bahnen[b].Spieler = 0;
        Zuruecksetzen(*w);
        AktWettkNr = 0;
        AngemeldeterBenutzer = {};
    }
    // Sets up a home and a guest team with spieleranzahl players a side.
    void spiel(int spieleranzahl)
    {
        w->Art = TWettkArt::Mannschaftsspiel;
        w->Mannschaftsliste[1] = 1;
        w->Mannschaftsliste[2] = 2;
        w->SpielerJeMannschaft = spieleranzahl;
        // All 20 players get a name whatever spieleranzahl is, so a hidden row on the board
        // follows from the player count and not from a missing name.
        for (int n = 1; n <= 20; ++n) {
            w->Spielerliste[n] = n;
            w->Spieler[n].Spielername.setText(QStringLiteral("Spieler %1").arg(n));
        }
        w->Mannschaften[1].Name = QStringLiteral("Heim");
        w->Mannschaften[2].Name = QStringLiteral("Gast");
    }
    // Enters starter n with a total in the first start, which AktErgebnis = 1 selects. A platz of
    // 0 means that no place has been given yet. The returned reference points into the slot, so a
    // test can go on changing the starter.
    TSpielerDef &starter(int n, const QString &gruppe, int total, int platz, bool fertig)
    {
        w->Spielerliste[n] = n;
        TSpielerDef &s = w->Spieler[n];
        s.Startnr = static_cast<quint16>(n);
        s.Spielername.setText(QStringLiteral("Starter %1").arg(n));
        s.Gruppe = gruppe;
        s.AktErgebnis = 1;
        s.Ergebnis1.Total = static_cast<quint16>(total);
        s.Ergebnis1.Platz = platz;
        s.Fertig = fertig;
        return s;
    }
    static QString zelle(TErgebnistafel &t, int zeile, int spalte)
    {
        return t.ModellErgebnis->data(t.ModellErgebnis->index(zeile, spalte)).toString();
    }
    TWettkDef *w = nullptr;
};

// The flag puts two blanks before 37. A lead of zero gives an empty text rather than "0".
TEST_F(ErgebnisseTest, PlusTexte)
{
    EXPECT_EQ(PlusText(37, true), QStringLiteral("  37"));
    EXPECT_EQ(PlusText(37, false), QStringLiteral("37"));
    EXPECT_EQ(PlusText(0, true), QString());
}

TEST_F(ErgebnisseTest, TafelNachSpieleranzahlUndVorsprung)
{
    spiel(4);
    // Wert4 carries the pin lead of a team: 37 for the home side here, while the guest's stays at
    // its reset value and its label must be hidden.
    w->Mannschaften[1].Wert4 = 37;
    w->Mannschaften[1].TotalText.setText("0412");
    TErgebnisse f;
    AktivesFenster = faErgebnisse;
    f.AnsichtZeigen(1);
    for (int t = 0; t < 2; ++t) {
        // isVisibleTo asks whether a row would show once its group does, so the answer does not
        // depend on the window being on screen.
        EXPECT_TRUE(f.Team[t].Name[4]->isVisibleTo(f.Team[t].G));
        EXPECT_FALSE(f.Team[t].Name[5]->isVisibleTo(f.Team[t].G)) << t;
        EXPECT_FALSE(f.Team[t].Name[6]->isVisibleTo(f.Team[t].G)) << t;
        EXPECT_FALSE(f.Team[t].SName[5]->isVisibleTo(f.Team[t].GS)) << t;
    }
    EXPECT_EQ(f.Team[0].LPlus->text(), QStringLiteral("  37"));
    EXPECT_FALSE(f.Team[0].LPlus->isHidden());
    EXPECT_TRUE(f.Team[1].LPlus->isHidden());
    // The leading zero shows that the head takes over TotalText as it stands instead of formatting
    // a number.
    EXPECT_EQ(f.Team[0].LTotal->text(), QStringLiteral("0412"));
    EXPECT_TRUE(f.LHeaderPunkte->isHidden());

    // the lead moves to the guest side; a throw on a lane of the slot refreshes the head
    w->Mannschaften[1].Wert4 = 0;
    w->Mannschaften[2].Wert4 = 37;
    w->Mannschaften[1].TotalText.setText("0420");
    // Lane 3 has to belong to slot 1 before the notice is sent, because the head is expected to
    // follow lanes of its own game.
    Bahnen[3].Wettk = 1;
    Bahnen[3].Spieler = 2;
    // Nothing is called on f itself. BahnAnsichten passes the registered views to the callback,
    // and the window must react to the lane notice as one of them.
    BahnAnsichten([](IBahnAnsicht &a) { a.BahnAktualisieren(3); });
    EXPECT_EQ(f.Team[0].LTotal->text(), QStringLiteral("0420"));
    EXPECT_TRUE(f.Team[0].LPlus->isHidden());
    // The guest's lead appears without padding, "37", where the home side showed "  37"; these are
    // the two forms PlusText produces.
    EXPECT_EQ(f.Team[1].LPlus->text(), QStringLiteral("37"));
}

TEST_F(ErgebnisseTest, ErsatzspielerErstNachDemEinwechseln)
{
    spiel(6);
    // Player 7 is the home team's first substitute and is down to replace player 3. Everything
    // about him is set before the window opens, so Eingewechselt is the one value that differs
    // between the two rounds of checks.
    w->Mannschaften[1].Ersatz1 = 7;
    w->Spieler[7].Ersetzt = 3;
    w->Spieler[7].AktiverBlock().TotalText.setText("0123");
    TErgebnisse f;
    AktivesFenster = faErgebnisse;
    f.AnsichtZeigen(1);
    TTafelTeam &heim = f.Team[0];
    // The substitute's name is filled in from the start; his total and the "für ..." note have to
    // wait until he is in play.
    EXPECT_EQ(heim.Name[7]->text(), QStringLiteral("Spieler 7"));
    EXPECT_FALSE(heim.Total[7]->isVisibleTo(heim.G));
    EXPECT_FALSE(heim.Ersetzt[7]->isVisibleTo(heim.G));
    w->Spieler[7].Eingewechselt = 1;
    // Changing the player data alone does not redraw the row, so the head is filled again before
    // the second round.
    f.SpielergebnisKopfAnzeigen();
    EXPECT_TRUE(heim.Total[7]->isVisibleTo(heim.G));
    EXPECT_EQ(heim.Total[7]->text(), QStringLiteral("0123"));
    EXPECT_EQ(heim.Ersetzt[7]->text(), QStringLiteral("für Spieler 3"));
}

TEST_F(ErgebnisseTest, AlleGruppenRangiertJedeGruppeFuerSich)
{
    w->Art = TWettkArt::Einzelwettbewerb;
    w->StarterAnzahl = 3;
    w->Anzeigestand = QStringLiteral("aktuell");
    starter(1, "A", 400, 0, true);
    starter(2, "B", 300, 0, true);
    starter(3, "B", 350, 0, false);   // still playing: not in the result grid
    TErgebnistafel t;
    // Picking the entry is enough to rank and refill the grid; no separate fill call is made
    // before the rows are read.
    t.CGruppeCloseUp(QStringLiteral("alle Gruppen"));
    ASSERT_EQ(t.ModellErgebnis->rowCount(), 2);
    EXPECT_EQ(zelle(t, 0, tsWurfRang), QStringLiteral("001"));
    // Starter 2 leads group B with 300 although starter 3 has 350, because a starter who is still
    // playing takes no place. Starter 1 is first in group A, so both rows show 001.
    EXPECT_EQ(zelle(t, 1, tsWurfRang), QStringLiteral("001"));
    EXPECT_EQ(zelle(t, 0, tsNummer), QStringLiteral("001"));
    EXPECT_EQ(t.CGruppe->currentText(), QStringLiteral("alle Gruppen"));
    // With one ranking across the groups, 400 stays ahead of 300 and the second row moves from 001
    // to 002.
    t.CGruppeCloseUp(QStringLiteral("alle Spieler"));
    EXPECT_EQ(zelle(t, 1, tsWurfRang), QStringLiteral("002"));
    // the view "Summe" shows both starts added
    w->Spieler[1].Ergebnis2.Total = 50;
    // The first start's 400 and the second start's 50 give 450, although AktErgebnis still points
    // at the first start.
    t.CTotalCloseUp(QStringLiteral("Summe"));
    EXPECT_EQ(zelle(t, 0, tsTotal), QStringLiteral("450"));
}

TEST_F(ErgebnisseTest, BahnrasterNurWaehrendDesSpiels)
{
    w->Art = TWettkArt::Einzelwettbewerb;
    w->StarterAnzahl = 1;
    w->ErsteBahn = 1;
    w->LetzteBahn = 2;
    TSpielerDef &s = starter(1, "A", 120, 0, false);
    // Starter and lane refer to each other: the starter names lane 1, and lane 1 names slot 1 and
    // player 1. Both sides are set so that the lane row can show him.
    s.Bahn = 1;
    s.Eingewechselt = 1;
    s.Ergebnis1.Wurf = 15;
    Bahnen[1].Wettk = 1;
    Bahnen[1].Spieler = 1;
    TErgebnistafel t;
    t.ErgebnistafelFuellen();
    EXPECT_TRUE(t.GridStarter->isHidden());
    // This is the only change between the two fills, so it alone decides whether the lane grid
    // appears.
    w->SpielLaeuft = 1;
    t.ErgebnistafelFuellen();
    ASSERT_FALSE(t.GridStarter->isHidden());
    // The grid has one row per lane from ErsteBahn to LetzteBahn, so lane 2 gets a row although
    // nobody plays there.
    ASSERT_EQ(t.ModellStarter->rowCount(), 2);
    EXPECT_EQ(t.ModellStarter->item(0, tsNummer)->text(), QStringLiteral("01"));
    EXPECT_EQ(t.ModellStarter->item(0, tsWurfRang)->text(), QStringLiteral("15"));
    // 15389394 is EAD2D2 in hexadecimal. Read with red in the lowest byte, it gives red D2, green
    // D2 and blue EA.
    EXPECT_EQ(t.ModellStarter->item(0, tsName)->foreground().color(), QColor(0xd2, 0xd2, 0xea));   // 15389394
    EXPECT_EQ(t.ModellErgebnis->rowCount(), 0);   // playing, not finished
}

TEST_F(ErgebnisseTest, ExportNachEndung)
{
    w->Art = TWettkArt::Einzelwettbewerb;
    w->StarterAnzahl = 2;
    w->Anzeigestand = QStringLiteral("aktuell");
    w->Anzeigeauswahl = QStringLiteral("alle Spieler");
    starter(1, "A", 400, 1, true);
    starter(2, "A", 300, 0, false);
    TErgebnistafel t;
    t.ErgebnistafelFuellen();
    QTemporaryDir dir;
    // a workbook's name takes ".xlsx", and the user is told when that changed the name
    struct Fall {
        const char *name;
        const char *geschrieben;
        bool html;
    };
    ScriptedDialogs dialoge;
    // Only the ending "html", in whatever case, selects the HTML format. "htm" and "xls" both
    // become "xlsx", while "XLSX" already counts as a workbook ending and keeps its spelling.
    for (const Fall &f : {Fall{"liste.HTML", "liste.HTML", true}, Fall{"liste.htm", "liste.xlsx", false},
                          Fall{"liste.xls", "liste.xlsx", false}, Fall{"liste.XLSX", "liste.XLSX", false}}) {
        // The record is emptied for each case, so the counts of suggestions and notices below
        // belong to this export alone.
        dialoge.leeren();
        dialoge.dateiAntworten(dir.filePath(QString::fromLatin1(f.name)));
        ASSERT_TRUE(t.MListeExportierenClick()) << f.name;
        ASSERT_EQ(dialoge.dateiVorschlaege().size(), 1u);
        EXPECT_TRUE(dialoge.dateiVorschlaege()[0].endsWith(QStringLiteral("Einzelergebnisliste.xlsx")));
        const bool anders = QString::fromLatin1(f.name) != QString::fromLatin1(f.geschrieben);
        // One notice is expected when the written name differs from the chosen one, and none
        // otherwise.
        ASSERT_EQ(dialoge.anfragen().size(), anders ? 1u : 0u) << f.name;
        if (anders)
            EXPECT_EQ(dialoge.letzte().zeile2, QDir::toNativeSeparators(dir.filePath(QString::fromLatin1(f.geschrieben))));
        QFile d(dir.filePath(QString::fromLatin1(f.geschrieben)));
        ASSERT_TRUE(d.open(QIODevice::ReadOnly)) << f.geschrieben;
        const QByteArray inhalt = d.readAll();
        // A workbook is a ZIP container, and its first two bytes are "PK". That tells the formats
        // apart without trusting the file name.
        EXPECT_EQ(inhalt.startsWith("PK"), !f.html) << f.name;
        if (f.html)
            EXPECT_TRUE(inhalt.contains("Starter 1") && !inhalt.contains("Starter 2"));
    }
    // the workbook as a spreadsheet program reads it: the finished starter only
    const QString zellen = ArbeitsmappeZellen(dir.filePath("liste.xlsx"));
    // The workbook's text is packed, so it cannot be searched as raw bytes like the HTML file;
    // ArbeitsmappeZellen supplies the cell contents.
    EXPECT_TRUE(zellen.contains("Starter 1")) << zellen.toStdString();
    EXPECT_FALSE(zellen.contains("Starter 2"));
}

TEST_F(ErgebnisseTest, SpaltenFestlegenNurFuerDenAdministrator)
{
    w->Art = TWettkArt::Einzelwettbewerb;
    TErgebnistafel t;
    t.ErgebnistafelFuellen();
    // This is a copy of a global layout, which the test changes and puts back at the end. The
    // checks in between are EXPECTs, which do not leave the function, so the last line is reached
    // even when one fails.
    const TGridDef vorher = SpaltenLayouts(15);
    t.GridErgebnis->setColumnWidth(1, 333);
    AngemeldeterBenutzer.Name = QStringLiteral("Kassierer");
    t.MSpaltenFestlegenClick();
    EXPECT_EQ(SpaltenLayouts(15).Wert[2], vorher.Wert[2]);
    AngemeldeterBenutzer.Name = QStringLiteral("Administrator");
    t.MSpaltenFestlegenClick();
    // Column 1 is kept in entry 2 as width times 100 plus 1, so 333 becomes 33301.
    EXPECT_EQ(SpaltenLayouts(15).Wert[2], 333 * 100 + 1);
    SpaltenLayouts(15) = vorher;
}

// Above 100 percent the result columns widen with the zoom; the grids carry the window's look.
TEST_F(ErgebnisseTest, SpaltenWachsenMitDemZoom)
{
    w->Art = TWettkArt::Einzelwettbewerb;
    // This board is built with FormSize as the test finds it, which the expected factor takes to
    // be 100.
    TErgebnistafel normal;
    UiUmgebung().FormSize = 150;
    TErgebnistafel gross;
    // The zoom is global, so it goes back to 100 as soon as the second board is built. The widths
    // compared below were therefore fixed during construction.
    UiUmgebung().FormSize = 100;
    // The expected width multiplies before it divides, so fractions are cut off: a width of 75
    // would become 112.
    for (int c : {1, 2, 3})
        EXPECT_EQ(gross.GridErgebnis->columnWidth(c), normal.GridErgebnis->columnWidth(c) * 150 / 100) << c;
    EXPECT_TRUE(gross.GridErgebnis->alternatingRowColors());
    EXPECT_TRUE(gross.GridStarter->horizontalHeader()->styleSheet().contains(QStringLiteral("font-weight: bold")));
}

} // namespace
