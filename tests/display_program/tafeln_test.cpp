// Display settings, team board and single board.
#include "anzeige_fixture.h"

#include "display_program/einzeltafel.h"
#include "display_program/einzeltafel_logik.h"
#include "display_program/teamtafel.h"
#include "display_program/teamtafel_logik.h"
#include "display_program/anzeigetexte.h"
#include "foundation/colors.h"
#include "foundation/helpers.h"

namespace {

// Reads the colour from the label's palette, so the colour checks below compare what the board put
// into the WindowText role, not painted pixels.
QColor farbe(QLabel *l)
{
    return l->palette().color(QPalette::WindowText);
}

} // namespace

// The path does not exist, so each value checked here is a built-in default. A changed default
// shows up in this test first.
TEST(Anzeigeeinstellungen, VorgabenOhneDatei)
{
    const TAnzeigeEinstellungen e = AnzeigeEinstellungenLesen(QStringLiteral("/nicht/da/Anzeige.inf"));
    EXPECT_EQ(e.Header.Name, QStringLiteral("Arial"));
    EXPECT_EQ(e.Header.Groesse, 32);
    EXPECT_EQ(e.Ergebnis.Groesse, 18);
    EXPECT_TRUE(e.Spielbahnen);
    EXPECT_TRUE(e.ListeWechsel);
    EXPECT_EQ(e.listeIntervallMs(), 20000);
    EXPECT_EQ(e.ColorTGestartet, 5980732);
    // Column settings count from 1: Breite[15] is the fifteenth starter column and Sichtbar[16]
    // the sixteenth. The computed grid counts from 0, so the same sixteenth column is index 15
    // there.
    EXPECT_EQ(e.Starter.Breite[15], 60);
    EXPECT_FALSE(e.Starter.Sichtbar[16]);
}

// Mixes usable and unusable values in one file. A bad value costs only its own key:
// HeaderFontSize=gross falls back to 32 while HeaderFontName next to it is taken over as Tahoma.
TEST(Anzeigeeinstellungen, DateiWerteUndUngueltigeZahlen)
{
    QTemporaryDir d;
    const QString pfad = d.filePath(QStringLiteral("Anzeige.inf"));
    DateiSchreiben(pfad, "[Anzeige]\r\nListeIntervall=0\r\nHeaderFontName=Tahoma\r\nHeaderFontSize=gross\r\n"
                         "TabStarter=70,220,130,180,180,80,70,70,70,70,70,70,70,70,60,55\r\nManuell=1\r\n"
                         "TabErgtafel=300,0,70,70,70,80\r\n[Color]\r\nColorTFertig=255\r\nColorTafel=abc\r\n");
    const TAnzeigeEinstellungen e = AnzeigeEinstellungenLesen(pfad);
    // An interval of 0 is refused as well as text would be, and the default of 20000 ms applies.
    EXPECT_EQ(e.listeIntervallMs(), 20000);
    EXPECT_EQ(e.Header.Name, QStringLiteral("Tahoma"));
    EXPECT_EQ(e.Header.Groesse, 32);
    // TabStarter lists sixteen widths here. The sixteenth, 55, is what turns the last column on;
    // with the default settings it is hidden.
    EXPECT_TRUE(e.Starter.Sichtbar[16]);
    EXPECT_EQ(e.ColorTFertig, 255);
    EXPECT_EQ(e.ColorTafel, 10451556);
    // Widths from TabErgtafel replace the computed ones. The name column is 300 here, while the
    // same screen width of 1365 gives 298 with default settings.
    const TTafelGeometrie g = TafelGeometrieBerechnen(1365, e);
    EXPECT_EQ(g.Klassikspalten[0], 300);
    EXPECT_EQ(g.Klassikspalten[1], 0);   // Bahn hidden
    EXPECT_EQ(g.Klassikspalten[5], 80);
}

// With default settings the column widths follow from the screen width. Going from 1365 to 1024
// the name column shrinks from 210 to 150 in the set view and from 298 to 190 in the classic view.
TEST(Tafelgeometrie, BreiteBestimmtNamensspalten)
{
    const TAnzeigeEinstellungen e;
    const TTafelGeometrie breit = TafelGeometrieBerechnen(1365, e);
    EXPECT_EQ(breit.Boxbreite, 662);
    EXPECT_EQ(breit.Satzspalten[0], 210);
    EXPECT_EQ(breit.Klassikspalten[0], 298);
    const TTafelGeometrie schmal = TafelGeometrieBerechnen(1024, e);
    // Comparing the whole array pins all nine set columns at once. The last one has width 0 at
    // this screen width.
    EXPECT_EQ(schmal.Satzspalten, (std::array<int, 9>{150, 42, 49, 49, 49, 49, 55, 38, 0}));
    EXPECT_EQ(schmal.Klassikspalten[0], 190);
    EXPECT_EQ(schmal.Klassikspalten[2], 60);
}

// PunkteText writes a point and one decimal even for whole numbers, so 2 becomes "2.0". The
// board's points labels are compared with this form further down.
TEST(Punkte, TextMitEinerNachkommastelle)
{
    EXPECT_EQ(PunkteText(2.5f), QStringLiteral("2.5"));
    EXPECT_EQ(PunkteText(12.5f), QStringLiteral("12.5"));
    EXPECT_EQ(PunkteText(2.0f), QStringLiteral("2.0"));
    EXPECT_EQ(PunkteText(0.0f), QStringLiteral("0.0"));
    EXPECT_EQ(PunkteText(0.7f), QStringLiteral("0.7"));
    // Empty or non-numeric text gives an empty optional, which keeps "no value" apart from real 0
    // points. Callers have to check it before they dereference.
    EXPECT_FALSE(PunkteLesen(QString()).has_value());
    EXPECT_FALSE(PunkteLesen(QStringLiteral("x")).has_value());
    // Reading accepts a decimal comma and surplus zeros, although PunkteText writes a point.
    EXPECT_FLOAT_EQ(*PunkteLesen(QStringLiteral("12,50000")), 12.5f);
}

// Gives each test a fresh window with one team match loaded but no board view chosen yet. The
// tests pick the view themselves with a "9|..." command.
class Teamtafel : public AnzeigeFixture {
protected:
    void SetUp() override
    {
        starten("[Tcp]\r\nPort=0\r\n");
        // The players cover the states the board tells apart. Anna has started, Berta has both
        // flags set and counts as finished, Clara has neither. Player 7 is a substitute whose last
        // field, 2, names Berta as the one replaced. Player 11 lands in the first guest row.
        alle({"2|1|True|Liga|6|20|2|True|False|True|False|1|1|4", "1|1",
              "6|1|1|Heim|GER|A|0|7|8|Kapitän Heim", "6|1|2|Gast|AUT|A|0|17|18|Kapitän Gast",
              "4|1|1|Anna||Heim||||1|True|False", "5|1|1|60|200|90|3|290|3.0|0|150|1.0|140|0.5|0|0|0|0",
              "4|1|2|Berta||Heim||||2|True|True", "4|1|7|Ersatz||Heim||||0|False|False|0||0|2",
              "4|1|11|Clara||Gast||||3|False|False",
              "7|1|1|120|800|300|10|1100|12|0|0|0|12.5", "7|1|2|118|790|290|12|1080|0|0|0|0|2"});
    }
    // Follows the window pointer on each call, so it may be used only after SetUp has built the
    // window.
    TTeamtafel &t() { return *fenster->PanelErgebnis; }
};

TEST_F(Teamtafel, KlassischeAnsichtZeilenFarbenSummen)
{
    // In this command the fourth field picks the set view (True) or the classic view (False), the
    // fifth the team board. The last field is 0 for a full redraw or a player number for a refresh
    // of that player's rows.
    ASSERT_TRUE(fenster->BefehlAusfuehren(QStringLiteral("9|1|16|False|True|False|alle Spieler|0")));
    EXPECT_EQ(fenster->vorderesPanel(), &t());
    EXPECT_EQ(t().LHeim->text(), QStringLiteral("Heim"));
    EXPECT_EQ(t().LGastMannschfName->text(), QStringLiteral("Kapitän Gast"));
    const auto &e = fenster->einstellungen();
    const auto &h = t().GHeim;
    EXPECT_EQ(h.zelle(0, 1)->text(), QStringLiteral("Anna"));
    EXPECT_EQ(h.zelle(1, 1)->text(), QStringLiteral("1"));
    EXPECT_EQ(farbe(h.zelle(0, 1)), colors::toQColor(e.ColorTGestartet));
    EXPECT_EQ(h.zelle(5, 1)->text(), QStringLiteral("290"));
    EXPECT_EQ(h.zelle(1, 2)->text(), QString());   // finished: no lane
    EXPECT_EQ(farbe(h.zelle(0, 2)), colors::toQColor(e.ColorTFertig));
    EXPECT_EQ(farbe(t().GGast.zelle(0, 1)), colors::toQColor(e.ColorTSpieler));
    // substitute not started: name, no results, no "für"
    EXPECT_EQ(h.zelle(0, 7)->text(), QStringLiteral("Ersatz"));
    // isHidden reports the label's own hidden state and does not depend on the window being on
    // screen, which isVisible would.
    EXPECT_TRUE(h.zelle(5, 7)->isHidden());
    EXPECT_TRUE(h.Fuer[0]->isHidden());
    // The text is filled in even while the label is hidden, so text and visibility have to be
    // checked separately.
    EXPECT_EQ(h.Fuer[0]->text(), QStringLiteral("für Berta"));
    EXPECT_FALSE(h.Ersatz->isHidden());
    // totals: plus 10 shown, plus "12" shown, points 12.5 and 2.0
    EXPECT_EQ(t().LErgebnisHeim->text(), QStringLiteral("1100"));
    EXPECT_FALSE(t().LPlusHeim->isHidden());
    EXPECT_EQ(t().LPunkteHeim->text(), QStringLiteral("12.5"));
    EXPECT_EQ(t().LPunkteGast->text(), QStringLiteral("2.0"));
    EXPECT_FALSE(t().LPunkteT->isHidden());

    // The ninth field drops from 12 to 0, which has to hide the plus label. Player 7's first flag
    // then turns True, and the redraw after both messages brings the changes onto the board.
    fenster->BefehlAusfuehren(QStringLiteral("7|1|1|120|800|300|10|1100|0|0|0|0|12.5"));
    fenster->BefehlAusfuehren(QStringLiteral("4|1|7|Ersatz||Heim||||5|True|False|0||0|2"));
    fenster->BefehlAusfuehren(QStringLiteral("9|1|16|False|True|False|alle Spieler|0"));
    EXPECT_TRUE(t().LPlusHeim->isHidden());    // plus "0"
    EXPECT_FALSE(h.zelle(5, 7)->isHidden());   // started substitute shows results and "für"
    EXPECT_FALSE(h.Fuer[0]->isHidden());
}

TEST_F(Teamtafel, SpielerProMannschaftUndAchtZeilen)
{
    // The block is sent again with 4 instead of 6 players per team. Rows 5 and 6 disappear in both
    // boxes, while the substitute rows 7 and 8 keep their places below.
    alle({"2|1|True|Liga|4|20|2|True|False|True|False|1|1|4", "9|1|16|False|True|False|alle Spieler|0"});
    for (const auto *box : {&t().GHeim, &t().GGast}) {
        EXPECT_TRUE(box->zelle(0, 5)->isHidden());
        EXPECT_TRUE(box->zelle(2, 6)->isHidden());
        EXPECT_FALSE(box->zelle(0, 4)->isHidden());
    }
    // Row 6 serves as the reference although it is hidden, since its position stays valid. Row 7
    // lies 55 below it and row 8 another 62, so the substitutes stand apart from the regular rows.
    const int oben6 = t().GHeim.zelle(0, 6)->y();
    EXPECT_EQ(t().GHeim.zelle(0, 7)->y(), oben6 + 55);
    EXPECT_EQ(t().GHeim.zelle(0, 8)->y(), oben6 + 117);
    for (const bool satz : {false, true}) {
        // The sixth field, now True, selects the layout with eight equal rows. Both views must
        // treat it alike, so the loop runs through each view and each team.
        fenster->BefehlAusfuehren(QStringLiteral("9|1|16|%1|True|True|alle Spieler|0").arg(satz ? "True" : "False"));
        for (int team = 0; team < 2; ++team) {
            const auto &box = t().box(satz, team);
            SCOPED_TRACE(satz ? "Satz" : "Klassisch");
            EXPECT_TRUE(box.Ersatz->isHidden());
            EXPECT_TRUE(box.Fuer[0]->isHidden() && box.Fuer[1]->isHidden());
            const int y5 = box.zelle(0, 5)->y(), y6 = box.zelle(0, 6)->y();
            // The distance from row 5 to row 6 is the normal step. Rows 7 and 8 have to continue
            // with it, without the extra gap used for substitutes.
            EXPECT_EQ(box.zelle(0, 7)->y() - y6, y6 - y5);
            EXPECT_EQ(box.zelle(0, 8)->y() - box.zelle(0, 7)->y(), y6 - y5);
            // Row 8 is shown although the block has 4 players per team and no player 8 was sent.
            EXPECT_FALSE(box.zelle(0, 8)->isHidden());
        }
    }
}

TEST_F(Teamtafel, SatzansichtGewonnenerSatzUndZeilenRefresh)
{
    const auto &e = fenster->einstellungen();
    // Works on a copy, so the window's own settings stay unchanged. The two colours are set to
    // clearly different values, otherwise a won set could not be told from a lost one.
    TAnzeigeEinstellungen farbig = e;
    farbig.ColorTSpielerGew = 255;
    farbig.ColorTSpielerSatz = 0;
    // The changed settings go straight to the board, together with the screen width it needs for
    // its geometry. They must be in place before the next command draws the rows.
    t().EinstellungenAnwenden(farbig, 1365);
    fenster->BefehlAusfuehren(QStringLiteral("9|1|16|True|True|False|alle Spieler|0"));
    EXPECT_FALSE(t().GSHeim.Box->isHidden());
    EXPECT_TRUE(t().GHeim.Box->isHidden());
    const auto &h = t().GSHeim;
    EXPECT_EQ(h.zelle(2, 1)->text(), QStringLiteral("150"));
    // Anna's result message carries pairs of pins and set points: 150 with 1.0, then 140 with 0.5.
    // Only the full point gives the winning colour.
    EXPECT_EQ(farbe(h.zelle(2, 1)), colors::toQColor(255));   // set points 1.0: won
    EXPECT_EQ(farbe(h.zelle(3, 1)), colors::toQColor(0));     // 0.5: not won
    EXPECT_FALSE(h.zelle(7, 1)->isHidden());
    EXPECT_EQ(h.zelle(7, 1)->text(), QStringLiteral("3.0"));
    EXPECT_EQ(h.zelle(8, 1)->text(), QStringLiteral("0.0"));  // MaP keeps its text

    // row refresh of player 9, named by no substitute row: only the totals change
    const QString vorher = h.zelle(0, 7)->text();
    fenster->BefehlAusfuehren(QStringLiteral("7|1|1|121|801|300|10|1101|12|0|0|0|12.5"));
    fenster->BefehlAusfuehren(QStringLiteral("4|1|9|Neun||Heim||||4|True|False"));
    fenster->BefehlAusfuehren(QStringLiteral("9|1|16|True|True|False|alle Spieler|9"));
    EXPECT_EQ(t().LErgebnisHeim->text(), QStringLiteral("1101"));
    EXPECT_EQ(h.zelle(0, 7)->text(), vorher);
    // Asks the row lookup directly. Its empty list for player 9 is the reason the refresh left the
    // row texts alone.
    const TZeilenOrt ort = ZeilenDesSpielers(fenster->zustand().block(1), 9);
    EXPECT_TRUE(ort.Zeilen.empty());
}

namespace {

// A single-competition block on lanes 3 to 6 with finished players.
TAnzeigeDaten Einzelblock(int fertige, int spielerzahl)
{
    TAnzeigeDaten b;
    // The reset comes first, because it would wipe anything set before it.
    AnzeigeDatenZuruecksetzen(b);
    b.Aktiv = b.Einzel = b.Gestartet = true;
    b.ErsteBahn = 3;
    b.LetzteBahn = 6;
    b.Spielerzahl = spielerzahl;
    b.Gruppenfilter = QStringLiteral("alle Spieler");
    b.Wettkampfmodus = 3;
    // Players count from 1. Odd numbers go into group A and even ones into group B, so five
    // players give three in A and two in B.
    for (int i = 1; i <= fertige; ++i) {
        TAnzeigeSpieler &s = b.Spieler[i];
        s.Anzeigename = QStringLiteral("S%1").arg(i);
        s.Gruppe = i % 2 ? QStringLiteral("A") : QStringLiteral("B");
        s.Fertig = true;
        // Places run against the player numbers: with five players S1 gets place 5 and S5 place 1.
        // A list left in input order therefore fails the ranking test.
        s.Ergebnis.Platz = fertige + 1 - i;
        s.Ergebnis.Total = QString::number(100 + i);
    }
    return b;
}

} // namespace

TEST(Einzeltafel, StarterzeilenNachBahnUndStartstatus)
{
    // No players are counted in this block, yet Eva still appears, because the starter rows are
    // found through the lanes.
    TAnzeigeDaten b = Einzelblock(0, 0);
    TAnzeigeSpieler &s = b.Spieler[1];
    s.Anzeigename = QStringLiteral("Eva");
    s.Bahn = 4;
    s.Gestartet = true;
    s.Ergebnis.Fehler = QStringLiteral("0");
    s.Ergebnis.Total = QStringLiteral("95");
    s.Ergebnis.Volle = QStringLiteral("0");
    // Links lane 4 to player 1. The player's own Bahn field is set to match, so both directions
    // agree.
    b.Bahnen[4] = 1;
    TEinzeltafelInhalt inhalt{QString(), StarterGridLeer(), SpielerGridLeer(), MannschaftGridLeer()};
    const TAnzeigeEinstellungen e;
    // Refills the same content object on each call. The later checks rely on old cell texts being
    // cleared and not left over.
    EinzeltafelBerechnen(b, e, inhalt);
    // One row per lane from 3 to 6, occupied or not. Lane 4 is therefore row 1, and row 0 for lane
    // 3 stays empty.
    ASSERT_EQ(inhalt.Starter.Zeilen.size(), 4);
    EXPECT_EQ(inhalt.Starter.zelle(1, 1), QStringLiteral("Eva"));
    EXPECT_EQ(inhalt.Starter.zelle(1, 0), QStringLiteral("04"));
    EXPECT_EQ(inhalt.Starter.zelle(1, 13), QStringLiteral("0"));   // Fehler 0 shows once a total exists
    EXPECT_EQ(inhalt.Starter.zelle(1, 11), QString());             // Volle 0 stays empty
    EXPECT_EQ(inhalt.Starter.zelle(0, 1), QString());
    // The sum comes to 1480 and covers fifteen columns; the hidden sixteenth does not count.
    EXPECT_EQ(inhalt.Starter.sichtbareBreite(), 70 + 220 + 130 + 180 + 180 + 80 + 70 * 8 + 60);

    // A total of "0" counts as no total, so the error count of 0 goes blank too. s refers into b,
    // so the change reaches the next calculation.
    s.Ergebnis.Total = QStringLiteral("0");
    EinzeltafelBerechnen(b, e, inhalt);
    EXPECT_EQ(inhalt.Starter.zelle(1, 13), QString());
    b.Gestartet = false;   // names only
    EinzeltafelBerechnen(b, e, inhalt);
    EXPECT_EQ(inhalt.Starter.zelle(1, 1), QStringLiteral("Eva"));
    EXPECT_EQ(inhalt.Starter.zelle(1, 0), QString());
    EXPECT_EQ(inhalt.Starter.zelle(1, 15), QString());

    TAnzeigeEinstellungen ohneBahnen;
    ohneBahnen.Spielbahnen = false;
    EinzeltafelBerechnen(b, ohneBahnen, inhalt);
    EXPECT_FALSE(inhalt.Starter.Gezeigt);
    TAnzeigeEinstellungen kurz;
    // One width fewer than the sixteen columns. A column without a value is hidden and gets no
    // default width.
    TextNachGridAnzeige(QStringLiteral("70,220,130,180,180,80,70,70,70,70,70,70,70,70,60"), kurz.Starter);
    b.Gestartet = true;
    EinzeltafelBerechnen(b, kurz, inhalt);
    EXPECT_FALSE(inhalt.Starter.Sichtbar.at(15));   // 15 values: SaP hidden
}

TEST(Einzeltafel, RanglisteFilterUndMannschaften)
{
    TAnzeigeDaten b = Einzelblock(5, 6);
    // Player 6 has a name but is not finished, so the ranking has five rows although the block
    // counts six players.
    b.Spieler[6].Anzeigename = QStringLiteral("läuft noch");
    TEinzeltafelInhalt inhalt{QString(), StarterGridLeer(), SpielerGridLeer(), MannschaftGridLeer()};
    const TAnzeigeEinstellungen e;
    EinzeltafelBerechnen(b, e, inhalt);
    ASSERT_EQ(inhalt.Spieler.Zeilen.size(), 5);
    // Places are padded to three digits, lanes in the starter grid to two.
    EXPECT_EQ(inhalt.Spieler.zelle(0, 0), QStringLiteral("001"));
    EXPECT_EQ(inhalt.Spieler.zelle(0, 1), QStringLiteral("S5"));
    EXPECT_EQ(b.Spieler[1].Rangzeile, 1);
    EXPECT_FALSE(inhalt.Mannschaft.Gezeigt);

    b.Gruppenfilter = QStringLiteral("A");
    // Group A holds S1, S3 and S5, so three rows remain.
    EinzeltafelBerechnen(b, e, inhalt);
    EXPECT_EQ(inhalt.Spieler.Zeilen.size(), 3);

    // Switches from mode 3, where the team grid stayed hidden, to mode 5, where it is shown. M2
    // holds place 1 and has to come before M1 despite its higher index.
    b.Wettkampfmodus = 5;
    b.Mannschaftszahl = 2;
    b.Mannschaften[1].Name = QStringLiteral("M1");
    b.Mannschaften[1].Platz = 2;
    b.Mannschaften[2].Name = QStringLiteral("M2");
    b.Mannschaften[2].Platz = 1;
    b.Mannschaften[2].Wurf = QStringLiteral("120");
    b.Mannschaften[2].Total = QStringLiteral("500");
    EinzeltafelBerechnen(b, e, inhalt);
    ASSERT_TRUE(inhalt.Mannschaft.Gezeigt);
    ASSERT_EQ(inhalt.Mannschaft.Zeilen.size(), 2);
    EXPECT_EQ(inhalt.Mannschaft.zelle(0, 1), QStringLiteral("M2"));
    EXPECT_EQ(inhalt.Mannschaft.zelle(0, 8), QStringLiteral("500"));
    EXPECT_EQ(inhalt.Mannschaft.zelle(1, 8), QString());   // throws "0000": no results
}

// Pages move on by p rows, but the last page is pulled back to stay full: with 25 rows and 10 per
// page the first rows are 0, 10, 15 and then 0 again. A list that fits on one page keeps its
// position, and so does a page size of 0.
TEST(Einzeltafel, Blaettern)
{
    struct Fall { int aktuell, n, p, erwartet; };
    for (const Fall f : {Fall{0, 25, 10, 10}, Fall{10, 25, 10, 15}, Fall{15, 25, 10, 0}, Fall{0, 10, 10, 0},
                         Fall{3, 8, 10, 3}, Fall{0, 12, 0, 0}}) {
        EXPECT_EQ(NaechsteErsteZeile(f.aktuell, f.n, f.p), f.erwartet) << f.aktuell << " " << f.n << " " << f.p;
    }
}

TEST_F(AnzeigeFixture, EinzeltafelLeerenUndNeuZeichnen)
{
    starten("[Tcp]\r\nPort=0\r\n");
    // Mode 5 on lanes 1 to 2 gives two starter rows. The False in the fifth field of the last
    // command leads to the single board instead of the team board.
    alle({"2|1|True|Pokal|6|3|0|True|False|False|True|5|1|2", "4|1|1|A||||||1|True|False",
          "9|1|16|False|False|False|alle Spieler|0"});
    TEinzeltafel *t = fenster->PanelEinzelergebnis;
    EXPECT_FALSE(t->GridStarter->isHidden());
    EXPECT_FALSE(t->GridMannschaft->isHidden());   // mode 5
    EXPECT_EQ(t->zelle(t->GridStarter, 0, 1), QStringLiteral("A"));
    fenster->BefehlAusfuehren(QStringLiteral("1|4"));
    EXPECT_TRUE(t->GridStarter->isHidden() && t->GridSpieler->isHidden() && t->GridMannschaft->isHidden());
    EXPECT_EQ(t->zelle(t->GridStarter, 0, 1), QString());
    // Clearing empties the cells and hides the grids but keeps the two rows.
    EXPECT_EQ(t->zeilen(t->GridStarter), 2);
    // The page timer keeps running after the clearing, at the default interval of 20000 ms.
    EXPECT_TRUE(fenster->TimerTabWechsel.isActive());
    EXPECT_EQ(fenster->TimerTabWechsel.interval(), 20000);
}

TEST_F(AnzeigeFixture, RanglisteBlaettertSeitenweise)
{
    starten("[Tcp]\r\nPort=0\r\n");
    QStringList zeilen{"2|1|True|Lauf|6|25|0|True|False|False|True|3|1|4", "1|3"};
    for (int i = 1; i <= 25; ++i)
        zeilen << QStringLiteral("4|1|%1|S%1|A||||||True|True|%1").arg(i);
    zeilen << "9|1|16|False|False|False|alle Spieler|0";
    alle(zeilen);
    TEinzeltafel *t = fenster->PanelEinzelergebnis;
    ASSERT_EQ(t->zeilen(t->GridSpieler), 25);
    // The page size depends on the layout, so the test asks for it. The two limits below make sure
    // there is really something to page: 0 would never move on, and 25 would fit on one page.
    const int p = t->spielerProSeite();
    ASSERT_GT(p, 0);
    ASSERT_LT(p, 25);
    QCoreApplication::processEvents();
    std::vector<int> erste;
    for (int i = 0; i < 4; ++i) {
        // Calls the timer's handler directly, so four page turns need no waiting.
        fenster->TimerTabWechselGo();
        erste.push_back(t->ersteZeile(t->GridSpieler));
    }
    int erwartet = 0;
    for (int i = 0; i < 4; ++i) {
        // Replays the same four steps with the pure function, starting from row 0. With 10 rows
        // per page that would be 10, 15, 0, 10.
        erwartet = NaechsteErsteZeile(erwartet, 25, p);
        EXPECT_EQ(erste[static_cast<size_t>(i)], erwartet) << i;
    }
    // Paging only moves the view. Cell 0,0 still holds the first place afterwards.
    EXPECT_EQ(t->zelle(t->GridSpieler, 0, 0), QStringLiteral("001"));
}
