/*
 * Backs up the databases into a temporary folder, restores them from it, and compares rows and
 * files after success and after failure. The fixture supplies temporary databases, an empty target
 * folder and a work state that does not block, and it resets the global program state around each
 * test. The tests put rows in by SQL, run Sichern or Wiederherstellen of TSicherung on the target
 * folder, and read rows back through the same database object. Chosen databases are reported in
 * the result as done or failed, so the tests check both lists.
 */
#include "setup_fixture.h"

#include "app/setup/sicherunglogik.h"
#include "support/vollesdateisystem.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

class SicherungTest : public ::testing::Test {
protected:
    // The reset is needed on both sides of a test: the lock test leaves WettkBelegt[3] set, and
    // that global outlives the fixture object.
    void SetUp() override { ZustandZuruecksetzen(); }
    void TearDown() override { ZustandZuruecksetzen(); }
    // Returns the first column of each row as text. A failed query gives an empty list just like
    // an empty table, so comparing with a filled list also catches an SQL error. The connection is
    // fetched anew on each call, so reading also works after a restore.
    QStringList zeilen(TDbArt art, const QString &sql)
    {
        QSqlQuery q(m_dbs.Db().Verbindung(art).Db());
        QStringList r;
        if (q.exec(sql))
            while (q.next())
                r << q.value(0).toString();
        return r;
    }
    // TSicherung is given this database object and m_nichts, but lives in the test body, so it is
    // gone before these members are destroyed.
    TTempDatenbanken m_dbs;
    QTemporaryDir m_ziel;
    TKeinArbeitsstand m_nichts;
};

TEST_F(SicherungTest, SichernDannWiederherstellenGibtDieselbenZeilen)
{
    m_dbs.Sql(TDbArt::Global, QStringLiteral("INSERT INTO CLUB (NUMMER, KURZNAME) VALUES ('001', 'Mein Club')"));
    m_dbs.Sql(TDbArt::Club, QStringLiteral("INSERT INTO WERTE (ART, ZEILE, WERT) VALUES ('Gruppe', 1, 'Damen')"));
    m_dbs.Sql(TDbArt::Club, QStringLiteral("INSERT INTO WERTE (ART, ZEILE, WERT) VALUES ('Gruppe', 2, 'Herren')"));
    // Joins the three columns into one text, so a single comparison checks kind, row number and
    // value. The ORDER BY keeps the list comparable when the restore stores the rows in another
    // order.
    const QString abfrage = QStringLiteral("SELECT ART || ZEILE || WERT FROM WERTE ORDER BY ZEILE");
    const QStringList vorher = zeilen(TDbArt::Club, abfrage);

    TSicherung s(m_dbs.Db(), m_nichts);
    ASSERT_TRUE(s.Sperrgrund().isEmpty());
    // The first flag alone selects everything: with one club that is the global database and the
    // club's own, hence the two finished entries below.
    const TSicherungErgebnis b = s.Sichern({true, false, false}, m_ziel.path());
    ASSERT_TRUE(b.Fehler.isEmpty()) << b.Fehler.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(b.Erledigt.size(), 2);
    EXPECT_TRUE(QFileInfo(QDir(m_ziel.path()).filePath(QStringLiteral("Club.fbk"))).isFile());
    EXPECT_TRUE(QFileInfo(QDir(m_ziel.path()).filePath(QStringLiteral("Club001/Clubdaten.fbk"))).isFile());

    // changes after the backup are gone after the restore
    m_dbs.Sql(TDbArt::Club, QStringLiteral("DELETE FROM WERTE"));
    m_dbs.Sql(TDbArt::Global, QStringLiteral("UPDATE CLUB SET KURZNAME = 'Anders'"));
    // The restore names the same two databases by the second flag (global) and the third (club
    // databases) instead of the first.
    const TSicherungErgebnis w = s.Wiederherstellen({false, true, true}, m_ziel.path());
    ASSERT_TRUE(w.Fehler.isEmpty()) << w.Fehler.join(QLatin1Char('\n')).toStdString();
    // The restore must leave both connections open again, as the row checks below go through them;
    // the ASSERT ends the test before a query runs on a closed one.
    ASSERT_TRUE(m_dbs.Db().DBClub.Verbunden());
    ASSERT_TRUE(m_dbs.Db().DBClubdaten.Verbunden());
    EXPECT_EQ(zeilen(TDbArt::Club, abfrage), vorher);
    EXPECT_EQ(zeilen(TDbArt::Global, QStringLiteral("SELECT KURZNAME FROM CLUB")), QStringList{QStringLiteral("Mein Club")});
}

TEST_F(SicherungTest, AuswahlBestimmtDieDatenbanken)
{
    m_dbs.Sql(TDbArt::Global, QStringLiteral("INSERT INTO CLUB (NUMMER, KURZNAME) VALUES ('001', 'A')"));
    m_dbs.Sql(TDbArt::Global, QStringLiteral("INSERT INTO CLUB (NUMMER, KURZNAME) VALUES ('002', 'B')"));
    TSicherung s(m_dbs.Db(), m_nichts);
    auto dateien = [&](TSicherungAuswahl a) {
        QStringList d;
        for (const TSicherungPaar &p : s.Paare(a))
            d << p.Datei;
        return d;
    };
    // With no flag set there are no pairs; an empty selection is not taken as everything.
    EXPECT_EQ(dateien({}), QStringList{});
    EXPECT_EQ(dateien({false, true, false}), QStringList{QStringLiteral("Club.fbk")});
    // The folder name is built from the club's NUMMER, so '001' gives Club001. One entry comes for
    // each row in CLUB, whether or not its database exists.
    EXPECT_EQ(dateien({false, false, true}),
              (QStringList{QStringLiteral("Club001/Clubdaten.fbk"), QStringLiteral("Club002/Clubdaten.fbk")}));
    // The first flag already includes the global database, so setting the second as well does not
    // list it twice: 1 global + 2 clubs = 3, not 4.
    EXPECT_EQ(dateien({true, true, false}).size(), 3);
    // club 002 has no database: reported, the others are saved
    const TSicherungErgebnis r = s.Sichern({false, false, true}, m_ziel.path());
    EXPECT_EQ(r.Erledigt.size(), 1);
    EXPECT_EQ(r.Fehler.size(), 1);
}

TEST_F(SicherungTest, WiederherstellenOhneSicherungMeldetUndBehaeltDieDaten)
{
    m_dbs.Sql(TDbArt::Club, QStringLiteral("INSERT INTO WERTE (ART, ZEILE, WERT) VALUES ('Gruppe', 1, 'Damen')"));
    TSicherung s(m_dbs.Db(), m_nichts);
    // The target folder is fresh for each test, so there is no backup to find. One database is
    // chosen and one error is expected.
    const TSicherungErgebnis r = s.Wiederherstellen({false, true, false}, m_ziel.path());
    EXPECT_TRUE(r.Erledigt.isEmpty());
    EXPECT_EQ(r.Fehler.size(), 1);
    // Reading the row shows that the data is still there and also that the connection is still
    // usable after the failed restore.
    EXPECT_EQ(zeilen(TDbArt::Club, QStringLiteral("SELECT WERT FROM WERTE")), QStringList{QStringLiteral("Damen")});
}

// A backup into a folder that runs full fails with a message and leaves the old backup whole;
// no half file is left beside it.
TEST_F(SicherungTest, VollerDatentraegerBehaeltDieAlteSicherung)
{
    const QByteArray alt = "die Sicherung von gestern";
    TSicherung s(m_dbs.Db(), m_nichts);
    TSicherungErgebnis r;
    // The first function lays down the old backup, the second runs the new one and returns a text,
    // which arrives in b.Text. The first returns nothing, so it can use ASSERT_TRUE; the second
    // returns a value, so a missing file is reported there by the marker <fehlt>.
    const TVollBericht b = AufVollemDatentraegerHier(
        m_ziel.path(),
        [&] {
            // The file object ends with this function, which closes it and writes out its content
            // before the next step starts.
            QFile f(QDir(m_ziel.path()).filePath(QStringLiteral("Club.fbk")));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(alt);
        },
        [&] {
            r = s.Sichern({false, true, false}, m_ziel.path());
            QFile f(QDir(m_ziel.path()).filePath(QStringLiteral("Club.fbk")));
            const QString inhalt = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<fehlt>");
            return inhalt + QLatin1Char('|') + QDir(m_ziel.path()).entryList(QDir::Files).join(QLatin1Char(','));
        },
        64 * 1024);
    // Directory entries come sorted by name, so the whole text can be compared at once. A further
    // name in the list would be a leftover of the failed backup.
    EXPECT_EQ(b.Text, QString::fromUtf8(alt) + QStringLiteral("|Club.fbk,fuellung"));
    EXPECT_TRUE(r.Erledigt.isEmpty());
    EXPECT_EQ(r.Fehler.size(), 1);
}

// A restore that breaks off (a cut backup file) keeps the live database as it was.
TEST_F(SicherungTest, AbgebrocheneWiederherstellungBehaeltDieDatenbank)
{
    m_dbs.Sql(TDbArt::Global, QStringLiteral("INSERT INTO CLUB (NUMMER, KURZNAME) VALUES ('001', 'Mein Club')"));
    TSicherung s(m_dbs.Db(), m_nichts);
    ASSERT_TRUE(s.Sichern({false, true, false}, m_ziel.path()).Fehler.isEmpty());
    QFile f(QDir(m_ziel.path()).filePath(QStringLiteral("Club.fbk")));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    // Half the file stays in place, so the restore meets a file that exists and begins normally,
    // which is a different case from the missing backup above.
    ASSERT_TRUE(f.resize(f.size() / 2));
    f.close();
    // Changing the row after the backup tells the two states apart: 'Heute' means the live
    // database was kept, 'Mein Club' would mean the backup had replaced it.
    m_dbs.Sql(TDbArt::Global, QStringLiteral("UPDATE CLUB SET KURZNAME = 'Heute'"));

    const TSicherungErgebnis w = s.Wiederherstellen({false, true, false}, m_ziel.path());
    EXPECT_TRUE(w.Erledigt.isEmpty());
    EXPECT_FALSE(w.Fehler.isEmpty());
    ASSERT_TRUE(m_dbs.Db().DBClub.Verbunden());
    EXPECT_EQ(zeilen(TDbArt::Global, QStringLiteral("SELECT KURZNAME FROM CLUB")), QStringList{QStringLiteral("Heute")});
    // A failed restore must leave no file of this name beside the live database.
    EXPECT_FALSE(QFile::exists(m_dbs.Ordner() + QStringLiteral("/Club.gdb.neu")));
}

TEST_F(SicherungTest, GesperrtSolangeEinSlotOderFensterOffenIst)
{
    // Overrides the query of the work state, so the lock can be tested without opening a slot or a
    // window.
    struct Offen : TArbeitsstand {
        bool SlotOderFensterOffen() const override { return true; }
    } offen;
    EXPECT_FALSE(TSicherung(m_dbs.Db(), offen).Sperrgrund().isEmpty());
    TProgrammArbeitsstand programm;
    EXPECT_FALSE(programm.SlotOderFensterOffen());
    // TProgrammArbeitsstand reads the global slot table at the time of the call: the same object
    // answers false before this line and true after it.
    WettkBelegt[3] = 1;
    EXPECT_TRUE(programm.SlotOderFensterOffen());
}

} // namespace
