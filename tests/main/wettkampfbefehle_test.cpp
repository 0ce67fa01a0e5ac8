// Loading a competition file by its first line and taking over the lanes' running games.
#include "app/main/wettkampfbefehle.h"
#include "main_fixture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

TEST_F(HauptfensterTest, WettkampfLadenNachDerErstenZeile)
{
    WettkampfBefehleRegistrieren();
    QTemporaryDir ordner;
    QStringList geladen;
    HauptfensterDienste().MannschaftsspielLaden = [&](const QString &d) { geladen << QStringLiteral("Spiel ") + d; return true; };
    HauptfensterDienste().EinzelwettbewerbLaden = [&](const QString &d) { geladen << QStringLiteral("Wettk ") + d; return true; };
    struct Fall {
        const char *Name;
        const char *Inhalt;   // nullptr: no file
        const char *Erwartet;
    };
    for (const Fall &f : {Fall{"a.wkf", "MSpiel\r\nHeim\r\n", "Spiel "}, Fall{"b.wkf", "MWettk\n", "Wettk "},
                          Fall{"c.wkf", "MTraining\n", nullptr}, Fall{"d.wkf", "", nullptr},
                          Fall{"fehlt.wkf", nullptr, nullptr}}) {
        SCOPED_TRACE(f.Name);
        geladen.clear();
        const QString datei = QDir(ordner.path()).filePath(QString::fromLatin1(f.Name));
        if (f.Inhalt) {
            QFile d(datei);
            ASSERT_TRUE(d.open(QIODevice::WriteOnly));
            d.write(f.Inhalt);
        }
        WettkampfDateiWaehlen = [&datei](const QString &) { return datei; };
        Main->Ausfuehren(QStringLiteral("MLaden"));
        EXPECT_EQ(geladen, f.Erwartet ? QStringList{QString::fromLatin1(f.Erwartet) + datei} : QStringList{});
        EXPECT_EQ(LetzterWettkampfOrdner, ordner.path());
    }
    // cancelled: the folder stays
    LetzterWettkampfOrdner = QStringLiteral("/vorher");
    WettkampfDateiWaehlen = [](const QString &) { return QString(); };
    Main->Ausfuehren(QStringLiteral("MLaden"));
    EXPECT_EQ(LetzterWettkampfOrdner, QStringLiteral("/vorher"));
    LetzterWettkampfOrdner.clear();
}

TEST_F(HauptfensterTest, UebernehmenFragtJedeBahn)
{
    WettkampfBefehleRegistrieren();
    const auto alt = BahnenAnzahl;
    BahnenAnzahl = 4;
    QList<std::pair<int, int>> gesendet;
    HauptfensterDienste().BahnNachrichtSenden1 = [&](int bahn, int b0) { gesendet << std::pair{bahn, b0}; };
    Main->Ausfuehren(QStringLiteral("MUebernehmen"));
    BahnenAnzahl = alt;
    EXPECT_EQ(gesendet, (QList<std::pair<int, int>>{{1, 41}, {2, 41}, {3, 41}, {4, 41}}));
}
