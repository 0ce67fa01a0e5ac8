// The relay's queue and forwarding: from the main program's sender to the TCP lines.
#include "platform/net/lokaleadresse.h"
#include "displays/varlink.h"
#include "platform/link/varlinksender.h"
#include "platform/link/varlinksocket.h"
#include "foundation/cp1252.h"
#include "relay_fixture.h"

#include <QFile>
#include <QLocalSocket>
#include <QThread>
#include <QtEndian>

namespace {

struct Zeile {
    int ziel;
    QString text;
    int bytes;
};

void zeilenPruefen(const TSendeprotokoll &p, const std::vector<Zeile> &erwartet)
{
    ASSERT_EQ(p.anzahl(), static_cast<int>(erwartet.size()));
    for (size_t i = 0; i < erwartet.size(); ++i) {
        const TProtokollzeile &z = p.zeilen().at(static_cast<int>(i));
        EXPECT_EQ(z.Ziel, erwartet[i].ziel) << i;
        EXPECT_EQ(z.Text, erwartet[i].text) << i;
        EXPECT_EQ(z.Byte, erwartet[i].bytes) << i;
        EXPECT_FALSE(z.Zeit.isEmpty());
    }
}

} // namespace

TEST_F(RelayTest, VomHauptprogrammUeberDasRelayZumInfoanzeigePc)
{
    TestEmpfaenger anzeige;
    zielSchreiben(17, QStringLiteral("127.0.0.1"), anzeige.port());   // display 2
    starten();
    protokollAn();
    ASSERT_TRUE(VarlinkVorhanden());
    VarlinkAuftragSenden(nullptr, VarlinkInfoanzeige(2), QStringLiteral("20|Test"));
    EXPECT_TRUE(anzeige.wartenAuf(QByteArrayLiteral("20|Test\r\n")));
    ASSERT_TRUE(leergelaufen());
    Ruhe(50);
    EXPECT_EQ(anzeige.daten, QByteArrayLiteral("20|Test\r\n"));
    // Received with its target and byte count including the zero; written with target 0.
    zeilenPruefen(kern->protokoll(), {{22, QStringLiteral("20|Test"), 8}, {0, QStringLiteral("20|Test"), 7}});
}

TEST_F(RelayTest, DreiFehlschlaegeSchaltenAbBisInit)
{
    const quint16 tot = FreierPort();
    zielSchreiben(2, QStringLiteral("127.0.0.1"), tot);   // monitor 3, nobody listens
    starten();
    protokollAn();
    kern->protokoll().monitorFilterSetzen(3, true);
    for (int i = 1; i <= 4; ++i)
        auftrag(3, "4|" + QByteArray::number(i) + "|Laden");
    ASSERT_TRUE(leergelaufen());
    EXPECT_EQ(kern->ziel(2).Fehler, 3);
    EXPECT_EQ(kern->ziel(2).Status, 0);
    // Four received rows; no row of a written line, none for the dropped fourth.
    ASSERT_EQ(kern->protokoll().anzahl(), 4);
    for (const TProtokollzeile &z : kern->protokoll().zeilen())
        EXPECT_EQ(z.Ziel, 3);

    // The monitor PC comes up; "Init" reads its entry again and clears the count.
    TestEmpfaenger monitor;
    zielSchreiben(2, QStringLiteral("127.0.0.1"), monitor.port());
    auftrag(3, "Init");
    auftrag(3, "4|3| ");
    const QByteArray erwartet = "4|3| \r\n19|Adresse|192.168.7.5\r\n19|Port|8888\r\n";
    EXPECT_TRUE(monitor.wartenAuf(erwartet));
    EXPECT_EQ(kern->ziel(2).Status, 2);
    EXPECT_EQ(kern->ziel(2).Fehler, 0);
}

TEST_F(RelayTest, InitMeldetDieEigeneAdresseDesPc)
{
    TestEmpfaenger monitor;
    zielSchreiben(0, QStringLiteral("127.0.0.1"), monitor.port());
    starten(LokaleIPAdressen().value(0));
    VarlinkAuftragSenden(nullptr, 1, QStringLiteral("Init"));
    VarlinkAuftragSenden(nullptr, 1, QStringLiteral("20|Test"));
    const QByteArray erwartet = "20|Test\r\n19|Adresse|" + LokaleIPAdressen().value(0).toLatin1()
                                + "\r\n19|Port|8888\r\n";
    EXPECT_TRUE(monitor.wartenAuf(erwartet));
}

// The relay on a thread of its own, as beside the main program: it reads while the sender sends.
class RelayImThread {
public:
    explicit RelayImThread(const QString &ordner)
    {
        m_ort.moveToThread(&m_thread);
        m_thread.start();
        QMetaObject::invokeMethod(&m_ort, [this, ordner] {
            m_kern = new TVarlinkKern(ordner, QStringLiteral("192.168.7.5"));
            m_kern->EinstellungenLaden();
            m_server = new TVarlinkServer;
            QObject::connect(m_server, &TVarlinkServer::auftrag, m_kern, &TVarlinkKern::AuftragEinreihen);
            gestartet = m_server->starten(Varlink::Servername());
        }, Qt::BlockingQueuedConnection);
    }
    ~RelayImThread()
    {
        QMetaObject::invokeMethod(&m_ort, [this] {
            delete m_server;
            delete m_kern;
        }, Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    bool gestartet = false;

private:
    QThread m_thread;
    QObject m_ort;
    TVarlinkKern *m_kern = nullptr;
    TVarlinkServer *m_server = nullptr;
};

TEST_F(RelayTest, DreitausendBefehleKommenVollstaendigUndInReihenfolgeAn)
{
    TestEmpfaenger monitor;
    TestEmpfaenger anzeige;
    zielSchreiben(4, QStringLiteral("127.0.0.1"), monitor.port());    // monitor 5
    zielSchreiben(16, QStringLiteral("127.0.0.1"), anzeige.port());   // display 1
    RelayImThread relay(ordner.path());
    ASSERT_TRUE(relay.gestartet);
    QByteArray erwartetMonitor;
    QByteArray erwartetAnzeige;
    for (int i = 0; i < 3000; ++i) {
        const QString text = QStringLiteral("5|%1|Spieler %1|Ä").arg(i);
        const bool zumMonitor = i % 3 != 0;
        VarlinkAuftragSenden(nullptr, zumMonitor ? 5 : 21, text);
        (zumMonitor ? erwartetMonitor : erwartetAnzeige) += cp1252::encode(text) + "\r\n";
    }
    EXPECT_TRUE(monitor.wartenAuf(erwartetMonitor, 30000));
    EXPECT_TRUE(anzeige.wartenAuf(erwartetAnzeige, 30000));
    EXPECT_EQ(monitor.verbindungen, 1);   // the connection stays open
}

TEST_F(RelayTest, TexteWerdenBeschnittenLeereUndZeilenumbrueche)
{
    TestEmpfaenger monitor;
    zielSchreiben(0, QStringLiteral("127.0.0.1"), monitor.port());
    starten();
    const QByteArray genau(1023, 'a');
    const QByteArray zulang = QByteArray(1023, 'b') + "cdef";
    auftrag(1, genau);
    auftrag(1, zulang);
    kern->AuftragEinreihen(1, QByteArray(), 0);                 // byte count 0: an empty line
    auftrag(1, "8|Ein\r\n8|Aus");                               // reaches the PC as two lines
    kern->AuftragEinreihen(1, QByteArray("10|Ein\0Rest", 11), 11);   // up to the zero
    kern->AuftragEinreihen(1, QByteArray("1|0|Aus"), 4);       // at most the byte count
    const QByteArray erwartet = genau + "\r\n" + QByteArray(1023, 'b') + "\r\n" + "\r\n"
                                + "8|Ein\r\n8|Aus\r\n" + "10|Ein\r\n" + "1|0|\r\n";
    EXPECT_TRUE(monitor.wartenAuf(erwartet));
}

TEST_F(RelayTest, UnbekannteZieleUndTexteAnDasRelay)
{
    TestEmpfaenger monitor;
    zielSchreiben(0, QStringLiteral("127.0.0.1"), monitor.port());
    starten();
    for (quint32 ziel : {17u, 18u, 20u, 25u, 30u, 1000u})
        auftrag(ziel, "20|Test");
    EXPECT_TRUE(kern->warteschlange().leer());   // ignored on receipt
    auftrag(0, "Init");                          // for the relay itself: dropped
    auftrag(1, "erste");
    ASSERT_TRUE(monitor.wartenAuf("erste\r\n"));
    EXPECT_EQ(beendet, 0);
}

TEST_F(RelayTest, EndeHinterAnderenEintraegen)
{
    TestEmpfaenger monitor;
    zielSchreiben(0, QStringLiteral("127.0.0.1"), monitor.port());
    starten();
    auftrag(1, "a");
    auftrag(1, "b");
    auftrag(0, "Ende");
    auftrag(1, "c");
    ASSERT_TRUE(WartenBis([&] { return beendet > 0; }));
    Ruhe(100);
    EXPECT_EQ(beendet, 1);
    EXPECT_EQ(monitor.daten, QByteArray("a\r\nb\r\n"));
}

TEST_F(RelayTest, ZielOhneAdresseWirdBeimErstenEintragAbgeschaltet)
{
    zielSchreiben(6, QString(), 8888);
    zielSchreiben(7, Automatisch(), 8888);   // no Start.inf: stays "Automatisch"
    starten();
    EXPECT_EQ(kern->ziel(7).Adresse, Automatisch());
    auftrag(7, "4|1|Laden");
    auftrag(8, "4|1|Laden");
    ASSERT_TRUE(leergelaufen());
    EXPECT_EQ(kern->ziel(6).Status, 0);
    EXPECT_EQ(kern->ziel(7).Status, 0);
    EXPECT_EQ(kern->ziel(6).Fehler, 0);
}

TEST_F(RelayTest, InitEinerAnzeigeUndKeepAlive)
{
    TestEmpfaenger anzeige;
    zielSchreiben(18, QStringLiteral("127.0.0.1"), anzeige.port());   // display 3
    starten();
    // An active display stays active and gets no address lines.
    kern->ziel(18).Fehler = 2;
    auftrag(23, "Init");
    ASSERT_TRUE(leergelaufen());
    EXPECT_EQ(kern->ziel(18).Status, 2);
    EXPECT_EQ(kern->ziel(18).Fehler, 0);
    // A switched-off display is switched on again (reloaded at its next entry).
    kern->ziel(18).Status = 0;
    auftrag(23, "Init");
    ASSERT_TRUE(leergelaufen());
    EXPECT_EQ(kern->ziel(18).Status, 1);

    // Keep-alive only for active targets: display 3 (state 1) and all others (no address,
    // switched off below) get none but monitor 2.
    TestEmpfaenger monitor;
    zielSchreiben(1, QStringLiteral("127.0.0.1"), monitor.port());
    kern->ziel(1).Adresse = QStringLiteral("127.0.0.1");
    kern->ziel(1).Port = monitor.port();
    for (int p = 0; p < ZielAnzahl; ++p) {
        if (p != 1 && p != 18)
            kern->ziel(p).Status = 0;
    }
    kern->TimerBildschirmGo();
    EXPECT_EQ(kern->warteschlange().anzahl(), 1);
    EXPECT_TRUE(monitor.wartenAuf("21|Ground\r\n"));
    EXPECT_TRUE(anzeige.daten.isEmpty());
}

TEST_F(RelayTest, DritterFehlschlagSchaltetAuchMitErfolgenDazwischenAb)
{
    starten();
    auto *empfaenger = new TestEmpfaenger;
    const quint16 port = empfaenger->port();
    kern->ziel(0).Adresse = QStringLiteral("127.0.0.1");
    kern->ziel(0).Port = port;
    auftrag(1, "gut");
    ASSERT_TRUE(empfaenger->wartenAuf("gut\r\n"));
    delete empfaenger;   // the PC goes away: connection closed, nobody listens
    for (int runde = 0; runde < 2; ++runde) {
        Ruhe(100);
        auftrag(1, "weg");
        ASSERT_TRUE(leergelaufen());
        TestEmpfaenger wieder;
        wieder.server.close();
        ASSERT_TRUE(wieder.server.listen(QHostAddress(QStringLiteral("127.0.0.1")), port));
        auftrag(1, "gut");
        ASSERT_TRUE(wieder.wartenAuf("gut\r\n"));
        // Gone again.
    }
    EXPECT_EQ(kern->ziel(0).Status, 2);
    EXPECT_EQ(kern->ziel(0).Fehler, 2);
    Ruhe(100);
    auftrag(1, "weg");
    ASSERT_TRUE(leergelaufen());
    EXPECT_EQ(kern->ziel(0).Fehler, 3);
    EXPECT_EQ(kern->ziel(0).Status, 0);
}

TEST_F(RelayTest, VolleWarteschlangeLaesstPlatzFuerEigeneEintraege)
{
    starten();
    kern->timerSenden().setInterval(3600000);   // nothing leaves the queue meanwhile
    const int frei = TSendeWarteschlange::Groesse - TSendeWarteschlange::Reserve;
    for (int i = 0; i < frei + 10; ++i)
        auftrag(1, "x");
    EXPECT_EQ(kern->warteschlange().anzahl(), frei);
    kern->TimerBildschirmGo();   // 20 active targets: room in the reserve
    EXPECT_EQ(kern->warteschlange().anzahl(), frei + ZielAnzahl);
}

TEST_F(RelayTest, NachBestaetigungEndetDasRelayNachDemNaechstenEintrag)
{
    TestEmpfaenger monitor;
    zielSchreiben(0, QStringLiteral("127.0.0.1"), monitor.port());
    starten();
    kern->timerSenden().setInterval(3600000);
    for (int i = 0; i < 500; ++i)
        auftrag(1, QByteArray::number(i));
    kern->timerSenden().setInterval(0);
    kern->BeendenBestaetigt();
    EXPECT_TRUE(kern->timerEnde().isActive());
    ASSERT_TRUE(WartenBis([&] { return beendet > 0; }));
    Ruhe(50);
    EXPECT_EQ(beendet, 1);
    EXPECT_EQ(monitor.daten, QByteArray("0\r\n"));
}

TEST_F(RelayTest, AutomatischAusStartInf)
{
    QTemporaryDir pc;
    {
        IniFile start(pc.filePath(QStringLiteral("Start.inf")));
        start.writeString(QStringLiteral("Tcp"), QStringLiteral("IPAdresse"), QStringLiteral("192.168.1.23"));
        start.writeInt(QStringLiteral("Tcp"), QStringLiteral("Port"), 8888);
        ASSERT_TRUE(start.save());
    }
    zielSchreiben(3, Automatisch(), 9123, pc.path());
    starten();
    EXPECT_EQ(kern->ziel(3).Adresse, QStringLiteral("192.168.1.23"));
    EXPECT_EQ(IniFile(pc.filePath(QStringLiteral("Start.inf"))).readInt(QStringLiteral("Tcp"), QStringLiteral("Port")), 9123);

    // A reload reads the Start.inf again; without the key the address is empty and the
    // target switches itself off.
    {
        IniFile start(pc.filePath(QStringLiteral("Start.inf")));
        start.deleteKey(QStringLiteral("Tcp"), QStringLiteral("IPAdresse"));
        ASSERT_TRUE(start.save());
    }
    auftrag(4, "Init");
    auftrag(4, "4|1|Laden");
    ASSERT_TRUE(leergelaufen());
    EXPECT_TRUE(kern->ziel(3).Adresse.isEmpty());
    EXPECT_EQ(kern->ziel(3).Status, 0);
}

TEST_F(RelayTest, VerbindenBlockiertNicht)
{
    schreiben(QStringLiteral("Optionen"), QStringLiteral("Timeout"), QStringLiteral("300"));
    zielSchreiben(9, QStringLiteral("10.255.255.1"), 8888);   // a PC somewhere else
    starten();
    kern->timerSenden().setInterval(3600000);
    auftrag(10, "4|1|Laden");
    QElapsedTimer t;
    t.start();
    kern->TimerSendenGo();
    EXPECT_LT(t.elapsed(), 100);             // the window thread goes on at once
    EXPECT_EQ(kern->besetzt(), 10u);         // while the connect runs, the entry waits
    kern->TimerSendenGo();
    EXPECT_EQ(kern->warteschlange().anzahl(), 1);
    // Connected or failed, at the latest when the time-out is over.
    ASSERT_TRUE(WartenBis([&] { return kern->besetzt() == 0; }, 2000));
    EXPECT_TRUE(kern->warteschlange().leer());
}

// One frame announcing 0x7FFFFFFF bytes: that connection is closed and the send log says so;
// the main program's next connection is forwarded as ever.
TEST_F(RelayTest, ZuGrosserRahmenSchliesstDieVerbindungUndStehtImProtokoll)
{
    TestEmpfaenger anzeige;
    zielSchreiben(17, QStringLiteral("127.0.0.1"), anzeige.port());   // display 2
    starten();
    protokollAn();
    QLocalSocket boese;
    boese.connectToServer(Varlink::Socketpfad(Varlink::Servername()));
    ASSERT_TRUE(boese.waitForConnected(2000));
    QByteArray strom(Varlink::Kopflaenge, Qt::Uninitialized);
    qToLittleEndian<quint32>(22, strom.data());
    qToLittleEndian<quint32>(0x7FFFFFFF, strom.data() + 4);
    for (int i = 0; i < 100000; ++i)
        strom += Varlink::TextRahmen(22, QStringLiteral("20|Test"));
    boese.write(strom);
    boese.flush();
    ASSERT_TRUE(WartenBis([&] { return kern->protokoll().anzahl() == 1; }));
    const TProtokollzeile &z = kern->protokoll().zeilen().at(0);
    EXPECT_EQ(z.Ziel, -1);
    EXPECT_EQ(z.Text, QStringLiteral("Verbindung zum Hauptprogramm getrennt: ein Befehl mit 2147483647 Byte ist "
                                     "länger als die höchstens 1048576 Byte eines Befehls"));
    EXPECT_TRUE(WartenBis([&] { return boese.state() == QLocalSocket::UnconnectedState; }));
    EXPECT_TRUE(kern->warteschlange().leer());

    VarlinkAuftragSenden(nullptr, VarlinkInfoanzeige(2), QStringLiteral("20|Test"));
    EXPECT_TRUE(anzeige.wartenAuf(QByteArrayLiteral("20|Test\r\n")));
}

// The main program writes new targets into Varlink.inf while the relay runs: a changed target,
// also one switched off for want of an address, is read again before its next entry; an
// unchanged one keeps its connection.
TEST_F(RelayTest, GeaenderteZieleAusVarlinkInfOhneNeustart)
{
    TestEmpfaenger alt, neu, bleibt;
    zielSchreiben(16, QStringLiteral("127.0.0.1"), alt.port());      // display 1
    zielSchreiben(18, QStringLiteral("127.0.0.1"), bleibt.port());   // display 3
    starten();
    auftrag(22, "1|0|Aus");   // display 2 has no address yet: switched off
    auftrag(21, "20|Vorher");
    auftrag(23, "20|Vorher");
    ASSERT_TRUE(leergelaufen());
    EXPECT_EQ(kern->ziel(17).Status, 0);
    EXPECT_TRUE(alt.wartenAuf("20|Vorher\r\n"));
    EXPECT_TRUE(bleibt.wartenAuf("20|Vorher\r\n"));

    zielSchreiben(16, QStringLiteral("127.0.0.1"), neu.port());
    zielSchreiben(17, QStringLiteral("127.0.0.1"), neu.port());
    ASSERT_TRUE(WartenBis([&] { return kern->ziel(16).Status == 1 && kern->ziel(17).Status == 1; }));
    EXPECT_EQ(kern->ziel(18).Status, 2);
    auftrag(21, "20|Eins");
    auftrag(22, "20|Zwei");
    auftrag(23, "20|Drei");
    ASSERT_TRUE(leergelaufen());
    EXPECT_TRUE(neu.wartenAuf("20|Eins\r\n20|Zwei\r\n"));
    EXPECT_TRUE(bleibt.wartenAuf("20|Vorher\r\n20|Drei\r\n"));
    EXPECT_EQ(bleibt.verbindungen, 1);
    Ruhe(50);
    EXPECT_EQ(alt.daten, QByteArrayLiteral("20|Vorher\r\n"));

    // the options window's own "Speichern" is no change from outside
    ASSERT_TRUE(kern->ZielSpeichern(18, QString(), QStringLiteral("127.0.0.1"), QString::number(bleibt.port())));
    Ruhe(300);
    EXPECT_EQ(kern->ziel(18).Status, 2);
}

// A full queue drops the main program's commands, but not silently: the log window gets one
// line for each time it runs full, and each refused command is answered to its sender.
TEST_F(RelayTest, VolleWarteschlangeImProtokollUndBeimAbsender)
{
    starten();
    protokollAn();
    for (int i = 0; i < TSendeWarteschlange::Groesse - TSendeWarteschlange::Reserve; ++i)
        auftrag(1, "4|1|voll");
    const int vorher = kern->protokoll().anzahl();
    TVarlinkSender sender;
    for (int i = 0; i < 10; ++i)
        ASSERT_TRUE(sender.senden(1, QStringLiteral("4|1|zu viel")));
    auto vollZeilen = [&] {
        int n = 0;
        for (const TProtokollzeile &z : kern->protokoll().zeilen())
            n += z.Text.startsWith(QStringLiteral("Sendewarteschlange voll, Befehle werden verworfen: 4|1|zu viel"));
        return n;
    };
    ASSERT_TRUE(WartenBis([&] { return vollZeilen() == 1 && kern->protokoll().anzahl() > vorher; }));
    Ruhe(50);
    ASSERT_TRUE(sender.senden(1, QStringLiteral("4|1|danach")));   // finds the answers, keeps the link
    EXPECT_GE(sender.abgelehnt(), 9);
    EXPECT_EQ(vollZeilen(), 1);
}
