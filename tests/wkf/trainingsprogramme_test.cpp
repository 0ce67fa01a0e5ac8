/*
 * Tests the storage of training programmes and the window that edits them against a temporary
 * database. The first two tests call the storage functions directly, for exact name matching and
 * for the limit on loaded throws. The last one walks a single window through a whole session:
 * resize the list, edit rows, save, delete and hand the chosen name to bound widgets. Its steps
 * build on each other, so their order matters.
 */
#include "engine/windows/trainingsprogramme.h"
#include "support/db/tempdatenbank.h"
#include "support/scripted_dialogs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStandardItemModel>
#include <gtest/gtest.h>

namespace {

class Trainingsprogramme : public DatenbankTest {
protected:
    ScriptedDialogs dialoge;
    TTrainingswurf volle{QStringLiteral("Volle"), QStringLiteral("1"), QStringLiteral("1-2-3-4-5-6-7-8-9")};
};

TEST_F(Trainingsprogramme, NamenGeltenGenau)
{
    ProgrammSpeichern(db(), QStringLiteral("A_1"), 12, {volle, volle});
    ProgrammSpeichern(db(), QStringLiteral("AB1"), 10, {volle});
    // The names are chosen to collide as SQL LIKE patterns: "A_1" would also match "AB1", and "A%"
    // would match all three.
    ProgrammSpeichern(db(), QStringLiteral("A%"), 10, {volle});
    int zeit = 0;
    EXPECT_EQ(ProgrammLesen(db(), QStringLiteral("A_1"), &zeit).size(), 2);
    EXPECT_EQ(zeit, 12);
    // As a pattern, "A_" would match the stored two-character name "A%".
    EXPECT_FALSE(ProgrammVorhanden(db(), QStringLiteral("A_")));
    EXPECT_EQ(ProgrammLesen(db(), QStringLiteral("A%")).size(), 1);
    ProgrammLoeschen(db(), QStringLiteral("A%"));
    EXPECT_TRUE(ProgrammVorhanden(db(), QStringLiteral("AB1")));
    // "A_1" has two throws but is listed once, and deleting "A%" took neither of the other names
    // with it.
    EXPECT_EQ(Trainingsnamen(db()), (QStringList{"A_1", "AB1"}));

    ProgrammSpeichern(db(), QStringLiteral("A_1"), 12, {});
    EXPECT_FALSE(ProgrammVorhanden(db(), QStringLiteral("A_1"))) << "an empty programme leaves no rows";
}

TEST_F(Trainingsprogramme, SatzNimmtHoechstensFuenfzigWuerfe)
{
    // Row 50 alone gets a 1 in its fourth column, which marks the last throw that must still be
    // loaded; rows 51 to 60 are to be ignored.
    for (int w = 1; w <= 60; ++w)
        dbs().Sql(TDbArt::Club, QStringLiteral("INSERT INTO TRAININGSPROG VALUES ('Lang', %1, 9, %2, 1, '1-5')")
                                    .arg(w).arg(w == 50 ? 1 : 0));
    TTrainingVorwDef p;
    p.Name = QStringLiteral("Lang");
    TrainingsprogrammLaden(db(), p);
    EXPECT_EQ(p.Wuerfe, 50);
    EXPECT_EQ(p.Wurfzeit, 9);
    EXPECT_EQ(p.Wurfart[50], 1);
    // The pin list becomes a bit mask: in "1-5", pin 1 gives 0x001 and pin 5 gives 0x010, together
    // 0x011.
    EXPECT_EQ(p.Kegelbild[1], 0x011);
}

TEST_F(Trainingsprogramme, FensterZeilenSerienUndSpeichern)
{
    TTrainingAuswahl f(db());
    f.Aktivieren();
    f.CTrainingsname->setEditText(QStringLiteral("Abräumen"));
    f.EWurf->setText(QStringLiteral("5"));
    f.WurfanzahlGeaendert();
    ASSERT_EQ(f.Modell->rowCount(), 5);
    f.EWurf->setText(QStringLiteral("3"));
    f.WurfanzahlGeaendert();
    EXPECT_EQ(f.Modell->rowCount(), 3);
    f.EWurf->setText(QStringLiteral("5"));
    f.WurfanzahlGeaendert();
    // Rows cut off by the smaller count are gone; growing the list again yields empty rows.
    EXPECT_EQ(f.Zeilen().value(4), TTrainingswurf{});

    // A new row shows all nine pins; pin 2 off, an "Abräumen" series of 3 from row 2.
    ASSERT_TRUE(f.EditorOeffnen(1));
    f.CWurfart->setCurrentIndex(1);
    f.EWurfzahl->setText(QStringLiteral("3"));
    f.KegelKlicken(2);
    f.EditorOk();
    const QList<TTrainingswurf> z = f.Zeilen();
    EXPECT_EQ(z[1], (TTrainingswurf{"Abräumen", "3", "1-3-4-5-6-7-8-9"}));
    // A series keeps its count in its first row only. With 3 throws from index 1, indexes 2 and 3
    // become follow-up throws with count 0 and the same pins.
    EXPECT_EQ(z[2], (TTrainingswurf{"Abräumen Folgewurf", "0", "1-3-4-5-6-7-8-9"}));
    EXPECT_EQ(z[3], z[2]);
    EXPECT_FALSE(f.EditorOeffnen(2)) << "no editor on a follow-up throw";

    ASSERT_TRUE(f.EditorOeffnen(4));
    f.CWurfart->setCurrentIndex(1);
    f.EWurfzahl->setText(QStringLiteral("3"));
    f.EditorOk();
    EXPECT_EQ(f.Zeilen()[4].Wurfzahl, QStringLiteral("3")) << "the series stops at the last row";

    ASSERT_TRUE(f.EditorOeffnen(0));
    // "Volle" takes no count from the user, so the field is locked and Ok stores 1.
    EXPECT_FALSE(f.EWurfzahl->isEnabled());
    f.EditorOk();
    EXPECT_EQ(f.Zeilen()[0], (TTrainingswurf{"Volle", "1", "1-2-3-4-5-6-7-8-9"}));

    f.EWurfzeit->setText(QStringLiteral("12"));
    f.Speichern();
    EXPECT_EQ(dialoge.anfragen().size(), 0u) << "a new name is saved without a question";
    EXPECT_EQ(ProgrammLesen(db(), QStringLiteral("Abräumen")), f.Zeilen());
    // The answer is queued before the call, because this second save under an existing name asks a
    // question.
    dialoge.antworten(7);
    f.Speichern();
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Trainingsart überschreiben ?"));

    ProgrammSpeichern(db(), QStringLiteral("Zweites"), 5, {volle});
    // "Zweites" was written past the window, so the list has to be refreshed before findText can
    // find it.
    f.Aktivieren();
    f.CTrainingsname->setCurrentIndex(f.CTrainingsname->findText(QStringLiteral("Zweites")));
    EXPECT_EQ(f.Modell->rowCount(), 1);
    dialoge.antworten(6);
    f.Loeschen();
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Trainingsart Zweites löschen ?"));
    EXPECT_EQ(f.CTrainingsname->currentText(), QStringLiteral("Abräumen")) << "the first remaining name";
    EXPECT_EQ(f.Modell->rowCount(), 5);

    QComboBox combo;
    QLineEdit feld;
    // The outside widgets receive the chosen name only when Uebernehmen is called.
    f.Binden(&combo, &feld);
    f.CTrainingsname->setCurrentIndex(0);
    f.Uebernehmen();
    EXPECT_EQ(feld.text(), QStringLiteral("Abräumen"));
    EXPECT_EQ(combo.currentText(), QStringLiteral("Abräumen"));
}

} // namespace
