// Club rows and club databases: the required fields and the number, saving and loading all
// columns with the logo, creating a club database, copying one through the server, dropping one.
#include "data/db/clubsatz.h"
#include "data/db/datenbank.h"
#include "support/db/tempdatenbank.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>

namespace {

// Covers the club record from its input rules through storage to the database that belongs to each
// club. The first test needs no database; the ClubsatzTest cases use the fixture's global database
// for the CLUB rows and its folder for the club databases. satz() and the round-trip check walk
// the same list from Clubspalten(), so a column added there is tested without further changes. The
// life-cycle test creates 007, copies 001 over it, opens the copy and drops it, while the
// program's own connection must end up on the standard club each time.
TEST(ClubPruefung, ErsteFehlendeAngabeUndNummer)
{
    const struct {
        const char *nummer, *kurz, *name, *hinweis;
    } faelle[] = {
        {"", "KSV", "Kegelsportverein", "Adressnummer fehlt !"},
        {"", "", "", "Adressnummer fehlt !"},
        {"001", "", "Kegelsportverein", "Kurzname fehlt !"},
        {"001", "KSV", "", "Name fehlt !"},
        {"001", "KSV", "Kegelsportverein", ""},
    };
    for (const auto &f : faelle) {
        TClubDef c;
        c.Nummer = QString::fromUtf8(f.nummer);
        c.Kurzname = QString::fromUtf8(f.kurz);
        c.Name1 = QString::fromUtf8(f.name);
        EXPECT_EQ(ClubFehlt(c), QString::fromUtf8(f.hinweis)) << f.nummer << "/" << f.kurz << "/" << f.name;
    }

    // Unlike an address number, an empty club number is filled up to "000". A number longer than
    // three characters is kept whole.
    const std::pair<const char *, const char *> nummern[] = {{"7", "007"}, {"12", "012"}, {"", "000"}, {"042", "042"}, {"1234", "1234"}};
    for (const auto &[ein, aus] : nummern)
        EXPECT_EQ(ClubnummerAuffuellen(QLatin1String(ein)), QLatin1String(aus)) << ein;

    // Letters are allowed, but dots, slashes, backslashes and spaces are not, because the number
    // becomes part of a folder name such as Club007.
    for (const char *gut : {"007", "12A"})
        EXPECT_TRUE(ClubnummerGueltig(QLatin1String(gut))) << gut;
    for (const char *schlecht : {"", "../001", "0/1", "00 1", "..", "1\\2"})
        EXPECT_FALSE(ClubnummerGueltig(QLatin1String(schlecht))) << schlecht;
}

class ClubsatzTest : public DatenbankTest {
protected:
    // Gives each column a different value (W1, W2 and so on), so two columns swapped while saving
    // or loading would be noticed. Number and short name are then replaced by the given ones.
    TClubSatz satz(const QString &nummer, const QString &kurz)
    {
        TClubSatz s;
        int k = 0;
        for (const TClubspalte &c : Clubspalten())
            s.Club.*c.Feld = QStringLiteral("W%1").arg(++k);
        s.Club.Nummer = nummer;
        s.Club.Kurzname = kurz;
        return s;
    }
    // The marker text for a missing row can't be confused with NULL or an empty column. The
    // connection is a parameter because the tests query the global database and a separately
    // opened club copy.
    QVariant wert(TVerbindung &v, const QString &sql)
    {
        QSqlQuery q(v.Db());
        EXPECT_TRUE(q.exec(sql)) << sql.toStdString();
        return q.next() ? q.value(0) : QVariant(QStringLiteral("<keine Zeile>"));
    }
    QString datei(const QString &nummer) { return ClubdatenbankDatei(db().Einstellungen(), nummer); }
};

TEST_F(ClubsatzTest, AlleSpaltenUndLogoHinUndZurueckEinZweitesSpeichernAendertDieZeile)
{
    TClubSatz s = satz(QStringLiteral("001"), QStringLiteral("KSV"));
    s.Logo = QByteArray("\xFF\xD8\xFF\xE0jpeg", 8);
    ClubSpeichern(db(), s);

    TClubSatz gelesen;
    ASSERT_TRUE(ClubLaden(db(), QStringLiteral("001"), gelesen));
    for (const TClubspalte &c : Clubspalten())
        EXPECT_EQ(gelesen.Club.*c.Feld, s.Club.*c.Feld) << c.Spalte;
    EXPECT_EQ(gelesen.Logo, s.Logo);

    // the same number again: one row, the logo removed is stored as NULL
    s.Club.Name1 = QStringLiteral("Neuer Name");
    s.Logo.clear();
    ClubSpeichern(db(), s);
    EXPECT_EQ(wert(db().DBClub, QStringLiteral("SELECT COUNT(*) FROM CLUB")).toInt(), 1);
    // One query proves both halves of the update: the new name arrived and the cleared logo became
    // NULL.
    EXPECT_EQ(wert(db().DBClub, QStringLiteral("SELECT NAME1 || IIF(LOGO IS NULL, '|null', '|logo') FROM CLUB")).toString(),
              QStringLiteral("Neuer Name|null"));
    EXPECT_FALSE(ClubLaden(db(), QStringLiteral("002"), gelesen));

    // a second club with the short name of the first is refused by the database
    EXPECT_THROW(ClubSpeichern(db(), satz(QStringLiteral("002"), QStringLiteral("KSV"))), TDatenbankFehler);
    EXPECT_EQ(wert(db().DBClub, QStringLiteral("SELECT COUNT(*) FROM CLUB")).toInt(), 1);
}

TEST_F(ClubsatzTest, NeueDatenbankKopieDesStandardclubsUndLoeschen)
{
    dbs().Sql(TDbArt::Club, QStringLiteral("INSERT INTO ADRESSEN (NUMMER, KURZNAME, NAME) VALUES ('001', 'Maier', 'Maier')"));
    ASSERT_TRUE(db().DBClubdaten.Verbunden());
    // Kept for the checks below, which compare the connection's database after creating and after
    // copying.
    const QString standard = db().DBClubdaten.Name();

    ClubdatenbankAnlegen(db(), QStringLiteral("007"), QStringLiteral("001"));
    EXPECT_TRUE(QFileInfo(QDir(dbs().Ordner()).filePath(QStringLiteral("Club007/Clubdaten.gdb"))).isFile());
    // the program keeps working on the standard club's database
    EXPECT_TRUE(db().DBClubdaten.Verbunden());
    EXPECT_EQ(db().DBClubdaten.Name(), standard);

    // The target already exists from the step above and is replaced by the copy. The listing after
    // it makes sure no backup file stays behind in the target folder.
    ClubdatenbankKopieren(db(), QStringLiteral("001"), QStringLiteral("007"), QStringLiteral("001"));
    EXPECT_EQ(QDir(QFileInfo(datei(QStringLiteral("007"))).path()).entryList({QStringLiteral("*.fbk")}, QDir::Files),
              QStringList());
    EXPECT_EQ(db().DBClubdaten.Name(), standard);
    EXPECT_TRUE(db().DBClubdaten.Verbunden());
    {
        // Opens the copy over a connection of its own, since db() stays on the standard club. It
        // has to be closed before the copy is removed further down.
        TVerbindung neu(QStringLiteral("clubsatz_test_007"));
        neu.NameSetzen(datei(QStringLiteral("007")));
        neu.Verbinden(QStringLiteral("SYSDBA"), QStringLiteral("test"));
        // The address was inserted into club 001 before copying, so finding it here shows that
        // rows were copied and not just the schema.
        EXPECT_EQ(wert(neu, QStringLiteral("SELECT NAME FROM ADRESSEN")).toString(), QStringLiteral("Maier"));
        neu.Trennen();
    }

    // the connected database is refused, the copy goes with its folder
    EXPECT_THROW(ClubdatenbankEntfernen(db(), QStringLiteral("001")), TDatenbankFehler);
    EXPECT_TRUE(QFileInfo(datei(QStringLiteral("001"))).isFile());
    EXPECT_TRUE(ClubdatenbankEntfernen(db(), QStringLiteral("007")));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(datei(QStringLiteral("007"))).path()));
    // Removing a database that no longer exists reports false instead of throwing; exceptions are
    // expected for the connected database and for an invalid number.
    EXPECT_FALSE(ClubdatenbankEntfernen(db(), QStringLiteral("007")));
    EXPECT_THROW(ClubdatenbankEntfernen(db(), QStringLiteral("../001")), TDatenbankFehler);
}

TEST_F(ClubsatzTest, OhneDatenbankordnerWirdNichtsAngelegtUndEineFehlendeQuelleGemeldet)
{
    // This is a copy of the settings; changing it has no effect until EinstellungenSetzen hands it
    // back.
    TServerEinstellungen e = db().Einstellungen();
    EXPECT_THROW(ClubdatenbankKopieren(db(), QStringLiteral("005"), QStringLiteral("007"), QStringLiteral("001")),
                 TDatenbankFehler);
    // nothing was touched
    EXPECT_TRUE(db().DBClubdaten.Verbunden());

    e.Datenbankpfad.clear();
    db().EinstellungenSetzen(e);
    // With no database path set, the call returns without an exception and creates no folder.
    ClubdatenbankAnlegen(db(), QStringLiteral("007"), QStringLiteral("001"));
    EXPECT_FALSE(QFileInfo::exists(QDir(dbs().Ordner()).filePath(QStringLiteral("Club007"))));
}

} // namespace
