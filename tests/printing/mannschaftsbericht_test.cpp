// A team report printed without a chosen team asks for the team; the team the team report shows
// is printed without a question; without teams or on cancel nothing is printed.
#include "foundation/records.h"
#include "foundation/state.h"
#include "foundation/ui/uiumgebung.h"
#include "printing/lldrucken.h"
#include "printing/mannschaftwahl.h"
#include "printing/wettkampfdruck.h"
#include "support/scripted_dialogs.h"

#include <QComboBox>
#include <gtest/gtest.h>

namespace {

class Mannschaftsbericht : public ::testing::Test {
protected:
    void SetUp() override
    {
        ZustandZuruecksetzen();
        WettkBelegt[2] = 1;
        TWettkDef &w = WettkDaten(2);
        w.Art = TWettkArt::Einzelwettbewerb;
        w.MannschaftAnzahl = 2;
        w.Mannschaftsliste[1] = 2;   // team order differs from the records
        w.Mannschaftsliste[2] = 1;
        w.Mannschaften[1].Name = QStringLiteral("Blau");
        w.Mannschaften[2].Name = QStringLiteral("Rot");
    }
    void TearDown() override
    {
        ModalAusfuehrenSetzen(nullptr);
        Zuruecksetzen(WettkDaten(2));
        ZustandZuruecksetzen();
    }
};

TEST_F(Mannschaftsbericht, OhneGewaehlteMannschaftWirdGefragt)
{
    TWettkDef &w = WettkDaten(2);
    QStringList angeboten;
    ModalAusfuehrenSetzen([&](QDialog *d) {
        auto *f = dynamic_cast<TMannschaftWahl *>(d);
        EXPECT_NE(f, nullptr);
        if (!f)
            return int(QDialog::Rejected);
        for (int i = 0; i < f->CMannschaft->count(); ++i)
            angeboten << f->CMannschaft->itemText(i);
        f->CMannschaft->setCurrentIndex(1);
        return int(QDialog::Accepted);
    });
    ASSERT_TRUE(WettkampfBindungSetzen(w, QStringLiteral("Mannschaftsbericht"), QString(), QString()));
    EXPECT_EQ(angeboten, (QStringList{QStringLiteral("Rot"), QStringLiteral("Blau")}));
    EXPECT_EQ(LLDrucken().Mannschaft, &w.Mannschaften[1]);
    EXPECT_EQ(AktMannschaft(), &w.Mannschaften[1]);

    // the team now shown is printed again without a question
    int fragen = 0;
    ModalAusfuehrenSetzen([&](QDialog *) { return ++fragen, int(QDialog::Rejected); });
    ASSERT_TRUE(WettkampfBindungSetzen(w, QStringLiteral("Mannschaftsbericht"), QString(), QString()));
    EXPECT_EQ(fragen, 0);
    EXPECT_EQ(LLDrucken().Mannschaft, &w.Mannschaften[1]);

    // a team of another slot does not count; cancelling prints nothing
    AktMannschaftSlot = 3;
    EXPECT_FALSE(WettkampfBindungSetzen(w, QStringLiteral("Mannschaftsbericht"), QString(), QString()));
    EXPECT_EQ(fragen, 1);
    // another kind binds no team and asks nothing
    EXPECT_TRUE(WettkampfBindungSetzen(w, QStringLiteral("Starterliste"), QString(), QString()));
    EXPECT_EQ(LLDrucken().Mannschaft, nullptr);
    EXPECT_EQ(fragen, 1);
}

TEST_F(Mannschaftsbericht, OhneMannschaftenEinHinweis)
{
    TWettkDef &w = WettkDaten(2);
    w.MannschaftAnzahl = 0;
    ScriptedDialogs dialoge;
    EXPECT_FALSE(WettkampfBindungSetzen(w, QStringLiteral("Mannschaftsbericht"), QString(), QString()));
    ASSERT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 1);
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Der Wettkampf hat keine Mannschaft !"));
}

} // namespace
