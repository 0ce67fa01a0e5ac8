/*
 * Checks saving a club team with its members to the club database and reading it back into a game.
 * MannschaftSpeichern takes one side of a game and writes a MANNSCHAFT row and ten MANNSCHSPIELER
 * rows, tied together by the short name. MannschaftLesen brings back the team row and
 * MannschSpielerLesen the members, so a full team needs both calls. Between these calls the tests
 * look at the tables with SQL of their own.
 */
#include "competitions/teamgame/spielallgemein.h"
#include "competitions/teamgame/spielmannschaft.h"
#include "foundation/datenbankfehler.h"
#include "foundation/state.h"
#include "support/db/tempdatenbank.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <memory>

namespace {

class SpielMannschaftTest : public DatenbankTest {
protected:
    void SetUp() override
    {
        DatenbankTest::SetUp();
        m_w = std::make_unique<TWettkDef>();
        m_w->Mannschaftsliste[1] = 1;
        m_w->Mannschaftsliste[2] = 2;
    }
    // Gives the first column of the first row; -1 marks a query without rows, so that it cannot
    // pass for a count of 0.
    int zaehlen(const QString &sql)
    {
        QSqlQuery q(db().DBClubdaten.Db());
        EXPECT_TRUE(q.exec(sql));
        return q.next() ? q.value(0).toInt() : -1;
    }
    QSqlRecord zeile(const QString &sql)
    {
        QSqlQuery q(db().DBClubdaten.Db());
        EXPECT_TRUE(q.exec(sql));
        return q.next() ? q.record() : QSqlRecord();
    }
    std::unique_ptr<TWettkDef> m_w;
};

TEST_F(SpielMannschaftTest, SpeichernZweimalUndLesen)
{
    TMannschaftDef &gast = m_w->Mannschaften[2];
    gast.Name = "SV Gast";
    gast.Mannschaftsfuehrer = "Kurz";
    m_w->Verband = "BKV";
    m_w->FaxAn = "Fax 1";
    m_w->FtpPasswort = "ftp";
    // Guest members sit in rows 11 to 20, so member n is Spieler[10 + n]; only six of them get a
    // name.
    for (int n = 1; n <= 6; ++n)
        m_w->Spieler[10 + n].Name = QStringLiteral("G%1").arg(n);
    m_w->Spieler[12].Titel = "Dr.";
    MannschaftSpeichern(db(), *m_w, 2, "SVG");
    // All ten rows of the team are stored, the four unnamed ones too.
    EXPECT_EQ(zaehlen("SELECT COUNT(*) FROM MANNSCHSPIELER WHERE MANNSCHAFT = 'SVG'"), 10);
    // Found again by its name under a new short name: its members move along.
    gast.Mannschaftsfuehrer = "Lang";
    MannschaftSpeichern(db(), *m_w, 2, "SVG2");
    EXPECT_EQ(zaehlen("SELECT COUNT(*) FROM MANNSCHAFT"), 1);
    EXPECT_EQ(zaehlen("SELECT COUNT(*) FROM MANNSCHSPIELER"), 10);
    EXPECT_EQ(zaehlen("SELECT COUNT(*) FROM MANNSCHSPIELER WHERE MANNSCHAFT = 'SVG2'"), 10);
    EXPECT_TRUE(MannschaftVorhanden(db(), "SV Gast"));
    // Only the whole name counts as a match, not its beginning.
    EXPECT_FALSE(MannschaftVorhanden(db(), "SV"));

    // Into the home team of another game, with settings; members 7-10 keep their data.
    auto r = std::make_unique<TWettkDef>();
    r->Mannschaftsliste[1] = 1;
    r->Mannschaftsliste[2] = 2;
    r->Spieler[8].Name = "bleibt";
    const QSqlRecord z = zeile("SELECT * FROM MANNSCHAFT");
    // The last argument decides whether the settings come along: with false association and fax
    // stay empty, with true they are filled.
    MannschaftLesen(db(), z, *r, 1, false);
    EXPECT_EQ(r->Mannschaften[1].Mannschaftsfuehrer, "Lang");
    EXPECT_EQ(r->Verband, "");
    EXPECT_EQ(r->FaxAn, "");
    MannschaftLesen(db(), z, *r, 1, true);
    EXPECT_EQ(r->Mannschaften[1].Text0, "SVG2");
    EXPECT_EQ(r->Verband, "BKV");
    EXPECT_EQ(r->FaxAn, "Fax 1");
    EXPECT_EQ(r->FtpPasswort, "ftp");
    // With rows 7 to 10 gone the read has nothing for member 8, so the name already there must
    // survive.
    dbs().Sql(TDbArt::Club, "DELETE FROM MANNSCHSPIELER WHERE NUMMER > 6");
    // Members are keyed by the short name. The empty row 1 also shows that MannschaftLesen loaded
    // no members.
    MannschSpielerLesen(db(), "SV Gast", *r, 1);   // the name finds nothing
    EXPECT_EQ(r->Spieler[1].Name, "");
    MannschSpielerLesen(db(), "SVG2", *r, 1);
    EXPECT_EQ(r->Spieler[1].Name, "G1");
    EXPECT_EQ(r->Spieler[2].Titel, "Dr.");
    EXPECT_EQ(r->Spieler[8].Name, "bleibt");
}

TEST_F(SpielMannschaftTest, EinAbgelehntesMitgliedLaesstDieVorigeMannschaftGanz)
{
    TMannschaftDef &heim = m_w->Mannschaften[1];
    heim.Name = "KSC";
    heim.Mannschaftsfuehrer = "Alt";
    for (int n = 1; n <= 4; ++n)
        m_w->Spieler[n].Name = QStringLiteral("A%1").arg(n);
    MannschaftSpeichern(db(), *m_w, 1, "KSC1");
    dbs().Sql(TDbArt::Club, "CREATE EXCEPTION E_TEST 'Testfehler'");
    // Refusing only member 7 makes the save fail among the members. The old short name, leader and
    // members must then still be there as a whole, with no N name left and no transaction open.
    dbs().Sql(TDbArt::Club, "CREATE TRIGGER T_TEST FOR MANNSCHSPIELER BEFORE INSERT AS BEGIN "
                            "IF (NEW.NUMMER = 7) THEN EXCEPTION E_TEST; END");
    heim.Mannschaftsfuehrer = "Neu";
    for (int n = 1; n <= 8; ++n)
        m_w->Spieler[n].Name = QStringLiteral("N%1").arg(n);
    EXPECT_THROW(MannschaftSpeichern(db(), *m_w, 1, "KSC2"), TDatenbankFehler);
    EXPECT_FALSE(db().DBClubdaten.TransaktionAktiv());
    EXPECT_EQ(zeile("SELECT KURZNAME || '/' || MFUEHRER FROM MANNSCHAFT").value(0).toString(), "KSC1/Alt");
    EXPECT_EQ(zaehlen("SELECT COUNT(*) FROM MANNSCHSPIELER WHERE MANNSCHAFT = 'KSC1' AND NAME STARTING WITH 'A'"), 4);
    EXPECT_EQ(zaehlen("SELECT COUNT(*) FROM MANNSCHSPIELER WHERE NAME STARTING WITH 'N'"), 0);
}

// A team taken from the team list gives its players the name that typing them would give,
// in the slot's name format.
TEST_F(SpielMannschaftTest, GeladeneMitgliederTragenIhrenAnzeigenamen)
{
    m_w->Mannschaften[1].Name = "KSC";
    m_w->Spieler[1].Vorname = "Anna";
    m_w->Spieler[1].Name = "Berg";
    m_w->Spieler[2].Name = "Ohnevorname";
    MannschaftSpeichern(db(), *m_w, 1, "KSC1");
    // Format 0 puts the first name in front, format 2 puts it after a comma; a player without a
    // first name gets the bare surname in both. The second case also reads home members into guest
    // rows 11 and 12.
    const struct {
        int format, team;
        const char *erster, *zweiter;
    } faelle[] = {{0, 1, "Anna Berg", "Ohnevorname"}, {2, 2, "Berg, Anna", "Ohnevorname"}};
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.format);
        auto r = std::make_unique<TWettkDef>();
        r->Mannschaftsliste[1] = 1;
        r->Mannschaftsliste[2] = 2;
        // Set before the read, because the display names are expected in this format right after
        // it.
        r->VornameName = f.format;
        MannschSpielerLesen(db(), "KSC1", *r, f.team);
        const int basis = f.team == 2 ? 10 : 0;
        EXPECT_EQ(r->Spieler[basis + 1].Spielername.text(), QString::fromLatin1(f.erster));
        EXPECT_EQ(r->Spieler[basis + 2].Spielername.text(), QString::fromLatin1(f.zweiter));
        // A stored member without a name gets no display text, not a lone separator.
        EXPECT_EQ(r->Spieler[basis + 3].Spielername.text(), QString());
    }
}

} // namespace
