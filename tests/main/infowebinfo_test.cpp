// What the settings file says, read at start, in the windows: the menu's "Info..." shows the firm
// Distributor names, with its contact data from the program folder's file, and opens its web site; "Newsletter und Tipps...", "Mannschaften am
// Server..." and the start page's "Info" open their pages on the product's server with the
// customer number, or say which setting is missing; the booking plan takes the form font and
// the referee and game-director lists their colour.
#include "allefenster_fixture.h"

#include "app/main/datenlistekommandos.h"
#include "app/main/hauptfensterbefehle.h"
#include "app/main/programmstart.h"
#include "club/belegung.h"
#include "competitions/teamgame/schiedsrichter.h"
#include "app/ports.h"
#include "data/settings/laden.h"
#include "foundation/ui/befehlsnamen.h"
#include "foundation/ui/info.h"
#include "foundation/ui/webinfo.h"
#include "support/scripted_dialogs.h"
#include "support/umgebung.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

class InfoWebinfoTest : public AlleFensterTest {
protected:
    // The settings read at start from `inf`, the contact file of the program folder (none for an
    // empty `firmen`), then the start's creators of the two windows.
    void starten(const QByteArray &inf, const QByteArray &firmen = QByteArray())
    {
        const QString programm = m_wurzel.path() + QStringLiteral("/programm");
        ASSERT_TRUE(QDir().mkpath(programm));
        QFile::remove(programm + QStringLiteral("/Distributoren.inf"));
        if (!firmen.isEmpty()) {
            QFile d(programm + QStringLiteral("/Distributoren.inf"));
            ASSERT_TRUE(d.open(QIODevice::WriteOnly));
            d.write(firmen);
        }
        ASSERT_TRUE(QDir().mkpath(m_wurzel.path() + QStringLiteral("/Varnix")));
        QFile f(m_wurzel.path() + QStringLiteral("/Varnix/Varnix.inf"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inf);
        f.close();
        EinstellungenLadenAus(programm);
        StartobjekteLeeren();
        StandardStartobjekteRegistrieren();
        for (const TStartZeile &z : Startfolge())
            if (qstrcmp(z.Klasse, "TInfo") != 0 && qstrcmp(z.Klasse, "TWebinfo") != 0)
                StartobjektRegistrieren(QString::fromLatin1(z.Klasse), [] {});
        StartobjekteErzeugen([](int) {});
        StartobjekteLeeren();
        ASSERT_NE(Info, nullptr);
        ASSERT_NE(Webinfo, nullptr);
    }
    void TearDown() override
    {
        // the settings back at their defaults: no value of this test reaches the next one
        QFile::remove(m_wurzel.path() + QStringLiteral("/Varnix/Varnix.inf"));
        EinstellungenLadenAus(m_wurzel.path() + QStringLiteral("/programm"));
        ModalAusfuehrenSetzen(nullptr);
        delete Info;
        Info = nullptr;
        delete Webinfo;
        Webinfo = nullptr;
        AlleFensterTest::TearDown();
    }
    QTemporaryDir m_wurzel;
    Datenwurzel m_datenwurzel{m_wurzel.path()};
};

// Two firms of an installation, in Windows-1252 as shipped.
const QByteArray Firmen = "[Vertrieb]\r\nName=Kegeltechnik M\xfcller\r\nAnschrift=Bahnweg 9\r\nOrt=01234 Musterstadt\r\n"
                          "Tel=0111 / 22 33\r\nEmail=info@kegeltechnik.example\r\nWeb=www.kegeltechnik.example\r\n"
                          "[Hersteller]\r\nName=Werk Software\r\nAnschrift=Hauptstra\xdf" "e 1\r\nOrt=09876 Werkstadt\r\n"
                          "Tel=0999 / 88\r\nEmail=hotline@werk.example\r\nWeb=www.werk.example\r\n";

} // namespace

TEST_F(InfoWebinfoTest, InfoZeigtDenDistributorUndWebinfoDieSeitenDesProduktservers)
{
    ScriptedDialogs dialoge;
    starten("[Allgemein]\r\nDistributor=0\r\n[System]\r\nChipkarte=0\r\n"
            "[Internet]\r\nUpdateserver=127.0.0.1:8123\r\nKundennr=4711\r\n",
            Firmen);

    // "Info...": the distributing firm of Distributor 0, the notice, the card reader's state
    QStringList gezeigt;
    QString geoeffnet;
    ModalAusfuehrenSetzen([&](QDialog *d) {
        if (d == Info && ::Distributor == 0) {
            EXPECT_EQ(Info->LDistrName->text(), QStringLiteral("Kegeltechnik Müller"));
            EXPECT_EQ(Info->LDistrOrt->text(), QStringLiteral("01234 Musterstadt"));
            EXPECT_EQ(Info->LDistrTel->text(), QStringLiteral("Tel: 0111 / 22 33"));
            EXPECT_EQ(Info->LDistrEmail->text(), QStringLiteral("email: info@kegeltechnik.example"));
            EXPECT_FALSE(Info->LCopyright1->text().isEmpty());
            EXPECT_FALSE(Info->Logo->pixmap().isNull());
            EXPECT_EQ(Info->LKarteStatus->text(), QStringLiteral("Chipkarte nicht vorhanden !"));
            Info->SeiteOeffnen = [&](const QString &u) { geoeffnet = u; };
            Info->DistributorWebKlick();
        }
        if (d == Webinfo) {
            const TWebAnfrage a = WebinfoAnfrage(Webinfo->Seite, Webinfo->Daten);
            gezeigt << a.Titel << a.Adresse.toString() << QString::fromLatin1(a.Inhalt);
        }
        return 0;
    });
    Main->Aktionen.at(QStringLiteral("MInfo"))->trigger();
    EXPECT_EQ(geoeffnet, QStringLiteral("https://www.kegeltechnik.example"));
    // Distributor changed by the set-up: the next showing names the maker, whose site the
    // maker's link opens
    ::Distributor = 1;
    Main->Aktionen.at(QStringLiteral("MInfo"))->trigger();
    EXPECT_EQ(Info->LDistrName->text(), QStringLiteral("Werk Software"));
    EXPECT_EQ(Info->LDistrAnschrift->text(), QStringLiteral("Hauptstraße 1"));
    Info->HerstellerKlick();
    EXPECT_EQ(geoeffnet, QStringLiteral("https://www.werk.example/index.html"));

    gezeigt.clear();
    ASSERT_TRUE(BefehlAusfuehren(QString::fromLatin1(Befehl::MTipps)));
    ASSERT_TRUE(BefehlAusfuehren(QString::fromLatin1(Befehl::MServer)));
    EXPECT_EQ(gezeigt, (QStringList{QStringLiteral("Newsletter und Tipps"),
                                    QStringLiteral("https://127.0.0.1:8123/Sport/Newsletter/newsletter.php"), QString(),
                                    QStringLiteral("Mannschaften"),
                                    QStringLiteral("https://127.0.0.1:8123/Sport/Programm/Mannschaften/mannschaften.php"),
                                    QStringLiteral("Kundennr=4711&Datensatz=0")}));
    // the start page's "Info" once the news check reached the server
    gezeigt.clear();
    Aktualisierung->InternetErreichbarSetzen();
    ASSERT_TRUE(Aktualisierung->InternetErreichbar());
    Main->LInfoClick();
    EXPECT_EQ(gezeigt, (QStringList{QStringLiteral("Info"), QStringLiteral("https://127.0.0.1:8123/Sport/Infodaten/infodaten.php"),
                                    QString()}));
}

// Without the contact file, or with one that lacks the chosen firm, the block names the file and
// the web label opens nothing.
TEST_F(InfoWebinfoTest, InfoOhneLesbareKontaktdatenNenntDieDatei)
{
    const struct {
        const char *fall;
        QByteArray inf, firmen;
    } faelle[] = {
        {"keine Datei", "[Allgemein]\r\nDistributor=0\r\n", QByteArray()},
        {"Firma fehlt", "[Allgemein]\r\nDistributor=1\r\n", "[Vertrieb]\r\nName=Nur Vertrieb\r\n"},
        {"kein INI-Text", "[Allgemein]\r\nDistributor=0\r\n", QByteArray("\x00\x01\xff[", 4)},
    };
    for (const auto &f : faelle) {
        ScriptedDialogs dialoge;
        starten(f.inf, f.firmen);
        QString geoeffnet;
        ModalAusfuehrenSetzen([&](QDialog *d) {
            if (d == Info) {
                Info->SeiteOeffnen = [&](const QString &u) { geoeffnet = u; };
                Info->DistributorWebKlick();
            }
            return 0;
        });
        Main->Aktionen.at(QStringLiteral("MInfo"))->trigger();
        EXPECT_EQ(Info->LDistrName->text(), QStringLiteral("Kontaktdaten fehlen !")) << f.fall;
        EXPECT_TRUE(Info->LDistrAnschrift->text().contains(QStringLiteral("Distributoren.inf fehlt oder ist fehlerhaft")))
            << f.fall;
        EXPECT_TRUE(Info->LDistrTel->text().isEmpty()) << f.fall;
        EXPECT_TRUE(geoeffnet.isEmpty()) << f.fall;
        delete Info;
        Info = nullptr;
        delete Webinfo;
        Webinfo = nullptr;
    }
}

TEST_F(InfoWebinfoTest, OhneProduktserverSagtWebinfoWelcheEinstellungFehlt)
{
    ScriptedDialogs dialoge;
    starten("[Internet]\r\nKundennr=4711\r\n");
    int gezeigt = 0;
    ModalAusfuehrenSetzen([&](QDialog *) { return ++gezeigt, 0; });
    ASSERT_TRUE(BefehlAusfuehren(QString::fromLatin1(Befehl::MTipps)));
    EXPECT_EQ(gezeigt, 0);
    ASSERT_EQ(dialoge.anfragen().size(), 1u);
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Es ist kein Updateserver eingetragen."));
    EXPECT_TRUE(dialoge.letzte().zeile2.contains(QStringLiteral("Updateserver")));
}

TEST_F(InfoWebinfoTest, FormularschriftImBelegungsplanUndFarbeDerSpielleiterliste)
{
    ScriptedDialogs dialoge;
    starten("[Anpassen]\r\nFormFontName=DejaVu Serif\r\nFormFontSize=13\r\n"
            "[Color]\r\nColorSpielleiter=255\r\n");
    NavigationAusfuehren(QStringLiteral("Bahnbelegung"), QStringLiteral("Belegungsplan"));
    TBelegung *plan = Belegungsfenster();
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->GridBahnbelegung->font().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(plan->GridBahnbelegung->font().pointSize(), 13);
    delete plan;
    DatenlisteLoesen();
    for (QDialog *liste : std::initializer_list<QDialog *>{new TSpielleiter, new TSchiedsrichter}) {
        EXPECT_EQ(liste->palette().color(liste->backgroundRole()), QColor(Qt::red)) << liste->windowTitle().toStdString();
        delete liste;
    }
}
