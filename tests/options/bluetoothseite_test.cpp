// The Bluetooth page on a PC without an adapter: it says so, offers no device and no link, and
// OK stores only the switch.
#include "optionen_fixture.h"

#include "app/options/optionen.h"
#include "data/settings/einstellungen.h"
#include "platform/bluetooth/bluetoothport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPushButton>

// Opens the page with the switch off, clicks it on and leaves with OK, then compares the global,
// the settings file and the number of notices shown.
TEST_F(OptionenTest, BluetoothOhneAdapterSagtEsUndSpeichertDenSchalter)
{
    if (!TBluetoothPort::Adapter().isEmpty())
        GTEST_SKIP() << "this PC has a Bluetooth adapter";
    BtVerwenden = false;
    {
        // The dialog lives only in this block, so the checks after it see what OK left behind.
        TOptionen o;
        o.Dienste = &dienste;
        o.SeiteZeigen(15);
        o.FormActivate();
        EXPECT_TRUE(o.MBtStatus->toPlainText().startsWith(QStringLiteral("Kein Bluetooth-Adapter gefunden")))
            << o.MBtStatus->toPlainText().toStdString();
        // A click on a disabled box does nothing, so the ASSERT below also proves that the switch
        // stays usable without an adapter.
        o.CBBtVerwenden->click();
        ASSERT_TRUE(o.CBBtVerwenden->isChecked());
        EXPECT_EQ(o.CBtDevice->count(), 0);
        for (QWidget *w : std::initializer_list<QWidget *>{o.CBtDevice, o.BtnBtEinstellungen, o.BtnBtTest, o.CBBtVerbinden})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_TRUE(o.MBtStatus->isEnabled());
        o.BtnOkClick();
    }
    EXPECT_TRUE(BtVerwenden);
    EXPECT_EQ(wert("Bluetooth", "BtVerwenden"), QStringLiteral("1"));
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 0);
    // The global outlives the dialog, so it is put back to off.
    BtVerwenden = false;
}
