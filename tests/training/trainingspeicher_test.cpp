// A training in TRAINING and SPIELER: save, overwrite, one transaction, load with and without
// results, the programmes and the address book's programme texts.
#include "competitions/common/zeilenliste.h"
#include "data/settings/einstellungen.h"
#include "foundation/datenbankfehler.h"
#include "foundation/state.h"
#include "support/db/tempdatenbank.h"
#include "support/scripted_dialogs.h"
#include "training/trainingslisten.h"
#include "training/trainingspeicher.h"
#include "trainingsslot.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// Checks that a training saved from slot 1 into TRAINING and SPIELER comes back the same in slot
// 2. SetUp fills slot 1 with one set of values, TrainingSpeichern writes it, and laden reads it
// into the other slot, so a value found there came from the database and not from memory. Other
// tests read the tables directly or add rows by SQL that the save would not write. SpielerMax and
// the slots outlive a test, so the fixture restores the first and empties slot 1, while a test
// that fills slot 2 empties it itself.
class TrainingSpeicherTest : public DatenbankTest {
protected:
    void SetUp() override
    {
        DatenbankTest::SetUp();
        m_alterMax = SpielerMax;
        SpielerMax = 100;
        m_w = &LeeresTrainingsslot(1);
        m_w->Kurzname = "Abend";
        m_w->Bezeichnung = "Training am Abend";
        m_w->Spielleiter.VornameName = "Eva Trainer";
        m_w->Trainingsvorwahlen[2].Name = "Kranz";
        // Starters are numbered from 1. StarterAnzahl does not follow the names here, so it is set
        // by hand to match them.
        for (int i = 1; i <= 3; ++i)
            m_w->Spieler[i].Name = QStringLiteral("Spieler%1").arg(i);
        m_w->StarterAnzahl = 3;
        // Only starter 2 gets results and a programme, which is why the load tests look at number
        // 2.
        TSpielerDef &s = m_w->Spieler[2];
        s.Startbereit = 1;
        s.Ergebnis1.VolleText.setText("0250");
        s.Ergebnis1.AbrText.setText("0120");
        s.Eingewechselt = 1;
        s.Training.Programme[3].Programm.Name = "Kranz";
        s.Training.Programme[3].Programm.Wuerfe = 12;
        // 0x1FF has the nine lowest bits set, one for each pin from 1 to 9.
        s.Training.Programme[3].Programm.Kegelbild[5] = 0x1FF;
        s.Training.Programme[3].Werte[2] = 77;
        m_w->Spielbeginn = 0.75;
        m_w->Durchgang = 3;
    }
    void TearDown() override
    {
        // Only slot 1 is emptied here. m_w points into the slot and owns nothing.
        Zuruecksetzen(*m_w);
        SpielerMax = m_alterMax;
        DatenbankTest::TearDown();
    }
    QSqlRecord trainingZeile()
    {
        QSqlQuery q(db().DBClubdaten.Db());
        EXPECT_TRUE(q.exec("SELECT * FROM TRAINING WHERE KURZNAME = 'Abend'"));
        // Without a matching row the record is empty. The record keeps its values after the query
        // is gone.
        return q.next() ? q.record() : QSqlRecord();
    }
    // Slot 2 loaded from the stored training.
    TWettkDef &laden(bool mitErgebnissen)
    {
        // The slot is emptied on each call, so a second load in the same test cannot pass on
        // values left by the first.
        TWettkDef &r = LeeresTrainingsslot(2);
        TrainingLaden(db(), trainingZeile(), r, mitErgebnissen);
        // TrainingLaden has to run first: the Kurzname it puts into r is the key for the starter
        // rows.
        TrainingStarterLaden(db(), r.Kurzname, r, mitErgebnissen);
        return r;
    }
    TWettkDef *m_w = nullptr;
    int m_alterMax = 0;
};

} // namespace

TEST_F(TrainingSpeicherTest, SpeichernSchreibtZeileUndStarterUndUeberschreibt)
{
    TrainingSpeichern(db(), 1);
    EXPECT_EQ(zaehlen("SELECT COUNT(*) FROM TRAINING"), 1);
    EXPECT_EQ(wert("SELECT TRAININGSLEITER FROM TRAINING"), "Eva Trainer");
    // The field holds one value per line and the load goes by line number, so the number of lines
    // must stay fixed.
    EXPECT_EQ(zeilenliste::Teilen(wert("SELECT ALLGEMEIN FROM TRAINING")).size(), TrainingAllgemeinZeilen);
    EXPECT_EQ(zaehlen("SELECT COUNT(*) FROM SPIELER WHERE WETTKART = 'Training' AND WETTKNAME = 'Abend'"), 3);
    EXPECT_EQ(zeilenliste::Teilen(wert("SELECT ERGEBNISSE FROM SPIELER WHERE NUMMER = 2")).size(), TrainingErgebnisZeilen);

    // starter 3 removed: the second save replaces every starter row
    m_w->Spieler[3].Name.clear();
    // The name and the count change together, as they did in SetUp.
    m_w->StarterAnzahl = 2;
    m_w->Bezeichnung = "Abendtraining";
    TrainingSpeichern(db(), 1);
    EXPECT_EQ(zaehlen("SELECT COUNT(*) FROM TRAINING"), 1);
    EXPECT_EQ(wert("SELECT TRAININGSNAME FROM TRAINING"), "Abendtraining");
    // There is no WHERE here, so a leftover starter row under any name would show up as a third
    // one.
    EXPECT_EQ(zaehlen("SELECT COUNT(*) FROM SPIELER"), 2);
    EXPECT_EQ(zaehlen("SELECT COUNT(*) FROM SPIELER WHERE NUMMER = 3"), 0);
}

TEST_F(TrainingSpeicherTest, EinFehlerBeiDenStarternLaesstDieVorigeSpeicherungGanz)
{
    TrainingSpeichern(db(), 1);
    dbs().Sql(TDbArt::Club, "CREATE EXCEPTION E_TEST 'Testfehler'");
    // The trigger lets starters 1 and 2 through and fails at number 3, in the middle of the save.
    // Whatever was written before that has to be rolled back.
    dbs().Sql(TDbArt::Club, "CREATE TRIGGER T_TEST FOR SPIELER BEFORE INSERT AS BEGIN "
                            "IF (NEW.NUMMER = 3) THEN EXCEPTION E_TEST; END");
    m_w->Bezeichnung = "Neu";
    m_w->Spieler[1].Name = "Neu";
    EXPECT_THROW(TrainingSpeichern(db(), 1), TDatenbankFehler);
    EXPECT_FALSE(db().DBClubdaten.TransaktionAktiv());
    EXPECT_EQ(wert("SELECT TRAININGSNAME FROM TRAINING"), "Training am Abend");
    // The second save replaces the starter rows, so three rows with the old name show that the
    // replaced ones came back too.
    EXPECT_EQ(zaehlen("SELECT COUNT(*) FROM SPIELER"), 3);
    EXPECT_EQ(wert("SELECT NAME FROM SPIELER WHERE NUMMER = 1"), "Spieler1");
}

TEST_F(TrainingSpeicherTest, LadenMitUndOhneErgebnissen)
{
    TrainingSpeichern(db(), 1);
    {
        // The block ends the life of r and s before the second load, which empties and refills the
        // same slot.
        TWettkDef &r = laden(false);
        EXPECT_EQ(r.Bezeichnung, "Training am Abend");
        EXPECT_EQ(r.StarterAnzahl, 3);
        EXPECT_EQ(r.Trainingsvorwahlen[2].Name, "Kranz");
        const TSpielerDef &s = *r.ListenSpieler(2);
        EXPECT_EQ(s.Name, "Spieler2");
        EXPECT_EQ(s.Startbereit, 1);                                  // line 0 always
        EXPECT_EQ(s.Training.Programme[3].Programm.Name, "Kranz");   // lines 50-77 always
        EXPECT_EQ(s.Training.Programme[3].Programm.Wuerfe, 12);
        EXPECT_EQ(s.Training.Programme[3].Programm.Kegelbild[5], 0x1FF);
        EXPECT_EQ(s.Training.Programme[3].Werte[2], 77);
        EXPECT_TRUE(s.Ergebnis1.VolleText.text().isEmpty());        // lines 4-49 only with results
        EXPECT_EQ(s.Eingewechselt, 0);
        EXPECT_EQ(r.Durchgang, 0);                                     // ALLGEMEIN 45-49 likewise
        EXPECT_EQ(r.Gestoppt, 0);
    }
    TWettkDef &r = laden(true);
    const TSpielerDef &s = *r.ListenSpieler(2);
    EXPECT_EQ(s.Ergebnis1.VolleText.text(), "0250");
    // SetUp sets no Total: 250 + 120 = 370 is worked out from the two texts.
    EXPECT_EQ(s.Ergebnis1.Total, 370);
    EXPECT_EQ(s.Eingewechselt, 1);
    EXPECT_EQ(r.Durchgang, 3);
    EXPECT_EQ(r.Gestoppt, 1);   // saved while not ended: a later start continues
    Zuruecksetzen(r);
}

TEST_F(TrainingSpeicherTest, StarterzeilenAusserhalbDerNummernWerdenUebersprungen)
{
    TrainingSpeichern(db(), 1);
    // Both rows carry the right WETTKART and WETTKNAME, so only their numbers, 0 and 301, can keep
    // them out. StarterAnzahl must stay at 3.
    dbs().Sql(TDbArt::Club, "INSERT INTO SPIELER (WETTKART, WETTKNAME, NUMMER, NAME) VALUES ('Training', 'Abend', 0, 'Null')");
    dbs().Sql(TDbArt::Club, "INSERT INTO SPIELER (WETTKART, WETTKNAME, NUMMER, NAME) VALUES ('Training', 'Abend', 301, 'Zuviel')");
    TWettkDef &r = laden(false);
    EXPECT_EQ(r.StarterAnzahl, 3);
    for (int i = 1; i <= MaxStarter; ++i)
        EXPECT_NE(r.Spieler[i].Name, "Zuviel");
    Zuruecksetzen(r);
}

TEST_F(TrainingSpeicherTest, ProgrammzeilenAusserhalbVonEinsBisFuenfzigZaehlenNicht)
{
    for (const char *sql : {"INSERT INTO TRAININGSPROG VALUES ('Kranz', 1, 8, 1, 2, '1-2-3')",
                            "INSERT INTO TRAININGSPROG VALUES ('Kranz', 2, 8, 2, 0, '1-2-3')",
                            "INSERT INTO TRAININGSPROG VALUES ('Kranz', 0, 9, 1, 1, '9')",
                            "INSERT INTO TRAININGSPROG VALUES ('Kranz', 51, 9, 1, 1, '9')"})
        dbs().Sql(TDbArt::Club, sql);
    TTrainingVorwDef p;
    p.Name = "Kranz";
    TrainingsprogrammLesen(db(), p);
    EXPECT_EQ(p.Wuerfe, 2);
    // The skipped rows carry 9, so a 9 here would mean that one of them had been read.
    EXPECT_EQ(p.Wurfzeit, 8);
    EXPECT_EQ(p.Wurfart[1], 1);
    EXPECT_EQ(p.Wurfzahl[1], 2);
    // Pin n sets bit n - 1, so '1-2-3' gives 1 + 2 + 4 = 7.
    EXPECT_EQ(p.Kegelbild[2], 0x7);
    EXPECT_EQ(p.Kegelbild[0], 0);
}

TEST_F(TrainingSpeicherTest, VorwahlDerAdresse)
{
    dbs().Sql(TDbArt::Club, "INSERT INTO TRAININGSPROG VALUES ('Kranz', 1, 8, 1, 2, '1-2-3')");
    TSpielerDef s;
    // A name set beforehand shows whether the short list is ignored or clears something.
    s.Training.Programme[1].Programm.Name = "Standard";
    TrainingsprogrammeAusVorwahl(db(), {"Kranz", "Normal", "Normal"}, s);   // three lines: nothing
    EXPECT_EQ(s.Training.Programme[1].Programm.Name, "Standard");
    // The first four entries go to programmes 1 to 4 and the last two to the texts 1 and 2, so
    // entry 3, counted from 0, lands in Programme[4].
    TrainingsprogrammeAusVorwahl(db(), {"Kranz", "Normal", "Normal", "Standard", "Text1", "Text2"}, s);
    EXPECT_EQ(s.Training.Programme[1].Programm.Name, "Kranz");
    // The throws come from TRAININGSPROG, where 'Kranz' has one row.
    EXPECT_EQ(s.Training.Programme[1].Programm.Wuerfe, 1);
    EXPECT_EQ(s.Training.Programme[4].Programm.Name, "Standard");
    EXPECT_EQ(s.Training.Programmtexte[2], "Text2");

    // The field holds its names one a line. An SQL literal knows no \r\n, so the line ends are put
    // in with ASCII_CHAR. Four lines are enough, unlike the three above.
    dbs().Sql(TDbArt::Club, "INSERT INTO ADRESSEN (NUMMER, NAME, VORNAME, PASSNR, TRAININGVORW) VALUES "
                            "('1', 'Kegel', 'Karl', '4711', 'Kranz' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'Normal'"
                            " || ASCII_CHAR(13) || ASCII_CHAR(10) || 'Normal' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'Kranz')");
    TSpielerDef t;
    ASSERT_TRUE(TrainingAdresseSuchen(db(), "4711", QString(), t));
    EXPECT_EQ(t.Name, "Kegel");
    EXPECT_EQ(t.Training.Programme[4].Programm.Name, "Kranz");
    // t is still filled from the search before, so only the return value says something here.
    EXPECT_TRUE(TrainingAdresseSuchen(db(), QString(), "Kegel", t));
    EXPECT_FALSE(TrainingAdresseSuchen(db(), "0000", QString(), t));
    EXPECT_EQ(TrainingVorwahlnamen(db(), "4711"), (QStringList{"Kranz", "Normal", "Normal", "Kranz"}));
}

TEST_F(TrainingSpeicherTest, KurznamenUndPruefung)
{
    dbs().Sql(TDbArt::Club, "INSERT INTO TRAINING (KURZNAME) VALUES ('Abend')");
    dbs().Sql(TDbArt::Club, "INSERT INTO TRAINING (KURZNAME) VALUES ('Abend1')");
    // 'Abend' and 'Abend1' are taken, so the next number is 2. A free name comes back unchanged.
    EXPECT_EQ(TrainingKurznameVorschlagen(db(), "Abend"), "Abend2");
    EXPECT_EQ(TrainingKurznameVorschlagen(db(), "Morgen"), "Morgen");
    EXPECT_EQ(TrainingNummerSuchen(db(), "Abend1"), 2);
    EXPECT_EQ(TrainingNummerSuchen(db(), "Mittag"), -1);

    ScriptedDialogs dialoge;
    // One input is empty at a time, so the message shows which of the two was found missing.
    EXPECT_FALSE(TrainingEingabenPruefen(QString(), "Abend"));
    EXPECT_EQ(dialoge.letzte().zeile1, "Trainingsbezeichnung fehlt !");
    EXPECT_FALSE(TrainingEingabenPruefen("Training", QString()));
    EXPECT_EQ(dialoge.letzte().zeile1, "Kurzname fehlt !");
    EXPECT_TRUE(TrainingEingabenPruefen("Training", "Abend"));
}
