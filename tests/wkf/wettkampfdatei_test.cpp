/*
 * Checks the line-based .wkf files of team games and individual competitions, from writing through
 * validation to loading into a slot. Fixtures fill a slot with known values; tests then save it,
 * compare bytes or single lines, or alter lines and read them back. The fixed line positions are
 * the core of the format, so many checks address a line by its zero-based index, while the
 * messages to the user count from one. Slots are global: a successful load opens a further slot
 * and makes it current, and a refused file must leave the number of slots alone.
 */
#include "engine/files/wettkampfdatei.h"
#include "engine/scoring/wurf.h"
#include "engine/slots/wettkampf.h"
#include "foundation/bahnzustand.h"
#include "foundation/cp1252.h"
#include "foundation/delphitime.h"
#include "foundation/helpers.h"
#include "foundation/state.h"
#include "data/settings/einstellungen.h"
#include "support/engine/aufzeichnende_ports.h"
#include "support/engine/einzelwettbewerb.h"
#include "support/fixed_clock.h"
#include "support/scripted_dialogs.h"
#include "support/vollesdateisystem.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <clocale>
#include "wkf_hilfe.h"

#include <gtest/gtest.h>

namespace {

// Opened without text translation, so CRLF pairs arrive as they are on disk. If the file can't be
// opened, the check fails and the result is empty.
QByteArray dateiBytes(const QString &pfad)
{
    QFile f(pfad);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << pfad.toStdString();
    return f.readAll();
}

// Goes through the program's own encoder, so altered files differ from real ones only in the lines
// a test changed. ASSERT_TRUE leaves just this helper, not the calling test.
void dateiSchreiben(const QString &pfad, const QStringList &zeilen)
{
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(wkf::ZeilenKodieren(zeilen));
}

// What a file carries of a result block.
void ergebnisGleich(const TErgebnisDef &a, const TErgebnisDef &b, int wuerfe)
{
    // The casts compare only the values held in the shared base type; the fields outside it are
    // checked one by one below, and the throws only up to the given count.
    EXPECT_EQ(static_cast<const TErgebniswerte &>(a), static_cast<const TErgebniswerte &>(b));
    EXPECT_EQ(a.BonusText, b.BonusText);
    EXPECT_EQ(a.Bonus, b.Bonus);
    EXPECT_FLOAT_EQ(a.SaP, b.SaP);
    EXPECT_FLOAT_EQ(a.MaP, b.MaP);
    for (int s = 1; s <= 4; ++s) {
        EXPECT_EQ(static_cast<const TErgebniswerte &>(a.Satz[s]), static_cast<const TErgebniswerte &>(b.Satz[s])) << s;
        EXPECT_EQ(a.Satz[s].Bahn, b.Satz[s].Bahn);
        EXPECT_FLOAT_EQ(a.Satz[s].SaP, b.Satz[s].SaP);
        for (int n = 1; n <= wuerfe; ++n) {
            EXPECT_EQ(a.Satz[s].Wuerfe.Wurfbild[n], b.Satz[s].Wuerfe.Wurfbild[n]);
            EXPECT_EQ(a.Satz[s].Wuerfe.Wurfstatus[n], b.Satz[s].Wuerfe.Wurfstatus[n]);
        }
    }
}

// Gives each test its own temporary folder, recorded ports, scripted dialogs and a fixed clock.
// The slots live in global state, which is why TearDown resets them.
class Wettkampfdatei : public ::testing::Test {
protected:
    TAufzeichnendePorts ports;
    ScriptedDialogs dialoge;
    // This date reappears as the competition date when a file is loaded without its results.
    FixedClock uhr{QDateTime(QDate(2026, 12, 17), QTime(14, 30, 5))};
    QTemporaryDir ordner;

    void SetUp() override
    {
        SlotUmgebungSetzen(ports);
    }
    void TearDown() override { ZustandZuruecksetzen(); }
    QString pfad(const QString &name) const { return ordner.filePath(name); }

    // A team game in play: line-up, settings, report marks and results.
    TWettkDef &spiel()
    {
        // Each call opens another slot and makes it current, so a test that calls this twice works
        // on two different games.
        EXPECT_TRUE(MannschaftsspielNeu());
        WettkampfVorgaben();
        TWettkDef &w = *AktWettk();
        w.Kurzname = QStringLiteral("Pokal");
        w.Club = QStringLiteral("KSV Grünhain");
        w.Datum = delphitime::fromDate(QDate(2026, 3, 7));
        w.Spielbeginn = delphitime::fromTime(QTime(9, 15, 0));
        w.Spielende = delphitime::fromTime(QTime(13, 2, 44));
        w.Heim()->Name = QStringLiteral("Heim");
        w.Gast()->Name = QStringLiteral("Gäste");
        w.Satzpunkte = 0;   // points as stored (points play would recompute them)
        w.Durchgang = 3;
        w.Endstart2 = 1;
        w.BahnenOk = 0;
        w.PaesseOk = 1;
        w.Gast()->Protest = 1;
        // The empty entry in the middle must survive the round trip as an entry of its own.
        w.Heim()->Texte = QStringList{QStringLiteral("a"), QStringLiteral("b"), QString(), QStringLiteral("d")};
        w.Infozeilen[3] = QStringLiteral("Info drei");
        w.FtpPasswort = QStringLiteral("geheim");
        w.MySQLPasswort = QStringLiteral("auchgeheim");
        // After loading, this mark comes back in GrossanzOption, while GrossanzAktiv of the new
        // slot is 0.
        w.GrossanzAktiv = 1;
        // List positions 1 to 10 are the home players and 11 to 20 the guests.
        for (int k = 1; k <= 20; ++k) {
            TSpielerDef &s = *w.ListenSpieler(k);
            s.Vorname = QStringLiteral("Vorname%1").arg(k);
            s.Name = k == 1 ? QStringLiteral("Müßig") : QStringLiteral("Name%1").arg(k);
            s.Ort = QStringLiteral("Aue");
            s.Fertig = 1;
            s.Wertung = 1;
            s.AktSatzNr = 4;
            // The text "V" of player 2 is what a load turns into StartfolgeNr 1.
            s.Startfolgetext.setText(k == 2 ? QStringLiteral("V") : QString());
            // The totals differ from player to player (401, 402 and so on), so blocks swapped
            // between players would be noticed.
            ErgebnisFuellen(s.AktiverBlock(), 400 + k, 200 + k, k % 5);
        }
        return w;
    }
};

TEST_F(Wettkampfdatei, SpielHatSeinFestesZeilenbild)
{
    TWettkDef &w = spiel();
    // A line break inside a text would shift every later line of the file; the writer has to turn
    // it into a single space.
    w.Infozeilen[1] = QStringLiteral("zwei\r\nZeilen");
    // Copied before saving, so that the slot can be compared as a whole with its earlier state.
    const auto vorher = std::make_unique<TWettkDef>(w);
    ASSERT_TRUE(MannschaftsspielSpeichern(pfad("spiel.wkf")));
    EXPECT_TRUE(*vorher == w) << "saving changed the slot";

    const QByteArray bytes = dateiBytes(pfad("spiel.wkf"));
    EXPECT_EQ(bytes.count("\r\n"), wkf::SpielZeilen);
    // Equal counts for CRLF and for LF alone mean that no line feed stands without its carriage
    // return.
    EXPECT_EQ(bytes.count('\n'), wkf::SpielZeilen);
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_TRUE(bytes.contains("M\xFC\xDFig\r\n")) << "CP1252 umlauts";
    const QStringList z = wkf::ZeilenDekodieren(bytes);
    ASSERT_EQ(z.size(), wkf::SpielZeilen);
    EXPECT_EQ(z[0], QStringLiteral("MSpiel"));
    // Player k's block starts at 104 + 65 * k and has 65 lines. Player 1 therefore starts at 169,
    // and the name is the third line of the block, at 171.
    EXPECT_EQ(z[171], QStringLiteral("Müßig"));
    EXPECT_EQ(z[155], QStringLiteral("zwei Zeilen"));
    EXPECT_EQ(z[7], QStringLiteral("07.03.2026"));
    EXPECT_EQ(z[116], QStringLiteral("13:02:44"));
    // The slot does hold both passwords; the writer leaves their lines empty.
    EXPECT_EQ(z[48], QString()) << "FTP password";
    EXPECT_EQ(z[52], QString()) << "MySQL password";
    EXPECT_EQ(z[79], QStringLiteral("True"));
    EXPECT_EQ(z[117], QStringLiteral("False,True,False,False,False,False,True,False,False"));
    // Player 1's result block: set points 1,5 and 0,1 as 15 digits.
    EXPECT_EQ(z[104 + 65 + 35], QStringLiteral("1,5"));
    // A float 0.1 widened to double is 0.10000000149011612; rounded to 15 significant digits and
    // written with a decimal comma, it gives this text.
    EXPECT_EQ(z[104 + 65 + 36], QStringLiteral("0,100000001490116"));
    EXPECT_EQ(z[104 + 65 + 42], QStringLiteral("0,5"));
    EXPECT_EQ(z[104 + 65 + 49], QStringLiteral("1"));
    EXPECT_TRUE(z[104 + 65 + 43].startsWith(QStringLiteral("16401.0,16895.4, . ,")));
    EXPECT_EQ(z[104 + 20 * 65 + 64].right(1), QStringLiteral(";")) << "last line holds player 20's last throw list";
}

TEST_F(Wettkampfdatei, GoldeneDateiLiestUndSchreibtSichGleich)
{
    const QString golden = QStringLiteral(WKF_TESTDATEN "/spiel.wkf");
    TWettkDef &w = spiel();
    ASSERT_TRUE(MannschaftsspielSpeichern(pfad("neu.wkf")));
    // Both sides rest on the values set in spiel(), so changing that helper changes the written
    // bytes and the checked-in file no longer matches.
    EXPECT_EQ(dateiBytes(pfad("neu.wkf")), dateiBytes(golden)) << "the writer no longer matches the checked-in file";

    // The expected values come from a copy taken before the load, because the load makes another
    // slot current.
    const auto alt = std::make_unique<TWettkDef>(w);
    // The first option asks for the results, the second for a final start; this load wants results
    // only.
    ASSERT_TRUE(MannschaftsspielLaden(golden, {true, false}));
    ASSERT_EQ(AktWettkNr, 2);
    TWettkDef &n = *AktWettk();
    EXPECT_EQ(n.Status, TWettkStatus::Neu);
    EXPECT_EQ(n.Club, alt->Club);
    EXPECT_EQ(n.ClubKopie, alt->Club);
    EXPECT_EQ(n.Gast()->Name, QStringLiteral("Gäste"));
    EXPECT_DOUBLE_EQ(n.Datum, alt->Datum);
    EXPECT_DOUBLE_EQ(n.Spielende, alt->Spielende);
    EXPECT_EQ(n.Durchgang, 3);
    EXPECT_EQ(n.Endstart2, 1);
    EXPECT_EQ(n.Gestoppt, 0);
    EXPECT_EQ(n.Gast()->Protest, 1);
    EXPECT_EQ(n.Heim()->Texte, alt->Heim()->Texte);
    EXPECT_EQ(n.Infozeilen, alt->Infozeilen);
    EXPECT_EQ(n.FtpPasswort, QString());
    EXPECT_EQ(n.GrossanzOption, 1);
    EXPECT_EQ(n.GrossanzAktiv, 0);
    EXPECT_EQ(n.Heim()->Ersatz1, 7) << "a stored 0 keeps the default substitute";
    EXPECT_EQ(n.Gast()->Ersatz2, 18);
    for (int k = 1; k <= 20; ++k) {
        const TSpielerDef &a = *alt->ListenSpieler(k);
        const TSpielerDef &b = *n.ListenSpieler(k);
        EXPECT_EQ(b.Name, a.Name);
        EXPECT_EQ(b.Vorname, a.Vorname);
        EXPECT_EQ(b.Ort, a.Ort);
        EXPECT_EQ(b.Fertig, 1);
        EXPECT_EQ(b.Heimspieler, k <= 10 ? 1 : 0) << k;
        EXPECT_EQ(b.AktSatz1, 4);
        // Compares all 50 throws of each of the four sets.
        ergebnisGleich(b.AktiverBlock(), a.AktiverBlock(), 50);
    }
    EXPECT_EQ(n.ListenSpieler(2)->StartfolgeNr, 1);
    EXPECT_FALSE(n.ListenSpieler(1)->Spielername.text().isEmpty());
    // The recording ports show that loading also asked for the window to be displayed.
    EXPECT_TRUE(ports.protokoll.zeilen.join('|').contains(QStringLiteral("FensterZeigen")));
    EXPECT_EQ(dialoge.anfragen().size(), 0u);
}

TEST_F(Wettkampfdatei, OhneErgebnisseNurAufstellungUndEinstellungen)
{
    spiel();
    ASSERT_TRUE(MannschaftsspielSpeichern(pfad("s.wkf")));
    ASSERT_TRUE(MannschaftsspielLaden(pfad("s.wkf"), {false, false}));
    TWettkDef &n = *AktWettk();
    EXPECT_EQ(n.ListenSpieler(1)->Name, QStringLiteral("Müßig"));
    // The file does hold totals, finished marks, the round and the end time; without the results
    // option all of them stay at zero.
    EXPECT_EQ(n.ListenSpieler(1)->AktiverBlock().Total, 0);
    EXPECT_EQ(n.ListenSpieler(1)->Fertig, 0);
    EXPECT_EQ(n.Durchgang, 0);
    EXPECT_DOUBLE_EQ(n.Spielende, 0);
}

TEST_F(Wettkampfdatei, WerteformenBeimLesen)
{
    spiel();
    // The lines are altered in memory and handed straight to the reader, without a file or the
    // checks of the load command.
    QStringList z = wkf::MannschaftsspielZeilen(*AktWettk());
    z[22] = QStringLiteral("true");            // WurfzeitEin
    z[23] = QStringLiteral("TRUE");            // Uebertritt
    z[24] = QString();                         // Durchlaeufer
    // The lead is the difference of both totals: 1234 - 1222 = 12, shown as "0012" for the home
    // team, while the trailing team gets "0000" rather than a negative number.
    z[118 + 3] = QStringLiteral("1234");       // home total
    z[135 + 3] = QStringLiteral("1222");       // guest total
    z[118 + 15] = QStringLiteral("9");         // home substitute
    // One empty half counts as 0, so the total is 95, padded to four characters. With both halves
    // empty, as for player 2, the total's text stays empty.
    z[104 + 65 + 30] = QStringLiteral("95");   // player 1: Volle 95, Abr 0
    z[104 + 65 + 31] = QStringLiteral("");
    z[104 + 2 * 65 + 30] = QString();          // player 2: no result
    z[104 + 2 * 65 + 31] = QString();
    z[104 + 65 + 35] = QStringLiteral("0.5");  // a decimal point reads as well
    z[153] = QStringLiteral("False");
    z[32] = QStringLiteral("False");           // no points play: the set points stay as read
    // Reads into a copy of slot 1, so the slot itself stays as it was.
    auto w = std::make_unique<TWettkDef>(WettkDaten(1));
    wkf::MannschaftsspielLesen(*w, z, {true, false});
    EXPECT_EQ(w->MitWurfzeit, 1);
    EXPECT_EQ(w->Uebertragung, 0);
    EXPECT_EQ(w->Durchlauf, 0);
    EXPECT_EQ(w->Heim()->Wert4Text.text(), QStringLiteral("0012"));
    EXPECT_EQ(w->Heim()->Wert4, 12);
    EXPECT_EQ(w->Gast()->Wert4Text.text(), QStringLiteral("0000"));
    EXPECT_EQ(w->Heim()->Ersatz1, 9);
    EXPECT_EQ(w->ListenSpieler(1)->AktiverBlock().TotalText.text(), QStringLiteral("  95"));
    EXPECT_EQ(w->ListenSpieler(2)->AktiverBlock().TotalText.text(), QString());
    EXPECT_FLOAT_EQ(w->ListenSpieler(1)->AktiverBlock().SaP, 0.5f);
    EXPECT_EQ(w->Gestoppt, 1);

    // With equal totals neither side leads and both texts are "0000".
    z[135 + 3] = QStringLiteral("1234");
    wkf::MannschaftsspielLesen(*w, z, {true, false});
    EXPECT_EQ(w->Heim()->Wert4Text.text(), QStringLiteral("0000"));
    EXPECT_EQ(w->Gast()->Wert4Text.text(), QStringLiteral("0000"));
}

TEST_F(Wettkampfdatei, AlteDateiMitKennwortWirdGelesen)
{
    spiel();
    QStringList z = wkf::MannschaftsspielZeilen(*AktWettk());
    // The writer leaves this line empty, but the reader still accepts a password in its encoded
    // form and decodes it.
    z[48] = KennwortVerschleiern(QStringLiteral("ftp123"));
    dateiSchreiben(pfad("alt.wkf"), z);
    ASSERT_TRUE(MannschaftsspielLaden(pfad("alt.wkf"), {}));
    EXPECT_EQ(AktWettk()->FtpPasswort, QStringLiteral("ftp123"));
}

// Files that open nothing: some silently, the others with their reason.
TEST_F(Wettkampfdatei, FehlerhafteDateienOeffnenNichts)
{
    // This game occupies slot 1, so a count of 1 and a current number of 1 after each case mean
    // that nothing was added.
    spiel();
    const QStringList gut = wkf::MannschaftsspielZeilen(*AktWettk());
    struct Fall {
        const char *name;
        std::function<void(QStringList &)> aendern;
        const char *meldung;   // nullptr: no notice
    };
    // Files whose first line is not exactly "MSpiel" are turned away silently. Those with the
    // right first line get a message, and it counts lines from one: index 18 is reported as "Zeile
    // 19", and index 104 + 65 * 20 + 35 = 1439 as "Zeile 1440".
    const Fall faelle[] = {
        {"klein", [](QStringList &z) { z[0] = QStringLiteral("mspiel"); }, nullptr},
        {"fremd", [](QStringList &z) { z = QStringList{QStringLiteral("Hallo")}; }, nullptr},
        {"kurz", [](QStringList &z) { z.removeLast(); }, "unvollständig"},
        {"halb", [](QStringList &z) { z = z.mid(0, 400); }, "unvollständig"},
        {"zahl", [](QStringList &z) { z[18] = QStringLiteral("sechs"); }, "Zeile 19"},
        {"datum", [](QStringList &z) { z[7] = QStringLiteral("gestern"); }, "Zeile 8"},
        {"punkte", [](QStringList &z) { z[104 + 65 * 20 + 35] = QStringLiteral("x"); }, "Zeile 1440"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        QStringList z = gut;
        f.aendern(z);
        dateiSchreiben(pfad(f.name), z);
        // Forgets the notices of the previous case, so the counts below belong to this file alone.
        dialoge.leeren();
        EXPECT_FALSE(MannschaftsspielLaden(pfad(f.name), {true, false}));
        EXPECT_EQ(AnzahlSpiele, 1) << "no slot was taken";
        EXPECT_EQ(AktWettkNr, 1);
        if (f.meldung) {
            ASSERT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 1);
            const DialogAnfrage &a = dialoge.letzte();
            EXPECT_TRUE((a.zeile1 + a.zeile2).contains(QString::fromUtf8(f.meldung)))
                << (a.zeile1 + " / " + a.zeile2).toStdString();
        } else {
            EXPECT_EQ(dialoge.anfragen().size(), 0u);
        }
    }
    EXPECT_FALSE(MannschaftsspielLaden(pfad("fehlt.wkf"), {}));
    EXPECT_EQ(WettkampfDateiArt(pfad("fehlt.wkf")), QString());
    // The first line is returned as written, without adjusting its case. The file "klein" was left
    // in the folder by the loop above.
    EXPECT_EQ(WettkampfDateiArt(pfad("klein")), QStringLiteral("mspiel"));
}

TEST_F(Wettkampfdatei, ZeilenendenBeimLesen)
{
    // CRLF, a lone CR and a lone LF each end a line, and CRLF counts as one ending, not two.
    EXPECT_EQ(wkf::ZeilenDekodieren("a\r\nb\rc\nd"), (QStringList{"a", "b", "c", "d"}));
    // The ending of the last line adds no empty line after it, but a blank line before the end is
    // kept.
    EXPECT_EQ(wkf::ZeilenDekodieren("a\r\n\r\n"), (QStringList{"a", ""}));
    EXPECT_EQ(wkf::ZeilenDekodieren("\xE4\r\n"), QStringList{QStringLiteral("ä")});
}

// --- individual competition

class Einzeldatei : public Wettkampfdatei {
protected:
    // Opens a new competition slot with the given numbers of starters and teams and returns it as
    // the current one. Either number may be 0.
    TWettkDef &wettkampf(int starter, int mannschaften)
    {
        EXPECT_TRUE(EinzelwettbewerbNeu());
        WettkampfVorgaben();
        TWettkDef &w = *AktWettk();
        EinzelwettbewerbFuellen(w, starter, mannschaften);
        return w;
    }
};

// A file's empty password lines keep the passwords the new slot took from the club's defaults,
// for both kinds of file; a file that holds a password still brings its own.
TEST_F(Einzeldatei, LeereKennwortzeilenBehaltenDieVorgaben)
{
    // The defaults are global and outlive the test, so their old values are kept here and put back
    // at the end.
    const QString altFtp = ::FtpPasswort, altDb = ::MySQLPasswort;
    ::FtpPasswort = QStringLiteral("ftp-vorgabe");
    ::MySQLPasswort = QStringLiteral("db-vorgabe");
    struct Fall {
        const char *name;
        bool einzel;
    };
    for (const Fall f : {Fall{"spiel.wkf", false}, Fall{"einzel.wkf", true}}) {
        if (f.einzel)
            wettkampf(2, 0);
        else
            spiel();
        // A third value, different from the defaults, shows that the loaded password comes neither
        // from the saved slot nor from the file.
        AktWettk()->FtpPasswort = QStringLiteral("anderes");
        AktWettk()->MySQLPasswort = QStringLiteral("anderes");
        ASSERT_TRUE(f.einzel ? EinzelwettbewerbSpeichern(pfad(f.name)) : MannschaftsspielSpeichern(pfad(f.name)));
        ASSERT_TRUE(f.einzel ? EinzelwettbewerbLaden(pfad(f.name), {false, false})
                             : MannschaftsspielLaden(pfad(f.name), {false, false}));
        EXPECT_EQ(AktWettk()->FtpPasswort, QStringLiteral("ftp-vorgabe")) << f.name;
        EXPECT_EQ(AktWettk()->MySQLPasswort, QStringLiteral("db-vorgabe")) << f.name;
    }
    ::FtpPasswort = altFtp;
    ::MySQLPasswort = altDb;
}

TEST_F(Einzeldatei, OhneStarterMitZweiMannschaften)
{
    TWettkDef &w = wettkampf(0, 2);
    w.Spielart.setText(QStringLiteral("direkter Vergleich"));
    ASSERT_TRUE(EinzelwettbewerbSpeichern(pfad("w.wkf")));
    const QStringList z = wkf::ZeilenDekodieren(dateiBytes(pfad("w.wkf")));
    EXPECT_EQ(z[0], QStringLiteral("MWettk"));
    // Index 43 holds the number of starters and index 45 the number of teams; the reader needs
    // both to know where the following blocks begin.
    EXPECT_EQ(z[43], QStringLiteral("0"));
    EXPECT_EQ(z[45], QStringLiteral("2"));
    // Blocks start at index 131. With no starters the teams come first, at 24 lines each: 131,
    // then 155, and the closing lists at 179.
    EXPECT_EQ(z[131 + 1], QStringLiteral("Team 1"));
    EXPECT_EQ(z[155 + 1], QStringLiteral("Team 2"));
    // Each list is preceded by its count: an empty one, one with "SKC" and "KSV", another empty
    // one and one with "GER".
    EXPECT_EQ(z.mid(179), (QStringList{"0", "2", "SKC", "KSV", "0", "1", "GER"}));

    ASSERT_TRUE(EinzelwettbewerbLaden(pfad("w.wkf"), {false, false}));
    TWettkDef &n = *AktWettk();
    EXPECT_EQ(AktWettkNr, 2);
    EXPECT_EQ(n.MannschaftAnzahl, 2);
    EXPECT_EQ(n.ListenMannschaft(2)->Name, QStringLiteral("Team 2"));
    EXPECT_EQ(n.ListenMannschaft(2)->Text2, QStringLiteral("Team 2"));
    EXPECT_EQ(n.ListenMannschaft(1)->Texte.value(0), QStringLiteral("x"));
    EXPECT_EQ(n.ListeVerein, w.ListeVerein);
    EXPECT_EQ(n.ListeGruppe, QStringList());
    EXPECT_EQ(n.Wertungsart, TWertungsart::DirekterVergleich);
    EXPECT_EQ(n.Satzpunkte, 1);
}

TEST_F(Einzeldatei, WertungsartAusDerSpielart)
{
    TWettkDef &w = wettkampf(0, 0);
    const QStringList vorlage = wkf::EinzelwettbewerbZeilen(w);
    // The kind is matched with its exact case, so "Direkter Vergleich" falls back to Einzel. Only
    // "direkter Vergleich" switches set points on, and a non-zero qualifier number at index 39
    // switches them off again.
    struct Fall {
        const char *spielart;
        int quali;
        TWertungsart art;
        int punkte;
    } faelle[] = {
        {"Paarkegeln", 0, TWertungsart::Paarkegeln, 0},
        {"Mannschaft", 0, TWertungsart::Mannschaft, 0},
        {"direkter Vergleich", 0, TWertungsart::DirekterVergleich, 1},
        {"direkter Vergleich", 8, TWertungsart::DirekterVergleich, 0},
        {"Direkter Vergleich", 0, TWertungsart::Einzel, 0},
        {"Einzel", 0, TWertungsart::Einzel, 0},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.spielart);
        QStringList z = vorlage;
        z[9] = QString::fromUtf8(f.spielart);
        z[39] = QString::number(f.quali);
        // Each case reads into its own copy, so no scoring kind carries over from the case before.
        auto n = std::make_unique<TWettkDef>(w);
        wkf::EinzelwettbewerbLesen(*n, z, {});
        EXPECT_EQ(n->Wertungsart, f.art);
        EXPECT_EQ(n->Satzpunkte, f.punkte);
    }
}

TEST_F(Einzeldatei, StarterMitErgebnissenUndMannschaften)
{
    TWettkDef &w = wettkampf(3, 2);
    // No team has this name, so after loading the starter belongs to no team and Mannschaft is 0.
    w.ListenSpieler(3)->MannschaftName = QStringLiteral("niemand");
    // The heading font is set on table 3 alone, yet after loading tables 3, 4 and 5 all carry it.
    // Column widths, by contrast, are checked for the table they were set on.
    w.Grossanzeige.Tabelle(3).KopfSchrift.Name = QStringLiteral("Arial");
    w.Grossanzeige.Tabelle(3).KopfSchrift.Groesse = 14;
    w.Grossanzeige.Tabelle(4).Breite[2] = 40;
    w.Grossanzeige.Tabelle(4).Sichtbar[2] = 1;
    w.Datum = delphitime::fromDate(QDate(2025, 5, 1));
    const auto vorher = std::make_unique<TWettkDef>(w);
    ASSERT_TRUE(EinzelwettbewerbSpeichern(pfad("e.wkf")));
    EXPECT_TRUE(*vorher == w) << "saving changed the slot";
    const QStringList z = wkf::ZeilenDekodieren(dateiBytes(pfad("e.wkf")));
    EXPECT_EQ(z[131 + 2], QStringLiteral("Böhm 1"));
    EXPECT_EQ(z[131 + 18], QStringLiteral("01-03"));
    EXPECT_EQ(z[131 + 22], QStringLiteral("10:00:00"));
    // Starter blocks take 104 lines each, so with three starters the first team block begins at
    // 131 + 312 = 443 and its name is at 444.
    EXPECT_EQ(z[131 + 104 * 3 + 1], QStringLiteral("Team 1"));

    ASSERT_TRUE(EinzelwettbewerbLaden(pfad("e.wkf"), {true, false}));
    TWettkDef &n = *AktWettk();
    EXPECT_DOUBLE_EQ(n.Datum, w.Datum);
    EXPECT_EQ(n.StarterAnzahl, 3);
    for (int i = 1; i <= 3; ++i) {
        const TSpielerDef &a = *w.ListenSpieler(i);
        const TSpielerDef &b = *n.ListenSpieler(i);
        EXPECT_EQ(b.Name, a.Name);
        EXPECT_EQ(b.Startfolge, a.Startfolge);
        EXPECT_DOUBLE_EQ(b.Startzeit, a.Startzeit);
        ergebnisGleich(b.Ergebnis1, a.Ergebnis1, 50);
        EXPECT_EQ(b.AktErgebnis, 1);
    }
    // The pointers must be the entries of the loaded slot's own team list, which shows that
    // membership was resolved again within the new slot.
    EXPECT_EQ(n.MannschaftVon(*n.ListenSpieler(1)), n.ListenMannschaft(2));
    EXPECT_EQ(n.MannschaftVon(*n.ListenSpieler(2)), n.ListenMannschaft(1));
    EXPECT_EQ(n.ListenSpieler(3)->Mannschaft, 0);
    for (int t = 3; t <= 5; ++t) {
        EXPECT_EQ(n.Grossanzeige.Tabelle(t).KopfSchrift.Name, QStringLiteral("Arial"));
        EXPECT_EQ(n.Grossanzeige.Tabelle(t).KopfSchrift.Groesse, 14);
    }
    EXPECT_EQ(n.Grossanzeige.Tabelle(4).Breite[2], 40);

    // Without results: today's date, no results, line-up kept.
    ASSERT_TRUE(EinzelwettbewerbLaden(pfad("e.wkf"), {false, false}));
    TWettkDef &o = *AktWettk();
    // The saved date was 1 May 2025; without results the date comes from the fixed clock instead.
    EXPECT_EQ(delphitime::toDate(o.Datum), QDate(2026, 12, 17));
    EXPECT_EQ(o.ListenSpieler(2)->Ergebnis1.Total, 0);
    EXPECT_EQ(o.ListenSpieler(2)->Startfolge, w.ListenSpieler(2)->Startfolge);
}

// Saving runs the qualification test on the slot's own starters: their Qualifiziert and
// Gesamtplatz are what the file holds.
TEST_F(Einzeldatei, SpeichernSetztQualifikationUndGesamtplatzImSlot)
{
    TWettkDef &w = wettkampf(3, 0);
    w.QualiErgebnis = w.ListenSpieler(2)->Ergebnis1.Total;   // more pins than starter 2: starter 3 only
    // Starter 3 has to lie strictly above the limit, or the expected split into one qualified and
    // two unqualified starters would not hold.
    ASSERT_GT(w.ListenSpieler(3)->Ergebnis1.Total, w.QualiErgebnis);
    for (int i = 1; i <= 3; ++i) {
        // The places run against the list order (3, 2, 1), so a place taken from the position in
        // the list would be noticed. Qualifiziert and Platz are cleared, so the values found later
        // can only come from saving.
        w.ListenSpieler(i)->AktiverBlock().Platz = 4 - i;
        w.ListenSpieler(i)->Qualifiziert = 0;
        w.ListenSpieler(i)->Platz = 0;
    }
    ASSERT_TRUE(EinzelwettbewerbSpeichern(pfad("q.wkf")));
    const QStringList z = wkf::ZeilenDekodieren(dateiBytes(pfad("q.wkf")));
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const TSpielerDef &s = *w.ListenSpieler(i);
        EXPECT_EQ(s.Qualifiziert, i == 3 ? 1 : 0);
        EXPECT_EQ(s.Platz, 4 - i);
        // Starter i begins at 131 + 104 * (i - 1); for starter 3 the place is at 131 + 208 + 24 =
        // 363 and reads "1".
        EXPECT_EQ(z[131 + 104 * (i - 1) + 24], QString::number(4 - i));
    }
}

TEST_F(Einzeldatei, EndstartNurMitQualifizierten)
{
    TWettkDef &w = wettkampf(2, 0);
    // Both marks are set so that the zeros expected after reading show a real reset.
    w.SpielLaeuft = 1;
    w.Endstart2 = 1;
    QStringList z = wkf::EinzelwettbewerbZeilen(w);
    z[131 + 23] = QStringLiteral("True");               // starter 1 qualified
    z[131 + 104 + 23] = QStringLiteral("False");        // starter 2 not
    auto n = std::make_unique<TWettkDef>(w);
    // The second option turns the read into a final start: qualified starters are made ready for a
    // new result, the others lose their lanes.
    wkf::EinzelwettbewerbLesen(*n, z, {true, true});
    EXPECT_EQ(n->EndstartAktiv, 1);
    EXPECT_EQ(n->SpielLaeuft, 0);
    EXPECT_EQ(n->Endstart2, 0);
    EXPECT_EQ(n->Gestoppt, 0);
    const TSpielerDef &a = *n->ListenSpieler(1);
    const TSpielerDef &b = *n->ListenSpieler(2);
    // The final writes into the second result block, which is why the first start's total can stay
    // untouched.
    EXPECT_EQ(a.AktErgebnis, 2);
    EXPECT_EQ(a.Startbereit, 1);
    EXPECT_EQ(a.Fertig, 0);
    EXPECT_EQ(a.Startfolge[1], 1);
    EXPECT_EQ(b.Startbereit, 0);
    // An unqualified starter's lane sequence is cleared entirely, while the qualified starter
    // keeps the one from the file.
    EXPECT_EQ(b.Startfolge, (Array1<quint8, 4>{}));
    EXPECT_EQ(a.Ergebnis1.Total, w.ListenSpieler(1)->Ergebnis1.Total) << "the first start stays";
}

TEST_F(Einzeldatei, ZaehlerUeberDerGrenzeOeffnenNichts)
{
    TWettkDef &w = wettkampf(1, 1);
    const QStringList gut = wkf::EinzelwettbewerbZeilen(w);
    // The counts decide how many lines the file must have. 101 starters, -1 starters and 65 teams
    // are refused for the number itself. Two teams would be allowed, but the file holds only one
    // team block and so counts as incomplete. A count that is no number is reported by its line,
    // index 43 as "Zeile 44".
    struct Fall {
        const char *name;
        int zeile;
        const char *wert;
        const char *meldung;
    } faelle[] = {
        {"starter", 43, "101", "101 Starter"},
        {"negativ", 43, "-1", "-1 Starter"},
        {"teams", 45, "65", "65 Mannschaften"},
        {"mehr", 45, "2", "unvollständig"},
        {"text", 43, "viele", "Zeile 44"},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        QStringList z = gut;
        z[f.zeile] = QString::fromUtf8(f.wert);
        dateiSchreiben(pfad(f.name), z);
        dialoge.leeren();
        EXPECT_FALSE(EinzelwettbewerbLaden(pfad(f.name), {true, false}));
        EXPECT_EQ(AnzahlWettkaempfe, 1);
        ASSERT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 1);
        const DialogAnfrage &a = dialoge.letzte();
        EXPECT_TRUE((a.zeile1 + a.zeile2).contains(QString::fromUtf8(f.meldung))) << a.zeile2.toStdString();
    }
    // A list count that runs past the end.
    QStringList z = gut;
    // The line before the last is the count of the closing list; 5 asks for more entries than the
    // single line after it can give.
    z[z.size() - 2] = QStringLiteral("5");
    EXPECT_FALSE(wkf::EinzelwettbewerbPruefen(z, {}, 100).isEmpty());
    // The unaltered lines pass, so the refusal above comes from the changed count alone.
    EXPECT_TRUE(wkf::EinzelwettbewerbPruefen(gut, {}, 100).isEmpty());
}

// Numbers in a valid form but outside their field's range: line 67 (live-ticker minutes) 40000
// overflowed the timer interval (minutes x 60,000 ms), sets per change and the throw time
// 2147483647 overflowed the lane plan and the throw time in tenths. The file is refused with
// the reader's message; nothing is opened.
TEST_F(Einzeldatei, WerteAusserhalbIhresBereichsOeffnenNichts)
{
    TWettkDef &w = wettkampf(1, 1);
    const QStringList gut = wkf::EinzelwettbewerbZeilen(w);
    // The starting lines must be valid, otherwise each case below could be refused for some other
    // reason.
    EXPECT_TRUE(wkf::EinzelwettbewerbPruefen(gut, {true, false}, 100).isEmpty());
    struct Fall {
        int zeile;
        const char *wert;
    } faelle[] = {
        {66, "40000"},        // Liveticker: minutes beyond a 32-bit millisecond timer
        {26, "2147483647"},   // SaetzeProWechsel
        {25, "2147483647"},   // Wurfzeit (minutes)
        {25, "1000"},         // more than the three digits of the preset
        {23, "-2,25,0,25"},   // a throw kind below -1
        {23, "0,1000,3,25"},  // more throws than the three digits
        {28, "100"},          // seconds before a lane change: two digits
        {52, "65536"},        // FTP port
        {33, "51"},           // throws of a Sudden Victory
        {75, "32"},           // screens of the large display
        {131 + 104 + 4, "11"},   // players of a team
        {131 + 29, "301"},    // a replaced starter's index
        {131 + 34 + 5, "1e39"},  // set points beyond a float
    };
    // Each case alters one line of a valid file. The blocks follow from one starter and one team:
    // the starter begins at 131 and the team at 131 + 104. The starter's result values begin at
    // offset 34, so 131 + 34 + 5 is the set points line.
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.zeile);
        QStringList z = gut;
        z[f.zeile] = QString::fromLatin1(f.wert);
        EXPECT_EQ(wkf::EinzelwettbewerbPruefen(z, {true, false}, 100),
                  QStringLiteral("Zeile %1 der Wettkampfdatei enthält keinen gültigen Wert: \"%2\"")
                      .arg(f.zeile + 1)
                      .arg(QString::fromLatin1(f.wert)));
    }
    // through the load command: the notice, no slot
    QStringList z = gut;
    // The same value as in the first case, now sent through a file and the load command, to show
    // that a refusal there takes no slot.
    z[66] = QStringLiteral("40000");
    dateiSchreiben(pfad("ticker.wkf"), z);
    dialoge.leeren();
    EXPECT_FALSE(EinzelwettbewerbLaden(pfad("ticker.wkf"), {true, false}));
    EXPECT_EQ(AnzahlWettkaempfe, 1);
    ASSERT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 1);
    EXPECT_EQ(dialoge.letzte().zeile2, QStringLiteral("Zeile 67 der Wettkampfdatei enthält keinen gültigen Wert: \"40000\""));
    // the edges of the ranges are taken
    z = gut;
    // The largest accepted number of minutes: 35791 * 60000 = 2147460000 still fits into a signed
    // 32-bit value, whose limit is 2147483647, while 35792 * 60000 = 2147520000 does not.
    z[66] = QStringLiteral("35791");
    z[26] = QStringLiteral("4");
    z[25] = QStringLiteral("999");
    // Takes both edges in one line: the lowest throw kind, -1, and the largest three-digit number
    // of throws, 999.
    z[23] = QStringLiteral("-1,999,9,0");
    EXPECT_TRUE(wkf::EinzelwettbewerbPruefen(z, {true, false}, 100).isEmpty());
    z[66] = QStringLiteral("-2147483648");   // any negative code: after every player change
    EXPECT_TRUE(wkf::EinzelwettbewerbPruefen(z, {true, false}, 100).isEmpty());
}

TEST_F(Wettkampfdatei, SpielMitWertenAusserhalbIhresBereichsOeffnetNicht)
{
    spiel();
    const QStringList gut = wkf::MannschaftsspielZeilen(*AktWettk());
    EXPECT_TRUE(wkf::MannschaftsspielPruefen(gut, {true, false}).isEmpty());
    // A game file has its own line positions for the same limits: throw time and sets per change
    // are at 28 and 29, against 25 and 26 in a competition. The value 35792 is the first number of
    // minutes whose milliseconds exceed 32 bits. Index 104 + 65 + 30 + 7 = 206 lies in player 1's
    // result values, where lane 17 is refused.
    struct Fall {
        int zeile;
        const char *wert;
    } faelle[] = {
        {28, "2147483647"},   // Wurfzeit
        {29, "2147483647"},   // SaetzeProWechsel
        {30, "6"},            // set mode
        {18, "11"},           // players per team
        {69, "40000"},        // Liveticker
        {54, "35792"},        // WebLive
        {152, "256"},         // Durchgang, a byte
        {104 + 65 + 30 + 7, "17"},   // the lane of a set
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.zeile);
        QStringList z = gut;
        z[f.zeile] = QString::fromLatin1(f.wert);
        // The whole message is compared, so the reported number must be the index plus one and the
        // faulty text must be quoted unchanged.
        EXPECT_EQ(wkf::MannschaftsspielPruefen(z, {true, false}),
                  QStringLiteral("Zeile %1 der Wettkampfdatei enthält keinen gültigen Wert: \"%2\"")
                      .arg(f.zeile + 1)
                      .arg(QString::fromLatin1(f.wert)));
    }
}

// The forms are German whatever locale the machine runs under.
TEST_F(Einzeldatei, GleicheBytesUnterJedemLocale)
{
    // The game stays in its slot while the competition opens another, so both can be encoded
    // before and after the change of locale.
    const TWettkDef &s = spiel();
    TWettkDef &w = wettkampf(2, 1);
    // A value with a fraction is needed here, since only the decimal separator would show a
    // locale's influence on it; the last check looks for "2,5" on a line of its own.
    w.ListenSpieler(1)->Ergebnis1.SaP = 2.5f;
    const QByteArray c = wkf::ZeilenKodieren(wkf::EinzelwettbewerbZeilen(w));
    const QByteArray spielC = wkf::ZeilenKodieren(wkf::MannschaftsspielZeilen(s));
    const QLocale vorher;
    // Qt's default locale and the C library's locale are separate settings, and number formatting
    // may follow either, so both are switched.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // Copied into a string, because a later setlocale call may overwrite the text behind the
    // returned pointer.
    const std::string alt = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    const QByteArray de = wkf::ZeilenKodieren(wkf::EinzelwettbewerbZeilen(w));
    const QByteArray spielDe = wkf::ZeilenKodieren(wkf::MannschaftsspielZeilen(s));
    // Both settings hold for the whole process, so they are put back before the checks and before
    // other tests run.
    std::setlocale(LC_ALL, alt.c_str());
    QLocale::setDefault(vorher);
    EXPECT_EQ(c, de);
    EXPECT_EQ(spielC, spielDe);
    EXPECT_TRUE(c.contains("\r\n2,5\r\n"));
}

} // namespace

// A full disk: the save keeps the old file whole and says so, instead of leaving a short file
// behind and reporting success.
TEST_F(Wettkampfdatei, VollerDatentraegerBehaeltDieDateiUndSagtEs)
{
    TWettkDef &w = spiel();
    // A folder of its own keeps the listing of leftover files limited to what this save produced.
    const QString ordner = pfad("klein");
    ASSERT_TRUE(QDir().mkpath(ordner));
    const QString datei = ordner + QStringLiteral("/spiel.wkf");
    // Filled in the second callback and compared there after the refused save. The first callback
    // writes a complete file; the second changes the slot, tries to save again and packs what it
    // saw into one text of four parts separated by "|".
    QByteArray alt;
    const TVollBericht bericht = AufVollemDatentraeger(
        ordner, [&] { MannschaftsspielSpeichern(datei); },
        [&] {
            alt = dateiBytes(datei);
            // The changed name makes the new content differ from the old, so unchanged bytes prove
            // that the file was not rewritten.
            w.Heim()->Name = QStringLiteral("Heim neu");
            // A fresh recorder, so that the last notice read below belongs to this save.
            ScriptedDialogs dlg;
            const bool gespeichert = MannschaftsspielSpeichern(datei);
            return QStringLiteral("%1|%2|%3|%4")
                .arg(gespeichert ? "gespeichert" : "abgelehnt", dlg.letzte().zeile1,
                     !alt.isEmpty() && dateiBytes(datei) == alt ? "alt" : "verändert")
                .arg(QDir(ordner).entryList({QStringLiteral("spiel.wkf*")}, QDir::Files).join(u','));
        });
    // The parts are, in order, the result of the save, the notice, the state of the old file and
    // the names found in the folder.
    const QStringList teile = bericht.Text.split(u'|');
    ASSERT_EQ(teile.size(), 4) << bericht.Text.toStdString();
    EXPECT_EQ(teile[0], QStringLiteral("abgelehnt"));
    EXPECT_EQ(teile[1], QStringLiteral("Die Datei \"%1\" konnte nicht geschrieben werden: %2").arg(datei, bericht.Grund()));
    EXPECT_EQ(teile[2], QStringLiteral("alt"));
    // The listing uses the pattern "spiel.wkf*", so a temporary file left beside the target under
    // a longer name would appear here as well.
    EXPECT_EQ(teile[3], QStringLiteral("spiel.wkf"));
}
