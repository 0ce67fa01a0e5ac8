// A team game on simulated lanes 5-6 of eight with the real engine and lane bus: the frames
// the displays receive after a throw, after the name display brightness and from an advert.
#include "displays/anzeigeregler.h"
#include "displays/bahnanzeigen.h"
#include "displays/mannschaftsanzeige.h"
#include "displays/namenanz.h"
#include "displays/namensanzeige.h"
#include "displays/namenwerbung.h"
#include "engine/live/mannschaftsspiel.h"
#include "foundation/state.h"
#include "data/settings/einstellungen.h"
#include "lanes/adapters/canstart.h"
#include "lanes/bus/bahnbus.h"
#include "lanes/bus/timermodul.h"
#include "platform/can/qtcanadapter.h"
#include "lanes/bus/bahneinstellungen.h"
#include "anzeigetest.h"

#include <QElapsedTimer>
#include <QSlider>
#include <QTcpServer>
#include <QTest>
#include <QToolButton>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// Advert source for the advert test, standing in for the stored lists: it reports a list as
// present and hands out one row.
class TEineListe : public IWerbequelle {
public:
    bool Vorhanden() override { return true; }
    // The requested list name is ignored, so the "Liste" set in the test gets this row. Its three
    // words are what the lanes later show.
    QList<TWerbezeile> Laden(const QString &) override { return {TWerbezeile{QStringLiteral("Gut Holz Verein"), {}, {}, 16}}; }
};

class Spielanzeige : public ::testing::Test {
protected:
    TLiveSpiel s;
    // Alias for the game inside s. Members initialise in declaration order, so s has to stand
    // before it.
    TWettkDef &w = s.w;

    void SetUp() override
    {
        // The lane count is held in two globals, and both must say eight.
        BahnenAnzahl = 8;
        BahnEinst.BahnenAnzahl = 8;
        MannschAnzeige = NamenAnzeige = true;
        MannschAnzeigeDig = 12;
        MannschAnzeigeAnz = 2;
        NamenAnzeigeDig = 11;
        AnzeigeHelligkeit = 60;
        MaWechselIntervall = NaWechselIntervall = 30000;
        BahnanzeigenAnmelden();
        // Works on a copy of the current ports, so only the display port changes and the others
        // stay as TLiveSpiel left them.
        TEnginePorts p = EnginePorts();
        p.anzeige = &Bahnanzeigeport();
        EnginePortsSetzen(p);
        s.MannschaftsspielAnlegen();
        w.ErsteBahnPlan = 5;
        w.LetzteBahnPlan = 6;
        w.NamenOn = 1;
        // The umlaut is deliberate: the name display is expected to get it spelled out as
        // "Mueller".
        w.Spieler[1].Name = QStringLiteral("Müller");
        for (int i : {1, 11})
            w.Spieler[i].Vorname = QStringLiteral("Max");
    }
    void TearDown() override
    {
        TEnginePorts p = EnginePorts();
        // The engine lets go of the display port before the displays are deregistered, so it holds
        // no pointer to them while they go.
        p.anzeige = nullptr;
        EnginePortsSetzen(p);
        BahnanzeigenAbmelden();
        MannschAnzeige = NamenAnzeige = false;
        MannschAnzeigeDig = MannschAnzeigeAnz = NamenAnzeigeDig = AnzeigeHelligkeit = 0;
        MaWechselIntervall = NaWechselIntervall = 0;
    }
    // The simulator's record keeps growing. Tests note its size as a start index and look at later
    // frames only; an index stays valid when the vector reallocates, an iterator would not.
    const std::vector<TBahnNachricht> &sonstige() { return s.Umgebung.Simulator->Sonstige; }
    // The name display window from 60: brightness-up held for 1.1 s (a step at once, five
    // timer steps).
    static void helligkeitHalten()
    {
        TNamenanz f;
        f.FormActivate();
        emit f.TBHelligkeit->BtnAuf->pressed();
        // The timer slot is called directly, so the held button needs no real waiting.
        for (int i = 0; i < 5; ++i)
            f.TBHelligkeit->TimerGo();
        emit f.TBHelligkeit->BtnAuf->released();
    }
    static std::vector<TBytes> helligkeitBis120()
    {
        // The press gives 70 and the five timer steps 80 to 120. The starting value 60 is not sent
        // again.
        return {{239, 70}, {239, 80}, {239, 90}, {239, 100}, {239, 110}, {239, 120}};
    }
};

TEST_F(Spielanzeige, WurfErreichtMannschaftsUndNamensanzeige)
{
    MannschaftsspielStarten(1);
    s.Takt();
    ASSERT_EQ(w.ErsteBahn, 5);
    ASSERT_EQ(w.Phase, WettkPhase::Start);
    // play began: both display kinds configured and switched on once
    const auto team = AnKennung(sonstige(), 0, 776), namen = AnKennung(sonstige(), 0, 784);
    // 2, 12 and 60 here, and 11 and 60 below, match the counts, digits and brightness from SetUp.
    EXPECT_TRUE(FolgeEnthalten(team, {{238, 2, 12}, {239, 60}, {236, 1}}));
    EXPECT_TRUE(FolgeEnthalten(namen, {{238, 8, 11}, {239, 60}, {236, 1}}));
    // The sequence check alone would also pass if the switch-on were repeated, hence the count.
    EXPECT_EQ(std::count(team.begin(), team.end(), std::vector<int>{236, 1}), 1);
    EXPECT_EQ(w.MannschanzAktualisieren, 1);
    EXPECT_EQ(Mannschaftsanzeige()->JeBahn[5], 2);

    const std::size_t ab = sonstige().size();
    // 0x01FF has its nine low bits set, which gives the total of 9 checked below.
    s.Wurf(5, 0x01FF);
    const TMannschaftDef &heim = w.Mannschaften[1];
    ASSERT_EQ(heim.Total, 9);
    // the home line of display 2 (unit 3) from position 3, as the builders give it
    const QByteArray zeile = Bahnanzeige::Zeile(MannschaftsanzeigeErgebnistext(w, heim, false), 10);
    // Ten characters from position 3 fill positions 3 to 12. A frame carries six, so there are two
    // pieces: the second byte is unit * 16 + position, 3 * 16 + 3 = 51 and 3 * 16 + 9 = 57.
    const auto ergebnis = AlsBytes(Bahnanzeige::Textstuecke(3, zeile, 12, 3));
    ASSERT_EQ(ergebnis.size(), 2u);
    EXPECT_EQ(ergebnis[0][1], 51);
    EXPECT_EQ(ergebnis[1][1], 57);
    EXPECT_TRUE(FolgeEnthalten(AnKennung(sonstige(), ab, 776), ergebnis));
    // lane 5's name display shows the player's name
    const auto name = AlsBytes(Bahnanzeige::Textstuecke(5, Bahnanzeige::Zeile("Mueller", 11), 11));
    // 0x51 is unit 5, position 1. Six letters fit, so the "r" follows in the next piece.
    EXPECT_EQ(name[0], (std::vector<int>{234, 0x51, 'M', 'u', 'e', 'l', 'l', 'e'}));
    EXPECT_TRUE(FolgeEnthalten(AnKennung(sonstige(), ab, 784), name));
}

TEST_F(Spielanzeige, HelligkeitGehaltenErreichtDieAnzeigen)
{
    ASSERT_TRUE(CanAktiv);
    const std::size_t ab = sonstige().size();
    helligkeitHalten();
    // Drains the send queue first; frames still waiting in it would be missing from the record.
    s.Umgebung.SendenBisLeer();
    // Compared as a whole, so an extra, missing or reordered frame on this identifier fails too.
    EXPECT_EQ(AnKennung(sonstige(), ab, 0x310), helligkeitBis120());
}

TEST_F(Spielanzeige, WerbungWortJeBahn)
{
    // No game is started here: range, phase and lane assignment are set by hand to what the advert
    // needs.
    w.ErsteBahn = 1;
    w.LetzteBahn = 4;
    w.NamenanzAktualisieren = 1;
    w.Phase = WettkPhase::Start;
    w.Namenanzeige.Werbung = 1;
    w.Namenanzeige.Werbetext = QStringLiteral("Liste");
    for (int b = 1; b <= 4; ++b)
        Namenanzeige()->Wettk[b] = 1;
    TEineListe liste;
    TNamenWerbung werbung(*Namenanzeige(), liste);
    const std::size_t ab = sonstige().size();
    ASSERT_TRUE(werbung.WerbungStarten(1));
    // Fifteen calls cover the 30 s, so each stands for 2 s.
    for (int i = 0; i < 15; ++i)   // the pause of 30 s
        werbung.TimerWerbungGo();
    s.Umgebung.SendenBisLeer();
    const auto r = AnKennung(sonstige(), ab, 0x310);
    // Builds the expected frame for a word at position 1, padded with blanks to six characters:
    // lane 2 and "Holz" give 234, 33, the four letters and two blanks.
    const auto stueck = [](int bahn, const char *text) {
        std::vector<int> v{234, bahn * 16 + 1};
        for (int i = 0; i < 6; ++i)
            v.push_back(i < static_cast<int>(std::strlen(text)) ? text[i] : ' ');
        return v;
    };
    // Three words on four lanes: lane 4 is blanked rather than left with its old text.
    EXPECT_TRUE(FolgeEnthalten(r, {stueck(1, "Gut"), stueck(2, "Holz"), stueck(3, "Verein"), stueck(4, "")}));
}

TEST_F(Spielanzeige, HelligkeitUeberVirtualcan)
{
    if (!TQtCanAdapter::PluginVorhanden(QStringLiteral("virtualcan")))
        GTEST_SKIP() << "virtualcan plugin not installed";
    QTcpServer frei;
    // Port 0 lets the system pick a free port; it is closed again so that the virtual bus can
    // listen there.
    frei.listen(QHostAddress::LocalHost, 0);
    const QString url = QStringLiteral("tcp://127.0.0.1:%1/can0").arg(frei.serverPort());
    frei.close();
    // the program's adapter on virtualcan, a second client stands in for the name displays
    CanAdapterFabrikSetzen({});
    CanZustand.CanBusKarte = CanKarteVirtuell;
    CanZustand.CanInterface = url;
    ASSERT_TRUE(CanAdapterStarten()) << CanZustand.StatusText.toStdString();
    CanVerbunden = CanKarteOk;
    TQtCanAdapter anzeigen(QStringLiteral("virtualcan"), url);
    ASSERT_TRUE(anzeigen.Oeffnen({}));
    QTest::qWait(200);   // the bus server takes the second client in on its event loop

    helligkeitHalten();
    std::vector<TBytes> empfangen;
    QElapsedTimer uhr;
    uhr.start();
    // Ends at six frames or after 8 s, so a lost frame shows up in the comparison instead of
    // hanging the test.
    while (empfangen.size() < 6 && uhr.elapsed() < 8000) {
        // Timer8Go moves the send queue on, and the wait below runs the event loop that the
        // sockets need.
        s.Umgebung.Timer->Timer8Go();
        QTest::qWait(5);
        TBahnNachricht r;
        while (anzeigen.Lesen(r))
            if (r.Kennung == 0x310 + PcEinheit - 1)
                empfangen.push_back(Bytes(r));
    }
    EXPECT_EQ(empfangen, helligkeitBis120());
    CanTreiberSchliessen();
}

} // namespace
