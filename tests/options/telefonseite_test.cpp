// The telephone page on a modem line: switched off it lists no line; switching it on lists the
// modem device first and opens the chosen line, which OK takes over.
#include "optionen_fixture.h"

#include "app/options/optionen.h"
#include "comms/telefon/tapi.h"
#include "data/settings/einstellungen.h"
#include "support/comms/testmodem.h"

#include <QCheckBox>
#include <QComboBox>

TEST_F(OptionenTest, TelefonEinschaltenOeffnetDieModemleitung)
{
    TTestmodem modem;
    ASSERT_TRUE(modem.Bereit());
    TelefonModem = modem.Geraet();
    TapiVerwenden = false;
    TapiPort = 0;
    {
        TOptionen o;
        o.Dienste = &dienste;
        o.SeiteZeigen(14);
        o.FormActivate();
        EXPECT_EQ(o.CTapiPort->count(), 0);
        EXPECT_FALSE(o.CTapiPort->isEnabled());
        EXPECT_FALSE(o.CTelefonart->isEnabled());   // a modem line has no phone device

        o.CBTapiVerwenden->click();
        EXPECT_TRUE(o.CTapiPort->isEnabled());
        EXPECT_EQ(o.CTapiPort->itemText(0), modem.Geraet());
        EXPECT_EQ(o.CTapiPort->currentIndex(), 0);
        ASSERT_TRUE(modem.ZeilenAbwarten(1));
        EXPECT_EQ(modem.Zeilen(), QStringList{QStringLiteral("ATE0")});
        EXPECT_EQ(Tapi().Leitung(), modem.Geraet());
        o.BtnOkClick();
    }
    EXPECT_TRUE(TapiVerwenden);
    EXPECT_EQ(TapiPort, 0);
    EXPECT_EQ(wert("Telefon", "TapiVerwenden"), QStringLiteral("1"));
    EXPECT_EQ(wert("Telefon", "Modem"), modem.Geraet());
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 0);
    Tapi().Beenden();
    TelefonModem.clear();
    TapiVerwenden = false;
}
