/*
 * Checks the relay that carries bus frames between a PC side and a lane side over a web server,
 * without any network. TFernwartungLogik posts through TFakeTransport, which appends each request
 * to a vector, and the test plays the server by calling the stored Fertig callback when it wants.
 * The PC side writes table PCOut, which the lane side fetches; the lane side writes PCIn. Frames
 * enter through the ordinary bus send and receive calls, and Takt, or TimerGo in the window, turns
 * them into requests.
 */
#include "lanewindows_fixture.h"

#include "lanes/bus/bahnempfang.h"
#include "data/settings/einstellungen.h"
#include "lanes/remote/fernwartungsfenster.h"

#include <QCheckBox>
#include <QLabel>
#include "support/scripted_dialogs.h"

namespace {

// Keeps every request; the test answers them in its own order.
class TFakeTransport : public IFernTransport {
public:
    struct Anfrage {
        QUrl Url;
        TFormFelder Felder;
        std::function<void(bool, const QString &)> Fertig;
    };
    std::vector<Anfrage> *Anfragen;
    // The list belongs to the test, not to the transport, so it must outlive the logic that owns
    // this object.
    explicit TFakeTransport(std::vector<Anfrage> *a) : Anfragen(a) {}
    void Posten(const QUrl &url, const TFormFelder &f, std::function<void(bool, const QString &)> fertig) override
    {
        // Appending can move the whole vector, so a reference to an earlier request does not
        // survive the next post.
        Anfragen->push_back({url, f, std::move(fertig)});
    }
};

class FernwartungTest : public LaneWindowsTest {
protected:
    void SetUp() override
    {
        LaneWindowsTest::SetUp();
        Logik = std::make_unique<TFernwartungLogik>(std::make_unique<TFakeTransport>(&Anfragen));
    }
    void TearDown() override
    {
        // The logic goes first because its transport writes into Anfragen and it works on the bus
        // that the base class takes down next.
        Logik.reset();
        LaneWindowsTest::TearDown();
    }
    QString Feld(const TFormFelder &f, const QString &name)
    {
        for (const auto &p : f)
            if (p.first == name)
                return p.second;
        // A visible marker keeps a missing field apart from one that was sent with an empty value.
        return QStringLiteral("<fehlt>");
    }
    std::vector<TFakeTransport::Anfrage> Anfragen;
    std::unique_ptr<TFernwartungLogik> Logik;
};

} // namespace

TEST_F(FernwartungTest, AddressMustBeHttps)
{
    QString fehler;
    // An address without a scheme gets https in front and a closing slash, so that script names
    // such as CanOut.php can be appended to it. A given http scheme is refused, not upgraded.
    EXPECT_EQ(FernwartungBasis(QStringLiteral("wartung.example.org/can"), fehler).toString(),
              QStringLiteral("https://wartung.example.org/can/"));
    EXPECT_TRUE(FernwartungBasis(QStringLiteral("http://wartung.example.org/"), fehler).isEmpty());
    EXPECT_FALSE(fehler.isEmpty());
    EXPECT_TRUE(FernwartungBasis(QString(), fehler).isEmpty());
    ScriptedDialogs dialoge;
    EXPECT_FALSE(Logik->Starten(true, QStringLiteral("https://w.example.org"), QString()));   // no secret
    EXPECT_FALSE(Logik->Starten(true, QStringLiteral("http://w.example.org"), QStringLiteral("geheim")));
    // One message for each refused start: the first lacks the secret, the second has an http
    // address.
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 2);
    EXPECT_FALSE(Logik->PcSeiteAktiv());
}

TEST_F(FernwartungTest, DeliveryCountsOnlyAcknowledgedRows)
{
    ASSERT_TRUE(Logik->Starten(true, QStringLiteral("w.example.org"), QStringLiteral("geheim")));
    // The PC side's transmit step hands its frames to the relay.
    BahnNachrichtSenden2(1, 34, 109);
    BahnNachrichtSenden1(2, 38);
    Umgebung->SendenBisLeer();
    // The adapter sees nothing: while the PC side is active, its frames end in Logik->Senden
    // instead of on the bus.
    EXPECT_TRUE(Umgebung->Abholen().empty());
    ASSERT_EQ(Logik->Senden.size(), 2);

    int n = 0;
    const TFormFelder f = Logik->LieferFelder(n);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(f.first(), qMakePair(QStringLiteral("Tabellenname"), QStringLiteral("PCOut")));
    // One table name, eleven fields for each of the two rows and the closing Count make 24.
    EXPECT_EQ(f.size(), 1 + 2 * 11 + 1);
    EXPECT_EQ(Feld(f, QStringLiteral("1Adresse")), QStringLiteral("1544"));
    EXPECT_EQ(Feld(f, QStringLiteral("1Byte2")), QStringLiteral("109"));
    EXPECT_EQ(Feld(f, QStringLiteral("2Nummer")), QStringLiteral("2"));
    // Lane 2 was sent a single byte, yet its row has all the byte fields; the unused ones read 0.
    EXPECT_EQ(Feld(f, QStringLiteral("2Byte2")), QStringLiteral("0"));
    EXPECT_EQ(f.last(), qMakePair(QStringLiteral("Count"), QStringLiteral("2")));

    Logik->Takt();
    ASSERT_EQ(Anfragen.size(), 2u);   // deliver and fetch, one each
    EXPECT_TRUE(Anfragen[0].Url.toString().endsWith(QStringLiteral("/CanOut.php")));
    EXPECT_EQ(Feld(Anfragen[0].Felder, QStringLiteral("Schluessel")), QStringLiteral("geheim"));
    Logik->Takt();
    EXPECT_EQ(Anfragen.size(), 2u);   // nothing new while both are in flight
    EXPECT_EQ(Logik->Geliefert, 0);
    // Two rows were posted but the server confirms only number 1, so only that row is marked and
    // counted. Row 2 has to go out again.
    Anfragen[0].Fertig(true, QStringLiteral("Nummer=1\n"));
    EXPECT_EQ(Logik->Geliefert, 1);
    EXPECT_EQ(Logik->Senden[0].Marke, 1);
    EXPECT_EQ(Logik->Senden[1].Marke, 0);
    Logik->Takt();
    ASSERT_EQ(Anfragen.size(), 3u);
    // The prefix counts rows within one request and starts at 1 again, while Nummer keeps the
    // row's own number, here 2. The old fetch is still open, so this third request is the delivery
    // alone.
    EXPECT_EQ(Feld(Anfragen[2].Felder, QStringLiteral("1Nummer")), QStringLiteral("2"));

    // A failure is reported once and stops further requests.
    ScriptedDialogs dialoge;
    Anfragen[2].Fertig(false, QString());
    // The fetch fails after the delivery already has; this second failure must not open another
    // message.
    Anfragen[1].Fertig(false, QString());
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 1);
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Keine Verbindung !"));
    EXPECT_EQ(Logik->Geliefert, 1);
    Logik->Takt();
    EXPECT_EQ(Anfragen.size(), 3u);
}

TEST_F(FernwartungTest, FetchedRecordsOnBothSides)
{
    ASSERT_TRUE(Logik->Starten(true, QStringLiteral("w.example.org"), QStringLiteral("geheim")));
    // Lane 1 is switched off first, so that finding it on later proves that the fetched frame was
    // evaluated.
    Bahnen[1].Ein = false;
    // The list mixes good and bad records: number 8 has no numeric lane, number 9 names lane 0 and
    // carries no data, and number 11 holds 300, which does not fit into a byte.
    const int n = Logik->AbholAntwortVerarbeiten(QStringLiteral(
        "Anzahl=5\nDatensatz0=7|1|520|38\nDatensatz1=8|x|520|38\nDatensatz2=9|0|520\nDatensatz3=10|2|1545|34|109\nDatensatz4=11|1|520|300\n"));
    EXPECT_EQ(n, 2);
    // Refused records count as fetched too, hence 5 here although only two were accepted.
    EXPECT_EQ(Logik->Abgeholt, 5);
    EXPECT_TRUE(Bahnen[1].Ein);   // [38] of lane 1 evaluated as from the bus
    ASSERT_EQ(Logik->Empfangen.size(), 2);
    EXPECT_EQ(Logik->Empfangen[0].Marke, 1);

    Logik->Stoppen();
    ASSERT_TRUE(Logik->Starten(false, QStringLiteral("w.example.org"), QStringLiteral("geheim")));
    // Empties the adapter, so that the list below holds only what the lane side puts on the bus.
    Umgebung->Abholen();
    Logik->AbholAntwortVerarbeiten(QStringLiteral(
        "Anzahl=4\nDatensatz0=1|2|1544|34|109\nDatensatz1=2|1|1545|1\nDatensatz2=3|1|1800|1\nDatensatz3=4|2|776|5|6\n"));
    Umgebung->SendenBisLeer();
    std::vector<std::pair<int, std::vector<int>>> raus;
    for (const TBahnNachricht &r : Umgebung->Abholen())
        raus.push_back({r.Kennung, Bytes(r)});
    // Records with 1545 and 1800 put nothing on the bus. 776 leaves ahead of 1544 although its
    // record came last, so the expected list follows the sending order, not the record order.
    EXPECT_EQ(raus, (std::vector<std::pair<int, std::vector<int>>>{{776, {5, 6}}, {1544, {34, 109}}}));
    // The lane side hands what it reads from its bus to the relay.
    Umgebung->Adapter->Einspeisen(Rahmen(0x208, {38}));
    CanEmpfangen();
    ASSERT_EQ(Logik->Senden.size(), 1);
    int k = 0;
    EXPECT_EQ(Logik->LieferFelder(k).first().second, QStringLiteral("PCIn"));
}

TEST_F(FernwartungTest, ClearingEmptiesServerAndGrids)
{
    ASSERT_TRUE(Logik->Starten(true, QStringLiteral("w.example.org"), QStringLiteral("geheim")));
    Logik->NachrichtEinreihen(Rahmen(0x608, {38}));
    Logik->Abgeholt = 3;
    Logik->Loeschen();
    // Starting posts nothing by itself, so these two are the clear requests, one for each table.
    // The local lists are already empty before either is answered.
    ASSERT_EQ(Anfragen.size(), 2u);
    EXPECT_TRUE(Anfragen[0].Url.toString().endsWith(QStringLiteral("/CanClear.php")));
    EXPECT_EQ(Feld(Anfragen[0].Felder, QStringLiteral("Tabellenname")), QStringLiteral("PCIn"));
    EXPECT_EQ(Feld(Anfragen[1].Felder, QStringLiteral("Tabellenname")), QStringLiteral("PCOut"));
    EXPECT_TRUE(Logik->Senden.isEmpty());
    EXPECT_EQ(Logik->Abgeholt, 0);
}

TEST_F(FernwartungTest, WindowStartsOnlyWithOneSideChosen)
{
    FernwartungAdresse = QStringLiteral("w.example.org");
    FernwartungSchluessel = QStringLiteral("geheim");
    // Declared before the window, so it is destroyed after the window and its transport.
    std::vector<TFakeTransport::Anfrage> anfragen;
    TFernwartung f(std::make_unique<TFakeTransport>(&anfragen));
    f.BtnStartClick();
    EXPECT_FALSE(f.Logik().Aktiv);
    f.CBPC->click();
    // Ticking the second box clears the first, which leaves the lane side as the one choice.
    f.CBBahn->click();
    EXPECT_FALSE(f.CBPC->isChecked());
    f.BtnStartClick();
    EXPECT_TRUE(f.Logik().BahnSeiteAktiv());
    EXPECT_TRUE(f.Timer.isActive());
    // Called directly, so the test need not wait for the running timer.
    f.TimerGo();
    ASSERT_EQ(anfragen.size(), 1u);   // nothing to deliver yet: only the fetch
    EXPECT_EQ(Feld(anfragen[0].Felder, QStringLiteral("Tabellenname")), QStringLiteral("PCOut"));
    anfragen[0].Fertig(true, QStringLiteral("Anzahl=1\nDatensatz0=1|1|1544|38\n"));
    EXPECT_EQ(f.LEmpfangenAnzahl->text(), QStringLiteral("Anzahl Messages: 1"));
    f.BtnStopClick();
    EXPECT_FALSE(f.Logik().Aktiv);
    // The address and secret are globals and would otherwise carry over into later tests.
    FernwartungAdresse.clear();
    FernwartungSchluessel.clear();
}
