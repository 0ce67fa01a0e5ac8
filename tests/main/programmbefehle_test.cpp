// The program menu: outside programs as command lines without a shell, and the program end.
#include "app/main/programmbefehle.h"
#include "main_fixture.h"
#include "support/scripted_dialogs.h"

#include <algorithm>

TEST(Programmaufruf, BefehlszeileOhneShell)
{
    struct Fall {
        const char *Zeile, *Programm;
        QStringList Argumente;
        const char *Ordner;   // nullptr: the program folder
    };
    const QList<Fall> faelle{
        {"/opt/liga/ligaweb --fenster 2", "/opt/liga/ligaweb", {"--fenster", "2"}, "/opt/liga"},
        {"\"/opt/mein programm/start\" \"a b\"", "/opt/mein programm/start", {"a b"}, "/opt/mein programm"},
        {"kalender; rm -rf ~", "kalender;", {"rm", "-rf", "~"}, nullptr},   // no shell: just words
        {"   ", "", {}, nullptr},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Zeile);
        const TProgrammaufruf a = ProgrammaufrufAus(QString::fromUtf8(f.Zeile));
        EXPECT_EQ(a.Programm, QString::fromUtf8(f.Programm));
        EXPECT_EQ(a.Argumente, f.Argumente);
        if (*f.Programm) {
            EXPECT_EQ(a.Ordner, f.Ordner ? QString::fromUtf8(f.Ordner) : Programmordner);
        }
    }
}

TEST(Programmaufruf, NichtGefundenMitHinweis)
{
    const QString alt = Programm[2];
    ScriptedDialogs dialoge;
    Programm[2] = QString();
    EXPECT_FALSE(AussenprogrammStarten(2));
    Programm[2] = QStringLiteral("/gibt/es/nicht --x");
    EXPECT_FALSE(AussenprogrammStarten(2));
    // without an X display the first search also says once why no window can be found
    EXPECT_EQ(std::count_if(dialoge.anfragen().begin(), dialoge.anfragen().end(),
                            [](const auto &a) { return a.zeile1 == QStringLiteral("Das Programm wurde nicht gefunden !"); }),
              2);
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Das Programm wurde nicht gefunden !"));
    EXPECT_EQ(dialoge.letzte().zeile2, QStringLiteral("/gibt/es/nicht"));
    Programm[2] = alt;
}

TEST_F(HauptfensterTest, WindowsBeendenNurOhneLaufendesSpiel)
{
    ProgrammBefehleRegistrieren();
    TWettkDef &w = SlotBelegen(1, TWettkArt::Mannschaftsspiel, TWettkStatus::Gestartet);
    w.SpielLaeuft = 1;
    {
        TProgrammendeDialog dialog;
        TPortErsatz ersatz(Programmende, &dialog);
        Main->Ausfuehren(QStringLiteral("MWindowsBeenden"));
        EXPECT_TRUE(dialog.Modi.isEmpty());
        w.SpielLaeuft = 0;
        Main->Ausfuehren(QStringLiteral("MWindowsBeenden"));
        EXPECT_EQ(dialog.Modi, (QList<int>{1}));
        EXPECT_FALSE(AusschaltenNachEnde);   // the dialog decides
    }

    // without the program-end dialog: the program ends and asks for the power-off afterwards
    Main->Ausfuehren(QStringLiteral("MWindowsBeenden"));
    EXPECT_TRUE(AusschaltenNachEnde);
    AusschaltenNachEnde = false;
}
