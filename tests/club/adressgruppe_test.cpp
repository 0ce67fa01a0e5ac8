// The address groups: kinds as two flags, the kind filter, checks of a new group, one column by number.
#include "club/adressgruppe.h"
#include "data/settings/einstellungen.h"
#include "support/db/tempdatenbank.h"
#include "support/scripted_dialogs.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

namespace {

// The four seeded groups cover the four combinations of the two kinds: 001 has Clubmitglied, 002
// both, 003 Spieler, 004 neither, stored as a single blank. They are in the database before the
// window is made, so a test has to add its own rows when it needs others.
class AdressgruppeTest : public DatenbankTest {
protected:
    void SetUp() override
    {
        DatenbankTest::SetUp();
        for (const char *z : {"('001', 'Vorstand', 'Clubmitglied')", "('002', 'Aktive', 'Clubmitglied, Spieler')",
                              "('003', 'Gäste', 'Spieler')", "('004', 'Presse', ' ')"})
            dbs().Sql(TDbArt::Club, QStringLiteral("INSERT INTO ADRESSGRUPPE (NUMMER, BEZEICHNUNG, ADRESSART) VALUES ")
                                        + QString::fromUtf8(z));
        fenster = std::make_unique<TAdressgruppe>();
        fenster->DatenbankSetzen(&db());
    }
    void TearDown() override
    {
        // The window holds a pointer to the fixture's database, so it goes before the base class
        // takes that down.
        fenster.reset();
        DatenbankTest::TearDown();
    }
    QStringList zeilen()
    {
        // A row becomes one text with its cells joined by a bar, which keeps empty cells visible:
        // group 003 reads "003|Gäste||ja", with nothing in its third cell.
        QStringList out;
        for (int r = 0; r < fenster->Liste->model()->rowCount(); ++r)
            out << fenster->Zeile(r).join(QLatin1Char('|'));
        return out;
    }
    std::unique_ptr<TAdressgruppe> fenster;
    ScriptedDialogs dialoge;
};

TEST_F(AdressgruppeTest, KindsShowAsFlagsAndTheFilterKeepsMatchingGroups)
{
    fenster->FormActivate();
    // The third cell is the Clubmitglied flag, the fourth the Spieler flag. The blank kind of 004
    // sets neither.
    EXPECT_EQ(zeilen(), (QStringList{QStringLiteral("001|Vorstand|ja|"), QStringLiteral("002|Aktive|ja|ja"),
                                     QStringLiteral("003|Gäste||ja"), QStringLiteral("004|Presse||")}));
    fenster->Artfilter = QStringLiteral("Spieler");
    // The filter takes effect when the list is filled, hence the second activation. Groups 002 and
    // 003 remain; 002 matches although Spieler is just one part of its stored kind.
    fenster->FormActivate();
    EXPECT_EQ(zeilen().size(), 2);
    EXPECT_EQ(fenster->FeldLesen(QStringLiteral("002"), QStringLiteral("BEZEICHNUNG")), QStringLiteral("Aktive"));
    // A number that is not in the table gives an empty text, not an error.
    EXPECT_TRUE(fenster->FeldLesen(QStringLiteral("099"), QStringLiteral("BEZEICHNUNG")).isEmpty());
}

TEST_F(AdressgruppeTest, ANewGroupGetsTheNextNumberAndIsCheckedByNumberAndName)
{
    // StellenNummer is a global shared with other tests, so its value is kept here and put back on
    // the last line. With three digits the number after 004 reads "005".
    const int stellen = StellenNummer;
    StellenNummer = 3;
    fenster->Artfilter = QStringLiteral("Spieler");
    fenster->FormActivate();
    fenster->NeuClick();
    EXPECT_EQ(fenster->EGruppennr->text(), QStringLiteral("005"));
    // The active filter presets its own kind for the new group and locks the box, while the other
    // kind stays open to choice.
    EXPECT_TRUE(fenster->CBSpieler->isChecked());
    EXPECT_FALSE(fenster->CBSpieler->isEnabled());
    EXPECT_FALSE(fenster->CBClubmitglied->isChecked());

    fenster->EBezeichnung->setText(QStringLiteral("Aktive"));   // name in use
    fenster->OkClick();
    EXPECT_TRUE(fenster->PanelOffen());
    // A refused entry leaves the panel open with the offending text selected, so typing replaces
    // it.
    EXPECT_EQ(fenster->EBezeichnung->selectedText(), QStringLiteral("Aktive"));
    fenster->EGruppennr->setText(QStringLiteral("001"));        // number in use
    fenster->EBezeichnung->setText(QStringLiteral("Jugend"));
    fenster->OkClick();
    EXPECT_TRUE(fenster->PanelOffen());
    EXPECT_EQ(fenster->EGruppennr->selectedText(), QStringLiteral("001"));
    fenster->EGruppennr->setText(QStringLiteral("005"));
    // The box is disabled for the user, but setChecked from code still works on a disabled box.
    // That is how the group can end up without a kind despite the filter.
    fenster->CBSpieler->setChecked(false);
    fenster->OkClick();
    EXPECT_FALSE(fenster->PanelOffen());
    // neither flag: a single blank
    EXPECT_EQ(AdressgruppeFeldLesen(db(), QStringLiteral("005"), QStringLiteral("ADRESSART")), QStringLiteral(" "));
    StellenNummer = stellen;
}

TEST_F(AdressgruppeTest, TakingOverWritesNumberNameAndKind)
{
    QLineEdit feld;
    QLabel name, art;
    fenster->Zielfeld = &feld;
    fenster->NameLabel = &name;
    fenster->ArtLabel = &art;
    fenster->UebernehmenZeigen(true);
    fenster->FormActivate();
    // Row 1 is the second group, 002. It has both kinds, so the label check below shows that the
    // stored text is handed over whole, not the "ja" flags of the list.
    fenster->Liste->setCurrentIndex(fenster->Liste->model()->index(1, 0));
    fenster->UebernehmenClick();
    EXPECT_EQ(feld.text(), QStringLiteral("002"));
    EXPECT_EQ(name.text(), QStringLiteral("Aktive"));
    EXPECT_EQ(art.text(), QStringLiteral("Clubmitglied, Spieler"));
}

// The list opens sorted by its first column as the status bar says, and counts its rows; a
// group added later takes its place in that order.
TEST_F(AdressgruppeTest, OpensSortedByNumberAsTheStatusSaysAndCountsItsRows)
{
    // This group is inserted last but has the lowest number, so an unsorted list would be likely
    // to show it at the end.
    dbs().Sql(TDbArt::Club, QStringLiteral("INSERT INTO ADRESSGRUPPE (NUMMER, BEZEICHNUNG, ADRESSART) VALUES "
                                           "('000', 'Ehrenmitglieder', 'Clubmitglied')"));
    // FormActivate is not called here: showing the window is enough to fill the list. The count of
    // 5 is the four seeded groups plus this one.
    fenster->show();
    EXPECT_EQ(fenster->LSortierung->text(), QStringLiteral("aufsteigend sortiert nach Gruppennr."));
    EXPECT_EQ(fenster->LStatus->text(), QStringLiteral("5 Einträge"));
    QStringList nummern;
    for (int r = 0; r < fenster->Liste->model()->rowCount(); ++r)
        nummern << fenster->Zeile(r).value(0);
    EXPECT_EQ(nummern, (QStringList{"000", "001", "002", "003", "004"}));
    fenster->hide();
}

} // namespace
