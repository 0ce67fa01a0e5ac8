// The team game window in the main window at 1600 x 1000: the game page shows its buttons
// above the data list (also in the first layout over the games' list), and the wheel over a
// list field without the focus scrolls the page.
#include "competitions/teamgame/spieldatenfenster.h"
#include "foundation/port.h"
#include "listenattrappe.h"
#include "main_fixture.h"
#include "support/scripted_dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <QScopeGuard>

namespace {

// A team game in slot 1 shown in the main window at 1600 x 1000; null when it did not open.
TSpieldaten *spielOeffnen()
{
    SpieldatenRegistrieren(nullptr);
    Main->resize(1600, 1000);
    Main->show();
    AngemeldeterBenutzer.Angemeldet = true;
    SlotBelegen(1, TWettkArt::Mannschaftsspiel);
    AktWettkNr = 1;
    SpieldatenFensterZeigen(1);
    QApplication::processEvents();
    return dynamic_cast<TSpieldaten *>(KindFenster(faSpieldaten));
}

} // namespace

TEST_F(HauptfensterTest, SpielseiteZeigtIhreKnoepfeUndRolltMitDemRad)
{
    ScriptedDialogs dialoge;
    TSpieldaten *f = spielOeffnen();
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

// The first layout (no list height stored, the games' list below): the game page stands whole
// above the list, and the list keeps room of its own. A height the user stored still holds.
TEST_F(HauptfensterTest, ErsteAnordnungLaesstDieSpielseiteGanz)
{
    ScriptedDialogs dialoge;
    TGridDef layout;
    layout.Hoehe = ListenhoeheVorgabe;
    TListeMitLayout liste;
    liste.layout = &layout;
    TPortErsatz listenErsatz(Datenliste, &liste);
    const auto zurueck = qScopeGuard([] { AktSpaltenLayout = nullptr; });
    TSpieldaten *f = spielOeffnen();
    ASSERT_TRUE(f);
    ASSERT_EQ(AktSpaltenLayout, &layout);
    // the page is taller than the list's default height, which alone would cut it
    EXPECT_GT(f->ScrollSpiel->widget()->minimumSizeHint().height(), ListenhoeheVorgabe);
    QWidget *bereich = Main->Kindbereich();
    const int unten = [&] {
        int u = 0;
        for (QPushButton *b : f->ScrollSpiel->widget()->findChildren<QPushButton *>())
            if (b->isVisible())
                u = std::max(u, b->mapTo(bereich, QPoint(0, b->height())).y());
        return u;
    }();
    EXPECT_LE(unten, bereich->height()) << "Bereich " << bereich->height();
    EXPECT_EQ(f->ScrollSpiel->verticalScrollBar()->maximum(), 0);
    EXPECT_GE(Main->GridPanel->height(), 60);

    // a stored height is the user's: it holds
    layout.Hoehe = 300;
    liste.tabelle.clear();
    SpieldatenFensterZeigen(1);
    QApplication::processEvents();
    EXPECT_EQ(Main->Fensterhoehe, 300);
}
