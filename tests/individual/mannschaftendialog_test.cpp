/*
 * Works the team dialog by its buttons and fields and checks the competition slot behind it.
 * FormActivate loads the list and sets which buttons can be used, so it runs before the first
 * action and again when the slot or the mode has changed. Questions are answered by a script in
 * the order they come. In pick mode the dialog also writes to a target field and assigns a
 * starter.
 */
#include "competitions/individual/mannschaftendialog.h"
#include "competitions/individual/wettkmannschaften.h"
#include "engine/slots/mannschaften.h"
#include "foundation/state.h"
#include "support/scripted_dialogs.h"
#include "wettkampfslot.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

class MannschaftenDialogTest : public WettkampfSlotTest {
protected:
    void SetUp() override
    {
        WettkampfSlotTest::SetUp();
        // The limit for the players field of a team: 8 typed below becomes 6.
        w->MannschaftSpieler = 6;
    }
};

TEST_F(MannschaftenDialogTest, NeuBisVierundsechzigUndWertung)
{
    // One short of 64, so exactly one more team can be added.
    for (int k = 1; k <= 63; ++k)
        MannschaftAnhaengen(*w, QStringLiteral("T%1").arg(k), QString(), QString(), 0);
    TMannschaften d;
    d.FormActivate();
    EXPECT_TRUE(d.BtnNeu->isEnabled());
    d.MannschaftNeuClick();
    EXPECT_TRUE(d.CBWertung->isChecked()) << "the competition counts players";
    d.Felder[4]->setText(QStringLiteral("8"));
    EXPECT_EQ(d.Felder[4]->text(), QStringLiteral("6")) << "not more than the competition counts";
    d.CName->setCurrentText(QStringLiteral("T5"));
    d.BtnOk->click();
    // The refusal leaves the input in place, so a new name and a second click on Ok are enough.
    EXPECT_EQ(w->MannschaftAnzahl, 63) << "a name another team has is refused";
    d.CName->setCurrentText(QStringLiteral("Neu"));
    d.BtnOk->click();
    ASSERT_EQ(w->MannschaftAnzahl, 64);
    EXPECT_EQ(WettkMannschaft(*w, 64).Name, QStringLiteral("Neu"));
    EXPECT_EQ(WettkMannschaft(*w, 64).Spieler, 6);
    // The button's state is worked out here, from the 64 teams now present.
    d.FormActivate();
    EXPECT_FALSE(d.BtnNeu->isEnabled());
    d.MannschaftNeuClick();
    EXPECT_FALSE(d.PanelOffen()) << "no 65th team";
}

TEST_F(MannschaftenDialogTest, LoeschenFragtUndUebernehmenOrdnetZu)
{
    MannschaftAnhaengen(*w, QStringLiteral("Blau"), QString(), QString(), 0);
    MannschaftAnhaengen(*w, QStringLiteral("Rot"), QString(), QString(), 0);
    w->StarterAnzahl = 2;
    w->Spieler[1].Name = QStringLiteral("A");
    ASSERT_TRUE(SpielerMannschaftZuordnen(*w, 1, QStringLiteral("Blau")));
    TMannschaften d;
    d.FormActivate();
    d.Liste->selectRow(0);
    ScriptedDialogs f;
    // Answers in order: yes to deleting, no to deleting in spite of the members, and one for the
    // request that still follows the refusal.
    f.antworten(mrJa).antworten(mrNein).antworten(mrAbbrechen);
    d.MannschaftLoeschenClick();
    ASSERT_EQ(f.anfragen().size(), 3u);
    EXPECT_EQ(f.anfragen()[0].zeile1, QStringLiteral("Mannschaft Blau wirklich löschen ?"));
    EXPECT_EQ(f.anfragen()[1].zeile2, QStringLiteral("Trotzdem löschen ?"));
    EXPECT_EQ(w->MannschaftAnzahl, 2) << "the member question refused";

    // Pick mode: the chosen team is taken over and the starter put into it.
    QLineEdit feld;
    d.ZielName = &feld;
    // Record number of the starter who gets the picked team; the target field receives the name.
    d.ZielStarter = 2;
    d.AuswahlmodusSetzen(true);
    d.FormActivate();
    // Model rows count from zero, so row 1 is team 2, "Rot". Taking it over also sets its Fest
    // mark.
    d.Liste->setCurrentIndex(d.Modell->index(1, 0));
    d.Liste->selectRow(1);
    d.UebernehmenClick();
    EXPECT_EQ(feld.text(), QStringLiteral("Rot"));
    EXPECT_EQ(WettkMannschaft(*w, 2).Fest, 1);
    EXPECT_EQ(w->Spieler[2].MannschaftName, QStringLiteral("Rot"));
}

} // namespace
