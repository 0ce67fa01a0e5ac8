/*
 * Checks saving a team game to the club database, loading it again, finding a player in the
 * address table and handling texts that are too long. SpielSpeichern asks the user first, while
 * SpieldatenSpeichern writes without asking and can write a temporary copy instead. A game is
 * spread over a header row, its players and its info lines, joined by the short name.
 * SpieldatenLesen and SpielSpielerLesen read header and players separately; SpielLaden does the
 * whole load from a SPIEL row. Games are saved from global slot 1 and loaded into slot 2, so both
 * need resetting.
 */
#include "competitions/teamgame/excelimport.h"
#include "competitions/teamgame/spielallgemein.h"
#include "competitions/teamgame/spielmannschaft.h"
#include "competitions/teamgame/spielspeicher.h"
#include "foundation/clock.h"
#include "foundation/delphitime.h"
#include "foundation/state.h"
#include "foundation/ui/sqlhilfe.h"
#include "support/db/tempdatenbank.h"
#include "support/scripted_dialogs.h"

#include <QBuffer>
#include <QImage>
#include <QSqlQuery>

namespace {

class SpielSpeicherTest : public DatenbankTest {
protected:
    void SetUp() override
    {
        DatenbankTest::SetUp();
        // The save functions reach this program-wide slot by its number 1, so it is filled in
        // place and has to be reset first.
        m_w = &WettkDaten(1);
        Zuruecksetzen(*m_w);
        m_w->Art = TWettkArt::Mannschaftsspiel;
        m_w->Mannschaftsliste[1] = 1;
        m_w->Mannschaftsliste[2] = 2;
        m_w->Kurzname = "Liga1";
        m_w->Spielart.setText("Bundesliga");
        m_w->Mannschaften[1].Name = "KSC Heim";
        m_w->Mannschaften[2].Name = "SV Gast";
        m_w->Mannschaften[1].TotalText.setText("0412");
        m_w->Mannschaften[2].TotalText.setText("0398");
        m_w->MitWurfzeit = 1;
        m_w->Infozeilen[3] = "Zuschauer 80";
        m_w->FtpPasswort = "ftp-kennwort";
        for (int k = 1; k <= 6; ++k) {
            m_w->Spieler[k].Name = QStringLiteral("Heim%1").arg(k);
            m_w->Spieler[10 + k].Name = QStringLiteral("Gast%1").arg(k);
        }
        // The only player with results: 250 and 120 give the total of 370 that the reading test
        // expects.
        m_w->Spieler[2].Ergebnis1.VolleText.setText("0250");
        m_w->Spieler[2].Ergebnis1.AbrText.setText("0120");
    }
    void TearDown() override
    {
        // Slot 1 outlives the test, so its data must not reach the next one.
        Zuruecksetzen(*m_w);
        DatenbankTest::TearDown();
    }
    TWettkDef *m_w = nullptr;
};

TEST_F(SpielSpeicherTest, SpeichernUeberschreibenUndKopie)
{
    ScriptedDialogs dialoge;
    // The answer is queued before the call that asks. 6 lets the save go ahead, while 7 further
    // down makes SpielSpeichern return false.
    dialoge.antworten(6);
    ASSERT_TRUE(SpielSpeichern(db(), 1));
    EXPECT_EQ(dialoge.letzte().zeile1, "Wettkampf in die Datenbank speichern !");
    EXPECT_EQ(zaehlen("SELECT COUNT(*) FROM SPIEL"), 1);
    // All 20 rows are stored, though only 12 players have names.
    EXPECT_EQ(zaehlen("SELECT COUNT(*) FROM SPIELER WHERE WETTKART = 'Spiel' AND WETTKNAME = 'Liga1'"), 20);
    EXPECT_EQ(zaehlen("SELECT COUNT(*) FROM INFOBLOCK WHERE WETTKNAME = 'Liga1'"), 14);

    m_w->Mannschaften[1].Name = "KSC Heim 2";
    dialoge.antworten(6);
    ASSERT_TRUE(SpielSpeichern(db(), 1));
    EXPECT_EQ(dialoge.letzte().zeile1, "Wettkampf Liga1 ist schon vorhanden !");
    EXPECT_EQ(dialoge.letzte().zeile2, "Überschreiben ?");
    EXPECT_EQ(zaehlen("SELECT COUNT(*) FROM SPIEL"), 1);
    EXPECT_EQ(wert("SELECT HEIM FROM SPIEL"), "KSC Heim 2");
    // Still 20 and not 40: overwriting replaces the player rows.
    EXPECT_EQ(zaehlen("SELECT COUNT(*) FROM SPIELER"), 20);

    dialoge.antworten(7);
    EXPECT_FALSE(SpielSpeichern(db(), 1));

    // The copy has its header in TEMPSPIEL but shares the SPIELER table, where the _Temp ending
    // keeps its 20 rows apart from those of the saved game.
    SpieldatenSpeichern(db(), 1, true);
    EXPECT_EQ(wert("SELECT KURZNAME FROM TEMPSPIEL"), "Liga1_Temp");
    EXPECT_EQ(zaehlen("SELECT COUNT(*) FROM SPIELER WHERE WETTKNAME = 'Liga1_Temp'"), 20);
    EXPECT_EQ(zaehlen("SELECT COUNT(*) FROM SPIELER WHERE WETTKNAME = 'Liga1'"), 20);
    EXPECT_EQ(zaehlen("SELECT COUNT(*) FROM SPIEL WHERE KURZNAME = 'Liga1'"), 1);
    EXPECT_FALSE(wert("SELECT ALLGEMEIN FROM SPIEL").contains("ftp-kennwort"));
    EXPECT_EQ(SpielDatensatznummer(db(), "Liga1"), 1);
    // A short name that is not stored gives -1, so a caller has to check before using the number.
    EXPECT_EQ(SpielDatensatznummer(db(), "Liga2"), -1);
}

TEST_F(SpielSpeicherTest, OhneKurznameNichts)
{
    ScriptedDialogs dialoge;
    m_w->Kurzname.clear();
    EXPECT_FALSE(SpielSpeichern(db(), 1));
    // No answer is queued, since a missing short name brings up one notice and no question.
    ASSERT_EQ(dialoge.anfragen().size(), 1u);
    EXPECT_EQ(dialoge.letzte().art, DialogAnfrage::Hinweis);
    EXPECT_EQ(dialoge.letzte().zeile1, "Kurzname fehlt !");
    EXPECT_EQ(zaehlen("SELECT COUNT(*) FROM SPIEL"), 0);
    EXPECT_EQ(zaehlen("SELECT COUNT(*) FROM SPIELER"), 0);
}

TEST_F(SpielSpeicherTest, FehlerBeiDenSpielernLaesstDieAltenZeilen)
{
    SpieldatenSpeichern(db(), 1, false);
    dbs().Sql(TDbArt::Club, "CREATE EXCEPTION E_TEST 'Testfehler'");
    // Row 11 is the first guest, so the failure comes among the players. Header, players and info
    // lines must all still show the earlier save, so they have to be written as one unit.
    dbs().Sql(TDbArt::Club, "CREATE TRIGGER T_TEST FOR SPIELER BEFORE INSERT AS BEGIN "
                            "IF (NEW.NUMMER = 11) THEN EXCEPTION E_TEST; END");
    m_w->Mannschaften[1].Name = "Neu";
    m_w->Spieler[1].Name = "Neu";
    EXPECT_THROW(SpieldatenSpeichern(db(), 1, false), TDatenbankFehler);
    EXPECT_FALSE(db().DBClubdaten.TransaktionAktiv());
    EXPECT_EQ(wert("SELECT HEIM FROM SPIEL"), "KSC Heim");
    EXPECT_EQ(zaehlen("SELECT COUNT(*) FROM SPIELER"), 20);
    EXPECT_EQ(wert("SELECT NAME FROM SPIELER WHERE NUMMER = 1"), "Heim1");
    EXPECT_EQ(zaehlen("SELECT COUNT(*) FROM INFOBLOCK"), 14);
}

TEST_F(SpielSpeicherTest, LesenMitUndOhneErgebnisse)
{
    QImage bild(8, 8, QImage::Format_RGB32);
    bild.fill(Qt::red);
    QByteArray png;
    QBuffer puffer(&png);
    puffer.open(QIODevice::WriteOnly);
    bild.save(&puffer, "PNG");
    m_w->Spieler[3].Foto = png;   // stored as JPEG
    m_w->Datum = 46000;
    m_w->Endstart2 = 0;
    dbs().Sql(TDbArt::Club, "INSERT INTO SPIELLEITER (NUMMER, ANREDE, VORNAME, NAME, ORT) "
                            "VALUES ('7', 'Herr', 'Hans', 'Gruber', 'Bonn')");
    // Matches NUMMER 7 in the row above, from which name and town are filled in on reading.
    m_w->Spielleiter.Kurzname = "7";
    SpieldatenSpeichern(db(), 1, false);
    EXPECT_TRUE(wert("SELECT PHOTO FROM SPIELER WHERE NUMMER = 3").isEmpty() == false);
    // An old row with an empty flag column.
    dbs().Sql(TDbArt::Club, "UPDATE SPIEL SET WURFZEIT = NULL, DURCHL = NULL");

    TWettkDef &r = WettkDaten(2);
    Zuruecksetzen(r);
    r.Mannschaftsliste[1] = 1;
    r.Mannschaftsliste[2] = 2;
    // A marker: reading without results must leave it alone and not replace it with the stored
    // 0250.
    r.Spieler[2].Ergebnis1.VolleText.setText("0001");
    ASSERT_TRUE(SpieldatenLesen(db(), "Liga1", false, r, false));
    SpielSpielerLesen(db(), "Liga1", r, false);
    EXPECT_EQ(r.Spielart.text(), "Bundesliga");
    EXPECT_EQ(r.MitWurfzeit, 1);
    EXPECT_EQ(r.Durchlauf, 0);
    // Without results the date becomes today's instead of the stored 46000.
    EXPECT_EQ(delphitime::toDate(r.Datum), Uhr::heute());
    EXPECT_EQ(r.Spieler[2].Ergebnis1.VolleText.text(), "0001");   // results untouched
    EXPECT_EQ(r.Spielleiter.Name, "Hans Gruber");   // the full name
    EXPECT_TRUE(r.Spielleiter.Vorname.isEmpty());
    EXPECT_EQ(r.Spielleiter.Ort, "Bonn");
    // The PNG put in above comes back with the two bytes that begin a JPEG file.
    EXPECT_TRUE(r.Spieler[3].Foto.startsWith("\xFF\xD8"));

    Zuruecksetzen(r);
    r.Mannschaftsliste[1] = 1;
    r.Mannschaftsliste[2] = 2;
    EXPECT_TRUE(SpieldatenLesen(db(), "Liga1", false, r, true));   // continues
    SpielSpielerLesen(db(), "Liga1", r, true);
    EXPECT_DOUBLE_EQ(r.Datum, 46000);
    // 412 for the home team minus 398 for the guest gives a lead of 14, written with four digits.
    EXPECT_EQ(r.Mannschaften[1].Wert4Text.text(), "0014");
    EXPECT_EQ(r.Spieler[2].Ergebnis1.Total, 370);
    EXPECT_EQ(r.Spieler[15].Name, "Gast5");
    for (int k = 1; k <= 20; ++k)
        EXPECT_EQ(r.Spieler[k].Heimspieler, k <= 10 ? 1 : 0) << k;
    // TearDown resets only slot 1, so slot 2 has to be cleared here.
    Zuruecksetzen(r);
}

// Taking over a SPIEL row: the slot's run flags and stale info lines go, header, info block and
// players come in; only a points play loaded with results gets its points computed.
TEST_F(SpielSpeicherTest, SpielLadenAusEinerListenzeile)
{
    // Home 4 plus 2 won gives 6, and guest 2 plus 0 stays at 2. Without results or without a
    // points play both sides must show 0, not 4 and 2.
    m_w->Mannschaften[1].VorTaP = 4;
    m_w->Mannschaften[2].VorTaP = 2;
    struct Fall {
        bool mitErgebnissen;
        bool punktespiel;
        float tapHeim, tapGast;
    } faelle[] = {
        {true, true, 6, 2},   // the home player 2's pins win: two table points on top of 4
        {true, false, 0, 0},
        {false, true, 0, 0},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << "mit " << f.mitErgebnissen << " punkte " << f.punktespiel);
        m_w->Satzpunkte = f.punktespiel;
        SpieldatenSpeichern(db(), 1, false);
        dbs().Sql(TDbArt::Club, "DELETE FROM INFOBLOCK WHERE ZEILE = 5");
        TWettkDef &r = WettkDaten(2);
        Zuruecksetzen(r);
        // Leftovers of another running game: SpielLaden has to change the type and clear both
        // flags.
        r.Art = TWettkArt::Einzelwettbewerb;
        r.SpielLaeuft = 1;
        r.Endstart2 = 1;
        r.Mannschaftsliste[1] = 1;
        r.Mannschaftsliste[2] = 2;
        r.Infozeilen[5] = "alt";
        QSqlQuery q(db().DBClubdaten.Db());
        ASSERT_TRUE(q.exec("SELECT * FROM SPIEL WHERE KURZNAME = 'Liga1'"));
        // The record has values only once next() has moved onto the row.
        ASSERT_TRUE(q.next());
        SpielLaden(db(), q.record(), r, f.mitErgebnissen);
        EXPECT_EQ(r.Art, TWettkArt::Mannschaftsspiel);
        EXPECT_EQ(r.SpielLaeuft, 0);
        EXPECT_EQ(r.Endstart2, 0);
        EXPECT_EQ(r.Mannschaften[1].Name, "KSC Heim");
        EXPECT_EQ(r.Infozeilen[3], "Zuschauer 80");
        EXPECT_TRUE(r.Infozeilen[5].isEmpty());
        EXPECT_EQ(r.Spieler[15].Name, "Gast5");
        EXPECT_EQ(r.Spieler[15].Spielername.text(), "Gast5");
        EXPECT_FLOAT_EQ(r.Mannschaften[1].TaP, f.tapHeim);
        EXPECT_FLOAT_EQ(r.Mannschaften[2].TaP, f.tapGast);
        Zuruecksetzen(r);
    }
}

TEST_F(SpielSpeicherTest, SpielerInDenAdressenSuchen)
{
    // The two entries share a surname, so a search for Roth alone matches both; NUMMER 2 comes
    // before 3 and Eva is taken.
    dbs().Sql(TDbArt::Club, "INSERT INTO ADRESSEN (NUMMER, NAME, VORNAME, PASSNR, VEREIN) VALUES ('2', 'Roth', 'Eva', '4711', 'KSC')");
    dbs().Sql(TDbArt::Club, "INSERT INTO ADRESSEN (NUMMER, NAME, VORNAME, PASSNR) VALUES ('3', 'Roth', 'Max', '0815')");
    struct Fall {
        const char *passnr, *name, *vorname, *erwartet;
    } faelle[] = {
        {"0815", "", "", "Max"},
        {"", "Roth", "Eva", "Eva"},
        {"", "Roth", "", "Eva"},            // first by NUMMER
        {"", "O'Brien' OR '1'='1", "", ""},  // quotes are data, nothing found
    };
    for (const Fall &f : faelle) {
        TSpielerDef s;
        const bool gefunden = SpielerAdresseSuchen(db(), f.passnr, f.name, f.vorname, s);
        // The expected first name doubles as the expected return value: a non-empty one means a
        // hit.
        EXPECT_EQ(gefunden, *f.erwartet != 0) << f.name;
        EXPECT_EQ(s.Vorname, f.erwartet) << f.name;
    }
}

} // namespace

namespace {
// A workbook with one sheet whose cells are given.
struct TMappe : ISpielmappe {
    // Keyed by cell reference such as A1. A cell that is not listed reads as an empty string.
    QHash<QString, QString> zellen;
    void ArbeitsblattWaehlen(const QString &) override {}
    QString Zelle(const QString &bezug) override { return zellen.value(bezug); }
};
} // namespace

// Texts longer than their columns, from the places they come from: a save refuses them with the
// message naming the field and its limit and writes nothing; the automatic copy of the running
// game writes them cut to the column.
TEST_F(SpielSpeicherTest, ZuLangeTexteWerdenAbgelehntUndInDerKopieGekuerzt)
{
    struct Fall {
        const char *name;
        // Puts one text into the game that is longer than its column allows, for example 40
        // characters where breite is 30.
        std::function<void(TWettkDef &)> setzen;
        const char *tabelle, *spalte;
        int breite;
        bool spiel;   // the game's save (and its copy), else the club team's save
        const char *feld = nullptr;   // the name the message gives the field, else the column's
    };
    const Fall faelle[] = {
        // the info line is named as the user sees it
        {"info line of 40", [](TWettkDef &w) { w.Infozeilen[1] = QString(40, QLatin1Char('i')); }, "INFOBLOCK", "WERT", 30, true,
         "Infozeile 1"},
        {"game number from the sheet",
         [](TWettkDef &w) {
             TMappe m;
             m.zellen.insert("A1", QString(11, QLatin1Char('7')));
             // The callback tells the import where a field sits. Only Spielnr is reported as
             // found, at A1, so the 11 digits are the one value located in the sheet.
             ExcelSpielUebernehmen(m, w, [](const QString &b) {
                 TImportZelle z;
                 z.Gefunden = b == QStringLiteral("Spielnr");
                 z.Zelle = QStringLiteral("A1");
                 return z;
             });
         },
         "SPIEL", "SPIELNR", 10, true},
        {"home team from the sheet", [](TWettkDef &w) { w.Mannschaften[1].Name = QString(51, QLatin1Char('h')); }, "SPIEL", "HEIM", 50, true},
        {"association of the team", [](TWettkDef &w) { w.Verband = QString(21, QLatin1Char('v')); }, "MANNSCHAFT", "VERBAND", 20, false},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        // Run by hand for each case, so that one case's long text is out of slot 1 before the next
        // begins.
        SetUp();
        f.setzen(*m_w);
        try {
            if (f.spiel)
                SpieldatenSpeichern(db(), 1, false);
            else
                MannschaftSpeichern(db(), *m_w, 1, QStringLiteral("KSC"));
            // Reached only if the save did not throw; it records a failure and lets the loop go
            // on.
            ADD_FAILURE() << "not refused";
        } catch (const TDatenbankFehler &e) {
            const QString erwartet = f.feld ? sqlhilfe::FeldZuLangText(QString::fromUtf8(f.feld), f.breite)
                                            : sqlhilfe::ZuLangText(f.tabelle, f.spalte, f.breite);
            // Only the end is compared, so the error may carry other text in front of the message.
            EXPECT_TRUE(e.Text().endsWith(erwartet)) << e.Text().toStdString();
        }
        EXPECT_EQ(zaehlen(f.spiel ? "SELECT COUNT(*) FROM SPIEL" : "SELECT COUNT(*) FROM MANNSCHAFT"), 0);
        if (f.spiel) {
            // The same overlong data again, now as the copy, which must not throw. The club team's
            // save has no such copy to check.
            EXPECT_NO_THROW(SpieldatenSpeichern(db(), 1, true));
            EXPECT_EQ(zaehlen("SELECT COUNT(*) FROM TEMPSPIEL WHERE KURZNAME = 'Liga1_Temp'"), 1);
            // Exactly the limit is expected, so the text is cut no shorter than needed: 40
            // characters become 30. The copy's header is looked up in TEMPSPIEL, while its info
            // lines are in INFOBLOCK itself.
            EXPECT_EQ(zaehlen(QStringLiteral("SELECT MAX(CHAR_LENGTH(%1)) FROM %2").arg(f.spalte, f.tabelle == QLatin1String("SPIEL") ? "TEMPSPIEL" : f.tabelle)),
                      f.breite);
        }
        TearDown();
    }
    // The framework still calls TearDown after the test, and the loop has already torn down its
    // last case, so the fixture is set up once more.
    SetUp();
}
