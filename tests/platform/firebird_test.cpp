// Database files and server services over the embedded engine.
#include "platform/firebird/firebird.h"

#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kBenutzer = QStringLiteral("SYSDBA");
const QString kKennwort = QStringLiteral("Kw-7q9");

// Runs statements on a database through the SQL driver; returns the first column of the last
// select's first row.
QVariant sql(const QString &datei, const QStringList &anweisungen)
{
    // Stays an invalid QVariant when no select returns a row; toInt() then yields 0 and toString()
    // an empty text.
    QVariant ergebnis;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), QStringLiteral("fbtest"));
        db.setDatabaseName(datei);
        db.setUserName(kBenutzer);
        db.setPassword(kKennwort);
        // The connection character set must be UTF8, as the statements and the values read back
        // carry umlauts.
        db.setConnectOptions(QStringLiteral("ISC_DPB_LC_CTYPE=UTF8"));
        EXPECT_TRUE(db.open()) << datei.toStdString();
        QSqlQuery q(db);
        for (const QString &a : anweisungen) {
            EXPECT_TRUE(q.exec(a)) << a.toStdString();
            // Only the first row of a select is read. A later select with a row replaces the
            // earlier value, while one without rows leaves it standing.
            if (q.isSelect() && q.next())
                ergebnis = q.value(0);
        }
        // Releases the statement before the connection it belongs to is closed.
        q.clear();
        db.close();
    }
    // Runs after the inner scope has destroyed db and q, because Qt warns and breaks remaining
    // queries if a connection is removed while still in use. The name must be free again for the
    // next call.
    QSqlDatabase::removeDatabase(QStringLiteral("fbtest"));
    return ergebnis;
}

// GoogleTest builds a new fixture for each test, so each one works in its own temporary folder,
// and datei names a file that does not exist until the test creates it.
class FirebirdTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FirebirdUmgebungVorbereiten();
        // A fatal failure in SetUp keeps the test body from running, so no test works with an
        // unusable folder.
        ASSERT_TRUE(ordner.isValid());
        datei = ordner.filePath(QStringLiteral("Probe.gdb"));
    }
    QTemporaryDir ordner;
    QString datei;
};

TEST_F(FirebirdTest, CreatesDialect3Utf8WithMinimumPageSizeAndNeverOverwrites)
{
    FbDatenbankErstellen(datei, kBenutzer, kKennwort, 2048);
    ASSERT_TRUE(QFileInfo::exists(datei));
    // 2048 was requested above; a smaller page size is raised to 4096 instead of being refused.
    EXPECT_EQ(FbSeitengroesse(datei, kBenutzer, kKennwort), 4096);
    EXPECT_EQ(sql(datei, {QStringLiteral("SELECT TRIM(RDB$CHARACTER_SET_NAME) FROM RDB$DATABASE")}).toString(),
              QStringLiteral("UTF8"));
    EXPECT_EQ(sql(datei, {QStringLiteral("SELECT MON$SQL_DIALECT FROM MON$DATABASE")}).toInt(), 3);
    // UTF8 text round trip.
    EXPECT_EQ(sql(datei, {QStringLiteral("CREATE TABLE T (A VARCHAR(10))"),
                          QStringLiteral("INSERT INTO T VALUES ('Größe')"), QStringLiteral("SELECT A FROM T")})
                  .toString(),
              QStringLiteral("Größe"));

    // The size is taken before the refused second call. That call asks for 8192-byte pages instead
    // of 4096, so that a rebuilt file would be likely to differ in length.
    const qint64 groesse = QFileInfo(datei).size();
    EXPECT_THROW(FbDatenbankErstellen(datei, kBenutzer, kKennwort, 8192), TDatenbankFehler);
    EXPECT_EQ(QFileInfo(datei).size(), groesse);
}

// The engine's collations and case mapping come from ICU, which it finds through the program's
// own dlopen.
TEST_F(FirebirdTest, IcuCollationAndCaseMappingWork)
{
    FbDatenbankErstellen(datei, kBenutzer, kKennwort, 4096);
    // UPPER maps ä, ö and ü but leaves ß alone, since ß has no single-character capital in the
    // standard case mapping: größe becomes GRÖßE.
    EXPECT_EQ(sql(datei, {QStringLiteral("SELECT TRIM(UPPER('größe äöü')) FROM RDB$DATABASE")}).toString(),
              QStringLiteral("GRÖßE ÄÖÜ"));
    // The two words differ in the case of every letter. RDB$DATABASE has exactly one row, so the
    // count is 1 when the collation treats them as equal and 0 when it does not.
    EXPECT_EQ(sql(datei, {QStringLiteral("SELECT COUNT(*) FROM RDB$DATABASE "
                                         "WHERE _UTF8 'Äpfel' COLLATE UNICODE_CI = 'äPFEL'")})
                  .toInt(),
              1);
}

TEST_F(FirebirdTest, CreateInMissingFolderRaisesGermanText)
{
    try {
        // The parent folder fehlt is never created, so the engine cannot make the file.
        FbDatenbankErstellen(ordner.filePath(QStringLiteral("fehlt/X.gdb")), kBenutzer, kKennwort, 4096);
        FAIL() << "keine Ausnahme";
    } catch (const TDatenbankFehler &f) {
        EXPECT_TRUE(f.Text().startsWith(QStringLiteral("Die Datenbank"))) << f.what();
        // The password is passed into the failing call and must not surface in the message.
        EXPECT_FALSE(f.Text().contains(kKennwort));
    }
}

TEST_F(FirebirdTest, DropRemovesTheFile)
{
    FbDatenbankErstellen(datei, kBenutzer, kKennwort, 4096);
    FbDatenbankEntfernen(datei, kBenutzer, kKennwort);
    EXPECT_FALSE(QFileInfo::exists(datei));
    // Dropping a database that is already gone is an error, not a silent success.
    EXPECT_THROW(FbDatenbankEntfernen(datei, kBenutzer, kKennwort), TDatenbankFehler);
}

TEST_F(FirebirdTest, WarmingLeavesNoAttachmentAndStaysSilentOnBadFiles)
{
    FbDatenbankErstellen(datei, kBenutzer, kKennwort, 4096);
    // The flag filters out the engine's own attachments. The connection sql() opens for the query
    // counts itself, so 1 means nobody else is attached and 2 means the warming attachment is
    // still held.
    const QString zaehlen = QStringLiteral("SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$SYSTEM_FLAG = 0");
    FbVorwaermenStarten(datei);
    // Without this wait the count below would depend on whether the background attachment was made
    // in time.
    FbVorwaermenBereit();
    EXPECT_EQ(sql(datei, {zaehlen}).toInt(), 2);   // held beside the next attachment
    FbVorwaermenAbwarten();
    EXPECT_EQ(sql(datei, {zaehlen}).toInt(), 1);
    FbVorwaermenStarten(datei);
    // the drop refuses while any attachment holds the file: the warming one is gone
    FbDatenbankEntfernen(datei, kBenutzer, kKennwort);
    EXPECT_FALSE(QFileInfo::exists(datei));

    const QString kein = ordner.filePath(QStringLiteral("Kein.gdb"));
    QFile f(kein);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(8192, 'x'));
    f.close();
    // Three names that cannot be warmed: the dropped database, a file of 8192 letters x that is no
    // database, and no name at all. An exception from any of them would fail the test.
    for (const QString &name : {datei, kein, QString()}) {
        FbVorwaermenStarten(name);
        FbVorwaermenAbwarten();
    }
    EXPECT_FALSE(QFileInfo::exists(datei));   // never created
    QFile g(kein);
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    EXPECT_EQ(g.readAll(), QByteArray(8192, 'x'));
}

TEST_F(FirebirdTest, WarmingRunsOnlyUntilItsAttachmentIsMade)
{
    FbDatenbankErstellen(datei, kBenutzer, kKennwort, 4096);
    EXPECT_FALSE(FbVorwaermenLaeuft());   // none started
    FbVorwaermenStarten(datei);
    FbVorwaermenBereit();
    // The running state covers only the attaching. It is already false here although the count
    // below still finds the attachment.
    EXPECT_FALSE(FbVorwaermenLaeuft());   // attached: nothing left to wait for
    const QString zaehlen = QStringLiteral("SELECT COUNT(*) FROM MON$ATTACHMENTS WHERE MON$SYSTEM_FLAG = 0");
    EXPECT_EQ(sql(datei, {zaehlen}).toInt(), 2);   // the attachment is still held
    FbVorwaermenAbwarten();
    EXPECT_FALSE(FbVorwaermenLaeuft());
    // let go at once: over, whether or not it had attached
    FbVorwaermenStarten(datei);
    // Called without FbVorwaermenBereit before it, so it must also cope with an attachment that is
    // still being made.
    FbVorwaermenAbwarten();
    EXPECT_FALSE(FbVorwaermenLaeuft());
}

TEST_F(FirebirdTest, ServicesReportVersionAndRoundTripABackup)
{
    FbDatenbankErstellen(datei, kBenutzer, kKennwort, 4096);
    sql(datei, {QStringLiteral("CREATE TABLE T (A INTEGER)"), QStringLiteral("INSERT INTO T VALUES (42)")});

    TFbDienst dienst(QString(), kBenutzer, kKennwort);
    dienst.Verbinden();
    EXPECT_TRUE(dienst.ServerVersion().contains(QStringLiteral("Firebird")));
    EXPECT_FALSE(dienst.Implementierung().isEmpty());

    const QString sicherung = ordner.filePath(QStringLiteral("Probe.fbk"));
    dienst.Sichern(datei, sicherung);
    ASSERT_TRUE(QFileInfo::exists(sicherung));
    EXPECT_GT(QFileInfo(sicherung).size(), 0);

    const QString neu = ordner.filePath(QStringLiteral("Neu.gdb"));
    dienst.Wiederherstellen(sicherung, neu, false);
    EXPECT_EQ(sql(neu, {QStringLiteral("SELECT A FROM T")}).toInt(), 42);
    // Without "replace" an existing database is refused; with it, it is overwritten.
    EXPECT_THROW(dienst.Wiederherstellen(sicherung, neu, false), TDatenbankFehler);
    dienst.Wiederherstellen(sicherung, neu, true);
    // One row and not two: replacing discards the old contents instead of adding the restored rows
    // to them.
    EXPECT_EQ(sql(neu, {QStringLiteral("SELECT COUNT(*) FROM T")}).toInt(), 1);

    EXPECT_THROW(dienst.Sichern(ordner.filePath(QStringLiteral("fehlt.gdb")), sicherung), TDatenbankFehler);
}

TEST_F(FirebirdTest, ShutdownRefusesConnectionsUntilOnline)
{
    FbDatenbankErstellen(datei, kBenutzer, kKennwort, 4096);
    TFbDienst dienst(QString(), kBenutzer, kKennwort);
    // Works without a preceding Verbinden, unlike the explicit connect in the backup test.
    dienst.Herunterfahren(datei, 0);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QIBASE"), QStringLiteral("zu"));
        db.setDatabaseName(datei);
        // An ordinary user name, because a Firebird shutdown can still admit SYSDBA and the owner
        // of the database.
        db.setUserName(QStringLiteral("GAST"));
        db.setPassword(kKennwort);
        EXPECT_FALSE(db.open());
    }
    QSqlDatabase::removeDatabase(QStringLiteral("zu"));
    dienst.Online(datei);
    // sql() itself expects the connection to open, so this checks both the login and a query.
    EXPECT_EQ(sql(datei, {QStringLiteral("SELECT 7 FROM RDB$DATABASE")}).toInt(), 7);
}

TEST_F(FirebirdTest, UserListIsEitherReadOrRefusedWithAGermanText)
{
    // The embedded engine lists users only where a security database is installed.
    TFbDienst dienst(QString(), kBenutzer, kKennwort);
    // Both outcomes pass: a list containing SYSDBA, or a TDatenbankFehler with the German text.
    // Another exception type fails the test.
    try {
        EXPECT_TRUE(dienst.Benutzerliste().contains(QStringLiteral("SYSDBA")));
    } catch (const TDatenbankFehler &f) {
        EXPECT_TRUE(f.Text().startsWith(QStringLiteral("Die Benutzer des Datenbankservers"))) << f.what();
    }
}

} // namespace
