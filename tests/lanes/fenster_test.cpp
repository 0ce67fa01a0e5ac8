// Windows of the lane bus: the bit-timing dialog and the start notice.
#include "foundation/bahnzustand.h"
#include "lanes/adapters/cantimingdialog.h"
#include "lanes/bus/bahnempfang.h"
#include "lanes/bus/timermodul.h"
#include "lanes/windows/hinweisstart.h"
#include "support/lanes/bahntest.h"

#include <QComboBox>
#include <QLabel>
#include <gtest/gtest.h>

namespace {

TEST(CanTimingDialogTest, ShowsTheRegistersAndTheirBitRateAndTakesTheChoiceOnOk)
{
    TCanTiming dlg;
    dlg.Btr0 = 0x43;
    dlg.Btr1 = 0x1C;
    // Fills the boxes from the registers, the index of a box being the raw register field.
    // 0x43/0x1C is prescaler 4 with 16 quanta of 500 ns, so 8 µs a bit, sampled at 14/16.
    dlg.FormActivate();
    EXPECT_EQ(dlg.CBFrequenzteiler->currentIndex(), 3);
    EXPECT_EQ(dlg.CBSjw->currentIndex(), 1);
    EXPECT_EQ(dlg.CBTiming1->currentIndex(), 12);
    EXPECT_EQ(dlg.CBTiming2->currentIndex(), 1);
    EXPECT_EQ(dlg.CBSamples->currentIndex(), 0);
    EXPECT_EQ(dlg.LBitrate->text(), QStringLiteral("Bitrate: 125,0 kBit/s, Abtastpunkt: 87,5 %"));

    dlg.CBFrequenzteiler->setCurrentIndex(0);
    dlg.CBSjw->setCurrentIndex(0);
    dlg.CBTiming1->setCurrentIndex(3);
    dlg.CBTiming2->setCurrentIndex(2);
    // The label follows the boxes before OK is pressed: 8 quanta of 125 ns make 1 µs, sampled
    // after 5.
    EXPECT_EQ(dlg.LBitrate->text(), QStringLiteral("Bitrate: 1.000,0 kBit/s, Abtastpunkt: 62,5 %"));
    dlg.BtnOkClick();
    EXPECT_EQ(dlg.Btr0, 0x00);
    EXPECT_EQ(dlg.Btr1, 0x23);
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

TEST(CanTimingDialogTest, APrescalerBeyondTheListIsKeptUnlessChanged)
{
    TCanTiming dlg;
    dlg.Btr0 = 0x3F;
    dlg.Btr1 = 0x2F;
    dlg.FormActivate();
    // Prescaler field 0x3F has no list entry, so nothing is selected. OK must then keep the old
    // bits, while the sample box turns 0x2F into 0xAF.
    EXPECT_EQ(dlg.CBFrequenzteiler->currentIndex(), -1);
    dlg.CBSamples->setCurrentIndex(1);
    dlg.BtnOkClick();
    EXPECT_EQ(dlg.Btr0, 0x3F);
    EXPECT_EQ(dlg.Btr1, 0xAF);
}

TEST(HinweisStartTest, FollowsTheSwitchOnPhaseOfTheStartSequence)
{
    TBahnUmgebung u;
    THinweisStart hinweis;
    BahnAnsichtAnmelden(&hinweis);
    BahnEinschalten(1);
    u.Timer->Timer9Go();
    EXPECT_TRUE(hinweis.isVisible());
    u.SendenBisLeer();
    while (CanEmpfangen()) {
    }
    // The unit's answer was read just before, so this tick finds lane 1 on and the switch-on phase
    // over.
    u.Timer->Timer9Go();
    EXPECT_FALSE(hinweis.isVisible());
    BahnAnsichtAbmelden(&hinweis);
}

} // namespace
