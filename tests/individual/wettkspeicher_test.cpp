/*
 * Saves competition slot 1 to the test database and reads it back, and checks the text lists that
 * carry its settings and its teams. The fixture fills the global slot and the tests change it
 * through m_w, while the save functions find the same data by the slot number 1. Most round trips
 * follow one pattern: write, clear or change the fields in memory, read, compare. Row counts show
 * what was stored, replaced or left alone. Answers to the save question must be queued in
 * ScriptedDialogs before the save is called.
 */
#include "competitions/common/zeilenliste.h"
#include "competitions/individual/wettkallgemein.h"
#include "competitions/individual/wettkmannschaften.h"
#include "competitions/individual/wettkspeicher.h"
#include "foundation/helpers.h"
#include "foundation/state.h"
#include "support/db/tempdatenbank.h"
#include "support/scripted_dialogs.h"

#include <QSqlQuery>

namespace {

// The data is uneven on purpose: starters 1 and 2 name the team "Blau", starter 3 names "Fremd",
// for which no team exists, and the team "Alt" has no starter. "Blau" is added before "Alt", so a
// load sorted by name changes their places.
class WettkSpeicherTest : public DatenbankTest {
protected:
    void SetUp() override
    {
        DatenbankTest::SetUp();
        ZustandZuruecksetzen();
        m_w = &WettkDaten(1);
        Zuruecksetzen(*m_w);
        m_w->Art = TWettkArt::Einzelwettbewerb;
        m_w->StarterZaehler = 100;
        // Starters and teams count from 1, so the loops include the upper bound. Entry i points to
        // record i, which lets the tests use list position and record number alike.
        for (int i = 1; i <= MaxStarter; ++i)
            m_w->Spielerliste[i] = i;
        for (int j = 1; j <= MaxMannschaften; ++j)
            m_w->Mannschaftsliste[j] = j;
        m_w->Kurzname = "Pokal";
        m_w->Spielnummer = "17";
        m_w->Bezeichnung = "Stadtpokal";
        m_w->Spielart.setText("Mannschaft");
        m_w->Wertungsart = TWertungsart::Mannschaft;
        m_w->StarterAnzahl = 3;
        for (int k = 1; k <= 3; ++k) {
            m_w->Spieler[k].Name = QStringLiteral("N%1").arg(k);
            m_w->Spieler[k].MannschaftName = k == 3 ? "Fremd" : "Blau";
        }
        m_w->Spieler[2].Startfolge[1] = 3;
        m_w->Spieler[2].Startfolge[2] = 4;
        MannschaftAnhaengen(*m_w, "Blau", "D", "A", 6);
        MannschaftAnhaengen(*m_w, "Alt", "D", "B", 4);
        m_w->ListeGruppe = {"A", "B"};
        m_w->ListeNation = {"D"};
    }
    void TearDown() override
    {
        // The slot is global and outlives the test, so it is emptied here before the base class
        // takes its part down, the reverse of the order in SetUp.
        Zuruecksetzen(*m_w);
        ZustandZuruecksetzen();
        DatenbankTest::TearDown();
    }
    // Gives the first row with this KURZNAME, or an empty record if there is none; a field read
    // from that gives an empty text, so a comparison fails without a crash. The table name is put
    // into the text because SQL placeholders stand for values only.
    QSqlRecord zeile(const QString &tabelle, const QString &name)
    {
        QSqlQuery q(db().DBClubdaten.Db());
        q.prepare(QStringLiteral("SELECT * FROM %1 WHERE KURZNAME = :k").arg(tabelle));
        q.bindValue(":k", name);
        EXPECT_TRUE(q.exec());
        return q.next() ? q.record() : QSqlRecord();
    }
    TWettkDef *m_w = nullptr;
};

TEST_F(WettkSpeicherTest, PruefungVorDemSpeichern)
{
    struct Fall {
        const char *nummer, *kurzname, *hinweis;
    };
    // The first case lacks both entries and expects the notice about the number, so the number is
    // checked before the name. The third shows that a name of one blank counts as missing.
    for (const Fall &f : {Fall{"", "", "Wettkampfnummer fehlt !"}, Fall{"", "Pokal", "Wettkampfnummer fehlt !"},
                          Fall{"3", " ", "Kurzname fehlt !"}}) {
        // A new object for each case keeps the requests apart, so the count of 1 below belongs to
        // this case alone.
        ScriptedDialogs d;
        m_w->Spielnummer = f.nummer;
        m_w->Kurzname = f.kurzname;
        EXPECT_FALSE(WettkampfInDatenbankSpeichern(db(), 1));
        EXPECT_EQ(d.letzte().zeile1, QString::fromUtf8(f.hinweis));
        EXPECT_EQ(d.anfragen().size(), 1u) << "no save question after the notice";
    }
    EXPECT_EQ(zaehlen("SELECT COUNT(*) FROM WETTKAMPF"), 0);
}

TEST_F(WettkSpeicherTest, SpeichernUndLadenMitMannschaftenUndListen)
{
    ScriptedDialogs d;
    // One answer is queued for the one question of this save; the overwrite further down needs its
    // own.
    d.antworten(mrJa);
    ASSERT_TRUE(WettkampfInDatenbankSpeichern(db(), 1));
    EXPECT_EQ(d.letzte().zeile1, "Wettkampf in die Datenbank speichern !");
    EXPECT_EQ(zaehlen("SELECT COUNT(*) FROM SPIELER WHERE WETTKART = 'Wettk' AND WETTKNAME = 'Pokal'"), 3);
    EXPECT_EQ(zaehlen("SELECT COUNT(*) FROM MANNSCHDATEN WHERE WETTK = 'Pokal'"), 2);
    EXPECT_EQ(zaehlen("SELECT COUNT(*) FROM LISTEN WHERE WETTKNAME = 'Pokal' AND ART = 'Nation'"), 1);
    EXPECT_EQ(zaehlen("SELECT COUNT(*) FROM INFOBLOCK WHERE WETTKART = 'Wettk' AND WETTKNAME = 'Pokal'"), 14);

    // Overwrite: the two-line question; empty lists leave the stored ones.
    m_w->ListeGruppe.clear();
    m_w->ListeNation.clear();
    d.antworten(mrJa);
    ASSERT_TRUE(WettkampfInDatenbankSpeichern(db(), 1));
    EXPECT_EQ(d.letzte().zeile1, "Wettkampf Pokal ist schon vorhanden !");
    EXPECT_EQ(d.letzte().zeile2, "Überschreiben ?");
    // Two groups and one nation from the first save make 3 rows, still there after saving with
    // both lists empty.
    EXPECT_EQ(zaehlen("SELECT COUNT(*) FROM LISTEN WHERE WETTKNAME = 'Pokal'"), 3);

    // With the slot emptied, the values compared below can only come from the database.
    Zuruecksetzen(*m_w);
    m_w->Art = TWettkArt::Einzelwettbewerb;
    WettkampfLaden(db(), zeile("WETTKAMPF", "Pokal"), *m_w, true, false);
    EXPECT_EQ(m_w->Bezeichnung, "Stadtpokal");
    EXPECT_EQ(m_w->Wertungsart, TWertungsart::Mannschaft);
    EXPECT_EQ(m_w->StarterAnzahl, 3);
    EXPECT_EQ(m_w->ListeGruppe, (QStringList{"A", "B"}));
    EXPECT_EQ(m_w->ListeNation, QStringList{"D"});
    ASSERT_EQ(m_w->MannschaftAnzahl, 2);
    // Teams come back in the order of their names.
    EXPECT_EQ(WettkMannschaft(*m_w, 1).Name, "Alt");
    EXPECT_EQ(WettkMannschaft(*m_w, 2).Name, "Blau");
    EXPECT_EQ(WettkMannschaft(*m_w, 2).Spieler, 6);
    const TSpielerDef &s1 = m_w->Spieler[1], &s3 = m_w->Spieler[3];
    EXPECT_EQ(m_w->Spieler[2].Startfolge[2], 4);
    // Sorted by name, "Alt" is team 1 and "Blau" team 2, so the starter of "Blau" must hold the
    // second entry of the team list.
    EXPECT_EQ(s1.Mannschaft, m_w->Mannschaftsliste[2]) << "the team link follows the name";
    EXPECT_EQ(s3.Mannschaft, 0) << "a name of no team gives no link";
    bool mitglied = false;
    // Only membership matters here, so all ten places are searched for starter number 1.
    for (int i = 1; i <= 10; ++i)
        mitglied = mitglied || WettkMannschaft(*m_w, 2).Mitglieder[i] == 1;
    EXPECT_TRUE(mitglied) << "the loaded starter is put into his team";
    EXPECT_EQ(m_w->Geaendert, 0);
}

TEST_F(WettkSpeicherTest, KopieOhneListenUndOhneStarter)
{
    m_w->StarterAnzahl = 0;
    // With true as last argument the data goes to TEMPWETTK under the short name plus "_Temp", and
    // WETTKAMPF stays empty. The fixture's three group and nation entries are not written either.
    WettkampfdatenSpeichern(db(), 1, true);
    EXPECT_EQ(zeile("TEMPWETTK", "Pokal_Temp").value("WETTKNAME").toString(), "Stadtpokal");
    EXPECT_EQ(zaehlen("SELECT COUNT(*) FROM LISTEN"), 0);
    EXPECT_EQ(zaehlen("SELECT COUNT(*) FROM SPIELER"), 0);
    EXPECT_EQ(zaehlen("SELECT COUNT(*) FROM WETTKAMPF"), 0);
}

TEST_F(WettkSpeicherTest, ParameterlisteWertungQualiUndEndstart)
{
    struct Fall {
        const char *spielart;
        bool quali;
        TWertungsart art;
        bool punkte;
    };
    // Only the text in Spielart is set before writing, and the scoring kind is worked out from it
    // on reading; an empty text gives Einzel. Satzpunkte is zeroed in between, so a value other
    // than 0 comes from the read: expected for the direct comparison without Listenflag, and not
    // with it.
    for (const Fall &f : {Fall{"direkter Vergleich", true, TWertungsart::DirekterVergleich, false},
                          Fall{"direkter Vergleich", false, TWertungsart::DirekterVergleich, true},
                          Fall{"Paarkegeln", false, TWertungsart::Paarkegeln, false},
                          Fall{"Einzel", false, TWertungsart::Einzel, false}, Fall{"", false, TWertungsart::Einzel, false}}) {
        m_w->Spielart.setText(f.spielart);
        m_w->Listenflag = f.quali;
        const QStringList zeilen = WettkAllgemeinSchreiben(*m_w);
        ASSERT_EQ(zeilen.size(), WettkAllgemeinZeilen);
        m_w->Satzpunkte = 0;
        WettkAllgemeinLesen(*m_w, zeilen, false, false);
        EXPECT_EQ(m_w->Wertungsart, f.art) << f.spielart;
        EXPECT_EQ(m_w->Satzpunkte != 0, f.punkte) << f.spielart;
    }

    // The final start: Endstart, times and run state stay; Fertig and Fortsetzbar are cleared.
    m_w->EndstartAktiv = 1;
    m_w->Spielbeginn = 0.5;
    m_w->Endstart2 = 1;
    m_w->Durchgang = 9;
    const QStringList zeilen = WettkAllgemeinSchreiben(*m_w);
    // List and slot now differ: the list holds 1, 0.5 and 9, the slot 0. Reading with the last
    // argument true must leave these zeros. Endstart2 is still 1 in the slot, so its 0 below shows
    // that the read clears it.
    m_w->EndstartAktiv = 0;
    m_w->Spielbeginn = 0;
    m_w->Durchgang = 0;
    m_w->Fortsetzbar = 1;
    WettkAllgemeinLesen(*m_w, zeilen, true, true);
    EXPECT_EQ(m_w->EndstartAktiv, 0);
    EXPECT_EQ(m_w->Spielbeginn, 0);
    EXPECT_EQ(m_w->Durchgang, 0);
    EXPECT_EQ(m_w->Endstart2, 0);
    EXPECT_EQ(m_w->Fortsetzbar, 0);
    // With results for the first start everything comes back.
    WettkAllgemeinLesen(*m_w, zeilen, true, false);
    EXPECT_EQ(m_w->EndstartAktiv, 1);
    EXPECT_EQ(m_w->Durchgang, 9);
}

TEST_F(WettkSpeicherTest, ParameterlisteSchriftenUndKennwort)
{
    // Tables 3 and 4 get different heading fonts; after the read tables 3 to 5 all have that of
    // table 3, so "Times" is replaced. Column widths belong to the single table, and table 4 keeps
    // its 77.
    m_w->Grossanzeige.Tabelle(3).KopfSchrift.Name = "Arial";
    m_w->Grossanzeige.Tabelle(4).KopfSchrift.Name = "Times";
    m_w->Grossanzeige.Tabelle(4).Breite[2] = 77;
    m_w->Grossanzeige.Tabelle(4).Sichtbar[2] = 1;
    m_w->LivetickerPasswort = "geheim";
    QStringList zeilen = WettkAllgemeinSchreiben(*m_w);
    EXPECT_NE(zeilen[46], "geheim") << "the password is stored scrambled";
    m_w->LivetickerPasswort.clear();
    WettkAllgemeinLesen(*m_w, zeilen, true, false);
    EXPECT_EQ(m_w->LivetickerPasswort, "geheim");
    for (int n = 3; n <= 5; ++n)
        EXPECT_EQ(m_w->Grossanzeige.Tabelle(n).KopfSchrift.Name, "Arial");
    EXPECT_EQ(m_w->Grossanzeige.Tabelle(4).Breite[2], 77);
    // A list of an older version holds it in clear.
    zeilen[4].clear();
    zeilen[46] = "klar";
    WettkAllgemeinLesen(*m_w, zeilen, true, false);
    EXPECT_EQ(m_w->LivetickerPasswort, "klar");
    // A short list is read as far as it goes; a bad number refuses.
    m_w->Bezirk = "alt";
    // The list ends after its first entry, before the one for Bezirk, so the old value must
    // survive.
    WettkAllgemeinLesen(*m_w, {"V"}, true, false);
    EXPECT_EQ(m_w->Bezirk, "alt");
    zeilen[5] = "x";
    EXPECT_THROW(WettkAllgemeinLesen(*m_w, zeilen, true, false), KonvertierungsFehler);
}

TEST_F(WettkSpeicherTest, MannschaftslisteUndSpeicher)
{
    TMannschaftDef &m = WettkMannschaft(*m_w, 1);
    m.Platz = 2;
    // The leading zero shows that the total travels as text: as a number "0812" would come back as
    // "812". The empty entries in Texte must likewise keep their places.
    m.TotalText.setText("0812");
    m.Ersatz1 = 7;
    m.Texte = {"a", "", "c", ""};
    m.Protest = 1;
    m.Mannschaftsfuehrer = "Kapitaen";
    QStringList zeilen = MannschaftslisteSchreiben(m);
    ASSERT_EQ(zeilen.size(), MannschaftslisteZeilen);
    EXPECT_EQ(zeilen[17], "True");
    TMannschaftDef g;
    MannschaftslisteLesen(g, zeilen);
    EXPECT_EQ(g.Platz, 2);
    EXPECT_EQ(g.TotalText.text(), "0812");
    EXPECT_EQ(g.Texte, m.Texte);
    EXPECT_EQ(g.Mannschaftsfuehrer, "Kapitaen");
    // Reading is not strict about case, so "true" sets BahnenOk, but "1" does not count as true
    // and leaves PaesseOk at 0.
    zeilen[13] = "true";
    zeilen[14] = "1";
    MannschaftslisteLesen(g, zeilen);
    EXPECT_EQ(g.BahnenOk, 1);
    EXPECT_EQ(g.PaesseOk, 0);

    // The same two teams are stored under two competition names, which gives 2 + 2 = 4 rows.
    // Saving again with a team count of 0 removes the rows of "Pokal", so a save replaces the
    // stored set and does not just add to it.
    MannschaftenSpeichern(db(), *m_w, "Pokal");
    MannschaftenSpeichern(db(), *m_w, "Andere");
    EXPECT_EQ(zaehlen("SELECT COUNT(*) FROM MANNSCHDATEN"), 4) << "the key holds the competition";
    m_w->MannschaftAnzahl = 0;
    MannschaftenSpeichern(db(), *m_w, "Pokal");
    EXPECT_EQ(zaehlen("SELECT COUNT(*) FROM MANNSCHDATEN WHERE WETTK = 'Pokal'"), 0);
}

} // namespace

// Pairs of starters with long names: the pair's name is cut to the width of the starters' team
// column, so the competition and its teams are saved and the starters still name their pair.
TEST_F(WettkSpeicherTest, LangePaarnamenWerdenGekuerztUndGespeichert)
{
    m_w->Wertungsart = TWertungsart::Paarkegeln;
    m_w->VornameVorNachname = 0;
    // Dropping the fixture's teams makes the new pair team 1, and two starters leave out the one
    // of "Fremd".
    m_w->MannschaftAnzahl = 0;
    m_w->StarterAnzahl = 2;
    // Both names with the separator of five characters make 30 + 5 + 30 = 65. Cut to 30, only the
    // first name is left as the team name, while Text2 keeps the full 65.
    m_w->Spieler[1].Name = QString(30, QLatin1Char('a'));
    m_w->Spieler[2].Name = QString(30, QLatin1Char('b'));
    PaarBilden(*m_w, 2);
    ASSERT_EQ(m_w->MannschaftAnzahl, 1);
    const TMannschaftDef &paar = WettkMannschaft(*m_w, 1);
    EXPECT_EQ(paar.Name, QString(30, QLatin1Char('a')));
    EXPECT_EQ(paar.Name.size(), 30);
    EXPECT_EQ(paar.Text2, m_w->Spieler[1].Name + "  -  " + m_w->Spieler[2].Name);
    EXPECT_EQ(m_w->Spieler[1].MannschaftName, paar.Name);
    EXPECT_EQ(m_w->Spieler[2].MannschaftName, paar.Name);
    EXPECT_NO_THROW(WettkampfdatenSpeichern(db(), 1, false));
    EXPECT_NO_THROW(MannschaftenSpeichern(db(), *m_w, "Pokal"));
    // Starters find their team by name when loaded, so the stored text must be the same 30
    // characters in both tables.
    EXPECT_EQ(zaehlen("SELECT COUNT(*) FROM SPIELER WHERE WETTKNAME = 'Pokal' AND CHAR_LENGTH(MANNSCHAFT) = 30"), 2);
    EXPECT_EQ(wert("SELECT NAME FROM MANNSCHDATEN WHERE WETTK = 'Pokal'"), paar.Name);
}
