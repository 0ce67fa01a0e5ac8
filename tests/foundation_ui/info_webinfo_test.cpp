#include "foundation/ui/info.h"
#include "foundation/ui/webinfo.h"
#include "foundation/ui/webansicht.h"
#include "support/scripted_dialogs.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTest>
#include <gtest/gtest.h>

TEST(Webinfo, AnfragenJeSeite)
{
    TWebinfoDaten d;
    // One server address ends in a slash and the other does not; both must lead to a single slash
    // before the path.
    d.ProduktServer = QStringLiteral("https://produkt.example/");
    d.TickerServer = QStringLiteral("https://ticker.example");
    d.Kundennummer = QStringLiteral("00000");
    d.Verband = QStringLiteral("DKB");
    d.Land = QStringLiteral("Bayern");
    d.Bezirk = QStringLiteral("Süd");
    d.Club = QStringLiteral("KC Gut & Holz");
    d.Passwort = QStringLiteral("a=b");

    // Form values are percent-encoded as UTF-8, which keeps a & or = inside a value from splitting
    // the body: "Gut & Holz" becomes Gut%20%26%20Holz and "a=b" becomes a%3Db. Pages 0 and 3 share
    // the newsletter address, while 4 and 8 use the ticker server and post their data.
    struct Fall {
        int seite;
        const char *titel, *adresse;
        bool post;
        const char *inhalt;
    } faelle[] = {
        {1, "Info", "https://produkt.example/Sport/Infodaten/infodaten.php", false, ""},
        {2, "Mannschaften", "https://produkt.example/Sport/Programm/Mannschaften/mannschaftlogin.html", false, ""},
        {4, "Liveticker", "https://ticker.example/index.php", true,
         "Verband=DKB&Land=Bayern&Bezirk=S%C3%BCd&Club=KC%20Gut%20%26%20Holz&Wettkampf=1"},
        {8, "Liveticker Anmeldung", "https://ticker.example/Service/service.php", true,
         "Verband=DKB&Land=Bayern&Bezirk=S%C3%BCd&Club=KC%20Gut%20%26%20Holz&Passwort=a%3Db"},
        {0, "Newsletter und Tipps", "https://produkt.example/Sport/Newsletter/newsletter.php", false, ""},
        {3, "Newsletter und Tipps", "https://produkt.example/Sport/Newsletter/newsletter.php", false, ""},
    };
    for (const Fall &f : faelle) {
        const TWebAnfrage a = WebinfoAnfrage(f.seite, d);
        EXPECT_EQ(a.Titel, QString::fromUtf8(f.titel)) << f.seite;
        EXPECT_EQ(a.Adresse.toString(), QString::fromLatin1(f.adresse)) << f.seite;
        EXPECT_EQ(a.Post, f.post) << f.seite;
        EXPECT_EQ(a.Inhalt, QByteArray(f.inhalt)) << f.seite;
    }
    // With this number page 2 posts it to another script instead of fetching the login page.
    d.Kundennummer = QStringLiteral("12345");
    const TWebAnfrage a = WebinfoAnfrage(2, d);
    EXPECT_TRUE(a.Post);
    EXPECT_EQ(a.Adresse.path(), QStringLiteral("/Sport/Programm/Mannschaften/mannschaften.php"));
    EXPECT_EQ(a.Inhalt, QByteArray("Kundennr=12345&Datensatz=0"));
    // Without a server the address is invalid, not a bare path, so a caller can test for it.
    d.ProduktServer.clear();
    EXPECT_FALSE(WebinfoAnfrage(1, d).Adresse.isValid());
}

TEST(Info, FortschrittTimerUndAboutBox)
{
    TInfo i;
    i.Distributoren[0] = {"Handel GmbH", "Weg 1", "12345 Ort", "0123", "a@b.example", "handel.example"};
    i.Distributoren[1] = {"Kordanek", "Straße 2", "54321 Stadt", "0456", "k@k.example", "kordanek.example"};
    // One object answers both ports and says that nobody is logged in, so the end of the start
    // screen has to begin a login, which it counts.
    struct TProgramm : IInfoStatus, IInfoAnmeldung {
        int logins = 0;
        TInfoStatus Status() override
        {
            return TInfoStatus{"CAN Karte Ok !", "Chipkarte Ok !", "12345678", "V1.23456789012345", "K2"};
        }
        void VersionAnfragen() override {}
        bool Angemeldet() override { return false; }
        void Starten() override { ++logins; }
    } programm;
    TPortErsatz<decltype(InfoStatus), IInfoStatus> status(InfoStatus, &programm);
    TPortErsatz<decltype(InfoAnmeldung), IInfoAnmeldung> anmeldung(InfoAnmeldung, &programm);
    const int &logins = programm.logins;
    i.Einrichten();
    EXPECT_EQ(i.LDistrTel->text(), QStringLiteral("Tel: 0123"));
    // Changing the index alone does not touch the labels; Einrichten has to run again to copy the
    // chosen entry.
    i.Distributor = 1;
    i.Einrichten();
    EXPECT_EQ(i.LDistrName->text(), QStringLiteral("Kordanek"));
    EXPECT_EQ(i.LDistrEmail->text(), QStringLiteral("email: k@k.example"));

    i.show();
    // Long values are cut to fit: the customer label takes the first 5 characters of 12345678, the
    // control label the first 13 of its version text.
    i.StatusAnzeigen();
    EXPECT_EQ(i.LKunde->text(), QStringLiteral("12345"));
    EXPECT_EQ(i.LSteuerung->text(), QStringLiteral("V1.2345678901"));
    // Half-way progress leaves the timer off; 100 starts the four seconds after which the window
    // hides itself.
    i.NextStep(50);
    EXPECT_FALSE(i.HideTimer.isActive());
    i.NextStep(100);
    EXPECT_TRUE(i.HideTimer.isActive());
    EXPECT_EQ(i.HideTimer.interval(), 4000);
    // Called directly to save the wait. It hides the window and, as nobody is logged in, starts
    // the login exactly once.
    i.HideTimerTimer();
    EXPECT_FALSE(i.isVisible());
    EXPECT_EQ(logins, 1);

    // the about box: no progress part, a click closes it
    i.show();
    EXPECT_TRUE(i.ProgressBar->isHidden());
    EXPECT_TRUE(i.LLaden->isHidden());
    QString geoeffnet;
    i.SeiteOeffnen = [&](const QString &u) { geoeffnet = u; };
    i.HerstellerWeb = QStringLiteral("kordanek.example");
    QTest::mouseClick(i.LCopyright2, Qt::LeftButton);
    EXPECT_EQ(geoeffnet, QStringLiteral("https://kordanek.example/index.html"));
    EXPECT_FALSE(i.isVisible());
}

// The browser lives in a module of the program folder. Without it the window says so and
// closes; the built module is found and offers the browser interface.
TEST(Webinfo, BrowsermodulWirdErstBeiBedarfGeladen)
{
    ScriptedDialogs dialoge;
    TWebinfoDaten d;
    d.ProduktServer = QStringLiteral("https://produkt.example");
    TWebinfo w;
    w.Daten = d;
    w.Seite = 1;
    w.FormActivate();   // the test program's folder holds no module
    // Handles whatever activation has queued before the messages are counted.
    QCoreApplication::processEvents();
    ASSERT_EQ(dialoge.anfragen().size(), 1u);
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Die Webansicht kann nicht geladen werden !"));
    EXPECT_EQ(w.Browser(), nullptr);

    QString fehler;
    EXPECT_EQ(WebansichtModul(QStringLiteral("/nicht/da"), &fehler), nullptr);
    EXPECT_FALSE(fehler.isEmpty());
    // The good folder is tried after the failing one, so an earlier failure must not stick. The
    // folder name comes in as a compile-time macro.
    EXPECT_NE(WebansichtModul(QStringLiteral(VARNIX_PROGRAMMORDNER), &fehler), nullptr) << fehler.toStdString();
}
