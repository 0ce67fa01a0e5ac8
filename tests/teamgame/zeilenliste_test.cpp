/*
 * Checks that a game's settings and results survive being written as a list of text lines and read
 * back. A line's position in the list identifies its field, so the tests index lines directly.
 * Most tests fill one slot, write it, perhaps change single lines, and read the result into a
 * second slot. The game list has 120 lines, the team list 55 and a player's result list 44; the
 * splitting, joining and number conversions they rest on are tested first. A line that is absent
 * leaves its field alone, while a malformed number throws KonvertierungsFehler. Some tests also
 * set program-wide state, such as the engine ports and the web game texts.
 */
#include "competitions/common/ergebnisliste.h"
#include "engine/ports.h"
#include "competitions/common/zeilenliste.h"
#include "competitions/teamgame/spielallgemein.h"
#include "foundation/helpers.h"
#include "foundation/state.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// The caller owns the slot. Writing and reading slots both start here, so they agree on the kind
// of game and on the two teams, and a value found after reading must come from the list or from
// the test itself.
std::unique_ptr<TWettkDef> neuesSpiel()
{
    auto w = std::make_unique<TWettkDef>();
    w->Art = TWettkArt::Mannschaftsspiel;
    w->Mannschaftsliste[1] = 1;
    w->Mannschaftsliste[2] = 2;
    w->MannschaftAnzahl = 2;
    return w;
}

TEST(Zeilenliste, TeilenNimmtJedenZeilenumbruch)
{
    // "\r\n" has to count as one break: taken as two, it would put an empty entry between "a" and
    // "b". A lone "\n" or "\r" also separates.
    EXPECT_EQ(zeilenliste::Teilen(QStringLiteral("a\r\nb\nc\rd")), (QStringList{"a", "b", "c", "d"}));
    EXPECT_TRUE(zeilenliste::Teilen(QString()).isEmpty());
    EXPECT_EQ(zeilenliste::Verbinden({"a", "b"}), QStringLiteral("a\r\nb"));
}

TEST(Zeilenliste, KodierungenInFesterDeutscherForm)
{
    using namespace zeilenliste;
    // Flags are compared by spelling: "TRUE" and "1" read as false and raise no error, unlike the
    // numbers below.
    EXPECT_TRUE(FlagLesen("True"));
    EXPECT_TRUE(FlagLesen("true"));
    EXPECT_FALSE(FlagLesen("TRUE"));
    EXPECT_FALSE(FlagLesen("1"));
    // Writing uses the decimal comma whatever the system's locale; reading takes comma or point.
    EXPECT_EQ(DezimalText(2.5), QStringLiteral("2,5"));
    EXPECT_DOUBLE_EQ(DezimalLesen("2.5", 1), 2.5);
    EXPECT_DOUBLE_EQ(DezimalLesen("2,5", 1), 2.5);
    // Times are fractions of a day: 0.75 x 24 hours = 18:00:00. When the text also has a date,
    // reading drops it and keeps the time.
    EXPECT_EQ(ZeitText(0.75), QStringLiteral("18:00:00"));
    EXPECT_DOUBLE_EQ(ZeitLesen("18:00:00", 80), 0.75);
    EXPECT_DOUBLE_EQ(ZeitLesen("01.02.2026 18:00:00", 80), 0.75);
    // The whole text must be a number. "12a" is not cut down to 12, and an empty text is an error
    // rather than 0.
    EXPECT_THROW(ZahlLesen("12a", 5), KonvertierungsFehler);
    EXPECT_THROW(ZahlLesen("", 5), KonvertierungsFehler);
    EXPECT_THROW(ZeitLesen("25:99", 80), KonvertierungsFehler);
}

TEST(SpielAllgemein, RundreiseMitErgebnissen)
{
    auto w = neuesSpiel();
    w->Verband = "DKBC";
    w->Spieltag = "3";
    w->Wurfwahl1 = 1; w->Wurf1 = 15; w->Wurfwahl2 = 2; w->Wurf2 = 15;
    w->Wurfzeit = 12;
    w->SaetzeProWechsel = 4;
    w->Satzpunkte = 1;
    w->FtpPasswort = "geheim99";
    w->MySQLPasswort = "dbkennwort";
    w->LivetickerPasswort = "ticker1";
    w->FtpPort = 21;
    w->NaMaErgOn = 1;
    w->MaPErgWechsel = 1;
    w->Spielbeginn = 0.5;
    w->Spielende = 0.75;
    w->Verletzungen = 1;
    w->Mannschaften[2].Protest = 1;
    w->Mannschaften[1].TotalText.setText("0412");
    w->Mannschaften[2].TotalText.setText("0398");
    w->Mannschaften[1].VorSaP = 2.5f;
    w->Mannschaften[2].Texte = QStringList{"a", "b", "c", "d"};
    w->Mannschaften[1].Ersatz1 = 7;
    w->Mannschaften[1].Mannschaftsfuehrer = "Meier";
    w->Durchgang = 3;
    w->GrossanzAktiv = 1;

    const QStringList zeilen = SpielAllgemeinSchreiben(*w);
    ASSERT_EQ(zeilen.size(), 120);
    EXPECT_EQ(zeilen[3], QStringLiteral("1,15,2,15"));
    // Nine flags share this line. Of them the test sets NaMaErgOn, which is the fourth, so a flag
    // that slips to another place shows up here.
    EXPECT_EQ(zeilen[52], QStringLiteral("False,False,False,True,False,False,False,False,False"));
    EXPECT_EQ(zeilen[80], QStringLiteral("12:00:00"));
    EXPECT_EQ(zeilen[82], QStringLiteral("False,False,True,False,False,False,True,False,False,False,False"));
    EXPECT_EQ(zeilen[86], QStringLiteral("0412"));
    EXPECT_EQ(zeilen[89], QStringLiteral("2,5"));
    // Spare lines are written empty instead of being left out; without them every later line would
    // move up and be read into the wrong field.
    for (int spare : {73, 78, 79})
        EXPECT_TRUE(zeilen[spare].isEmpty()) << spare;
    // No stored password is in clear.
    for (const char *geheim : {"geheim99", "dbkennwort", "ticker1"})
        EXPECT_FALSE(zeilen.join('\n').contains(QLatin1String(geheim))) << geheim;

    auto r = neuesSpiel();
    r->Mannschaften[1].Ersatz2 = 9;   // line 99 holds 0: kept
    // Joining and splitting again sends the list through its text form, so a value that contained
    // a line break or was lost at the end would show as a shifted line.
    const auto lesung = SpielAllgemeinLesen(*r, zeilenliste::Teilen(zeilenliste::Verbinden(zeilen)), true);
    EXPECT_EQ(r->Verband, "DKBC");
    EXPECT_EQ(r->Wurf2, 15);
    EXPECT_EQ(r->FtpPasswort, "geheim99");
    EXPECT_EQ(r->MySQLPasswort, "dbkennwort");
    EXPECT_EQ(r->LivetickerPasswort, "ticker1");
    EXPECT_EQ(r->NaMaErgOn, 1);
    EXPECT_DOUBLE_EQ(r->Spielende, 0.75);
    EXPECT_EQ(r->Mannschaften[2].Protest, 1);
    EXPECT_EQ(r->Mannschaften[2].Texte, (QStringList{"a", "b", "c", "d"}));
    EXPECT_FLOAT_EQ(r->Mannschaften[1].VorSaP, 2.5f);
    EXPECT_EQ(r->Mannschaften[1].Mannschaftsfuehrer, "Meier");
    EXPECT_EQ(r->Mannschaften[1].Ersatz1, 7);
    EXPECT_EQ(r->Mannschaften[1].Ersatz2, 9);
    EXPECT_EQ(r->Durchgang, 3);
    // Written from "shown now", read into "switch on at start".
    EXPECT_EQ(r->GrossanzOption, 1);
    EXPECT_EQ(r->GrossanzAktiv, 0);
    // Pin lead.
    EXPECT_EQ(r->Mannschaften[1].Total, 412);
    // The lead is not stored but worked out on reading: "0412" and "0398" become 412 and 398, so
    // team 1 gets 14, shown as "0014". The team behind gets 0, not -14.
    EXPECT_EQ(r->Mannschaften[1].Wert4, 14);
    EXPECT_EQ(r->Mannschaften[1].Wert4Text.text(), "0014");
    EXPECT_EQ(r->Mannschaften[2].Wert4, 0);
    EXPECT_EQ(r->Mannschaften[2].Wert4Text.text(), "0000");
    EXPECT_TRUE(lesung.Fortsetzbar);
    EXPECT_EQ(lesung.GeleseneZeilen, 120);
}

TEST(SpielAllgemein, FertigUndGleichstand)
{
    auto w = neuesSpiel();
    w->Endstart2 = 1;
    w->Mannschaften[1].TotalText.setText("400");
    // The totals differ as text but are equal as numbers, so neither team has a lead and both show
    // "0000".
    w->Mannschaften[2].TotalText.setText("0400");
    auto r = neuesSpiel();
    const auto lesung = SpielAllgemeinLesen(*r, SpielAllgemeinSchreiben(*w), true);
    EXPECT_EQ(r->Endstart2, 1);
    // With Endstart2 set the reading reports false; the round trip above leaves it unset and gets
    // true.
    EXPECT_FALSE(lesung.Fortsetzbar);
    EXPECT_EQ(r->Mannschaften[1].Wert4Text.text(), "0000");
    EXPECT_EQ(r->Mannschaften[2].Wert4Text.text(), "0000");
}

TEST(SpielAllgemein, VorlageOhneErgebnisseEndetNachZeile77)
{
    auto w = neuesSpiel();
    w->Bezirk = "Nord";
    w->Mannschaften[2].Mannschaftsfuehrer = "Gast-MF";
    w->Spielbeginn = 0.5;
    w->Mannschaften[1].TotalText.setText("0500");
    w->Durchgang = 4;
    auto r = neuesSpiel();
    // These two values differ from those in the written slot (0.5 and 4), so the checks below can
    // tell a kept field from one that was read.
    r->Spielbeginn = 0.25;
    r->Durchgang = 1;
    // With false as the last argument the settings are taken, here the district and the team
    // leader, while start time, round and totals stay as they were in the target.
    const auto lesung = SpielAllgemeinLesen(*r, SpielAllgemeinSchreiben(*w), false);
    EXPECT_EQ(r->Bezirk, "Nord");
    EXPECT_EQ(r->Mannschaften[2].Mannschaftsfuehrer, "Gast-MF");
    EXPECT_DOUBLE_EQ(r->Spielbeginn, 0.25);
    EXPECT_EQ(r->Durchgang, 1);
    EXPECT_EQ(r->Mannschaften[1].TotalText.text(), "");
    EXPECT_FALSE(lesung.Fortsetzbar);
}

TEST(SpielAllgemein, KurzeListeUndFehlerhafteZahl)
{
    auto w = neuesSpiel();
    w->Bezirk = "Süd";
    QStringList zeilen = SpielAllgemeinSchreiben(*w);
    auto r = neuesSpiel();
    r->Wurfzeit = 11;
    SpielAllgemeinLesen(*r, zeilen.mid(0, 5), true);   // an older, shorter list
    EXPECT_EQ(r->Bezirk, "Süd");
    EXPECT_EQ(r->Wurfzeit, 11);

    // A line that is there but unreadable is treated differently from a missing one: it throws
    // instead of keeping the old value.
    zeilen[5] = "zwölf";
    EXPECT_THROW(SpielAllgemeinLesen(*r, zeilen, true), KonvertierungsFehler);
    zeilen[5] = "12";
    zeilen[3] = "1,15";                                 // numbers missing from a comma list
    EXPECT_THROW(SpielAllgemeinLesen(*r, zeilen, true), KonvertierungsFehler);
    zeilen[3] = "1,15,2,15,99";                         // extra parts are ignored
    zeilen[52] = "True";                                // missing flags are false
    EXPECT_NO_THROW(SpielAllgemeinLesen(*r, zeilen, true));
    EXPECT_EQ(r->NaProbeOn, 1);
    EXPECT_EQ(r->NaSaPOn, 0);
}

// The stored lists are checked like the competition files: a number outside its field's range
// (throw time and sets per change 2147483647, live ticker 40000 minutes) refuses the list.
TEST(SpielAllgemein, ZahlAusserhalbIhresBereichs)
{
    auto w = neuesSpiel();
    const QStringList gut = SpielAllgemeinSchreiben(*w);
    struct Fall {
        int zeile;
        const char *wert;
    } faelle[] = {{5, "2147483647"}, {6, "2147483647"}, {5, "1000"}, {7, "6"},
                  {3, "1,15,2,1000"}, {3, "-2,15,2,15"}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.zeile);
        // Each case spoils one line of a fresh copy of a good list, so the refusal can come from
        // that line alone.
        QStringList zeilen = gut;
        zeilen[f.zeile] = QString::fromLatin1(f.wert);
        auto r = neuesSpiel();
        try {
            SpielAllgemeinLesen(*r, zeilen, true);
            ADD_FAILURE() << "not refused";
        } catch (const KonvertierungsFehler &e) {
            EXPECT_EQ(QString::fromUtf8(e.what()),
                      QStringLiteral("Zeile %1: \"%2\" ist keine gültige ganze Zahl.").arg(f.zeile).arg(QString::fromLatin1(f.wert)));
        }
    }
    // 4321 serves as a marker to find the live ticker line without fixing its number here. It must
    // not occur as a complete line earlier in the list, or the wrong line would be changed.
    w->LivetickerUpdate = 4321;
    QStringList zeilen = SpielAllgemeinSchreiben(*w);
    const qsizetype n = zeilen.indexOf(QStringLiteral("4321"));
    ASSERT_GE(n, 0);
    zeilen[n] = QStringLiteral("40000");
    auto r = neuesSpiel();
    EXPECT_THROW(SpielAllgemeinLesen(*r, zeilen, true), KonvertierungsFehler);
    // The largest accepted value tested: 35791 minutes are 2147460000 milliseconds, which still
    // fits a signed 32-bit number, while one minute more would not.
    zeilen[n] = QStringLiteral("35791");
    EXPECT_NO_THROW(SpielAllgemeinLesen(*r, zeilen, true));
    EXPECT_EQ(r->LivetickerUpdate, 35791);
}

TEST(SpielAllgemein, MailEintragAbgeleitet)
{
    VorwEmailBetreff = "Spielergebnis";
    // Deriving from TUploadFehlt leaves the address lookup as the one function to supply. It knows
    // a single name and returns false for others without touching the address.
    struct TAdressbuch : TUploadFehlt {
        bool AdressbuchEintrag(const QString &name, QString &adressen, QString &) override
        {
            if (name != "Presse")
                return false;
            adressen = "presse@example.org";
            return true;
        }
    } adressbuch;
    TEnginePorts ports = EnginePorts();
    ports.upload = &adressbuch;
    // The set call returns the ports that were active before. They have to be put back at the end
    // of the test, because the new ones point to a local object that dies with it.
    const TEnginePorts vorher = EnginePortsSetzen(ports);
    auto w = neuesSpiel();
    w->EmailAn = "Presse";
    auto r = neuesSpiel();
    SpielAllgemeinLesen(*r, SpielAllgemeinSchreiben(*w), false);
    EXPECT_EQ(r->EmailAdresse, "presse@example.org");
    EXPECT_EQ(r->EmailBetreff, "Spielergebnis");
    // The target still holds the address from the first read. An unknown name must empty it,
    // otherwise mail for "Weg" would go to the previous recipient; the subject does not depend on
    // the lookup.
    w->EmailAn = "Weg";
    SpielAllgemeinLesen(*r, SpielAllgemeinSchreiben(*w), false);
    EXPECT_EQ(r->EmailAdresse, "");
    EXPECT_EQ(r->EmailBetreff, "Spielergebnis");
    EnginePortsSetzen(vorher);
}

// Lists of older versions hold the live-ticker password of line 43 in clear and leave line 4
// empty; lists written now mark line 4 and scramble it. Both read back to the password, with
// and without results.
TEST(SpielAllgemein, LivetickerKennwortAlterListenInKlartext)
{
    auto w = neuesSpiel();
    w->LivetickerPasswort = "ticker1";
    const QStringList neu = SpielAllgemeinSchreiben(*w);
    EXPECT_FALSE(neu[4].isEmpty());
    EXPECT_NE(neu[43], QStringLiteral("ticker1"));
    QStringList alt = neu;
    alt[4].clear();
    alt[43] = QStringLiteral("ticker1");
    for (const QStringList &liste : {neu, alt})
        for (bool mitErgebnissen : {true, false}) {
            auto r = neuesSpiel();
            SpielAllgemeinLesen(*r, liste, mitErgebnissen);
            EXPECT_EQ(r->LivetickerPasswort, "ticker1") << liste[4].toStdString() << mitErgebnissen;
        }
    // A list that ends before line 43 keeps the slot's value.
    auto r = neuesSpiel();
    r->LivetickerPasswort = "vorher";
    SpielAllgemeinLesen(*r, alt.mid(0, 40), true);
    EXPECT_EQ(r->LivetickerPasswort, "vorher");
}

// The same for a team list: one written now marks its spare line 17 and scrambles line 43; an
// older one has line 17 empty and the password in clear.
TEST(MannschaftAllgemein, LivetickerKennwortAlterListenInKlartext)
{
    auto w = neuesSpiel();
    w->LivetickerPasswort = "ticker1";
    const QStringList neu = MannschaftAllgemeinSchreiben(*w);
    EXPECT_NE(neu[43], QStringLiteral("ticker1"));
    QStringList alt = neu;
    alt[17].clear();
    alt[43] = QStringLiteral("ticker1");
    // This reader has no switch for results, so one read for each form of the list is enough.
    for (const QStringList &liste : {neu, alt}) {
        auto r = neuesSpiel();
        MannschaftAllgemeinLesen(*r, liste);
        EXPECT_EQ(r->LivetickerPasswort, "ticker1") << liste[17].toStdString();
    }
}

// Lines whose other values have a meaning are read as such instead of refusing the list: the
// posting switches (36, 40; "2 on, any other value off") read 0, and a substitute of 0 or below
// (98, 99, 115, 116) keeps the field.
TEST(SpielAllgemein, ZeilenMitBedeutungAusserhalbDesBereichs)
{
    auto w = neuesSpiel();
    w->WebergebnisArt = 2;
    w->WebspielArt = 2;
    SpielMannschaft(*w, 1).Ersatz1 = 7;
    const QStringList gut = SpielAllgemeinSchreiben(*w);
    struct Fall {
        int zeile;
        const char *wert;
        qint64 erwartet;
    } faelle[] = {{36, "5", 0}, {36, "-1", 0}, {36, "2", 2}, {40, "99999", 0}, {40, "2", 2},
                  {98, "-3", 7}, {98, "0", 7}, {98, "12", 12}, {115, "-1", 17}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.zeile);
        QStringList zeilen = gut;
        zeilen[f.zeile] = QString::fromLatin1(f.wert);
        auto r = neuesSpiel();
        SpielMannschaft(*r, 1).Ersatz1 = 7;
        SpielMannschaft(*r, 2).Ersatz1 = 17;
        ASSERT_NO_THROW(SpielAllgemeinLesen(*r, zeilen, true));
        const qint64 gelesen = f.zeile == 36 ? r->WebergebnisArt : f.zeile == 40 ? r->WebspielArt
                               : f.zeile == 98 ? SpielMannschaft(*r, 1).Ersatz1 : SpielMannschaft(*r, 2).Ersatz1;
        EXPECT_EQ(gelesen, f.erwartet);
    }
    // Beyond the last starter a substitute still refuses the list.
    QStringList zeilen = gut;
    zeilen[98] = QStringLiteral("301");
    auto r = neuesSpiel();
    EXPECT_THROW(SpielAllgemeinLesen(*r, zeilen, true), KonvertierungsFehler);
}

// The game page's address and list (lines 41-42) are the slot's own copies; a game read as not
// finished continues.
TEST(SpielAllgemein, WebspielzeilenUndFortsetzbarGehoerenDemSlot)
{
    // The globals get a text unlike the slot's, so the test notices if the writer takes them
    // instead of the slot's fields or if the reader overwrites them.
    WebspielAdresse = QStringLiteral("programmweit");
    WebspielListe = QStringLiteral("programmweit");
    auto w = neuesSpiel();
    w->WebspielAdresse = QStringLiteral("https://spiel.example/liga");
    w->WebspielListe = QStringLiteral("Liga");
    QStringList zeilen = SpielAllgemeinSchreiben(*w);
    EXPECT_EQ(zeilen[41], QStringLiteral("https://spiel.example/liga"));
    EXPECT_EQ(zeilen[42], QStringLiteral("Liga"));
    EXPECT_EQ(zeilen[118], QStringLiteral("False"));
    auto r = neuesSpiel();
    SpielAllgemeinLesen(*r, zeilen, true);
    EXPECT_EQ(r->WebspielListe, QStringLiteral("Liga"));
    EXPECT_EQ(WebspielListe, QStringLiteral("programmweit"));
    EXPECT_EQ(r->Fortsetzbar, 1);
    zeilen[118] = QStringLiteral("True");
    auto f = neuesSpiel();
    SpielAllgemeinLesen(*f, zeilen, true);
    EXPECT_EQ(f->Fortsetzbar, 0);
    // The globals outlive this test, so they are emptied for those that follow.
    WebspielAdresse.clear();
    WebspielListe.clear();
}

TEST(MannschaftAllgemein, RundreiseTeiltDieWebzeilen)
{
    auto w = neuesSpiel();
    // Longer than the field may be: of 90 characters 80 come back.
    w->Text1.setText(QString(90, 'x'));
    w->FaxAn = "Fax Verein";
    w->FtpPasswort = "ftpgeheim";
    w->LivetickerPasswort = "tick";
    w->Infoanzeige.Art = 5;
    w->Spielleiter.Kurzname = "SL7";
    const QStringList zeilen = MannschaftAllgemeinSchreiben(*w);
    ASSERT_EQ(zeilen.size(), 55);
    EXPECT_EQ(zeilen[18], "Fax Verein");
    EXPECT_EQ(zeilen[17], KennwortMarkeText());
    EXPECT_EQ(zeilen[54], "SL7");
    // The web lines are encoded exactly as in the game list.
    const QStringList spiel = SpielAllgemeinSchreiben(*w);
    for (int i = 21; i <= 45; ++i)
        EXPECT_EQ(zeilen[i], spiel[i]) << i;
    auto r = neuesSpiel();
    EXPECT_EQ(MannschaftAllgemeinLesen(*r, zeilen), "SL7");
    EXPECT_EQ(r->Text1.text().size(), 80);
    EXPECT_EQ(r->FtpPasswort, "ftpgeheim");
    EXPECT_EQ(r->Infoanzeige.Art, 5);
    EXPECT_EQ(MannschaftAllgemeinLesen(*r, zeilen.mid(0, 20)), "");
}

TEST(SpielErgebnisse, RundreiseUndAbgeleiteteWerte)
{
    auto w = neuesSpiel();
    w->Wurfzeit = 12;
    TSpielerDef &s = w->Spieler[3];
    s.Startfolgetext.setText("VV");
    s.Eingewechselt = 1;
    s.Bahn = 2;
    s.AktSatzNr = 2;
    s.Ersatz = 8;
    // The totals are derived on reading: 250 + 120 = 370, padded with a blank to four places, and
    // for set 2 55 + 0 = 55, padded to three. Set 1 has no texts, so its total stays empty instead
    // of showing 0.
    s.Ergebnis1.VolleText.setText("0250");
    s.Ergebnis1.AbrText.setText("0120");
    s.Ergebnis1.SaP = 1.5f;
    s.Ergebnis1.Satz[2].VolleText.setText("55");
    s.Ergebnis1.Satz[2].AbrText.setText("0");
    const QStringList zeilen = SpielErgebnisseSchreiben(*w, 1, 3);
    ASSERT_EQ(zeilen.size(), 44);
    EXPECT_EQ(zeilen[7], "120");    // no lane: throw time x 10

    TSpielerDef r;
    // The second argument is the position the player is read into, and it need not be the one
    // written from (3). It decides Heimspieler: 9 gives 1, while 11 further down gives 0.
    SpielErgebnisseLesen(r, 9, zeilen);
    EXPECT_EQ(r.Ergebnis1.Total, 370);
    EXPECT_EQ(r.Ergebnis1.TotalText.text(), " 370");
    EXPECT_EQ(r.Ergebnis1.Satz[2].TotalText.text(), " 55");
    EXPECT_EQ(r.Ergebnis1.Satz[1].TotalText.text(), "");
    EXPECT_FLOAT_EQ(r.Ergebnis1.SaP, 1.5f);
    EXPECT_EQ(r.StartfolgeNr, 2);   // "VV"
    // AktSatzNr of the written player comes back in AktSatz1.
    EXPECT_EQ(r.AktSatz1, 2);
    EXPECT_EQ(r.Ersatz, 8);
    EXPECT_EQ(r.Heimspieler, 1);   // 9 and 10 are home players too

    TSpielerDef alt;
    alt.Ersatz = 4;
    SpielErgebnisseLesen(alt, 11, zeilen.mid(0, 43));   // written before line 43 existed
    EXPECT_EQ(alt.Ersatz, 4);
    EXPECT_EQ(alt.Heimspieler, 0);
}

} // namespace
