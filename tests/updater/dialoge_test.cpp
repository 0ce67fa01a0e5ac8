// The updater's captions on the common boxes.
#include "foundation/ui/hinweise.h"
#include "updater/fenster.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <gtest/gtest.h>

TEST(UpdateDialoge, EigeneBeschriftungenUndDieGanzeFehlerliste)
{
    UpdateDialogeAnlegen();
    // notice, yes/no question, prompt
    EXPECT_EQ((QStringList{Hinweis->windowTitle(), HinweisJa->windowTitle(), HinweisKennwort->windowTitle()}),
              (QStringList{"Update", "Achtung !", "Programm nicht gefunden !"}));
    EXPECT_TRUE(HinweisKennwort->LKennwort->text().isEmpty());

    // The files that could not be installed: one a line, closed with "Schließen".
    QTimer::singleShot(0, [] {
        ASSERT_EQ(QApplication::activeModalWidget(), Hinweis);
        EXPECT_GE(Hinweis->LText2->height(), 2 * Hinweis->LText2->fontMetrics().height());
        ASSERT_EQ(Hinweis->BtnOk->text(), QStringLiteral("&Schließen"));
        Hinweis->BtnOk->click();
    });
    HinweisZeigen(QStringLiteral("Folgende Dateien konnten nicht installiert werden:"),
                  QStringLiteral("Daten/a.dat\nb.dat"));
    EXPECT_EQ(Hinweis->LText2->text(), QStringLiteral("Daten/a.dat\nb.dat"));
    DialogeFreigeben();
}
