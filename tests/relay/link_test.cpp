// The link between the main program and the relay: frames, sender and server.
#include "displays/varlink.h"
#include "platform/link/varlinkrahmen.h"
#include "platform/link/varlinksender.h"
#include "platform/link/varlinksocket.h"
#include "platform/link/varlinkserver.h"
#include "relay_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

// Tests the link from single frame bytes up to whole processes. Frames built by
// Varlink::TextRahmen or Varlink::Rahmen are cut apart again by TVarlinkLeser; TVarlinkSender
// carries them over a local socket to TVarlinkServer, whose auftrag signal the tests collect as
// Empfangen records. There laenge is the byte count the frame announced, daten what was delivered.
// The server name is shared by the whole process, so tests that set one of their own reset it at
// the end. Later tests bring in a second user, tight file modes and a shortage of descriptors.
struct Empfangen {
    quint32 ziel;
    QByteArray daten;
    quint32 laenge;
};

} // namespace

TEST(VarlinkRahmen, KopfIstZielUndBytezahlKleinEndian)
{
    const QByteArray r = Varlink::TextRahmen(22, QStringLiteral("Ende"));
    // Four bytes of target and four of byte count make the head of 8; "Ende" and its zero make 5,
    // so 13 in all.
    ASSERT_EQ(r.size(), 8 + 5);
    EXPECT_EQ(qFromLittleEndian<quint32>(r.constData()), 22u);
    EXPECT_EQ(qFromLittleEndian<quint32>(r.constData() + 4), 5u);   // the zero counts
    // The explicit size keeps the closing zero, at which a QByteArray made from the bare literal
    // would stop.
    EXPECT_EQ(r.mid(8), QByteArray("Ende\0", 5));
    // Text goes as Windows-1252.
    EXPECT_EQ(Varlink::TextRahmen(1, QStringLiteral("Müller")).mid(8), QByteArray("M\xfcller\0", 7));
}

TEST(VarlinkRahmen, LeserSetztStueckeZusammenUndBegrenztDenSpeicher)
{
    // The frames take 18, 8, 100008 and 16 bytes, 100050 together. The last one shows that the
    // reader finds the next head after both an empty and an overlong frame.
    QByteArray strom = Varlink::TextRahmen(3, QStringLiteral("4|1|Laden"))
                       + Varlink::Rahmen(0, QByteArray())                        // byte count 0
                       + Varlink::Rahmen(21, QByteArray(100000, 'x'))            // far too long
                       + Varlink::TextRahmen(5, QStringLiteral("20|Test"));
    // Fed in chunks of every size from 1 byte on, the frames come out the same.
    for (int stueck : {1, 3, 7, 8, 13, 4096, 1 << 20}) {
        // A new reader for each chunk size. With 1 every head arrives in pieces, with 8 the first
        // chunk ends exactly behind a head, and 1 << 20 hands over the whole stream at once.
        TVarlinkLeser leser;
        QList<TVarlinkLeser::Auftrag> aus;
        for (qsizetype i = 0; i < strom.size(); i += stueck) {
            leser.hinzufuegen(strom.mid(i, stueck));
            TVarlinkLeser::Auftrag a;
            // One chunk can complete several frames, so the reader is emptied before the next
            // chunk goes in.
            while (leser.naechster(a))
                aus.append(a);
        }
        ASSERT_EQ(aus.size(), 4) << stueck;
        EXPECT_EQ(aus[0].ziel, 3u);
        EXPECT_EQ(aus[0].daten, QByteArray("4|1|Laden\0", 10));
        EXPECT_EQ(aus[1].laenge, 0u);
        EXPECT_TRUE(aus[1].daten.isEmpty());
        EXPECT_EQ(aus[2].laenge, 100000u);
        // The data is cut while laenge above still reports the announced 100000; a receiver can
        // tell a shortened text by comparing the two.
        EXPECT_EQ(aus[2].daten.size(), Varlink::MaxTextlaenge + 1);
        EXPECT_EQ(aus[3].daten, QByteArray("20|Test\0", 8));
    }
}

TEST(VarlinkLink, OhneRelayWirdNichtsZugestelltUndMitRelayInReihenfolge)
{
    // A name of its own keeps the test apart from a relay that may be running under the usual
    // name.
    Varlink::ServernameSetzen(EindeutigerLinkname());
    TVarlinkSender sender;
    EXPECT_FALSE(sender.vorhanden());
    EXPECT_FALSE(sender.senden(1, QStringLiteral("verloren")));

    // Declared before both servers, because their slots write into it and it has to outlive them.
    QList<Empfangen> empfangen;
    {
        TVarlinkServer server;
        QObject::connect(&server, &TVarlinkServer::auftrag, &server,
                         [&](quint32 z, const QByteArray &d, quint32 l) { empfangen.append({z, d, l}); });
        ASSERT_TRUE(server.starten(Varlink::Servername()));
        EXPECT_TRUE(sender.vorhanden());
        // The targets run through 0 to 24 twice, and the text is the running number. For i = 25
        // the target is 0 again and the text "25", 3 bytes with its zero, so a swapped pair would
        // show.
        for (int i = 0; i < 50; ++i)
            EXPECT_TRUE(sender.senden(static_cast<quint32>(i % 25), QString::number(i)));
        ASSERT_TRUE(WartenBis([&] { return empfangen.size() == 50; }));
        for (int i = 0; i < 50; ++i) {
            EXPECT_EQ(empfangen[i].ziel, static_cast<quint32>(i % 25));
            EXPECT_EQ(empfangen[i].daten, QByteArray::number(i) + '\0');
            EXPECT_EQ(empfangen[i].laenge, static_cast<quint32>(QByteArray::number(i).size() + 1));
        }
    }
    // The relay ended: commands are dropped, and a new relay is found by the same sender.
    Ruhe(50);
    // The first server was destroyed at the end of the block, so the sender must notice that a
    // connection which worked until then is gone.
    EXPECT_FALSE(sender.vorhanden());
    empfangen.clear();
    TVarlinkServer neu;
    QObject::connect(&neu, &TVarlinkServer::auftrag, &neu,
                     [&](quint32 z, const QByteArray &d, quint32 l) { empfangen.append({z, d, l}); });
    ASSERT_TRUE(neu.starten(Varlink::Servername()));
    EXPECT_TRUE(sender.senden(0, QStringLiteral("Ende")));
    ASSERT_TRUE(WartenBis([&] { return empfangen.size() == 1; }));
    EXPECT_EQ(empfangen[0].ziel, 0u);
    EXPECT_EQ(empfangen[0].laenge, 5u);
    Varlink::ServernameSetzen(QString());
}

TEST(VarlinkLink, ZweiterServerWirdAbgewiesenLiegengebliebenerSocketErsetzt)
{
    Varlink::ServernameSetzen(EindeutigerLinkname());
    const QString name = Varlink::Servername();
    {
        TVarlinkServer erster;
        ASSERT_TRUE(erster.starten(name));
        EXPECT_TRUE(TVarlinkServer::laeuft(name));
        TVarlinkServer zweiter;
        EXPECT_FALSE(zweiter.starten(name));   // a running relay keeps its name
        // Asked again after the refusal: the failed second start must not have removed the socket
        // file of the first server.
        EXPECT_TRUE(TVarlinkServer::laeuft(name));
    }
    // A socket file that no server answers any more (a relay that died) is taken over.
    const QByteArray datei = QFile::encodeName(Varlink::Socketpfad(name));
    // Binding creates the socket file and closing the descriptor does not remove it, which is the
    // state a killed process leaves behind.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un adr{};
    adr.sun_family = AF_UNIX;
    // Strictly less, so that a zero remains behind the path in the zero-filled structure; the copy
    // below brings none along.
    ASSERT_LT(static_cast<size_t>(datei.size()), sizeof(adr.sun_path));
    std::memcpy(adr.sun_path, datei.constData(), static_cast<size_t>(datei.size()));
    // Binding fails on a path that exists, so this also confirms that the first server removed its
    // file when it ended.
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr *>(&adr), sizeof(adr)), 0);
    ::close(fd);
    ASSERT_TRUE(QFile::exists(QString::fromLocal8Bit(datei)));
    EXPECT_FALSE(TVarlinkServer::laeuft(name));
    TVarlinkServer server;
    EXPECT_TRUE(server.starten(name));
    EXPECT_TRUE(TVarlinkServer::laeuft(name));
    Varlink::ServernameSetzen(QString());
}

TEST(VarlinkLink, HauptprogrammSenderOhneRelayKehrtSofortZurueck)
{
    Varlink::ServernameSetzen(EindeutigerLinkname());
    EXPECT_FALSE(VarlinkVorhanden());
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < 20; ++i)
        VarlinkAuftragSenden(nullptr, 1, QStringLiteral("1|0|Aus"));
    // For 20 commands this allows 100 ms each on average, so a wait for the absent relay in every
    // call would show up.
    EXPECT_LT(t.elapsed(), 2000);
    Varlink::ServernameSetzen(QString());
}

// A frame announcing 0x7FFFFFFF bytes made the reader swallow the next 100,000 valid frames as
// its data. A count above the frame limit ends the stream: nothing more is delivered from it.
TEST(VarlinkRahmen, ZuGrosseBytezahlBeendetDenStrom)
{
    // The bytes start out undefined; the two writes below fill all of them, the target from offset
    // 0 and the count from offset 4.
    QByteArray kopf(Varlink::Kopflaenge, Qt::Uninitialized);
    qToLittleEndian<quint32>(1, kopf.data());
    qToLittleEndian<quint32>(0x7FFFFFFF, kopf.data() + 4);
    QByteArray strom = Varlink::TextRahmen(3, QStringLiteral("davor")) + kopf;
    // These frames come to 1,600,000 bytes, far below the announced 2,147,483,647, so a reader
    // that believed the count would take them all for data and go on waiting.
    for (int i = 0; i < 100000; ++i)
        strom += Varlink::TextRahmen(5, QStringLiteral("20|Test"));
    TVarlinkLeser leser;
    leser.hinzufuegen(strom);
    TVarlinkLeser::Auftrag a;
    // The good frame in front of the bad head is still delivered; only the next call meets the
    // count.
    ASSERT_TRUE(leser.naechster(a));
    EXPECT_EQ(a.daten, QByteArray("davor\0", 6));
    EXPECT_FALSE(leser.naechster(a));
    EXPECT_TRUE(leser.fehlerhaft());
    EXPECT_EQ(leser.abgewiesenLaenge(), 0x7FFFFFFFu);
    // The error is final for this reader. Once a count cannot be believed, nothing in the stream
    // marks where the next frame begins, so even a valid frame added later must not come out.
    leser.hinzufuegen(Varlink::TextRahmen(5, QStringLiteral("20|Test")));
    EXPECT_FALSE(leser.naechster(a));

    // the largest count a frame may announce is still taken
    TVarlinkLeser gross;
    // The limit itself is inclusive. The frame behind it checks that exactly the announced number
    // of bytes was consumed.
    gross.hinzufuegen(Varlink::Rahmen(2, QByteArray(int(Varlink::MaxRahmenlaenge), 'x'))
                      + Varlink::TextRahmen(5, QStringLiteral("20|Test")));
    ASSERT_TRUE(gross.naechster(a));
    EXPECT_EQ(a.laenge, Varlink::MaxRahmenlaenge);
    ASSERT_TRUE(gross.naechster(a));
    EXPECT_EQ(a.daten, QByteArray("20|Test\0", 8));
    EXPECT_FALSE(gross.fehlerhaft());
}

// Over the link: the server closes that connection and says so; the next connection works.
TEST(VarlinkLink, ZuGrosseBytezahlSchliesstNurDieseVerbindung)
{
    Varlink::ServernameSetzen(EindeutigerLinkname());
    TVarlinkServer server;
    QList<Empfangen> empfangen;
    QList<quint32> abgewiesen;
    QObject::connect(&server, &TVarlinkServer::auftrag, &server,
                     [&](quint32 z, const QByteArray &d, quint32 l) { empfangen.append({z, d, l}); });
    QObject::connect(&server, &TVarlinkServer::verbindungAbgewiesen, &server,
                     [&](quint32 l) { abgewiesen.append(l); });
    ASSERT_TRUE(server.starten(Varlink::Servername()));

    // A plain socket lets the test write a head that does not match any real data.
    QLocalSocket boese;
    boese.connectToServer(Varlink::Socketpfad(Varlink::Servername()));
    ASSERT_TRUE(boese.waitForConnected(2000));
    QByteArray kopf(Varlink::Kopflaenge, Qt::Uninitialized);
    qToLittleEndian<quint32>(1, kopf.data());
    qToLittleEndian<quint32>(0x7FFFFFFF, kopf.data() + 4);
    QByteArray strom = kopf;
    for (int i = 0; i < 1000; ++i)
        strom += Varlink::TextRahmen(5, QStringLiteral("20|Test"));
    boese.write(strom);
    boese.flush();
    ASSERT_TRUE(WartenBis([&] { return !abgewiesen.isEmpty(); }));
    // One report for the connection, although 1000 further frames follow the bad head.
    EXPECT_EQ(abgewiesen, (QList<quint32>{0x7FFFFFFFu}));
    EXPECT_TRUE(WartenBis([&] { return boese.state() == QLocalSocket::UnconnectedState; }));
    EXPECT_TRUE(empfangen.isEmpty());

    TVarlinkSender sender;
    // A sender connecting afterwards is served, so the server closed just the one connection and
    // kept listening.
    EXPECT_TRUE(sender.senden(4, QStringLiteral("1|0|Aus")));
    ASSERT_TRUE(WartenBis([&] { return empfangen.size() == 1; }));
    EXPECT_EQ(empfangen[0].ziel, 4u);
    EXPECT_EQ(empfangen[0].daten, QByteArray("1|0|Aus\0", 8));
    Varlink::ServernameSetzen(QString());
}

namespace {

// Runs a command as the system user nobody; empty when that is not possible here.
QString alsNobodyGrund()
{
    // The returned text is the reason for skipping, and an empty one means the tests can run.
    // Switching to another user needs root.
    if (::geteuid() != 0)
        return QStringLiteral("nur als root: der Test legt den Namen als Benutzer nobody an");
    if (!QFileInfo(QStringLiteral("/usr/bin/setpriv")).isExecutable() || !QFileInfo(QStringLiteral("/usr/bin/python3")).isExecutable())
        return QStringLiteral("setpriv oder /usr/bin/python3 fehlt");
    return QString();
}

// Only starts the process; waiting for it is up to the caller. The supplementary groups are
// dropped as well, so that no group right of root remains. setpriv replaces itself with the
// command, so killing the QProcess hits the command itself.
void alsNobodyStarten(QProcess &p, const QStringList &befehl)
{
    p.start(QStringLiteral("/usr/bin/setpriv"),
            QStringList{QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"), QStringLiteral("--clear-groups")} + befehl);
}

// A server of user nobody on a path: it counts the connections it takes and keeps every byte
// it is sent in a file.
const char *Lauscher = R"(
import os, socket, sys
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1])
s.listen(16)
print("bereit", flush=True)
while True:
    c, _ = s.accept()
    print("angenommen", flush=True)
    c.settimeout(0.5)
    try:
        d = c.recv(65536)
    except Exception:
        d = b""
    with open(sys.argv[2], "ab") as f:
        f.write(d)
    c.close()
)";

// Changes an environment variable for the length of a scope and restores it in the destructor,
// also when an assertion leaves the test early. The object needs a name, since an unnamed one
// would be destroyed at the end of its statement. Several in one scope are undone in reverse
// order.
class Umgebung {
public:
    // A null value unsets the variable, while an empty but non-null one sets it to empty. The old
    // state is read in the initializer list, before the body changes it.
    Umgebung(const char *name, const QString &wert) : m_name(name), m_vorher(qgetenv(name)), m_gesetzt(qEnvironmentVariableIsSet(name))
    {
        if (wert.isNull())
            qunsetenv(name);
        else
            qputenv(name, QFile::encodeName(wert));
    }
    ~Umgebung()
    {
        if (m_gesetzt)
            qputenv(m_name, m_vorher);
        else
            qunsetenv(m_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the object, as the string literals used
    // here do.
    const char *m_name;
    QByteArray m_vorher;
    // Kept beside the old value so that a variable which was set but empty is not unset on the way
    // out.
    bool m_gesetzt;
};

// The tests with user nobody, in a folder that every user may write to (as /tmp).
class FremderBenutzer : public ::testing::Test {
protected:
    // Skipping here also keeps the test body from running, so the bodies may rely on being root
    // and on a folder open to all.
    void SetUp() override
    {
        const QString grund = alsNobodyGrund();
        if (!grund.isEmpty())
            GTEST_SKIP() << grund.toStdString();
        ASSERT_TRUE(gemeinsam.isValid());
        // QTemporaryDir makes its folder for the owner alone, which would shut nobody out. The
        // sticky bit lets everyone create entries but remove only their own, as in /tmp.
        ASSERT_EQ(::chmod(QFile::encodeName(gemeinsam.path()).constData(), 01777), 0);
    }
    QTemporaryDir gemeinsam;
};

} // namespace

// Another user who takes the relay's name first in a shared runtime folder: the relay says so
// and starts no server, and the main program hands nothing to that server, not even a byte.
TEST_F(FremderBenutzer, NameEinesAnderenBenutzersWirdGemeldetUndBekommtNichts)
{
    const Umgebung laufzeit("XDG_RUNTIME_DIR", gemeinsam.path());
    const QString pfad = gemeinsam.filePath(QStringLiteral("Varlink"));
    const QString empfangen = gemeinsam.filePath(QStringLiteral("empfangen"));

    QProcess lauscher;
    alsNobodyStarten(lauscher, {QStringLiteral("/usr/bin/python3"), QStringLiteral("-c"), QString::fromLatin1(Lauscher), pfad, empfangen});
    ASSERT_TRUE(lauscher.waitForStarted(5000));
    // The listener prints its first line after bind and listen, so from here on it surely holds
    // the name.
    ASSERT_TRUE(lauscher.waitForReadyRead(10000)) << lauscher.readAllStandardError().toStdString();

    // No test name here: the usual name has to lead to the path the listener has already bound.
    Varlink::ServernameSetzen(QString());
    EXPECT_EQ(Varlink::NameBelegung(Varlink::Servername()), Varlink::Belegung::Fremd);
    EXPECT_FALSE(TVarlinkServer::laeuft(Varlink::Servername()));
    TVarlinkServer server;
    EXPECT_FALSE(server.starten(Varlink::Servername()));
    EXPECT_TRUE(server.fremdBelegt());
    EXPECT_TRUE(server.fehlertext().startsWith(QLatin1String(Varlink::NameFremdBelegt))) << server.fehlertext().toStdString();

    // the main program's sender: it reaches the server, asks whose it is and sends nothing
    TVarlinkSender sender;
    EXPECT_FALSE(sender.vorhanden());
    EXPECT_FALSE(sender.senden(21, QStringLiteral("4|1|5|Anna Berg|A|Heim")));
    // Both calls above, vorhanden() and senden(), should have met the foreign server, hence at
    // least 2.
    EXPECT_GE(sender.fremd(), 2);
    EXPECT_FALSE(VarlinkVorhanden());
    VarlinkAuftragSenden(nullptr, 21, QStringLiteral("4|1|5|Anna Berg|A|Heim"));
    // Proves that a connection really reached the listener; otherwise the empty file at the end
    // would say nothing about what was sent.
    ASSERT_TRUE(WartenBis([&] {
        lauscher.waitForReadyRead(50);
        return lauscher.readAllStandardOutput().contains("angenommen");
    }));

    // the relay program itself
    QProcess relais;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), gemeinsam.path());
    relais.setProcessEnvironment(env);
    relais.start(QStringLiteral(VARLINK_PROGRAMM), {});
    ASSERT_TRUE(relais.waitForStarted(5000));
    QByteArray meldung;
    EXPECT_TRUE(WartenBis([&] {
        relais.waitForReadyRead(50);
        // Collected over all turns, because the message may arrive in several pieces.
        meldung += relais.readAllStandardError();
        return meldung.contains(Varlink::NameFremdBelegt);
    }, 15000)) << meldung.toStdString();
    relais.kill();   // it waits on its message box
    relais.waitForFinished(3000);

    // Stopped before its file is examined, so that nothing can be added afterwards.
    lauscher.kill();
    lauscher.waitForFinished(3000);
    QFile f(empfangen);
    // The listener opens its file even when a connection brought no data, so an empty file is as
    // good as none.
    EXPECT_TRUE(!f.exists() || f.size() == 0) << "an den fremden Server gesendet";
}

// Without a runtime folder the socket's folder below the temporary folder is the user's own:
// one that another user made first is reported, never used.
TEST_F(FremderBenutzer, FremderErsatzordnerWirdGemeldet)
{
    // Without this variable the socket's folder falls back to the temporary folder, which the next
    // line moves into the shared one.
    const Umgebung laufzeit("XDG_RUNTIME_DIR", QString());
    const Umgebung temp("TMPDIR", gemeinsam.path());
    // The fixture lets only root through, so the name nobody takes here is varnix-0.
    const QString ordner = gemeinsam.filePath(QStringLiteral("varnix-%1").arg(::geteuid()));
    QProcess mkdir;
    // Mode 777 leaves the folder writable for us too, so the refusal has to rest on its owner and
    // not on missing rights.
    alsNobodyStarten(mkdir, {QStringLiteral("/bin/mkdir"), QStringLiteral("-m"), QStringLiteral("777"), ordner});
    ASSERT_TRUE(mkdir.waitForFinished(5000));
    ASSERT_TRUE(QFileInfo(ordner).isDir());

    Varlink::ServernameSetzen(EindeutigerLinkname());
    QString fehler;
    EXPECT_TRUE(Varlink::Socketordner(&fehler).isEmpty());
    EXPECT_TRUE(fehler.startsWith(QLatin1String(Varlink::NameFremdBelegt))) << fehler.toStdString();
    TVarlinkServer server;
    EXPECT_FALSE(server.starten(Varlink::Servername()));
    EXPECT_TRUE(server.fremdBelegt());
    TVarlinkSender sender;
    EXPECT_FALSE(sender.senden(1, QStringLiteral("1|0|Aus")));
    // QDir::System makes sockets show up in the listing; an empty one means neither server nor
    // sender left anything there.
    EXPECT_TRUE(QDir(ordner).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).isEmpty());
    Varlink::ServernameSetzen(QString());
}

// Our own folder: made with mode 0700, a wider mode narrowed again; the socket 0600.
TEST(VarlinkLink, EigenerErsatzordnerIstPrivat)
{
    QTemporaryDir temp;
    const Umgebung laufzeit("XDG_RUNTIME_DIR", QString());
    const Umgebung tmpdir("TMPDIR", temp.path());
    const QString ordner = Varlink::Socketordner();
    ASSERT_EQ(ordner, temp.filePath(QStringLiteral("varnix-%1").arg(::geteuid())));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(ordner).constData(), &st), 0);
    // The mask removes the file type from st_mode and leaves the permission bits.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ::chmod(QFile::encodeName(ordner).constData(), 0755);
    EXPECT_EQ(Varlink::Socketordner(), ordner);
    ASSERT_EQ(::stat(QFile::encodeName(ordner).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    Varlink::ServernameSetzen(EindeutigerLinkname());
    TVarlinkServer server;
    ASSERT_TRUE(server.starten(Varlink::Servername()));
    EXPECT_TRUE(server.pfad().startsWith(ordner + QLatin1Char('/')));
    ASSERT_EQ(::stat(QFile::encodeName(server.pfad()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    server.stoppen();
    EXPECT_FALSE(QFileInfo::exists(server.pfad()));
    Varlink::ServernameSetzen(QString());
}

// Out of descriptors the relay refuses the surplus connection, keeps its socket and listens on;
// with a descriptor free again it takes the next command.
TEST(VarlinkLink, OhneFreieDeskriptorenWirdAbgewiesenUndWeiterGehoert)
{
    Varlink::ServernameSetzen(EindeutigerLinkname());
    TVarlinkServer server;
    QList<Empfangen> empfangen;
    int verweigert = 0;
    QObject::connect(&server, &TVarlinkServer::auftrag, &server,
                     [&](quint32 z, const QByteArray &d, quint32 l) { empfangen.append({z, d, l}); });
    QObject::connect(&server, &TVarlinkServer::verbindungVerweigert, &server, [&](const QString &) { ++verweigert; });
    ASSERT_TRUE(server.starten(Varlink::Servername()));
    const QByteArray datei = QFile::encodeName(server.pfad());
    sockaddr_un adr{};
    adr.sun_family = AF_UNIX;
    std::memcpy(adr.sun_path, datei.constData(), static_cast<size_t>(datei.size()));

    // both clients made before the descriptors run out
    const int zuviel = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int spaeter = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(zuviel, 0);
    ASSERT_GE(spaeter, 0);
    rlimit vorher{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &vorher), 0);
    rlimit eng = vorher;
    // The limit bounds descriptor numbers: with clients 20 and 21 it becomes 61, so numbers up to
    // 60 remain and a few files fill them. The hard limit is untouched, which allows the old value
    // to be restored.
    eng.rlim_cur = static_cast<rlim_t>(std::max(zuviel, spaeter) + 40);
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &eng), 0);
    std::vector<int> fueller;
    // Each open takes the lowest free number; the loop ends at the first failure, when none is
    // left.
    for (int fd; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
        fueller.push_back(fd);

    // This succeeds although the server has no descriptor to spare, because the kernel queues the
    // connection before it is accepted.
    ASSERT_EQ(::connect(zuviel, reinterpret_cast<sockaddr *>(&adr), sizeof adr), 0);
    char b = 0;
    // refused: closed by the relay without a byte
    const bool geschlossen = WartenBis([&] { return ::recv(zuviel, &b, 1, MSG_DONTWAIT) == 0; }, 5000);
    const bool hoertNoch = server.aktiv() && QFileInfo::exists(server.pfad());

    // The outcome is held in the two flags and checked only after descriptors and limit are back,
    // as reporting a failure may itself need to open files.
    for (int fd : fueller)
        ::close(fd);
    ::setrlimit(RLIMIT_NOFILE, &vorher);
    EXPECT_TRUE(geschlossen);
    EXPECT_TRUE(hoertNoch);
    EXPECT_GE(verweigert, 1);

    // The second client goes to the same server object, which was neither stopped nor started in
    // between.
    ASSERT_EQ(::connect(spaeter, reinterpret_cast<sockaddr *>(&adr), sizeof adr), 0);
    const QByteArray rahmen = Varlink::TextRahmen(22, QStringLiteral("20|Test"));
    ASSERT_EQ(::write(spaeter, rahmen.constData(), static_cast<size_t>(rahmen.size())), rahmen.size());
    ASSERT_TRUE(WartenBis([&] { return empfangen.size() == 1; }));
    EXPECT_EQ(empfangen[0].ziel, 22u);
    ::close(zuviel);
    ::close(spaeter);
    Varlink::ServernameSetzen(QString());
}

// A connection of another user to the relay is closed unread, even where the socket's mode
// would let it in.
TEST_F(FremderBenutzer, VerbindungEinesAnderenBenutzersWirdUngelesenGeschlossen)
{
    TVarlinkServer server;
    QList<Empfangen> empfangen;
    QStringList verweigert;
    QObject::connect(&server, &TVarlinkServer::auftrag, &server,
                     [&](quint32 z, const QByteArray &d, quint32 l) { empfangen.append({z, d, l}); });
    QObject::connect(&server, &TVarlinkServer::verbindungVerweigert, &server, [&](const QString &g) { verweigert << g; });
    ASSERT_TRUE(server.starten(gemeinsam.filePath(QStringLiteral("Varlink"))));
    // Opens the socket file to everyone, so that the connection succeeds and only the server's
    // check of the user behind it can turn it away.
    ASSERT_EQ(::chmod(QFile::encodeName(server.pfad()).constData(), 0777), 0);

    QProcess fremd;
    // A program argument cannot contain the zero bytes of a frame, so it travels as hex: 8 + 5
    // bytes become 26 digits.
    const QByteArray rahmen = Varlink::TextRahmen(0, QStringLiteral("Ende")).toHex();
    alsNobodyStarten(fremd, {QStringLiteral("/usr/bin/python3"), QStringLiteral("-c"),
                             QStringLiteral("import socket,sys\ns=socket.socket(socket.AF_UNIX)\ns.connect(sys.argv[1])\n"
                                            "s.sendall(bytes.fromhex(sys.argv[2]))\n"
                                            "try:\n    print(len(s.recv(16)))\nexcept ConnectionResetError:\n    print(0)\n"),
                             server.pfad(), QString::fromLatin1(rahmen)});
    // Waits by way of WartenBis and not waitForFinished, which would block the thread in which the
    // server has to handle the connection.
    ASSERT_TRUE(WartenBis([&] { return fremd.state() == QProcess::NotRunning; }, 10000));
    // The script prints 0 for a plain close as well as for a reset, which can occur when a socket
    // is closed with data still unread.
    EXPECT_EQ(fremd.readAllStandardOutput().trimmed(), QByteArray("0")) << fremd.readAllStandardError().toStdString();
    EXPECT_EQ(verweigert, QStringList{QStringLiteral("Verbindung eines anderen Benutzers abgewiesen")});
    // Something that must not happen cannot be waited for, so a late delivery gets a little time
    // to show itself.
    Ruhe(100);
    EXPECT_TRUE(empfangen.isEmpty());
}
