/*
 * These tests save teams and their player rows into a temporary club database and read them back,
 * partly through the storage functions and partly with plain SQL. The fixture supplies ready-made
 * team records, filled player lists and one-value queries, so each test can compare what was
 * handed over with what the tables hold. One test makes the database reject a single player row
 * and expects the earlier state to remain complete. The last test needs no database and checks
 * only the hint given for incomplete team data.
 */
#include "club/mannschaftspeicher.h"
#include "foundation/datenbankfehler.h"
#include "support/db/tempdatenbank.h"

#include <QSqlQuery>
#include <QVariant>

using namespace clubmannschaft;

namespace {

class MannschaftSpeicherTest : public DatenbankTest {
protected:
    // Returns the first column of the first row as text. A query without rows yields the marker
    // "<keine Zeile>", which keeps "no row" apart from an empty or NULL value. A statement that
    // fails is recorded as a test failure, but the test carries on.
    QString wert(const QString &sql)
    {
        QSqlQuery q(db().DBClubdaten.Db());
        EXPECT_TRUE(q.exec(sql));
        return q.next() ? q.value(0).toString() : QStringLiteral("<keine Zeile>");
    }
    // Text that is not a number becomes 0, so an expected 0 would also match a missing row; the
    // COUNT queries used here always return one.
    int zaehlen(const QString &sql) { return wert(sql).toInt(); }

    // The general text ends in CR LF on purpose: a save or load that trims it or converts line
    // ends would fail the comparison.
    static TMannschaftZeile zeile(const QString &kurz, const QString &name)
    {
        TMannschaftZeile m;
        m.Kurzname = kurz;
        m.Name = name;
        m.Mfuehrer = "Kapitaen";
        m.Verband = "BKV";
        m.Gruppe = "Herren";
        m.Klasse = "Kreisliga";
        m.Verein = "KSV";
        m.Vereinsnr = "123";
        m.Allgemein = "Zeile0\r\nZeile1\r\n";
        return m;
    }
    // Writes name and pass number for positions 1 to anzahl and leaves the other positions and
    // fields as they were. With prefix "A", position 4 gets the name A4 and the pass number A44 (4
    // * 11).
    static void spieler(TMannschaftPositionen &t, const QString &vorsilbe, int anzahl)
    {
        for (int p = 1; p <= anzahl; ++p) {
            t.Spieler(p).Name = vorsilbe + QString::number(p);
            t.Spieler(p).Passnr = QStringLiteral("%1%2").arg(vorsilbe).arg(p * 11);
        }
    }
};

TEST_F(MannschaftSpeicherTest, VierSpielerErgebenZehnZeilenUnterDemKurznamen)
{
    TMannschaftPositionen t;
    spieler(t, "A", 4);
    t.Spieler(2).Mobil = "0170";
    t.Spieler(3).Kurzname = "kurz3";
    MannschaftSpeichern(db(), zeile("ERSTE", "KSV Herren"), t);

    EXPECT_EQ(zaehlen("SELECT COUNT(*) FROM MANNSCHAFT"), 1);
    // All ten positions are stored, not just the filled ones: 4 players plus 6 rows with an empty
    // name.
    EXPECT_EQ(zaehlen("SELECT COUNT(*) FROM MANNSCHSPIELER WHERE MANNSCHAFT = 'ERSTE'"), 10);
    EXPECT_EQ(zaehlen("SELECT COUNT(*) FROM MANNSCHSPIELER WHERE MANNSCHAFT = 'ERSTE' AND COALESCE(NAME, '') = ''"), 6);
    EXPECT_EQ(wert("SELECT MIN(NUMMER) || '-' || MAX(NUMMER) FROM MANNSCHSPIELER"), "1-10");
    EXPECT_EQ(wert("SELECT ALLGEMEIN FROM MANNSCHAFT"), "Zeile0\r\nZeile1\r\n");
    EXPECT_TRUE(MannschaftVorhanden(db(), "ERSTE"));
    EXPECT_FALSE(MannschaftVorhanden(db(), "KSV Herren"));   // the key is the short name

    QSqlQuery q(db().DBClubdaten.Db());
    ASSERT_TRUE(q.exec("SELECT * FROM MANNSCHAFT"));
    ASSERT_TRUE(q.next());
    const TMannschaftZeile gelesen = ZeileLesen(q.record());
    EXPECT_EQ(gelesen.Kurzname, "ERSTE");
    EXPECT_EQ(gelesen.Vereinsnr, "123");
    EXPECT_EQ(gelesen.Allgemein, "Zeile0\r\nZeile1\r\n");

    // Position 9 gets a name in memory while its row is deleted, so loading finds nothing for it.
    // The name must survive, because loading overwrites only positions that have a row; position 5
    // has one and comes back empty.
    TMannschaftPositionen geladen;
    geladen.Spieler(9).Name = "bleibt";
    dbs().Sql(TDbArt::Club, "DELETE FROM MANNSCHSPIELER WHERE NUMMER = 9");
    MannschSpielerLaden(db(), "ERSTE", geladen);
    EXPECT_EQ(geladen.Spieler(1).Name, "A1");
    EXPECT_EQ(geladen.Spieler(4).Passnr, "A44");
    EXPECT_EQ(geladen.Spieler(2).Mobil, "0170");
    EXPECT_EQ(geladen.Spieler(3).Kurzname, "kurz3");
    EXPECT_TRUE(geladen.Spieler(5).Name.isEmpty());
    EXPECT_EQ(geladen.Spieler(9).Name, "bleibt");
}

// Both teams are called "KSV" and differ only in their short name, so a player row keyed by the
// team name would mix them up. Two teams with ten rows each make 20; adding instead of updating on
// the second save of "ERSTE" would give 30.
TEST_F(MannschaftSpeicherTest, ZweiMannschaftenGleichenNamensTeilenKeineSpieler)
{
    TMannschaftPositionen a, b;
    spieler(a, "A", 6);
    spieler(b, "B", 5);
    MannschaftSpeichern(db(), zeile("ERSTE", "KSV"), a);
    MannschaftSpeichern(db(), zeile("ZWEITE", "KSV"), b);
    // saved again: rows are updated, not added
    a.Spieler(1).Name = "A1neu";
    MannschaftSpeichern(db(), zeile("ERSTE", "KSV"), a);

    EXPECT_EQ(zaehlen("SELECT COUNT(*) FROM MANNSCHAFT"), 2);
    EXPECT_EQ(zaehlen("SELECT COUNT(*) FROM MANNSCHSPIELER"), 20);
    TMannschaftPositionen geladen;
    MannschSpielerLaden(db(), "ZWEITE", geladen);
    EXPECT_EQ(geladen.Spieler(1).Name, "B1");
    // Team A has a sixth player and team B does not, so an A6 here would show rows leaking between
    // the teams.
    EXPECT_TRUE(geladen.Spieler(6).Name.isEmpty());

    MannschSpielerLoeschen(db(), "ERSTE");
    EXPECT_EQ(zaehlen("SELECT COUNT(*) FROM MANNSCHSPIELER WHERE MANNSCHAFT = 'ERSTE'"), 0);
    EXPECT_EQ(zaehlen("SELECT COUNT(*) FROM MANNSCHSPIELER WHERE MANNSCHAFT = 'ZWEITE'"), 10);
}

TEST_F(MannschaftSpeicherTest, EineAbgelehntePositionLaesstDieVorigeMannschaftGanz)
{
    TMannschaftPositionen t;
    spieler(t, "A", 4);
    MannschaftSpeichern(db(), zeile("ERSTE", "KSV"), t);
    // The trigger is created after the first save, so that one succeeds. From then on an update of
    // row 7 raises an error while the other rows are accepted, which makes the second save fail
    // partway.
    dbs().Sql(TDbArt::Club, "CREATE EXCEPTION E_TEST 'Testfehler'");
    dbs().Sql(TDbArt::Club, "CREATE TRIGGER T_TEST FOR MANNSCHSPIELER BEFORE UPDATE AS BEGIN "
                            "IF (NEW.NUMMER = 7) THEN EXCEPTION E_TEST; END");
    TMannschaftZeile neu = zeile("ERSTE", "KSV neu");
    neu.Mfuehrer = "Neu";
    // Eight new players replace the four old names and also fill position 7, the rejected one.
    spieler(t, "N", 8);
    EXPECT_THROW(MannschaftSpeichern(db(), neu, t), TDatenbankFehler);
    // The failed save must not leave its transaction open, and neither the team row nor any player
    // row may show the new values.
    EXPECT_FALSE(db().DBClubdaten.TransaktionAktiv());
    EXPECT_EQ(wert("SELECT NAME || '/' || MFUEHRER FROM MANNSCHAFT"), "KSV/Kapitaen");
    EXPECT_EQ(wert("SELECT NAME FROM MANNSCHSPIELER WHERE NUMMER = 1"), "A1");
    EXPECT_EQ(zaehlen("SELECT COUNT(*) FROM MANNSCHSPIELER WHERE NAME STARTING WITH 'N'"), 0);
}

// Only the first missing entry is reported, in the order name, class, group: with all three empty
// the hint names the team name. A group of a single blank counts as missing, and complete data
// gives an empty hint.
TEST(MannschaftPruefen, ErsteFehlendeAngabe)
{
    const struct {
        const char *name, *klasse, *gruppe, *hinweis;
    } faelle[] = {
        {"", "Kreisliga", "Herren", "Mannschaftsname fehlt !"},
        {"KSV", "", "Herren", "Klasse fehlt !"},
        {"KSV", "Kreisliga", " ", "Gruppe fehlt !"},
        {"", "", "", "Mannschaftsname fehlt !"},
        {"KSV", "Kreisliga", "Herren", ""},
    };
    for (const auto &f : faelle) {
        TMannschaftZeile m;
        m.Name = f.name;
        m.Klasse = f.klasse;
        m.Gruppe = f.gruppe;
        EXPECT_EQ(PruefHinweis(m), QString::fromUtf8(f.hinweis)) << f.name << '|' << f.klasse << '|' << f.gruppe;
    }
}

} // namespace
