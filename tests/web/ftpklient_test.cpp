/*
 * Runs the FTP client against a local test server and checks both ends: the files that reach the
 * server's root folder and the status texts and flags left on the client's side. The fixture fills
 * an order with the server's port and account, and the tests pass it with the client to
 * FtpHochladen or FtpVerbinden. Outcomes come in three kinds: success, a quiet false when no
 * session starts, and a TWebFehler once a logged-in session hits a bad folder. FtpBeschaeftigt is
 * a process-wide flag shared by all of this, so the tests check that it is released again.
 */
#include "comms/web/ftpklient.h"
#include "support/comms/ftptestserver.h"
#include "foundation/state.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Opening with WriteOnly empties an existing file, so a second call with the same name replaces
// its content. The data is on disk once f is destroyed on return.
QString schreiben(const QTemporaryDir &dir, const QString &name, const QByteArray &inhalt)
{
    QFile f(dir.filePath(name));
    f.open(QIODevice::WriteOnly);
    f.write(inhalt);
    return f.fileName();
}

// The marker text keeps a missing file apart from an empty one in a failed comparison.
QByteArray lesen(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

class FtpKlient : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps gtest from running the test body, so no test talks to a
        // server that did not start.
        ASSERT_TRUE(server.Laeuft()) << "python3-pyftpdlib (scripts/setup)";
        auftrag.FtpHost = QStringLiteral("127.0.0.1");
        auftrag.FtpPort = server.Port();
        auftrag.FtpBenutzer = TFtpTestServer::Benutzer();
        auftrag.FtpPasswort = TFtpTestServer::Kennwort();
        klient.Status = [this](const QString &t) { status << t; };
        // The flag is global and outlives the fixture; left set by an earlier test, it would make
        // uploads skip.
        FtpBeschaeftigt = false;
    }
    TFtpTestServer server;
    TWebAuftrag auftrag;
    TFtpKlient klient;
    QStringList status;
    QTemporaryDir lokal;
};

} // namespace

TEST_F(FtpKlient, StoresBinaryIntoEachFolderAndReportsStatus)
{
    ASSERT_TRUE(QDir(server.Wurzel()).mkpath(QStringLiteral("web/live")));
    // The length is given because the data holds a zero byte, where a plain C string would end
    // after five bytes. The ninth byte is the literal's own closing zero.
    const QByteArray binaer("a\r\nb\n\0c\xff", 9);
    const QString datei = schreiben(lokal, QStringLiteral("x.js"), binaer);
    // empty parts are skipped, "\" separates like "/"
    auftrag.Pfad = QStringLiteral("/web//live\\");
    ASSERT_TRUE(FtpHochladen(klient, auftrag, {{datei, QStringLiteral("UpdateSpiel.js")}}));
    EXPECT_EQ(lesen(server.Wurzel() + QStringLiteral("/web/live/UpdateSpiel.js")), binaer);
    // Compares the whole list, so an extra, missing or reordered message fails too.
    EXPECT_EQ(status, (QStringList{"User wird überprüft", "Verbindung wird versucht", "verbunden", "Bitte warten !",
                                   "Verbindung getrennt", "Übertragung beendet"}));
    EXPECT_FALSE(FtpBeschaeftigt);
    EXPECT_FALSE(klient.Verbunden());
    for (const QString &t : status)
        EXPECT_FALSE(t.contains(TFtpTestServer::Kennwort()));

    // an existing file is replaced
    schreiben(lokal, QStringLiteral("x.js"), "neu");
    ASSERT_TRUE(FtpHochladen(klient, auftrag, {{datei, QStringLiteral("UpdateSpiel.js")}}));
    EXPECT_EQ(lesen(server.Wurzel() + QStringLiteral("/web/live/UpdateSpiel.js")), QByteArray("neu"));
}

TEST_F(FtpKlient, MissingFolderFailsAsErrorAndDisconnects)
{
    const QString datei = schreiben(lokal, QStringLiteral("x.js"), "x");
    auftrag.Pfad = QStringLiteral("gibtsnicht");
    // The login works here and the folder change fails, which has to throw. A false return is kept
    // for uploads that never start.
    EXPECT_THROW(FtpHochladen(klient, auftrag, {{datei, QStringLiteral("x.js")}}), TWebFehler);
    EXPECT_FALSE(klient.Verbunden());
    EXPECT_FALSE(FtpBeschaeftigt);
}

TEST_F(FtpKlient, SkipsQuietlyWithoutAccountWhenBusyOrUnreachable)
{
    const QString datei = schreiben(lokal, QStringLiteral("x.js"), "x");
    struct Fall {
        const char *name;
        std::function<void(TWebAuftrag &)> aendern;
    };
    // Each entry spoils one thing in an otherwise valid order, so a skip can be traced to that one
    // cause.
    const Fall faelle[] = {
        {"kein Host", [](TWebAuftrag &a) { a.FtpHost.clear(); }},
        {"kein Benutzer", [](TWebAuftrag &a) { a.FtpBenutzer.clear(); }},
        {"kein Kennwort", [](TWebAuftrag &a) { a.FtpPasswort.clear(); }},
        {"falsches Kennwort", [](TWebAuftrag &a) { a.FtpPasswort = QStringLiteral("falsch"); }},
        {"Port geschlossen", [](TWebAuftrag &a) { a.FtpPort = TFtpTestServer::FreierPort(); }},
        {"beschäftigt", [](TWebAuftrag &) { FtpBeschaeftigt = true; }},
    };
    for (const Fall &f : faelle) {
        // Works on a copy, so that a change from one case does not carry over to the next.
        TWebAuftrag a = auftrag;
        FtpBeschaeftigt = false;
        f.aendern(a);
        // True in the busy case alone. The upload must leave a flag it did not set itself as it
        // was, and clear its own.
        const bool warBeschaeftigt = FtpBeschaeftigt;
        QElapsedTimer uhr;
        uhr.start();
        EXPECT_FALSE(FtpHochladen(klient, a, {{datei, QStringLiteral("x.js")}})) << f.name;
        // A skip has to come back before the timeout runs out, also for the closed port.
        EXPECT_LT(uhr.elapsed(), klient.TimeoutMs()) << f.name;
        EXPECT_EQ(FtpBeschaeftigt, warBeschaeftigt) << f.name;
        EXPECT_FALSE(klient.Verbunden()) << f.name;
    }
    EXPECT_FALSE(QFile::exists(server.Wurzel() + QStringLiteral("/x.js")));
    // The last case leaves the flag set.
    FtpBeschaeftigt = false;
}

TEST(FtpKlientEinstellungen, ZeroTimeoutMeansThirtySeconds)
{
    TFtpKlient k;
    EXPECT_EQ(k.TimeoutMs(), 30000);
    TFtpDef d;
    d.Timeout = 2500;
    k.Einstellen(d);
    EXPECT_EQ(k.TimeoutMs(), 2500);
}

TEST(FtpListe, EntriesFromDetailedLines)
{
    TFtpListe l;
    l.Zeilen = {"drwxr-xr-x   2 u g 4096 Jan 01 10:00 .", "drwxr-xr-x   2 u g 4096 Jan 01 10:00 ..",
                "drwxr-xr-x   2 u g 4096 Jan 01 10:00 my site", "12-01-20  10:00AM       <DIR>          alt",
                "-rw-r--r--   1 u g    5 Jan 01 10:00 a b.txt"};
    // The name is what follows the last blank, so "my site" becomes "site". The entries "." and
    // ".." are dropped, and the DOS style line counts as a folder through its <DIR> mark.
    EXPECT_EQ(l.Ordner(), (QStringList{"site", "alt"}));
    EXPECT_FALSE(TFtpListe::IstOrdner(l.Zeilen.last()));
    EXPECT_EQ(TFtpListe::Name(l.Zeilen.last()), QStringLiteral("b.txt"));
}

TEST_F(FtpKlient, ListsFoldersBelowTheLoginFolder)
{
    ASSERT_TRUE(QDir(server.Wurzel()).mkpath(QStringLiteral("web/live")));
    ASSERT_TRUE(QDir(server.Wurzel()).mkpath(QStringLiteral("my site")));
    schreiben(lokal, QStringLiteral("a.txt"), "x");
    QFile::copy(lokal.filePath(QStringLiteral("a.txt")), server.Wurzel() + QStringLiteral("/web/a.txt"));
    // Auflisten works on an open connection, so this comes first and FtpTrennen ends it.
    ASSERT_TRUE(klient.FtpVerbinden(auftrag));
    QStringList wurzel = klient.Auflisten(QString()).Ordner();
    wurzel.sort();   // in the server's order
    EXPECT_EQ(wurzel, (QStringList{"site", "web"}));
    const TFtpListe web = klient.Auflisten(QStringLiteral("/web"));
    EXPECT_EQ(web.Ordner(), QStringList{"live"});
    // The file a.txt and the folder live give one line each.
    EXPECT_EQ(web.Zeilen.size(), 2);
    EXPECT_TRUE(web.Namen.contains(QStringLiteral("a.txt")));
    EXPECT_TRUE(web.Namen.contains(QStringLiteral("live")));
    EXPECT_THROW(klient.Auflisten(QStringLiteral("fehlt")), TWebFehler);
    klient.FtpTrennen();
    EXPECT_FALSE(FtpBeschaeftigt);
}

// A server without TLS gets no login unless the user allows plain FTP; the status says why.
TEST_F(FtpKlient, OhneTlsKeinKlartextLoginAusserErlaubt)
{
    FtpEinstellungen.OhneTls = 0;
    EXPECT_FALSE(klient.FtpVerbinden(auftrag));
    EXPECT_FALSE(klient.Verbunden());
    EXPECT_FALSE(FtpBeschaeftigt);
    // value() yields an empty string for an empty list instead of reading out of range, so a
    // silent refusal fails the comparison.
    EXPECT_EQ(status.value(status.size() - 1), TFtpKlient::OhneTlsText);
    // The server's own log is the proof that no login took place; the client's return value alone
    // would not show it.
    EXPECT_FALSE(server.Protokoll().contains("logged in")) << server.Protokoll().toStdString();

    FtpEinstellungen.OhneTls = 1;
    ASSERT_TRUE(klient.FtpVerbinden(auftrag));
    klient.FtpTrennen();
    EXPECT_TRUE(server.Protokoll().contains("logged in")) << server.Protokoll().toStdString();
}
