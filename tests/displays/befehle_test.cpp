/*
 * Checks the text lines that drive the lane monitors and info displays: fields joined by '|', led
 * by a command number. The larger builders read a competition held in memory, which two helpers
 * fill, and the result is compared with a literal line or by its field count. Info lines also go
 * through the display program's receiver, whose stored block must then hold what the competition
 * held. Every competition is local to its test, so the tests need no order among themselves.
 */
#include "anzeigeempfang.h"
#include "displays/infobefehle.h"
#include "displays/monitorbefehle.h"
#include "foundation/bahnzustand.h"
#include "foundation/records.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// Keeps number and display text of each value in step, so a builder gives the same figures
// whichever form it reads. A fault count of 0 gets no text, while the other values show their 0.
// Arguments must fit an unsigned 16-bit number, or the casts wrap them.
void werte(TErgebniswerte &e, int wurf, int volle, int abr, int fehler, int total)
{
    e.Wurf = static_cast<quint16>(wurf);
    e.Volle = static_cast<quint16>(volle);
    e.Abr = static_cast<quint16>(abr);
    e.Fehler = static_cast<quint16>(fehler);
    e.Total = static_cast<quint16>(total);
    e.WurfText.setText(QString::number(wurf));
    e.VolleText.setText(QString::number(volle));
    e.AbrText.setText(QString::number(abr));
    e.FehlerText.setText(fehler ? QString::number(fehler) : QString());
    e.TotalText.setText(QString::number(total));
}

// Players and teams are numbered from 1, and index 0 is left alone. The caller owns the
// competition, so references to its players and teams hold only while it lives.
std::unique_ptr<TWettkDef> mannschaftsspiel()
{
    auto w = std::make_unique<TWettkDef>();
    w->Art = TWettkArt::Mannschaftsspiel;
    w->Satzpunkte = 1;
    w->MannschaftAnzahl = 2;
    w->Mannschaftsliste[1] = 1;
    w->Mannschaftsliste[2] = 2;
    for (int i = 1; i <= 20; ++i) {
        w->Spielerliste[i] = i;
        w->Spieler[i].Nummer = i;
        w->Spieler[i].AktErgebnis = 1;
        w->Spieler[i].Mannschaft = i <= 10 ? 1 : 2;
    }
    return w;
}

} // namespace

TEST(Befehlsfelder, SteuerzeichenUndLeereWerte)
{
    // A '|' inside a value would open a new field and CR or LF would break the line, so each such
    // character becomes one blank; CR LF together leave two. The two functions differ for the null
    // value: one blank against an empty string.
    const struct {
        QString wert, feld, roh;
    } faelle[] = {
        {QString(), QStringLiteral(" "), QString()},
        {QStringLiteral("Müller|Meier"), QStringLiteral("Müller Meier"), QStringLiteral("Müller Meier")},
        {QStringLiteral("a\r\nb"), QStringLiteral("a  b"), QStringLiteral("a  b")},
        {QStringLiteral("ok"), QStringLiteral("ok"), QStringLiteral("ok")},
    };
    for (const auto &f : faelle) {
        EXPECT_EQ(Befehlsfeld(f.wert), f.feld);
        EXPECT_EQ(BefehlsfeldRoh(f.wert), f.roh);
    }
}

TEST(Befehlsfelder, PunkteMitEinerStelleNachDemPunkt)
{
    // The float entries are inexact once widened to double: 0.7f is about 0.69999999 and 14.3f
    // about 14.3000002. One decimal place hides that, and whole numbers keep theirs, as in "10.0".
    const struct {
        double wert;
        const char *text;
    } faelle[] = {{2.5, "2.5"}, {0, "0.0"}, {10, "10.0"}, {12.54, "12.5"}, {static_cast<float>(0.7), "0.7"},
                  {static_cast<float>(14.3), "14.3"}};
    for (const auto &f : faelle)
        EXPECT_EQ(Punktefeld(f.wert), QLatin1String(f.text)) << f.wert;
}

TEST(Monitorbefehle, MannschaftszeileDesBeispiels)
{
    auto w = mannschaftsspiel();
    TSpielerDef &p = w->Spieler[3];
    werte(p.Ergebnis1, 120, 380, 170, 3, 550);
    p.Ergebnis1.SaP = 3.0f;
    TMannschaftDef &m = w->Mannschaften[1];
    m.Wurf = 720;
    m.Volle = 2280;
    m.Abr = 1010;
    m.Fehler = 21;
    m.Total = 3290;
    m.Wert4 = 86;
    m.SaP = 14.0f;
    m.MaP = 6.0f;
    // Fifteen fields: the command number 6, the player's five values and SaP, then the team's five
    // values, Wert4, SaP and MaP. No two of these values share the same text, so swapped fields
    // would show.
    EXPECT_EQ(Monitorbefehl::Mannschaftszeile(*w, p),
              QStringLiteral("6|120|380|170|3|550|3.0|720|2280|1010|21|3290|86|14.0|6.0"));
}

TEST(Monitorbefehle, ErsatzketteSummiertDreiSpieler)
{
    // Ersetzt names the player replaced, so player 9 leads to 8 and 8 to 2. The line for player 9
    // adds up all three: throws 10 + 20 + 30 = 60, total 70 + 140 + 210 = 420. SaP is not added
    // up: the expected 1.0 is the value of player 2, neither the sum 1.5 nor player 9's own 0.5.
    auto w = mannschaftsspiel();
    werte(w->Spieler[2].Ergebnis1, 10, 50, 20, 1, 70);
    w->Spieler[2].Ergebnis1.SaP = 1.0f;
    werte(w->Spieler[8].Ergebnis1, 20, 100, 40, 2, 140);
    w->Spieler[8].Ersetzt = 2;
    werte(w->Spieler[9].Ergebnis1, 30, 150, 60, 3, 210);
    w->Spieler[9].Ersetzt = 8;
    w->Spieler[9].Ergebnis1.SaP = 0.5f;
    const QStringList f = Monitorbefehl::Mannschaftszeile(*w, w->Spieler[9]).split(QLatin1Char('|'));
    ASSERT_EQ(f.size(), 15);
    EXPECT_EQ(f.mid(1, 6), QStringList({"60", "300", "120", "6", "420", "1.0"}));
}

TEST(Monitorbefehle, EinzelzeileNachWertungsart)
{
    auto w = mannschaftsspiel();
    w->Art = TWettkArt::Einzelwettbewerb;
    TSpielerDef &p = w->Spieler[1];
    werte(p.Ergebnis1, 60, 200, 90, 2, 290);
    // Selects Satz[2] for the first half of the line. After the command number 7 come that set's
    // five values, Holz and SaP, then the five values and SaP of the whole result, 14 fields in
    // all.
    p.AktSatz1 = 2;
    werte(p.Ergebnis1.Satz[2], 15, 50, 20, 0, 70);
    p.Ergebnis1.Satz[2].Holz = -12;
    p.Ergebnis1.Satz[2].SaP = 0.5f;
    p.Ergebnis1.SaP = 1.5f;
    w->Wertungsart = TWertungsart::DirekterVergleich;
    EXPECT_EQ(Monitorbefehl::Einzelzeile(*w, p), QStringLiteral("7|15|50|20|0|70|-12|0.5|60|200|90|2|290|1.5"));
    // These two kinds of scoring send two fields fewer than the 14 above.
    for (TWertungsart a : {TWertungsart::Mannschaft, TWertungsart::Paarkegeln}) {
        w->Wertungsart = a;
        EXPECT_EQ(Monitorbefehl::Einzelzeile(*w, p).split(QLatin1Char('|')).size(), 12);
    }
}

TEST(Monitorbefehle, SpielerinfoOhneMannschaftFotoUndInfotext)
{
    auto w = mannschaftsspiel();
    TSpielerDef &p = w->Spieler[4];
    // Team 0 means no team, so the team name travels as a blank. Missing texts are blanks as well,
    // which keeps the line at ten fields.
    p.Mannschaft = 0;
    p.Vorname = QStringLiteral("Eva");
    p.Name = QStringLiteral("Kurz");
    p.Verein = QStringLiteral("KSV");
    p.Nation = QStringLiteral("GER");
    EXPECT_EQ(Monitorbefehl::Spielerinfo(*w, p, false), QStringLiteral("5| | |Eva Kurz|KSV|GER| | | | "));
    p.Ersetzt = 2;
    p.Info = QStringLiteral("eine Zeile");
    // The picture's bytes stay out of the text line, which carries just the word "Photo".
    p.Foto = QByteArray("\xFF\xD8", 2);
    w->Mannschaften[1].Name = QStringLiteral("Heim");
    p.Mannschaft = 1;
    EXPECT_EQ(Monitorbefehl::Spielerinfo(*w, p, true),
              QStringLiteral("5|Info|Heim|Eva Kurz /Ersatz|KSV|GER|eine Zeile| | |Photo"));
}

TEST(Monitorbefehle, FesteTexte)
{
    // The argument is not the number sent: 5 goes out as mode 4, and 11 even uses another command,
    // 10. Values without a text, such as 8 here and lane state 2 below, give an empty string
    // instead of a line.
    EXPECT_EQ(Monitorbefehl::Modus(5), QStringLiteral("1|4|direkter Vergleich"));
    EXPECT_EQ(Monitorbefehl::Modus(11), QStringLiteral("10|Aus"));
    EXPECT_TRUE(Monitorbefehl::Modus(8).isEmpty());
    EXPECT_EQ(Monitorbefehl::Bahnstatus(16), QStringLiteral("4|3| "));
    EXPECT_EQ(Monitorbefehl::Bahnstatus(2048), QStringLiteral("4|10|Programmstart"));
    EXPECT_TRUE(Monitorbefehl::Bahnstatus(2).isEmpty());
    TBahnZustand b;
    // The field is a signed 16-bit number, in which 0xC1FF reads as -15873. The line must carry
    // the unsigned value 49663.
    b.Kegelbild = static_cast<std::int16_t>(0xC1FF);
    b.Wurfflags = 0x0202;
    b.Wurfzeit = 37;
    EXPECT_EQ(Monitorbefehl::Wurfbild(b), QStringLiteral("12|49663|514|37"));
}

// Each info display builder against the display program's parser.
TEST(Infobefehle, RundreiseDurchDenParserDerAnzeige)
{
    auto w = mannschaftsspiel();
    w->Bezeichnung = QStringLiteral("Pokal|Finale");
    w->SpielerJeMannschaft = 6;
    w->StarterAnzahl = 20;
    w->SpielLaeuft = 1;
    w->ErsteBahn = 3;
    w->LetzteBahn = 4;
    w->Phase = 16;
    w->Satzergebnis = 1;
    w->Anzeigeauswahl = QStringLiteral("alle Spieler");
    TSpielerDef &p = w->Spieler[5];
    p.Spielername.setText(QStringLiteral("Müller, Hans"));
    p.Gruppe = QString();
    p.MannschaftName = QStringLiteral("Heim");
    p.Nation = QStringLiteral("GER");
    p.Bahn = 3;
    // Together with lane 3 this makes the receiver show the player as started and enter player 5
    // under Bahnen[3].
    p.Eingewechselt = 1;
    p.AktSatzNr = 2;
    p.Startfolgetext.setText(QStringLiteral("V"));
    werte(p.Ergebnis1, 40, 150, 60, 0, 210);
    p.Ergebnis1.SaP = 2.5f;
    werte(p.Ergebnis1.Satz[1], 30, 100, 40, 0, 140);
    p.Ergebnis1.Satz[1].SaP = 1.0f;
    TMannschaftDef &m = w->Mannschaften[1];
    m.Name = QStringLiteral("KSV Heim");
    m.Mannschaftsfuehrer = QStringLiteral("Ute");
    m.Ersatz1 = 7;
    // Only the texts of the team's values are set, not the numbers, so the "1234" and "56" checked
    // below prove that the builder sends the texts.
    m.WurfText.setText(QStringLiteral("240"));
    m.TotalText.setText(QStringLiteral("1234"));
    m.Wert4Text.setText(QStringLiteral("56"));
    m.SaP = 10.0f;
    m.MaP = 2.0f;

    // One receiver takes all the lines and collects them in block 1, the second field of each. A
    // rejected line ends the test at once, as the checks below need all six.
    TAnzeigeEmpfang e;
    const int m1 = Infobefehl::ModusVon(*w);
    const QString kopf = Infobefehl::Text(2, 1, Infobefehl::Kopf(*w, m1));
    EXPECT_TRUE(kopf.startsWith(QStringLiteral("2|1|True|Pokal Finale|6|20|2|True|False|True|False|1|3|4")));
    ASSERT_TRUE(e.Zeile(kopf));
    ASSERT_TRUE(e.Zeile(Infobefehl::Text(4, 1, Infobefehl::Spielerdaten(*w, 5))));
    ASSERT_TRUE(e.Zeile(Infobefehl::Text(5, 1, Infobefehl::Spielerergebnis(*w, 5))));
    ASSERT_TRUE(e.Zeile(Infobefehl::Text(6, 1, Infobefehl::Mannschaft(*w, 1))));
    ASSERT_TRUE(e.Zeile(Infobefehl::Text(7, 1, Infobefehl::Mannschaftsergebnis(*w, 1))));
    ASSERT_TRUE(e.Zeile(Infobefehl::Text(9, 1, Infobefehl::Aktualisieren(*w, 1))));

    const TAnzeigeDaten &b = e.Zustand.block(1);
    EXPECT_TRUE(b.Aktiv);
    EXPECT_EQ(b.Titel, QStringLiteral("Pokal Finale"));
    EXPECT_TRUE(b.Punkte);
    EXPECT_FALSE(b.Einzel);
    EXPECT_EQ(b.ErsteBahn, 3);
    EXPECT_EQ(b.LetzteBahn, 4);
    const TAnzeigeSpieler &s = b.Spieler[5];
    EXPECT_EQ(s.Anzeigename, QStringLiteral("Müller, Hans"));
    EXPECT_EQ(s.Gruppe, QStringLiteral(" "));
    EXPECT_EQ(s.Bahn, 3);
    EXPECT_TRUE(s.Gestartet);
    EXPECT_EQ(s.Satz, 2);
    EXPECT_EQ(s.Text3, QStringLiteral("V"));
    EXPECT_EQ(b.Bahnen[3], 5);
    EXPECT_EQ(s.Ergebnis.Total, QStringLiteral("210"));
    EXPECT_EQ(s.Ergebnis.Fehler, QStringLiteral(" "));
    EXPECT_FLOAT_EQ(s.Ergebnis.SaP, 2.5f);
    EXPECT_EQ(s.Ergebnis.Saetze[1].Total, QStringLiteral("140"));
    EXPECT_FLOAT_EQ(s.Ergebnis.Saetze[1].Punkte, 1.0f);
    const TAnzeigeMannschaft &t = b.Mannschaften[1];
    EXPECT_EQ(t.Name, QStringLiteral("KSV Heim"));
    EXPECT_EQ(t.Mannschaftsfuehrer, QStringLiteral("Ute"));
    EXPECT_EQ(t.Ersatz7, 7);
    EXPECT_EQ(t.Total, QStringLiteral("1234"));
    EXPECT_EQ(t.Plus, QStringLiteral("56"));
    EXPECT_FLOAT_EQ(t.Wert1, 10.0f);
    EXPECT_TRUE(b.Satzansicht);
    EXPECT_EQ(b.Gruppenfilter, QStringLiteral("alle Spieler"));
    EXPECT_EQ(e.Aktionen.Ergebnistafel, 1);
    EXPECT_EQ(e.Zustand.Werbemaske, 16);
}

TEST(Infobefehle, KopfFreigabeUndModi)
{
    auto w = mannschaftsspiel();
    // Mode -1 switches the block off: the head ends after "False" and carries no competition data.
    EXPECT_EQ(Infobefehl::Text(2, 2, Infobefehl::Kopf(*w, -1)), QStringLiteral("2|2|False"));
    // A cleared title leaves its field empty here, without the blank that Befehlsfeld puts in; the
    // cleared selection in command 9 behaves the same.
    w->Bezeichnung.clear();
    EXPECT_TRUE(Infobefehl::Text(2, 1, Infobefehl::Kopf(*w, 2)).startsWith(QStringLiteral("2|1|True||")));
    w->Anzeigeauswahl.clear();
    EXPECT_EQ(Infobefehl::Text(9, 1, Infobefehl::Aktualisieren(*w, 2)), QStringLiteral("9|1|0|False|False|False||1"));
    w->Art = TWettkArt::Einzelwettbewerb;
    // For a single competition the scoring kind decides the mode, so each row checks both steps:
    // from scoring kind to number, and from number to command text.
    const struct {
        TWertungsart art;
        int modus;
        const char *text;
    } faelle[] = {{TWertungsart::Paarkegeln, 5, "1|5|Paarkegeln"},
                  {TWertungsart::Mannschaft, 6, "1|6|Mannschaftswertung"},
                  {TWertungsart::DirekterVergleich, 4, "1|4|direkter Vergleich"},
                  {TWertungsart::Einzel, 3, "1|3|Einzelwertung"}};
    for (const auto &f : faelle) {
        w->Wertungsart = f.art;
        EXPECT_EQ(Infobefehl::ModusVon(*w), f.modus);
        EXPECT_EQ(Infobefehl::Modus(f.modus), QLatin1String(f.text));
    }
}
