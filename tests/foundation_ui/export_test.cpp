/*
 * Checks the export of a table as delimited text, HTML, XML and xlsx, first through the plain
 * export functions and then through the dialog that feeds them. Text is compared byte by byte,
 * while XML and the spreadsheet are read back with a parser. Two row orders matter throughout:
 * text export follows insertion order, while HTML and xlsx follow the list of row indices passed
 * in. The dialog test is one long sequence in which later steps build on the rows and columns left
 * by earlier ones.
 */
#include "foundation/ui/datenexport.h"
#include "support/scripted_dialogs.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <quazip.h>
#include <quazipfile.h>

namespace {

// The rows hold the awkward cases on purpose: an empty name, a name containing the semicolon, a
// city outside ASCII and a null city. Expected results below depend on this order.
TExportTabelle beispiel()
{
    TExportTabelle t;
    t.Spalten = {{"Name", 100, true}, {"Ort", 100, true}, {"Nr", 100, true}};
    t.Zeilen = {{"", "Bonn", 1}, {"A;B", "Köln", 2}, {"Zorro", QVariant(), 3}, {"Berta", "Ulm", 4}};
    return t;
}

// Returns an empty array when the archive or the entry can't be opened, so callers test for
// emptiness instead of an error code.
QByteArray zipEintrag(const QString &datei, const QString &name)
{
    QuaZip zip(datei);
    if (!zip.open(QuaZip::mdUnzip) || !zip.setCurrentFile(name))
        return {};
    QuaZipFile f(&zip);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

} // namespace

TEST(Textexport, BytesDesBeispiels)
{
    TExportTabelle t = beispiel();
    // The umlaut is written as the single byte F6, not as UTF-8. The range 1 to 4 counts from 1
    // and includes both ends, and the header line comes on top of it.
    EXPECT_EQ(TextExport(t, u';', 1, 4),
              QByteArray("Name;Ort;Nr\r\n;Bonn;1\r\n\"A;B\";K\xF6ln;2\r\nZorro;;3\r\nBerta;Ulm;4\r\n"));
    // With a tab as separator the semicolon in A;B is ordinary text, so the quotes disappear.
    EXPECT_EQ(TextExport(t, u'\t', 2, 3), QByteArray("Name\tOrt\tNr\r\nA;B\tK\xF6ln\t2\r\nZorro\t\t3\r\n"));
    // A start behind the end selects no rows and still writes the header.
    EXPECT_EQ(TextExport(t, u',', 3, 2), QByteArray("Name,Ort,Nr\r\n"));
    // Five line ends are the header plus the four existing rows.
    EXPECT_EQ(TextExport(t, u',', 0, 99).count("\r\n"), 5);   // out of range: the rows there are
    t.Spalten[1].Sichtbar = false;
    EXPECT_EQ(TextExport(t, u';', 1, 1), QByteArray("Name;Nr\r\n;1\r\n"));
}

TEST(Textexport, FelderInAnfuehrungszeichenUndFormelnEntschaerft)
{
    // A leading =, + or @, or a minus that doesn't begin a plain number, gets an apostrophe so
    // that a spreadsheet takes the field as text. Thus -2+3 is changed and -3 is not, and +4,5
    // passes as a number with a decimal comma. The apostrophe is added before quoting:
    // =HYPERLINK("x") first gains it, then has its quotes doubled and is wrapped in quotes.
    const struct {
        const char *feld;
        QChar trenner;
        const char *geschrieben;
    } faelle[] = {
        {"A;B", u';', "\"A;B\""},            // the separator
        {"A;B", u',', "A;B"},                  // another separator's character is text
        {"12\" Kugel", u';', "\"12\"\" Kugel\""},
        {"Zeile1\nZeile2", u'\t', "\"Zeile1\nZeile2\""},
        {"=HYPERLINK(\"x\")", u';', "\"'=HYPERLINK(\"\"x\"\")\""},
        {"+1+1", u';', "'+1+1"},
        {"@SUMME(A1)", u';', "'@SUMME(A1)"},
        {"-2+3", u';', "'-2+3"},
        {"-3", u';', "-3"},                    // a number stays a number
        {"+4,5", u';', "+4,5"},
        {"a=b", u';', "a=b"},
    };
    for (const auto &f : faelle) {
        TExportTabelle t;
        t.Spalten = {{"X", 100, true}};
        t.Zeilen = {{QString::fromUtf8(f.feld)}};
        EXPECT_EQ(TextExport(t, f.trenner, 1, 1), QByteArray("X\r\n") + f.geschrieben + "\r\n") << f.feld;
    }
}

TEST(Textexport, HtmlMaskiertXmlIstWohlgeformt)
{
    TExportTabelle t;
    t.Spalten = {{"<Name>", 100, true}, {"weg", 100, false}};
    t.Zeilen = {{"A & B", "x"}, {"\"<script>\"", "y"}};
    // The index list {1, 0} reverses the two rows, so the script row has to appear first.
    const QString html = QString::fromUtf8(HtmlExport(t, {1, 0}));
    EXPECT_TRUE(html.contains(QStringLiteral("<th>&lt;Name&gt;</th>")));
    EXPECT_TRUE(html.contains(QStringLiteral("&quot;&lt;script&gt;&quot;")));
    EXPECT_LT(html.indexOf(QStringLiteral("script")), html.indexOf(QStringLiteral("A &amp; B")));   // view order
    EXPECT_FALSE(html.contains(QStringLiteral("weg")));

    // Reading the result back proves it is well formed and that the markup characters return
    // unchanged. Two fields for two rows also show that the hidden column is absent.
    QXmlStreamReader r(XmlExport(t, {0, 1}));
    QStringList felder;
    while (!r.atEnd())
        if (r.readNext() == QXmlStreamReader::StartElement && r.name() == u"Feld")
            felder << r.readElementText();
    EXPECT_FALSE(r.hasError());
    EXPECT_EQ(felder, (QStringList{"A & B", "\"<script>\""}));
}

TEST(Tabellenexport, XlsxLaesstSichLesen)
{
    QTemporaryDir dir;
    const QString datei = dir.filePath(QStringLiteral("liste.xlsx"));
    TExportTabelle t = beispiel();
    t.Spalten[2].Sichtbar = false;
    QString fehler;
    // The list holds indices into Zeilen counted from 0. Index 3 is Berta, who therefore lands in
    // sheet row 2, directly under the header.
    ASSERT_TRUE(XlsxExport(t, {3, 2, 1, 0}, datei, fehler)) << fehler.toStdString();
    const QString blatt = QString::fromUtf8(zipEintrag(datei, QStringLiteral("xl/worksheets/sheet1.xml")));
    ASSERT_FALSE(blatt.isEmpty());
    // A spreadsheet program needs these package parts besides the sheet itself to open the file.
    for (const char *n : {"[Content_Types].xml", "_rels/.rels", "xl/workbook.xml", "xl/_rels/workbook.xml.rels"})
        EXPECT_FALSE(zipEintrag(datei, QString::fromLatin1(n)).isEmpty()) << n;
    // cell texts row by row, in the order of the view
    QXmlStreamReader r(blatt);
    QStringList zellen;
    // Keeps the address of the cell last entered, because the text element nested inside it
    // doesn't carry one.
    QString ref;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement() && r.name() == u"c")
            ref = r.attributes().value(QStringLiteral("r")).toString();
        if (r.isStartElement() && r.name() == u"t")
            zellen << ref + u'=' + r.readElementText();
    }
    EXPECT_FALSE(r.hasError());
    // B3 and A5 are missing because Zorro has a null city and the last row an empty name: no text
    // is written for such cells, and the others keep their addresses.
    EXPECT_EQ(zellen, (QStringList{"A1=Name", "B1=Ort", "A2=Berta", "B2=Ulm", "A3=Zorro", "A4=A;B", "B4=Köln",
                                   "B5=Bonn"}));
    EXPECT_FALSE(blatt.contains(QStringLiteral("C1")));   // hidden column left out
    // No temporary file may remain beside the finished one.
    EXPECT_FALSE(QFile::exists(datei + QStringLiteral(".tmp")));

    // The target folder doesn't exist, so the export must report failure.
    EXPECT_FALSE(XlsxExport(t, {0}, dir.filePath(QStringLiteral("fehlt/liste.xlsx")), fehler));
}

TEST(Exportdialog, BereichNachSortierungBearbeitenUndOk)
{
    TDatenExport d;
    d.Leeren();
    d.SpalteHinzufuegen(QStringLiteral("Name"), 100);
    d.SpalteHinzufuegen(QStringLiteral("Ort"), 200);
    // Only name and city are passed on, since the dialog was given two columns.
    for (const auto &z : beispiel().Zeilen)
        d.ZeileHinzufuegen({z[0], z[1]});
    d.FormActivate();
    // Activation presets the upper bound with the number of rows.
    EXPECT_EQ(d.EBis->text(), QStringLiteral("4"));
    EXPECT_FALSE(d.CTrennzeichen->isHidden());
    d.CFormat->setCurrentIndex(2);
    // The separator choice is hidden for this format and returns with format 0.
    EXPECT_TRUE(d.CTrennzeichen->isHidden());
    d.CFormat->setCurrentIndex(0);

    d.GridExportView->sortByColumn(0, Qt::AscendingOrder);   // view: "", A;B, Berta, Zorro
    // The result lists insertion indices in view order: Berta, inserted as index 3, is shown
    // before Zorro at index 2.
    EXPECT_EQ(d.Ansichtsreihenfolge(), (QList<int>{0, 1, 3, 2}));
    QTemporaryDir dir;
    d.EVon->setText(QStringLiteral("2"));
    d.EBis->setText(QStringLiteral("3"));
    QString titel;
    // Takes the place of the file dialog, records the title it would have shown and returns a path
    // in the temporary folder.
    d.DateiWaehlen = [&](const QString &t, const QString &, const QString &) {
        titel = t;
        return dir.filePath(QStringLiteral("a.csv"));
    };
    d.BtnOkClick();
    EXPECT_EQ(titel, QStringLiteral("Datei exportieren"));
    QFile f(dir.filePath(QStringLiteral("a.csv")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Rows 2 and 3 are A;B and Zorro as inserted. Counted in the sorted view they would be A;B and
    // Berta.
    EXPECT_EQ(f.readAll(), QByteArray("Name;Ort\r\n\"A;B\";K\xF6ln\r\nZorro;\r\n"));   // insertion order

    // the sheet format gets its extension; a folder that does not exist is reported
    d.CFormat->setCurrentIndex(1);
    d.DateiWaehlen = [&](const QString &, const QString &, const QString &) { return dir.filePath(QStringLiteral("b")); };
    d.BtnOkClick();
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("b.xlsx"))));
    // Collects notices, so that the failing export below doesn't open a real message box.
    ScriptedDialogs dialoge;
    EXPECT_FALSE(d.Exportieren(3, dir.filePath(QStringLiteral("nicht/da.xml"))));
    EXPECT_EQ(dialoge.anzahl(DialogAnfrage::Hinweis), 1);

    // pasting three lines of two parts into a one-column grid
    TDatenExport e;
    e.SpalteHinzufuegen(QStringLiteral("Wert"), 100);
    e.FormActivate();
    // The grid starts without rows, so pasting has to create them. The second part of each line
    // has no column and is dropped, and the final line break adds no fourth row.
    e.TextEinfuegen(QStringLiteral("a\tx\r\nb\ty\r\nc\tz\r\n"));
    EXPECT_EQ(TextExport(e.Tabelle(), u';', 1, 3), QByteArray("Wert\r\na\r\nb\r\nc\r\n"));
    EXPECT_EQ(e.EBis->text(), QStringLiteral("3"));

    // "Löschen" with a marked column hides it from every export
    d.GridExportView->selectColumn(1);
    d.MLoeschenClick();
    // The blank line is the first record, whose name is empty; the city column is gone.
    EXPECT_EQ(TextExport(d.Tabelle(), u';', 1, 1), QByteArray("Name\r\n\r\n"));
    // ... and without one deletes the selected records
    d.GridExportView->clearSelection();
    d.GridExportView->selectRow(0);
    d.MLoeschenClick();
    EXPECT_EQ(d.Tabelle().Zeilen.size(), 3);
    EXPECT_EQ(d.EBis->text(), QStringLiteral("3"));
}
