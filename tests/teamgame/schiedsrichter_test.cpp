#include "competitions/teamgame/schiedsrichter.h"
#include "foundation/ui/datenimport.h"
#include "foundation/ui/ports.h"
#include "foundation/state.h"
#include "support/db/tempdatenbank.h"
#include "support/scripted_dialogs.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTableView>

namespace {

class ListenDialogTest : public DatenbankTest {
protected:
    // Counts the stored entries past the dialog. A query that yields no row gives -1, which cannot
    // be mistaken for an empty table.
    int anzahl()
    {
        QSqlQuery q(db().DBClubdaten.Db());
        EXPECT_TRUE(q.exec("SELECT COUNT(*) FROM SCHIEDSR"));
        return q.next() ? q.value(0).toInt() : -1;
    }
    // Writes the bytes unchanged, so a test can choose the encoding. The file is closed when the
    // function returns, and each call overwrites the previous import file.
    QString datei(const QByteArray &inhalt)
    {
        const QString pfad = dbs().Ordner() + "/import.csv";
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        return pfad;
    }
    // Enters a referee as a user would, through the panel. If the number is refused the panel
    // stays open, and the caller has to cancel it.
    void neu(TSchiedsrichter &d, const QString &nummer, const QString &name)
    {
        d.NeuClick();
        d.Felder[0]->setText(nummer);
        d.Felder[2]->setText("Eva");
        d.Felder[3]->setText(name);
        d.Felder[7]->setText("BKV");
        d.OkClick();
    }
};

TEST_F(ListenDialogTest, NeuAendernLoeschenUndUebernehmen)
{
    TSchiedsrichter d;
    d.DatenbankSetzen(&db());
    d.ListeLaden();
    EXPECT_EQ(d.LStatus->text(), "0 Eintrag");
    neu(d, "1", "Roth");
    neu(d, "2", "Weiß");
    EXPECT_EQ(anzahl(), 2);
    EXPECT_EQ(d.LStatus->text(), "2 Einträge");
    neu(d, "1", "Doppelt");               // existing number: refused, panel stays open
    EXPECT_FALSE(d.Panel->isHidden());
    EXPECT_EQ(anzahl(), 2);
    d.AbbrechenClick();
    EXPECT_EQ(d.Liste->model()->rowCount(), 2);

    d.Liste->setCurrentIndex(d.Liste->model()->index(0, 0));
    d.AusschneidenClick();
    EXPECT_EQ(anzahl(), 1);
    // Cutting has already deleted the row from the table. Pasting only brings the data back into
    // the panel, and the entry is stored again by OkClick.
    d.EinfuegenClick();
    d.OkClick();
    EXPECT_EQ(anzahl(), 2);

    auto w = &WettkDaten(1);
    Zuruecksetzen(*w);
    AktWettkNr = 1;
    QLineEdit name, lv;
    // The dialog passes the chosen referee on to these two fields and also to the current
    // competition, so both places are checked after UebernehmenClick.
    d.ZielName = &name;
    d.ZielLandesverband = &lv;
    d.ListeLaden();
    d.Liste->setCurrentIndex(d.Liste->model()->index(0, 0));
    d.UebernehmenClick();
    EXPECT_EQ(name.text(), "Eva Roth");
    EXPECT_EQ(lv.text(), "BKV");
    EXPECT_EQ(w->Schiedsrichter.Vorname, "Eva");
    EXPECT_EQ(w->Schiedsrichter.Name, "Roth");
    EXPECT_EQ(w->Schiedsrichter.VornameName, "Eva Roth");
    AktWettkNr = 0;

    ScriptedDialogs dialoge;
    // The answer 6 confirms the question, and the count drops from 2 to 1; the import test uses 7
    // to decline.
    dialoge.antworten(6);
    d.Liste->selectRow(0);
    d.LoeschenClick();
    EXPECT_EQ(dialoge.letzte().zeile1, "Schiedsrichter 1 wirklich löschen ?");
    EXPECT_EQ(anzahl(), 1);
}

TEST_F(ListenDialogTest, ImportErsetztNachFrageInEinerTransaktion)
{
    TSchiedsrichter d;
    d.DatenbankSetzen(&db());
    neu(d, "9", "Alt");
    // The file mixes line endings, has a column the list does not know, repeats number 2 and ends
    // with a row that has no number.
    const QString csv = datei("Nummer;Name;Vorname;Unbekannt\r\n1;Roth;Eva;x\n2;Gr\xFC" "n;Max;y\n2;Gr\xFC" "ner;Max;z\n;Ohne;Nummer;\n");
    ScriptedDialogs dialoge;
    dialoge.antworten(7);
    EXPECT_FALSE(d.Importieren(csv, false));   // question answered no: nothing changes
    EXPECT_EQ(anzahl(), 1);

    dialoge.antworten(6);
    EXPECT_TRUE(d.Importieren(csv, false));
    EXPECT_EQ(dialoge.letzte().zeile1, "Die vorhandenen Einträge werden ersetzt !");
    // Of the four rows, the repeated 2 counts once and the one without a number is left out. The
    // old entry 9 is gone, so two remain.
    EXPECT_EQ(anzahl(), 2);
    EXPECT_EQ(d.Liste->model()->rowCount(), 2);
    QSqlQuery q(db().DBClubdaten.Db());
    ASSERT_TRUE(q.exec("SELECT NAME FROM SCHIEDSR WHERE NUMMER = '2'") && q.next());
    EXPECT_EQ(q.value(0).toString(), "Grüner");   // Windows-1252 file; the second row updates

    // A failing import leaves the list as it was.
    dbs().Sql(TDbArt::Club, "CREATE EXCEPTION E_IMPORT 'Importfehler'");
    // The trigger fails on number 5 only. Row 4 comes before it and is accepted first, so the
    // import breaks off halfway.
    dbs().Sql(TDbArt::Club, "CREATE TRIGGER T_IMPORT FOR SCHIEDSR BEFORE INSERT AS BEGIN "
                            "IF (NEW.NUMMER = '5') THEN EXCEPTION E_IMPORT; END");
    dialoge.antworten(6);
    EXPECT_FALSE(d.Importieren(datei("Nummer;Name\n4;Vier\n5;F\xFC" "nf\n"), false));
    // Without a rollback the old entries would be missing and number 4 would be left behind.
    EXPECT_EQ(anzahl(), 2);
    EXPECT_FALSE(db().DBClubdaten.TransaktionAktiv());
}

} // namespace

namespace {

// The import window's result as the user leaves it.
class TImportfenster : public IDatenImport {
public:
    bool Ok = true;
    TImportErgebnis Ergebnis;
    QStringList Auswahl;
    // The selection offered is recorded in either case, but the result is handed over only on Ok;
    // after a cancel, e stays as the caller passed it.
    bool Importieren(const QStringList &auswahl, TImportErgebnis &e) override
    {
        Auswahl = auswahl;
        if (Ok)
            e = Ergebnis;
        return Ok;
    }
};

} // namespace

// "Importieren" offers "undefiniert" and the column captions; rows "Von" to "Bis" go in by the
// captions given to the import columns (a repeated number updates), without "hinzufügen" in
// place of the old entries. "Von" above "Bis" imports nothing; a cancelled window changes nothing.
TEST_F(ListenDialogTest, ImportfensterMitVonBisUndHinzufuegen)
{
    TImportfenster fenster;
    TPortErsatz<decltype(DatenImport), IDatenImport> ersatz(DatenImport, &fenster);
    fenster.Ergebnis.Spalten = QStringList{"Nummer", "undefiniert", "Name", "Vorname"};
    fenster.Ergebnis.Zeilen = {{"1", "x", "Roth", "Eva"}, {"2", "y", "Grün", "Max"}, {"3", "z", "Blau", "Udo"},
                               {"2", "w", "Grüner", "Max"}, {"5", "v", "Fünf", "Ina"}};
    struct TFall {
        bool Ok;
        int Von, Bis;
        bool Hinzufuegen;
        QStringList Nummern;
    };
    // The cases run on one table and build on each other. Rows 1 to 3 replace entry 9, and the
    // cancelled window changes nothing. Rows 4 to 9 end at the fifth row: number 2 is updated and
    // 5 is added. The range 3 to 2 is empty, so with adding the list stays as it is, and without
    // adding the old entries are still removed, which leaves none.
    const TFall faelle[] = {
        {true, 1, 3, false, {"1", "2", "3"}},
        {false, 1, 5, false, {"1", "2", "3"}},
        {true, 4, 9, true, {"1", "2", "3", "5"}},
        {true, 3, 2, true, {"1", "2", "3", "5"}},
        {true, 3, 2, false, {}},
    };
    TSchiedsrichter d;
    d.DatenbankSetzen(&db());
    neu(d, "9", "Alt");
    for (const TFall &f : faelle) {
        SCOPED_TRACE(testing::Message() << f.Von << "-" << f.Bis << (f.Hinzufuegen ? " hinzu" : "") << (f.Ok ? "" : " abgebrochen"));
        fenster.Ok = f.Ok;
        fenster.Ergebnis.Von = f.Von;
        fenster.Ergebnis.Bis = f.Bis;
        fenster.Ergebnis.Hinzufuegen = f.Hinzufuegen;
        ScriptedDialogs dialoge;
        d.ImportierenClick();
        // This way of importing asks no question before replacing; the choice was already made in
        // the import window.
        EXPECT_TRUE(dialoge.anfragen().empty());
        QStringList nummern;
        QSqlQuery q(db().DBClubdaten.Db());
        ASSERT_TRUE(q.exec("SELECT NUMMER FROM SCHIEDSR ORDER BY NUMMER"));
        while (q.next())
            nummern << q.value(0).toString().trimmed();
        EXPECT_EQ(nummern, f.Nummern);
        EXPECT_EQ(d.Liste->model()->rowCount(), f.Nummern.size());
    }
    EXPECT_EQ(fenster.Auswahl.mid(0, 3), (QStringList{"undefiniert", "Nummer", "Anrede"}));
    // "undefiniert" comes first and is followed by 13 column captions.
    EXPECT_EQ(fenster.Auswahl.size(), 14);
    EXPECT_TRUE(fenster.Auswahl.contains("Schiedsrnr."));
}
