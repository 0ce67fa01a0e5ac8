// Player cards in the real program: the card reader named in Varnix.inf is a PC/SC reader (pcscd
// with the vpcd reader and a card of our own); the card editor reads and writes the card, and a
// player's identity card fills the player row of a team game.
#include "support/karten/virtuellekarte.h"
#include "support/xsitzung/xsitzung.h"
#include "foundation/inifile.h"

#include <gtest/gtest.h>

namespace {

QByteArray kartentext(const TVirtuelleKarte &k, int von) { return k.Speicher().mid(von).split('\0').first(); }

bool feldZeigt(const TWidget &x, const char *name, const char *text)
{
    return x.art == QLatin1String("feld") && x.name == QLatin1String(name) && x.text == QLatin1String(text);
}

} // namespace

XSITZUNG_TEST(Vereinsabend, SpielerkarteImPcscLeser)
{
    TPcscDienst &dienst = TPcscDienst::Instanz();
    ASSERT_TRUE(dienst.Fehler().isEmpty()) << dienst.Fehler().toStdString();
    TVirtuelleKarte &karte = dienst.Karte();
    karte.Leeren();
    karte.Beschreiben(0, QByteArray("Mitarbeiter\0", 12));
    karte.Beschreiben(73, QByteArray("Berg\0", 5));
    karte.Einlegen(true);

    TXLauf lauf;
    TWurzel w{QString()};
    {
        IniFile inf(w.inf());
        inf.writeInt(QStringLiteral("System"), QStringLiteral("Chipkarte"), 3);
        inf.writeString(QStringLiteral("System"), QStringLiteral("ChipkarteLeser"), TPcscDienst::LeserName());
        ASSERT_TRUE(inf.save());
    }
    OHNE_FEHLER(lauf.fenstermanager());
    OHNE_FEHLER(lauf.programm(QStringLiteral(VARNIX_PROGRAMM), w));
    TSitzung s(lauf.standDatei);
    OHNE_FEHLER(s.anmelden());

    // the editor reads the card as it opens; a first name typed in is written onto the card
    const auto knopf = s.hauptknopf(QStringLiteral("BtnSpielerkarte"));
    WIDGET_DA(knopf, "kein Knopf Spielerkarte (der Leser ist nicht bereit)");
    ASSERT_TRUE(TSitzung::klicken(*knopf));
    WIDGET_DA(s.warteAuf([](const TWidget &x) { return feldZeigt(x, "EName", "Berg"); }), "der Editor zeigt die Karte nicht");
    ASSERT_TRUE(s.fensterStehtStill(QStringLiteral("Spielerkarte")));
    const auto vorname = s.widget(QString(), QStringLiteral("feld"), QStringLiteral("EVorname"));
    WIDGET_DA(vorname, "kein Vorname");
    ASSERT_TRUE(TSitzung::eingeben(*vorname, QStringLiteral("Anna")));
    const auto schreiben = s.widget(QString(), QStringLiteral("knopf"), QStringLiteral("BtnSpeichern"));
    WIDGET_DA(schreiben, "kein Knopf Karte schreiben");
    ASSERT_TRUE(TSitzung::klicken(*schreiben));
    ASSERT_TRUE(XWarten([&] { return kartentext(karte, 52) == "Anna"; }, 20000)) << s.text().toStdString();
    EXPECT_EQ(kartentext(karte, 73), QByteArray("Berg"));
    const auto zurueck = s.widget(QString(), QStringLiteral("knopf"), QStringLiteral("BtnZurueck"));
    WIDGET_DA(zurueck, "kein Knopf Zurück");
    ASSERT_TRUE(TSitzung::klicken(*zurueck));

    // another player's identity card in the reader: a click into a player's name takes it over
    karte.Einlegen(false);
    karte.Leeren();
    karte.Beschreiben(0, QByteArray("Skarte\0", 7));
    karte.Beschreiben(10, QByteArray("Kranz\0", 6));
    karte.Beschreiben(41, QByteArray("Erna\0", 5));
    karte.Beschreiben(72, QByteArray("123456\0", 7));
    karte.Beschreiben(79, QByteArray("01021980\0", 9));
    karte.Einlegen(true);
    OHNE_FEHLER(s.mannschaftsspielNeu());
    const auto seite = s.warteAuf([](const TWidget &x) {
        return x.fenster == QLatin1String("Navigation") && x.art == QLatin1String("eintrag") && x.text == QLatin1String("Mannschaftsdaten");
    });
    WIDGET_DA(seite, "keine Seite Mannschaftsdaten");
    ASSERT_TRUE(TSitzung::klicken(*seite));
    const auto name = s.widget(QStringLiteral("Kind"), QStringLiteral("feld"), QStringLiteral("EHeimName1"));
    WIDGET_DA(name, "kein Spielerfeld");
    ASSERT_TRUE(s.fensterStehtStill(QStringLiteral("Main")));
    // the reader may still report the card taken out: click again until the row shows the player
    int runde = 0;
    ASSERT_TRUE(XWarten([&] {
        if (s.finden([](const TWidget &x) { return feldZeigt(x, "EHeimName1", "Kranz"); }))
            return true;
        if (runde++ % 20 == 0)
            TSitzung::klicken(*name);
        return false;
    }, 30000)) << s.text().toStdString();
    WIDGET_DA(s.warteAuf([](const TWidget &x) { return feldZeigt(x, "EHeimVorname1", "Erna"); }), "kein Vorname");
    WIDGET_DA(s.warteAuf([](const TWidget &x) { return feldZeigt(x, "EHeimPassnr1", "123456"); }), "keine Passnummer");
    EXPECT_GT(karte.Befehle(0xB0), 0);
    ASSERT_TRUE(lauf.beenden(s)) << "das Programm endete nicht\n" << s.text().toStdString();
}
