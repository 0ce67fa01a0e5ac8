// The card reader choice of the system page: beside the reader types it offers the readers the
// PC/SC service finds (pcscd with the vpcd reader); the chosen one is stored for the start.
#include "optionen_fixture.h"

#include "app/options/optionen.h"
#include "data/settings/einstellungen.h"
#include "support/karten/virtuellekarte.h"

#include <QComboBox>

TEST_F(OptionenTest, SystemseiteBietetDiePcscLeserAn)
{
    TPcscDienst &dienst = TPcscDienst::Instanz();
    ASSERT_TRUE(dienst.Fehler().isEmpty()) << dienst.Fehler().toStdString();
    Chipkarte = 3;
    ChipkarteLeser.clear();
    {
        TOptionen o;
        o.Dienste = &dienste;
        o.SeiteZeigen(8);
        o.FormActivate();
        EXPECT_TRUE(o.CChipkarteLeser->isEnabled());
        EXPECT_EQ(o.CChipkarteLeser->currentText(), QString());   // the first reader found
        const int i = o.CChipkarteLeser->findText(TPcscDienst::LeserName());
        ASSERT_GE(i, 0);
        o.CChipkarteLeser->setCurrentIndex(i);
        o.CChipkarte->setCurrentIndex(0);
        EXPECT_FALSE(o.CChipkarteLeser->isEnabled());
        o.CChipkarte->setCurrentIndex(4);
        o.BtnOkClick();
    }
    EXPECT_EQ(Chipkarte, 4);
    EXPECT_EQ(ChipkarteLeser, TPcscDienst::LeserName());
    EXPECT_EQ(wert("System", "ChipkarteLeser"), TPcscDienst::LeserName());
    ChipkarteLeser.clear();
    Chipkarte = 0;
}
