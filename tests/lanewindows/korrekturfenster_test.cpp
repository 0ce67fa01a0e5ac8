/*
 * Drives the correction window and its input box without showing either on screen. The fixture
 * binds a player and two possible substitutes to lane 3; the tests load the lane with
 * BahnAnzeigen, call the button handlers directly and read the result from the frames and the lane
 * state. Dialogs are answered by a replaced backend and modal execution by a replaced function,
 * both of them global, so whatever a test installs must be removed before its local objects go.
 */
#include "lanewindows_fixture.h"

#include "foundation/ui/uiumgebung.h"
#include "foundation/ui/hinweise.h"
#include "lanes/bus/bahnempfang.h"
#include "lanes/panels/korrektur.h"
#include "support/scripted_dialogs.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace {
class KorrekturFensterTest : public LaneWindowsTest {
protected:
    void SetUp() override
    {
        LaneWindowsTest::SetUp();
        TWettkDef &w = SlotAnlegen(Bahn, TWettkArt::Mannschaftsspiel, 15, 15);
        w.Spieler[1].Heimspieler = 1;
        w.Spieler[7].Vorname = QStringLiteral("Erik");
        w.Spieler[7].Name = QStringLiteral("Ersatz");
        w.Spieler[8].Vorname = QStringLiteral("Ida");
        // This keeps player 8 out of the list of substitutes, which is expected to offer only
        // Erik.
        w.Spieler[8].Ersetzt = 3;   // already replaced somebody
        VolleSetzen(Bahn, QStringLiteral("5938064"));
        Gesendet(Bahn);
    }
    const int Bahn = 3;
};
} // namespace

TEST_F(KorrekturFensterTest, FillsFromTheLaneAndCorrects)
{
    TKorrektur f;
    ASSERT_TRUE(f.BahnAnzeigen(Bahn));
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Korrektur Bahn 3"));
    EXPECT_EQ(f.EName->text(), QStringLiteral("Berger"));
    EXPECT_EQ(f.EVolle->text(), QStringLiteral("5938064"));
    EXPECT_EQ(f.EVolle->maxLength(), 8);   // one throw may be added
    // The window itself is never shown, so isVisible would be false for every field; isVisibleTo
    // tells whether this one was hidden on purpose.
    EXPECT_FALSE(f.EAbr->isVisibleTo(&f));
    EXPECT_EQ(f.CErsatz->count(), 1);
    EXPECT_EQ(f.CErsatz->itemText(0), QStringLiteral("Erik Ersatz"));
    EXPECT_TRUE(f.EErsatz->isEnabled());
    EXPECT_EQ(f.BtnProbe->text(), QStringLiteral("Probe starten"));
    f.EVolle->setText(QStringLiteral("5938074"));
    f.EAusbessernButtonClick();
    EXPECT_EQ(Gesendet(Bahn).front(), (std::vector<int>{35, 233, 6, 6, 7}));
    EXPECT_EQ(Bahnen[Bahn].Gesamt, 36);
}

TEST_F(KorrekturFensterTest, ThrowTimeThroughTheInputBox)
{
    ScriptedDialogs dialoge;
    dialoge.antworten(mrOk, QStringLiteral("2,5"));
    TKorrektur f;
    f.BahnAnzeigen(Bahn);
    f.BtnWurfzeitClick();
    // The handler first asks the lane for its time and then sends the entered one, 25 tenths.
    EXPECT_EQ(Gesendet(Bahn), (std::vector<std::vector<int>>{{34, 72, 255, 255}, {34, 72, 0, 25}}));
}

// A throw time the lane reports while the input box asks for one shows in the box.
TEST_F(KorrekturFensterTest, LaneThrowTimeShowsInTheOpenInputBox)
{
    struct TBox : DialogBackend {
        QString gezeigt;
        int zeigen(const DialogAnfrage &a, QString &text) override
        {
            if (a.art != DialogAnfrage::Eingabe)
                return mrOk;
            // Runs while the box counts as open, which puts the lane's answer between request and
            // entry. 'H' is 72, the code of the request, and 37 tenths must show as 3,7. The 3
            // repeats the fixture's Bahn, which a local struct cannot reach.
            BahnNachrichtVerarbeiten(3, 4, TBahnDaten{34, 'H', 0, 37});
            text = gezeigt = Eingabefenster->Text();
            return mrOk;
        }
        bool hinweisSichtbar() const override { return false; }
    } box;
    TEingabefenster eingabe;
    Eingabefenster = &eingabe;
    DialogBackend *vorher = DialogBackendAktuell();
    DialogBackendSetzen(&box);
    TKorrektur f;
    f.BahnAnzeigen(Bahn);
    f.BtnWurfzeitClick();
    // The backend and the box are locals behind global pointers, so both are detached before the
    // checks.
    DialogBackendSetzen(vorher);
    Eingabefenster = nullptr;
    EXPECT_EQ(box.gezeigt, QStringLiteral("3,7"));
    EXPECT_EQ(Bahnen[Bahn].Wurfzeit, 37);
    // outside the input box the lane's throw time changes no box
    eingabe.TextSetzen(QStringLiteral("1,0"));
    // The box is registered again but no entry is in progress, so the 50 tenths must not replace
    // its text.
    Eingabefenster = &eingabe;
    BahnNachrichtVerarbeiten(3, 4, TBahnDaten{34, 'H', 0, 50});
    Eingabefenster = nullptr;
    EXPECT_EQ(eingabe.Text(), QStringLiteral("1,0"));
}

TEST_F(KorrekturFensterTest, LaneWithoutPlayerOpensNothing)
{
    Bahnen[Bahn].Spieler = 0;
    TKorrektur f;
    EXPECT_FALSE(f.BahnAnzeigen(Bahn));
    KorrekturAnlegen(nullptr);
    int gezeigt = 0;
    // Counts the dialogs instead of running them, since a real modal loop would wait for a user.
    ModalAusfuehrenSetzen([&](QDialog *) { return ++gezeigt; });
    KorrekturZeigen(Bahn);
    EXPECT_EQ(gezeigt, 0);
    Bahnen[Bahn].Spieler = 1;
    KorrekturZeigen(Bahn);
    EXPECT_EQ(gezeigt, 1);
    // The replacement refers to the local counter and must not outlive this test.
    ModalAusfuehrenSetzen(nullptr);
    KorrekturFreigeben();
}
