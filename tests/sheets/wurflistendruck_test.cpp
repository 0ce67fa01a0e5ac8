/*
 * Checks the printed throw lists and statistics by sending them through a replaced print dialog
 * into a PDF and reading its text back with pdftotext. spielAufbauen fills game 1 and AktWettkNr
 * makes it the current one; both are global, as is the dialog hook, so each printing test puts the
 * number and the hook back. Without pdftotext the text comes back empty and the text checks drop
 * out, while the return values of the print calls made so far are still checked.
 */
#include "foundation/records.h"
#include "foundation/state.h"
#include "lanes/results/wurflistendruck.h"

#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(Wurfliste, EreignisBuchstabenInFesterFolge)
{
    // Bit 0 stands for the first letter of FNÜVAKWZ and bit 7 for the last: 0x11 has bits 0 and 4
    // and gives F and A.
    EXPECT_EQ(WurfEreignisText(0x11), QStringLiteral("FA"));
    EXPECT_EQ(WurfEreignisText(0xFF), QStringLiteral("FNÜVAKWZ"));
    EXPECT_EQ(WurfEreignisText(0), QString());
}

// A team game with one player who played sets 1 and 3.
void spielAufbauen(TWettkDef &w)
{
    Zuruecksetzen(w);
    w.Art = TWettkArt::Mannschaftsspiel;
    w.Wurf1 = 15;
    w.Wurf2 = 15;
    w.Wurfwahl1 = 0;
    w.Wurfwahl2 = 3;
    w.Mannschaftsliste[1] = 1;
    w.Mannschaftsliste[2] = 2;
    w.Mannschaften[1].Name = QStringLiteral("KSC Gut Holz");
    w.Mannschaften[2].Name = QStringLiteral("SV Neunkirchen");
    w.Spielerliste[1] = 1;
    TSpielerDef &s = w.Spieler[1];
    s.Vorname = QStringLiteral("Jörg");
    s.Name = QStringLiteral("Müller");
    s.Eingewechselt = 1;
    s.Heimspieler = 1;
    s.Ergebnis1.Total = 268;
    // Set 2 stays empty, so the list has to leave out lane 2 altogether.
    for (int d : {1, 3}) {
        TSatzDef &satz = s.Ergebnis1.Satz[d];
        satz.Bahn = static_cast<quint8>(d);
        TWuerfeDef &wu = satz.Wuerfe;
        for (int p = 1; p <= 30; ++p) {
            wu.Ausgewertet[p] = 1;
            // Runs through 7, 4, 1, 8, 5, 2, 9, 6, 3, 0, so ten throws bring each count once. The
            // picture below sets as many low bits as pins, such as 0x7F for 7.
            wu.Holz[p] = static_cast<quint8>((p * 7) % 10);
            wu.Wurfbild[p] = static_cast<quint16>(0x4000 | ((1 << wu.Holz[p]) - 1));
        }
        wu.Fehlwurf[4] = 1;
        wu.Holz[4] = 0;
        wu.Ereignis[4] = 0x01;
        wu.Ereignis[16] = 0x10;
        wu.Ungueltig[9] = 1;
        wu.Ereignis[20] = 0x40;   // keyed in: no pin picture
        // Entered by hand, not summed from the throws above: 70 and 64 make the set's 134, and two
        // sets make the player's 268.
        satz.Volle = 70;
        satz.Abr = 64;
        satz.Fehler = 1;
        satz.TotalText.setText(QStringLiteral("134"));
    }
}

QString pdfText(const QString &pdf)
{
    // An empty result means that the tool is missing or gave nothing, so callers must not take it
    // for an empty page.
    const QString werkzeug = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (werkzeug.isEmpty())
        return {};
    QProcess p;
    p.start(werkzeug, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

TEST(Wurfliste, DruckAlsPdfMitSaetzenUndSummen)
{
    QTemporaryDir t;
    const QString pdf = t.filePath(QStringLiteral("wurfliste.pdf"));
    spielAufbauen(WettkDaten(1));
    AktWettkNr = 1;
    int dialoge = 0;
    // Stands in for the user: true accepts the dialog, false cancels it. The callback captures
    // locals by reference and so has to be unset before the test ends.
    DruckdialogSetzen([&](QPrinter &d) {
        ++dialoge;
        EXPECT_EQ(d.copyCount(), 1);
        d.setOutputFormat(QPrinter::PdfFormat);
        d.setOutputFileName(pdf);
        return true;
    });
    EXPECT_TRUE(WurflisteDrucken(WettkDaten(1).Spieler[1]));
    EXPECT_EQ(dialoge, 1);
    ASSERT_TRUE(QFile::exists(pdf));
    if (qEnvironmentVariableIsSet("VARNIX_WURFLISTE_PDF"))   // keeps the page for a look at it
        QFile::copy(pdf, qEnvironmentVariable("VARNIX_WURFLISTE_PDF"));
    const QString text = pdfText(pdf);
    if (!text.isEmpty()) {
        EXPECT_TRUE(text.contains(QStringLiteral("Spiel: KSC Gut Holz - SV Neunkirchen")));
        EXPECT_TRUE(text.contains(QStringLiteral("Spieler: Jörg Müller")));
        EXPECT_TRUE(text.contains(QStringLiteral("Ergebnis: 268 Holz")));
        EXPECT_TRUE(text.contains(QStringLiteral("Bahn 1")));
        EXPECT_TRUE(text.contains(QStringLiteral("Bahn 3")));
        EXPECT_FALSE(text.contains(QStringLiteral("Bahn 2")));
    }

    // a cancelled dialog prints nothing
    QFile::remove(pdf);
    DruckdialogSetzen([](QPrinter &) { return false; });
    EXPECT_FALSE(WurflisteDrucken(WettkDaten(1).Spieler[1]));
    // Proves the cancel only because the page of the first print was deleted above.
    EXPECT_FALSE(QFile::exists(pdf));
    DruckdialogSetzen({});
    AktWettkNr = 0;
}

TEST(Wurfliste, MehrsatzStatistikBeginntMitDemFuenftenSpielerEineNeueSeite)
{
    QTemporaryDir t;
    const QString pdf = t.filePath(QStringLiteral("statistik.pdf"));
    TWettkDef &w = WettkDaten(1);
    spielAufbauen(w);
    for (int i = 11; i <= 18; ++i) {
        w.Spielerliste[i] = i;
        w.Spieler[i] = w.Spieler[1];
        w.Spieler[i].Heimspieler = 0;
        w.Spieler[i].Name = QStringLiteral("Gast%1").arg(i);
    }
    // Player 13 takes no part, yet his place counts: page 1 covers places 11 to 14 with three
    // players, and 15 begins page 2.
    w.Spieler[13].Eingewechselt = 0;
    AktWettkNr = 1;
    DruckdialogSetzen([&](QPrinter &d) {
        d.setOutputFormat(QPrinter::PdfFormat);
        d.setOutputFileName(pdf);
        return true;
    });
    EXPECT_TRUE(WurfstatistikMehrsatzDrucken(false));
    // Hook and number are reset before the possible skip, because GTEST_SKIP leaves the test at
    // once.
    DruckdialogSetzen({});
    AktWettkNr = 0;
    const QString text = pdfText(pdf);
    if (text.isEmpty())
        GTEST_SKIP() << "pdftotext not installed";
    // pdftotext ends each page with a form feed, so the split gives one entry per page.
    const QStringList seiten = text.split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    ASSERT_GE(seiten.size(), 2);
    EXPECT_TRUE(seiten[0].contains(QStringLiteral("Seite 1")));
    EXPECT_TRUE(seiten[0].contains(QStringLiteral("Gast14")));
    EXPECT_FALSE(seiten[0].contains(QStringLiteral("Gast13")));   // did not take part
    EXPECT_FALSE(seiten[0].contains(QStringLiteral("Gast15")));
    EXPECT_TRUE(seiten[1].contains(QStringLiteral("Seite 2")));
    EXPECT_TRUE(seiten[1].contains(QStringLiteral("Gast15")));
    EXPECT_TRUE(seiten[1].contains(QStringLiteral("Gastmannschaft")));

    // up to two sets: one page, the home side, player 5 in the right-hand column
    w.Spielerliste[5] = 5;
    w.Spieler[5] = w.Spieler[1];
    w.Spieler[5].Name = QStringLiteral("Rechts");
    AktWettkNr = 1;
    DruckdialogSetzen([&](QPrinter &d) {
        d.setOutputFormat(QPrinter::PdfFormat);
        d.setOutputFileName(pdf);
        return true;
    });
    EXPECT_TRUE(WurfstatistikDrucken(true));
    DruckdialogSetzen({});
    AktWettkNr = 0;
    const QString zwei = pdfText(pdf);
    EXPECT_EQ(zwei.split(QLatin1Char('\f'), Qt::SkipEmptyParts).size(), 1);
    EXPECT_TRUE(zwei.contains(QStringLiteral("Heimmannschaft")));
    EXPECT_TRUE(zwei.contains(QStringLiteral("Spieler: Müller")));
    EXPECT_TRUE(zwei.contains(QStringLiteral("Spieler: Rechts")));
    EXPECT_TRUE(zwei.contains(QStringLiteral("korrekte linke Gasse:")));
}

} // namespace
