// The service dialog of the display PCs: its commands by kind and readiness, the start of the
// relay when it is missing, and "Monitor Test" through the relay to a monitor PC on 127.0.0.1.
#include "anzeige_umgebung.h"
#include "relaisumgebung.h"
#include "displays/anzeigeprogramme.h"
#include "displays/infoanzeige.h"
#include "displays/monitoranzeige.h"
#include "displays/monitorservice.h"
#include "displays/varlink.h"
#include "foundation/inifile.h"
#include "foundation/records.h"
#include "foundation/state.h"
#include "lanes/bus/bahneinstellungen.h"
#include "platform/net/lokaleadresse.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

class ServiceTest : public AnzeigeTest {
protected:
    void SetUp() override
    {
        AnzeigeTest::SetUp();
        m_umgebung = AnzeigeUmgebung();
        AnzeigeUmgebung().ProgrammStarten = [this](const QString &p) {
            gestartet << p;
            return true;
        };
        BahnEinst.BahnenAnzahl = 8;
    }
    void TearDown() override
    {
        AnzeigeUmgebung() = m_umgebung;
        WettkBelegt[1] = false;
        AnzeigeTest::TearDown();
    }
    QStringList gestartet;
    TAnzeigeUmgebung m_umgebung;
};

} // namespace

TEST_F(ServiceTest, BefehleJeArtUndBereitschaft)
{
    TMonitorservice f;
    f.MonitorBetrieb = true;
    f.FormActivate();
    ASSERT_EQ(f.CMonitor->count(), 16);
    EXPECT_EQ(f.CMonitor->itemText(4), QStringLiteral("Monitor 5"));

    // restart, remote support and end only for a monitor that is ready, its bit cleared
    f.CMonitor->setCurrentIndex(2);
    MonitorAktiv = 0xFFFF;
    f.MNeuStarten->trigger();
    EXPECT_TRUE(gesendet.empty());
    MonitorBereitJeBahn[3] = true;
    const struct {
        QAction *eintrag;
        const char *text;
    } faelle[] = {{f.MNeuStarten, "16|ShutDown|Restart"}, {f.MTeamViewer, "18|TeamViewer|Ein"}, {f.MBeenden, "16|ShutDown|Beenden"}};
    for (const auto &fall : faelle) {
        gesendet.clear();
        fall.eintrag->trigger();
        EXPECT_EQ(gesendetText(), QStringList{QStringLiteral("3:") + QString::fromUtf8(fall.text)});
    }
    EXPECT_EQ(MonitorAktiv, 0xFFFB);

    // power off: every ready monitor of the lanes, the competition's monitors off, no "Ende"
    AktWettkNr = 1;
    WettkBelegt[1] = true;
    WettkDaten(1).MonitorAktiv = 1;
    MonitorBereitJeBahn[6] = true;
    MonitorBereitJeBahn[12] = true;   // beyond the 8 lanes
    gesendet.clear();
    f.MAusschalten->trigger();
    EXPECT_EQ(gesendetText(), (QStringList{QStringLiteral("3:16|ShutDown|Down"), QStringLiteral("6:16|ShutDown|Down")}));
    EXPECT_EQ(WettkDaten(1).MonitorAktiv, 0);

    // the info displays: "Display 2" is target 22, always
    f.MonitorBetrieb = false;
    f.FormActivate();
    ASSERT_EQ(f.CMonitor->count(), 4);
    f.CMonitor->setCurrentIndex(1);
    EXPECT_EQ(f.CMonitor->currentText(), QStringLiteral("Display 2"));
    gesendet.clear();
    f.MNeuStarten->trigger();
    EXPECT_EQ(gesendetText(), QStringList{QStringLiteral("22:16|ShutDown|Restart")});
    // power off with a competition current: 21-24, each display not in use, no "Ende"
    InfoanzeigeBelegung[3].Aktiv = true;
    WettkDaten(1).InfoanzAktiv = 1;
    gesendet.clear();
    f.MAusschalten->trigger();
    QStringList aus;
    for (int n = 21; n <= 24; ++n)
        aus << QStringLiteral("%1:16|ShutDown|Down").arg(n);
    EXPECT_EQ(gesendetText(), aus);
    EXPECT_FALSE(InfoanzeigeBelegung[3].Aktiv);
    EXPECT_EQ(WettkDaten(1).InfoanzAktiv, 0);
    // without a competition "Ende" follows to the relay
    AktWettkNr = 0;
    gesendet.clear();
    f.MAusschalten->trigger();
    ASSERT_EQ(gesendet.size(), 5u);
    EXPECT_EQ(gesendet.back(), (TGesendet{0, QStringLiteral("Ende")}));
}

// The set-up tells a display PC whom to take commands from: this PC's addresses as [Tcp] Relais
// of its Start.inf, on "Monitor Test" and on "Monitor Update"; a monitor PC's file stays as it is.
TEST_F(ServiceTest, TestUndUpdateTragenDenAbsenderDerAnzeigeEin)
{
    const QString adressen = LokaleIPAdressen().join(QStringLiteral(", "));
    if (adressen.isEmpty())
        GTEST_SKIP() << "dieser Rechner hat außer Loopback keine IPv4-Adresse";
    const QString anzeige = pc(AnzeigeartDisplay, 2);
    const QString monitor = pc(AnzeigeartMonitor, 2);
    const auto relais = [](const QString &ordner) {
        return IniFile(ordner + QStringLiteral("/Start.inf")).readString(QStringLiteral("Tcp"), QStringLiteral("Relais"));
    };
    TMonitorservice f;
    f.MonitorBetrieb = false;
    f.FormActivate();
    f.CMonitor->setCurrentIndex(1);
    f.BtnMonitorTest->click();
    EXPECT_EQ(relais(anzeige), adressen);
    EXPECT_EQ(gesendetText(), (QStringList{QStringLiteral("22:Init"), QStringLiteral("22:20|Test")}));
    {
        IniFile start(anzeige + QStringLiteral("/Start.inf"));
        start.writeString(QStringLiteral("Tcp"), QStringLiteral("Relais"), QStringLiteral("192.0.2.1"));
        start.writeString(QStringLiteral("Tcp"), QStringLiteral("Erlaubt"), QStringLiteral("10.0.0.0/8"));
        ASSERT_TRUE(start.save());
    }
    f.MUpdate->trigger();
    EXPECT_EQ(relais(anzeige), adressen);
    EXPECT_EQ(IniFile(anzeige + QStringLiteral("/Start.inf")).readString(QStringLiteral("Tcp"), QStringLiteral("Erlaubt")),
              QStringLiteral("10.0.0.0/8"));

    f.MonitorBetrieb = true;
    f.FormActivate();
    f.CMonitor->setCurrentIndex(1);
    f.BtnMonitorTest->click();
    EXPECT_FALSE(QFile::exists(monitor + QStringLiteral("/Start.inf")));
}

TEST_F(ServiceTest, OhneRelaisWirdEsGestartetUndNichtsGesendet)
{
    VarlinkUmleiten([this](quint32 z, const QString &t) { gesendet.push_back({z, t}); }, [] { return false; });
    const QString programmordner = Programmordner;
    Programmordner = dbs().Ordner();
    QFile relais(RelaisProgramm());
    ASSERT_TRUE(relais.open(QIODevice::WriteOnly));
    relais.close();
    TMonitorservice f;
    f.MonitorBetrieb = false;
    f.FormActivate();
    f.BtnMonitorTest->click();
    f.MAusschalten->trigger();
    EXPECT_TRUE(gesendet.empty());
    EXPECT_EQ(gestartet, (QStringList{RelaisProgramm(), RelaisProgramm()}));
    Programmordner = programmordner;
}

TEST(Monitorservice, TestAufMonitorFuenfDurchDasRelais)
{
    TTempDatenbanken dbs;
    Datenbank = &dbs.Db();
    MonitorZustandZuruecksetzen();
    const int bahnen = BahnEinst.BahnenAnzahl;
    BahnEinst.BahnenAnzahl = 5;
    TMonitorPc monitor;
    const QString ordner = dbs.Ordner() + QStringLiteral("/pc5");
    QDir().mkpath(ordner);
    Monitoradressen().EintragSpeichern(AnzeigeartMonitor, {5, ordner, QStringLiteral("127.0.0.1"), monitor.port()});
    {
        IniFile start;
        start.writeString(QStringLiteral("Tcp"), QStringLiteral("IPAdresse"), QStringLiteral("192.168.1.25"));
        ASSERT_TRUE(start.saveAs(ordner + QStringLiteral("/Start.inf")));
    }
    TRelaisProzess relais;
    ASSERT_TRUE(relais.starten(dbs.Ordner() + QStringLiteral("/relais"), 5));
    MonitorAktiv = 0x10;

    TMonitorservice f;
    f.MonitorBetrieb = true;
    f.FormActivate();
    f.CMonitor->setCurrentIndex(4);
    EXPECT_EQ(f.EVerzeichnis->text(), ordner);
    f.EAdresse->setEditText(QStringLiteral("Automatisch"));
    f.EPort->setText(QStringLiteral("9123"));
    f.BtnMonitorTest->click();
    // the address is shown, the port goes into the PC's Start.inf, the book stays
    EXPECT_EQ(f.EAdresse->currentText(), QStringLiteral("192.168.1.25"));
    EXPECT_EQ(IniFile(ordner + QStringLiteral("/Start.inf")).readString(QStringLiteral("Tcp"), QStringLiteral("Port")),
              QStringLiteral("9123"));
    EXPECT_EQ(Monitoradressen().FeldLesen(AnzeigeartMonitor, 5, QStringLiteral("ADRESSE")), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(MonitorAktiv, 0);
    // the relay takes "Init" for monitor 5 and tells it its address; "20|Test" reaches it
    ASSERT_TRUE(WartenBis([&] { return monitor.zeilen().contains(QStringLiteral("19|Adresse|127.0.0.1")); }, 8000))
        << monitor.daten.toStdString();
    EXPECT_EQ(monitor.zeilen().first(), QStringLiteral("20|Test"));

    BahnEinst.BahnenAnzahl = bahnen;
    MonitorZustandZuruecksetzen();
    Datenbank = nullptr;
}
