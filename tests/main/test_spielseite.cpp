// The team game window in the main window at 1600 x 1000: the game page shows its buttons
// above the data list, and the wheel over a list field without the focus scrolls the page.
#include "competitions/teamgame/spieldatenfenster.h"
#include "main_fixture.h"
#include "support/scripted_dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

TEST_F(HauptfensterTest, SpielseiteZeigtIhreKnoepfeUndRolltMitDemRad)
{
    ScriptedDialogs dialoge;
    SpieldatenRegistrieren(nullptr);
    Main->resize(1600, 1000);
    Main->show();
    AngemeldeterBenutzer.Angemeldet = true;
    SlotBelegen(1, TWettkArt::Mannschaftsspiel);
    AktWettkNr = 1;
    SpieldatenFensterZeigen(1);
    QApplication::processEvents();
    auto *f = dynamic_cast<TSpieldaten *>(KindFenster(faSpieldaten));
    ASSERT_TRUE(f);
    QWidget *bereich = Main->Kindbereich();
    ASSERT_TRUE(f->ScrollSpiel->isVisible());
    int knoepfe = 0;
    for (QPushButton *b : f->ScrollSpiel->widget()->findChildren<QPushButton *>()) {
        if (!b->isVisible())
            continue;
        ++knoepfe;
        const QRect r(b->mapTo(bereich, QPoint(0, 0)), b->size());
        EXPECT_TRUE(bereich->rect().contains(r)) << b->text().toStdString() << " bei " << r.y() << "+" << r.height()
                                                 << ", Bereich " << bereich->height();
    }
    EXPECT_GE(knoepfe, 4);

    // a lower area (the splitter dragged up): the page scrolls, a list field keeps its value
    Main->FensterhoeheSetzen(300, false);
    Main->HauptfensterAnordnen();
    QApplication::processEvents();
    QScrollBar *leiste = f->ScrollSpiel->verticalScrollBar();
    ASSERT_GT(leiste->maximum(), 0);
    f->CGruppe->addItems({QStringLiteral("Herren"), QStringLiteral("Damen")});
    f->CGruppe->setCurrentIndex(0);
    f->setFocus();
    const QPoint g = f->CGruppe->mapToGlobal(QPoint(5, 5));
    QWheelEvent rad(QPointF(5, 5), QPointF(g), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(f->CGruppe, &rad);
    EXPECT_EQ(leiste->value(), 8);
    EXPECT_EQ(f->CGruppe->currentIndex(), 0);
}
