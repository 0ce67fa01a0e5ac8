// The starter programme dialog and the individual programme dialog.
#include "data/settings/einstellungen.h"
#include "foundation/state.h"
#include "foundation/ui/uiumgebung.h"
#include "foundation/wurfcodierung.h"
#include "support/db/tempdatenbank.h"
#include "training/trainingindividual.h"
#include "training/trainingspieler.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QToolButton>

namespace {

// A cell that was never filled has no item, so it is read as empty text instead of through a null
// pointer.
QString zelle(const QStandardItemModel *g, int r, int c) { return g->item(r, c) ? g->item(r, c)->text() : QString(); }

// Works on program slot 1 and a temporary database. The throw preset has two parts of 5 and 3
// throws, the second a clearing part, which is where the 8 throws of "Normal" come from.
class TrainingsdialogeTest : public DatenbankTest {
protected:
    void SetUp() override
    {
        DatenbankTest::SetUp();
        // Points into the program's own slots, not to a copy, so the slot is reset here and again
        // in TearDown.
        w = &WettkDaten(1);
        Zuruecksetzen(*w);
        w->Art = TWettkArt::Training;
        w->Wurf1 = 5;
        w->Wurf2 = 3;
        w->Wurfwahl1 = 0;
        w->Wurfwahl2 = 3;   // part 2 clears
        w->Wurfzeit = 12;
        for (int k = 1; k <= 4; ++k)
            w->Trainingsvorwahlen[k].Name = QStringLiteral("Vorwahl%1").arg(k);
        s = &w->Spieler[1];
        s->Spielername.setText("Karl Kegel");
        for (int k = 1; k <= 4; ++k)
            s->Training.Programme[k].Programm.Name = "Standard";
        // A single throw is stored, so loading "Vorwahl2" gives one row, easy to tell from the 8
        // rows of the throw preset.
        dbs().Sql(TDbArt::Club, "INSERT INTO TRAININGSPROG VALUES ('Vorwahl2', 1, 7, 1, 2, '1-2')");
        // Modal dialogs are answered with Accepted at once; shown for real, they would wait for a
        // user. TearDown removes this hook again.
        ModalAusfuehrenSetzen([](QDialog *) { return int(QDialog::Accepted); });
    }
    void TearDown() override
    {
        ModalAusfuehrenSetzen(nullptr);
        Zuruecksetzen(*w);
        DatenbankTest::TearDown();
    }
    TWettkDef *w = nullptr;
    TSpielerDef *s = nullptr;
};

} // namespace

TEST_F(TrainingsdialogeTest, AbraeumserieUndGrenzeVonFuenfzigWuerfen)
{
    TTrainingVorwDef p;
    p.Wuerfe = 8;
    p.Wurfzeit = 9;
    // Throws count from 1 in the programme and from 0 in the table's rows, so row 4 opened below
    // is throw 5.
    for (int i = 1; i <= 8; ++i)
        p.Kegelbild[i] = KegellisteMaske("1-3-4-5-6-7-8-9");   // pin 2 not set up
    QComboBox satz;
    satz.addItems({"Kranz", "Normal"});
    QLineEdit feld;
    TTrainingIndividual d(&db());
    d.Binden(&feld, &satz, 1, &p, w, "Karl Kegel");
    d.Aktivieren();
    ASSERT_EQ(d.Modell->rowCount(), 8);
    EXPECT_EQ(d.EWurfzeit->text(), "9");

    d.ZeileOeffnen(4);
    EXPECT_FALSE(d.KegelRot(2));
    EXPECT_TRUE(d.KegelRot(1));
    d.CWurfart->setCurrentIndex(1);   // Abräumen
    // A clearing series of 3 starting at row 4 takes rows 5 and 6 as its follow-up throws and
    // leaves row 7 alone. The follow-ups take over the pins of the first throw, without pin 9,
    // which is switched off next.
    d.EWurfzahl->setText("3");
    d.KegelKlicken(9);                // pin 9 off
    d.PanelOk();
    EXPECT_EQ(zelle(d.Modell, 4, 1), "Abräumen");
    EXPECT_EQ(zelle(d.Modell, 4, 2), "3");
    for (int r : {5, 6}) {
        EXPECT_EQ(zelle(d.Modell, r, 1), "Abräumen Folgewurf") << r;
        EXPECT_EQ(zelle(d.Modell, r, 3), "1-3-4-5-6-7-8") << r;
    }
    EXPECT_NE(zelle(d.Modell, 7, 1), "Abräumen Folgewurf");
    // on the last row nothing follows
    d.ZeileOeffnen(7);
    d.CWurfart->setCurrentIndex(1);
    d.EWurfzahl->setText("3");
    d.PanelOk();
    EXPECT_EQ(d.Modell->rowCount(), 8);

    // 60 is cut to the limit of 50 in the field as well as in the table. Going down to 6
    // afterwards drops rows from the end, so the series at row 4 keeps just one follow-up.
    d.EWurf->setText("60");
    d.WurfanzahlGeaendert();
    EXPECT_EQ(d.EWurf->text(), "50");
    EXPECT_EQ(d.Modell->rowCount(), 50);
    EXPECT_EQ(zelle(d.Modell, 49, 0), "50");
    d.EWurf->setText("6");
    d.WurfanzahlGeaendert();
    EXPECT_EQ(d.Modell->rowCount(), 6);

    d.Uebernehmen();
    EXPECT_EQ(feld.text(), "Individual");
    EXPECT_EQ(satz.currentText(), "Individual");
    EXPECT_EQ(p.Wuerfe, 6);
    // Type 1 is the first throw of a clearing series and type 2 a follow-up; these are rows 4 and
    // 5 of the table.
    EXPECT_EQ(p.Wurfart[5], 1);
    EXPECT_EQ(p.Wurfart[6], 2);
    EXPECT_EQ(p.Wurfzahl[5], 3);
    EXPECT_EQ(p.Kegelbild[6], KegellisteMaske("1-3-4-5-6-7-8"));
    EXPECT_EQ(p.Kegelbild[7], 0);   // after the last row cleared
}

TEST_F(TrainingsdialogeTest, NormalZeigtDieWurfvorwahlUndOhneAenderungKeineUebernahme)
{
    TTrainingVorwDef p;
    p.Name = "Alt";
    QComboBox satz;
    satz.addItems({"Vorwahl2", "Normal"});
    // "Normal" is not a stored programme: the rows come from the slot's preset, 5 + 3 = 8, and the
    // throw time is the slot's 12. The bound programme p is empty and plays no part.
    satz.setCurrentText("Normal");
    QLineEdit feld;
    TTrainingIndividual d(&db());
    d.Binden(&feld, &satz, 2, &p, w, "Karl Kegel");
    d.Aktivieren();
    EXPECT_EQ(d.Modell->rowCount(), 8);   // W1 + W2 of the throw preset
    EXPECT_EQ(d.EWurfzeit->text(), "12");
    d.CTrainingsname->setCurrentText("Vorwahl2");
    d.ProgrammLaden("Vorwahl2");
    EXPECT_EQ(d.Modell->rowCount(), 1);
    d.Uebernehmen();   // a programme chosen, no throw edited
    EXPECT_TRUE(feld.text().isEmpty());
    EXPECT_EQ(p.Name, "Alt");
    EXPECT_EQ(p.Wuerfe, 0);
}

TEST_F(TrainingsdialogeTest, SpielerprogrammeStandardNormalUndAbbrechen)
{
    QLineEdit feld;
    TTrainingSpieler d(&db());
    d.Binden(w, s, &feld);
    d.Aktivieren();
    // The player's four programmes are stored as "Standard", which the dialog shows as the names
    // of the training's own presets.
    for (int k = 1; k <= 4; ++k)
        EXPECT_EQ(d.CTrainingSatz[k]->currentText(), QStringLiteral("Vorwahl%1").arg(k));
    d.StandardClick();
    EXPECT_EQ(d.Arbeitsprogramm(2).Wuerfe, 1);   // loaded by the choice

    d.CTrainingSatz[3]->setCurrentText("Normal");
    EXPECT_FALSE(d.ETrainingSatz[3]->isEnabled());
    const TTrainingVorwDef &n = d.Arbeitsprogramm(3);
    EXPECT_EQ(n.Wuerfe, 8);
    EXPECT_EQ(n.Wurfart[1], 0);
    // Throws 1 to 5 are the first part with type 0. The clearing part begins at throw 6 with type
    // 1, and its next throw has type 2.
    EXPECT_EQ(n.Wurfart[6], 1);   // part 2 a clearing series
    EXPECT_EQ(n.Wurfart[7], 2);
    EXPECT_EQ(n.Kegelbild[8], 511);
    EXPECT_EQ(n.Kegelbild[9], 0);

    // "Individual" without a pass number, or with an address of three programme lines: no change
    d.IndividualClick();
    EXPECT_EQ(d.CTrainingSatz[3]->currentText(), "Normal");
    // The address holds three programme lines separated by CR and LF, one short of the four sets
    // the dialog offers.
    dbs().Sql(TDbArt::Club, "INSERT INTO ADRESSEN (NUMMER, PASSNR, TRAININGVORW) VALUES ('1', '4711', "
                            "'Kranz' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'Kranz' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'Kranz')");
    s->Passnr = "4711";
    d.IndividualClick();
    EXPECT_EQ(d.CTrainingSatz[3]->currentText(), "Normal");

    // Earlier clicks changed the dialog's working programmes. Comparing with a full copy shows
    // that none of this reaches the player before OkClick.
    const TSpielerDef vorher = *s;
    d.reject();   // "Abbrechen"
    EXPECT_TRUE(*s == vorher);

    d.NormalClick();
    d.OkClick();
    EXPECT_EQ(s->Training.Programme[1].Programm.Name, "Normal");
    EXPECT_EQ(s->Training.Programme[4].Programm.Wuerfe, 8);
    // Accepting also updates the bound field and marks the slot as changed, which the cancelled
    // dialog had no need to do.
    EXPECT_EQ(feld.text(), "Normal");
    EXPECT_EQ(w->Geaendert, 1);
}

namespace {
TEST_F(TrainingsdialogeTest, HoeheNachHerkunftUndZoom)
{
    const int alt = DialogSize;
    QLineEdit feld;
    QComboBox satz;
    TTrainingVorwDef p;
    struct Fall {
        int zoom;
        bool ausFeld;
        int individual, spieler;
    };
    // Without a bound field both dialogs are 30 higher: 370 to 400 and 240 to 270. Zoom is a
    // percentage: at 150 the heights become 370 x 1.5 = 555 and 240 x 1.5 = 360.
    for (const Fall &f : {Fall{100, true, 370, 240}, Fall{100, false, 400, 270}, Fall{150, true, 555, 360}}) {
        // The zoom is a global, so it is set before the dialogs are built and the old value is put
        // back after the loop.
        DialogSize = f.zoom;
        TTrainingIndividual i(&db());
        i.Binden(f.ausFeld ? &feld : nullptr, &satz, 1, &p, w, "Karl Kegel");
        EXPECT_EQ(i.height(), f.individual) << f.zoom << f.ausFeld;
        TTrainingSpieler sp(&db());
        sp.Binden(w, s, f.ausFeld ? &feld : nullptr);
        EXPECT_EQ(sp.height(), f.spieler) << f.zoom << f.ausFeld;
    }
    DialogSize = alt;
}
} // namespace
