/*
 * Checks the placeholders that exports and file names can use, with their values for one game. The
 * fixture builds a team game in slot 4 with a chain of substitutes, ExportVokabeln turns it into a
 * list of placeholder and value, and DateinamePlatzhalterErsetzen puts such values into a text.
 * The vocabulary is built from the slot at the time of the call, so a test that changes the game
 * has to fetch it again.
 */
#include "foundation/delphitime.h"
#include "foundation/germanformat.h"
#include "foundation/records.h"
#include "foundation/state.h"
#include "printing/exportvokabeln.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <gtest/gtest.h>

namespace {

// A team game in slot 4: home players 1-8, guest 11-18; home player 3 played 60 throws and
// was replaced by 7, who was replaced by 8.
class Exportvokabeln : public ::testing::Test {
protected:
    // gtest builds a new fixture for every test, but this reference leads to the same global slot
    // each time; SetUp and TearDown therefore both reset it.
    TWettkDef &w = WettkDaten(4);

    void SetUp() override
    {
        Zuruecksetzen(w);
        w.Art = TWettkArt::Mannschaftsspiel;
        // The team average rests on this number: 3000 / 6 = 500.0.
        w.SpielerJeMannschaft = 6;
        w.Bezeichnung = QStringLiteral("Bezirksliga");
        w.Datum = delphitime::fromDate(QDate(2026, 3, 7));
        w.MannschaftAnzahl = 2;
        w.Mannschaftsliste[1] = 1;
        w.Mannschaftsliste[2] = 2;
        TMannschaftDef &heim = w.Mannschaften[1];
        heim.Name = QStringLiteral("KSV Nord");
        heim.Total = 3000;
        heim.TotalText.setText(QStringLiteral("3000"));
        // Expected in the export as "13,5": the second decimal is cut off, as rounding would give
        // 13,6.
        heim.SaP = 13.56f;
        heim.Ersatz1 = 7;
        heim.Ersatz2 = 8;
        w.Mannschaften[2].Name = QStringLiteral("SG Süd");
        // All players up to 18 get names, including those who never start, so that a name can be
        // told apart from a result.
        for (int i = 1; i <= 18; ++i) {
            TSpielerDef &s = w.Spieler[i];
            s.Vorname = QStringLiteral("V%1").arg(i);
            s.Name = QStringLiteral("N%1").arg(i);
        }
        // The totals are 260, 120 and 10, with 5, 2 and 1 misses. All three differ, so a sum over
        // the chain shows which players went into it.
        spielt(3, 60, {100, 80, 50, 30}, 5);
        spielt(7, 40, {60, 40, 20, 0}, 2);
        spielt(8, 20, {10, 0, 0, 0}, 1);
        // The chain 3 to 7 to 8 is stored in both directions: Ersatz points to the successor,
        // Ersetzt to the predecessor.
        w.Spieler[3].Ersatz = 7;
        w.Spieler[7].Ersetzt = 3;
        w.Spieler[7].Ersatz = 8;
        w.Spieler[8].Ersetzt = 7;
    }
    void TearDown() override { Zuruecksetzen(w); }

    // Player i has started with `wurf` throws, pins per set and `fehler` misses in set 1.
    void spielt(int i, int wurf, std::array<int, 4> saetze, int fehler)
    {
        TSpielerDef &s = w.Spieler[i];
        // Marks the player as having started; without it the results are expected to be empty, as
        // for player 2.
        s.Eingewechselt = 1;
        TErgebnisDef &b = s.Ergebnis1;
        b.Wurf = wurf;
        // Numbers and display texts are separate fields and both are filled, since the export
        // reads a result from either, depending on the placeholder.
        b.WurfText.setText(QString::number(wurf));
        int total = 0;
        for (int k = 1; k <= 4; ++k) {
            b.Satz[k].Total = saetze[k - 1];
            // Half of each set counts as Volle: for set 2 of the chain that is 40 + 20 + 0 = 60.
            b.Satz[k].Volle = saetze[k - 1] / 2;
            total += saetze[k - 1];
        }
        b.Satz[1].Fehler = fehler;
        b.Total = total;
        b.Volle = total / 2;
        b.Fehler = fehler;
        b.TotalText.setText(QString::number(total));
    }
    // Keeps the first value if a placeholder occurs twice. Such a repeat would go unnoticed here,
    // so uniqueness is checked on the list itself.
    QHash<QString, QString> werte()
    {
        QHash<QString, QString> h;
        for (const TPlatzhalterWert &p : ExportVokabeln(w))
            if (!h.contains(p.Platzhalter))
                h.insert(p.Platzhalter, p.Wert);
        return h;
    }
};

} // namespace

TEST_F(Exportvokabeln, ErsatzspielerKetteUndSummen)
{
    const QHash<QString, QString> v = werte();
    // AbWurf is the throw at which a substitute starts: 60 + 1 = 61 for the first and 60 + 40 + 1
    // = 101 for the second. Total adds up the whole chain, while Gesamt without Total is the
    // player's own result. Guest players count from 11, so guest 1 is player 11.
    const struct {
        const char *Platzhalter, *Wert;
    } faelle[] = {
        {"<Heimmannschaft.Spieler3.Ersatzspieler1.AbWurf>", "61"},
        {"<Heimmannschaft.Spieler3.Ersatzspieler2.AbWurf>", "101"},
        {"<Heimmannschaft.Spieler3.Ersatzspieler1.Name>", "N7"},
        {"<Heimmannschaft.Spieler3.Ersatzspieler2.Spielername>", "V8 N8"},
        {"<Heimmannschaft.Spieler3.Ersatz>", "7"},
        {"<Heimmannschaft.Spieler3.Total.Gesamt>", "390"},   // 260 + 120 + 10
        {"<Heimmannschaft.Spieler3.Total.Fehler>", "8"},
        {"<Heimmannschaft.Spieler3.Satz1.Gesamt>", "170"},
        {"<Heimmannschaft.Spieler3.Satz2.Volle>", "60"},
        {"<Heimmannschaft.Spieler3.Gesamt>", "260"},
        {"<Heimmannschaft.Ersatzspieler1.Ersetzt>", "3"},
        {"<Heimmannschaft.Ersatzspieler1.Ersetzt.Name>", "N3"},
        {"<Heimmannschaft.Ersatzspieler1.Ersetzt.Wurf>", "61"},   // the home team's first: throws + 1
        {"<Heimmannschaft.Ersatzspieler2.Ersetzt.Wurf>", "40"},   // the others: the text
        {"<Heimmannschaft.Ersatzspieler2.Ersetzt>", "7"},
        // a player who has not started: names, empty results, numeric totals
        {"<Heimmannschaft.Spieler2.Name>", "N2"},
        {"<Heimmannschaft.Spieler2.Gesamt>", ""},
        {"<Heimmannschaft.Spieler2.Total.Gesamt>", "0"},
        {"<Heimmannschaft.Spieler2.Ersatzspieler1.AbWurf>", ""},
        // players 7 and 8 on their own
        {"<Heimmannschaft.Spieler7.Total.Gesamt>", "120"},
        {"<Heimmannschaft.Spieler8.Satz1.Gesamt>", "10"},
        {"<Gastmannschaft.Spieler1.Name>", "N11"},
        {"<Gastmannschaft.Name>", "SG Süd"},
        {"<Heimmannschaft.Schnitt>", "500.0"},
        {"<Heimmannschaft.SaP>", "13,5"},
        {"<Spieldatum>", "07.03.2026"},
        {"<Spieldatum.Monat>", "03"},
        {"<Wettkampf>", "Bezirksliga"},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Platzhalter);
        // Presence is checked first because value() returns an empty string for an unknown key,
        // which would pass for the cases that expect "".
        ASSERT_TRUE(v.contains(QString::fromUtf8(f.Platzhalter)));
        EXPECT_EQ(v.value(QString::fromUtf8(f.Platzhalter)), QString::fromUtf8(f.Wert));
    }
    // what only players 1 to 6 have, and the guest's second substitute without ".Ersatz"
    for (const char *fehlt : {"<Heimmannschaft.Spieler7.SaP>", "<Heimmannschaft.Spieler8.Ersatzspieler1.Name>",
                              "<Gastmannschaft.Ersatzspieler2.Ersatz>"})
        EXPECT_FALSE(v.contains(QString::fromUtf8(fehlt))) << fehlt;
    EXPECT_TRUE(v.contains(QStringLiteral("<Gastmannschaft.Ersatzspieler1.Ersatz>")));
}

TEST_F(Exportvokabeln, GruppenmarkenExaktUndEindeutigeNamen)
{
    // The comparison is case-sensitive: "Damen" sets the mark, "damen" sets neither. An unset mark
    // is one space, not an empty text.
    for (const auto &[gruppe, frauen, herren] :
         {std::tuple{"Damen", "X", " "}, std::tuple{"damen", " ", " "}, std::tuple{"Männer", " ", "X"}}) {
        w.Gruppe = QString::fromUtf8(gruppe);
        const QHash<QString, QString> v = werte();
        EXPECT_EQ(v.value(QStringLiteral("<Gruppe.Frauen>")), QString::fromUtf8(frauen)) << gruppe;
        EXPECT_EQ(v.value(QStringLiteral("<Gruppe.Herren>")), QString::fromUtf8(herren)) << gruppe;
    }
    // The list is used directly because the hash from werte() would hide duplicates.
    const QList<TPlatzhalterWert> alle = ExportVokabeln(w);
    QSet<QString> namen;
    for (const TPlatzhalterWert &p : alle) {
        EXPECT_FALSE(namen.contains(p.Platzhalter)) << p.Platzhalter.toStdString();
        namen.insert(p.Platzhalter);
    }
    EXPECT_GT(alle.size(), 1000);
    EXPECT_EQ(alle.first().Platzhalter, QStringLiteral("<Datum>"));
}

TEST_F(Exportvokabeln, DateinamenErsteStelleUndSichereWerte)
{
    const QString heute = germanformat::formatDate(QDate::currentDate());
    EXPECT_EQ(DateinamePlatzhalterErsetzen(QStringLiteral("<Wettkampf>_<Datum>"), &w),
              QStringLiteral("Bezirksliga_") + heute);
    // Only the first occurrence is replaced, the second stays as text. The day has two digits, so
    // on the 7th the result is "07<Tag>".
    EXPECT_EQ(DateinamePlatzhalterErsetzen(QStringLiteral("<Tag><Tag>"), &w),
              QStringLiteral("%1<Tag>").arg(QDate::currentDate().day(), 2, 10, QLatin1Char('0')));
    EXPECT_EQ(DateinamePlatzhalterErsetzen(QString(), &w), QString());
    // a slash in a value cannot reach another folder; a subject keeps it
    w.Mannschaften[1].Name = QStringLiteral("KSV/Nord");
    // As part of a file name the slash becomes an underscore; the target Betreff in the next check
    // leaves the value unchanged.
    EXPECT_EQ(DateinamePlatzhalterErsetzen(QStringLiteral("<Heimmannschaft.Name>"), &w), QStringLiteral("KSV_Nord"));
    EXPECT_EQ(DateinamePlatzhalterErsetzen(QStringLiteral("<Heimmannschaft.Name>"), &w, TErsetzungsziel::Betreff),
              QStringLiteral("KSV/Nord"));
    // without a slot only today and the sender
    EXPECT_EQ(DateinamePlatzhalterErsetzen(QStringLiteral("<Wettkampf>"), nullptr), QStringLiteral("<Wettkampf>"));
}
