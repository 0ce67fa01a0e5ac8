// The data list's mass commands on the data module: one transaction, rolled back on error.
#include "app/main/datenlistebefehle.h"
#include "data/settings/einstellungen.h"
#include "app/main/programmbefehle.h"
#include "support/db/tempdatenbank.h"
#include "support/scripted_dialogs.h"

#include <stdexcept>

namespace {

// Every test starts with three address rows, 001 to 003, in the club database and with the address
// data set open, because the commands work on that data set.
class DatenlisteDbTest : public DatenbankTest {
protected:
    void SetUp() override
    {
        DatenbankTest::SetUp();
        // The import test relies on this group: its row names only group 1 and expects the address
        // type Spieler to be filled in from here.
        dbs().Sql(TDbArt::Club, QStringLiteral("INSERT INTO ADRESSGRUPPE (NUMMER, ADRESSART) VALUES ('1', 'Spieler')"));
        for (const char *n : {"001", "002", "003"})
            dbs().Sql(TDbArt::Club, QStringLiteral("INSERT INTO ADRESSEN (NUMMER, KURZNAME, NAME) VALUES ('%1', 'K%1', 'N%1')")
                                        .arg(QString::fromLatin1(n)));
        // Opened after the inserts, so that the data set reads all three rows.
        db().DataSetAdresse().Oeffnen();
    }
    // Reads the numbers through a query of its own, so the result shows what the table holds and
    // not what the open address data set still has in memory.
    QStringList nummern()
    {
        TAbfrage q(&db(), TDbArt::Club, QStringLiteral("ADRESSEN"));
        TSchliessen s{q};
        q.SqlSetzen(QStringLiteral("SELECT NUMMER FROM ADRESSEN ORDER BY NUMMER"));
        q.Oeffnen();
        QStringList n;
        for (int i = 0; i < q.Anzahl(); ++i)
            n << q.Wert(i, 0).toString();
        return n;
    }
};

} // namespace

TEST_F(DatenlisteDbTest, LoeschenNimmtBeiEinemFehlerAllesZurueck)
{
    TDatenmengeListe liste(db(), db().DataSetAdresse());
    QList<bool> marken{true, true, false};
    TDatenlisteSchritte s;
    int n = 0;
    // n is 0 at the first callback, which passes, and 1 at the second, which throws. The failure
    // thus comes when one row has already been deleted and reported.
    s.DatensatzEntfernt = [&](int) {
        if (n++ == 1)
            throw std::runtime_error("abgebrochen");
    };
    EXPECT_THROW(MarkierteZeilenLoeschen(liste, marken, s), std::runtime_error);
    EXPECT_EQ(nummern(), (QStringList{"001", "002", "003"}));
    EXPECT_EQ(db().DataSetAdresse().Anzahl(), 3);   // read again after the rollback

    // The same list object is used again after the failure: a rolled-back transaction must not
    // block the next one. The mark at index 1 is row 002.
    QList<bool> zwei{false, true, false};
    EXPECT_EQ(MarkierteZeilenLoeschen(liste, zwei, {}), 1);
    EXPECT_EQ(nummern(), (QStringList{"001", "003"}));
}

TEST_F(DatenlisteDbTest, ImportErzeugtNummerKurznameUndAdressart)
{
    // The number width is a global. It is put back straight after the import, before the first
    // ASSERT, which could leave the test early. With width 3 the number after 003 is 004.
    const int alteStellen = StellenAdressnr;
    StellenAdressnr = 3;
    TDatenmengeListe liste(db(), db().DataSetAdresse());
    TImportAuftrag a;
    a.Spalten = QStringList{"Name", "Vorname", "Adressgruppe"};
    a.Zeilen = {{"Neu", "Nina", "1"}, {"Ohne", "O", ""}};   // the second has no group
    a.Bis = 2;
    a.Layout = {{"Name", "NAME"}, {"Vorname", "VORNAME"}, {"Adressgruppe", "ADRESSGRUPPE"}};
    const TImportBericht b = DatenImportieren(liste, a, {}, {});
    StellenAdressnr = alteStellen;
    EXPECT_EQ(b.Eingefuegt, 1);
    EXPECT_EQ(b.Uebersprungen, 1);
    EXPECT_EQ(nummern(), (QStringList{"001", "002", "003", "004"}));
    TDatenmenge &d = db().DataSetAdresse();
    ASSERT_TRUE(d.Suchen(QStringLiteral("NUMMER"), QStringLiteral("004")));
    // The sheet has no address type column; the value comes from the group's row in ADRESSGRUPPE.
    EXPECT_EQ(d.FeldText(QStringLiteral("ADRESSART")), QStringLiteral("Spieler"));
    EXPECT_FALSE(d.FeldText(QStringLiteral("KURZNAME")).isEmpty());
    EXPECT_TRUE(liste.WertVorhanden(QStringLiteral("KURZNAME"), QStringLiteral("K002")));
    // The value carries quotes and must be compared as plain text. Pasted into the SQL it would
    // make the condition true for every row, and the answer would be true.
    EXPECT_FALSE(liste.WertVorhanden(QStringLiteral("KURZNAME"), QStringLiteral("K' OR '1'='1")));
}

TEST_F(DatenlisteDbTest, HerunterfahrenFragtZuerstUndSchliesstUnsereDatenmengen)
{
    ScriptedDialogs dialoge;
    dialoge.antworten(mrNein);
    EXPECT_FALSE(ClubdatenbankHerunterfahren(db(), QStringLiteral("001")));
    EXPECT_TRUE(db().DBClubdaten.Verbunden());
    EXPECT_TRUE(db().DataSetAdresse().Offen());

    dialoge.antworten(mrJa);
    // The result is kept and asserted after the two state checks, so that a failure still shows
    // what was closed and prints the second line of the last dialog.
    const bool ok = ClubdatenbankHerunterfahren(db(), QStringLiteral("001"));
    EXPECT_FALSE(db().DataSetAdresse().Offen());
    EXPECT_FALSE(db().DBClubdaten.Verbunden());
    ASSERT_TRUE(ok) << dialoge.letzte().zeile2.toStdString();
    // Starting again with the same number shows that the shut-down left a database that can be
    // opened.
    EXPECT_TRUE(ClubdatenbankStarten(db(), QStringLiteral("001")));
    EXPECT_TRUE(db().DBClubdaten.Verbunden());
}
