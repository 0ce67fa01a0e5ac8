/*
 * Checks the window that manages the throw presets, together with the conversion between stored
 * preset rows and displayed cells. The fixture starts with exactly two presets, each with its own
 * lane list, and opens the window on a temporary database. The tests then follow the user's path:
 * Binden connects the window to the caller's controls and precedes the button actions, NeuClick,
 * AendernClick or EinfuegenClick fill the editor, and EditorOk stores or refuses. Results are read
 * back from the database as well as from the list, because a preset and its lane list are stored
 * separately and can part company.
 */
#include "engine/ports.h"
#include "support/db/portersatz.h"
#include "engine/presets/wurfvorwahl.h"
#include "engine/windows/wurfvorwahlfenster.h"
#include "foundation/state.h"
#include "foundation/ui/datenimport.h"
#include "support/db/tempdatenbank.h"
#include "support/scripted_dialogs.h"

#include <memory>
#include <QComboBox>
#include <QMenu>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>
#include <QToolButton>

namespace {

TEST(WurfvorwahlText, AnzahlUndSatzart)
{
    EXPECT_EQ(WurfvorwahlAnzahlText(0), QStringLiteral("0 Eintrag"));
    EXPECT_EQ(WurfvorwahlAnzahlText(1), QStringLiteral("1 Eintrag"));
    EXPECT_EQ(WurfvorwahlAnzahlText(2), QStringLiteral("2 Einträge"));

    // Pairs of displayed text and stored code. The code is not the number in the text: "4 Sätze
    // Classic" is stored as 3, and an empty cell becomes 0.
    const std::pair<const char *, const char *> saetze[] = {
        {"frei definiert", "5"}, {"2 Sätze", "2"}, {"4 Sätze Classic", "3"}, {"", "0"}};
    for (const auto &[text, wert] : saetze) {
        TWurfvorwahlZellen c;
        c[ColSaetze] = QString::fromUtf8(text);
        EXPECT_EQ(WurfvorwahlAusZellen(c).Saetze, QString::fromLatin1(wert)) << text;
    }
    // Mixes valid and unknown codes in one row: kind 9 and set code 7 have no text and give empty
    // cells, while kind 3 with 25 throws gives "25 Wurf Abräumen".
    TWurfvorwahlZeile z;
    z.Wurfwahl1 = 9;
    z.Wurf1 = 25;
    z.Wurfwahl2 = 3;
    z.Wurf2 = 25;
    z.Saetze = QStringLiteral("7");
    const TWurfvorwahlZellen c = WurfvorwahlZellen(z);
    EXPECT_EQ(c[ColWurftext1], QString()) << "a kind outside the list shows nothing";
    EXPECT_EQ(c[ColWurftext2], QStringLiteral("25 Wurf Abräumen"));
    EXPECT_EQ(c[ColSaetze], QString());
}

// Opens the window on two known presets. The selection tests look rows up by name, since sorting
// moves them.
class Wurfvorwahlfenster : public DatenbankTest {
protected:
    ScriptedDialogs dialoge;
    std::unique_ptr<TWurfvorwahl> f;
    QComboBox combo;

    void SetUp() override
    {
        DatenbankTest::SetUp();
        EnginePortsZuruecksetzen();
        // The preset functions and the window's constructor take no database argument; they work
        // through this global pointer, so it has to be set before the first of them runs.
        Datenbank = &db();
        Sektion.clear();
        // Removes whatever presets the database already holds, since the tests rely on exact row
        // counts.
        for (const QString &n : WurfvorwahlNamen())
            WurfvorwahlZeileLoeschen(n);
        // Saved in descending order of name, so that the ascending order seen in the list cannot
        // simply be the order of saving.
        speichern("200 Wurf", 3, "3", {"Bahn 1 bis 4", "Bahn 1 und 2"});
        speichern("120 Wurf", 0, "2", {"Bahn 5 und 6"});
        f = std::make_unique<TWurfvorwahl>();
    }
    void TearDown() override
    {
        // The window goes first, while the database it works on is still set and open.
        f.reset();
        Sektion.clear();
        Datenbank = nullptr;
        DatenbankTest::TearDown();
    }
    // Stores a preset and its lane list. The first range also becomes the preset's own lane
    // choice; with an empty list, value(0) yields an empty string.
    void speichern(const char *name, int wurfwahl2, const char *saetze, const QStringList &bahnen)
    {
        TWurfvorwahlZeile z;
        z.Bezeichnung = QString::fromUtf8(name);
        z.Wurf1 = z.Wurf2 = 25;
        z.Wurfwahl2 = wurfwahl2;
        z.Wurfzeit = 20;
        z.Saetze = QString::fromLatin1(saetze);
        z.Bahnwahl = bahnen.value(0);
        WurfvorwahlZeileSpeichern(z);
        ASSERT_TRUE(BahnlisteSpeichern(z.Bezeichnung, bahnen));
    }
    // Returns the displayed row of a preset under the current sorting, or -1 if the name is not
    // listed.
    int zeileVon(const QString &name)
    {
        for (int r = 0; r < f->Liste->model()->rowCount(); ++r)
            if (f->Zeile(r)[ColBezeichnung] == name)
                return r;
        return -1;
    }
    // Ignores the result of loading, so a preset without a stored lane list simply gives an empty
    // list.
    QStringList bahnen(const char *name)
    {
        QStringList l;
        BahnlisteLaden(QString::fromUtf8(name), l);
        return l;
    }
};

TEST_F(Wurfvorwahlfenster, NeuSpeichertUndDoppelterNameWirdAbgelehnt)
{
    f->Binden(nullptr, nullptr);
    EXPECT_EQ(f->Liste->model()->rowCount(), 2);
    EXPECT_EQ(f->Zeile(0)[ColBezeichnung], QStringLiteral("120 Wurf")) << "ascending by name";
    EXPECT_TRUE(f->BtnUebernehmen->isHidden());

    // A name already in use is refused silently: the editor selects the text for overtyping, and
    // cancelling removes the row that NeuClick added.
    f->NeuClick();
    f->EBezeichnung->setText(QStringLiteral("200 Wurf"));
    EXPECT_FALSE(f->EditorOk());
    EXPECT_EQ(f->EBezeichnung->selectedText(), QStringLiteral("200 Wurf"));
    EXPECT_TRUE(dialoge.anfragen().empty()) << "refused without a message";
    f->AbbrechenClick();
    EXPECT_EQ(f->Liste->model()->rowCount(), 2) << "the blank row goes again";

    // An empty name is refused as well, and the same editor session then continues with a valid
    // one.
    f->NeuClick();
    f->EBezeichnung->setText(QString());
    EXPECT_FALSE(f->EditorOk());
    f->EBezeichnung->setText(QStringLiteral("Kranz 60"));
    // The choice of kind controls its extra field: index 0 leaves EWurfAbr1 disabled, index 6
    // enables EWurfAbr2.
    f->CWurfwahl1->setCurrentIndex(0);
    EXPECT_FALSE(f->EWurfAbr1->isEnabled());
    f->CWurfwahl2->setCurrentIndex(6);
    EXPECT_TRUE(f->EWurfAbr2->isEnabled());
    f->EWurf1->setText(QStringLiteral("30"));
    f->EWurf2->setText(QStringLiteral("30"));
    f->EWurfAbr2->setText(QStringLiteral("3"));
    f->EWurfzeit->setText(QStringLiteral("15"));
    // The last choice tested here opens the free entry of sets in ESaetze.
    f->CSaetze->setCurrentIndex(4);
    EXPECT_TRUE(f->ESaetze->isEnabled());
    EXPECT_TRUE(f->EditorOk());
    // "3 Einträge" is exactly ten characters long, so left(10) leaves out whatever the status line
    // says after the count.
    EXPECT_EQ(f->Status->currentMessage().left(10), QStringLiteral("3 Einträge"));

    const auto wSpeicher = std::make_unique<TWettkDef>();

    TWettkDef &w = *wSpeicher;
    ASSERT_TRUE(WurfvorwahlLaden(w, QStringLiteral("Kranz 60")));
    EXPECT_EQ(w.Wurfwahl2, 6);
    EXPECT_EQ(w.WurfAbr2, 3);
    EXPECT_EQ(w.Wurf1, 30);
    EXPECT_EQ(w.Wurfzeit, 15);
    EXPECT_EQ(BahnwahlLesen(QStringLiteral("Kranz 60")), QString());
    EXPECT_TRUE(bahnen("Kranz 60").isEmpty()) << "stored without lane ranges and without error";
    EXPECT_TRUE(dialoge.anfragen().empty());
}

TEST_F(Wurfvorwahlfenster, AendernBehaeltNamenUndSchreibtBahnliste)
{
    f->Binden(nullptr, nullptr);
    f->Liste->setCurrentIndex(f->Liste->model()->index(zeileVon(QStringLiteral("200 Wurf")), 0));
    f->AendernClick();
    EXPECT_FALSE(f->EBezeichnung->isEnabled());
    EXPECT_EQ(f->CBahnen->count(), 2);
    EXPECT_EQ(f->CBahnen->currentText(), QStringLiteral("Bahn 1 bis 4"));
    EXPECT_EQ(f->CSaetze->currentText(), QStringLiteral("4 Sätze Classic"));
    // Removing the first range makes "Bahn 1 und 2" the first one. Saving must therefore change
    // both the lane list and the preset's own lane choice.
    f->CBahnen->removeItem(0);
    f->EWurfzeit->setText(QStringLiteral("25"));
    EXPECT_TRUE(f->EditorOk());
    EXPECT_EQ(bahnen("200 Wurf"), QStringList{QStringLiteral("Bahn 1 und 2")});
    EXPECT_EQ(BahnwahlLesen(QStringLiteral("200 Wurf")), QStringLiteral("Bahn 1 und 2"));
    EXPECT_EQ(f->Liste->model()->rowCount(), 2);
}

TEST_F(Wurfvorwahlfenster, ClassicZeigtAndereWurfartenAberSpeichertSieNicht)
{
    // Kind 4 is written directly to the database, bypassing the editor. With the section set to
    // Classic the editor still displays its text but refuses to save, and the panel stays open.
    speichern("Gasse", 4, "1", {});
    Sektion = QStringLiteral("Classic");
    f->Binden(nullptr, nullptr);
    EXPECT_FALSE(f->CWurfwahl1->isEnabled());
    f->Liste->setCurrentIndex(f->Liste->model()->index(zeileVon(QStringLiteral("Gasse")), 0));
    f->AendernClick();
    EXPECT_EQ(f->CWurfwahl2->currentText(), QStringLiteral("Abr. linke Gasse"));
    EXPECT_FALSE(f->EditorOk());
    EXPECT_TRUE(f->PanelOffen());
}

TEST_F(Wurfvorwahlfenster, AusschneidenUndEinfuegenVerliertDieBahnliste)
{
    f->Binden(nullptr, nullptr);
    f->Liste->setCurrentIndex(f->Liste->model()->index(zeileVon(QStringLiteral("200 Wurf")), 0));
    // Cutting removes the preset and its lane list from the database. Pasting brings back the
    // preset's values in the editor, but no lanes, and the preset is stored again when EditorOk
    // accepts it.
    f->AusschneidenClick();
    EXPECT_FALSE(WurfvorwahlVorhanden(QStringLiteral("200 Wurf")));
    EXPECT_TRUE(bahnen("200 Wurf").isEmpty());
    f->Liste->clearSelection();
    f->EinfuegenClick();
    EXPECT_EQ(f->EBezeichnung->text(), QStringLiteral("200 Wurf"));
    EXPECT_EQ(f->CBahnen->count(), 0);
    EXPECT_TRUE(f->EditorOk());
    const auto wSpeicher = std::make_unique<TWettkDef>();
    TWettkDef &w = *wSpeicher;
    ASSERT_TRUE(WurfvorwahlLaden(w, QStringLiteral("200 Wurf")));
    EXPECT_EQ(w.Wurfwahl2, 3);
    EXPECT_EQ(w.Wurf2, 25);
    EXPECT_EQ(w.Wurfzeit, 20);
    EXPECT_EQ(f->Zeile(zeileVon(QStringLiteral("200 Wurf")))[ColSaetze], QStringLiteral("4 Sätze Classic"));
}

TEST_F(Wurfvorwahlfenster, LoeschenFragtJeZeile)
{
    f->Binden(nullptr, nullptr);
    f->Liste->selectAll();
    // Called directly in place of opening the menu, so that the entries' enabled states match the
    // current selection. The entries are then addressed by position, which makes their order part
    // of this check.
    f->PopupListePopup();
    const QList<QAction *> menue = f->PopupListe->actions();
    ASSERT_EQ(menue.size(), 8);
    EXPECT_TRUE(menue[5]->isEnabled()) << "Alles löschen with two rows selected";
    EXPECT_FALSE(menue[3]->isEnabled()) << "Einfügen without a cut or copy";
    // The list is ascending and the questions run from the bottom up, so 7 keeps "200 Wurf" and 6
    // deletes "120 Wurf".
    dialoge.antworten(7).antworten(6);
    f->LoeschenClick();
    ASSERT_EQ(dialoge.anfragen().size(), 2u);
    EXPECT_EQ(dialoge.anfragen()[0].zeile1, QStringLiteral("Wurfvorwahl 200 Wurf wirklich löschen ?"));
    EXPECT_TRUE(WurfvorwahlVorhanden(QStringLiteral("200 Wurf")));
    EXPECT_FALSE(WurfvorwahlVorhanden(QStringLiteral("120 Wurf")));
    EXPECT_TRUE(bahnen("120 Wurf").isEmpty());
    EXPECT_EQ(f->Liste->model()->rowCount(), 1);
}

TEST_F(Wurfvorwahlfenster, ImportOhneHinzufuegenBehaeltBahnlisten)
{
    f->Binden(nullptr, nullptr);
    QStringList angeboten;
    // Plays the part of the import dialog: it notes the column names offered and returns a
    // finished result. With Hinzufuegen false the imported rows replace the existing presets.
    TDatenImportErsatz importErsatz([&](const QStringList &auswahl, TImportErgebnis &e) {
        angeboten = auswahl;
        e.Hinzufuegen = false;
        e.Von = 1;
        e.Bis = 3;
        e.Spalten = {QStringLiteral("Bezeichnung"), QStringLiteral("Wurfwahl 1"), QStringLiteral("Wurf 1"),
                     QStringLiteral("Sätze"), QStringLiteral("Bahnwahl")};
        // Three cases in three rows: a preset that already exists, a new one, and one without a
        // name, which is refused with a message. Two presets remain.
        e.Zeilen = {{"200 Wurf", "0", "50", "1 Satz", "Bahn 1 und 2"},
                    {"Neu 40", "3", "40", "2 Sätze", ""},
                    {"", "0", "10", "", ""}};
        return true;
    });
    f->ImportierenClick();
    ASSERT_EQ(angeboten.size(), 19);
    EXPECT_EQ(angeboten.first(), QStringLiteral("undefiniert"));
    // "120 Wurf" does not occur in the import, so the preset disappears, yet its lane list is
    // still stored under that name.
    EXPECT_FALSE(WurfvorwahlVorhanden(QStringLiteral("120 Wurf")));
    EXPECT_EQ(bahnen("120 Wurf"), QStringList{QStringLiteral("Bahn 5 und 6")}) << "lane lists stay";
    EXPECT_EQ(bahnen("200 Wurf").size(), 2) << "a re-imported preset finds its old lane list";
    const auto wSpeicher = std::make_unique<TWettkDef>();
    TWettkDef &w = *wSpeicher;
    ASSERT_TRUE(WurfvorwahlLaden(w, QStringLiteral("Neu 40")));
    EXPECT_EQ(w.Wurfwahl1, 3);
    EXPECT_EQ(w.Wurf1, 40);
    ASSERT_TRUE(WurfvorwahlLaden(w, QStringLiteral("200 Wurf")));
    EXPECT_EQ(w.Wurf1, 50);
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 1) << "the row without a name is refused";
    EXPECT_EQ(f->Liste->model()->rowCount(), 2);
}

TEST_F(Wurfvorwahlfenster, UebernehmenInLadefolgeUndSchliessen)
{
    // "alt" is no stored preset. The box has two entries before and after the takeover, but "alt"
    // has given way to "200 Wurf".
    combo.addItems({QStringLiteral("alt"), QStringLiteral("120 Wurf")});
    combo.setCurrentIndex(1);
    QLineEdit edit;
    f->Binden(&combo, &edit);
    EXPECT_FALSE(f->BtnUebernehmen->isHidden());
    // Clicks on the same header cycle through ascending, descending and unsorted. The four clicks
    // in this test therefore end at descending again, with "200 Wurf" in row 0.
    f->KopfKlick(0);   // descending
    EXPECT_EQ(f->Zeile(0)[ColBezeichnung], QStringLiteral("200 Wurf"));
    EXPECT_TRUE(f->Status->currentMessage().contains(QStringLiteral("absteigend sortiert nach Bezeichnung")));
    f->KopfKlick(0);
    EXPECT_TRUE(f->Status->currentMessage().contains(QStringLiteral("unsortiert")));
    f->KopfKlick(0);
    f->KopfKlick(0);
    f->Liste->setCurrentIndex(f->Liste->model()->index(0, 0));
    f->UebernehmenClick();
    EXPECT_EQ(edit.text(), QStringLiteral("200 Wurf"));
    EXPECT_EQ(combo.count(), 2);
    EXPECT_EQ(combo.itemText(0), QStringLiteral("120 Wurf")) << "load order, not display order";
    EXPECT_EQ(combo.currentText(), QStringLiteral("200 Wurf"));

    // Binds the window again without an edit field. The box shows "120 Wurf", which is then
    // deleted; after closing, one entry is left and nothing is selected.
    combo.setCurrentIndex(0);
    f->Binden(&combo, nullptr);
    dialoge.antworten(6);
    // Replaces the earlier selection with this one whole row, so a single scripted answer is
    // enough.
    f->Liste->selectionModel()->select(f->Liste->model()->index(zeileVon(QStringLiteral("120 Wurf")), 0),
                                          QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    f->LoeschenClick();
    f->SchliessenClick();
    EXPECT_EQ(combo.count(), 1);
    EXPECT_EQ(combo.currentIndex(), -1) << "the name shown before is gone";
}

} // namespace

namespace {

// Adds to the existing presets instead of replacing them. "150 Wurf" has to appear between the two
// others in descending order, which shows that the chosen sorting survives the reload after an
// import.
TEST_F(Wurfvorwahlfenster, ImportBehaeltDieSortierung)
{
    f->Binden(nullptr, nullptr);
    f->KopfKlick(0);   // descending
    TDatenImportErsatz importErsatz([](const QStringList &, TImportErgebnis &e) {
        e.Hinzufuegen = true;
        e.Von = 1;
        e.Bis = 1;
        e.Spalten = {QStringLiteral("Bezeichnung"), QStringLiteral("Wurf 1")};
        e.Zeilen = {{"150 Wurf", "50"}};
        return true;
    });
    f->ImportierenClick();
    ASSERT_EQ(f->Liste->model()->rowCount(), 3);
    EXPECT_EQ(f->Zeile(0)[ColBezeichnung], QStringLiteral("200 Wurf"));
    EXPECT_EQ(f->Zeile(1)[ColBezeichnung], QStringLiteral("150 Wurf"));
    EXPECT_EQ(f->Zeile(2)[ColBezeichnung], QStringLiteral("120 Wurf"));
    EXPECT_TRUE(f->Status->currentMessage().contains(QStringLiteral("absteigend sortiert nach Bezeichnung")));
}

} // namespace
