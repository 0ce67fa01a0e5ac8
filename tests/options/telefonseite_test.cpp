// The telephone page on a modem line: switched off it lists no line; switching it on lists the
// modem device first, opens the chosen line and shows what it offers. A modem without voice
// commands dials but keeps the phone's controls locked and says why; a voice modem's phone kind,
// state and volume are set from the page.
#include "optionen_fixture.h"

#include "app/options/optionen.h"
#include "comms/telefon/tapi.h"
#include "data/settings/einstellungen.h"
#include "support/comms/testmodem.h"
#include "support/warten.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>

TEST_F(OptionenTest, TelefonEinschaltenOeffnetDieModemleitung)
{
    TTestmodem modem;
    ASSERT_TRUE(modem.Bereit());
    TelefonModem = modem.Geraet();
    TapiVerwenden = false;
    TapiPort = 0;
    TelLand = QStringLiteral("49");
    TelAmt = QStringLiteral("0");
    CallByCall.clear();
    {
        TOptionen o;
        o.Dienste = &dienste;
        o.SeiteZeigen(14);
        o.FormActivate();
        EXPECT_EQ(o.CTapiPort->count(), 0);
        EXPECT_FALSE(o.CTapiPort->isEnabled());
        EXPECT_FALSE(o.EWaehlen->isEnabled());
        EXPECT_EQ(o.EWaehlregeln->text(), QStringLiteral("Land 49, Amt 0"));

        o.CBTapiVerwenden->click();
        EXPECT_TRUE(o.CTapiPort->isEnabled());
        EXPECT_EQ(o.CTapiPort->itemText(0), modem.Geraet());
        EXPECT_EQ(o.CTapiPort->currentIndex(), 0);
        EXPECT_EQ(modem.Zeilen(), (QStringList{"ATE0", "AT+FCLASS=?"}));
        EXPECT_EQ(Tapi().Leitung(), modem.Geraet());
        // no voice commands: the memo says why, the phone's controls stay locked
        EXPECT_TRUE(o.MTelefonStatus->toPlainText().contains(
            QStringLiteral("Telefonfunktionen: nicht unterstützt\nDas Modem modem kennt keine Sprachbefehle (AT+FCLASS=8).")))
            << o.MTelefonStatus->toPlainText().toStdString();
        EXPECT_FALSE(o.CBPCTel->isEnabled());
        EXPECT_FALSE(o.CTelefonart->isEnabled());
        EXPECT_FALSE(o.TBVolume->isEnabled());
        EXPECT_EQ(o.CTelefonart->toolTip(), QStringLiteral("Das Modem modem kennt keine Sprachbefehle (AT+FCLASS=8)."));

        // the line opened here dials before OK stores the switch; the number goes through the
        // page's rules; the buttons swap
        ASSERT_TRUE(o.EWaehlen->isEnabled());
        o.EWaehlen->setText(QStringLiteral("+49-89-12345"));
        o.BtnWaehlen->trigger();
        EXPECT_FALSE(o.BtnWaehlen->isVisible());
        EXPECT_TRUE(o.BtnAuflegen->isVisible());
        ASSERT_TRUE(modem.ZeilenAbwarten(3));
        EXPECT_EQ(modem.Zeilen().value(2), QStringLiteral("ATD008912345;"));
        ASSERT_TRUE(WartenBis([] { return Tapi().Verbunden(); }));
        o.BtnAuflegen->trigger();
        ASSERT_TRUE(modem.ZeilenAbwarten(4));
        EXPECT_EQ(modem.Zeilen().value(3), QStringLiteral("ATH"));
        EXPECT_TRUE(o.BtnWaehlen->isVisible());

        // the rules' panel: closed without its OK it keeps the rules, with OK it takes them
        for (bool bestaetigen : {false, true}) {
            o.BtnWaehlregeln->trigger();
            ASSERT_TRUE(o.PanelWaehlregeln->isVisible());
            o.ETelLand->setText(QStringLiteral("43"));
            if (bestaetigen)
                o.BtnWaehlregelnOk->click();
            else
                o.PanelWaehlregeln->hide();
            EXPECT_EQ(o.ETelLand->text(), bestaetigen ? QStringLiteral("43") : QStringLiteral("49"));
        }
        EXPECT_EQ(o.EWaehlregeln->text(), QStringLiteral("Land 43, Amt 0"));
        o.BtnOkClick();
    }
    EXPECT_TRUE(TapiVerwenden);
    EXPECT_EQ(TapiPort, 0);
    EXPECT_EQ(TelLand, QStringLiteral("43"));
    EXPECT_EQ(wert("Telefon", "TapiVerwenden"), QStringLiteral("1"));
    EXPECT_EQ(wert("Telefon", "Modem"), modem.Geraet());
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 0);
    Tapi().Beenden();
    TelefonModem.clear();
    TapiVerwenden = false;
}

TEST_F(OptionenTest, TelefonMitSprachmodemSetztArtStatusUndLautstaerke)
{
    TTestmodem modem(QString(), true);
    ASSERT_TRUE(modem.Bereit());
    TelefonModem = modem.Geraet();
    TapiVerwenden = false;
    TapiPort = 0;
    PCTel = false;
    {
        TOptionen o;
        o.Dienste = &dienste;
        o.SeiteZeigen(14);
        o.FormActivate();
        o.CBTapiVerwenden->click();
        EXPECT_TRUE(o.MTelefonStatus->toPlainText().contains(
            QStringLiteral("Telefonfunktionen: unterstützt\nTelefon: Testmodem GmbH Sprachmodem 56k")))
            << o.MTelefonStatus->toPlainText().toStdString();
        // the modem's lines go in front of the memo while the switch was used here
        EXPECT_TRUE(o.MTelefonStatus->toPlainText().contains(QStringLiteral("AT+FCLASS=8\n< OK")));
        ASSERT_TRUE(o.CBPCTel->isEnabled());
        EXPECT_FALSE(o.CTelefonart->isEnabled());
        o.CBPCTel->click();
        ASSERT_TRUE(o.CTelefonart->isEnabled());
        // the modem's gain 128 of 0..255 on the bar
        EXPECT_EQ(o.TBVolume->value(), 32896);

        o.CTelefonart->setCurrentIndex(2);
        emit o.CTelefonart->activated(2);
        EXPECT_EQ(modem.Zeilen().last(), QStringLiteral("AT+VLS?"));
        EXPECT_EQ(o.CTelefonstatus->currentIndex(), 0);   // on hook
        o.CTelefonstatus->setCurrentIndex(3);
        emit o.CTelefonstatus->activated(3);
        EXPECT_EQ(modem.Zeilen().last(), QStringLiteral("AT+VLS=7"));
        o.CTelefonstatus->setCurrentIndex(0);
        emit o.CTelefonart->activated(2);
        EXPECT_EQ(o.CTelefonstatus->currentIndex(), 3);   // read back from the modem

        o.TBVolume->triggerAction(QAbstractSlider::SliderPageStepAdd);
        ASSERT_TRUE(WartenBis([&] { return modem.Zeilen().last().startsWith(QStringLiteral("AT+VGR=")); }));
        EXPECT_EQ(modem.Zeilen().last(), QStringLiteral("AT+VGR=147"));
        o.BtnGainDown->click();   // 32896 - 5000
        ASSERT_TRUE(WartenBis([&] { return modem.Zeilen().last().startsWith(QStringLiteral("AT+VGT=")); }));
        EXPECT_EQ(modem.Zeilen().last(), QStringLiteral("AT+VGT=109"));
        o.BtnOkClick();
    }
    EXPECT_TRUE(PCTel);
    EXPECT_EQ(Telefonart, 2);
    EXPECT_EQ(Telefonstatus, 3);
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 0);
    Tapi().Beenden();
    TelefonModem.clear();
    TapiVerwenden = false;
    PCTel = false;
}
