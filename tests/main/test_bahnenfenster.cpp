// The lanes window in the main window: opened from its menu entry it fills the child-window
// area, and the current slot's start button stays usable while it is the active child.
#include "app/main/anzeigebefehle.h"
#include "lanes/panels/bahnen.h"
#include "lanes/panels/bahnwerkzeuge.h"
#include "main_fixture.h"
#include "support/scripted_dialogs.h"

#include <QAction>
#include <QApplication>
#include <QScrollArea>
#include <QToolButton>

TEST_F(HauptfensterTest, BahnenfensterFuelltDenKindbereichUndLaesstDenStartknopf)
{
    ScriptedDialogs dialoge;
    BahnwerkzeugeAnlegen(Main, Main->Kindbereich());
    AnzeigeBefehleRegistrieren();
    Main->resize(1600, 1000);
    Main->show();
    AngemeldeterBenutzer.Angemeldet = true;
    SlotBelegen(1, TWettkArt::Mannschaftsspiel, TWettkStatus::Neu);
    AktWettkNr = 1;
    for (int n = 1; n <= 4; ++n)
        Bahnen[n].Zustand = 1;
    Main->HauptfensterAktualisieren();
    QAction *eintrag = Main->Aktionen.at(QStringLiteral("MBahnenAnzeigen"));
    ASSERT_TRUE(eintrag->isEnabled());

    for (int ansicht : {4, 6}) {
        SCOPED_TRACE(ansicht);
        BahnenAnsicht = ansicht;
        eintrag->trigger();
        QApplication::processEvents();
        auto *f = dynamic_cast<TBahnen *>(KindFenster(faBahnen));
        ASSERT_TRUE(f);
        QWidget *bereich = Main->Kindbereich();
        QScrollArea *box = ansicht == 4 ? f->Scroll4Bahnen : f->Scroll6Bahnen;
        ASSERT_TRUE(box->isVisible());
        EXPECT_FALSE((ansicht == 4 ? f->Scroll6Bahnen : f->Scroll4Bahnen)->isVisible());
        EXPECT_GT(bereich->width(), 800);
        EXPECT_GT(bereich->height(), 400);
        EXPECT_EQ(QRect(box->mapTo(bereich, QPoint(0, 0)), box->size()), bereich->rect());
        EXPECT_EQ(AktivesFenster, faBahnen);
        EXPECT_TRUE(Main->Knoepfe.at(QStringLiteral("BtnWettkStart"))->isEnabled());
        EXPECT_FALSE(Main->Knoepfe.at(QStringLiteral("BtnWettkStop"))->isEnabled());
    }

    // "Formularfenster schließen" closes it like every other child window
    Main->Knoepfe.at(QStringLiteral("BtnSchliessen"))->click();
    QApplication::processEvents();
    EXPECT_EQ(KindFenster(faBahnen), nullptr);
    EXPECT_EQ(AktivesFenster, 0);
    BahnwerkzeugeFreigeben();
}
