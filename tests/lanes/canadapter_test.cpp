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
#include "platform/can/canbittiming.h"
#include "platform/can/cantiming.h"
#include "platform/can/qtcanadapter.h"
#include "foundation/modul.h"
#include "support/lanes/loopback_adapter.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Puts the CAN globals into a known state around a test. The constructor leaves CanZustand alone,
// so a test starts from what came before; the destructor restores it for the next one and drops
// the factories, whose lambdas may refer to locals of the test.
struct AdapterUmgebung {
    AdapterUmgebung() { BahnEinst = TBahnEinstellungen{}; BahnbusZuruecksetzen(); }
    ~AdapterUmgebung()
    {
        CanTreiberSchliessen();
        CanAdapterFabrikSetzen({});
        CanNetlinkFabrikSetzen({});
        CanVerbunden = false;
        BahnEinst = TBahnEinstellungen{};
        CanZustand = TCanState{};
    }
};

TEST(CanTimingTest, RateTableRowIsTakenWhenBothTimingBytesAreZero)
{
    AdapterUmgebung u;
    // Rows count from zero, and row 3 is the 500 kbit/s one: 0x00/0x2B gives 1 + 12 + 3 = 16
    // quanta of 125 ns, so 2 µs a bit.
    CanZustand.CanBusTakt = 3;
    CanTimingUebernehmen();
    EXPECT_EQ(CanZustand.BTR0, 0x00);
    EXPECT_EQ(CanZustand.BTR1, 0x2B);
    // Timing bytes that are set win over the table: CanBusTakt is still 3 here, yet the registers
    // take the new pair.
    CanZustand.CanBusTakt0 = 0x43;
    CanZustand.CanBusTakt1 = 0x1C;
    CanTimingUebernehmen();
    EXPECT_EQ(CanZustand.BTR0, 0x43);
    EXPECT_EQ(CanZustand.BTR1, 0x1C);
}

TEST(CanTimingTest, DialogChoicesMakeTheRegistersAndBack)
{
    std::uint8_t b0 = 0, b1 = 0;
    // BTR0 holds SJW above six prescaler bits: 1 << 6 | 3 = 0x43. BTR1 holds the sample bit, three
    // bits of Timing2 and four of Timing1: 0 << 7 | 1 << 4 | 12 = 0x1C.
    CanTimingNachRegistern(TCanTimingWahl{3, 1, 12, 1, 0}, b0, b1);
    EXPECT_EQ(b0, 0x43);
    EXPECT_EQ(b1, 0x1C);
    // Both bytes have bits set in all their fields, so a wrong mask or shift shows: 0xC7 is 11
    // 000111 and 0xAF is 1 010 1111.
    const TCanTimingWahl w = CanTimingAusRegistern(0xC7, 0xAF);
    EXPECT_EQ(w.Frequenzteiler, 7);
    EXPECT_EQ(w.Sjw, 3);
    EXPECT_EQ(w.Timing1, 15);
    EXPECT_EQ(w.Timing2, 2);
    EXPECT_EQ(w.Samples, 1);
}

TEST(CanTimingTest, EveryTableRowGivesItsNamedBitRate)
{
    // One expected rate for each row, in the table's order. The loop runs to CanRatenAnzahl, so a
    // row added to the table needs an entry here too.
    const double raten[] = {1e6, 1e6, 800e3, 500e3, 250e3, 125e3, 100e3, 50e3};
    for (int i = 0; i < CanRatenAnzahl; ++i) {
        const auto &r = CanRatenTabelle[static_cast<std::size_t>(i)];
        EXPECT_DOUBLE_EQ(CanBitrate(r.Btr0, r.Btr1), raten[i]) << r.Text;
    }
    // The bit is sampled after the sync quantum and the first segment. 0x14 makes 1 + 5 + 2 = 8
    // quanta, sampled after 6; 0x2B makes 16, sampled after 13.
    EXPECT_DOUBLE_EQ(CanAbtastpunkt(0x00, 0x14), 75.0);
    EXPECT_DOUBLE_EQ(CanAbtastpunkt(0x00, 0x2B), 81.25);
}

TEST(CanTimingTest, RegisterPairsBecomeTheKernelBitTiming)
{
    // Rates are in bit/s, the sample point in tenths of a percent, tq in nanoseconds and the
    // segments in quanta.
    struct Fall {
        std::uint8_t btr0, btr1;
        std::uint32_t bitrate, abtastpunkt, tq, brp, sjw, prop, phase1, phase2;
        bool dreifach;
    };
    // The first segment is split into prop and phase1, an odd quantum going to phase1: 13 becomes
    // 6 + 7, and 1 becomes 0 + 1. For 0x01/0x1C prescaler 2 makes a quantum of 250 ns; 1 + 13 + 2
    // = 16 of them last 4 µs, so 250,000 bit/s, sampled at 14/16 or 875.
    const Fall faelle[] = {
        {0x00, 0x14, 1'000'000, 750, 125, 1, 1, 2, 3, 2, false},
        {0x00, 0x23, 1'000'000, 625, 125, 1, 1, 2, 2, 3, false},
        {0x01, 0x1C, 250'000, 875, 250, 2, 1, 6, 7, 2, false},
        {0x03, 0x1C, 125'000, 875, 500, 4, 1, 6, 7, 2, false},
        {0x09, 0x1C, 50'000, 875, 1250, 10, 1, 6, 7, 2, false},
        {0x31, 0x1C, 10'000, 875, 6250, 50, 1, 6, 7, 2, false},     // 0x31 is prescaler 50, not 10
        {0xC7, 0xAF, 50'000, 850, 1000, 8, 4, 8, 8, 3, true},       // SJW 4, three samples
        {0x00, 0x00, 2'666'667, 667, 125, 1, 1, 0, 1, 1, false},    // shortest bit: 3 quanta
    };
    for (const Fall &f : faelle) {
        const TCanKernelTiming t = CanKernelTiming(f.btr0, f.btr1);
        // TCanKernelTiming takes its values in another order than Fall, with sjw and brp after the
        // segments, so they are passed one by one.
        const TCanKernelTiming soll{f.bitrate, f.abtastpunkt, f.tq, f.prop, f.phase1, f.phase2, f.sjw, f.brp, f.dreifach};
        EXPECT_EQ(t, soll) << std::hex << int(f.btr0) << '/' << int(f.btr1) << ": " << std::dec << t.Bitrate << ' '
                           << t.Abtastpunkt << ' ' << t.Tq << ' ' << t.PropSeg << '+' << t.PhaseSeg1 << '+' << t.PhaseSeg2;
    }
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
    // The link flag takes the result of the start. While it is false, sending must report false
    // instead of queueing a frame.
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
        // Neighbouring entries differ in kind, so no pass is a start with unchanged settings,
        // which would keep the bus already open.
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
    // The same address alone would not prove that the bus was kept, since a new object can land
    // where a freed one was; the single entry in geoeffnet settles it.
    EXPECT_EQ(CanAdapterAktiv(), offen);
    EXPECT_EQ(geoeffnet, QStringList{QStringLiteral("can0")});
    EXPECT_EQ(CanZustand.StatusText, QStringLiteral("CAN Karte Ok !"));
    // another bus, or a bus that closed, is opened anew
    CanZustand.CanInterface = QStringLiteral("can1");
    EXPECT_TRUE(CanAdapterStarten());
    // Closed directly at the adapter, with the settings unchanged: comparing settings is not
    // enough for the start, it must also notice that the bus is no longer open. Hence the second
    // can1 entry.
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
    // The lambda has no return statement, so its return type must be written out; it would
    // otherwise be deduced as void.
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
    // No factory is set in this test, so the start has to look for the CAN module in this empty
    // folder. The status text stays empty, unlike after a failed open.
    ModulordnerSetzen(leer.path());
    for (int kind : {1, CanKarteVirtuell}) {
        CanZustand.CanBusKarte = kind;
        EXPECT_FALSE(CanAdapterStarten());
        EXPECT_TRUE(CanZustand.StatusText.isEmpty()) << CanZustand.StatusText.toStdString();
        EXPECT_FALSE(CanKarteOk);
        EXPECT_EQ(CanAdapterAktiv(), nullptr);
    }
    // The fixture does not reset the module folder, so the test does it before leer deletes the
    // directory.
    ModulordnerSetzen(QString());
}

// Netlink answers of a test: the errno of the set request and the rate the interface reports.
struct TNetlinkAttrappe : ICanNetlink {
    int SetzenFehler = 0;
    // Rate in bit/s; -1 means that there is no bit timing to read, while 0 is a readable rate not
    // set yet.
    long long Ist = -1;
    // The start code owns the fake through a unique_ptr, so its calls are recorded in variables of
    // the test. A null pointer records nothing.
    std::vector<TCanKernelTiming> *Gesetzt = nullptr;
    int *Gelesen = nullptr;
    int BittimingSetzen(const QString &, const TCanKernelTiming &t) override
    {
        if (Gesetzt)
            Gesetzt->push_back(t);
        return SetzenFehler;
    }
    long long BitrateLesen(const QString &) override
    {
        if (Gelesen)
            ++*Gelesen;
        return Ist;
    }
};

TEST(CanAdapterTest, TheTimingIsSetOnTheSocketcanInterfaceOrTheCommandIsNamedOnce)
{
    AdapterUmgebung u;
    CanAdapterFabrikSetzen([](int, const QString &) { return std::make_unique<TLoopbackAdapter>(); });
    CanZustand.CanInterface = QStringLiteral("can0");
    CanZustand.CanBusTakt0 = 0x01;
    CanZustand.CanBusTakt1 = 0x1C;
    CanTimingUebernehmen();
    const QString befehl = QStringLiteral("ip link set can0 type can bitrate 250000");
    struct Fall {
        int kind, fehler;
        long long ist;
        bool gesetzt, hinweis;
    };
    // The notice needs two things: a failed set request, and a reported rate of 0 or more that is
    // not 250,000.
    const Fall faelle[] = {
        {4, 0, -1, true, false},           // set: nothing to say
        {4, EPERM, 500'000, true, true},   // no right, other rate: the command
        {1, EPERM, 0, true, true},         // no right, no rate set yet
        {7, EPERM, 250'000, true, false},  // no right, but the rate is right
        {4, EPERM, -1, true, false},       // no bit timing to read (virtual CAN)
        {CanKarteVirtuell, 0, 500'000, false, false},
    };
    for (const Fall &f : faelle) {
        std::vector<TCanKernelTiming> gesetzt;
        int gelesen = 0;
        // The factory refers to locals of this pass, so it must be replaced before a later start;
        // the next pass and the block after the loop do that.
        CanNetlinkFabrikSetzen([&] {
            auto n = std::make_unique<TNetlinkAttrappe>();
            n->SetzenFehler = f.fehler;
            n->Ist = f.ist;
            n->Gesetzt = &gesetzt;
            n->Gelesen = &gelesen;
            return n;
        });
        CanZustand.CanBusKarte = f.kind;
        CanTreiberSchliessen();   // each case opens the adapter anew (a start with the same settings keeps it)
        EXPECT_TRUE(CanAdapterStarten()) << f.kind;
        const QString text = CanZustand.StatusText;
        // ASSERT, because front() below must not run on an empty list.
        ASSERT_EQ(gesetzt.size(), f.gesetzt ? 1u : 0u) << f.kind;
        if (f.gesetzt) {
            EXPECT_EQ(gesetzt.front(), CanKernelTiming(0x01, 0x1C));
        }
        // The rate is read back once after a failed set request, and not at all after a successful
        // one.
        EXPECT_EQ(gelesen, f.fehler ? 1 : 0);
        EXPECT_EQ(text.count(befehl), f.hinweis ? 1 : 0) << text.toStdString();
        if (f.hinweis) {
            EXPECT_TRUE(text.contains(QStringLiteral("läuft mit %1 Bit/s statt 250000 Bit/s").arg(f.ist)))
                << text.toStdString();
        } else {
            EXPECT_FALSE(text.contains(QStringLiteral("–"))) << text.toStdString();
        }
    }
    // a failed open keeps the notice beside its status
    CanAdapterFabrikSetzen([](int, const QString &) {
        auto a = std::make_unique<TLoopbackAdapter>();
        a->OeffnenGelingt = false;
        return a;
    });
    CanNetlinkFabrikSetzen([] {
        auto n = std::make_unique<TNetlinkAttrappe>();
        n->SetzenFehler = EPERM;
        n->Ist = 125'000;
        return n;
    });
    CanZustand.CanBusKarte = 5;
    EXPECT_FALSE(CanAdapterStarten());
    EXPECT_TRUE(CanZustand.StatusText.startsWith(QStringLiteral("CAN Karte nicht gefunden !"))) << CanZustand.StatusText.toStdString();
    EXPECT_EQ(CanZustand.StatusText.count(befehl), 1);
}

TEST(CanAdapterTest, TheRtnetlinkAccessFindsNoBitTimingOutsideCan)
{
    const std::unique_ptr<ICanNetlink> n = CanNetlinkErzeugen();
    EXPECT_EQ(n->BitrateLesen(QStringLiteral("lo")), -1);   // an interface without CAN link data
    EXPECT_EQ(n->BitrateLesen(QStringLiteral("vxnocan9")), -1);
    // The errno comes back as a positive return value, the convention that TNetlinkAttrappe
    // follows too.
    EXPECT_EQ(n->BittimingSetzen(QStringLiteral("vxnocan9"), CanKernelTiming(0x01, 0x1C)), ENODEV);
}

TEST(CanAdapterTest, AMissingSocketcanInterfaceIsReportedAsMissingDevice)
{
    AdapterUmgebung u;
    // No factory is set, so the real plugin is used; without it the start would fail for another
    // reason than the missing interface.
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
    // An interval of 0 is copied as it is; no minimum is applied at this step.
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
    // These variables outlive the test and no fixture resets them, so they are cleared by hand for
    // the tests that follow.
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
    // The reset reaches the global Bahnen and Bahnbus. A lane gets its own index back as its
    // number, and its send status returns to 1.
    TBahnbusZustand().Zuruecksetzen();
    EXPECT_FALSE(Bahnen[3].Ein);
    EXPECT_EQ(Bahnen[3].Bahn, 3);
    EXPECT_EQ(Bahnbus.BahnSendeStatus[3], 1);
}

} // namespace
