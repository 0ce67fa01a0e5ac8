// The relay's captions on the common boxes.
#include "foundation/ui/hinweise.h"
#include "relay/kleinefenster.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

// Builds the relay's shared boxes once, compares their captions, then answers the yes/no box from
// inside its own modal loop and finally releases all of them.
TEST(RelayDialoge, EigeneBeschriftungenUndJaBeimBeenden)
{
    RelayDialogeAnlegen();
    // notice, yes/no question, prompt
    EXPECT_EQ((QStringList{Hinweis->windowTitle(), HinweisJa->windowTitle(), HinweisKennwort->windowTitle()}),
              (QStringList{"Varlink", "Programm Ende", "Eingabefenster"}));
    EXPECT_TRUE(HinweisJa->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(HinweisKennwort->LKennwort->text().isEmpty());
    EXPECT_EQ(HinweisKennwort->EKennwort->toolTip(), QStringLiteral("Bitte Text eintragen !"));

    // The program-end question: "Ja" has the focus and answers Enter.
    QTimer::singleShot(0, [] {
        // FrageJaNein below blocks until its box is answered, so this key press has to be queued
        // first and runs from the box's event loop.
        QWidget *m = QApplication::activeModalWidget();
        ASSERT_EQ(m, HinweisJa);
        EXPECT_EQ(m->focusWidget(), HinweisJa->BtnJa);
        QTest::keyClick(m, Qt::Key_Return);
    });
    EXPECT_EQ(FrageJaNein(QStringLiteral("Programm wirklich beenden ?")), mrJa);
    EXPECT_EQ(HinweisJa->LText1->text(), QStringLiteral("Programm wirklich beenden ?"));
    DialogeFreigeben();
    // A null backend shows that releasing the boxes also took them out of use, leaving none
    // registered.
    EXPECT_EQ(DialogBackendAktuell(), nullptr);
}
