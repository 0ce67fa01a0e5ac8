// A player card put into the (simulated) reader reaches the team game window opened from the
// main window: a click into a name field starts the card poll of the timer module, its tick
// reads the card and the start-up wiring hands it to the focused row.
#include "datenbank_fixture.h"

#include "app/main/datenlistekommandos.h"
#include "app/main/hauptfenster.h"
#include "app/main/hauptfensterbefehle.h"
#include "app/main/programmablauf.h"
#include "app/main/startverbindungen.h"
#include "data/settings/einstellungen.h"
#include "competitions/teamgame/mannschaftsseite.h"
#include "competitions/teamgame/spieldatenfenster.h"
#include "foundation/ui/befehlsnamen.h"
#include "foundation/ui/fensterdispatch.h"
#include "foundation/ui/kindfenster.h"
#include "lanes/bus/timermodul.h"
#include "lanes/cards/chipkarte.h"
#include "support/scripted_dialogs.h"
#include "teamgame/kartenhilfe.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

// Fixture that runs the card poll on a timer module of its own: SetUp points the global TimerModul
// at the member m_timer, so a test can inspect Timer7 and call its tick directly.
class KartenuebernahmeTest : public HauptfensterDatenbankTest {
protected:
    void SetUp() override
    {
        HauptfensterDatenbankTest::SetUp();
        // These settings are globals that outlive the test, so the old values are kept here before
        // being overwritten and TearDown writes them back.
        m_wurf = VorwWurf;
        m_probe = VorwProbe;
        m_spielerMax = SpielerMax;
        VorwWurf = QStringLiteral("100 Wurf");
        VorwProbe = QStringLiteral("5 Wurf");
        SpielerMax = 100;
        BefehleRegistrieren();
        UntersystemeVerbinden();
        AngemeldeterBenutzer = {QStringLiteral("Administrator"), true};
        Main->HauptfensterAktualisieren();
        m_timerVorher = TimerModul;
        TimerModul = &m_timer;
        ChipkartenAbfrageAnmelden();
    }
    void TearDown() override
    {
        // m_timer is destroyed with the fixture, after TearDown; the global pointer has to go back
        // first or it would dangle.
        m_timer.Timer7.stop();
        TimerModul = m_timerVorher;
        KartenleserSetzen(nullptr);
        ChipkarteOk = false;
        // With no such window open the cast yields null and the delete does nothing, so this also
        // holds when a test stopped early.
        delete dynamic_cast<TKindFensterBasis *>(KindFenster(faSpieldaten));
        DatenlisteLoesen();
        VorwWurf = m_wurf;
        VorwProbe = m_probe;
        SpielerMax = m_spielerMax;
        HauptfensterDatenbankTest::TearDown();
    }
    TTimerModul m_timer;
    TTimerModul *m_timerVorher = nullptr;
    QString m_wurf, m_probe;
    int m_spielerMax = 0;
};

} // namespace

TEST_F(KartenuebernahmeTest, KarteKommtInDieAngeklickteZeileDesMannschaftsspiels)
{
    Main->Ausfuehren(QString::fromLatin1(Befehl::MSpielNeu));
    auto *f = dynamic_cast<TSpieldaten *>(KindFenster(faSpieldaten));
    ASSERT_NE(f, nullptr);
    f->AnsichtZeigen(2);
    ASSERT_NE(SpielerkarteEinlegen("Kranz", "Erna", "123456", "01021980"), nullptr);
    ChipkarteOk = true;

    QLineEdit *name = f->Mannschaftsseite->Feld(12, TSpielerFeld::Name);
    Main->show();
    QApplication::setActiveWindow(Main);
    // Lets Qt handle the pending show and activation events before the click, because a widget has
    // keyboard focus only in the active window.
    QCoreApplication::processEvents();
    QTest::mouseClick(name, Qt::LeftButton);
    name->setFocus();
    // The skip leaves only the test body; TearDown still runs.
    if (!name->hasFocus())
        GTEST_SKIP() << "no keyboard focus on this platform";
    EXPECT_TRUE(m_timer.Timer7.isActive());

    ScriptedDialogs dialoge;
    // Calling the tick directly avoids waiting for the timer interval, so the result is there on
    // the next line.
    m_timer.Timer7Go();
    EXPECT_FALSE(m_timer.KarteWarten);   // taken
    EXPECT_EQ(name->text(), QStringLiteral("Kranz"));
    EXPECT_EQ(f->Mannschaftsseite->Feld(12, TSpielerFeld::Vorname)->text(), QStringLiteral("Erna"));
    // Index 12 is used for both the page's field and the slot's player, so this checks that the
    // card reached the data as well as the display.
    EXPECT_EQ(AktWettk()->Spieler[12].Name, QStringLiteral("Kranz"));
    EXPECT_EQ(AktWettk()->Spieler[12].Passnr, QStringLiteral("123456"));
    // the card still in the reader is not taken a second time
    m_timer.Timer7Go();
    // Row 13 staying empty shows that the second tick did not pass the same card on to the
    // following player.
    EXPECT_EQ(AktWettk()->Spieler[13].Name, QString());
}
