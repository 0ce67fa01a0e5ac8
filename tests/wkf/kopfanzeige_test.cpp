/*
 * Shows a slot's header data in a window made of bare widgets. The view finds its controls by
 * object name, so the fixture creates just the ones the tests look at. Both the game and the
 * competition view point to the same window, and each test fills a slot, calls the matching
 * display function and checks widgets and slot alike, because displaying can also change the
 * slot's presets and status.
 */
#include "engine/slots/wettkampf.h"
#include "engine/windows/kopfanzeige.h"
#include "foundation/bahnzustand.h"
#include "foundation/state.h"
#include "data/settings/einstellungen.h"
#include "support/engine/aufzeichnende_ports.h"
#include "support/scripted_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include "wkf_hilfe.h"

#include <gtest/gtest.h>

namespace {

// The new widget belongs to the window, which deletes it, so the fixture's pointers are borrowed.
template <typename T>
T *steuer(QWidget &f, const char *name)
{
    auto *w = new T(&f);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

class Kopfanzeige : public ::testing::Test {
protected:
    TAufzeichnendePorts ports;
    ScriptedDialogs dialoge;
    // Must stay declared before the view and the controls, whose initialisers use it.
    QWidget fenster;
    TWidgetKopfAnsicht ansicht{&fenster};
    QComboBox *wurf = steuer<QComboBox>(fenster, "CWurf");
    QComboBox *bahnen = steuer<QComboBox>(fenster, "CBahnen");
    QComboBox *probe = steuer<QComboBox>(fenster, "CProbe");
    QLineEdit *kurz = steuer<QLineEdit>(fenster, "EKurzname");
    QLineEdit *name3 = steuer<QLineEdit>(fenster, "EHeimName3");
    QLabel *leiter = steuer<QLabel>(fenster, "LSpielleiter");
    QLabel *spielart = steuer<QLabel>(fenster, "LSpielartWert");

    void SetUp() override
    {
        SlotUmgebungSetzen(ports);
        // The colour's low byte is red: 0x123456 appears in the palette as red 0x56, green 0x34,
        // blue 0x12. Three different bytes make a swapped order visible.
        ColorFertig = 0x123456;
        wurf->addItems({QStringLiteral("100 Wurf")});
        bahnen->addItems({QStringLiteral("Bahn 1 bis 4"), QStringLiteral("Bahn 5 bis 8")});
        probe->addItems({QStringLiteral("5 min."), QStringLiteral("10 min.")});
        KopfAnsichten() = {&ansicht, &ansicht};
    }
    void TearDown() override
    {
        // The views are unhooked first, since the fixture's own view is destroyed right after
        // this.
        KopfAnsichten() = {};
        ZustandZuruecksetzen();
    }
};

TEST_F(Kopfanzeige, Mannschaftsspiel)
{
    ASSERT_TRUE(MannschaftsspielNeu());
    WettkampfVorgaben();
    TWettkDef &w = *AktWettk();
    w.Kurzname = QStringLiteral("Derby");
    w.Bahnen = QStringLiteral("Bahn 9 bis 12");
    w.Wurf1 = 7;   // set: the preset is not loaded again
    w.Spielleiter.Vorname = QStringLiteral("Eva");
    w.Spielleiter.Name = QStringLiteral("Kühn");
    w.ListenSpieler(3)->Name = QStringLiteral("Dritter");
    // Both this player's finished mark and the game's Endstart2 are set before displaying; the
    // first colours the name edit.
    w.ListenSpieler(3)->Fertig = 1;
    w.Endstart2 = 1;
    SpieldatenKopfAnzeigen();
    EXPECT_EQ(kurz->text(), QStringLiteral("Derby"));
    EXPECT_EQ(w.Wurf1, 7);
    EXPECT_EQ(bahnen->currentIndex(), -1) << "a lane range no longer offered stays unselected";
    EXPECT_EQ(leiter->text(), QStringLiteral("Spielleiter ist Eva Kühn"));
    EXPECT_EQ(name3->text(), QStringLiteral("Dritter"));
    EXPECT_EQ(name3->palette().color(QPalette::Base), QColor(0x56, 0x34, 0x12));
    EXPECT_FALSE(wurf->isEnabled()) << "a finished game's presets are locked";
    EXPECT_EQ(w.Status, TWettkStatus::Fertig);
}

TEST_F(Kopfanzeige, Wettkampf)
{
    ASSERT_TRUE(EinzelwettbewerbNeu());
    WettkampfVorgaben();
    TWettkDef &w = *AktWettk();
    w.Bahnen = QStringLiteral("Bahn 9 bis 12");
    w.Probe.clear();
    w.Wurf1 = 7;
    w.Wertungsart = TWertungsart::DirekterVergleich;
    WettkampfdatenKopfAnzeigen();
    // Unlike the game, a competition replaces a range that is no longer offered with the first
    // entry, and the planned lanes 1 and 4 are derived from its text.
    EXPECT_EQ(w.Bahnen, QStringLiteral("Bahn 1 bis 4"));
    EXPECT_EQ(w.ErsteBahnPlan, 1);
    EXPECT_EQ(w.LetzteBahnPlan, 4);
    // An empty value is filled from the combo's first entry in the same way.
    EXPECT_EQ(w.Probe, QStringLiteral("5 min."));
    EXPECT_EQ(w.Wurf1, 25) << "the competition always reloads its preset";
    EXPECT_EQ(w.Spielart.text(), QStringLiteral("direkter Vergleich"));
    EXPECT_EQ(spielart->text(), QStringLiteral("direkter Vergleich"));
    EXPECT_TRUE(wurf->isEnabled());

    // The view's pointer may be null; the call must then return without touching the window still
    // on screen from before.
    KopfAnsichten().wettkampf = nullptr;
    w.Kurzname = QStringLiteral("anders");
    WettkampfdatenKopfAnzeigen();
    EXPECT_NE(kurz->text(), QStringLiteral("anders")) << "no window, nothing filled";
}

} // namespace
