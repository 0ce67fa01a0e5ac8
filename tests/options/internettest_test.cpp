// The internet test of the internet page against a local HTTP server: the form it posts, the
// result label, the reachability flag and the notice of a failed post.
#include "optionen_fixture.h"

#include "app/options/internettest.h"
#include "app/options/optionen.h"
#include "app/ports.h"
#include "data/settings/laden.h"
#include "support/options/fakehttp.h"

#include <QDir>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <memory>

namespace {

// Clicks "Internet testen" and runs the event loop until the post has ended.
QString testen(TOptionen &o)
{
    o.LInternetTest->click();
    while (o.InternetTest->Laeuft())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_TRUE(o.LInternetTest->isEnabled());
    return o.LInternetTestErg->text();
}

// Counts the version checks that reached the update server.
class TErreichbarkeit : public TAktualisierungFehlt {
public:
    int erreichbar = 0;
    void InternetErreichbarSetzen() override { ++erreichbar; }
};

}  // namespace

TEST_F(OptionenTest, InternetTestWertetDieAntwortAus)
{
    struct Fall {
        const char *antwort;   // nullptr: nothing listens
        const char *ergebnis;
        bool erreichbar;
    };
    const Fall faelle[] = {
        {"xx41", "Ok Version: 41", true},
        {"xx00", "Ok", false},
        {"x4", "Ok", false},
        {"", "Ok", false},
        {nullptr, "Fehler", false},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.ergebnis);
        dialoge.leeren();
        TErreichbarkeit aktualisierung;
        TPortErsatz ersatz(Aktualisierung, &aktualisierung);
        std::unique_ptr<TFakeHttp> http;
        if (f.antwort) {
            http = std::make_unique<TFakeHttp>(QByteArray(f.antwort));
            Updateserver = QString::fromLatin1(http->Adresse() + "/");
        } else {
            Updateserver = QStringLiteral("http://127.0.0.1:") + QString::number(FreierPort());
        }
        TOptionen o;
        o.Dienste = &dienste;
        o.SeiteZeigen(11);
        o.FormActivate();
        EXPECT_TRUE(o.LInternetTestErg->text().isEmpty());

        EXPECT_EQ(testen(o), QString::fromUtf8(f.ergebnis));
        EXPECT_EQ(aktualisierung.erreichbar, f.erreichbar ? 1 : 0);
        if (http) {
            EXPECT_EQ(http->Anfragezeile, QByteArray("POST /Update/VarnixVersion.php HTTP/1.1"));
            EXPECT_TRUE(http->Kopf.contains("multipart/form-data; boundary="));
            EXPECT_TRUE(http->Inhalt.contains("form-data; name=\"Programm\"\r\n\r\nVarnix\r\n"));
            // No lane control reported a number yet: "00000" in six characters.
            EXPECT_TRUE(http->Inhalt.contains("form-data; name=\"Kundennr\"\r\n\r\n000000\r\n"));
            EXPECT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 0);
        } else {
            ASSERT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 1);
            EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Der Internettest ist fehlgeschlagen:"));
            EXPECT_FALSE(dialoge.letzte().zeile2.isEmpty());
        }
    }
}

TEST_F(OptionenTest, InternetTestOhneUpdateserver)
{
    Updateserver = QStringLiteral("  ");
    TOptionen o;
    o.Dienste = &dienste;
    o.SeiteZeigen(11);
    o.FormActivate();
    EXPECT_EQ(testen(o), QStringLiteral("Fehler"));
    ASSERT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 1);
    EXPECT_EQ(dialoge.letzte().zeile2, QStringLiteral("Es ist kein Updateserver eingetragen."));
}

TEST(InternetTestForm, KundennummerSechsstellig)
{
    EXPECT_EQ(InternetTestKundennummer(QStringLiteral("12345")), QStringLiteral("012345"));
    EXPECT_EQ(InternetTestKundennummer(QStringLiteral("1234567")), QStringLiteral("123456"));
}

TEST_F(OptionenTest, UpdateserverKommtAusDerEinstellungsdatei)
{
    // the start-up read takes the settings file from the data root
    ASSERT_TRUE(startLesen([](IniFile &ini) {
        ini.writeString(QStringLiteral("Internet"), QStringLiteral("Updateserver"), QStringLiteral("https://update.example.org"));
    }));
    EXPECT_EQ(Updateserver, QStringLiteral("https://update.example.org"));
    ASSERT_TRUE(ok([](TOptionenWerte &) {}));
    EXPECT_EQ(wert("Internet", "Updateserver"), QStringLiteral("https://update.example.org"));
}
