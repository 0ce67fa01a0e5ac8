/*
 * Guards the fixed tables of menu, panel and column texts, whose row numbers carry meaning. The
 * first test compares the length of each listed table, the second reads single rows to show that
 * counting starts at 1 and that the ends are checked. The last one holds the database field names
 * to a strict pattern. Lengths and sample rows belong together: a swap of two rows keeps the
 * length and shows only where a sample is read.
 */
#include "foundation/constants.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

// The rights of the customisation dialog and the list layouts are stored by row number, so a
// lost or added row shifts every right and column after it.
TEST(Constants, RowCounts)
{
    // A deliberate change to a table needs its new length here, along with care for the row
    // numbers already stored.
    const struct {
        const char *name;
        int zeilen;
        int erwartet;
    } cases[] = {
        {"MenueHaupt", MenueHaupt.size(), 17},           {"MenueWettkampf", MenueWettkampf.size(), 9},
        {"MenueAnzeige", MenueAnzeige.size(), 9},        {"MenueBahnen", MenueBahnen.size(), 6},
        {"MenueErgebnisse", MenueErgebnisse.size(), 13}, {"MenueAdressen", MenueAdressen.size(), 4},
        {"MenueAnsicht", MenueAnsicht.size(), 5},        {"MenueDatenliste", MenueDatenliste.size(), 16},
        {"MenueProgramm", MenueProgramm.size(), 8},      {"MenueExtras", MenueExtras.size(), 18},
        {"MenueFenster", MenueFenster.size(), 2},        {"MenueHilfe", MenueHilfe.size(), 9},
        {"RegieKategorien", RegieKategorien.size(), 8},  {"RegieVerwalten", RegieVerwalten.size(), 3},
        {"RegieToDo", RegieToDo.size(), 3},              {"RegieAdressen", RegieAdressen.size(), 3},
        {"RegieMannschaftskegeln", RegieMannschaftskegeln.size(), 6},
        {"RegieEinzelkegeln", RegieEinzelkegeln.size(), 8}, {"RegieTraining", RegieTraining.size(), 5},
        {"RegieBahnbelegung", RegieBahnbelegung.size(), 3}, {"RegieBahnanlage", RegieBahnanlage.size(), 1},
        {"RegieWeb", RegieWeb.size(), 4},                {"SpaltenClub", SpaltenClub.size(), 14},
        {"SpaltenBank", SpaltenBank.size(), 14},         {"SpaltenAdresse", SpaltenAdresse.size(), 29},
        {"SpaltenSpiel", SpaltenSpiel.size(), 9},        {"SpaltenWettkampf", SpaltenWettkampf.size(), 7},
        {"SpaltenTraining", SpaltenTraining.size(), 5},  {"SpaltenMannschaft", SpaltenMannschaft.size(), 7},
        {"SpaltenBelegung", SpaltenBelegung.size(), 19}, {"TafelErgebnis", TafelErgebnis.size(), 6},
        {"TafelSatz", TafelSatz.size(), 9},              {"TafelStarter", TafelStarter.size(), 16},
        {"TafelSpieler", TafelSpieler.size(), 15},       {"TafelMannschaft", TafelMannschaft.size(), 9},
    };
    // EXPECT lets the loop go on, so one run reports each table with a wrong length by name.
    for (const auto &c : cases)
        EXPECT_EQ(c.zeilen, c.erwartet) << c.name;
}

TEST(Constants, RowsAreReadFromOne)
{
    EXPECT_EQ(MenueHaupt[1], u"Wettkampf");
    // Empty rows keep their numbers. Without rows 7 and 8, "Bearbeiten" would move from 9 to 7.
    for (int leer : {7, 8, 12, 13})
        EXPECT_TRUE(MenueHaupt[leer].isEmpty()) << leer;
    EXPECT_EQ(MenueHaupt[9], u"Bearbeiten");
    EXPECT_EQ(MenueHaupt[14], u"Programm");
    EXPECT_EQ(MenueHaupt.text(17), QStringLiteral("Hilfe"));
    EXPECT_EQ(MenueWettkampf[5], QString::fromUtf8("Übernehmen"));
    EXPECT_EQ(MenueDatenliste[5], QString::fromUtf8("Datensatz löschen"));
    // Column title and field name share a row number: row 29 is "Info" in one table and INFO in
    // the other, so both have to be changed together.
    EXPECT_EQ(SpaltenAdresse[29], u"Info");
    EXPECT_EQ(FelderAdresse[29], u"INFO");
    EXPECT_EQ(FelderMannschaft[3], u"MFUEHRER");
    EXPECT_THROW(MenueHaupt.at(0), std::out_of_range);
    // The index operator checks its range as at() does: with 17 rows, 18 is the first number past
    // the end and 0 lies before the first.
    EXPECT_THROW(MenueHaupt[18], std::out_of_range);
}

// Field names go into the list views' queries: plain upper-case column names only.
TEST(Constants, FieldNamesAreColumnNames)
{
    // The first character must be a letter A to Z, so an empty row fails as well as a blank, an
    // umlaut or a small letter.
    const QRegularExpression spalte(QStringLiteral("^[A-Z][A-Z0-9_]*$"));
    const auto pruefen = [&](const auto &tabelle, const char *name) {
        for (QStringView feld : tabelle)
            EXPECT_TRUE(spalte.match(feld).hasMatch()) << name << ": " << feld.toString().toStdString();
    };
    // The tables are listed by hand, so a new field table is checked only once it has a line here.
    pruefen(FelderClub, "FelderClub");
    pruefen(FelderAdresse, "FelderAdresse");
    pruefen(FelderSpiel, "FelderSpiel");
    pruefen(FelderWettkampf, "FelderWettkampf");
    pruefen(FelderTraining, "FelderTraining");
    pruefen(FelderMannschaft, "FelderMannschaft");
    pruefen(FelderBelegung, "FelderBelegung");
}
