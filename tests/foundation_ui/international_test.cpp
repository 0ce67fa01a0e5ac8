/*
 * Tests the window that edits the translation table, working on a real test database. The
 * fixture's source writes the rows and is also installed as the program's translation source, so a
 * change made in the window can be checked through the same lookup the program uses. The table has
 * to exist before the window can be activated, and is created by each test because one of them
 * needs it missing. Questions and messages go to scripted dialogs.
 */
#include "foundation/ui/datenimport.h"
#include "foundation/ui/ports.h"
#include "foundation/ui/fensterdispatch.h"
#include "foundation/ui/international.h"
#include "foundation/ui/uiumgebung.h"
#include "fbtestdb.h"
#include "support/scripted_dialogs.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

class InternationalTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Uebersetzung().QuelleSetzen(&quelle);
        UiUmgebung().International = true;
        UiUmgebung().Sprache = QStringLiteral("Standard");
    }
    // The translation source is a member of the fixture, so the global pointer to it must be
    // cleared before the fixture is destroyed. The open-window state is reset because one test
    // pretends that a window is open.
    void TearDown() override
    {
        Uebersetzung().QuelleSetzen(nullptr);
        UiUmgebung().International = false;
        OffeneFenster = 0;
    }
    void tabelle()
    {
        db.sql(QStringLiteral("CREATE TABLE INTERNATIONAL (SPRACHE VARCHAR(10) NOT NULL, GRUPPE VARCHAR(30) NOT NULL,"
                              " BEZEICHNUNG VARCHAR(100) NOT NULL, SUBST VARCHAR(100), AKTIV BOOLEAN)"));
        // Gives English three entries whose replacement is the name in capitals, and Standard a
        // single one in another group, so the list shows at a glance which language is selected.
        for (const char *b : {"Alpha", "Beta", "Gamma"})
            quelle.Schreiben(QStringLiteral("English"), {QStringLiteral("Allgemein"), QString::fromLatin1(b),
                                                         QString::fromLatin1(b).toUpper(), false});
        quelle.Schreiben(QStringLiteral("Standard"), {QStringLiteral("Hinweis"), QStringLiteral("Gamma"), QString(), false});
    }
    QStringList texte(const TInternational &w)
    {
        QStringList r;
        for (const auto &z : w.Angezeigt())
            r << z.Bezeichnung;
        return r;
    }
    // Members are built in the order of declaration: the database must stay above the source,
    // which takes its name.
    FbTestDb db{QStringLiteral("fwin_international")};
    TUebersetzungSql quelle{db.name()};
};

} // namespace

TEST_F(InternationalTest, OhneTabelleOeffnetNichtSonstSpracheUndSortierung)
{
    TInternational w;
    // A refused activation must leave the window usable: the same object is activated again once
    // the table exists.
    EXPECT_FALSE(w.FormActivate());
    tabelle();
    ASSERT_TRUE(w.FormActivate());
    EXPECT_EQ(texte(w), QStringList{QStringLiteral("Gamma")});
    EXPECT_EQ(w.LStatus->text(), QStringLiteral("1 Eintrag, aufsteigend sortiert nach Gruppe"));
    w.CBSprache->setCurrentText(QStringLiteral("English"));
    EXPECT_EQ(texte(w), (QStringList{"Alpha", "Beta", "Gamma"}));
    // Repeated calls for one column cycle through ascending, descending and unsorted. The two
    // calls here end at descending, the third below switches sorting off.
    w.Sortieren(1);
    w.Sortieren(1);
    EXPECT_EQ(texte(w), (QStringList{"Gamma", "Beta", "Alpha"}));
    EXPECT_EQ(w.LStatus->text(), QStringLiteral("3 Einträge, absteigend sortiert nach Bezeichnung"));
    w.Sortieren(1);
    EXPECT_EQ(w.LStatus->text(), QStringLiteral("3 Einträge, unsortiert"));
}

TEST_F(InternationalTest, LoeschenFragtVonHintenUndAbbrechenHaeltAn)
{
    tabelle();
    TInternational w;
    w.CBSprache->setCurrentText(QStringLiteral("English"));
    ASSERT_TRUE(w.FormActivate());
    w.Grid->selectAll();
    ScriptedDialogs d;
    // Two answers for three marked rows: Gamma is deleted, the cancel at Beta ends the run and
    // Alpha is never asked about. Going from the bottom up keeps the positions of the remaining
    // rows valid while rows are removed.
    d.antworten(mrJa).antworten(mrAbbruch);
    w.BtnLoeschenClick();
    // Has to stop the test on a mismatch, as the next lines index both requests.
    ASSERT_EQ(d.anfragen().size(), 2u);
    EXPECT_EQ(d.anfragen()[0].zeile1, QStringLiteral("Gamma wirklich löschen ?"));
    EXPECT_EQ(d.anfragen()[1].zeile1, QStringLiteral("Beta wirklich löschen ?"));
    EXPECT_EQ(texte(w), (QStringList{"Alpha", "Beta"}));

    // a marked pair: only those after the question
    w.Grid->selectAll();
    d.antworten(mrJa);
    w.BtnAllesLoeschenClick();
    EXPECT_EQ(d.letzte().zeile1, QStringLiteral("Ausgewählte Datensätze wirklich löschen ?"));
    EXPECT_TRUE(texte(w).isEmpty());
}

TEST_F(InternationalTest, EintragGiltSofortUndListeNurWennErlaubt)
{
    tabelle();
    UiUmgebung().Sprache = QStringLiteral("English");
    TInternational w;
    w.CBSprache->setCurrentText(QStringLiteral("English"));
    ASSERT_TRUE(w.FormActivate());
    // Looks the text up once before the edit, so that a remembered BETA would show up in the
    // second lookup.
    EXPECT_EQ(TextUebersetzen(QStringLiteral("Allgemein"), QStringLiteral("Beta")), QStringLiteral("BETA"));
    w.ZeileDoppelklick(1);
    EXPECT_EQ(w.EBezeichnung->text(), QStringLiteral("Beta"));
    w.ESubst->setText(QStringLiteral("Bravo"));
    w.BtnEintragOkClick();
    EXPECT_EQ(TextUebersetzen(QStringLiteral("Allgemein"), QStringLiteral("Beta")), QStringLiteral("Bravo"));

    ScriptedDialogs d;
    w.BtnNeueListeClick();   // program language English
    EXPECT_EQ(d.letzte().zeile1, QStringLiteral("Bitte ändern Sie die Programmsprache in Deutsch !"));
    // Now the language is right, which leaves the open window as the reason to refuse. The refusal
    // must come before the yes/no question, and the three entries stay.
    UiUmgebung().Sprache = QStringLiteral("Standard");
    OffeneFenster = faAdressen;
    w.BtnBereinigenClick();
    EXPECT_EQ(d.letzte().zeile1, QStringLiteral("Bitte alle Fenster schließen !"));
    EXPECT_EQ(d.anzahl(DialogAnfrage::FrageJaNein), 0);
    EXPECT_EQ(texte(w).size(), 3);
}

TEST_F(InternationalTest, BereinigenBehaeltGenutztesUndImport)
{
    tabelle();
    // The registration is global and is not undone here, so the flag keeps a repeated run in the
    // same process from adding the texts twice.
    static bool registriert = false;
    if (!registriert) {
        registriert = true;
        TexteQuelleRegistrieren([](TTextSammler &s) {
            s.Text(QStringLiteral("Allgemein"), QStringLiteral("Alpha"));
            s.Text(QStringLiteral("Allgemein"), QStringLiteral("Delta"));
        });
    }
    TInternational w;
    w.CBSprache->setCurrentText(QStringLiteral("English"));
    ASSERT_TRUE(w.FormActivate());
    ScriptedDialogs d;
    d.antworten(mrJa);
    w.BtnBereinigenClick();
    // Alpha is in use and stays, Delta is in use and is added, while Beta and Gamma are reported
    // by no source and go.
    EXPECT_EQ(texte(w), (QStringList{"Alpha", "Delta"}));
    EXPECT_EQ(w.Angezeigt()[0].Subst, QStringLiteral("ALPHA"));   // the replacement stays

    struct TImport : IDatenImport {
        bool Importieren(const QStringList &auswahl, TImportErgebnis &e) override
        {
            EXPECT_EQ(auswahl, (QStringList{"undefiniert", "Gruppe", "Bezeichnung", "andere Sprache"}));
            e.Hinzufuegen = true;
            // The range counts from 1 and includes both ends, so 1 to 2 takes Delta and Neu and
            // leaves out Zeta.
            e.Von = 1;
            e.Bis = 2;
            // Assigns a meaning to each column by position. The order differs from the one
            // offered, so the import has to follow this list; the second column is marked as
            // unused and its x and y must not turn up anywhere.
            e.Spalten = {"Bezeichnung", "undefiniert", "andere Sprache", "Gruppe"};
            e.Zeilen = {{"Delta", "x", "DELTA", ""}, {"Neu", "y", "NEW", "Hinweis"}, {"Zeta", "z", "Z", "Allgemein"}};
            return true;
        }
    } import_;
    TPortErsatz<decltype(DatenImport), IDatenImport> ersatz(DatenImport, &import_);
    w.BtnImportierenClick();
    EXPECT_EQ(texte(w), (QStringList{"Alpha", "Delta", "Neu"}));   // row 3 outside "bis"
    EXPECT_EQ(w.Angezeigt()[1].Subst, QStringLiteral("DELTA"));   // without a group: every group
    EXPECT_EQ(w.Angezeigt()[2].Gruppe, QStringLiteral("Hinweis"));
}
