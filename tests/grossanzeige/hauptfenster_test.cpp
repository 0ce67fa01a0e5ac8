// The large display's menu entries of the main window on two offscreen screens: "Einschalten"
// puts the current competition's boards on the extra screen, "Aktualisieren" redraws them.
#include "app/main/anzeigebefehle.h"
#include "app/main/grossanzeigeports.h"
#include "displays/anzeigetafel.h"
#include "displays/grossanzeige.h"
#include "main/main_fixture.h"

#include <QAction>

namespace {

// Drives the large display's menu actions from trigger to visible board: the fixture puts its own
// port objects in place of the global Grossanzeige and Anzeigestand, registers the commands again,
// and the test triggers the actions and looks at the board. GrossAnzeige and GrossanzeigeBelegung
// are globals, so SetUp and TearDown set them back around the test. portsEinsetzen runs after the
// slot is filled and AktWettkNr is set, because it ends with the refresh after which the enabled
// states are checked.
class GrossanzeigeMenue : public HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        m_gross = GrossAnzeige;
        GrossAnzeige = true;
        GrossanzeigeBelegung = {};
        AnzeigeBefehleRegistrieren();
    }
    void TearDown() override
    {
        GrossanzeigeLauf().AlleSchliessen();
        GrossanzeigeBelegung = {};
        GrossAnzeige = m_gross;
        // The replacements go before the commands are registered again, so that no registration is
        // made while m_port and m_stand are still in place.
        m_ersatzStand.reset();
        m_ersatzGross.reset();
        AnzeigeBefehleRegistrieren();
        HauptfensterTest::TearDown();
    }
    void portsEinsetzen()
    {
        // make_unique runs before an assignment destroys the old object; without these resets, old
        // and new replacement would overlap on the same port in the second pass.
        m_ersatzStand.reset();
        m_ersatzGross.reset();
        m_ersatzGross = std::make_unique<TPortErsatz<decltype(Grossanzeige)>>(Grossanzeige, &m_port);
        m_ersatzStand = std::make_unique<TPortErsatz<decltype(Anzeigestand)>>(Anzeigestand, &m_stand);
        AnzeigeBefehleRegistrieren();
        Main->HauptfensterAktualisieren();
    }
    QAction *aktion(const char *name) { return Main->Aktionen.at(QString::fromLatin1(name)); }
    TGrossanzeigeTafelPort m_port;
    TAnzeigestandLauf m_stand;
    std::unique_ptr<TPortErsatz<decltype(Grossanzeige)>> m_ersatzGross;
    std::unique_ptr<TPortErsatz<decltype(Anzeigestand)>> m_ersatzStand;
    bool m_gross = false;
};

TEST_F(GrossanzeigeMenue, EinschaltenPutsTheBoardOnTheExtraScreenOnly)
{
    // Mask 2 is bit 1 alone, mask 3 is bits 0 and 1. Both must give a board at index 1 and none at
    // index 0, the primary screen.
    for (const quint16 maske : {quint16(2), quint16(3)}) {   // the default mask; bits 0 and 1
        TWettkDef &w = SlotBelegen(1, TWettkArt::Mannschaftsspiel);
        w.Grossanzeige.Art = maske;
        AktWettkNr = 1;
        portsEinsetzen();
        ASSERT_TRUE(aktion("MGrossanzEinschalten")->isEnabled()) << maske;
        EXPECT_FALSE(aktion("MGrossanzUpdate")->isEnabled());
        aktion("MGrossanzEinschalten")->trigger();

        TAnzeigetafeln &t = GrossanzeigeLauf().Tafeln;
        EXPECT_FALSE(t.Vorhanden(0)) << maske;
        ASSERT_TRUE(t.Vorhanden(1)) << maske;
        EXPECT_TRUE(t.Tafel(1)->isVisible());
        EXPECT_EQ(t.Tafel(1)->geometry(), QRect(1280, 0, 1366, 768));
        EXPECT_EQ(w.GrossanzAktiv, 1);
        EXPECT_EQ(aktion("MGrossanzEinschalten")->text(), QStringLiteral("Ausschalten"));
        ASSERT_TRUE(aktion("MGrossanzUpdate")->isEnabled());

        // "Aktualisieren" redraws the board from the competition
        w.Mannschaftsliste[1] = 1;
        w.Mannschaften[1].Name = QStringLiteral("KSV");
        aktion("MGrossanzUpdate")->trigger();
        EXPECT_EQ(t.Tafel(1)->LHeim->text(), QStringLiteral("KSV"));

        // switched off: the board is gone
        aktion("MGrossanzEinschalten")->trigger();
        EXPECT_FALSE(t.Vorhanden(1));
        EXPECT_EQ(w.GrossanzAktiv, 0);
        ProgrammzustandZuruecksetzen();
        GrossanzeigeBelegung = {};
    }
}

} // namespace
