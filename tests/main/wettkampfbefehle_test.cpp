// Loading a competition file by its first line and taking over the lanes' running games.
#include "app/main/wettkampfbefehle.h"
#include "engine/windows/wettkampfdateidialoge.h"
#include "main_fixture.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

TEST_F(HauptfensterTest, WettkampfLadenNachDerErstenZeile)
{
    WettkampfBefehleRegistrieren();
    QTemporaryDir ordner;
    const QString datenVorher = DatenDir, ordnerVorher = WettkampfdateiOrdner;
    DatenDir = QStringLiteral("/daten");
    WettkampfdateiOrdner = DatenDir;   // as the start-up read and the login leave it
    // the loader of the file's kind asks for its load options: only a competition offers the
    // final start once results are loaded
    QStringList geladen;
    const TDateiDialoge dialogeVorher = WettkampfDateiDialoge();
    WettkampfDateiDialoge().LadenBestaetigen = [&geladen](THinweisLaden &h) {
        h.CBErgebnisse->setChecked(true);
        geladen << (h.CBEndstart->isEnabled() ? QStringLiteral("Wettk") : QStringLiteral("Spiel"));
        return false;
    };
    struct Fall {
        const char *Name;
        const char *Inhalt;   // nullptr: no file
        const char *Erwartet;
    };
    for (const Fall &f : {Fall{"a.wkf", "MSpiel\r\nHeim\r\n", "Spiel"}, Fall{"b.wkf", "MWettk\n", "Wettk"},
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
        QString start;
        WettkampfDateiWaehlen = [&datei, &start](const QString &o) {
            start = o;
            return datei;
        };
        const QString erwartetStart = WettkampfdateiOrdner;
        Main->Ausfuehren(QStringLiteral("MLaden"));
        EXPECT_EQ(start, erwartetStart);   // the first load opens in the data folder
        EXPECT_EQ(geladen, f.Erwartet ? QStringList{QString::fromLatin1(f.Erwartet)} : QStringList{});
        EXPECT_EQ(WettkampfdateiOrdner, ordner.path());
    }
    // cancelled: the folder stays
    WettkampfdateiOrdner = QStringLiteral("/vorher");
    WettkampfDateiWaehlen = [](const QString &) { return QString(); };
    Main->Ausfuehren(QStringLiteral("MLaden"));
    EXPECT_EQ(WettkampfdateiOrdner, QStringLiteral("/vorher"));
    WettkampfdateiOrdner = ordnerVorher;
    DatenDir = datenVorher;
    WettkampfDateiDialoge() = dialogeVorher;
}

TEST_F(HauptfensterTest, UebernehmenFragtJedeBahn)
{
    WettkampfBefehleRegistrieren();
    const auto alt = BahnenAnzahl;
    BahnenAnzahl = 4;
    TBahnbusOffen bahnbus;
    Main->Ausfuehren(QStringLiteral("MUebernehmen"));
    BahnenAnzahl = alt;
    for (int bahn = 1; bahn <= 5; ++bahn)
        EXPECT_EQ(TBahnbusOffen::Nachrichten(bahn),
                  bahn <= 4 ? std::vector<std::vector<int>>{{41}} : std::vector<std::vector<int>>{})
            << bahn;
}
