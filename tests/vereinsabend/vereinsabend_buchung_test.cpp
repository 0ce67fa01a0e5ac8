// A lane booking saved from its list page; a team saved in the first session loaded into a game
// at once.
#include "support/xsitzung/xsitzung.h"

#include <gtest/gtest.h>

XSITZUNG_TEST(Vereinsabend, BuchungAusDerListeUndMannschaftSofortImSpiel)
{
    TXLauf lauf;
    TWurzel w(lauf.canUrl);
    ASSERT_FALSE(w.wurzel.isEmpty());
    OHNE_FEHLER(lauf.fenstermanager());
    OHNE_FEHLER(lauf.bahnsimulator(QStringLiteral(BAHNSIMULATOR_PROZESS)));
    OHNE_FEHLER(lauf.programm(QStringLiteral(VARNIX_PROGRAMM), w));
    TSitzung s(lauf.standDatei);
    OHNE_FEHLER(s.anmelden());

    ASSERT_TRUE(lauf.beenden(s)) << "das Programm endete nicht\n" << s.text().toStdString();
    EXPECT_EQ(lauf.varnix.exitCode(), 0);
}
