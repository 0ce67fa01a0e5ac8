// The link between the main program and the relay: frames, sender and server.
#include "displays/varlink.h"
#include "platform/link/varlinkrahmen.h"
#include "platform/link/varlinksender.h"
#include "platform/link/varlinksocket.h"
#include "platform/link/varlinkserver.h"
#include "relay_fixture.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <QtEndian>
#include <gtest/gtest.h>

namespace {

struct Empfangen {
    quint32 ziel;
    QByteArray daten;
    quint32 laenge;
};

} // namespace

TEST(VarlinkRahmen, KopfIstZielUndBytezahlKleinEndian)
{
    const QByteArray r = Varlink::TextRahmen(22, QStringLiteral("Ende"));
    ASSERT_EQ(r.size(), 8 + 5);
    EXPECT_EQ(qFromLittleEndian<quint32>(r.constData()), 22u);
    EXPECT_EQ(qFromLittleEndian<quint32>(r.constData() + 4), 5u);   // the zero counts
    EXPECT_EQ(r.mid(8), QByteArray("Ende\0", 5));
    // Text goes as Windows-1252.
    EXPECT_EQ(Varlink::TextRahmen(1, QStringLiteral("Müller")).mid(8), QByteArray("M\xfcller\0", 7));
}

TEST(VarlinkRahmen, LeserSetztStueckeZusammenUndBegrenztDenSpeicher)
{
    QByteArray strom = Varlink::TextRahmen(3, QStringLiteral("4|1|Laden"))
                       + Varlink::Rahmen(0, QByteArray())                        // byte count 0
                       + Varlink::Rahmen(21, QByteArray(100000, 'x'))            // far too long
                       + Varlink::TextRahmen(5, QStringLiteral("20|Test"));
    // Fed in chunks of every size from 1 byte on, the frames come out the same.
    for (int stueck : {1, 3, 7, 8, 13, 4096, 1 << 20}) {
        TVarlinkLeser leser;
        QList<TVarlinkLeser::Auftrag> aus;
        for (qsizetype i = 0; i < strom.size(); i += stueck) {
            leser.hinzufuegen(strom.mid(i, stueck));
            TVarlinkLeser::Auftrag a;
            while (leser.naechster(a))
                aus.append(a);
        }
        ASSERT_EQ(aus.size(), 4) << stueck;
        EXPECT_EQ(aus[0].ziel, 3u);
        EXPECT_EQ(aus[0].daten, QByteArray("4|1|Laden\0", 10));
        EXPECT_EQ(aus[1].laenge, 0u);
        EXPECT_TRUE(aus[1].daten.isEmpty());
        EXPECT_EQ(aus[2].laenge, 100000u);
        EXPECT_EQ(aus[2].daten.size(), Varlink::MaxTextlaenge + 1);
        EXPECT_EQ(aus[3].daten, QByteArray("20|Test\0", 8));
    }
}

TEST(VarlinkLink, OhneRelayWirdNichtsZugestelltUndMitRelayInReihenfolge)
{
    Varlink::ServernameSetzen(EindeutigerLinkname());
    TVarlinkSender sender;
    EXPECT_FALSE(sender.vorhanden());
    EXPECT_FALSE(sender.senden(1, QStringLiteral("verloren")));

    QList<Empfangen> empfangen;
    {
        TVarlinkServer server;
        QObject::connect(&server, &TVarlinkServer::auftrag, &server,
                         [&](quint32 z, const QByteArray &d, quint32 l) { empfangen.append({z, d, l}); });
        ASSERT_TRUE(server.starten(Varlink::Servername()));
        EXPECT_TRUE(sender.vorhanden());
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
        EXPECT_TRUE(TVarlinkServer::laeuft(name));
    }
    // A socket file that no server answers any more (a relay that died) is taken over.
    const QByteArray datei = QFile::encodeName(Varlink::Socketpfad(name));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un adr{};
    adr.sun_family = AF_UNIX;
    ASSERT_LT(static_cast<size_t>(datei.size()), sizeof(adr.sun_path));
    std::memcpy(adr.sun_path, datei.constData(), static_cast<size_t>(datei.size()));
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
    EXPECT_LT(t.elapsed(), 2000);
    Varlink::ServernameSetzen(QString());
}

// A frame announcing 0x7FFFFFFF bytes made the reader swallow the next 100,000 valid frames as
// its data. A count above the frame limit ends the stream: nothing more is delivered from it.
TEST(VarlinkRahmen, ZuGrosseBytezahlBeendetDenStrom)
{
    QByteArray kopf(Varlink::Kopflaenge, Qt::Uninitialized);
    qToLittleEndian<quint32>(1, kopf.data());
    qToLittleEndian<quint32>(0x7FFFFFFF, kopf.data() + 4);
    QByteArray strom = Varlink::TextRahmen(3, QStringLiteral("davor")) + kopf;
    for (int i = 0; i < 100000; ++i)
        strom += Varlink::TextRahmen(5, QStringLiteral("20|Test"));
    TVarlinkLeser leser;
    leser.hinzufuegen(strom);
    TVarlinkLeser::Auftrag a;
    ASSERT_TRUE(leser.naechster(a));
    EXPECT_EQ(a.daten, QByteArray("davor\0", 6));
    EXPECT_FALSE(leser.naechster(a));
    EXPECT_TRUE(leser.fehlerhaft());
    EXPECT_EQ(leser.abgewiesenLaenge(), 0x7FFFFFFFu);
    leser.hinzufuegen(Varlink::TextRahmen(5, QStringLiteral("20|Test")));
    EXPECT_FALSE(leser.naechster(a));

    // the largest count a frame may announce is still taken
    TVarlinkLeser gross;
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
    EXPECT_EQ(abgewiesen, (QList<quint32>{0x7FFFFFFFu}));
    EXPECT_TRUE(WartenBis([&] { return boese.state() == QLocalSocket::UnconnectedState; }));
    EXPECT_TRUE(empfangen.isEmpty());

    TVarlinkSender sender;
    EXPECT_TRUE(sender.senden(4, QStringLiteral("1|0|Aus")));
    ASSERT_TRUE(WartenBis([&] { return empfangen.size() == 1; }));
    EXPECT_EQ(empfangen[0].ziel, 4u);
    EXPECT_EQ(empfangen[0].daten, QByteArray("1|0|Aus\0", 8));
    Varlink::ServernameSetzen(QString());
}
