// The club list: a new name is checked against the stored ones, "Übernehmen" fills the caller's controls.
#include "club/vereine.h"
#include "support/db/tempdatenbank.h"
#include "support/scripted_dialogs.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTableView>

namespace {

// Drives the club window against a test database in which one club, KSC Adler with number 4711, is
// stored before the test body runs. One test adds a club through the edit panel and reads the
// table back; the other selects a row and has its values written into controls owned by the test.
// The window is handed a pointer to the fixture's database, so it is created after the base SetUp
// and destroyed before the base TearDown.
class VereineTest : public DatenbankTest {
protected:
    void SetUp() override
    {
        DatenbankTest::SetUp();
        dbs().Sql(TDbArt::Club, QStringLiteral("INSERT INTO VEREIN (NAME, NUMMER) VALUES ('KSC Adler', '4711')"));
        fenster = std::make_unique<TVereine>();
        fenster->DatenbankSetzen(&db());
    }
    void TearDown() override
    {
        fenster.reset();
        DatenbankTest::TearDown();
    }
    // Loads a second window from the database, so the result shows what was really stored and not
    // what fenster still displays.
    QStringList gespeichert()
    {
        TVereine frisch;
        frisch.DatenbankSetzen(&db());
        frisch.FormActivate();
        QStringList out;
        for (int r = 0; r < frisch.Liste->model()->rowCount(); ++r)
            out << frisch.Zeile(r).join(QLatin1Char('|'));
        return out;
    }
    std::unique_ptr<TVereine> fenster;
    ScriptedDialogs dialoge;
};

TEST_F(VereineTest, ANewClubNeedsAFreeName)
{
    fenster->FormActivate();
    EXPECT_EQ(fenster->windowTitle(), QStringLiteral("Vereine"));
    fenster->NeuClick();
    fenster->OkClick();   // no name
    EXPECT_TRUE(fenster->PanelOffen());
    fenster->EVerein->setText(QStringLiteral("KSC Adler"));
    fenster->OkClick();
    EXPECT_TRUE(fenster->PanelOffen());
    // A name that is already stored keeps the panel open and is left selected, so the next
    // keystroke replaces it.
    EXPECT_EQ(fenster->EVerein->selectedText(), QStringLiteral("KSC Adler"));
    fenster->EVerein->setText(QStringLiteral("SKV Blau-Weiß"));
    fenster->EVereinsnr->setText(QStringLiteral("12"));
    fenster->OkClick();
    EXPECT_FALSE(fenster->PanelOffen());
    EXPECT_EQ(gespeichert(), (QStringList{QStringLiteral("KSC Adler|4711"), QStringLiteral("SKV Blau-Weiß|12")}));
}

TEST_F(VereineTest, TakingOverFillsNameNumberAndList)
{
    dbs().Sql(TDbArt::Club, QStringLiteral("INSERT INTO VEREIN (NAME, NUMMER) VALUES ('TSV Nord', '9')"));
    QLineEdit feld, nummer;
    QComboBox liste;
    fenster->Zielfeld = &feld;
    fenster->NummerEdit = &nummer;
    fenster->Zielliste = &liste;
    fenster->UebernehmenZeigen(true);
    fenster->FormActivate();
    // Row 1 is TSV Nord; row 0 is the club inserted by SetUp.
    fenster->Liste->setCurrentIndex(fenster->Liste->model()->index(1, 0));
    fenster->UebernehmenClick();
    EXPECT_EQ(feld.text(), QStringLiteral("TSV Nord"));
    EXPECT_EQ(nummer.text(), QStringLiteral("9"));
    EXPECT_EQ(liste.count(), 2);
    EXPECT_EQ(liste.currentText(), QStringLiteral("TSV Nord"));
}

} // namespace
