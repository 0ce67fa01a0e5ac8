// The import dialog: reading a chosen file after the question, naming marked columns, the grid
// commands and what the caller reads back through the foundation's import hook.
#include "foundation/ui/uiumgebung.h"
#include "printing/datenimport.h"
#include "support/scripted_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The QFile closes in its destructor on return, which flushes the bytes, so the path handed back
// names a complete file. The file lives only as long as the QTemporaryDir, so the folder has to
// outlast every read.
QString dateiSchreiben(const QTemporaryDir &ordner, const char *name, const QByteArray &inhalt)
{
    const QString datei = QDir(ordner.path()).filePath(QString::fromLatin1(name));
    QFile f(datei);
    f.open(QIODevice::WriteOnly);
    f.write(inhalt);
    return datei;
}

} // namespace

TEST(ImportDialog, DateiNachDerFrageEinlesenUndSpaltenBenennen)
{
    QTemporaryDir ordner;
    // The last line ends in a separator, so "Kurz" gets a third, empty field; the check for a null
    // cell further down rests on it.
    const QString datei = dateiSchreiben(ordner, "liste.txt", "Name,Vorname,Ort\nMeier,Eva,Bonn\nKurz,Tom,\n");
    TDatenImportDialog d;
    d.Vorbereiten({"undefiniert", "Name", "Vorname"});
    // Set after Vorbereiten, which puts the separator list back to index 0.
    d.CTrennzeichen->setCurrentIndex(1);   // "Komma (,)"
    d.DateiWaehlen = [&](const QString &) { return datei; };
    {
        // An answer has to be queued before the click, because the question is asked and answered
        // inside BtnDateiClick.
        ScriptedDialogs dlg;
        dlg.antworten(mrNein);
        d.BtnDateiClick();   // no: nothing read
        EXPECT_EQ(dlg.letzte().zeile1, QStringLiteral("Tabelle zur Bearbeitung einlesen ?"));
        EXPECT_EQ(d.Zeilen(), 0);
        dlg.antworten(mrJa);
        d.BtnDateiClick();
    }
    EXPECT_EQ(LetzterImportOrdner, ordner.path());
    ASSERT_EQ(d.Zeilen(), 3);
    EXPECT_EQ(d.Modell->columnCount(), 3);
    // After reading, the range covers the whole table, counted from 1: three lines give 1 to 3.
    EXPECT_EQ(d.EVon->text(), QStringLiteral("1"));
    EXPECT_EQ(d.EBis->text(), QStringLiteral("3"));

    // a header click marks one column, Shift a range; the pick list names the first marked
    d.KopfKlick(1, false);
    // Index 2 counts in the list given to Vorbereiten, so column 1 becomes "Vorname".
    d.CSpalte->setCurrentIndex(2);
    d.CSpalteSelect(2);
    d.KopfKlick(0, false);
    d.KopfKlick(2, true);
    EXPECT_EQ(d.MarkierteSpalten(), (QSet<int>{0, 1, 2}));
    // Columns 0 to 2 are marked, yet only column 0 takes "Name"; column 1 keeps its earlier title
    // and column 2 stays "undefiniert".
    d.CSpalteSelect(1);
    EXPECT_EQ(d.Spaltentitel(0), QStringLiteral("Name"));
    EXPECT_EQ(d.Spaltentitel(1), QStringLiteral("Vorname"));
    d.MarkierungAufheben();

    // Von only moves the start of the range. The result still carries the header line, so
    // Zeilen[1] is "Meier" although Von is 2.
    d.EVon->setText(QStringLiteral("2"));
    d.CBHinzufuegen->setChecked(true);
    const TImportErgebnis e = d.Ergebnis();
    EXPECT_TRUE(e.Hinzufuegen);
    EXPECT_EQ(e.Von, 2);
    EXPECT_EQ(e.Bis, 3);
    EXPECT_EQ(e.Spalten, (QStringList{"Name", "Vorname", "undefiniert"}));
    EXPECT_EQ(e.Zeilen[1], (QStringList{"Meier", "Eva", "Bonn"}));
    EXPECT_TRUE(e.Zeilen[2][2].isNull());

    // each showing starts afresh
    d.Vorbereiten({"undefiniert"});
    EXPECT_EQ(d.Zeilen(), 0);
    EXPECT_FALSE(d.CBHinzufuegen->isChecked());
    EXPECT_TRUE(d.EBis->text().isEmpty());
    EXPECT_EQ(d.CTrennzeichen->currentIndex(), 0);
}

TEST(ImportDialog, ArbeitsmappeOhneTrennzeichenFehlendeDateiOhneFrage)
{
    QTemporaryDir ordner;
    TDatenImportDialog d;
    d.Vorbereiten({"undefiniert"});
    const QString fehlt = QDir(ordner.path()).filePath(QStringLiteral("fehlt.xlsx"));
    d.DateiWaehlen = [&](const QString &) { return fehlt; };
    ScriptedDialogs dlg;
    // No answer is queued: a path that does not exist is put into the edit field without a
    // question and without reading.
    d.BtnDateiClick();
    EXPECT_TRUE(dlg.anfragen().empty());
    // isVisible would be false for any child of a dialog that was never shown; isHidden tells that
    // the list itself was hidden.
    EXPECT_TRUE(d.CTrennzeichen->isHidden());
    EXPECT_EQ(d.EDatei->text(), fehlt);

    // an unreadable workbook: the reason, the grid as it was
    const QString kaputt = dateiSchreiben(ordner, "k.xlsx", "nein");
    d.DateiWaehlen = [&](const QString &) { return kaputt; };
    // This file exists, so the question comes first and the notice about the failed reading
    // becomes the last request.
    dlg.antworten(mrJa);
    d.BtnDateiClick();
    EXPECT_EQ(dlg.letzte().art, DialogAnfrage::Hinweis);
    EXPECT_EQ(dlg.letzte().zeile1, QStringLiteral("Die Datei konnte nicht gelesen werden !"));
    EXPECT_EQ(d.Zeilen(), 0);
}

// A text file larger than the import takes: its first 256 fields and every line are shown,
// and the notice says that the sheet is larger.
TEST(ImportDialog, ZuGrosseTabelleWirdGemeldet)
{
    QTemporaryDir ordner;
    // 50000 separators make 50001 fields; with the 25000 short lines the sheet has 25001 rows,
    // below the row limit, so only the columns are cut.
    QByteArray inhalt(50000, ';');
    inhalt += '\n';
    for (int i = 0; i < 25000; ++i)
        inhalt += "a\n";
    const QString datei = dateiSchreiben(ordner, "breit.csv", inhalt);
    TDatenImportDialog d;
    d.Vorbereiten({"undefiniert"});
    d.DateiWaehlen = [&](const QString &) { return datei; };
    ScriptedDialogs dlg;
    dlg.antworten(mrJa);
    d.BtnDateiClick();
    EXPECT_EQ(d.Zeilen(), 25001);
    EXPECT_EQ(d.Modell->columnCount(), 256);
    EXPECT_EQ(d.EBis->text(), QStringLiteral("25001"));
    EXPECT_EQ(dlg.letzte().art, DialogAnfrage::Hinweis);
    EXPECT_EQ(dlg.letzte().zeile1, QStringLiteral("Die Tabelle ist größer, als der Import aufnehmen kann !"));
    EXPECT_EQ(dlg.letzte().zeile2, QStringLiteral("Sie hat 25001 Zeilen und 50001 Spalten; gelesen werden "
                                                  "höchstens die ersten 65535 Zeilen und 256 Spalten."));
}

TEST(ImportDialog, ZeilenbefehleSetzenBis)
{
    TDatenImportDialog d;
    d.Vorbereiten({"undefiniert"});
    TImportTabelle t;
    t.Spalten = 2;
    t.Zeilen = {{"a", "1"}, {"b", "2"}, {"c", "3"}};
    d.TabelleZeigen(t);
    // Pasted rows go in before the current row, here before "b".
    d.Grid->setCurrentIndex(d.Modell->index(1, 0));
    d.TextEinfuegen(QStringLiteral("x\ty\tzuviel\r\nz\r\n"));   // further fields are dropped
    // Three rows plus two pasted ones; the line break at the end of the text adds none. The order
    // is now a, x, z, b, c.
    EXPECT_EQ(d.Zeilen(), 5);
    EXPECT_EQ(d.EBis->text(), QStringLiteral("5"));
    EXPECT_EQ(d.Ergebnis().Zeilen[1], (QStringList{"x", "y"}));
    EXPECT_EQ(d.Ergebnis().Zeilen[3], (QStringList{"b", "2"}));

    // "Löschen" without a marked column deletes the selected rows
    d.Grid->clearSelection();
    // After clearSelection this selects row 0 alone, so "a" goes and "x" moves up.
    d.Grid->setCurrentIndex(d.Modell->index(0, 0));
    d.MLoeschenClick();
    EXPECT_EQ(d.Zeilen(), 4);
    EXPECT_EQ(d.EBis->text(), QStringLiteral("4"));
    EXPECT_EQ(d.Grid->currentIndex().row(), 0);

    // with a marked column it hides the column, which the caller no longer gets
    d.KopfKlick(0, false);
    d.MLoeschenClick();
    EXPECT_EQ(d.Zeilen(), 4);
    EXPECT_EQ(d.Ergebnis().Spalten.size(), 1);
    EXPECT_EQ(d.Ergebnis().Zeilen[0], (QStringList{"y"}));

    // Column 0 is only hidden and still counts in the model, so the remaining column keeps index
    // 1.
    d.Grid->setCurrentIndex(d.Modell->index(2, 1));
    d.MNeuClick();
    EXPECT_EQ(d.Zeilen(), 5);
    EXPECT_EQ(d.EBis->text(), QStringLiteral("5"));
}

TEST(ImportDialog, HakenDerGrundlageLiefertDasGitter)
{
    // Declared before the replacement that points to it, so it is destroyed after it.
    TDatenImportFenster fenster;
    TPortErsatz<decltype(DatenImport), IDatenImport> ersatz(DatenImport, &fenster);
    TImportTabelle t;
    t.Spalten = 1;
    t.Zeilen = {{"Heimmannschaft"}};
    // Stands in for the modal run: it gets the dialog already prepared, fills the grid as a user
    // would and returns the code that decides between true and false.
    ModalAusfuehrenSetzen([&](QDialog *d) {
        auto *i = qobject_cast<TDatenImportDialog *>(d);
        EXPECT_TRUE(i);
        EXPECT_EQ(i->CSpalte->count(), 2);
        i->TabelleZeigen(t);
        return int(QDialog::Accepted);
    });
    TImportErgebnis e;
    EXPECT_TRUE(DatenImportAusfuehren({"undefiniert", "Name"}, e));
    EXPECT_EQ(e.Zeilen, t.Zeilen);
    ModalAusfuehrenSetzen([](QDialog *) { return int(QDialog::Rejected); });
    EXPECT_FALSE(DatenImportAusfuehren({"undefiniert"}, e));
    // The replacement outlives the test body and would answer for dialogs of later tests.
    ModalAusfuehrenSetzen(nullptr);
}
