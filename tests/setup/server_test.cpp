// The set-up, the login and a team game save against a real database server on 127.0.0.1:
// the databases are reached as "127.0.0.1:path", the server checks every password, and the
// console tool reads back over the server what the program stored.
#include "app/main/programmablauf.h"
#include "app/options/optionenaktionen.h"
#include "app/setup/assistentlogik.h"
#include "competitions/teamgame/spielspeicher.h"
#include "data/anmeldung.h"
#include "data/db/datenbank.h"
#include "data/settings/einstellungen.h"
#include "platform/firebird/firebird.h"
#include "data/settings/register.h"
#include "foundation/inifile.h"
#include "foundation/state.h"
#include "support/db/firebirdserver.h"
#include "support/db/tempdatenbank.h"
#include "setup_fixture.h"
#include "support/scripted_dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QSqlQuery>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The password the wizard sets; it differs from the one the server starts with, so the tests can
// tell which one is in force.
const QString Adminkennwort = QStringLiteral("Kegel42");

// Starts a database server for each test and points the program's globals at a database object
// that uses its password. Settings and databases lie in separate temporary folders.
class FirebirdServerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString fehler = server.Starten();
        // Only this start error skips the test; every other one fails it in the assertion below.
        // TearDown runs after a skip as well, so it has to cope with a db that was never created.
        if (fehler.contains(QStringLiteral("eigenen Prozess")))
            GTEST_SKIP() << fehler.toStdString();
        ASSERT_TRUE(fehler.isEmpty()) << fehler.toStdString();
        ASSERT_TRUE(daten.isValid() && dbOrdner.isValid());
        ZustandZuruecksetzen();
        RegisterVorgabenSetzen();
        Einstellungsdatei = daten.filePath(QStringLiteral("Varnix.inf"));
        DatenbankPasswort = server.Kennwort();
        db = std::make_unique<TDatenbank>();
        TServerEinstellungen e;
        e.Kennwort = server.Kennwort();
        db->EinstellungenSetzen(e);
        Datenbank = db.get();
    }
    void TearDown() override
    {
        // The global pointer goes first so that it never refers to a freed object, and the
        // connections close before their server stops.
        Datenbank = nullptr;
        db.reset();
        server.Stoppen();
        ZustandZuruecksetzen();
    }

    // The wizard's answers for a server installation over TCP that creates both databases with
    // their tables and replaces the server's password by Adminkennwort.
    TAssistentEingaben eingaben() const
    {
        TAssistentEingaben e;
        e.Distributor = 0;
        e.DatenbankInstallieren = true;
        e.ServerDatenbank = true;
        e.Server = QStringLiteral("127.0.0.1");
        e.Protokoll = QStringLiteral("TCP");
        e.Datenbankpfad = dbOrdner.path();
        e.TabellenErzeugen = true;
        e.AdminKennwort = Adminkennwort;
        e.Name = QStringLiteral("Kegelfreunde");
        e.Bahnanlage = QStringLiteral("Sporthalle Nord");
        ArbeitsordnerSetzen(e, daten);
        e.PcEinheitIndex = -1;
        e.Wurfvorwahl = true;
        return e;
    }
    QString global() const { return QDir(dbOrdner.path()).filePath(QStringLiteral("Club.gdb")); }
    // The subfolder carries the club number, 001 for the first club.
    QString club() const { return QDir(dbOrdner.path()).filePath(QStringLiteral("Club001/Clubdaten.gdb")); }

    // Fills competition 1 in memory only; SpieldatenSpeichern writes it later. Home players take
    // places 1 to 6 and guests 11 to 16, so k = 6 sets "Heim6" at 6 and "Gast6" at 16.
    void spielAnlegen()
    {
        TWettkDef &w = WettkDaten(1);
        Zuruecksetzen(w);
        WettkBelegt[1] = 1;
        w.Art = TWettkArt::Mannschaftsspiel;
        w.Mannschaftsliste[1] = 1;
        w.Mannschaftsliste[2] = 2;
        w.Kurzname = QStringLiteral("Liga1");
        w.Mannschaften[1].Name = QStringLiteral("KSC Heim");
        w.Mannschaften[2].Name = QStringLiteral("SV Gast");
        w.Mannschaften[1].TotalText.setText(QStringLiteral("0412"));
        for (int k = 1; k <= 6; ++k) {
            w.Spieler[k].Name = QStringLiteral("Heim%1").arg(k);
            w.Spieler[10 + k].Name = QStringLiteral("Gast%1").arg(k);
        }
    }

    TFirebirdServer server;   // outlives the connections
    QTemporaryDir daten;
    QTemporaryDir dbOrdner{DatenbankOrdnerVorlage(QStringLiteral("varnix-server"))};
    // Declared last and therefore destroyed first, before the folders and the server it depends
    // on.
    std::unique_ptr<TDatenbank> db;
};

TEST_F(FirebirdServerTest, AssistentAnmeldungUndMannschaftsspielUeberDenServer)
{
    ScriptedDialogs dialoge;

    // The wizard creates both databases through the server and gives it the chosen password.
    ASSERT_TRUE(AssistentAusfuehren(*db, eingaben())) << dialoge.letzte().zeile2.toStdString();
    // The scripted dialogs record what the program would have shown; an empty list means the
    // wizard ran through without a message or question.
    EXPECT_TRUE(dialoge.anfragen().empty()) << dialoge.letzte().zeile1.toStdString() << " " << dialoge.letzte().zeile2.toStdString();
    ASSERT_TRUE(QFileInfo(global()).isFile());
    ASSERT_TRUE(QFileInfo(club()).isFile());
    // The host prefix in the name makes the connection go through the server; without it the name
    // would be a plain file path.
    EXPECT_EQ(db->DBClub.Name(), QStringLiteral("127.0.0.1:") + global());
    EXPECT_EQ(db->DBClubdaten.Name(), QStringLiteral("127.0.0.1:") + club());
    const IniFile ini(Einstellungsdatei);
    EXPECT_EQ(ini.readString(QStringLiteral("Server"), QStringLiteral("Protokoll"), QString()), QStringLiteral("TCP"));
    EXPECT_EQ(ini.readString(QStringLiteral("Server"), QStringLiteral("Server"), QString()), QStringLiteral("127.0.0.1"));
    // The server now takes only the new password.
    EXPECT_EQ(server.Isql(global(), QStringLiteral("SELECT NUMMER || '|' || KURZNAME FROM CLUB"), Adminkennwort),
              QStringLiteral("001|Kegelfreunde"));
    // Called without the new password, the tool is refused, and its output is the server's
    // complaint about the password instead of a count.
    EXPECT_TRUE(server.Isql(global(), QStringLiteral("SELECT COUNT(*) FROM CLUB")).contains(QStringLiteral("password")));

    // The next start reads the settings and logs in over the server.
    db->DBClub.Trennen();
    db->DBClubdaten.Trennen();
    // Defaults are restored before reading, so the values used from here on come from the file the
    // wizard wrote and not from memory left over from it.
    RegisterVorgabenSetzen();
    RegisterLesen(IniFile(Einstellungsdatei));
    DatenbankPasswort = AdminPasswort;   // as the start-up read does
    ServerEinstellungenUebernehmen();
    // An empty club number connects the global database, which is enough to check the login; the
    // club's own database follows once its number is known.
    db->DatenbankVerbinden(QString());
    ASSERT_TRUE(db->DBClub.Verbunden()) << db->LetzterFehler().toStdString();
    TAnmeldeQuelleDb quelle(*db);
    EXPECT_FALSE(AnmeldungPruefen(quelle, QStringLiteral("Administrator"), QStringLiteral("falsch"),
                                  QStringLiteral("Kegelfreunde"), DatenbankPasswort));
    dialoge.leeren();
    EXPECT_EQ(AnmeldungPruefen(quelle, QStringLiteral("Administrator"), Adminkennwort, QStringLiteral("Kegelfreunde"),
                               DatenbankPasswort),
              QStringLiteral("Administrator"));
    // The login works with the club's name, but the club database is found by number, so the name
    // is looked up first.
    const QString nummer = ClubnummerLesen(quelle, QStringLiteral("Kegelfreunde"));
    ASSERT_EQ(nummer, QStringLiteral("001"));
    db->DatenbankVerbinden(nummer);
    ASSERT_TRUE(db->DBClubdaten.Verbunden()) << db->LetzterFehler().toStdString();

    // A team game saved over the server, read back by the console tool over the server.
    spielAnlegen();
    SpieldatenSpeichern(*db, 1, false);
    // The columns are joined with "|" so that one string comparison covers the whole row, and a
    // second row would make it fail.
    EXPECT_EQ(server.Isql(club(), QStringLiteral("SELECT KURZNAME || '|' || HEIM || '|' || GAST FROM SPIEL"), Adminkennwort),
              QStringLiteral("Liga1|KSC Heim|SV Gast"));
    // 20 rows are expected although only 12 players were named, so places without a name are
    // stored too.
    EXPECT_EQ(server.Isql(club(), QStringLiteral("SELECT COUNT(*) FROM SPIELER WHERE WETTKART = 'Spiel' AND WETTKNAME = 'Liga1'"),
                          Adminkennwort),
              QStringLiteral("20"));

    // With a wrong password the server refuses the connection and says why.
    db->DBClub.Trennen();
    // A changed copy is set back as a whole; DBClub was disconnected before, so the next call has
    // to log in again with the wrong password.
    TServerEinstellungen falsch = db->Einstellungen();
    falsch.Kennwort = QStringLiteral("falsch");
    db->EinstellungenSetzen(falsch);
    db->DatenbankVerbinden(QString());
    EXPECT_FALSE(db->DBClub.Verbunden());
    // The message names the database with its host prefix, so the user can see which connection
    // failed.
    EXPECT_TRUE(db->LetzterFehler().contains(QStringLiteral("127.0.0.1:") + global())) << db->LetzterFehler().toStdString();

    // Nothing keeps running once the server is stopped.
    db.reset();
    Datenbank = nullptr;
    // Read while the server is still running, because the port is needed after the stop.
    const quint16 port = server.Port();
    server.Stoppen();
    EXPECT_FALSE(server.Laeuft());
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, port);
    // connectToHost returns at once; waiting up to 1000 ms gives the attempt time to succeed, and
    // failure shows that nothing listens on the port any more.
    EXPECT_FALSE(s.waitForConnected(1000));
}

TEST_F(FirebirdServerTest, EinePlatteDateiDesServersOeffnetDerServerMitDemKennwort)
{
    // The server holds the file, so the embedded engine cannot open its plain path: the
    // connection goes through the server, which wants the password.
    FbDatenbankErstellen(QStringLiteral("127.0.0.1:") + global(), QStringLiteral("SYSDBA"), server.Kennwort(), 4096);
    // This connection stays open until the end of the test, which keeps the file in the server's
    // hands while the plain path is tried.
    TVerbindung ueberServer(QStringLiteral("Halter"));
    ueberServer.NameSetzen(QStringLiteral("127.0.0.1:") + global());
    ueberServer.Verbinden(QStringLiteral("SYSDBA"), server.Kennwort());
    ASSERT_TRUE(ueberServer.Verbunden());

    TVerbindung platt(QStringLiteral("Platt"));
    platt.NameSetzen(global());
    // A refused login throws and leaves the object unconnected, and the same object can then
    // connect with the right password.
    EXPECT_THROW(platt.Verbinden(QStringLiteral("SYSDBA"), QStringLiteral("falsch")), TDatenbankFehler);
    EXPECT_FALSE(platt.Verbunden());
    platt.Verbinden(QStringLiteral("SYSDBA"), server.Kennwort());
    ASSERT_TRUE(platt.Verbunden());
    QSqlQuery q(platt.Db());
    // CURRENT_CONNECTION limits the result to this attachment, since the other connection has a
    // row of its own. Firebird leaves the protocol NULL for an embedded attachment, which would
    // read as an empty string here.
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT MON$REMOTE_PROTOCOL FROM MON$ATTACHMENTS WHERE MON$ATTACHMENT_ID = CURRENT_CONNECTION")));
    ASSERT_TRUE(q.next());
    EXPECT_FALSE(q.value(0).toString().trimmed().isEmpty());   // a network attachment, not the embedded engine
    // Ends the open result while q is still in scope, so that no active statement is left when the
    // connection is closed.
    q.finish();
    platt.Trennen();
    ueberServer.Trennen();
}

} // namespace
