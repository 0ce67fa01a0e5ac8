/*
 * Checks field mappings on a test club database: rows of FORMULARFELD turn an identifier and a
 * value into a "name=value" send field, and rows of IMPORTFELD give the sheet and cell for an
 * identifier. Rows get in by plain SQL, by the creation function or by the window's click
 * handlers, and are read back through the lookups, the table model or an SQL count. The window is
 * driven by direct calls to its handlers. Where a handler asks something, the object with the
 * scripted answers has to exist before the click.
 */
#include "printing/feldzuordnung.h"
#include "printing/feldzuordnungfenster.h"
#include "foundation/records.h"
#include "foundation/state.h"
#include "support/arbeitsmappe.h"
#include "support/db/portersatz.h"
#include "support/db/tempdatenbank.h"
#include "support/scripted_dialogs.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QTableView>

#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The helpers share the club database with the window, so a test can count in SQL what a click has
// written.
class Feldzuordnung : public DatenbankTest {
protected:
    QSqlDatabase club() { return db().DBClubdaten.Db(); }
    // A window of the map on the test database, shown for group `gruppe`.
    std::unique_ptr<TFeldzuordnungFenster> fenster(TFeldzuordnungFenster::TArt art, const QString &gruppe)
    {
        auto f = std::make_unique<TFeldzuordnungFenster>(art);
        f->Db = club();
        f->Gruppe = gruppe;
        // The handler is called by hand, after Db and Gruppe are set. It may change Gruppe, which
        // is why the group is compared again afterwards and typed in if it was lost.
        f->FormActivate();
        // without the pick list the group is typed into the field
        if (f->Gruppe != gruppe)
            f->CGruppe->setEditText(gruppe);
        return f;
    }
    void waehlen(TFeldzuordnungFenster &f, std::initializer_list<int> zeilen)
    {
        // The select calls below only add to the selection, so rows from an earlier call would
        // stay selected without this. Column 1 is just a handle, as the Rows flag extends each
        // index to its whole row.
        f.Grid->clearSelection();
        for (int r : zeilen)
            f.Grid->selectionModel()->select(f.Modell->index(r, 1), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    int zeilen(const QString &tabelle, const QString &gruppe)
    {
        QSqlQuery q(club());
        // A table name cannot be bound as a parameter and is put into the text. The group is
        // bound, so one such as Lig'a needs no doubled quote.
        q.prepare(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE GRUPPE = :g").arg(tabelle));
        q.bindValue(QStringLiteral(":g"), gruppe);
        // A failed query gives -1, which keeps it apart from a group without rows, which gives 0.
        return q.exec() && q.next() ? q.value(0).toInt() : -1;
    }
};

} // namespace

TEST_F(Feldzuordnung, SendefeldMitWertVorgabeOderLeer)
{
    // The values are group, identifier, send field name and default. With 'heim' and 'unbekannt'
    // the value "KSV Nord" gives "heim=KSV Nord", and an empty value falls back to
    // "heim=unbekannt".
    dbs().Sql(TDbArt::Club, QStringLiteral("INSERT INTO FORMULARFELD VALUES ('Liga', 'Heimmannschaft.Name', 'heim', 'unbekannt')"));
    dbs().Sql(TDbArt::Club, QStringLiteral("INSERT INTO FORMULARFELD VALUES ('Pokal', 'Spielnr', 'nr', '0')"));
    // The doubled quote is SQL for a single one, so the stored group is O'Neil, as the last case
    // below looks it up.
    dbs().Sql(TDbArt::Club, QStringLiteral("INSERT INTO FORMULARFELD VALUES ('O''Neil', 'Spielnr', 'num', '')"));
    const struct {
        const char *Gruppe, *Bezeichner, *Wert, *Ergebnis;
    } faelle[] = {
        {"Liga", "Heimmannschaft.Name", "KSV Nord", "heim=KSV Nord"},
        {"Liga", "Heimmannschaft.Name", "", "heim=unbekannt"},
        {"Liga", "heimmannschaft.name", "x", ""},   // exact and case-sensitive
        {"Liga", "Spielnr", "7", ""},              // only in another group
        {"", "Spielnr", "7", ""},
        {"Lig%", "Heimmannschaft.Name", "x", ""},   // no pattern
        {"O'Neil", "Spielnr", "12", "num=12"},      // a quote in the group is only a character
    };
    // A case without a matching row expects an empty text and not a bare "=", so a caller can tell
    // "no mapping" from "mapping with an empty value".
    for (const auto &f : faelle)
        EXPECT_EQ(TFormularfeld::SendefeldBilden(club(), QString::fromUtf8(f.Gruppe), QString::fromUtf8(f.Bezeichner),
                                                 QString::fromUtf8(f.Wert)),
                  QString::fromUtf8(f.Ergebnis))
            << f.Gruppe << " / " << f.Bezeichner;
}

TEST_F(Feldzuordnung, NeuEinmalOderJedesMalUndGruppeLoeschen)
{
    // The last argument decides what the second round does: with true the group keeps its one
    // FORMULARFELD row, with false IMPORTFELD gets a second one.
    for (int i = 0; i < 2; ++i) {
        feldzuordnung::NeuAnlegen(club(), QStringLiteral("FORMULARFELD"), QStringLiteral("Liga"), true);
        feldzuordnung::NeuAnlegen(club(), QStringLiteral("IMPORTFELD"), QStringLiteral("Liga"), false);
    }
    EXPECT_EQ(zeilen(QStringLiteral("FORMULARFELD"), QStringLiteral("Liga")), 1);
    EXPECT_EQ(zeilen(QStringLiteral("IMPORTFELD"), QStringLiteral("Liga")), 2);
    // An empty group is refused and reported by the return value.
    EXPECT_FALSE(feldzuordnung::NeuAnlegen(club(), QStringLiteral("FORMULARFELD"), QString(), true));

    feldzuordnung::NeuAnlegen(club(), QStringLiteral("FORMULARFELD"), QStringLiteral("Pokal"), true);
    TFormularfeld::GruppeLoeschen(club(), QStringLiteral("Liga"));
    // Deleting with an empty group must not be taken as "every group": the Pokal row is still
    // counted below.
    TFormularfeld::GruppeLoeschen(club(), QString());
    EXPECT_EQ(zeilen(QStringLiteral("FORMULARFELD"), QStringLiteral("Liga")), 0);
    EXPECT_EQ(zeilen(QStringLiteral("FORMULARFELD"), QStringLiteral("Pokal")), 1);
}

TEST_F(Feldzuordnung, ZelleMitUndOhneTabelle)
{
    dbs().Sql(TDbArt::Club, QStringLiteral("INSERT INTO IMPORTFELD VALUES ('Liga', 'Spielnr', 'Kopf', 'B4')"));
    // The sheet column is not named here, so this row is stored without a sheet, unlike the one
    // above.
    dbs().Sql(TDbArt::Club, QStringLiteral("INSERT INTO IMPORTFELD (GRUPPE, BEZEICHNER, ZELLE) VALUES ('Liga', 'Spieltag', 'C2')"));
    // Both start with a text no row contains, so an output the lookup leaves untouched would show
    // up.
    QString tabelle = QStringLiteral("alt"), zelle = QStringLiteral("alt");
    TImportfeld::ZelleSuchen(club(), QStringLiteral("Liga"), QStringLiteral("Spielnr"), tabelle, zelle);
    EXPECT_EQ(tabelle, QStringLiteral("Kopf"));
    EXPECT_EQ(zelle, QStringLiteral("B4"));
    TImportfeld::ZelleSuchen(club(), QStringLiteral("Liga"), QStringLiteral("Spieltag"), tabelle, zelle);
    // tabelle still held "Kopf" from the lookup before. An output left alone when the column is
    // empty would carry the old sheet over to the wrong cell.
    EXPECT_EQ(tabelle, QString());   // the sheet already bound
    EXPECT_EQ(zelle, QStringLiteral("C2"));
    // Pokal has no rows. A miss clears both outputs, so the "C2" found before does not survive.
    TImportfeld::ZelleSuchen(club(), QStringLiteral("Pokal"), QStringLiteral("Spielnr"), tabelle, zelle);
    EXPECT_TRUE(tabelle.isEmpty() && zelle.isEmpty());
}

TEST_F(Feldzuordnung, FensterNeuZweimalEinOderZweiZeilen)
{
    auto formular = fenster(TFeldzuordnungFenster::TArt::Formularfeld, QStringLiteral("Liga"));
    // The two kinds differ on the second click: the send field window stays at one new row, the
    // import window below gets two.
    formular->NeuClick();
    formular->NeuClick();
    EXPECT_EQ(formular->Modell->rowCount(), 1);
    auto import = fenster(TFeldzuordnungFenster::TArt::Importfeld, QStringLiteral("Liga"));
    import->NeuClick();
    import->NeuClick();
    EXPECT_EQ(import->Modell->rowCount(), 2);
    // the identifier is read-only until "Ändern"; the other columns are edited in place
    const QModelIndex bez = import->Modell->index(1, 1), zelle = import->Modell->index(1, 3);
    // Column 1 is the identifier and column 3 the cell. Before the click on "Ändern" the model
    // withholds the editable flag from column 1.
    EXPECT_FALSE(import->Modell->flags(bez) & Qt::ItemIsEditable);
    // Created before the edits, so that a message raised by a refused edit is caught here and its
    // second line can be shown in the failure text.
    ScriptedDialogs d;
    EXPECT_TRUE(import->Modell->setData(zelle, QStringLiteral("B4"))) << (d.anfragen().empty() ? std::string() : d.letzte().zeile2.toStdString());
    import->AendernClick();
    EXPECT_TRUE(import->MAendern->isChecked());
    // At this point both rows have the identifier "Neu" and differ only in the cell "B4", so the
    // update has to hit the edited row and not its twin.
    EXPECT_TRUE(import->Modell->setData(bez, QStringLiteral("Spielnr")));
    QString tabelle, z;
    TImportfeld::ZelleSuchen(club(), QStringLiteral("Liga"), QStringLiteral("Spielnr"), tabelle, z);
    // Finding "B4" under the new identifier shows that the cell edit and the identifier edit
    // reached the same database row.
    EXPECT_EQ(z, QStringLiteral("B4"));
    EXPECT_EQ(zeilen(QStringLiteral("IMPORTFELD"), QStringLiteral("Liga")), 2);   // the other "Neu" row stays
}

TEST_F(Feldzuordnung, LoeschenJaNeinAbbruchUndAllesDerGruppe)
{
    // Pokal also has an identifier A, and Lig'a differs from Liga by one quote. Both would lose
    // their row if a delete matched on less than the exact group.
    for (const char *z : {"('Liga', 'A', 'a', '')", "('Liga', 'B', 'b', '')", "('Liga', 'C', 'c', '')",
                          "('Pokal', 'A', 'p', '')", "('Lig''a', 'Q', 'q', '')"})
        dbs().Sql(TDbArt::Club, QStringLiteral("INSERT INTO FORMULARFELD VALUES ") + QLatin1String(z));
    auto f = fenster(TFeldzuordnungFenster::TArt::Formularfeld, QStringLiteral("Liga"));
    ASSERT_EQ(f->Modell->rowCount(), 3);
    {
        // last first: C no (kept), B yes, then cancel at A
        ScriptedDialogs d;
        // The answers are used up in the order they are queued: no for C, yes for B, cancel for A.
        d.antworten(mrNein).antworten(mrJa).antworten(mrAbbruch);
        waehlen(*f, {0, 1, 2});
        f->LoeschenClick();
        // An assertion that stops the test, because the next line reads the first request and
        // would be out of range if nothing had been asked.
        ASSERT_EQ(d.anfragen().size(), 3u);
        EXPECT_EQ(d.anfragen()[0].zeile1, QStringLiteral("C wirklich löschen ?"));
    }
    // Three rows less B leaves A and C: a no keeps its own row, and a cancel keeps the row it was
    // given for without bringing B back.
    EXPECT_EQ(f->Modell->rowCount(), 2);
    {
        ScriptedDialogs d;
        d.antworten(mrJa);
        // Just the first row is selected, yet both remaining rows go: this click works on the
        // whole group and asks once.
        waehlen(*f, {0});
        f->AllesLoeschenClick();
        EXPECT_EQ(d.letzte().zeile1, QStringLiteral("alle vorhandenen Daten wirklich löschen ?"));
    }
    // Counted in the database and not in the model, so rows that merely vanished from the view
    // would be noticed.
    EXPECT_EQ(zeilen(QStringLiteral("FORMULARFELD"), QStringLiteral("Liga")), 0);
    EXPECT_EQ(zeilen(QStringLiteral("FORMULARFELD"), QStringLiteral("Pokal")), 1);
    EXPECT_EQ(zeilen(QStringLiteral("FORMULARFELD"), QStringLiteral("Lig'a")), 1);

    // a quote in the group and the patterns of the group field
    for (const auto &[gruppe, anzahl] : {std::pair{"Lig'a", 1}, std::pair{"*", 2}, std::pair{"Poka?", 1}, std::pair{"P%", 0}}) {
        // Two rows are left, one in Pokal and one in Lig'a. So "*" shows 2 and "Poka?" 1, while
        // "P%" shows 0 because the percent sign counts as a plain character here.
        f->CGruppe->setEditText(QString::fromUtf8(gruppe));
        f->GruppeGewaehlt();
        EXPECT_EQ(f->Modell->rowCount(), anzahl) << gruppe;
    }
}

TEST_F(Feldzuordnung, BezeichnerAusDerVariablenauswahl)
{
    dbs().Sql(TDbArt::Club, QStringLiteral("INSERT INTO FORMULARFELD VALUES ('Liga', 'Spielnr', 'nr', '')"));
    auto f = fenster(TFeldzuordnungFenster::TArt::Formularfeld, QStringLiteral("Liga"));
    f->NeuClick();
    ASSERT_EQ(f->Modell->rowCount(), 2);
    // The current index picks the row that takes over the identifier. Row 1 is the new one, as the
    // check on "Neu" below confirms.
    f->Grid->setCurrentIndex(f->Modell->index(1, 1));
    f->BezeichnerUebernehmen(QStringLiteral("Spielnr"));   // the group has it: nothing changes
    EXPECT_EQ(f->Modell->Zeilen()[1][1], QStringLiteral("Neu"));
    f->BezeichnerUebernehmen(QStringLiteral("Heimmannschaft.Name"));
    EXPECT_EQ(f->Modell->Zeilen()[1][1], QStringLiteral("Heimmannschaft.Name"));
    // The lookup reads the database, so the identifier was saved and not just shown. The new row
    // has no send field name yet, which leaves the left side of "=x" empty.
    EXPECT_EQ(TFormularfeld::SendefeldBilden(club(), QStringLiteral("Liga"), QStringLiteral("Heimmannschaft.Name"), QStringLiteral("x")),
              QStringLiteral("=x"));
}

TEST_F(Feldzuordnung, ImportErsetztDieGruppeUndNimmtSpaltenNachTitel)
{
    // The same old row is stored in two groups: the import has to remove the one in Liga and leave
    // the one in Pokal.
    dbs().Sql(TDbArt::Club, QStringLiteral("INSERT INTO IMPORTFELD VALUES ('Liga', 'Alt', '', 'A1')"));
    dbs().Sql(TDbArt::Club, QStringLiteral("INSERT INTO IMPORTFELD VALUES ('Pokal', 'Alt', '', 'A1')"));
    QStringList angeboten;
    // Takes the place of the import dialog: it notes the columns on offer, fills in the result and
    // accepts with true. It must stay alive until ImportierenClick has run.
    TDatenImportErsatz import([&angeboten](const QStringList &auswahl, TImportErgebnis &e) {
        angeboten = auswahl;
        // With false the imported rows replace those of the group instead of joining them, so
        // "Alt" is gone from Liga afterwards.
        e.Hinzufuegen = false;
        // Rows count from 1 and both ends are included: 2 to 3 takes the second and third of the
        // three rows below.
        e.Von = 2;   // the first row is the heading
        e.Bis = 3;
        // Each entry names the target of the source column at the same position, and "undefiniert"
        // drops that column. The row B4, x, Spielnr thus becomes Liga, Spielnr, no sheet, B4.
        e.Spalten = {QStringLiteral("Zelle"), QStringLiteral("undefiniert"), QStringLiteral("Bezeichner")};
        e.Zeilen = {{QStringLiteral("Zelle"), QStringLiteral("x"), QStringLiteral("Bezeichner")},
                    {QStringLiteral("B4"), QStringLiteral("x"), QStringLiteral("Spielnr")},
                    {QStringLiteral("C2"), QStringLiteral("x"), QStringLiteral("Spieltag")}};
        return true;
    });
    auto f = fenster(TFeldzuordnungFenster::TArt::Importfeld, QStringLiteral("Liga"));
    f->ImportierenClick();
    EXPECT_EQ(angeboten, (QStringList{"undefiniert", "Gruppe", "Bezeichner", "Tabelle", "Zelle"}));
    // the rows stand in the table's order, which the database chooses
    QList<QStringList> geladen = f->Modell->Zeilen();
    std::sort(geladen.begin(), geladen.end());
    // The source has no group column, so "Liga" comes from the window, and the unmapped sheet
    // column stays empty.
    EXPECT_EQ(geladen, (QList<QStringList>{{"Liga", "Spielnr", "", "B4"}, {"Liga", "Spieltag", "", "C2"}}));
    EXPECT_EQ(zeilen(QStringLiteral("IMPORTFELD"), QStringLiteral("Pokal")), 1);
}
