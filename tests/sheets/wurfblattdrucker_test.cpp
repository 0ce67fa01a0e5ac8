/*
 * Checks the sheet printers from the claim for a group of lanes to the bytes at the port or the
 * CAN frames for a lane printer. The fixture replaces the port factory with one that builds
 * recording ports; a test then sets up game 1, its lanes and printers, starts the claim, appends
 * sections, releases them and drives the sending step by step. Printer and lane state is global,
 * so the fixture resets it before each test. Tests outside the fixture clear the globals they
 * touch.
 */
#include "foundation/bahnzustand.h"
#include "foundation/records.h"
#include "foundation/state.h"
#include "data/settings/einstellungen.h"
#include "lanes/bus/bahnbus.h"
#include "lanes/printers/druckersteuerung.h"
#include "lanes/printers/wurfblattdrucker.h"
#include "platform/printer/rohdrucker.h"
#include "support/scripted_dialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A port that records what it was handed.
struct Geraet {
    // 0 means ready; the tests answer 1 for busy and 2 for paper end.
    int status = 0;
    bool oeffnet = true;
    // Upper limit for one write. The default lies far above what a test sends; 0 plays a port that
    // refuses the job.
    qint64 nimmtHoechstens = 1 << 30;
    QByteArray empfangen;
    int statusAbfragen = 0;
    QStringList dokumente;   // spooler: one entry per job
    // Set by Schliessen and not taken back by a later Oeffnen: the port was closed at least once.
    bool geschlossen = false;
};

// The printer code owns the port through a unique_ptr, while the record belongs to the fixture;
// the reference lets a test read the bytes even after the port object is gone.
class TFakePort final : public IRohdrucker {
public:
    TFakePort(Geraet &g, bool spooler) : m_g(g), m_spooler(spooler) {}
    bool Oeffnen() override { return m_offen = m_g.oeffnet; }
    bool Offen() const override { return m_offen; }
    void Schliessen() override
    {
        m_offen = false;
        m_g.geschlossen = true;
    }
    int Status() override { ++m_g.statusAbfragen; return m_g.status; }
    qint64 Schreiben(const QByteArray &d) override
    {
        const qint64 n = std::min<qint64>(d.size(), m_g.nimmtHoechstens);
        m_g.empfangen += d.left(n);
        // Logged once per call, even when the limit lets no byte through.
        if (m_spooler)
            m_g.dokumente << QStringLiteral("Wurfdruck");
        return n;
    }

private:
    Geraet &m_g;
    bool m_spooler;
    bool m_offen = false;
};

class Wurfblattdrucker : public ::testing::Test {
protected:
    Array1<Geraet, 4> geraete;

    void SetUp() override
    {
        WurfblattdruckerZuruecksetzen();
        BahnenZuruecksetzen();
        BahndruckerEin.fill(false);
        DruckerFehlerMaske = DruckerPruefMaske = DruckerStatusMaske = 0;
        WinDrucker = false;
        DrEinschalten = false;
        for (int p = 1; p <= 4; ++p)
            DruckerDaten[p] = TDruckerDef();
        // The lambda captures this fixture, so TearDown has to unregister it before the fixture is
        // destroyed.
        RohdruckerFabrikSetzen([this](int p, const TDruckerDef &, bool spooler) {
            return std::make_unique<TFakePort>(geraete[p], spooler);
        });
        TWettkDef &w = WettkDaten(1);
        w.DrWurfblatt = 1;
        w.DrZweiBahnen = 0;
        w.DrZentral = 0;
        w.DrSparmodus = 0;
        w.Durchgang = 1;
        w.DrGedruckt = 0;
    }
    void TearDown() override
    {
        RohdruckerFabrikSetzen({});
        WurfblattdruckerZuruecksetzen();
    }

    static void drucker(int p, int von, int bis, int schnittstelle = 5)
    {
        TDruckerDef &d = DruckerDaten[p];
        d.Vorhanden = 1;
        d.BahnVon = static_cast<quint8>(von);
        d.BahnBis = static_cast<quint8>(bis);
        d.Schnittstelle = schnittstelle;
        d.Emulation = 1;
    }
    // Ties the lanes to game 1 from both sides, in the lane records and in the game, and switches
    // their printing on.
    static void bahnen(int von, int bis)
    {
        TWettkDef &w = WettkDaten(1);
        w.ErsteBahn = static_cast<quint8>(von);
        w.LetzteBahn = static_cast<quint8>(bis);
        for (int n = von; n <= bis; ++n) {
            Bahnen[n].Wettk = 1;
            BahndruckerEin[n] = true;
            w.BahnAktiv[n] = 1;
        }
    }
    // Takes a lane, not a printer number. Each call is one send step; how much goes out depends on
    // the port and on DrTimer.
    static void schritte(int bahn, int n)
    {
        for (int i = 0; i < n; ++i)
            WurfblattdruckerSchreiben(bahn);
    }
};

// Set-up that precedes the first sheet for Emulation 1, which drucker() enters for its printers.
// It waits in the Vorspann, apart from the sheet buffer.
const QByteArray einrichten = QByteArray("\x1b@\x1bM\x1bR\x02\r", 8);

TEST_F(Wurfblattdrucker, BahnpaarTeiltDruckerUndLeertBeideBits)
{
    WettkDaten(1).DrZweiBahnen = 1;
    bahnen(3, 4);
    drucker(1, 1, 2);   // does not cover 3/4
    drucker(2, 1, 8);
    EXPECT_TRUE(WurfblattdruckerZweiBahnenStarten(4));
    EXPECT_EQ(BahnDrucker[3], 2);
    EXPECT_EQ(BahnDrucker[4], 2);
    EXPECT_TRUE(DruckerDaten[2].Belegt);
    EXPECT_FALSE(DruckerDaten[1].Belegt);

    WurfblattAbschnittAnhaengen(3, "Bahn 3");
    WurfblattAusgeben(3);
    // The release marks both lanes although the section came in through lane 3, so lane 4's turn
    // can empty the shared buffer.
    EXPECT_EQ(PortDruckerMaske, BahnBit(3) | BahnBit(4));
    schritte(4, 2);   // set-up first, then the sheet
    EXPECT_EQ(geraete[2].empfangen, einrichten + "Bahn 3");
    EXPECT_EQ(PortDruckerMaske, 0);
    EXPECT_EQ(DruckerDaten[2].PufferSchreiben, 0);
}

// Six lanes form one group, so printer 1 with lanes 1 to 4 is passed over and printer 2 serves all
// six.
TEST_F(Wurfblattdrucker, ZentralBlockVonSechsBrauchtEinenDrucker)
{
    WettkDaten(1).DrZentral = 1;
    bahnen(1, 6);
    drucker(1, 1, 4);
    drucker(2, 1, 6);
    EXPECT_TRUE(WurfblattdruckerZentralStarten(1));
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(BahnDrucker[n], 2) << n;
    EXPECT_EQ(WettkDaten(1).DrGedruckt, 1);
}

// Whether the central printing of a slot has claimed its printers is the slot's own state: a
// game opened anew in the slot claims them again.
TEST_F(Wurfblattdrucker, ZentralerDruckNeuerSpieleImSelbenSlotBeanspruchtWieder)
{
    IBahnDrucker *vorher = BahnbusHaken.Drucker;
    WurfblattdruckerAnmelden();
    IBahnDrucker *port = BahnbusHaken.Drucker;
    BahnbusHaken.Drucker = vorher;
    ASSERT_TRUE(port);
    WettkDaten(1).DrZentral = 1;
    bahnen(1, 2);
    drucker(1, 1, 2);
    EXPECT_FALSE(port->ZentralGestartet(1));
    ASSERT_TRUE(WurfblattdruckerZentralStarten(1));
    EXPECT_TRUE(port->ZentralGestartet(1));
    EXPECT_FALSE(port->ZentralGestartet(2));

    WettkDaten(1).DrGedruckt = 0;   // what the set-up of a new game in the slot does
    EXPECT_FALSE(port->ZentralGestartet(1));
    EXPECT_FALSE(port->ZentralGestartet(0));
    EXPECT_FALSE(port->ZentralGestartet(7));
}

TEST_F(Wurfblattdrucker, ZentralBlockVonAchtInZweiGruppen)
{
    WettkDaten(1).DrZentral = 1;
    bahnen(1, 8);
    drucker(1, 1, 8);
    // Both printers cover all eight lanes, so coverage cannot decide: the first group claims
    // printer 1 and the second has to take the next free one, printer 3.
    drucker(3, 1, 8, 9);
    EXPECT_TRUE(WurfblattdruckerZentralStarten(1));
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(BahnDrucker[n], 1);
    for (int n = 5; n <= 8; ++n)
        EXPECT_EQ(BahnDrucker[n], 3);
}

TEST_F(Wurfblattdrucker, ZentralBlockVonAchtMitEinemDruckerMeldetFehlenden)
{
    ScriptedDialogs dialoge;
    WettkDaten(1).DrZentral = 1;
    bahnen(1, 8);
    drucker(1, 1, 8);
    geraete[1].oeffnet = false;   // port fails: the group stays unserved
    EXPECT_FALSE(WurfblattdruckerZentralStarten(1));
    ASSERT_EQ(dialoge.anfragen().size(), 1u);
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Es werden zwei Wurfblattdrucker benötigt !"));
    EXPECT_EQ(dialoge.letzte().zeile2, QStringLiteral("Drucker für Bahn 1 wird nicht initialisiert !"));
    EXPECT_TRUE(DruckerDaten[1].Belegt);   // claimed although its port failed
}

TEST_F(Wurfblattdrucker, PapierendeFordertBeimElftenMalDieMeldungAn)
{
    WettkDaten(1).DrZweiBahnen = 1;
    bahnen(1, 2);
    drucker(1, 1, 2, 1);
    ASSERT_TRUE(WurfblattdruckerZweiBahnenStarten(1));
    geraete[1].status = 2;
    // Ten answers only count up in Belegtzaehler; the eleventh sets the lane's error bit and puts
    // the count back to 0.
    schritte(1, 10);
    EXPECT_EQ(DruckerFehlerMaske, 0);
    schritte(1, 1);
    EXPECT_EQ(DruckerFehlerMaske, BahnBit(1));
    EXPECT_EQ(Belegtzaehler[1], 0);
    EXPECT_TRUE(geraete[1].empfangen.isEmpty());   // nothing lost: the set-up waits
    EXPECT_EQ(DruckerDaten[1].VorspannSchreiben, einrichten.size());
}

// Busy answers count on across ready ones: the eleventh busy answer since the last request
// asks for the prompt.
TEST_F(Wurfblattdrucker, BereitschaftSetztBelegtzaehlerNichtZurueck)
{
    WettkDaten(1).DrZweiBahnen = 1;
    bahnen(1, 2);
    drucker(1, 1, 2, 5);
    ASSERT_TRUE(WurfblattdruckerZweiBahnenStarten(1));
    geraete[1].status = 1;
    schritte(1, 8);
    geraete[1].status = 0;
    schritte(1, 1);
    EXPECT_EQ(geraete[1].empfangen, einrichten);   // the ready step sent
    // With 8 counted here, 2 more make 10 and stay quiet, and the next makes 11 and asks. Had the
    // ready step cleared the count, it would end at 3.
    EXPECT_EQ(Belegtzaehler[1], 8);
    geraete[1].status = 1;
    schritte(1, 2);
    EXPECT_EQ(DruckerFehlerMaske, 0);
    schritte(1, 1);
    EXPECT_EQ(DruckerFehlerMaske, BahnBit(1));
    EXPECT_EQ(Belegtzaehler[1], 0);
}

TEST_F(Wurfblattdrucker, SpoolerNimmtAllesAlsEinDokumentOhneStatus)
{
    WinDrucker = true;
    WettkDaten(1).DrZweiBahnen = 1;
    bahnen(1, 2);
    drucker(1, 1, 2, 5);
    DruckerDaten[1].DrTimer = 1;   // the spooler takes all anyway
    // False is no failure here: the next step still sends, through the spooler.
    EXPECT_FALSE(WurfblattdruckerZweiBahnenStarten(1));   // no port opened
    schritte(1, 1);
    EXPECT_EQ(geraete[1].empfangen, einrichten);
    EXPECT_EQ(geraete[1].statusAbfragen, 0);
    EXPECT_EQ(geraete[1].dokumente, QStringList{QStringLiteral("Wurfdruck")});

    // a refused job keeps the bytes for the next step
    WurfblattAbschnittAnhaengen(1, "abc");
    WurfblattAusgeben(1);
    // Nothing is taken, so the indexes stay at 3 written and 0 read, and the same three bytes go
    // out once the spooler accepts again.
    geraete[1].nimmtHoechstens = 0;
    schritte(1, 1);
    EXPECT_EQ(DruckerDaten[1].PufferSchreiben, 3);
    EXPECT_EQ(DruckerDaten[1].PufferLesen, 0);
    geraete[1].nimmtHoechstens = 1 << 30;
    schritte(1, 1);
    EXPECT_EQ(geraete[1].empfangen, einrichten + "abc");
}

TEST_F(Wurfblattdrucker, EinByteJeSchrittMitDrTimer)
{
    WettkDaten(1).DrZweiBahnen = 1;
    bahnen(1, 2);
    drucker(1, 1, 2, 5);
    // With DrTimer set, a step sends a single byte even to a ready port: three steps give the
    // first three of the eight set-up bytes.
    DruckerDaten[1].DrTimer = 5;
    ASSERT_TRUE(WurfblattdruckerZweiBahnenStarten(1));
    schritte(1, 3);
    EXPECT_EQ(geraete[1].empfangen, einrichten.left(3));
}

TEST_F(Wurfblattdrucker, ZuGrosserAbschnittWirdZurueckgestellt)
{
    WettkDaten(1).DrZweiBahnen = 1;
    bahnen(1, 2);
    drucker(1, 1, 2, 5);
    ASSERT_TRUE(WurfblattdruckerZweiBahnenStarten(1));
    // 4000 bytes leave 96 of 4096 free. The 200 do not fit; the 10 would, but must queue behind
    // them to keep the sheet in order.
    WurfblattAbschnittAnhaengen(1, QByteArray(4000, 'a'));
    WurfblattAbschnittAnhaengen(1, QByteArray(200, 'b'));   // 96 free: kept back
    WurfblattAbschnittAnhaengen(1, QByteArray(10, 'c'));    // would overtake: kept back too
    EXPECT_EQ(DruckerDaten[1].PufferSchreiben, 4000);
    EXPECT_EQ(ZurueckgestellteAbschnitte[1].size(), 2);
    // Holding a section back raises the error bit at once, with no busy answers counted.
    EXPECT_EQ(DruckerFehlerMaske, BahnBit(1));
    WurfblattAusgeben(1);
    // Four steps cover the set-up, the 4000 bytes and the 210 held back, which follow without
    // another WurfblattAusgeben.
    schritte(1, 4);
    EXPECT_EQ(geraete[1].empfangen, einrichten + QByteArray(4000, 'a') + QByteArray(200, 'b') + QByteArray(10, 'c'));
    EXPECT_TRUE(ZurueckgestellteAbschnitte[1].isEmpty());
    EXPECT_EQ(PortDruckerMaske, 0);
}

class TRelaisMitschnitt final : public IBahnRelais {
public:
    bool PcSeiteAktiv() const override { return true; }
    bool BahnSeiteAktiv() const override { return false; }
    void Weitergeben(const TBahnNachricht &r) override { rahmen.push_back(r); }
    std::vector<TBahnNachricht> rahmen;
};

TEST_F(Wurfblattdrucker, BahndruckerBekommtAchtByteRahmen)
{
    bahnen(2, 2);
    // Assigned by hand, with no claim and no port opened; the release then sets the lane's CAN
    // bit.
    BahnDrucker[2] = 1;
    TRelaisMitschnitt relais;
    BahnbusHaken.Relais = &relais;
    CanVerbunden = true;
    PufferAnhaengen(DruckerDaten[1], "0123456789");
    WurfblattAusgeben(2);
    EXPECT_EQ(CanDruckerMaske, BahnBit(2));
    WurfblattCanSenden(2);
    WurfblattCanSenden(2);
    // Both globals are put back before the first ASSERT, which could leave the test early with the
    // hook pointing to a dead local object.
    CanVerbunden = false;
    BahnbusHaken.Relais = nullptr;
    // Ten bytes make one full frame of 8 and a rest of 2. The second frame holds "89", so Daten[1]
    // is '9'.
    ASSERT_EQ(relais.rahmen.size(), 2u);
    EXPECT_EQ(relais.rahmen[0].Kennung, 0x708 + 8);
    EXPECT_EQ(relais.rahmen[0].Laenge, 8);
    EXPECT_EQ(relais.rahmen[1].Laenge, 2);
    EXPECT_EQ(relais.rahmen[1].Daten[1], '9');
    EXPECT_EQ(CanDruckerMaske, 0);
    EXPECT_EQ(DruckerDaten[1].PufferSchreiben, 0);
}

TEST_F(Wurfblattdrucker, Druckspalten)
{
    struct Fall { bool zwei, zentral, spar; int erste, letzte, durchgang, bahn, spalte; };
    // Pairs use columns 4 and 54 and swap them in the second Durchgang: lane 3 goes from 4 to 54.
    // Central printing goes by the place in the block: lane 6 is second in 5-6 and gets 28, as
    // does lane 10, second in the last four of 1-12. With DrSparmodus the second Durchgang of a
    // two-lane block moves right, lane 5 to 52, and the third returns, lane 6 to 28. Six lanes
    // stand closer together, which puts the sixth at 80.
    const Fall faelle[] = {
        {true, false, false, 1, 4, 1, 3, 4},  {true, false, false, 1, 4, 1, 4, 54},
        {true, false, false, 1, 4, 2, 3, 54}, {true, false, false, 1, 4, 2, 4, 4},
        {false, true, false, 5, 6, 2, 6, 28}, {false, true, true, 5, 6, 2, 5, 52},
        {false, true, true, 5, 6, 3, 6, 28},  {false, true, false, 1, 4, 1, 3, 52},
        {false, true, false, 1, 6, 1, 6, 80}, {false, true, false, 1, 12, 1, 10, 28},
    };
    for (const Fall &f : faelle) {
        TWettkDef &w = WettkDaten(1);
        w.DrZweiBahnen = f.zwei;
        w.DrZentral = f.zentral;
        w.DrSparmodus = f.spar;
        w.ErsteBahn = static_cast<quint8>(f.erste);
        w.LetzteBahn = static_cast<quint8>(f.letzte);
        w.Durchgang = static_cast<quint8>(f.durchgang);
        Bahnen[f.bahn].Wettk = 1;
        // An impossible column: lanes recur in the table, and a value left by an earlier row could
        // hide a missing write.
        Bahnen[f.bahn].Druckspalte = -1;
        WurfblattSpalteSetzen(f.bahn);
        EXPECT_EQ(Bahnen[f.bahn].Druckspalte, f.spalte) << "Bahn " << f.bahn << " Block " << f.erste << "-" << f.letzte;
    }
}

TEST(Rohdrucker, UsbDruckerUeberSysfsGefunden)
{
    QTemporaryDir t;
    const QString sys = t.path() + "/sys", dev = t.path() + "/dev";
    auto datei = [](const QString &pfad, const QByteArray &inhalt) {
        QDir().mkpath(QFileInfo(pfad).path());
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
    };
    for (auto [lp, geraet, vendor] : {std::tuple{"lp0", "1-1", "04b8"}, std::tuple{"lp1", "1-2", "0a5f"}}) {
        const QString usb = sys + "/devices/usb1/" + geraet;
        datei(usb + "/idVendor", QByteArray(vendor) + "\n");
        datei(usb + "/idProduct", "0005\n");
        QDir().mkpath(usb + "/" + geraet + ":1.0");
        QDir().mkpath(sys + "/class/usbmisc/" + lp);
        // The class entry links to the interface folder, while the id files lie one level up in
        // the device folder, so the search has to climb.
        QFile::link(usb + "/" + geraet + ":1.0", sys + "/class/usbmisc/" + lp + "/device");
    }
    // The dev folder is never created: the result is a path built from the name lp1, whether or
    // not the node exists.
    EXPECT_EQ(UsbDruckerSuchen(0x0a5f, 0x0005, sys, dev), dev + "/usb/lp1");
    EXPECT_EQ(UsbDruckerSuchen(0x04b8, 0x0005, sys, dev), dev + "/usb/lp0");
    EXPECT_TRUE(UsbDruckerSuchen(0x04b8, 0x0006, sys, dev).isEmpty());

    // Without a matching printer there is still a port object, which refuses each call and keeps
    // an error text.
    auto u = UsbDrucker(0x1234, 0x0001, sys, dev);
    EXPECT_FALSE(u->Oeffnen());
    EXPECT_NE(u->Status(), 0);
    EXPECT_EQ(u->Schreiben("x"), 0);
    EXPECT_FALSE(u->Fehlertext().isEmpty());
}

TEST(Rohdrucker, FehlendeGeraeteMeldenNichtBereit)
{
    auto lpt = ParallelDrucker(QStringLiteral("/nonexistent/parport0"), true);
    EXPECT_FALSE(lpt->Oeffnen());
    // Asked although Oeffnen failed: a closed port must not answer 0, or it would pass for a ready
    // printer.
    EXPECT_NE(lpt->Status(), 0);
    EXPECT_EQ(lpt->Schreiben("x"), 0);
    TSerielleEinstellung e;
    e.Geraet = QStringLiteral("/nonexistent/ttyS0");
    auto com = SeriellerDrucker(e);
    EXPECT_FALSE(com->Oeffnen());
    EXPECT_NE(com->Status(), 0);
    EXPECT_EQ(com->Schreiben("x"), 0);
    EXPECT_EQ(WarteschlangenDrucker(QString(), QStringLiteral("Wurfdruck"))->Schreiben("x"), 0);
}

} // namespace

namespace {
TEST(Rohdrucker, GeraetepfadeAusDenEinstellungen)
{
    LptGeraet.fill(QString());
    ComGeraet.fill(QString());
    // Without a setting, ports count from 1 and device files from 0: port 1 gives parport0 and
    // port 4 gives ttyS3.
    EXPECT_EQ(LptGeraetPfad(1), QStringLiteral("/dev/parport0"));
    EXPECT_EQ(ComGeraetPfad(4), QStringLiteral("/dev/ttyS3"));
    LptGeraet[2] = QStringLiteral(" /dev/parport5 ");
    ComGeraet[1] = QStringLiteral("/dev/ttyUSB0");
    EXPECT_EQ(LptGeraetPfad(2), QStringLiteral("/dev/parport5"));
    EXPECT_EQ(ComGeraetPfad(1), QStringLiteral("/dev/ttyUSB0"));
    LptGeraet.fill(QString());
    ComGeraet.fill(QString());
}
} // namespace

namespace {
// The settings read clears the printer state of the installation's lanes and switches on the
// lanes that have a printer driven by this PC.
TEST(Bahndruckerzustand, ZuruecksetzenUndMarkieren)
{
    WurfblattdruckerZuruecksetzen();
    for (int n = 1; n <= 16; ++n) {
        BahndruckerEin[n] = true;
        Belegtzaehler[n] = 7;
        DruckerWartetakte[n] = 3;
        DruckerSendeStatus[n] = 0;
    }
    CanDruckerMaske = PortDruckerMaske = 0xFFFF;
    TBahndruckerLaufzeitBahnen laufzeit;
    laufzeit.Zuruecksetzen(4);
    // Lane 5 is the first beyond the four reset lanes and must keep its values.
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        const bool geklaert = n <= 4;
        EXPECT_EQ(BahndruckerEin[n], !geklaert);
        EXPECT_EQ(Belegtzaehler[n], geklaert ? 0 : 7);
        EXPECT_EQ(DruckerWartetakte[n], geklaert ? 0 : 3);
        EXPECT_EQ(DruckerSendeStatus[n], geklaert ? 1 : 0);
    }
    // Lanes 1 to 4 own the lowest four bits, so 0xFFFF becomes 0xFFF0.
    EXPECT_EQ(CanDruckerMaske, 0xFFF0);
    EXPECT_EQ(PortDruckerMaske, 0xFFF0);

    Array1<bool, 16> markiert{};
    markiert[2] = markiert[3] = true;
    // Lanes 5 to 16 are still on from the first loop; without this second reset they would spoil
    // the check for 2 and 3 alone.
    laufzeit.Zuruecksetzen(16);
    laufzeit.Markieren(markiert);
    for (int n = 1; n <= 16; ++n)
        EXPECT_EQ(BahndruckerEin[n], n == 2 || n == 3) << n;
    BahndruckerEin.fill(false);
    WurfblattdruckerZuruecksetzen();
}
} // namespace

// The last slot closed: the printers' hook closes every port that is open.
TEST_F(Wurfblattdrucker, PortsSchliessenSchliesstJedenOffenenPort)
{
    drucker(1, 1, 2);
    drucker(2, 3, 4);
    // Opened directly, without a claim; PortsSchliessen has to find these ports too.
    ASSERT_TRUE(DruckerPortOeffnen(1));
    ASSERT_TRUE(DruckerPortOeffnen(2));
    IBahnDrucker *vorher = BahnbusHaken.Drucker;
    WurfblattdruckerAnmelden();
    BahnbusHaken.Drucker->PortsSchliessen();
    BahnbusHaken.Drucker = vorher;
    EXPECT_TRUE(geraete[1].geschlossen);
    EXPECT_TRUE(geraete[2].geschlossen);
    EXPECT_FALSE(geraete[3].geschlossen);
}
