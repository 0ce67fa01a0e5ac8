// Receive buffer, sender filter and the command server over real TCP connections.
#include "anzeige_fixture.h"

#include "display_program/einzeltafel.h"
#include "display_program/empfangspuffer.h"
#include "foundation/inifile.h"

#include <QLocale>
#include <QTest>
#include <QTcpSocket>
#include <clocale>
#include <memory>
#include <vector>

TEST(Empfangspuffer, RingHaeltReihenfolgeUndVerweigertErstBeiVollemPuffer)
{
    TEmpfangspuffer p;
    QString z;
    // Wander the read position far into the ring, then fill it completely.
    for (int i = 0; i < 1500; ++i) {
        // Each line is taken out at once, so the buffer is empty again after the loop. In a ring
        // of 2000 places the position then stands at 1500, and the fill that follows has to wrap
        // after 500 lines.
        ASSERT_TRUE(p.schreiben(QString::number(i)));
        ASSERT_TRUE(p.lesen(z));
    }
    for (int i = 0; i < TEmpfangspuffer::Plaetze; ++i)
        ASSERT_TRUE(p.schreiben(QStringLiteral("L%1").arg(i)));
    EXPECT_TRUE(p.voll());
    // When full, the new line is refused and counted; the oldest is not overwritten, which the
    // reading of L0 confirms.
    EXPECT_FALSE(p.schreiben(QStringLiteral("zuviel")));
    EXPECT_EQ(p.verworfen(), 1);
    ASSERT_TRUE(p.lesen(z));
    EXPECT_EQ(z, QStringLiteral("L0"));
    EXPECT_TRUE(p.schreiben(QStringLiteral("danach")));   // one slot free again
    // Starts at 1 because L0 has already been read.
    for (int i = 1; i < TEmpfangspuffer::Plaetze; ++i) {
        ASSERT_TRUE(p.lesen(z));
        ASSERT_EQ(z, QStringLiteral("L%1").arg(i));
    }
    // The line written into the freed slot comes out last, behind the lines that were waiting
    // before it.
    ASSERT_TRUE(p.lesen(z));
    EXPECT_EQ(z, QStringLiteral("danach"));
    EXPECT_FALSE(p.lesen(z));
}

TEST(Empfangspuffer, SchneidetNach1023Zeichen)
{
    TEmpfangspuffer p;
    // A line that is too long is shortened, not refused: of 1500 characters, 1023 come out.
    p.schreiben(QString(1500, QLatin1Char('x')));
    QString z;
    ASSERT_TRUE(p.lesen(z));
    EXPECT_EQ(z.size(), 1023);
}

// A flood from one connection neither holds back nor crowds out the line of another.
TEST(Empfangspuffer, VerbindungenAbwechselndUndFlutVerdraengtNurSichSelbst)
{
    TEmpfangspuffer p;
    // The second argument tells the buffer which connection a line belongs to; the turns and the
    // displacement both depend on it.
    for (int i = 0; i < TEmpfangspuffer::Plaetze + 50; ++i)
        p.schreiben(QStringLiteral("flut%1").arg(i), 1);
    EXPECT_EQ(p.anzahl(1), TEmpfangspuffer::Plaetze);   // alone it may fill the buffer
    EXPECT_EQ(p.verworfen(), 50);
    // full: the relay's lines take the place of the flood's newest ones
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(p.schreiben(QStringLiteral("relais%1").arg(i), 2));
    // The total stays at the limit: three lines of connection 1 gave way, so 1997 of its 2000
    // remain.
    EXPECT_EQ(p.anzahl(), TEmpfangspuffer::Plaetze);
    EXPECT_EQ(p.anzahl(2), 3);
    QStringList erste;
    QString z;
    // Reading takes turns between the connections that have lines waiting, while the order within
    // each one is kept.
    for (int i = 0; i < 6 && p.lesen(z); ++i)
        erste << z;
    EXPECT_EQ(erste, (QStringList{"flut0", "relais0", "flut1", "relais1", "flut2", "relais2"}));
    int rest = 0;
    while (p.lesen(z))
        ++rest;
    // With 2000 places, flut0 to flut1996 survived. Six lines are read above, three of them from
    // the flood, which leaves 1994, and flut1996 is the last. The check on z relies on a failed
    // lesen() leaving the former line in it.
    EXPECT_EQ(rest, TEmpfangspuffer::Plaetze - 6);
    EXPECT_EQ(z, QStringLiteral("flut%1").arg(TEmpfangspuffer::Plaetze - 4));
}

TEST(Absenderfilter, AdressenUndNetze)
{
    QStringList fehler;
    // Semicolon, comma and blank all separate entries. An unreadable entry lands in the error list
    // and does not spoil the valid ones beside it.
    TAbsenderFilter f = TAbsenderFilter::ausText(QStringLiteral("192.168.1.0/24; 10.0.0.7, kaputt 300.1.1.1"), &fehler);
    EXPECT_EQ(fehler, (QStringList{QStringLiteral("kaputt"), QStringLiteral("300.1.1.1")}));
    // Lies outside the allowed network, so its permission below can only come from being the
    // relay.
    f.relaisSetzen(QStringLiteral("192.168.5.2"));
    struct Fall {
        const char *adresse;
        bool erlaubt, vorrang;
    };
    for (const Fall &c : {Fall{"192.168.1.37", true, false}, Fall{"::ffff:192.168.1.200", true, false},
                          Fall{"192.168.10.37", false, false}, Fall{"10.0.0.7", true, false},
                          Fall{"10.0.0.8", false, false}, Fall{"192.168.5.2", true, true},
                          Fall{"::ffff:192.168.5.2", true, true}, Fall{"127.0.0.1", true, true},
                          Fall{"::1", true, true}, Fall{"127.0.0.2", false, false}, Fall{"127.0.1.1", false, false}}) {
        const QHostAddress a(QString::fromLatin1(c.adresse));
        EXPECT_EQ(f.erlaubt(a), c.erlaubt) << c.adresse;
        EXPECT_EQ(f.vorrang(a), c.vorrang) << c.adresse;
    }
    // Nothing set: this PC's own programs only.
    const TAbsenderFilter standard = TAbsenderFilter::ausText(QString());
    EXPECT_TRUE(standard.erlaubt(QHostAddress(QStringLiteral("127.0.0.1"))));
    EXPECT_FALSE(standard.erlaubt(QHostAddress(QStringLiteral("127.0.1.1"))));
    EXPECT_FALSE(standard.erlaubt(QHostAddress(QStringLiteral("192.168.1.37"))));
}

namespace {

// A real TCP client. Once connected, the handshake is done, but the server need not have accepted
// the connection yet; tests that depend on it wait for the server's own count.
class Verbindung {
public:
    // From `von`, a second loopback address standing in for another host.
    explicit Verbindung(quint16 port, const char *von = "127.0.0.1")
    {
        // Must come before connectToHost: it fixes the source address, and that address is what
        // the server's filter judges.
        s.bind(QHostAddress(QString::fromLatin1(von)));
        s.connectToHost(QHostAddress::LocalHost, port);
        verbunden = s.waitForConnected(3000);
    }
    void senden(const QByteArray &daten)
    {
        s.write(daten);
        s.flush();
        // Loops until the operating system has taken all bytes, or a wait fails. That says nothing
        // about the server having read them.
        while (s.bytesToWrite() > 0 && s.waitForBytesWritten(1000)) {
        }
    }
    // A close by the other side shows only after socket events have been handled, so tests ask for
    // it inside WartenBis.
    bool offen() const { return s.state() == QAbstractSocket::ConnectedState; }
    QTcpSocket s;
    bool verbunden = false;
};

} // namespace

// The warnings of the program while it lives.
class Protokoll {
public:
    Protokoll()
    {
        // Set before the handler is installed, because the handler uses it at once. A lambda that
        // is to serve as a plain function pointer cannot capture this, hence the static pointer,
        // which also means that only one Protokoll may exist at a time.
        aktiv = this;
        m_vorher = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) {
            aktiv->zeilen << m;
        });
    }
    ~Protokoll()
    {
        // The handler goes first and the pointer after it; in the other order a message in between
        // would be written through a null pointer.
        qInstallMessageHandler(m_vorher);
        aktiv = nullptr;
    }
    bool enthaelt(const char *text) const
    {
        for (const QString &z : zeilen)
            if (z.contains(QString::fromUtf8(text)))
                return true;
        return false;
    }
    QStringList zeilen;
    static inline Protokoll *aktiv = nullptr;

private:
    QtMessageHandler m_vorher;
};

class ServerTest : public AnzeigeFixture {
protected:
    // To be asked after starten(): with Port=0 the system picks a free port, and the number is
    // known only once the server listens.
    quint16 port() { return fenster->server().port(); }
};

class EinzeltafelUeberTcp : public ServerTest, public ::testing::WithParamInterface<const char *> {};

TEST_P(EinzeltafelUeberTcp, BeispielDesEinzelwettbewerbs)
{
    // Both locales are process-wide and are put back at the end. The C name is copied into a
    // string because the memory returned by setlocale may be overwritten by the next call.
    const QLocale vorher;
    const std::string cVorher = std::setlocale(LC_NUMERIC, nullptr);
    const QString name = QLatin1String(GetParam());
    QLocale::setDefault(QLocale(name));
    std::setlocale(LC_NUMERIC, name == QLatin1String("C") ? "C" : "de_DE.UTF-8");

    // Started under the changed locale, so reading the settings at start is covered too.
    starten();
    Verbindung v(port());
    ASSERT_TRUE(v.verbunden);
    v.senden("2|1|True|Kreismeisterschaft|6|10|0|True|False|True|True|3|3|6\r\n"
             "1|3\r\n"
             "4|1|5|Spieler5|A||||GER|3|True|False|0||1|0\r\n"
             "5|1|5|30|100|40|2|140|2.5|0.0|35|1.0|35|0.0|36|1.0|34|0.5\r\n"
             "9|1|16|False|True|False|alle Spieler|0\r\n");
    // Connecting after sending loses no signal: lines are received and executed when the event
    // loop runs, and that first happens in WartenBis.
    QStringList ausgefuehrt;
    QObject::connect(fenster.get(), &TMain::befehlAusgefuehrt, [&](const QString &z) { ausgefuehrt << z; });
    ASSERT_TRUE(WartenBis([&] { return ausgefuehrt.size() == 5; }));

    TEinzeltafel *t = fenster->PanelEinzelergebnis;
    EXPECT_EQ(fenster->vorderesPanel(), t);
    EXPECT_EQ(t->LWettkampf->text(), QStringLiteral("Kreismeisterschaft"));
    ASSERT_EQ(t->zeilen(t->GridStarter), 4);   // lanes 3 to 6
    // The row follows from the lines sent: lane 3 appears as 03, the four lane scores 35 + 35 + 36
    // + 34 make 140, as do 100 + 40. The 2.5 must keep its point even where the locale writes a
    // comma.
    const QStringList erwartet{"03", "Spieler5", "A", "", "GER", "30", "1", "35", "35", "36", "34",
                               "100", "40", "2", "140", "2.5", "5"};
    for (int c = 0; c < erwartet.size(); ++c)
        EXPECT_EQ(t->zelle(t->GridStarter, 0, c), erwartet.at(c)) << "Spalte " << c;
    // The remaining lanes have no player, so their name column stays empty.
    for (int r = 1; r < 4; ++r)
        EXPECT_EQ(t->zelle(t->GridStarter, r, 1), QString()) << "Zeile " << r;
    // Reading the number by a locale with a decimal comma could stop at the point and give 2
    // instead of 2.5.
    EXPECT_FLOAT_EQ(fenster->zustand().block(1).Spieler[5].Ergebnis.SaP, 2.5f);
    EXPECT_FALSE(t->GridStarter->isHidden());
    EXPECT_TRUE(t->GridMannschaft->isHidden());   // mode 3

    QLocale::setDefault(vorher);
    std::setlocale(LC_NUMERIC, cVorher.c_str());
}

// One locale with a decimal comma and one with a point; the same lines must give the same board in
// both.
INSTANTIATE_TEST_SUITE_P(Gebietsschema, EinzeltafelUeberTcp, ::testing::Values("de_DE", "C"));

TEST_F(ServerTest, StartInfWirdGelesenUndVersionZurueckgeschrieben)
{
    starten("[Programm]\r\nTimer=5\r\nDebugMode=1\r\nEigener=bleibt\r\n[Tcp]\r\nPort=0\r\n");
    EXPECT_EQ(fenster->TimerMsg.interval(), 5);
    EXPECT_TRUE(fenster->debugModus());
    EXPECT_TRUE(fenster->server().aktiv());
    // The folder is not created by the test; it has to come from the start of the program.
    EXPECT_TRUE(QFileInfo(ordner.filePath(QStringLiteral("Daten"))).isDir());
    IniFile ini(ordner.filePath(QStringLiteral("Start.inf")));
    EXPECT_EQ(ini.readString(QStringLiteral("Programm"), QStringLiteral("Version")), QStringLiteral("45.02.021"));
    // A key the program does not know must survive when it writes its version into the same
    // section.
    EXPECT_EQ(ini.readString(QStringLiteral("Programm"), QStringLiteral("Eigener")), QStringLiteral("bleibt"));

    Verbindung v(port());
    ASSERT_TRUE(v.verbunden);
    // Ends in a bare line feed, without carriage return, and must still count as a complete line.
    v.senden("20|Test\n");
    ASSERT_TRUE(WartenBis([&] { return fenster->PanelDebug->text() == QStringLiteral("20|Test"); }));
}

// The display program saves its Start.inf at every start: a UTF-8 file keeps every character.
TEST_F(ServerTest, StartInfInUtf8BehaeltJedesZeichen)
{
    // Ł and ź do not exist in Windows-1252, so a detour through that code page would lose them.
    // The comparison below is made on the raw bytes for the same reason.
    const QByteArray verein = QString::fromUtf8("KS Łódź – Schützen").toUtf8();
    starten("[Programm]\r\nTimer=1\r\nVerein=" + verein + "\r\n[Tcp]\r\nPort=0\r\n");
    QFile f(ordner.filePath(QStringLiteral("Start.inf")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray danach = f.readAll();
    EXPECT_TRUE(danach.contains("Verein=" + verein + "\r\n")) << danach.toStdString();
    EXPECT_TRUE(danach.contains("Version=45.02.021\r\n"));
}

// A sender not allowed is closed unread and logged once; the relay's address written into
// Start.inf while the program runs counts from its next connection on.
TEST_F(ServerTest, NichtErlaubterAbsenderAbgewiesenBisDerRelaisEintragKommt)
{
    starten("[Programm]\r\nTimer=1\r\n[Tcp]\r\nPort=0\r\nErlaubt=192.0.2.0/24\r\n");
    Protokoll log;
    int abgewiesen = 0;
    QObject::connect(&fenster->server(), &TBefehlsserver::absenderAbgewiesen, [&](const QString &) { ++abgewiesen; });
    QStringList ausgefuehrt;
    QObject::connect(fenster.get(), &TMain::befehlAusgefuehrt, [&](const QString &z) { ausgefuehrt << z; });
    for (int i = 0; i < 3; ++i) {
        // Three separate connections from one address: the signal comes for each refusal, the log
        // line only for the first.
        Verbindung fremd(port(), "127.0.0.2");
        fremd.senden("16|ShutDown|Beenden\r\n");
        ASSERT_TRUE(WartenBis([&] { return !fremd.offen(); }));
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(abgewiesen, 3);
    // Nothing of the refused senders may have reached the buffer, since a line in there would be
    // executed later.
    EXPECT_EQ(fenster->puffer().anzahl(), 0);
    EXPECT_EQ(log.zeilen.filter(QStringLiteral("Absender 127.0.0.2 abgewiesen")).size(), 1)
        << log.zeilen.join(u'\n').toStdString();

    // Changed through a separate IniFile, as another program would do it; the running window is
    // neither told nor restarted.
    IniFile start(ordner.filePath(QStringLiteral("Start.inf")));
    start.writeString(QStringLiteral("Tcp"), QStringLiteral("Relais"), QStringLiteral("127.0.0.2"));
    ASSERT_TRUE(start.save());
    // The very address refused three times above, so an earlier refusal must not stick to it.
    Verbindung relais(port(), "127.0.0.2");
    relais.senden("8|erlaubt\r\n");
    ASSERT_TRUE(WartenBis([&] { return ausgefuehrt.size() == 1; }));
    EXPECT_EQ(ausgefuehrt.first(), QStringLiteral("8|erlaubt"));
    EXPECT_FALSE(fenster->beendet());
}

// Senders without precedence share 8 places, at most 4 each; a silent one gives its place to
// a newcomer. Loopback and the relay have places of their own: 200 connections of loopback
// and a full set of the others leave the relay its connection.
TEST_F(ServerTest, VerbindungsplaetzeJeAbsenderUndDesRelais)
{
    starten("[Programm]\r\nTimer=1\r\n[Tcp]\r\nPort=0\r\nErlaubt=127.0.0.4, 127.0.0.5, 127.0.0.6\r\n"
            "Relais=127.0.0.3\r\n");
    Protokoll log;
    QStringList ausgefuehrt;
    QObject::connect(fenster.get(), &TMain::befehlAusgefuehrt, [&](const QString &z) { ausgefuehrt << z; });
    std::vector<std::unique_ptr<Verbindung>> andere;
    for (int i = 0; i < TBefehlsserver::MaxJeAbsender + 1; ++i)
        andere.push_back(std::make_unique<Verbindung>(port(), "127.0.0.4"));
    ASSERT_TRUE(WartenBis([&] { return !andere.back()->offen(); }));   // the fifth of one sender
    // Drops the refused client, so that exactly the accepted ones remain and 4 + 4 fill the 8
    // places.
    andere.pop_back();
    for (int i = 0; i < TBefehlsserver::MaxJeAbsender; ++i)
        andere.push_back(std::make_unique<Verbindung>(port(), "127.0.0.5"));
    ASSERT_TRUE(WartenBis([&] { return fenster->server().verbindungen() == TBefehlsserver::MaxVerbindungen; }));
    Verbindung zuViel(port(), "127.0.0.6");   // all busy, none silent for 5 s
    ASSERT_TRUE(WartenBis([&] { return !zuViel.offen(); }));
    EXPECT_TRUE(log.enthaelt("Verbindung von 127.0.0.6 abgewiesen")) << log.zeilen.join(u'\n').toStdString();

    std::vector<std::unique_ptr<Verbindung>> lokal;
    for (int i = 0; i < 200; ++i) {
        lokal.push_back(std::make_unique<Verbindung>(port()));
        // Lets the server accept after each connect; otherwise waiting connections could pile up
        // in the system's queue and further ones would stall.
        QCoreApplication::processEvents();
    }
    Verbindung relais(port(), "127.0.0.3");
    ASSERT_TRUE(relais.verbunden);
    relais.senden("8|relais\r\n");
    ASSERT_TRUE(WartenBis([&] { return ausgefuehrt.contains(QStringLiteral("8|relais")); }));
    EXPECT_TRUE(relais.offen());
    // Of the 200 loopback connections, MaxRelaisVerbindungen are kept. The 8 of the other senders
    // and the one of the relay come on top.
    EXPECT_TRUE(WartenBis([&] {
        return fenster->server().verbindungen() ==
               TBefehlsserver::MaxVerbindungen + TBefehlsserver::MaxRelaisVerbindungen + 1;
    })) << fenster->server().verbindungen();

    // once silent, the others make room: the one that spoke stays
    andere[0]->senden("8|eins\r\n");
    ASSERT_TRUE(WartenBis([&] { return ausgefuehrt.contains(QStringLiteral("8|eins")); }));
    // The check is called directly with a limit of 300 ms, so the test need not sit out the real
    // one. After 400 ms of silence the second call closes every connection, those of loopback and
    // the relay included.
    fenster->server().LeerlaufPruefen(300);
    QTest::qWait(400);
    fenster->server().LeerlaufPruefen(300);
    EXPECT_EQ(fenster->server().verbindungen(), 0);
    Verbindung danach(port(), "127.0.0.6");
    danach.senden("8|zwei\r\n");
    ASSERT_TRUE(WartenBis([&] { return ausgefuehrt.contains(QStringLiteral("8|zwei")); }));
}

// A flood of 20,000 lines from one sender: the relay's line, sent after it, is executed by
// the next turns, not after the flood.
TEST_F(ServerTest, FlutHaeltDieZeileDesRelaisNichtAuf)
{
    starten("[Programm]\r\nTimer=1\r\n[Tcp]\r\nPort=0\r\nRelais=127.0.0.3\r\n");
    QStringList ausgefuehrt;
    QObject::connect(fenster.get(), &TMain::befehlAusgefuehrt, [&](const QString &z) { ausgefuehrt << z; });
    Verbindung flut(port());
    QByteArray zeilen;
    for (int i = 0; i < 20000; ++i)
        zeilen += "8|flut" + QByteArray::number(i) + "\r\n";
    flut.senden(zeilen);
    // Ten below full, because lines are taken out while others arrive and the exact maximum might
    // never be seen by the polling.
    ASSERT_TRUE(WartenBis([&] { return fenster->puffer().anzahl() >= TEmpfangspuffer::Plaetze - 10; }, 20000));
    Verbindung relais(port(), "127.0.0.3");
    // The number already executed when the relay speaks. If it were 300 and the relay's line ran
    // at index 312, twelve flood lines would have come in between; fewer than 50 are allowed.
    const qsizetype vorher = ausgefuehrt.size();
    relais.senden("8|relais\r\n");
    ASSERT_TRUE(WartenBis([&] { return ausgefuehrt.contains(QStringLiteral("8|relais")); }, 20000));
    EXPECT_LT(ausgefuehrt.indexOf(QStringLiteral("8|relais")) - vorher, 50) << vorher;
    EXPECT_GT(fenster->puffer().anzahl(), 1000);   // the flood still waits
}

// A line begun must end in time: a sender that trickles is closed, one that is merely
// silent between lines stays.
TEST_F(ServerTest, LangsamerAbsenderWirdGeschlossen)
{
    starten();
    Protokoll log;
    QStringList ausgefuehrt;
    QObject::connect(fenster.get(), &TMain::befehlAusgefuehrt, [&](const QString &z) { ausgefuehrt << z; });
    Verbindung langsam(port());
    Verbindung still(port());
    still.senden("8|ganz\r\n");
    // Sent without a line end, so from here on the server holds a line that has begun.
    langsam.senden("8|an");
    // Waits until both connections are accepted and the complete line has run; only then do the
    // pauses below measure what they should.
    ASSERT_TRUE(WartenBis([&] { return ausgefuehrt.size() == 1 && fenster->server().verbindungen() == 2; }));
    QTest::qWait(150);
    langsam.senden("ge");
    QTest::qWait(150);
    // The two pauses add up to 300 ms since the first byte, but only 150 ms since the last one, so
    // a check on silence alone would let this sender go on. The other client has no line begun and
    // is not affected.
    fenster->server().ZeilenfristPruefen(200);   // begun 300 ms ago, though not silent
    ASSERT_TRUE(WartenBis([&] { return !langsam.offen(); }));
    EXPECT_TRUE(still.offen());
    EXPECT_EQ(fenster->server().verbindungen(), 1);
    EXPECT_TRUE(log.enthaelt("Zeile nicht in 200 ms beendet")) << log.zeilen.join(u'\n').toStdString();
    // The fragment "8|ange" is dropped with its connection and never executed as a command.
    EXPECT_EQ(ausgefuehrt, QStringList{QStringLiteral("8|ganz")});
}

TEST_F(ServerTest, UeberlangeZeileSchliesstNurIhreVerbindung)
{
    starten();
    QStringList ausgefuehrt;
    QObject::connect(fenster.get(), &TMain::befehlAusgefuehrt, [&](const QString &z) { ausgefuehrt << z; });
    Verbindung gut(port());
    Verbindung lang(port());
    ASSERT_TRUE(gut.verbunden && lang.verbunden);
    // Both must be accepted first, so that the later count of 1 really means one was closed and
    // the other kept.
    ASSERT_TRUE(WartenBis([&] { return fenster->server().verbindungen() == 2; }));
    // A complete line followed by 20000 characters without an end. The first is still executed
    // although the rest costs the connection.
    lang.senden("20|vorher\r\n" + QByteArray(20000, 'x'));
    ASSERT_TRUE(WartenBis([&] { return !lang.offen(); }));
    gut.senden("21|Ground\r\n");
    ASSERT_TRUE(WartenBis([&] { return ausgefuehrt.size() == 2; }));
    EXPECT_EQ(ausgefuehrt, (QStringList{QStringLiteral("20|vorher"), QStringLiteral("21|Ground")}));
    EXPECT_TRUE(gut.offen());
    EXPECT_EQ(fenster->server().verbindungen(), 1);
}

TEST_F(ServerTest, DreitausendZeilenInReihenfolgeOhneVerlustBisZurPuffergroesse)
{
    starten();
    QStringList ausgefuehrt;
    QObject::connect(fenster.get(), &TMain::befehlAusgefuehrt, [&](const QString &z) { ausgefuehrt << z; });
    Verbindung v(port());
    ASSERT_TRUE(v.verbunden);
    QByteArray alles;
    // The lines carry ascending numbers, so a gap or a swap can be recognised on arrival.
    for (int i = 1; i <= 3000; ++i)
        alles += "8|" + QByteArray::number(i) + "\r\n";
    v.senden(alles);
    // Every line is executed or, beyond the buffer's 2000 slots, dropped.
    ASSERT_TRUE(WartenBis([&] { return ausgefuehrt.size() + fenster->puffer().verworfen() == 3000; }, 30000));
    ASSERT_GE(ausgefuehrt.size(), TEmpfangspuffer::Plaetze);
    int vorige = 0;
    for (int i = 0; i < ausgefuehrt.size(); ++i) {
        const int nr = ausgefuehrt.at(i).mid(2).toInt();
        // Numbers may be skipped once the buffer has been full, but they must never repeat or go
        // backwards.
        ASSERT_GT(nr, vorige) << "Zeile " << i;
        if (i < TEmpfangspuffer::Plaetze) {
            ASSERT_EQ(nr, i + 1);   // the first 2000 lines all arrive
        }
        vorige = nr;
    }
    // With the buffer drained, the next line lands in an empty buffer and is executed.
    v.senden("8|danach\n");
    ASSERT_TRUE(WartenBis([&] { return ausgefuehrt.last() == QStringLiteral("8|danach"); }));
}

TEST_F(ServerTest, ServerStoppenTrenntGehalteneVerbindung)
{
    starten();
    Verbindung v(port());
    // Without this wait the server could be stopped before it had accepted anything, and there
    // would be no held connection to cut.
    ASSERT_TRUE(WartenBis([&] { return fenster->server().verbindungen() == 1; }));
    EXPECT_TRUE(fenster->server().ServerStoppen());
    EXPECT_FALSE(fenster->server().aktiv());
    ASSERT_TRUE(WartenBis([&] { return !v.offen(); }));
}

TEST_F(ServerTest, ZeilenVorDemSofortigenSchliessenGehenNichtVerloren)
{
    starten();
    QStringList ausgefuehrt;
    QObject::connect(fenster.get(), &TMain::befehlAusgefuehrt, [&](const QString &z) { ausgefuehrt << z; });
    {
        // The block ends the client before the event loop has run for the server, which thus finds
        // a connection already closed by its peer and must read the waiting bytes all the same.
        Verbindung v(port());
        ASSERT_TRUE(v.verbunden);
        v.senden("20|Test\r\n21|Ground\r\n");
        v.s.disconnectFromHost();
    }
    ASSERT_TRUE(WartenBis([&] { return ausgefuehrt.size() == 2; }));
}
