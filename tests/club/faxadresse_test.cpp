// The fax address list: cover-sheet lookup, editing rows in the table, "Übernehmen" into the
// caller's controls.
#include "club/faxadresse.h"
#include "club/kindausgabe.h"
#include "support/db/portersatz.h"
#include "foundation/dialoghook.h"
#include "foundation/state.h"
#include "foundation/ui/datenimport.h"
#include "foundation/ui/uiumgebung.h"
#include "data/anmeldung.h"
#include "data/settings/einstellungen.h"
#include "support/db/tempdatenbank.h"
#include "support/scripted_dialogs.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QToolButton>

namespace {

// Drives the fax address window against a temporary club database and compares what it shows with
// what is stored. The tests put rows in by SQL, load them with FormActivate, act through the
// window's click handlers and then read the table back through a second window, so that an edit
// held only in the first cannot pass for a stored one. Questions to the user are answered from a
// script, while the file chooser, the import dialog and the cover-sheet editor are replaced by
// test doubles that record what they are given.
class FaxAdresseTest : public DatenbankTest {
protected:
    void SetUp() override
    {
        // The base goes first, because the window is handed the database from db() right after it
        // is created.
        DatenbankTest::SetUp();
        fenster = std::make_unique<TFaxAdresse>();
        fenster->DatenbankSetzen(&db());
    }
    void TearDown() override
    {
        // The window holds a pointer to the database, so it is destroyed before the base takes the
        // database down.
        fenster.reset();
        DatenbankTest::TearDown();
    }
    void eintragen(const char *adresse, const char *fax, const char *absender = "", const char *deckblatt = "")
    {
        // The values go between quotes in the SQL text without escaping, so test data must not
        // contain an apostrophe. Passing four texts to one arg call replaces the markers in a
        // single pass; a percent sign inside a value is not taken for a marker.
        dbs().Sql(TDbArt::Club, QStringLiteral("INSERT INTO FAXADRESSE (ADRESSE, FAXNR, ABSENDER, DECKBLATT) "
                                               "VALUES ('%1', '%2', '%3', '%4')")
                                    .arg(QString::fromUtf8(adresse), QString::fromUtf8(fax), QString::fromUtf8(absender),
                                         QString::fromUtf8(deckblatt)));
    }
    // The stored rows as "address|fax|sender|cover sheet", in address order.
    QStringList gespeichert()
    {
        QStringList out;
        TFaxAdresse frisch;
        frisch.DatenbankSetzen(&db());
        frisch.FormActivate();
        // An empty sender and cover sheet still leave their bars, so a row with address and number
        // alone reads "Bezirk|0711 1||".
        for (int r = 0; r < frisch.Liste->model()->rowCount(); ++r)
            out << frisch.Zeile(r).join(QLatin1Char('|'));
        return out;
    }
    int zeileVon(const QString &adresse) const
    {
        // Searches the rows in the order shown, so the index holds only until the next sort or
        // refill; -1 means that the address is not in the grid.
        for (int r = 0; r < fenster->Liste->model()->rowCount(); ++r)
            if (fenster->Zeile(r).value(0) == adresse)
                return r;
        return -1;
    }
    void waehlen(const QString &adresse)
    {
        const int r = zeileVon(adresse);
        // A failed ASSERT leaves this helper only. The calling test is marked as failed but goes
        // on with the selection it had.
        ASSERT_GE(r, 0) << adresse.toStdString();
        fenster->Liste->clearSelection();
        // Qt keeps the current index and the selection apart, so both are put on the same row. The
        // clearing before it drops rows left over from an earlier selectAll.
        fenster->Liste->setCurrentIndex(fenster->Liste->model()->index(r, 0));
        fenster->Liste->selectRow(r);
    }

    std::unique_ptr<TFaxAdresse> fenster;
    // Hands out the queued answers in order and keeps the questions, which the tests read back
    // through anfragen().
    ScriptedDialogs dialoge;
};

TEST_F(FaxAdresseTest, DeckblattSuchenFindetNurDieGespeicherteAdresse)
{
    eintragen("Kreisverband", "0711 1234", "Club", "Deckblatt_Kreis.rvf");
    // This address begins with the whole of the first one, so a search by prefix would find two
    // rows for "Kreisverband".
    eintragen("Kreisverband Süd", "0711 9999", "", "Sued.rvf");
    const struct {
        const char *adresse;
        const char *erwartet;
    } faelle[] = {
        {"Kreisverband", "Deckblatt_Kreis.rvf"},
        {"Kreisverband Süd", "Sued.rvf"},
        {"Kreisverband ", ""},   // exact match only
        {"kreisverband", ""},
        {"Landesverband", ""},
        {"", ""},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(fenster->DeckblattSuchen(QString::fromUtf8(f.adresse)), QString::fromUtf8(f.erwartet)) << f.adresse;

    // Without the table the lookup has to give an empty text, and activating the window has to
    // show an empty list.
    ASSERT_TRUE(db().TabelleEntfernen(QStringLiteral("FAXADRESSE")));
    EXPECT_EQ(FaxDeckblattSuchen(db(), QStringLiteral("Kreisverband")), QString());
    fenster->FormActivate();
    EXPECT_EQ(fenster->Liste->model()->rowCount(), 0);
    // Zero takes the singular word, whereas two rows read "2 Einträge" in the tests below.
    EXPECT_EQ(fenster->LStatus->text(), QStringLiteral("0 Eintrag"));
}

// Carries one new row through three attempts: without a number, with an address already in use,
// and valid. Both refusals must leave the panel open so that the input can be corrected.
TEST_F(FaxAdresseTest, NeueZeileWirdGeprueftUndGespeichert)
{
    eintragen("Bezirk", "0711 1");
    fenster->FormActivate();
    fenster->NeuClick();
    ASSERT_TRUE(fenster->NeuModus());
    // The new row is in the grid before it is stored: one row from the table and one still being
    // entered.
    EXPECT_EQ(fenster->Liste->model()->rowCount(), 2);
    EXPECT_FALSE(fenster->EAdresse->isReadOnly());

    // without a fax number nothing is stored and the address field takes the focus
    fenster->EAdresse->setText(QStringLiteral("Verband"));
    fenster->OkClick();
    EXPECT_TRUE(fenster->PanelOffen());
    EXPECT_EQ(gespeichert(), QStringList{QStringLiteral("Bezirk|0711 1||")});

    // an address that is stored already is refused
    fenster->EAdresse->setText(QStringLiteral("Bezirk"));
    fenster->EFaxnr->setText(QStringLiteral("0711 2"));
    fenster->OkClick();
    EXPECT_TRUE(fenster->PanelOffen());
    // The refused address is selected as a whole, so that typing replaces it.
    EXPECT_EQ(fenster->EAdresse->selectedText(), QStringLiteral("Bezirk"));
    EXPECT_EQ(gespeichert().size(), 1);

    // Only the address is corrected. The number "0711 2" from the refused attempt is still in its
    // field and goes into the stored row.
    fenster->EAdresse->setText(QStringLiteral("Verband"));
    fenster->EAbsender->setText(QStringLiteral("SKC Musterstadt"));
    fenster->EDeckblatt->setText(QStringLiteral("verband.rvf"));
    fenster->OkClick();
    EXPECT_FALSE(fenster->PanelOffen());
    EXPECT_FALSE(fenster->NeuModus());
    EXPECT_EQ(fenster->LStatus->text(), QStringLiteral("2 Einträge"));
    EXPECT_EQ(gespeichert(), (QStringList{QStringLiteral("Bezirk|0711 1||"),
                                          QStringLiteral("Verband|0711 2|SKC Musterstadt|verband.rvf")}));

    // a new row given up again leaves the grid
    fenster->NeuClick();
    fenster->AbbrechenClick();
    EXPECT_EQ(fenster->Liste->model()->rowCount(), 2);
    // Neither the two refusals nor giving up the row may open a dialog.
    EXPECT_TRUE(dialoge.anfragen().empty());
}

TEST_F(FaxAdresseTest, AendernUndLoeschenWirkenAufDieTabelle)
{
    eintragen("A-Verband", "1");
    eintragen("B-Verband", "2");
    eintragen("C-Verband", "3");
    fenster->FormActivate();

    waehlen(QStringLiteral("B-Verband"));
    fenster->AendernClick();
    // In contrast to a new row, the address is locked while a stored one is changed.
    EXPECT_TRUE(fenster->EAdresse->isReadOnly());
    EXPECT_EQ(fenster->EFaxnr->text(), QStringLiteral("2"));
    fenster->EFaxnr->setText(QStringLiteral("22"));
    fenster->OkClick();
    EXPECT_EQ(gespeichert(), (QStringList{QStringLiteral("A-Verband|1||"), QStringLiteral("B-Verband|22||"),
                                          QStringLiteral("C-Verband|3||")}));

    // three selected: "Nein" keeps the last, "Ja" deletes the next, "Abbrechen" stops
    fenster->Liste->selectAll();
    dialoge.antworten(mrNein).antworten(mrJa).antworten(mrAbbruch);
    fenster->LoeschenClick();
    // The grid is worked through from the bottom up, C, B, A. The third question is the one about
    // A, and cancelling it leaves A stored.
    ASSERT_EQ(dialoge.anfragen().size(), 3u);
    EXPECT_EQ(dialoge.anfragen()[0].zeile1, QStringLiteral("Adresse C-Verband wirklich löschen ?"));
    EXPECT_EQ(dialoge.anfragen()[1].zeile1, QStringLiteral("Adresse B-Verband wirklich löschen ?"));
    EXPECT_EQ(gespeichert(), (QStringList{QStringLiteral("A-Verband|1||"), QStringLiteral("C-Verband|3||")}));
    // Two rows are left after the cancelled run, but just one of them may still be selected.
    EXPECT_EQ(fenster->Liste->selectionModel()->selectedRows().size(), 1);
    EXPECT_EQ(fenster->LStatus->text(), QStringLiteral("2 Einträge"));

    // cut removes the row at once; paste stores only after "Ok"
    waehlen(QStringLiteral("A-Verband"));
    fenster->AusschneidenClick();
    EXPECT_EQ(gespeichert(), QStringList{QStringLiteral("C-Verband|3||")});
    fenster->EinfuegenClick();
    EXPECT_EQ(fenster->EAdresse->text(), QStringLiteral("A-Verband"));
    EXPECT_EQ(gespeichert().size(), 1);
    fenster->OkClick();
    EXPECT_EQ(gespeichert(), (QStringList{QStringLiteral("A-Verband|1||"), QStringLiteral("C-Verband|3||")}));

    // a new activation forgets the clipboard
    fenster->FormActivate();
    // Whether pasting is offered is read after the menu's popup handler has run, as it would be on
    // a real right click.
    fenster->PopupListePopup();
    EXPECT_FALSE(fenster->MEinfuegen->isEnabled());
}

TEST_F(FaxAdresseTest, ImportOrdnetSpaltenNachTitelZu)
{
    // The x, y and z stand in the column titled "undefiniert" below, so none of them may turn up
    // in the stored rows.
    const QList<QStringList> quelle{{QStringLiteral("x"), QStringLiteral("Landesverband"), QStringLiteral("0711 5")},
                                    {QStringLiteral("y"), QStringLiteral(""), QStringLiteral("0711 6")},
                                    {QStringLiteral("z"), QStringLiteral("Bezirk"), QStringLiteral("0711 7")}};
    const struct {
        bool hinzufuegen;
        // The range counts source rows from 1 and includes both ends: 1 to 3 covers the whole
        // source, 3 to 3 just "Bezirk".
        int von, bis;
        QStringList erwartet;
    } faelle[] = {
        // the row without an address is skipped, "Alt" goes first
        {false, 1, 3, {QStringLiteral("Bezirk|0711 7||"), QStringLiteral("Landesverband|0711 5||")}},
        {true, 3, 3, {QStringLiteral("Alt|1||"), QStringLiteral("Bezirk|0711 7||")}},
        {false, 3, 2, {}},   // "von" above "bis" without adding empties the list
    };
    for (const auto &f : faelle) {
        // Each case starts from the single row "Alt" again, because the case before has changed
        // the table.
        dbs().Sql(TDbArt::Club, QStringLiteral("DELETE FROM FAXADRESSE"));
        eintragen("Alt", "1");
        fenster->FormActivate();
        QStringList auswahl;
        // Takes the place of the import dialog: it receives the column titles on offer and fills
        // in the result, and returning true lets the import go ahead. It refers to locals of this
        // loop turn and lives no longer than they do.
        TDatenImportErsatz importErsatz([&](const QStringList &a, TImportErgebnis &e) {
            auswahl = a;
            e.Hinzufuegen = f.hinzufuegen;
            e.Von = f.von;
            e.Bis = f.bis;
            // The position in this list is the source column, the text its target: column 1 goes
            // to the address, column 2 to the number.
            e.Spalten = {QStringLiteral("undefiniert"), QStringLiteral("Adresse"), QStringLiteral("Faxnr.")};
            e.Zeilen = quelle;
            return true;
        });
        fenster->ImportierenClick();
        EXPECT_EQ(auswahl, (QStringList{QStringLiteral("undefiniert"), QStringLiteral("Adresse"), QStringLiteral("Faxnr."),
                                        QStringLiteral("Absender"), QStringLiteral("Deckblatt")}));
        EXPECT_EQ(gespeichert(), f.erwartet) << f.von << "-" << f.bis;
        // The visible grid has to follow the import without a further FormActivate.
        EXPECT_EQ(fenster->Liste->model()->rowCount(), f.erwartet.size());
    }

    // header clicks: ascending, descending, unsorted
    fenster->FormActivate();
    // The last import left the table empty, so from here on the caption and its cycle are checked,
    // not an order of rows.
    EXPECT_EQ(fenster->LSortierung->text(), QStringLiteral("aufsteigend sortiert nach Adresse"));
    // Columns count from 0, so 1 is the number. A click on another column starts ascending, and
    // the next two on the same column lead to descending and then unsorted.
    fenster->KopfKlick(1);
    EXPECT_EQ(fenster->LSortierung->text(), QStringLiteral("aufsteigend sortiert nach Faxnr."));
    fenster->KopfKlick(1);
    EXPECT_EQ(fenster->LSortierung->text(), QStringLiteral("absteigend sortiert nach Faxnr."));
    fenster->KopfKlick(1);
    EXPECT_EQ(fenster->LSortierung->text(), QStringLiteral("unsortiert"));
}

TEST_F(FaxAdresseTest, UebernehmenFuelltDieZieleDesAufrufers)
{
    eintragen("Bezirk", "0711 1");
    eintragen("Verband", "0711 2", "", "verband.rvf");
    // A value from before tells three outcomes apart: left alone, replaced and cleared.
    Deckblattdatei = QStringLiteral("vorher.rvf");
    QLineEdit ziel, adresse;
    QComboBox liste;
    fenster->Zielfeld = &ziel;
    fenster->AdressEdit = &adresse;
    fenster->Zielliste = &liste;
    fenster->UebernehmenZeigen(true);
    fenster->FormActivate();

    fenster->UebernehmenClick();   // no focused row: nothing
    EXPECT_TRUE(ziel.text().isEmpty());
    EXPECT_EQ(Deckblattdatei, QStringLiteral("vorher.rvf"));

    waehlen(QStringLiteral("Verband"));
    fenster->UebernehmenClick();
    EXPECT_EQ(ziel.text(), QStringLiteral("Verband"));
    EXPECT_EQ(adresse.text(), QStringLiteral("Verband"));
    // Two entries for two stored rows: the drop-down is not cut down to the chosen address, whose
    // number merely becomes the current entry.
    EXPECT_EQ(liste.count(), 2);
    EXPECT_EQ(liste.currentText(), QStringLiteral("0711 2"));
    EXPECT_EQ(fenster->result(), QDialog::Accepted);
    // the chosen address's cover sheet is the current one; an address without one clears it
    EXPECT_EQ(Deckblattdatei, QStringLiteral("verband.rvf"));
    // "Bezirk" has no cover sheet. The one of "Verband" is still set at this point, so an empty
    // value shows that it was cleared.
    waehlen(QStringLiteral("Bezirk"));
    fenster->UebernehmenClick();
    EXPECT_TRUE(Deckblattdatei.isEmpty());

    // as a plain dialog a double click takes nothing over
    ziel.clear();
    fenster->UebernehmenZeigen(false);
    fenster->FormActivate();
    waehlen(QStringLiteral("Bezirk"));
    // Zielfeld still points to the emptied field, so text taken over by mistake would show up in
    // it.
    fenster->DoppelKlick();
    EXPECT_TRUE(ziel.text().isEmpty());
}

TEST_F(FaxAdresseTest, DeckblattKnoepfeWaehlenUndBearbeiten)
{
    fenster->FormActivate();
    fenster->NeuClick();
    QString filter;
    // Takes the place of the file chooser, notes the filter it is called with and returns a path
    // as if the user had picked it.
    fenster->DateiWaehlen = [&filter](const QString &, const QString &f) {
        filter = f;
        return QStringLiteral("/daten/deckblatt.rvf");
    };
    // The flag is global, so it is set here instead of relying on what an earlier test left; with
    // it off the chooser offers Rvf files.
    Wordapp = false;
    fenster->BtnDeckblattWaehlen->click();
    EXPECT_EQ(filter, QStringLiteral("Rvf-Text (*.rvf)"));
    EXPECT_EQ(fenster->EDeckblatt->text(), QStringLiteral("/daten/deckblatt.rvf"));

    // no editor installed: a German notice
    fenster->BtnDeckblattBearbeiten->click();
    // Choosing the file asked nothing, so this notice is the first recorded message.
    ASSERT_EQ(dialoge.anfragen().size(), 1u);
    EXPECT_EQ(dialoge.letzte().zeile1, QStringLiteral("Das Bearbeiten des Deckblatts ist auf diesem System nicht verfügbar."));

    // Records the field and title it is called with and opens nothing.
    struct TEditor : IDokumentBearbeitung {
        QLineEdit *feld = nullptr;
        QString titel;
        void Bearbeiten(QLineEdit *f, bool, const QString &t) override
        {
            feld = f;
            titel = t;
        }
    } editor;
    // Installed only now, because the notice above depends on the port being empty. The editor is
    // declared first and therefore still exists when this replacement is destroyed.
    TPortErsatz<decltype(DokumentBearbeitung), IDokumentBearbeitung> ersatz(DokumentBearbeitung, &editor);
    fenster->BtnDeckblattBearbeiten->click();
    // The editor is passed the input field itself and not a copy of its text.
    EXPECT_EQ(editor.feld, fenster->EDeckblatt);
    EXPECT_EQ(editor.titel, QStringLiteral("Deckblatt"));
}

} // namespace

