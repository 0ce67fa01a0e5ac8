// The submenus of the main window: the display entries are clickable when their displays are in
// the program and stay visible and disabled without them; copies in the popups follow and carry
// out their original; the list bar's images.
#include "app/main/anzeigebefehle.h"
#include "app/main/listenleiste.h"
#include "app/main/menuekatalog.h"
#include "app/main/programmbefehle.h"
#include "main_fixture.h"

#include <QAction>
#include <QMenu>

namespace {

// Keeps the two global display switches as they were before the test and puts them back
// afterwards, since the tests set them freely and later tests read the same globals.
class Untermenues : public HauptfensterTest {
protected:
    void SetUp() override
    {
        HauptfensterTest::SetUp();
        m_mannsch = MannschAnzeige;
        m_gross = GrossAnzeige;
    }
    void TearDown() override
    {
        MannschAnzeige = m_mannsch;
        GrossAnzeige = m_gross;
        // Runs once the switches are back and the test's local objects, among them the replaced
        // display ports, are gone, so the commands are registered anew from the restored state.
        AnzeigeBefehleRegistrieren();
        HauptfensterTest::TearDown();
    }
    QAction *aktion(const char *name) { return Main->Aktionen.at(QString::fromLatin1(name)); }
    bool m_mannsch = false, m_gross = false;
};

// The large display with screens for the slot, and the switch it was asked for.
class TGrossanzeigeMitSchirmen : public IGrossanzeige, public TAnzeigestandFehlt {
public:
    QList<bool> Geschaltet;
    void Schalten(TWettkDef *, bool ein) override { Geschaltet << ein; }
    void Aktualisieren(TWettkDef &) override {}
    TAnzeigeStand Stand() override
    {
        // Reports screens present and free; with this state the test expects the large display's
        // switch entry to be enabled.
        TAnzeigeStand s;
        s.GrossanzSchirme = s.GrossanzFrei = true;
        return s;
    }
};

} // namespace

TEST_F(Untermenues, AnzeigeeintraegeErstMitIhrenDienstenBedienbar)
{
    QMenu *untermenue = aktion("MMannschanz")->menu();
    ASSERT_TRUE(untermenue);
    EXPECT_TRUE(untermenue->actions().contains(aktion("MMannschanzEinschalten")));
    for (const char *n : {"MNamenanz", "MGrossanz", "MMonitoranz", "MInfoanz", "MInternetanz", "MFormular",
                          "MStammdaten", "MExtrasDatenbank", "MMainDatenbank", "MSetupDatenbank"})
        EXPECT_TRUE(aktion(n)->menu()) << n;

    // The order matters: switches and active slot first, then the registration, then the refresh,
    // whose resulting action states the checks read.
    MannschAnzeige = GrossAnzeige = true;
    SlotBelegen(1, TWettkArt::Mannschaftsspiel);
    AktWettkNr = 1;
    AnzeigeBefehleRegistrieren();
    Main->HauptfensterAktualisieren();
    // the team display feeds are in the program
    EXPECT_TRUE(aktion("MMannschanz")->isEnabled());
    // Asserted before the trigger, so that a counter left unchanged below cannot come from a
    // disabled entry.
    ASSERT_TRUE(aktion("MMannschanzEinschalten")->isEnabled());
    aktion("MMannschanzEinschalten")->trigger();
    EXPECT_EQ(WettkDaten(1).MannschanzAktualisieren, 1);
    // the large displays are not yet
    EXPECT_FALSE(aktion("MGrossanzEinschalten")->isEnabled());
    EXPECT_TRUE(aktion("MGrossanzEinschalten")->isVisible());

    // Declared before the two replacements that point to it, so it is destroyed after them.
    TGrossanzeigeMitSchirmen gross;
    TPortErsatz grossErsatz(Grossanzeige, &gross);
    TPortErsatz standErsatz(Anzeigestand, &gross);
    // Registered again because the ports are now answered by gross: the entry that was disabled a
    // moment ago must become enabled.
    AnzeigeBefehleRegistrieren();
    Main->HauptfensterAktualisieren();
    ASSERT_TRUE(aktion("MGrossanzEinschalten")->isEnabled());
    aktion("MGrossanzEinschalten")->trigger();
    // Comparing the whole list checks the number of calls as well as the value: one trigger gives
    // one call with true.
    EXPECT_EQ(gross.Geschaltet, QList<bool>{true});

    MannschAnzeige = false;   // the display kind not in use: its submenu is disabled
    // No new registration this time: the refresh alone has to pick up the changed switch.
    Main->HauptfensterAktualisieren();
    EXPECT_FALSE(aktion("MMannschanz")->isEnabled());
}

TEST_F(Untermenues, KopienFolgenIhremOriginal)
{
    const TMenueDef *m = MenueSuchen(QStringLiteral("MMainDatenbank"));
    ASSERT_TRUE(m);
    // The index counts from 0, so this is the fourth entry of the submenu. Its command must
    // resolve to the original's name, not to that of the copy.
    EXPECT_EQ(BefehlVon(m->Eintraege[3]), QStringLiteral("MDBSichern"));
    EXPECT_FALSE(Untermenue(QStringLiteral("PopupSpeichern")));

    BefehlRegistrieren(QStringLiteral("MDBSichern"), {});   // as before the set-up registers it
    Main->HauptfensterAktualisieren();
    // A command registered with an empty function counts as not available, and the copy has to
    // show that as well.
    EXPECT_FALSE(aktion("MMainDBSichern")->isEnabled());
    int sichern = 0;
    BefehlRegistrieren(QStringLiteral("MDBSichern"), [&sichern] { ++sichern; });
    Main->HauptfensterAktualisieren();
    ASSERT_TRUE(aktion("MMainDBSichern")->isEnabled());
    aktion("MMainDBSichern")->trigger();
    aktion("MSetupDBSichern")->trigger();
    // Two copies in different submenus were triggered once each and both ran the one original, so
    // the counter stands at 1 + 1 = 2.
    EXPECT_EQ(sichern, 2);
}

TEST_F(HauptfensterTest, ListenleisteBilderUndTabellenhoeheNurFuerDenAdministrator)
{
    for (const QString &n : ListenleisteBildnamen()) {
        EXPECT_FALSE(ListenleisteBild(n, 16).isNull()) << n.toStdString();
        // The label is looked up by its object name, which therefore has to be the same as the
        // picture's name.
        EXPECT_TRUE(Main->Splitter->findChild<QLabel *>(n)) << n.toStdString();
    }
    EXPECT_TRUE(ListenleisteBild(QStringLiteral("IUnbekannt"), 16).isNull());
    // Compared as QImage because QPixmap has no comparison by content. It guards against two names
    // yielding the same picture.
    EXPECT_NE(ListenleisteBild(QStringLiteral("IPrint"), 16).toImage(), ListenleisteBild(QStringLiteral("IFilter"), 16).toImage());

    OffeneFenster = faAdressen;
    AngemeldeterBenutzer = {QStringLiteral("kassierer"), true};
    Main->HauptfensterAnordnen();
    // isHidden() reads the widget's own hidden flag, so the check does not depend on the main
    // window being shown.
    EXPECT_TRUE(Main->IFestlegen->isHidden());
    // Apart from the user the situation is the same as before, so the name alone brings the button
    // back.
    AngemeldeterBenutzer = {QStringLiteral("Administrator"), true};
    Main->HauptfensterAnordnen();
    EXPECT_FALSE(Main->IFestlegen->isHidden());
    EXPECT_EQ(Main->IFestlegen->toolTip(), QStringLiteral("Tabellenhöhe festlegen"));
}
