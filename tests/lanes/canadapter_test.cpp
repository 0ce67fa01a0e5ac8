// CAN adapters, bus rates and bit timing.
#include "foundation/state.h"
#include "data/settings/canraten.h"
#include "foundation/inifile.h"
#include "data/settings/einstellungen.h"
#include "data/settings/register.h"
#include "lanes/adapters/canstart.h"
#include "lanes/bus/bahnbus.h"
#include "lanes/bus/bahnempfang.h"
#include "lanes/bus/bahneinstellungen.h"
#include "platform/can/cantiming.h"
#include "platform/can/qtcanadapter.h"
#include "foundation/modul.h"
#include "support/lanes/loopback_adapter.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

struct AdapterUmgebung {
    AdapterUmgebung() { BahnEinst = TBahnEinstellungen{}; BahnbusZuruecksetzen(); }
    ~AdapterUmgebung()
    {
        CanTreiberSchliessen();
        CanAdapterFabrikSetzen({});
        CanVerbunden = false;
        BahnEinst = TBahnEinstellungen{};
        CanZustand = TCanState{};
    }
};

TEST(CanTimingTest, RateTableRowIsTakenWhenBothTimingBytesAreZero)
{
    AdapterUmgebung u;
    CanZustand.CanBusTakt = 3;
    CanTimingUebernehmen();
    EXPECT_EQ(CanZustand.BTR0, 0x00);
    EXPECT_EQ(CanZustand.BTR1, 0x2B);
    CanZustand.CanBusTakt0 = 0x43;
    CanZustand.CanBusTakt1 = 0x1C;
    CanTimingUebernehmen();
    EXPECT_EQ(CanZustand.BTR0, 0x43);
    EXPECT_EQ(CanZustand.BTR1, 0x1C);
}

TEST(CanTimingTest, DialogChoicesMakeTheRegistersAndBack)
{
    std::uint8_t b0 = 0, b1 = 0;
    CanTimingNachRegistern(TCanTimingWahl{3, 1, 12, 1, 0}, b0, b1);
    EXPECT_EQ(b0, 0x43);
    EXPECT_EQ(b1, 0x1C);
    const TCanTimingWahl w = CanTimingAusRegistern(0xC7, 0xAF);
    EXPECT_EQ(w.Frequenzteiler, 7);
    EXPECT_EQ(w.Sjw, 3);
    EXPECT_EQ(w.Timing1, 15);
    EXPECT_EQ(w.Timing2, 2);
    EXPECT_EQ(w.Samples, 1);
}

TEST(CanTimingTest, EveryTableRowGivesItsNamedBitRate)
{
    const double raten[] = {1e6, 1e6, 800e3, 500e3, 250e3, 125e3, 100e3, 50e3};
    for (int i = 0; i < CanRatenAnzahl; ++i) {
        const auto &r = CanRatenTabelle[static_cast<std::size_t>(i)];
        EXPECT_DOUBLE_EQ(CanBitrate(r.Btr0, r.Btr1), raten[i]) << r.Text;
    }
    EXPECT_DOUBLE_EQ(CanAbtastpunkt(0x00, 0x14), 75.0);
    EXPECT_DOUBLE_EQ(CanAbtastpunkt(0x00, 0x2B), 81.25);
}

TEST(CanAdapterTest, KindZeroOpensNothingAndNothingIsQueuedOrRead)
{
    AdapterUmgebung u;
    bool erzeugt = false;
    CanAdapterFabrikSetzen([&](int, const QString &) {
        erzeugt = true;
        return std::make_unique<TLoopbackAdapter>();
    });
    EXPECT_FALSE(CanAdapterStarten());
    CanVerbunden = CanKarteOk;
    EXPECT_FALSE(erzeugt);
    EXPECT_TRUE(CanZustand.StatusText.isEmpty());
    EXPECT_FALSE(BahnNachrichtSenden1(1, 38));
    EXPECT_FALSE(CanEmpfangen());
}

TEST(CanAdapterTest, StatusTextsOfTheKinds)
{
    AdapterUmgebung u;
    const std::pair<int, const char *> erfolg[] = {{1, "CanBus VCI V2 initialisiert !"}, {2, "CanBus VCI V2 initialisiert !"},
                                                  {3, "CanBus VCI V3 initialisiert !"}, {4, "CAN Karte Ok !"},
                                                  {7, "CAN Karte Ok !"},                {8, "CAN Karte Ok !"}};
    CanAdapterFabrikSetzen([](int, const QString &) { return std::make_unique<TLoopbackAdapter>(); });
    for (auto [kind, text] : erfolg) {
        CanZustand.CanBusKarte = kind;
        EXPECT_TRUE(CanAdapterStarten()) << kind;
        EXPECT_EQ(CanZustand.StatusText, QString::fromUtf8(text)) << kind;
        EXPECT_NE(CanAdapterAktiv(), nullptr);
    }
    CanTreiberSchliessen();
    EXPECT_FALSE(CanKarteOk);
    EXPECT_EQ(CanAdapterAktiv(), nullptr);
}

TEST(CanAdapterTest, AStartWithTheSameSettingsKeepsTheOpenBus)
{
    AdapterUmgebung u;
    QStringList geoeffnet;
    CanAdapterFabrikSetzen([&](int, const QString &schnittstelle) {
        geoeffnet << schnittstelle;
        return std::make_unique<TLoopbackAdapter>();
    });
    CanZustand.CanBusKarte = CanKarteVirtuell;
    CanZustand.CanInterface = QStringLiteral("can0");
    ASSERT_TRUE(CanAdapterStarten());
    ICanAdapter *offen = CanAdapterAktiv();
    // the start after the login, the options' OK without a change of the link
    EXPECT_TRUE(CanAdapterStarten());
    EXPECT_TRUE(CanAdapterStarten());
    EXPECT_EQ(CanAdapterAktiv(), offen);
    EXPECT_EQ(geoeffnet, QStringList{QStringLiteral("can0")});
    EXPECT_EQ(CanZustand.StatusText, QStringLiteral("CAN Karte Ok !"));
    // another bus, or a bus that closed, is opened anew
    CanZustand.CanInterface = QStringLiteral("can1");
    EXPECT_TRUE(CanAdapterStarten());
    CanAdapterAktiv()->Schliessen();
    EXPECT_TRUE(CanAdapterStarten());
    EXPECT_EQ(geoeffnet, (QStringList{QStringLiteral("can0"), QStringLiteral("can1"), QStringLiteral("can1")}));
    // no card closes it
    CanZustand.CanBusKarte = CanKarteKeine;
    EXPECT_FALSE(CanAdapterStarten());
    EXPECT_EQ(CanAdapterAktiv(), nullptr);
}

TEST(CanAdapterTest, StartingNeverThrowsAndAFailureLeavesTheLinkClosed)
{
    AdapterUmgebung u;
    CanZustand.CanBusKarte = 5;
    CanAdapterFabrikSetzen([](int, const QString &) -> std::unique_ptr<ICanAdapter> { throw std::runtime_error("kaputt"); });
    EXPECT_NO_THROW(EXPECT_FALSE(CanAdapterStarten()));
    EXPECT_EQ(CanZustand.StatusText, QStringLiteral("CAN Karte nicht gefunden !"));
    CanAdapterFabrikSetzen([](int, const QString &) {
        auto a = std::make_unique<TLoopbackAdapter>();
        a->OeffnenGelingt = false;
        return a;
    });
    EXPECT_FALSE(CanAdapterStarten());
    EXPECT_FALSE(CanKarteOk);
    EXPECT_EQ(CanAdapterAktiv(), nullptr);
}

TEST(CanAdapterTest, WithoutTheCanModuleTheLinkStaysClosedLikeWithoutItsDriver)
{
    AdapterUmgebung u;
    QTemporaryDir leer;
    ModulordnerSetzen(leer.path());
    for (int kind : {1, CanKarteVirtuell}) {
        CanZustand.CanBusKarte = kind;
        EXPECT_FALSE(CanAdapterStarten());
        EXPECT_TRUE(CanZustand.StatusText.isEmpty()) << CanZustand.StatusText.toStdString();
        EXPECT_FALSE(CanKarteOk);
        EXPECT_EQ(CanAdapterAktiv(), nullptr);
    }
    ModulordnerSetzen(QString());
}

TEST(CanAdapterTest, AMissingSocketcanInterfaceIsReportedAsMissingDevice)
{
    AdapterUmgebung u;
    if (!TQtCanAdapter::PluginVorhanden(QStringLiteral("socketcan")))
        GTEST_SKIP() << "socketcan plugin not installed";
    CanZustand.CanInterface = QStringLiteral("vxnocan9");
    const std::pair<int, const char *> faelle[] = {{1, "CAN Karte nicht gefunden !"}, {3, "Device nicht gefunden !"},
                                                  {6, "CAN Karte nicht gefunden !"}};
    for (auto [kind, text] : faelle) {
        CanZustand.CanBusKarte = kind;
        EXPECT_FALSE(CanAdapterStarten());
        EXPECT_EQ(CanZustand.StatusText, QString::fromUtf8(text));
        EXPECT_FALSE(CanKarteOk);
    }
}

} // namespace

namespace {

TEST(BahnEinstellungenTest, InterfaceNameComesFromTheCanBusSection)
{
    IniFile ini;
    RegisterLesen(ini);
    EXPECT_EQ(CanZustand.CanInterface, QStringLiteral("can0"));
    ini.writeString(QStringLiteral("CanBus"), QStringLiteral("CanInterface"), QStringLiteral("vcan2"));
    RegisterLesen(ini);
    EXPECT_EQ(CanZustand.CanInterface, QStringLiteral("vcan2"));
    CanZustand = TCanState{};
}

TEST(BahnEinstellungenTest, LaneSettingsAreTakenFromTheProgramSettings)
{
    BahnenAnzahl = 8;
    PcEinheit = 3;
    Steuerung = 2;
    CanSendetimer = 0;
    CANUnit[5] = true;
    SektionBahn[4] = QStringLiteral("Schere");
    BahnEinstellungenUebernehmen();
    EXPECT_EQ(BahnEinst.BahnenAnzahl, 8);
    EXPECT_EQ(BahnEinst.pcEinheit(), 3);
    EXPECT_EQ(BahnEinst.Steuerung, 2);
    EXPECT_EQ(BahnEinst.CanSendetimer, 0);
    EXPECT_TRUE(BahnEinst.CANUnit[5]);
    EXPECT_TRUE(BahnEinst.schere(4));
    EXPECT_TRUE(BahnEinst.classic(5));
    BahnenAnzahl = 0;
    PcEinheit = 0;
    Steuerung = 0;
    CANUnit[5] = false;
    SektionBahn[4].clear();
    BahnEinst = TBahnEinstellungen{};
}

} // namespace

#include "lanes/bus/bahneinrichtung.h"
#include "foundation/bahnzustand.h"

namespace {

TEST(BahnEinstellungenTest, TheSettingsReadResetsTheLanesAndTheirSendStates)
{
    Bahnen[3].Ein = true;
    Bahnbus.BahnSendeStatus[3] = 0;
    TBahnbusZustand().Zuruecksetzen();
    EXPECT_FALSE(Bahnen[3].Ein);
    EXPECT_EQ(Bahnen[3].Bahn, 3);
    EXPECT_EQ(Bahnbus.BahnSendeStatus[3], 1);
}

} // namespace
