// Connection names by protocol, connecting, creating the database files, and the data sets.
#include "support/db/tempdatenbank.h"

#include "data/db/datenmodell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>

namespace {

// Follows TDatenbank from the server settings to stored rows: settings become connection names,
// the names decide which files are created and connected, and on top of the open connections data
// sets and queries write and read. The tests about naming, creating and connecting bring their own
// settings or temporary folder; the data set tests use the database of their fixture. Connecting
// reports failure through LetzterFehler() and a signal, whereas creating files and storing rows
// throw TDatenbankFehler. Data sets are opened first, then a row is appended or edited, its fields
// are set and it is saved.
TServerEinstellungen einst(const char *protokoll, const char *server, const QString &ordner)
{
    TServerEinstellungen e;
    e.Protokoll = QString::fromLatin1(protokoll);
    e.Server = QString::fromLatin1(server);
    e.Datenbankpfad = ordner;
    return e;
}

TEST(DatenbankNamen, FollowTheProtocol)
{
    struct Fall {
        const char *Protokoll;
        const char *Server;
        // Expected name for an empty club number, which stands for the global database; the next
        // member is the one for club "001".
        const char *Global;
        const char *Club;
        const char *Test;   // test path of the global database, "" for none
    };
    // The protocol only changes what is put before the path: nothing, "srv:", "\\srv\" or "srv@".
    // Protocol names are compared with their case, so "tcp" matches none and gives empty names.
    const Fall faelle[] = {
        {"Local", "", "/db/Club.gdb", "/db/Club001/Clubdaten.gdb", "/db/Club.gdb"},
        {"TCP", "srv", "srv:/db/Club.gdb", "srv:/db/Club001/Clubdaten.gdb", "/db/Club.gdb"},
        {"NetBEUI", "srv", "\\\\srv\\/db/Club.gdb", "\\\\srv\\/db/Club001/Clubdaten.gdb", ""},
        {"SPX", "srv", "srv@/db/Club.gdb", "srv@/db/Club001/Clubdaten.gdb", ""},
        {"tcp", "srv", "", "", ""},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Protokoll);
        const TServerEinstellungen e = einst(f.Protokoll, f.Server, QStringLiteral("/db"));
        EXPECT_EQ(TDatenbank::DatenbankName(e, QString()).toStdString(), f.Global);
        EXPECT_EQ(TDatenbank::DatenbankName(e, QStringLiteral("001")).toStdString(), f.Club);
        // For TCP the test path is the bare path without the server, so the existence of the file
        // is looked up on this machine.
        EXPECT_EQ(TDatenbank::DatenbankTestpfad(e, QString()).toStdString(), f.Test);
    }
    // The club number is used as stored: 1 and 001 are two folders.
    EXPECT_EQ(TDatenbank::DatenbankName(einst("Local", "", "/db"), QStringLiteral("1")),
              QStringLiteral("/db/Club1/Clubdaten.gdb"));
    // Gives the place of the databases with the server prefix but without a file name.
    EXPECT_EQ(TDatenbank::Datenbankort(QStringLiteral("TCP"), QStringLiteral("srv"), QStringLiteral("/d")),
              QStringLiteral("srv:/d"));
}

TEST(DatenbankAnlegen, CreatesOnlyWhatIsMissingAndRenamesOnlyThoseConnections)
{
    // With false the temporary folder starts empty, as the check on its entries below relies on.
    TTempDatenbanken t(false);
    TDatenbank &db = t.Db();
    // An empty path must create nothing and leave the connection names unset.
    db.DatenbankenAnlegen(QString(), QStringLiteral("001"));
    EXPECT_TRUE(QDir(t.Ordner()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    EXPECT_TRUE(db.DBClub.Name().isEmpty());

    db.DatenbankenAnlegen(t.Ordner(), QStringLiteral("001"));
    EXPECT_EQ(db.DBClub.Name(), t.Ordner() + QStringLiteral("/Club.gdb"));
    EXPECT_TRUE(QFileInfo::exists(t.Ordner() + QStringLiteral("/Club001/Clubdaten.gdb")));

    // Club.gdb exists: only the new club's database is made and only its connection renamed.
    db.DBClub.NameSetzen(QStringLiteral("/anders"));
    // "/anders" was set as a marker: if it survives the next call, the existing global database
    // was left alone. The time stamp shows the same for the file itself.
    const QDateTime vorher = QFileInfo(t.Ordner() + QStringLiteral("/Club.gdb")).lastModified();
    db.DatenbankenAnlegen(t.Ordner(), QStringLiteral("002"));
    EXPECT_EQ(db.DBClub.Name(), QStringLiteral("/anders"));
    EXPECT_EQ(db.DBClubdaten.Name(), t.Ordner() + QStringLiteral("/Club002/Clubdaten.gdb"));
    EXPECT_EQ(QFileInfo(t.Ordner() + QStringLiteral("/Club.gdb")).lastModified(), vorher);

    // A network share written with backslashes is no usable folder here and is refused with an
    // exception instead of creating files somewhere else.
    EXPECT_THROW(db.DatenbankenAnlegen(QStringLiteral("\\\\srv\\daten"), QStringLiteral("001")), TDatenbankFehler);
}

TEST(DatenbankVerbinden, ConnectsExistingFilesAndKeepsTheGlobalConnection)
{
    TTempDatenbanken t(false);
    TDatenbank &db = t.Db();
    db.DatenbankenAnlegen(t.Ordner(), QStringLiteral("001"));
    EXPECT_TRUE(db.DatenbankVorhanden());
    // The empty number connects the global database only. The club connection is opened by a
    // second call, which must not close the first.
    db.DatenbankVerbinden(QString());
    ASSERT_TRUE(db.DBClub.Verbunden()) << db.LetzterFehler().toStdString();
    db.DatenbankVerbinden(QStringLiteral("001"));
    EXPECT_TRUE(db.DBClubdaten.Verbunden());
    EXPECT_TRUE(db.DBClub.Verbunden());

    // A club without a database file: nothing connected, no message, the global one stays.
    db.DatenbankVerbinden(QStringLiteral("777"));
    // The call for 777 also gives up the connection to club 001, so no caller goes on working with
    // the previous club's data.
    EXPECT_FALSE(db.DBClubdaten.Verbunden());
    EXPECT_TRUE(db.DBClub.Verbunden());
    EXPECT_TRUE(db.LetzterFehler().isEmpty());
}

TEST(DatenbankVerbinden, KeepsAndSignalsTheLastErrorOfARefusedConnection)
{
    TTempDatenbanken t(false);
    TDatenbank &db = t.Db();
    QDir().mkpath(t.Ordner() + QStringLiteral("/Club001"));
    QFile kaputt(t.Ordner() + QStringLiteral("/Club001/Clubdaten.gdb"));
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly));
    // The file exists, so a connection is attempted, but 8192 letters are no database and the
    // attempt has to fail.
    kaputt.write(QByteArray(8192, 'x'));
    kaputt.close();

    // The spy has to be attached before connecting, or it would miss the signal.
    QSignalSpy spion(&db, &TDatenbank::LetzterFehlerGeaendert);
    db.DatenbankVerbinden(QStringLiteral("001"));
    EXPECT_FALSE(db.DBClubdaten.Verbunden());
    ASSERT_EQ(spion.count(), 1);
    EXPECT_TRUE(db.LetzterFehler().startsWith(QStringLiteral("Die Verbindung zur Datenbank")));
    // The signal carries the same text that LetzterFehler() returns.
    EXPECT_EQ(spion.first().first().toString(), db.LetzterFehler());
    // The message may be shown to users, so the password from the settings must not appear in it.
    EXPECT_FALSE(db.LetzterFehler().contains(db.Einstellungen().Kennwort));
}

TEST(DatenbankVerbinden, OldNetworkProtocolsAreRefusedWithAGermanMessage)
{
    TTempDatenbanken t;
    TDatenbank &db = t.Db();
    for (const char *p : {"NetBEUI", "SPX"}) {
        db.EinstellungenSetzen(einst(p, "srv", t.Ordner()));
        db.DatenbankVerbinden(QStringLiteral("001"));
        EXPECT_FALSE(db.DBClubdaten.Verbunden());
        EXPECT_TRUE(db.LetzterFehler().contains(QStringLiteral("unter Linux nicht unterstützt"))) << p;
        // These protocols have no test path, so no database counts as present, whatever lies in
        // the folder.
        EXPECT_FALSE(db.DatenbankVorhanden());
    }
    // The settings still say SPX from the last pass of the loop. Unlike connecting, asking for the
    // server service throws.
    EXPECT_THROW(db.Serverdienst(), TDatenbankFehler);
    // Going back to working settings shows that the refusals above left nothing behind that blocks
    // the object.
    db.EinstellungenSetzen(t.Einstellungen());
    EXPECT_TRUE(db.Serverdienst()->ServerVersion().contains(QStringLiteral("Firebird")));
    // A protocol written in lower case is outside the list: nothing is connected, silently.
    db.EinstellungenSetzen(einst("tcp", "srv", t.Ordner()));
    // The working settings were replaced just before, so this also shows that the spelling alone
    // keeps the global database from connecting.
    db.DatenbankVerbinden(QString());
    EXPECT_FALSE(db.DBClub.Verbunden());
    EXPECT_FALSE(db.DatenbankVorhanden());
}

TEST(DatenbankVerbinden, TcpTriesTheServerOnlyWhenTheFileExistsUnderTheSamePathHere)
{
    TTempDatenbanken t(false);
    TDatenbank &db = t.Db();
    TServerEinstellungen e = t.Einstellungen();
    e.Protokoll = QStringLiteral("TCP");
    e.Server = QStringLiteral("127.0.0.1/1");   // no server listens there
    db.EinstellungenSetzen(e);
    db.DatenbankVerbinden(QString());
    // The name is set even though no attempt follows, so it can be inspected without a server.
    EXPECT_EQ(db.DBClub.Name(), QStringLiteral("127.0.0.1/1:") + t.Ordner() + QStringLiteral("/Club.gdb"));
    EXPECT_TRUE(db.LetzterFehler().isEmpty());   // no local file: no attempt

    // A second object with local settings creates the file, because db itself keeps its TCP
    // settings. Only now does the test path of db point to an existing file.
    TDatenbank lokal;
    lokal.EinstellungenSetzen(t.Einstellungen());
    lokal.DatenbankenAnlegen(t.Ordner(), QStringLiteral("001"));
    db.DatenbankVerbinden(QString());
    EXPECT_FALSE(db.DBClub.Verbunden());
    EXPECT_FALSE(db.LetzterFehler().isEmpty());  // the server was asked and refused
}

// ---- data sets ---------------------------------------------------------------------------------

class DatenmengeTest : public DatenbankTest {
protected:
    // Art, name and number together make the row. Speichern is part of it, so the data set is
    // ready for the next row afterwards.
    void spielerZeile(TDatenmenge &d, const char *art, const char *name, int nr)
    {
        d.Anfuegen();
        d.FeldSetzen(QStringLiteral("WETTKART"), QString::fromLatin1(art));
        d.FeldSetzen(QStringLiteral("WETTKNAME"), QString::fromLatin1(name));
        d.FeldSetzen(QStringLiteral("NUMMER"), nr);
        d.Speichern();
    }
};

TEST_F(DatenmengeTest, GroupDeletesRemoveEveryRowOfTheGroup)
{
    TDatenmenge &s = db().DataSetSpieler();
    s.Oeffnen();
    spielerZeile(s, "Spiel", "A", 1);
    spielerZeile(s, "Spiel", "A", 2);
    spielerZeile(s, "Spiel", "B", 1);
    spielerZeile(s, "Wettk", "A", 1);
    // Moves to the second row of group A, so that deleting starts from the middle of the group and
    // not from its first row.
    ASSERT_TRUE(s.Suchen({QStringLiteral("WETTKART"), QStringLiteral("WETTKNAME"), QStringLiteral("NUMMER")},
                         {QStringLiteral("Spiel"), QStringLiteral("A"), 2}));
    // Deletes by WETTKART and WETTKNAME without NUMMER: A 1 and A 2 of "Spiel" go, while "Spiel" B
    // and "Wettk" A stay because one of the two values differs.
    s.Loeschen();
    // Counted before reading again, so the rows held in memory must have followed the delete; the
    // count after Oeffnen checks the table.
    EXPECT_EQ(s.Anzahl(), 2);
    s.Oeffnen();
    EXPECT_EQ(s.Anzahl(), 2);
    EXPECT_FALSE(s.Suchen({QStringLiteral("WETTKART"), QStringLiteral("WETTKNAME")},
                          {QStringLiteral("Spiel"), QStringLiteral("A")}));

    // Here the group is the team alone: numbers 1 and 2 belong to Herren 1, number 3 to Damen.
    TDatenmenge &m = db().DataSetMannschSpieler();
    m.Oeffnen();
    for (int i = 1; i <= 3; ++i) {
        m.Anfuegen();
        m.FeldSetzen(QStringLiteral("MANNSCHAFT"), i < 3 ? QStringLiteral("Herren 1") : QStringLiteral("Damen"));
        m.FeldSetzen(QStringLiteral("NUMMER"), i);
        m.Speichern();
    }
    // The rows have not been read again since they were appended, so the first is one of Herren 1.
    // Deleting its group leaves a single row.
    m.Erster();
    m.Loeschen();
    m.Oeffnen();
    ASSERT_EQ(m.Anzahl(), 1);
    EXPECT_EQ(m.FeldText(QStringLiteral("MANNSCHAFT")), QStringLiteral("Damen"));
}

TEST_F(DatenmengeTest, UpdateAddressesByTheOldKeyAndStoresTypedValues)
{
    TDatenmenge &a = db().DataSetAdresse();
    a.Oeffnen();
    a.Anfuegen();
    a.FeldSetzen(QStringLiteral("NUMMER"), QStringLiteral("0001"));
    a.FeldSetzen(QStringLiteral("NAME"), QStringLiteral("Müller"));
    a.FeldSetzen(QStringLiteral("FAVORITEN"), true);
    a.FeldSetzen(QStringLiteral("TRAININGVORW"), QStringLiteral("Zeile 1\r\nZeile 2 ä"));
    // The length is given because the data starts with a zero byte, at which a constructor without
    // it would stop.
    a.FeldSetzen(QStringLiteral("PHOTO"), QByteArray("\x00\xFF\x10", 3));
    a.Speichern();

    // A changed key is stored too (the row is found by its old key).
    a.Bearbeiten();
    // The row's key in the table is still 0001, so the update has to search for the old value
    // while writing the new one.
    a.FeldSetzen(QStringLiteral("NUMMER"), QStringLiteral("0002"));
    a.FeldSetzen(QStringLiteral("ORT"), QStringLiteral("Köln"));
    a.Speichern();

    a.Oeffnen();
    ASSERT_EQ(a.Anzahl(), 1);
    EXPECT_EQ(a.FeldText(QStringLiteral("NUMMER")), QStringLiteral("0002"));
    EXPECT_EQ(a.FeldText(QStringLiteral("NAME")), QStringLiteral("Müller"));
    EXPECT_EQ(a.FeldText(QStringLiteral("ORT")), QStringLiteral("Köln"));
    EXPECT_EQ(a.Feld(QStringLiteral("FAVORITEN")).toBool(), true);
    // The long text must come back as a string and not as raw bytes; the line break and the umlaut
    // check its contents.
    EXPECT_EQ(a.Feld(QStringLiteral("TRAININGVORW")).typeId(), QMetaType::QString);
    EXPECT_EQ(a.FeldText(QStringLiteral("TRAININGVORW")), QStringLiteral("Zeile 1\r\nZeile 2 ä"));
    EXPECT_EQ(a.Feld(QStringLiteral("PHOTO")).toByteArray(), QByteArray("\x00\xFF\x10", 3));
    // A column that was not set is stored as NULL, not as an empty text.
    EXPECT_TRUE(a.Feld(QStringLiteral("KURZNAME")).isNull());
    // A misspelt column name throws instead of returning an empty value that could pass for NULL.
    EXPECT_THROW(a.Feld(QStringLiteral("GIBTESNICHT")), TDatenbankFehler);

    // A refused row keeps what was entered, so it can be corrected and stored again.
    a.Anfuegen();
    // 0002 is already taken by the first row, so storing fails on the duplicate key.
    a.FeldSetzen(QStringLiteral("NUMMER"), QStringLiteral("0002"));
    a.FeldSetzen(QStringLiteral("NAME"), QStringLiteral("Schmidt"));
    EXPECT_THROW(a.Speichern(), TDatenbankFehler);
    // The data set stays in insert mode, which is what lets the corrected number 0003 be saved
    // without another Anfuegen.
    EXPECT_EQ(a.Zustand(), TDatenmenge::Einfuegen);
    EXPECT_EQ(a.FeldText(QStringLiteral("NAME")), QStringLiteral("Schmidt"));
    a.FeldSetzen(QStringLiteral("NUMMER"), QStringLiteral("0003"));
    EXPECT_NO_THROW(a.Speichern());
    EXPECT_EQ(a.Anzahl(), 2);
}

TEST_F(DatenmengeTest, RowsWithoutPrimaryKeyShareTheirUpdate)
{
    TDatenmenge &w = db().DataSetWerte();
    w.Oeffnen();
    // Both rows get the same ART and ZEILE and differ only in WERT.
    for (const char *wert : {"A", "B"}) {
        w.Anfuegen();
        w.FeldSetzen(QStringLiteral("ART"), QStringLiteral("Klasse"));
        w.FeldSetzen(QStringLiteral("ZEILE"), 1);
        w.FeldSetzen(QStringLiteral("WERT"), QString::fromLatin1(wert));
        w.Speichern();
    }
    w.Erster();
    w.Bearbeiten();
    w.FeldSetzen(QStringLiteral("WERT"), QStringLiteral("C"));
    // The update searches by values that both rows share, so changing one changes the other.
    // Callers must not count on editing a single row here.
    w.Speichern();
    // Opens the set again, so the values come from the table and not from the edited row in
    // memory.
    for (w.Oeffnen(); !w.Eof(); w.Naechster())
        EXPECT_EQ(w.FeldText(QStringLiteral("WERT")), QStringLiteral("C"));
}

TEST_F(DatenmengeTest, ReadQueriesBindTheirParameters)
{
    TDatenmenge &k = db().DataSetKonfig();
    k.Oeffnen();
    const char *zeilen[][3] = {{"email", "B", "2"}, {"email", "A", "1"}, {"Internet", "A", "x"}};
    for (const auto &z : zeilen) {
        k.Anfuegen();
        k.FeldSetzen(QStringLiteral("ART"), QString::fromLatin1(z[0]));
        k.FeldSetzen(QStringLiteral("NAME"), QString::fromLatin1(z[1]));
        k.FeldSetzen(QStringLiteral("WERT"), QString::fromLatin1(z[2]));
        k.Speichern();
    }
    TAbfrage &q = db().QueryKonfig();
    q.ParameterSetzen(QStringLiteral("Art"), QStringLiteral("email"));
    q.Oeffnen();
    ASSERT_EQ(q.Anzahl(), 2);
    // B was stored before A, so this also checks that the query sorts by NAME.
    EXPECT_EQ(q.FeldText(QStringLiteral("NAME")), QStringLiteral("A"));
    // A value that looks like SQL stays a value.
    q.ParameterSetzen(QStringLiteral("Art"), QStringLiteral("x' OR '1'='1"));
    // Pasted into the statement, the text would turn the condition into one that is true for all
    // three rows. Bound, it is compared as a whole and matches none.
    q.Oeffnen();
    EXPECT_EQ(q.Anzahl(), 0);
}

// The queries whose callers pass a pattern ("%" for all, "%" + kind + "%") match by LIKE.
TEST_F(DatenmengeTest, PatternQueriesMatchByLike)
{
    struct Fall {
        // Base name passed to Query(), which returns the query belonging to it.
        const char *Stamm;
        TDbArt Db;
        QStringList Zeilen;            // INSERT statements
        QList<std::pair<const char *, const char *>> Parameter;
        int Treffer;
    };
    // The cases build on one another: the second has no rows of its own and searches those of the
    // first, so the order matters. Values without a wildcard match exactly, such as "KSV" with one
    // hit. "M%" finds Main and Menue, but only for "en", and "%Spieler%" finds one entry inside a
    // list of kinds.
    const QList<Fall> faelle = {
        {"Anmeldedaten", TDbArt::Global,
         {"INSERT INTO ANMELDEDATEN (NAME, CLUB) VALUES ('a', 'KSV')",
          "INSERT INTO ANMELDEDATEN (NAME, CLUB) VALUES ('b', 'TSV')"},
         {{"Club", "%"}}, 2},
        {"Anmeldedaten", TDbArt::Global, {}, {{"Club", "KSV"}}, 1},
        {"International", TDbArt::Global,
         {"INSERT INTO INTERNATIONAL (SPRACHE, GRUPPE, BEZEICHNUNG) VALUES ('en', 'Main', 'a')",
          "INSERT INTO INTERNATIONAL (SPRACHE, GRUPPE, BEZEICHNUNG) VALUES ('en', 'Menue', 'b')",
          "INSERT INTO INTERNATIONAL (SPRACHE, GRUPPE, BEZEICHNUNG) VALUES ('fr', 'Main', 'c')"},
         {{"Sprache", "en"}, {"Gruppe", "M%"}}, 2},
        {"Adressgruppe", TDbArt::Club,
         {"INSERT INTO ADRESSGRUPPE (NUMMER, ADRESSART) VALUES ('1', 'Mitglied, Spieler')",
          "INSERT INTO ADRESSGRUPPE (NUMMER, ADRESSART) VALUES ('2', 'Lieferant')"},
         {{"Adressart", "%Spieler%"}}, 1},
        {"Mailliste", TDbArt::Club,
         {"INSERT INTO MAILLISTE (LISTE, NAME) VALUES ('Vorstand', 'a')",
          "INSERT INTO MAILLISTE (LISTE, NAME) VALUES ('Team', 'b')"},
         {{"Liste", "%"}}, 2},
        {"Werbung", TDbArt::Club,
         {"INSERT INTO WERBUNG (ANZEIGEART, NAME, ZEILE, TEXT) VALUES (1, 'A', 1, 'x')",
          "INSERT INTO WERBUNG (ANZEIGEART, NAME, ZEILE, TEXT) VALUES (1, 'B', 1, 'y')",
          "INSERT INTO WERBUNG (ANZEIGEART, NAME, ZEILE, TEXT) VALUES (2, 'C', 1, 'z')"},
         {{"Anzeigeart", "1"}, {"Name", "%"}}, 2},
        {"Trainingsprog", TDbArt::Club,
         {"INSERT INTO TRAININGSPROG (BEZEICHNUNG, WURF) VALUES ('P1', 1)",
          "INSERT INTO TRAININGSPROG (BEZEICHNUNG, WURF) VALUES ('P2', 1)"},
         {{"Bezeichnung", "%"}}, 2},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Stamm);
        for (const QString &sql : f.Zeilen)
            dbs().Sql(f.Db, sql);
        TAbfrage &q = db().Query(QString::fromLatin1(f.Stamm));
        // The first two cases use the same base name, so a parameter of an earlier run must not
        // carry over.
        q.ParameterLeeren();
        for (const auto &[name, wert] : f.Parameter)
            q.ParameterSetzen(QString::fromLatin1(name), QString::fromLatin1(wert));
        q.Oeffnen();
        EXPECT_EQ(q.Anzahl(), f.Treffer);
        q.Schliessen();
    }
}

TEST_F(DatenmengeTest, ExplicitTransactionRollsBackEveryWrite)
{
    TDatenmenge &v = db().DataSetVerein();
    v.Oeffnen();
    db().TransClubdaten.Starten();
    v.Anfuegen();
    v.FeldSetzen(QStringLiteral("NAME"), QStringLiteral("KSV"));
    // Inside a transaction started by the caller, Speichern must not commit on its own, or the
    // rollback would come too late.
    v.Speichern();
    db().TransClubdaten.Rollback();
    // The row may still be held in memory after the rollback; only reading again shows what the
    // table contains.
    v.Oeffnen();
    EXPECT_EQ(v.Anzahl(), 0);
}

} // namespace

namespace {

TEST_F(DatenmengeTest, ModelShowsTheRowsWithTheirColumnNames)
{
    TDatenmenge &v = db().DataSetVerein();
    v.Oeffnen();
    for (const char *n : {"TSV", "KSV"}) {
        v.Anfuegen();
        v.FeldSetzen(QStringLiteral("NAME"), QString::fromLatin1(n));
        v.Speichern();
    }
    v.Oeffnen();   // read again in the data set's order (by NAME)
    TDatenModell modell;
    // The model is given the data set by pointer, so v has to outlive its use.
    modell.DatenSetzen(&v);
    ASSERT_EQ(modell.rowCount(), 2);
    ASSERT_EQ(modell.columnCount(), 2);
    EXPECT_EQ(modell.headerData(0, Qt::Horizontal).toString(), QStringLiteral("NAME"));
    EXPECT_EQ(modell.data(modell.index(0, 0)).toString(), QStringLiteral("KSV"));
    // The second column was never filled. For editing, the model passes on the null instead of
    // replacing it with a text.
    EXPECT_TRUE(modell.data(modell.index(0, 1), Qt::EditRole).isNull());
    // With two rows, row 2 is past the end: index() gives an invalid index, and data() must answer
    // it with an invalid value.
    EXPECT_FALSE(modell.data(modell.index(2, 0)).isValid());
}

} // namespace
