// The program end through the main window's "Programm beenden" and "Windows beenden".
#include "app/main/endeverdrahtung.h"
#include "endezaehler.h"
#include "app/main/programmbefehle.h"
#include "comms/ende/programmende.h"
#include "displays/monitoranzeige.h"
#include "displays/varlink.h"
#include "foundation/dialoghook.h"
#include "foundation/ui/befehlsnamen.h"
#include "lanes/bus/bahneinstellungen.h"
#include "lanes/bus/timermodul.h"
#include "main_fixture.h"
#include "support/scripted_dialogs.h"

#include <QAction>

namespace {

// Runs the program end from the menu commands "Programm beenden" and "Windows beenden" with
// scripted answers, without leaving the test process. A command asks its questions and then tells
// displays and lanes to switch off. Display messages are diverted into a list, and lane frames are
// read back from the open bus. The end itself is finished by ticks of TimerEndeGo(), which the
// tests call by hand, and a counter behind the hook records it. Settings, timer and power-off flag
// are global, so the fixture sets them before each test and puts them back or clears them
// afterwards.
struct TGesendet {
    quint32 Ziel;
    QString Text;
    bool operator==(const TGesendet &) const = default;
};

class ProgrammendeTest : public HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        ProgrammBefehleRegistrieren();
        m_bahnen = BahnEinst.BahnenAnzahl;
        m_mannsch = BahnEinst.MannschAnzeige;
        // Six lanes set the range checked later: lanes 1 to 6 each get a switch-off frame, lane 7
        // gets none.
        BahnEinst.BahnenAnzahl = 6;
        // With the team display on, one more frame is expected in the bus queue, addressed to
        // KennungMannschaftsanzeige.
        BahnEinst.MannschAnzeige = true;
        // Only lanes 1 and 2 have a monitor that is ready, which lets the tests tell "ready
        // monitors" from "all six lanes" among the targets.
        for (int n = 1; n <= 16; ++n)
            MonitorBereitJeBahn[n] = n <= 2;
        // The callback writes into this fixture, so TearDown has to remove it before the object
        // goes away.
        VarlinkUmleiten([this](quint32 z, const QString &t) { gesendet.push_back({z, t}); }, [] { return true; });
        AusschaltenNachEnde = false;
    }
    void TearDown() override
    {
        // A test may stop while the end is still waiting. Without this the timer could tick on
        // into the teardown or the next test.
        ProgrammendeAblauf().TimerEnde.stop();
        VarlinkUmleiten({}, {});
        for (int n = 1; n <= 16; ++n)
            MonitorBereitJeBahn[n] = false;
        BahnEinst.BahnenAnzahl = m_bahnen;
        BahnEinst.MannschAnzeige = m_mannsch;
        AusschaltenNachEnde = false;
        HauptfensterTest::TearDown();
    }
    static void menue(const char *eintrag) { Main->Ausfuehren(QString::fromLatin1(eintrag)); }

    std::vector<TGesendet> gesendet;
    TEndeZaehler m_ende;
    // Refers into m_ende, so m_ende must be declared first.
    int &beendet = m_ende.beendet;
    TPortErsatz<decltype(Programmende), IProgrammende> m_port{Programmende, &ProgrammendeKomm()};
    // Declared after m_ende and therefore destroyed before it, so the hook is released while the
    // counter it points to still exists.
    TPortErsatz<decltype(ProgrammendeHaken), IProgrammendeHaken> m_haken{ProgrammendeHaken, &m_ende};

private:
    int m_bahnen = 0;
    bool m_mannsch = false;
};

// The result keeps the order of the targets, and the comparison with the recorded messages depends
// on that order too.
std::vector<TGesendet> an(std::initializer_list<quint32> ziele, const QString &text)
{
    std::vector<TGesendet> v;
    for (quint32 z : ziele)
        v.push_back({z, text});
    return v;
}

} // namespace

TEST_F(ProgrammendeTest, JaSchaltetAnzeigenUndBahnenAusUndWartetAufDenBus)
{
    struct Fall {
        int monitore;
        std::vector<TGesendet> erwartet;
    };
    // "Ja" to the monitor question shuts down only the ready lanes 1 and 2 plus 21 to 24; "Nein"
    // sends "Aus" to all six lanes plus the same four.
    const Fall faelle[] = {
        {mrJa, an({1, 2, 21, 22, 23, 24}, QStringLiteral("16|ShutDown|Down"))},
        {mrNein, an({1, 2, 3, 4, 5, 6, 21, 22, 23, 24}, QStringLiteral("1|0|Aus"))},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.monitore);
        TBahnbusOffen bus;
        // Both cases share one fixture, so the messages and the counter of the first must be
        // cleared before the second.
        gesendet.clear();
        beendet = 0;
        ScriptedDialogs dialoge;
        dialoge.antworten(mrJa).antworten(f.monitore);
        menue(Befehl::MProgrammEnde);
        ASSERT_EQ(dialoge.anfragen().size(), 2u);
        EXPECT_EQ(dialoge.anfragen()[0].zeile1, QStringLiteral("Programm wirklich beenden ?"));
        EXPECT_EQ(dialoge.anfragen()[1].zeile1, QStringLiteral("Monitore ausschalten ?"));
        EXPECT_EQ(gesendet, f.erwartet);
        const int pc = BahnEinst.pcEinheit();
        for (int n = 1; n <= 6; ++n)
            EXPECT_EQ(TBahnbusOffen::Nachrichten(n), (std::vector<std::vector<int>>{{37, pc}})) << n;
        EXPECT_TRUE(TBahnbusOffen::Nachrichten(7).empty());
        // Write index minus read index is the number of frames still waiting. It must be 1 before
        // the entry at the read index is looked at.
        ASSERT_EQ(Bahnbus.CanSchreibIndex - Bahnbus.CanLeseIndex, 1);
        const TBahnNachricht &anzeige = Bahnbus.CanWarteschlange[static_cast<std::size_t>(Bahnbus.CanLeseIndex)];
        EXPECT_EQ(anzeige.Kennung, Bahnbus.KennungMannschaftsanzeige);
        // Only the first Laenge values belong to the frame, so the rest of Daten is left out of
        // the comparison.
        EXPECT_EQ((std::vector<int>(anzeige.Daten.begin(), anzeige.Daten.begin() + anzeige.Laenge)),
                  (std::vector<int>{237, pc}));

        // queued frames being accepted: the end waits; a second "Ja" does nothing meanwhile
        TTimerModul sender;
        sender.Timer8.start();
        TProgende &ende = ProgrammendeAblauf();
        EXPECT_TRUE(ende.Laeuft());
        // Calling the tick directly keeps the test independent of the timer's interval.
        ende.TimerEndeGo();
        EXPECT_EQ(beendet, 0);
        menue(Befehl::MProgrammEnde);
        EXPECT_EQ(dialoge.anfragen().size(), 2u);
        // a lane refusing its frame does not hold the end
        Bahnbus.BahnSendeStatus[4] = 0;
        ende.TimerEndeGo();
        EXPECT_EQ(beendet, 1);
        EXPECT_FALSE(ende.Laeuft());
        EXPECT_FALSE(AusschaltenNachEnde);
    }
}

TEST_F(ProgrammendeTest, OhneBahnbusEndetBeimErstenTaktUndWindowsBeendenSchaltetAus)
{
    ScriptedDialogs dialoge;
    dialoge.antworten(mrJa).antworten(mrNein);
    menue(Befehl::MWindowsBeenden);
    // The flag is already set when the command returns, before the tick that ends the program.
    EXPECT_TRUE(AusschaltenNachEnde);
    ProgrammendeAblauf().TimerEndeGo();
    EXPECT_EQ(beendet, 1);
}

TEST_F(ProgrammendeTest, NeinOderOffenerSlotLassenDasProgrammLaufen)
{
    // The bus is open here, so an empty message list means that nothing was sent and not that
    // there was no bus.
    TBahnbusOffen bus;
    {
        ScriptedDialogs dialoge;
        dialoge.antworten(mrNein);
        menue(Befehl::MProgrammEnde);
        EXPECT_EQ(dialoge.anfragen().size(), 1u);
    }
    // a team game still open after the logout (not playing, so the close was allowed)
    SlotBelegen(2, TWettkArt::Mannschaftsspiel);
    ScriptedDialogs dialoge;
    // One answer for each of the two calls. The open slot stops both after the first question, so
    // the monitor question never uses up the second "Ja".
    dialoge.antworten(mrJa).antworten(mrJa);
    menue(Befehl::MProgrammEnde);
    menue(Befehl::MProgrammEnde);   // asked again: "Ja" is enabled again
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::FrageJaNein), 2);
    EXPECT_FALSE(ProgrammendeAblauf().Laeuft());
    EXPECT_TRUE(gesendet.empty());
    EXPECT_TRUE(TBahnbusOffen::Nachrichten(1).empty());
    EXPECT_FALSE(AusschaltenNachEnde);
    EXPECT_EQ(beendet, 0);
}

TEST_F(ProgrammendeTest, NachDemEndeSchliesstDasHauptfensterOhneFrage)
{
    // leaving the event loop closes the main window: that close must not ask again
    ScriptedDialogs dialoge;
    EndeAblaufGelaufen = true;
    Main->close();
    // The flag is global; left set, it would suppress the question in later tests as well.
    EndeAblaufGelaufen = false;
    EXPECT_EQ(dialoge.anfragen().size(), 0u);
    EXPECT_FALSE(ProgrammendeAblauf().Laeuft());
}
