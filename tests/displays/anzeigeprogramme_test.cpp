// The display PCs' programs: the download from a local HTTPS server with a self-signed
// certificate that the test trusts, the checksum and version rules, and the copy onto a PC's
// share that the launcher on that PC swaps in.
#include "anzeige_umgebung.h"
#include "displays/anzeigeprogramme.h"
#include "displays/monitoradresse.h"
#include "data/settings/register.h"
#include "foundation/inifile.h"
#include "foundation/state.h"
#include "launcher/starter.h"
#include "support/updateschluessel.h"
#include "support/warten.h"
#include "support/zertifikat.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Creates the parent folders as needed. True means that the file took all bytes.
bool schreiben(const QString &pfad, const QByteArray &daten)
{
    QDir().mkpath(QFileInfo(pfad).absolutePath());
    QFile f(pfad);
    return f.open(QIODevice::WriteOnly) && f.write(daten) == daten.size();
}

// A missing file reads as empty, so tests that need the difference ask QFile::exists.
QByteArray lesen(const QString &pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray sha(const QByteArray &d) { return QCryptographicHash::hash(d, QCryptographicHash::Sha256).toHex(); }

// Runs a local HTTPS server as a child process for the lifetime of the object. If the certificate
// or the process fails, the port stays 0, which the test has to check before using it.
class TUpdateserver {
public:
    TUpdateserver()
    {
        const QString zert = m_dir.filePath(QStringLiteral("zert.pem")), schluessel = m_dir.filePath(QStringLiteral("key.pem"));
        if (!ZertifikatErzeugen(zert, schluessel))
            return;
        m_ssl = QSslConfiguration::defaultConfiguration();
        // The certificate is added to a copy of the default configuration, which then becomes the
        // process-wide default. That way the download code trusts the server without a setting of
        // its own; the destructor restores the saved one.
        QSslConfiguration c = m_ssl;
        c.addCaCertificates(QSslCertificate::fromPath(zert));
        QSslConfiguration::setDefaultConfiguration(c);
        // The served folder must exist before the server starts on it.
        QDir().mkpath(Ordner());
        m_proc.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(HTTPS_SERVER), Ordner(), zert, schluessel});
        if (!m_proc.waitForStarted(5000))
            return;
        // Output can arrive in pieces, so this waits for a whole line. It gives up after 10 s
        // without data or when the process ends; the line is then empty and converts to port 0.
        while (!m_proc.canReadLine() && m_proc.waitForReadyRead(10000)) {
        }
        m_port = m_proc.readLine().trimmed().toInt();
    }
    ~TUpdateserver()
    {
        m_proc.terminate();
        // Asks the server to end first and kills it only if it is still running after 3 s.
        if (!m_proc.waitForFinished(3000))
            m_proc.kill();
        QSslConfiguration::setDefaultConfiguration(m_ssl);
    }
    QString Ordner() const { return m_dir.filePath(QStringLiteral("web")); }
    QString Server() const { return QStringLiteral("127.0.0.1:%1/").arg(m_port); }   // https by default
    int Port() const { return m_port; }
    // Files land below Update/, the path the program's download addresses contain.
    void Datei(const QString &name, const QByteArray &d) { schreiben(Ordner() + QStringLiteral("/Update/") + name, d); }

private:
    QTemporaryDir m_dir;
    QProcess m_proc;
    QSslConfiguration m_ssl;
    int m_port = 0;
};

class ProgrammeTest : public AnzeigeTest {
protected:
    void SetUp() override
    {
        AnzeigeTest::SetUp();
        m_programmordner = Programmordner;
        Programmordner = dbs().Ordner() + QStringLiteral("/prog");
        QDir().mkpath(Programmordner);
        MonitorVersion = QStringLiteral("1.10");
        AnzeigeVersion = QStringLiteral("2.0");
    }
    void TearDown() override
    {
        Programmordner = m_programmordner;
        MonitorVersion.clear();
        AnzeigeVersion.clear();
        AnzeigeTest::TearDown();
    }
    // Runs one download to its end. False means that the start was refused or no end came within
    // 15 s; true says only that it finished, not that anything was taken, so tests check files and
    // versions themselves.
    bool laden(const QString &server)
    {
        // Declared before the loader and so destroyed after it: the callback refers to this
        // variable.
        bool fertig = false;
        TAnzeigeprogrammeLaden l;
        l.TimeoutMs = 5000;
        // Set before Starten, so that an early end is not missed.
        l.Fertig = [&] { fertig = true; };
        if (!l.Starten(server))
            return false;
        return WartenBis([&] { return fertig; }, 15000);
    }
    // Held programs have no extension: Monitor.exe from the server is kept as "Monitor".
    QString gehalten(const char *name) const { return QDir(AnzeigeprogrammOrdner()).filePath(QString::fromLatin1(name)); }
    QString m_programmordner;
};

} // namespace

TEST(Anzeigeupdate, ListenwerteUndServeradressen)
{
    // Mixes the forms the parser has to accept: blanks around the equals sign, a lower-case name,
    // CR LF and bare LF. "Update" must not be taken for "Update01", and an absent name gives an
    // empty value.
    const QByteArray seite = "Update=1.2\r\nUpdate01 = 1.11\r\nupdate02=2.1\n<br>\n";
    EXPECT_EQ(UpdatelisteWert(seite, QStringLiteral("Update01")), QStringLiteral("1.11"));
    EXPECT_EQ(UpdatelisteWert(seite, QStringLiteral("Update02")), QStringLiteral("2.1"));
    EXPECT_EQ(UpdatelisteWert(seite, QStringLiteral("Update03")), QString());
    EXPECT_EQ(UpdateserverAdresse(QStringLiteral("update.example/"), QStringLiteral("Update/Monitor.exe")).toString(),
              QStringLiteral("https://update.example/Update/Monitor.exe"));
    // A server without a final slash gets one before the path; the port is kept.
    EXPECT_EQ(UpdateserverAdresse(QStringLiteral("https://h:81"), QStringLiteral("a")).toString(), QStringLiteral("https://h:81/a"));
    EXPECT_TRUE(UpdateserverAdresse(QStringLiteral("http://h:81"), QStringLiteral("a")).isEmpty());   // only over https
    EXPECT_TRUE(UpdateserverAdresse(QStringLiteral("  "), QStringLiteral("a")).isEmpty());
}

TEST_F(ProgrammeTest, NurHoehereVersionenMitPassenderPruefsummeAusDerSigniertenListe)
{
    TUpdateserver web;
    ASSERT_GT(web.Port(), 0);
    TTestUpdateschluessel release;
    ASSERT_TRUE(release.Da());
    const QByteArray monitor = "monitor programm 1.11", anzeige = "anzeige programm 2.1";
    web.Datei(QStringLiteral("Monitor.exe"), monitor);
    web.Datei(QStringLiteral("Anzeige.exe"), anzeige);
    // The display program's checksum is taken from other bytes, so its download must be rejected
    // in every round below.
    const QByteArray summen = "Monitor.exeSHA256=" + sha(monitor) + "\r\nAnzeige.exeSHA256=" + sha("etwas anderes") + "\r\n";
    // Publishes the list together with its signature, since the two must match. Unsigned means
    // that a signature file is there but holds no valid signature.
    const auto liste = [&](const QByteArray &text, bool signiert = true) {
        web.Datei(QStringLiteral("Update_Varnix.html"), text);
        web.Datei(QStringLiteral("Update_Varnix.html.sig"), signiert ? release.Signieren(text) : QByteArray("AAAA\n"));
    };

    // 1.9 is older than 1.10 (numerically): nothing is fetched; 2.1 has a wrong checksum
    liste("Update01=1.9\r\nUpdate02=2.1\r\n" + summen);
    // Finishing is expected even though nothing is taken; the checks below show that files and
    // version are unchanged.
    ASSERT_TRUE(laden(web.Server()));
    EXPECT_FALSE(QFile::exists(gehalten("Monitor")));
    EXPECT_FALSE(QFile::exists(gehalten("Anzeige")));
    EXPECT_EQ(AnzeigeVersion, QStringLiteral("2.0"));

    // a list without a valid signature, or changed after signing, is not taken
    liste("Update01=1.11\r\nUpdate02=2.1\r\n" + summen, false);
    ASSERT_TRUE(laden(web.Server()));
    EXPECT_FALSE(QFile::exists(gehalten("Monitor")));
    // A genuine signature from the right key, but over a text without the Update02 line, so it
    // does not fit the list being served.
    web.Datei(QStringLiteral("Update_Varnix.html.sig"), release.Signieren("Update01=1.11\r\n" + summen));
    ASSERT_TRUE(laden(web.Server()));
    EXPECT_FALSE(QFile::exists(gehalten("Monitor")));
    EXPECT_EQ(MonitorVersion, QStringLiteral("1.10"));

    // 1.11 downloads and becomes the version of the settings
    liste("Update01=1.11\r\nUpdate02=2.1\r\n" + summen);
    ASSERT_TRUE(laden(web.Server()));
    EXPECT_EQ(lesen(gehalten("Monitor")), monitor);
    // The new version is set in memory and also written to the settings file, as the next check
    // shows.
    EXPECT_EQ(MonitorVersion, QStringLiteral("1.11"));
    EXPECT_EQ(IniFile(Einstellungsdatei).readString(QStringLiteral("Monitor"), QStringLiteral("Version")), QStringLiteral("1.11"));
    // Version 2.1 is newer than 2.0, so it is the checksum that keeps this program out.
    EXPECT_FALSE(QFile::exists(gehalten("Anzeige")));
    EXPECT_EQ(AnzeigeVersion, QStringLiteral("2.0"));

    // a program swapped on the server, or one the list names no checksum for, replaces nothing
    MonitorVersion = QStringLiteral("1.0");
    schreiben(gehalten("Monitor"), "alt");
    // The signed list still names the checksum of the former content, so this file no longer
    // matches.
    web.Datei(QStringLiteral("Monitor.exe"), "fremdes programm");
    ASSERT_TRUE(laden(web.Server()));
    EXPECT_EQ(lesen(gehalten("Monitor")), QByteArray("alt"));
    // The right program is served again, leaving the missing checksum as the sole reason to refuse
    // it.
    web.Datei(QStringLiteral("Monitor.exe"), monitor);
    liste("Update01=1.11\r\n");
    ASSERT_TRUE(laden(web.Server()));
    EXPECT_EQ(lesen(gehalten("Monitor")), QByteArray("alt"));
    EXPECT_EQ(MonitorVersion, QStringLiteral("1.0"));

    // no server set, plain http, or none listening: nothing, no message
    EXPECT_FALSE(laden(QString()));
    EXPECT_FALSE(laden(QStringLiteral("http://127.0.0.1:%1/").arg(web.Port())));
    // A well-formed address is accepted and the failed connection still reports its end, hence
    // true.
    ASSERT_TRUE(laden(QStringLiteral("127.0.0.1:1")));
}

TEST_F(ProgrammeTest, KopieAufDenPcUndTauschDurchDenStarter)
{
    const QByteArray neu = "monitor programm 1.11";
    schreiben(gehalten("Monitor"), neu);
    MonitorVersion = QStringLiteral("1.11");
    const QString ordner = pc(AnzeigeartMonitor, 2);
    schreiben(ordner + QStringLiteral("/Monitor"), "monitor programm 1.10");
    {
        IniFile start;
        // Start.inf on the share says which version the PC has; this is what the held 1.11 is
        // compared with.
        start.writeString(QStringLiteral("Programm"), QStringLiteral("Version"), QStringLiteral("1.10"));
        ASSERT_TRUE(start.saveAs(ordner + QStringLiteral("/Start.inf")));
    }
    // Opens the file anew on each call, so it sees what the copy has written in the meantime.
    const auto pcVersion = [&] {
        return IniFile(ordner + QStringLiteral("/Start.inf")).readString(QStringLiteral("Programm"), QStringLiteral("Version"));
    };

    // monitor 2 made ready gets the newer program on its share
    ASSERT_TRUE(MonitorBereit(2));
    // The copy is laid beside the current program under the suffix _Neu, with a checksum file;
    // "Monitor" itself is replaced by the launcher.
    EXPECT_EQ(lesen(ordner + QStringLiteral("/Monitor_Neu")), neu);
    EXPECT_TRUE(QFile::exists(ordner + QStringLiteral("/Monitor_Neu.sha256")));
    EXPECT_EQ(pcVersion(), QStringLiteral("1.11"));
    TStarter starter(ordner, QStringLiteral("MONITOR2"));
    ASSERT_TRUE(starter.NeueVersionUebernehmen(QStringLiteral("Monitor"))) << starter.ablehnung().toStdString();
    EXPECT_EQ(lesen(ordner + QStringLiteral("/Monitor")), neu);

    // the same version: no copy, the version written again
    {
        IniFile start(ordner + QStringLiteral("/Start.inf"));
        // "01.11" is the same version as 1.11 when compared by number, but a different text, so
        // the rewriting becomes visible.
        start.writeString(QStringLiteral("Programm"), QStringLiteral("Version"), QStringLiteral("01.11"));
        start.save();
    }
    EXPECT_FALSE(AnzeigeprogrammKopieren(AnzeigeartMonitor, 2));
    // The launcher has used up the earlier copy, so a file here would come from a new one.
    EXPECT_FALSE(QFile::exists(ordner + QStringLiteral("/Monitor_Neu")));
    EXPECT_EQ(pcVersion(), QStringLiteral("1.11"));

    // without the program held the copy fails and the PC keeps its version
    AnzeigeVersion = QStringLiteral("3.0");
    const QString anzeige = pc(AnzeigeartDisplay, 1);
    {
        IniFile start;
        start.writeString(QStringLiteral("Programm"), QStringLiteral("Version"), QStringLiteral("2.0"));
        start.writeString(QStringLiteral("Programm"), QStringLiteral("Anzeigeprogramm"), QStringLiteral("Tafel"));
        ASSERT_TRUE(start.saveAs(anzeige + QStringLiteral("/Start.inf")));
    }
    EXPECT_FALSE(AnzeigeprogrammKopieren(AnzeigeartDisplay, 1));
    // If the version were raised after a failed copy, the PC would count as up to date and not get
    // the program later.
    EXPECT_EQ(IniFile(anzeige + QStringLiteral("/Start.inf")).readString(QStringLiteral("Programm"), QStringLiteral("Version")),
              QStringLiteral("2.0"));
    // with it, under the name of that PC's Start.inf
    schreiben(gehalten("Anzeige"), "anzeige 3.0");
    EXPECT_TRUE(AnzeigeprogrammKopieren(AnzeigeartDisplay, 1));
    // "Tafel" from Anzeigeprogramm replaces the usual name, so the copy is called Tafel_Neu.
    EXPECT_EQ(lesen(anzeige + QStringLiteral("/Tafel_Neu")), QByteArray("anzeige 3.0"));
    // a PC without a folder gets nothing
    pc(AnzeigeartMonitor, 3, false);
    EXPECT_FALSE(AnzeigeprogrammKopieren(AnzeigeartMonitor, 3));
}
