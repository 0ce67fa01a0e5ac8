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
        ASSERT_TRUE(p.schreiben(QString::number(i)));
        ASSERT_TRUE(p.lesen(z));
    }
    for (int i = 0; i < TEmpfangspuffer::Plaetze; ++i)
        ASSERT_TRUE(p.schreiben(QStringLiteral("L%1").arg(i)));
    EXPECT_TRUE(p.voll());
    EXPECT_FALSE(p.schreiben(QStringLiteral("zuviel")));
    EXPECT_EQ(p.verworfen(), 1);
    ASSERT_TRUE(p.lesen(z));
    EXPECT_EQ(z, QStringLiteral("L0"));
    EXPECT_TRUE(p.schreiben(QStringLiteral("danach")));   // one slot free again
    for (int i = 1; i < TEmpfangspuffer::Plaetze; ++i) {
        ASSERT_TRUE(p.lesen(z));
        ASSERT_EQ(z, QStringLiteral("L%1").arg(i));
    }
    ASSERT_TRUE(p.lesen(z));
    EXPECT_EQ(z, QStringLiteral("danach"));
    EXPECT_FALSE(p.lesen(z));
}

TEST(Empfangspuffer, SchneidetNach1023Zeichen)
{
    TEmpfangspuffer p;
    p.schreiben(QString(1500, QLatin1Char('x')));
    QString z;
    ASSERT_TRUE(p.lesen(z));
    EXPECT_EQ(z.size(), 1023);
}

TEST(Absenderfilter, AdressenUndNetze)
{
    QStringList fehler;
    const TAbsenderFilter f = TAbsenderFilter::ausText(QStringLiteral("192.168.1.0/24; 10.0.0.7, kaputt 300.1.1.1"), &fehler);
    EXPECT_TRUE(f.erlaubt(QHostAddress(QStringLiteral("192.168.1.37"))));
    EXPECT_TRUE(f.erlaubt(QHostAddress(QStringLiteral("::ffff:192.168.1.200"))));
    EXPECT_FALSE(f.erlaubt(QHostAddress(QStringLiteral("192.168.10.37"))));
    EXPECT_TRUE(f.erlaubt(QHostAddress(QStringLiteral("10.0.0.7"))));
    EXPECT_FALSE(f.erlaubt(QHostAddress(QStringLiteral("10.0.0.8"))));
    EXPECT_FALSE(f.erlaubt(QHostAddress(QStringLiteral("127.0.0.1"))));
    EXPECT_EQ(fehler, (QStringList{QStringLiteral("kaputt"), QStringLiteral("300.1.1.1")}));

    const TAbsenderFilter standard = TAbsenderFilter::ausText(QString());
    EXPECT_TRUE(standard.erlaubt(QHostAddress(QStringLiteral("127.0.0.1"))));
    EXPECT_TRUE(standard.erlaubt(QHostAddress(QStringLiteral("127.0.1.1"))));
    EXPECT_FALSE(standard.erlaubt(QHostAddress(QStringLiteral("203.0.113.9"))));
}

namespace {

class Verbindung {
public:
    explicit Verbindung(quint16 port)
    {
        s.connectToHost(QHostAddress::LocalHost, port);
        verbunden = s.waitForConnected(3000);
    }
    void senden(const QByteArray &daten)
    {
        s.write(daten);
        s.flush();
        while (s.bytesToWrite() > 0 && s.waitForBytesWritten(1000)) {
        }
    }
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
        aktiv = this;
        m_vorher = qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &m) {
            aktiv->zeilen << m;
        });
    }
    ~Protokoll()
    {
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
    quint16 port() { return fenster->server().port(); }
};

class EinzeltafelUeberTcp : public ServerTest, public ::testing::WithParamInterface<const char *> {};

TEST_P(EinzeltafelUeberTcp, BeispielDesEinzelwettbewerbs)
{
    const QLocale vorher;
    const std::string cVorher = std::setlocale(LC_NUMERIC, nullptr);
    const QString name = QLatin1String(GetParam());
    QLocale::setDefault(QLocale(name));
    std::setlocale(LC_NUMERIC, name == QLatin1String("C") ? "C" : "de_DE.UTF-8");

    starten();
    Verbindung v(port());
    ASSERT_TRUE(v.verbunden);
    v.senden("2|1|True|Kreismeisterschaft|6|10|0|True|False|True|True|3|3|6\r\n"
             "1|3\r\n"
             "4|1|5|Spieler5|A||||GER|3|True|False|0||1|0\r\n"
             "5|1|5|30|100|40|2|140|2.5|0.0|35|1.0|35|0.0|36|1.0|34|0.5\r\n"
             "9|1|16|False|True|False|alle Spieler|0\r\n");
    QStringList ausgefuehrt;
    QObject::connect(fenster.get(), &TMain::befehlAusgefuehrt, [&](const QString &z) { ausgefuehrt << z; });
    ASSERT_TRUE(WartenBis([&] { return ausgefuehrt.size() == 5; }));

    TEinzeltafel *t = fenster->PanelEinzelergebnis;
    EXPECT_EQ(fenster->vorderesPanel(), t);
    EXPECT_EQ(t->LWettkampf->text(), QStringLiteral("Kreismeisterschaft"));
    ASSERT_EQ(t->zeilen(t->GridStarter), 4);   // lanes 3 to 6
    const QStringList erwartet{"03", "Spieler5", "A", "", "GER", "30", "1", "35", "35", "36", "34",
                               "100", "40", "2", "140", "2.5", "5"};
    for (int c = 0; c < erwartet.size(); ++c)
        EXPECT_EQ(t->zelle(t->GridStarter, 0, c), erwartet.at(c)) << "Spalte " << c;
    for (int r = 1; r < 4; ++r)
        EXPECT_EQ(t->zelle(t->GridStarter, r, 1), QString()) << "Zeile " << r;
    EXPECT_FLOAT_EQ(fenster->zustand().block(1).Spieler[5].Ergebnis.SaP, 2.5f);
    EXPECT_FALSE(t->GridStarter->isHidden());
    EXPECT_TRUE(t->GridMannschaft->isHidden());   // mode 3

    QLocale::setDefault(vorher);
    std::setlocale(LC_NUMERIC, cVorher.c_str());
}

INSTANTIATE_TEST_SUITE_P(Gebietsschema, EinzeltafelUeberTcp, ::testing::Values("de_DE", "C"));

TEST_F(ServerTest, StartInfWirdGelesenUndVersionZurueckgeschrieben)
{
    starten("[Programm]\r\nTimer=5\r\nDebugMode=1\r\nEigener=bleibt\r\n[Tcp]\r\nPort=0\r\n");
    EXPECT_EQ(fenster->TimerMsg.interval(), 5);
    EXPECT_TRUE(fenster->debugModus());
    EXPECT_TRUE(fenster->server().aktiv());
    EXPECT_TRUE(QFileInfo(ordner.filePath(QStringLiteral("Daten"))).isDir());
    IniFile ini(ordner.filePath(QStringLiteral("Start.inf")));
    EXPECT_EQ(ini.readString(QStringLiteral("Programm"), QStringLiteral("Version")), QStringLiteral("45.02.021"));
    EXPECT_EQ(ini.readString(QStringLiteral("Programm"), QStringLiteral("Eigener")), QStringLiteral("bleibt"));

    Verbindung v(port());
    ASSERT_TRUE(v.verbunden);
    v.senden("20|Test\n");
    ASSERT_TRUE(WartenBis([&] { return fenster->PanelDebug->text() == QStringLiteral("20|Test"); }));
}

// The display program saves its Start.inf at every start: a UTF-8 file keeps every character.
TEST_F(ServerTest, StartInfInUtf8BehaeltJedesZeichen)
{
    const QByteArray verein = QString::fromUtf8("KS Łódź – Schützen").toUtf8();
    starten("[Programm]\r\nTimer=1\r\nVerein=" + verein + "\r\n[Tcp]\r\nPort=0\r\n");
    QFile f(ordner.filePath(QStringLiteral("Start.inf")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray danach = f.readAll();
    EXPECT_TRUE(danach.contains("Verein=" + verein + "\r\n")) << danach.toStdString();
    EXPECT_TRUE(danach.contains("Version=45.02.021\r\n"));
}

TEST_F(ServerTest, NichtErlaubterAbsenderWirdSofortGetrennt)
{
    starten("[Programm]\r\nTimer=1\r\n[Tcp]\r\nPort=0\r\nErlaubt=192.0.2.0/24\r\n");
    Protokoll log;
    int abgewiesen = 0;
    QObject::connect(&fenster->server(), &TBefehlsserver::absenderAbgewiesen, [&](const QString &) { ++abgewiesen; });
    int ausgefuehrt = 0;
    QObject::connect(fenster.get(), &TMain::befehlAusgefuehrt, [&](const QString &) { ++ausgefuehrt; });
    Verbindung v(port());
    v.senden("1|3\r\n");
    ASSERT_TRUE(WartenBis([&] { return !v.offen(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(abgewiesen, 1);
    EXPECT_EQ(ausgefuehrt, 0);
    EXPECT_EQ(fenster->puffer().anzahl(), 0);
    EXPECT_TRUE(log.enthaelt("Absender 127.0.0.1 abgewiesen (nicht in Start.inf [Tcp] Erlaubt)"))
        << log.zeilen.join(u'\n').toStdString();
}

// Idle connections up to the limit cannot lock the relay out for longer than the idle time:
// a connection beyond the limit is refused and logged, the silent ones are closed, and then
// the next sender gets its line through.
TEST_F(ServerTest, StilleVerbindungenSperrenNichtAus)
{
    starten();
    Protokoll log;
    QStringList ausgefuehrt;
    QObject::connect(fenster.get(), &TMain::befehlAusgefuehrt, [&](const QString &z) { ausgefuehrt << z; });
    std::vector<std::unique_ptr<Verbindung>> still;
    for (int i = 0; i < TBefehlsserver::MaxVerbindungen; ++i)
        still.push_back(std::make_unique<Verbindung>(port()));
    ASSERT_TRUE(WartenBis([&] { return fenster->server().verbindungen() == TBefehlsserver::MaxVerbindungen; }));
    Verbindung zuViel(port());
    ASSERT_TRUE(WartenBis([&] { return !zuViel.offen(); }));
    EXPECT_EQ(fenster->server().verbindungen(), TBefehlsserver::MaxVerbindungen);
    EXPECT_TRUE(log.enthaelt("Verbindung von 127.0.0.1 abgewiesen")) << log.zeilen.join(u'\n').toStdString();

    still[0]->senden("8|eins\r\n");
    ASSERT_TRUE(WartenBis([&] { return ausgefuehrt.size() == 1; }));
    fenster->server().LeerlaufPruefen(300);   // the one that spoke stays
    QTest::qWait(400);
    fenster->server().LeerlaufPruefen(300);
    EXPECT_EQ(fenster->server().verbindungen(), 0);
    for (const auto &v : still)
        EXPECT_TRUE(WartenBis([&] { return !v->offen(); }));

    Verbindung relay(port());
    ASSERT_TRUE(relay.verbunden);
    relay.senden("8|zwei\r\n");
    ASSERT_TRUE(WartenBis([&] { return ausgefuehrt.size() == 2; }));
    EXPECT_EQ(ausgefuehrt.last(), QStringLiteral("8|zwei"));
}

TEST_F(ServerTest, UeberlangeZeileSchliesstNurIhreVerbindung)
{
    starten();
    QStringList ausgefuehrt;
    QObject::connect(fenster.get(), &TMain::befehlAusgefuehrt, [&](const QString &z) { ausgefuehrt << z; });
    Verbindung gut(port());
    Verbindung lang(port());
    ASSERT_TRUE(gut.verbunden && lang.verbunden);
    ASSERT_TRUE(WartenBis([&] { return fenster->server().verbindungen() == 2; }));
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
    for (int i = 1; i <= 3000; ++i)
        alles += "8|" + QByteArray::number(i) + "\r\n";
    v.senden(alles);
    // Every line is executed or, beyond the buffer's 2000 slots, dropped.
    ASSERT_TRUE(WartenBis([&] { return ausgefuehrt.size() + fenster->puffer().verworfen() == 3000; }, 30000));
    ASSERT_GE(ausgefuehrt.size(), TEmpfangspuffer::Plaetze);
    int vorige = 0;
    for (int i = 0; i < ausgefuehrt.size(); ++i) {
        const int nr = ausgefuehrt.at(i).mid(2).toInt();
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
        Verbindung v(port());
        ASSERT_TRUE(v.verbunden);
        v.senden("20|Test\r\n21|Ground\r\n");
        v.s.disconnectFromHost();
    }
    ASSERT_TRUE(WartenBis([&] { return ausgefuehrt.size() == 2; }));
}
